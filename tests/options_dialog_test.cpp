// The options dialog: what it offers, what it gives the run, and what it remembers.
#include "ui/options_dialog.hpp"

#include <set>
#include <thread>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "collect/run/run_log.hpp"
#include "languages/languages.hpp"
#include "support/fake_service.hpp"
#include "support/window_helpers.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

TEST(window, options_chosen_in_their_dialog_reach_the_run_are_summed_up_and_remembered) {
  {
    QSettings settings;
    settings.clear();
  }
  run_options seen;
  main_window window([&](std::string_view, std::string_view, const run_options& options, const run_context&) {
    seen = options;
    return run_result{};
  });
  window.show();
  // Nothing set: no line under START, and the links to the options and to an import sit side by
  // side where nothing else is.
  EXPECT_FALSE(window.options_summary_label()->graphicsProxyWidget()->isVisible());
  const QRectF options_link = window.options_button()->graphicsProxyWidget()->sceneBoundingRect();
  const QRectF import_link = window.import_button()->graphicsProxyWidget()->sceneBoundingRect();
  EXPECT_EQ(options_link, QRectF(130, 570, 150, 20));
  EXPECT_EQ(import_link, QRectF(280, 570, 230, 20));
  const QRectF start = window.start_button()->graphicsProxyWidget()->sceneBoundingRect();
  EXPECT_FALSE(options_link.intersects(start));
  EXPECT_FALSE(import_link.intersects(start));
  EXPECT_FALSE(options_link.intersects(import_link));

  // The dialog, filled in as a person would.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<options_dialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog->only_new_box()->click();
    dialog->kind_box()->setCurrentIndex(2);
    dialog->since_box()->click();
    dialog->since_date()->setDate(QDate(2026, 1, 1));
    dialog->until_box()->click();
    dialog->until_date()->setDate(QDate(2026, 1, 31));
    dialog->csv_box()->click();
    dialog->json_box()->click();
    dialog->any_caption_box()->click();
    dialog->accept();
  });
  click(window, window.options_button());
  const QString summary = QStringLiteral(
      "Only new posts \u00B7 only videos \u00B7 from 2026-01-01 to 2026-01-31 \u00B7 also CSV and JSON \u00B7 any caption");
  EXPECT_EQ(window.options_summary_label()->text(), summary);
  EXPECT_TRUE(window.options_summary_label()->graphicsProxyWidget()->isVisible());
  EXPECT_EQ(window.options_summary_label()->textFormat(), Qt::PlainText);

  type_into(window, window.download_limit_input(), "5");
  type_into(window, window.hashtag_input(), "sunset");
  ASSERT_TRUE(next_dialog([&] { click(window, window.start_button()); }));
  EXPECT_TRUE(seen.only_new);
  EXPECT_EQ(seen.filters, (filter_choices{media_kind::videos, "2026-01-01", "2026-01-31"}));
  EXPECT_EQ(seen.exports, (export_choices{true, true}));
  EXPECT_TRUE(seen.any_caption);
  EXPECT_TRUE(seen.captures.empty());  // START lists; only the import's link takes captures

  // A window opened later shows the same choices, so that nobody meets a filter set last week
  // unawares.
  main_window later([](std::string_view, std::string_view, const run_options&, const run_context&) { return run_result{}; });
  later.show();
  EXPECT_EQ(later.options_summary_label()->text(), summary);
  EXPECT_TRUE(later.options_summary_label()->graphicsProxyWidget()->isVisible());

  // Cancel changes nothing; clearing every option hides the line.
  QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
  click(later, later.options_button());
  EXPECT_EQ(later.options_summary_label()->text(), summary);
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<options_dialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog->only_new_box()->click();
    dialog->kind_box()->setCurrentIndex(0);
    dialog->since_box()->click();
    dialog->until_box()->click();
    dialog->csv_box()->click();
    dialog->json_box()->click();
    dialog->any_caption_box()->click();
    dialog->accept();
  });
  click(later, later.options_button());
  EXPECT_FALSE(later.options_summary_label()->graphicsProxyWidget()->isVisible());
  QSettings settings;
  EXPECT_EQ(load_collection_options(settings), collection_options{});
}

TEST(window, the_language_chosen_in_options_is_remembered_for_the_next_start) {
  {
    QSettings settings;
    settings.clear();
  }
  main_window window([](std::string_view, std::string_view, const run_options&, const run_context&) { return run_result{}; });
  window.show();
  QString shown_first;
  QStringList offered;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<options_dialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    shown_first = dialog->language_box()->currentText();
    for (int i = 0; i < dialog->language_box()->count(); ++i) offered << dialog->language_box()->itemText(i);
    dialog->language_box()->setCurrentIndex(dialog->language_box()->findData(QStringLiteral("fa")));
    dialog->accept();
  });
  click(window, window.options_button());
  // The system's language until a person chooses; each language by its own name.
  EXPECT_EQ(shown_first, QStringLiteral("The system's language"));
  EXPECT_TRUE(offered.contains(QStringLiteral("Deutsch")));
  EXPECT_TRUE(offered.contains(QString::fromUtf8("\u0641\u0627\u0631\u0633\u06CC")));  // Persian
  EXPECT_EQ(offered.size(), static_cast<int>(shipped_languages().size()) + 1);
  EXPECT_EQ(remembered_language(QSettings()), QStringLiteral("fa"));

  // The dialog opens on the remembered choice; the system's language again forgets it.
  QString shown_again;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<options_dialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    shown_again = dialog->chosen_language();
    dialog->language_box()->setCurrentIndex(0);
    dialog->accept();
  });
  click(window, window.options_button());
  EXPECT_EQ(shown_again, QStringLiteral("fa"));
  QSettings settings;
  EXPECT_FALSE(settings.contains(QStringLiteral("language")));

  // A settings file edited by hand, or from a later version: a language we do not ship is none.
  settings.setValue(QStringLiteral("language"), QStringLiteral("../../etc"));
  EXPECT_EQ(remembered_language(settings), QString());
  settings.clear();
}

TEST(options_dialog, offers_only_the_days_that_a_run_takes) {
  // A day remembered from before the range was kept is dropped, not offered.
  {
    QSettings settings;
    settings.clear();
    settings.setValue(QStringLiteral("options/since"), QStringLiteral("1969-12-31"));
    settings.setValue(QStringLiteral("options/until"), QStringLiteral("9999-12-31"));
    EXPECT_EQ(load_collection_options(settings).filters, (filter_choices{media_kind::any, "", "9999-12-31"}));
    settings.clear();
  }
  options_dialog dialog(collection_options{});
  for (QDateEdit* field : {dialog.since_date(), dialog.until_date()}) {
    EXPECT_EQ(field->minimumDate(), QDate(1970, 1, 1));
    EXPECT_EQ(field->maximumDate(), QDate(9999, 12, 31));
    field->setDate(QDate(1752, 9, 14));  // Qt's own earliest day: held to the first a run takes
    EXPECT_EQ(field->date(), QDate(1970, 1, 1));
  }
  dialog.since_box()->click();
  EXPECT_EQ(dialog.chosen().filters.since, "1970-01-01");
  EXPECT_NO_THROW(post_filter{dialog.chosen().filters});  // a run takes what the dialog gives
}

}  // namespace
