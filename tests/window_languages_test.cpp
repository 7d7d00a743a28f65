// Every window and dialog in a made-up language (support/pseudo_language.hpp), left to right and
// right to left, on the screen that CTest sets for each case: each visible text must come from
// the translations and have room for a language 40 % longer, and a right-to-left language must
// mirror the window. TAGHARVEST_SCREENSHOTS, when set, is a folder that takes a picture of each.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/base/translation.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/run/run_log.hpp"
#include "languages/languages.hpp"
#include "support/pseudo_language.hpp"
#include "support/temp_files.hpp"
#include "ui/main_window.hpp"
#include "ui/options_dialog.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

// The smallest size a canvas text may be fitted to, in canvas points (its size on a screen where
// the canvas is drawn 1 : 1). The smallest English texts are 10 pt; a language 40 % longer needs
// 10 / 1.4 = 7.1 pt to fit the same room, so 7 pt allows that much and no more: a text that must
// shrink further needs more room, not smaller letters. On the smallest screens tested the whole
// canvas is drawn at about 0.85 of its size, and 7 pt there is still about 8 px high.
constexpr int legible_point_size = 7;

// The room the canvas gives a text (main_window.cpp): the window's width less 20 on each side for
// a text centred on the window, a column of 240 for a text centred in one of the two columns.
constexpr double canvas_middle = canvas_width / 2.0;
constexpr double centred_room = 560;
constexpr double column_room = 240;

// The brand is the same in every language: the window's title, the title on the canvas and the
// message boxes' titles (main_window.cpp's window_title) stay "Tagharvest" on purpose.
const QString brand = QStringLiteral("Tagharvest");

struct finding {
  std::string where;
  std::string text;
  std::string problem;
  bool operator==(const finding&) const = default;
};

void PrintTo(const finding& found, std::ostream* out) {
  *out << "\n  " << found.where << ": \"" << found.text << "\": " << found.problem;
}

// A text as it is drawn: an "&" marks the mnemonic and is not drawn, "&&" is one "&".
QString drawn(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  return text.replace(QChar(1), QLatin1Char('&'));
}

// Looks at what a person sees: every text must speak the pseudo-language (brackets around all of
// it but `data`: the hashtag typed, paths, numbers) and fit its room.
class text_audit {
 public:
  text_audit(QStringList data, QStringList untranslated = {}) : data_(std::move(data)), untranslated_(std::move(untranslated)) {
    untranslated_ << brand;
    // The longest first, so that a path is taken whole before the hashtag inside it.
    std::sort(data_.begin(), data_.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  }

  std::vector<finding> findings;
  /// Off for a real language: then only the room each text has is looked at.
  bool in_pseudo_language = true;

  // A top-level window: its title, its place on the screen and every visible widget in it.
  void window(QWidget& top, const QString& name) {
    speaks(name + " title", top.windowTitle());
    const QRect screen = top.screen()->availableGeometry();
    if (top.frameGeometry().width() > screen.width() || top.frameGeometry().height() > screen.height()) {
      add(name, top.windowTitle(), "the window is larger than the screen's free area");
    }
    for (QWidget* widget : top.findChildren<QWidget*>()) {
      if (widget->isVisibleTo(&top)) this->widget(*widget, name);
    }
  }

  // The canvas: its texts, and the widgets it shows.
  void canvas(main_window& window) {
    std::vector<QGraphicsItem*> texts;
    std::vector<QRectF> widgets;
    for (QGraphicsItem* item : window.canvas()->scene()->items()) {
      if (!item->isVisible()) continue;
      if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item)) {
        widget(*proxy->widget(), "canvas");
        for (QWidget* inner : proxy->widget()->findChildren<QWidget*>()) {
          if (inner->isVisibleTo(proxy->widget())) widget(*inner, "canvas");
        }
        // A widget whose text needs more than its place grows to its minimum size: past the
        // canvas's edge, or over its neighbour (a unit of overlap is the layout's own rounding).
        const QRectF placed = proxy->sceneBoundingRect();
        if (!QRectF(0, 0, canvas_width, canvas_height).contains(placed)) {
          add("canvas", text_shown(*proxy->widget()), "its widget reaches beyond the canvas");
        }
        for (const QRectF& other : widgets) {
          if (placed.adjusted(1, 1, -1, -1).intersects(other)) add("canvas", text_shown(*proxy->widget()), "its widget runs into another");
        }
        widgets.push_back(placed);
      } else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
        canvas_text(*item, simple->text(), simple->font());
        texts.push_back(item);
      } else if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item)) {
        canvas_text(*item, rich->toPlainText(), rich->font());
        texts.push_back(item);
      }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const QRectF at = texts[i]->sceneBoundingRect();
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        if (at.intersects(texts[j]->sceneBoundingRect())) add("canvas", text_of(*texts[i]), "runs into " + text_of(*texts[j]).toStdString());
      }
      for (const QRectF& placed : widgets) {
        if (at.intersects(placed)) add("canvas", text_of(*texts[i]), "runs into a widget of the canvas");
      }
    }
  }

 private:
  static QString text_shown(const QWidget& widget) {
    if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    return QString::fromLatin1(widget.metaObject()->className());
  }

  static QString text_of(const QGraphicsItem& item) {
    if (auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(&item)) return simple->text();
    return static_cast<const QGraphicsTextItem&>(item).toPlainText();
  }

  void add(const QString& where, const QString& text, const std::string& problem) {
    findings.push_back({where.toStdString(), text.toStdString(), problem});
  }

  // Nothing but bracketed texts, data, digits and punctuation: a letter outside the brackets is
  // a text that skipped the translations.
  void speaks(const QString& where, const QString& text) {
    if (!in_pseudo_language || text.isEmpty() || untranslated_.contains(text)) return;
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
    QString rest = text;
    // Inside out: a translated text may hold another ("[[reason] (42 s)]").
    for (qsizetype before = -1; before != rest.size();) {
      before = rest.size();
      rest.remove(bracketed);
    }
    for (const QString& value : data_) rest.remove(value);
    if (std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); })) {
      add(where, text, "not in the language: it skipped tr() or translated(), or lupdate does not see it");
    }
  }

  void fits(const QString& where, const QString& text, QSize needed, QSize room) {
    if (needed.width() > room.width()) {
      add(where, text, "needs " + std::to_string(needed.width()) + " px of width, has " + std::to_string(room.width()));
    } else if (needed.height() > room.height()) {
      add(where, text, "needs " + std::to_string(needed.height()) + " px of height, has " + std::to_string(room.height()));
    }
  }

  void widget(QWidget& shown, const QString& window) {
    const QString where = window + " " + QString::fromLatin1(shown.metaObject()->className());
    const QFontMetrics metrics = shown.fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(&shown)) {
      if (label->text().isEmpty()) return;
      speaks(where, label->text());
      const int margin = label->margin();
      const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
      const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
      // A wrapping label takes the lines it needs, but a word longer than its width is cut.
      fits(where, label->text(), metrics.boundingRect(QRect(0, 0, room.width(), 100000), flags, label->text()).size(),
           room.size());
    } else if (auto* button = qobject_cast<QAbstractButton*>(&shown)) {
      if (button->text().isEmpty()) return;
      speaks(where, button->text());
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      QStyle::SubElement contents = QStyle::SE_PushButtonContents;
      if (qobject_cast<QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
      if (qobject_cast<QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
      const QRect room = button->style()->subElementRect(contents, &option, button);
      fits(where, button->text(), {metrics.horizontalAdvance(drawn(button->text())), metrics.height()}, room.size());
    } else if (auto* box = qobject_cast<QComboBox*>(&shown)) {
      QStyleOptionComboBox option;
      option.initFrom(box);
      option.editable = box->isEditable();
      option.frame = box->hasFrame();
      const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
      // Any item may be the one chosen, so each must fit the closed box.
      for (int item = 0; item < box->count(); ++item) {
        speaks(where + " item", box->itemText(item));
        fits(where + " item", box->itemText(item), {metrics.horizontalAdvance(box->itemText(item)), metrics.height()},
             room.size());
      }
    } else if (auto* group = qobject_cast<QGroupBox*>(&shown)) {
      speaks(where + " title", group->title());
    } else if (auto* field = qobject_cast<QLineEdit*>(&shown)) {
      // What a field holds is the person's data; what it says while empty is ours.
      speaks(where + " placeholder", field->placeholderText());
    }
  }

  void canvas_text(const QGraphicsItem& item, const QString& text, const QFont& font) {
    speaks("canvas", text);
    if (font.pointSize() < legible_point_size) {
      add("canvas", text, "fitted to " + std::to_string(font.pointSize()) + " pt, below the legible " +
                              std::to_string(legible_point_size) + " pt");
    }
    const QRectF at = item.sceneBoundingRect();
    const bool centred = std::abs(at.center().x() - canvas_middle) < 1;
    const double room = centred ? centred_room : column_room;
    if (at.width() > room + 0.5) {
      add("canvas", text, "is " + std::to_string(int(at.width())) + " wide in a room of " + std::to_string(int(room)));
    }
    if (!QRectF(0, 0, canvas_width, canvas_height).contains(at)) add("canvas", text, "reaches beyond the canvas");
  }

  QStringList data_;
  QStringList untranslated_;
};

// A picture of `widget` in TAGHARVEST_SCREENSHOTS, when it is set.
void picture(QWidget& widget, const QString& name) {
  const QString folder = qEnvironmentVariable("TAGHARVEST_SCREENSHOTS");
  if (folder.isEmpty()) return;
  const QString direction = QGuiApplication::isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr");
  widget.grab().save(folder + QStringLiteral("/%1-%2-%3.png").arg(name, direction, QString::fromLatin1(qgetenv("TAGHARVEST_SCREEN"))));
}

// Every option set, each away from its default: the longest summary and the fullest dialog.
collection_options every_option_set() {
  collection_options every;
  every.only_new = true;
  every.filters = {media_kind::videos, "2026-01-01", "2026-02-01"};
  every.exports = {true, true};
  every.report = false;
  every.any_caption = true;
  return every;
}

// Lets events flow until `condition` holds, for up to ten seconds.
bool wait_for(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condition();
}

// Runs `action`, then hands each message box that opens to `answer` (which closes it) until
// `done` holds; returns how many boxes there were.
int answer_boxes(const std::function<void()>& action, const std::function<void(QMessageBox&)>& answer,
                 const std::function<bool()>& done) {
  int boxes = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
      ++boxes;
      answer(*box);
    }
  });
  poll.start(30);
  action();
  wait_for([&] { return done() && !QApplication::activeModalWidget(); });
  return boxes;
}

QAbstractButton* button_of(QMessageBox& box, QMessageBox::ButtonRole role) {
  for (QAbstractButton* button : box.buttons()) {
    if (box.buttonRole(button) == role) return button;
  }
  return nullptr;
}

// The pseudo-language as the person's language, ours, Qt's and the core's, in the direction of
// the test's case.
class window_languages : public ::testing::TestWithParam<Qt::LayoutDirection> {
 protected:
  void SetUp() override {
    ASSERT_GT(pseudo.texts(), 0u) << "cannot read " << TAGHARVEST_TRANSLATIONS_DIR;
    QSettings().clear();
    QGuiApplication::setLayoutDirection(GetParam());
    QCoreApplication::installTranslator(&pseudo);
    use_language(pseudo.for_core());
  }
  void TearDown() override {
    use_language({});
    QCoreApplication::removeTranslator(&pseudo);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QSettings().clear();
  }
  bool right_to_left() const { return GetParam() == Qt::RightToLeft; }

  pseudo_language pseudo{QStringLiteral(TAGHARVEST_TRANSLATIONS_DIR "/tagharvest_de.ts")};
};

// What the core hands the window in the person's language, as a translated core would.
std::string core_words(const char* english) { return pseudo_text(QString::fromUtf8(english)).toStdString(); }

// A run that shows every line of the progress view, then a long notice (as the core says where
// a listing starts again), and waits until it is stopped.
struct progressing_run {
  std::atomic<bool> waiting = false;
  std::atomic<bool> go_on = false;
  std::atomic<bool> noticed = false;

  run_function function() {
    return [this](std::string_view, std::string_view, const run_options&, const run_context& context) {
      using type = progress_event::type;
      context.send_progress({type::looked_up, "sunset"});
      context.send_progress({.what = type::post_started, .post_number = 1, .total = 3});
      context.send_progress({.what = type::post_saved, .saved_posts = 1, .total = 3});
      context.send_progress({type::saving, "images/#sunset/alice_A1.jpg"});
      context.send_progress({.what = type::waiting, .text = core_words("The service asks us to slow down"), .wait = std::chrono::seconds(60)});
      waiting = true;
      while (!go_on && !context.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      context.send_progress({type::notice,
                      core_words("The last run stopped under other settings (service address, kind or days), so the "
                                 "listing starts from the top, passing over the 12 posts already collected.")});
      noticed = true;
      run_result result;
      result.folder = "images/#sunset";
      result.stopped = !sleep_interruptibly(std::chrono::seconds(60), context.stop);
      return result;
    };
  }
};

QPointF centre_of(QWidget* widget) { return widget->graphicsProxyWidget()->sceneBoundingRect().center(); }

QGraphicsSimpleTextItem* canvas_text_item(main_window& window, const QString& text) {
  for (QGraphicsItem* item : window.canvas()->scene()->items()) {
    if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item); simple && simple->text() == text) return simple;
  }
  return nullptr;
}

TEST_P(window_languages, the_main_window_idle_during_and_after_a_run_speaks_it_with_room) {
  progressing_run run;
  main_window window(run.function());
  window.fit_to_screen();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QStringList data = {QStringLiteral("sunset"), QStringLiteral("images/#sunset/alice_A1.jpg")};

  text_audit idle(data);
  idle.window(window, "main window");
  idle.canvas(window);
  EXPECT_EQ(idle.findings, std::vector<finding>{});
  picture(window, "main-window");

  window.download_limit_input()->setText("3");
  window.hashtag_input()->setText("sunset");
  window.start();
  ASSERT_TRUE(wait_for([&] { return run.waiting.load(); }));
  QCoreApplication::processEvents();
  ASSERT_TRUE(window.stop_button()->graphicsProxyWidget()->isVisible());
  text_audit running(data);
  running.canvas(window);
  EXPECT_EQ(running.findings, std::vector<finding>{});
  picture(window, "main-window-running");
  run.go_on = true;
  ASSERT_TRUE(wait_for([&] { return run.noticed.load(); }));
  QCoreApplication::processEvents();
  text_audit noticed(data);
  noticed.canvas(window);
  EXPECT_EQ(noticed.findings, std::vector<finding>{});
  picture(window, "main-window-notice");

  // Stop says so until the run has ended; the dialog that follows is the run dialogs' test's.
  const int boxes = answer_boxes([&] { window.stop(); }, [](QMessageBox& box) { box.accept(); },
                                 [&] { return !window.running(); });
  EXPECT_EQ(boxes, 1);
  text_audit after(data);
  after.canvas(window);
  EXPECT_EQ(after.findings, std::vector<finding>{});

  // The two columns, the links under START and Training: the first of each pair on the side
  // where the language starts reading, the right in a right-to-left one.
  const struct {
    const char* pair;
    QPointF first;
    QPointF second;
  } pairs[] = {
      {"the download limit and the hashtag", centre_of(window.download_limit_input()), centre_of(window.hashtag_input())},
      {"the options and the import", centre_of(window.options_button()), centre_of(window.import_button())},
      {"the middle and Training", QPointF(canvas_middle, 0), centre_of(window.training_button())},
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.pair);
    EXPECT_EQ(pair.first.x() > pair.second.x(), right_to_left()) << pair.first.x() << " and " << pair.second.x();
  }
  auto* limit_title = canvas_text_item(window, pseudo_text(QStringLiteral("Download Limit")));
  ASSERT_TRUE(limit_title);
  EXPECT_NEAR(limit_title->sceneBoundingRect().center().x(), centre_of(window.download_limit_input()).x(), 0.5);
  // Each widget on the canvas writes and aligns in the language's direction.
  for (QWidget* shown : std::initializer_list<QWidget*>{window.download_limit_input(), window.hashtag_input(),
                                                         window.start_button(), window.step_label(),
                                                         window.progress_bar(), window.options_summary_label()}) {
    EXPECT_EQ(shown->layoutDirection(), GetParam()) << shown->metaObject()->className();
  }
  window.close();
}

TEST_P(window_languages, the_options_dialog_speaks_it_with_room_and_mirrors) {
  const collection_options every = every_option_set();
  options_dialog dialog(every, QStringLiteral("de"));
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

  // Each language by its own name, as its speakers write it, in every language.
  QStringList names;
  for (const auto& shipped : shipped_languages()) names << QString::fromUtf8(shipped.native_name);
  text_audit audit({dialog.since_date()->text(), dialog.until_date()->text()}, names);
  audit.window(dialog, "options");
  EXPECT_EQ(audit.findings, std::vector<finding>{});
  picture(dialog, "options");

  // A row's label stands before its field: at its left, or at its right in a right-to-left language.
  auto* form = dialog.findChild<QFormLayout*>();
  ASSERT_TRUE(form);
  int rows_with_labels = 0;
  for (int row = 0; row < form->rowCount(); ++row) {
    QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
    QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
    if (!label || !field) continue;
    ++rows_with_labels;
    const QRect label_at = label->geometry();
    const QRect field_at = field->geometry();
    SCOPED_TRACE(label->widget() ? static_cast<QLabel*>(label->widget())->text().toStdString() : "");
    if (label_at.top() >= field_at.bottom()) continue;  // wrapped above its field: no side to take
    EXPECT_EQ(label_at.center().x() > field_at.center().x(), right_to_left());
  }
  EXPECT_GE(rows_with_labels, 4);
  // A check box's box stands before its text.
  QCheckBox* box = dialog.only_new_box();
  QStyleOptionButton option;
  option.initFrom(box);
  const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
  const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
  EXPECT_EQ(indicator.center().x() > text.center().x(), right_to_left());
}

// The line under START that sums up the options, every option set: the core's words for them
// (as in the run's line of the report page) and the window's.
TEST_P(window_languages, the_options_summary_speaks_it_with_room) {
  const collection_options every = every_option_set();
  {
    QSettings settings;
    save_collection_options(settings, every);
  }
  main_window window([](std::string_view, std::string_view, const run_options&, const run_context&) { return run_result{}; });
  window.fit_to_screen();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(window.options_summary_label()->graphicsProxyWidget()->isVisible());
  text_audit audit({QStringLiteral("2026-01-01"), QStringLiteral("2026-02-01")});
  audit.canvas(window);
  EXPECT_EQ(audit.findings, std::vector<finding>{});
  picture(window, "main-window-options-set");
}

TEST_P(window_languages, the_run_s_dialogs_speak_it_with_room) {
  temp_folder folder;
  run_log log(folder.path() / "tagharvest.log");
  const QString log_path = QString::fromStdString(utf8_from_path(log.path()));
  const std::string blocked_sheet = core_words("The spreadsheet images/#sunset/instagram_data.xlsx is open in another program.");
  const struct {
    const char* dialog;
    run_function run;
    int boxes;  // the question about the sheet comes before the run's own dialog
  } cases[] = {
      {"completion, with Open report and Open folder",
       [](std::string_view, std::string_view, const run_options&, const run_context&) {
         run_result result;
         result.folder = "images/#sunset";
         result.report = "images/#sunset/tagharvest-report.html";
         result.posts = 3;
         return result;
       },
       1},
      {"import's notes",
       [](std::string_view, std::string_view, const run_options&, const run_context&) {
         run_result result;
         result.folder = "images/#sunset";
         result.notes = {core_words("1 post in the capture does not carry #sunset in the caption."),
                         core_words("The capture holds your browser's cookies: delete it once it is imported.")};
         return result;
       },
       1},
      {"failure, with the log's path",
       [](std::string_view, std::string_view, const run_options&, const run_context&) -> run_result {
         throw run_error(error_kind::not_found, core_words("The service knows no hashtag #sunset."));
       },
       1},
      {"stopped",
       [](std::string_view, std::string_view, const run_options&, const run_context&) {
         run_result result;
         result.folder = "images/#sunset";
         result.stopped = true;
         return result;
       },
       1},
      {"the question about a sheet open in another program",
       [&](std::string_view, std::string_view, const run_options&, const run_context& context) {
         context.retry_sheet(run_error(error_kind::file_system, blocked_sheet));
         run_result result;
         result.folder = "images/#sunset";
         return result;
       },
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    main_window window(c.run, {}, &log);
    window.show();
    text_audit audit({QStringLiteral("sunset"), log_path, QStringLiteral("images/#sunset")});
    int seen = 0;
    const int boxes = answer_boxes(
        [&] { window.start(); },
        [&](QMessageBox& box) {
          audit.window(box, QString::fromLatin1(c.dialog));
          picture(box, QStringLiteral("dialog-%1").arg(++seen));
          if (QAbstractButton* cancel = button_of(box, QMessageBox::RejectRole)) {
            cancel->click();
          } else {
            box.accept();
          }
        },
        [&] { return !window.running(); });
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(audit.findings, std::vector<finding>{});
  }
}

std::string direction_name(const ::testing::TestParamInfo<Qt::LayoutDirection>& direction) {
  return direction.param == Qt::RightToLeft ? "right_to_left" : "left_to_right";
}

INSTANTIATE_TEST_SUITE_P(, window_languages, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft), direction_name);

// The pseudo-language itself: a fault here would hide the window's.
// Each language we ship, as its speakers get it: the window idle with every option set, and the
// Options dialog, each text in its room and in the language's direction.
TEST(window_in_each_language, every_text_fits_its_room) {
  const collection_options every = every_option_set();
  for (const auto& shipped : shipped_languages()) {
    SCOPED_TRACE(shipped.code);
    {
      QSettings settings;
      settings.clear();
      save_collection_options(settings, every);
    }
    person_language language(shipped.code);
    language.use_in_application();
    QGuiApplication::setLayoutDirection(language.right_to_left() ? Qt::RightToLeft : Qt::LeftToRight);
    text_audit audit({});
    audit.in_pseudo_language = false;
    {
      main_window window([](std::string_view, std::string_view, const run_options&, const run_context&) { return run_result{}; });
      window.fit_to_screen();
      window.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
      audit.window(window, "main window");
      audit.canvas(window);
      picture(window, QStringLiteral("main-window-") + QLatin1String(shipped.code));
    }
    {
      options_dialog dialog(every, QString::fromLatin1(shipped.code));
      dialog.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      audit.window(dialog, "options");
      picture(dialog, QStringLiteral("options-") + QLatin1String(shipped.code));
    }
    EXPECT_EQ(audit.findings, std::vector<finding>{});
  }
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QSettings().clear();
}

TEST(pseudo_language, brackets_accents_and_lengthens_each_line_keeping_placeholders_and_mnemonics) {
  const struct {
    const char* source;
    int n;
    const char* kept;  // in the pseudo form, as it is
  } cases[] = {
      {"Saved %1 of at most %2 posts", -1, "%1"},
      {"Saved %1 of at most %2 posts", -1, "%2"},
      {"%Ln post(s) saved", 2, "%Ln"},
      {"%n file(s)", 1, "%n"},
      {"&Open report", -1, "&O"},
      {"Fish && chips", -1, "&&"},
      {"Take %L1 posts", -1, "%L1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const QString source = QString::fromUtf8(c.source);
    const QString pseudo = pseudo_text(source, c.n);
    EXPECT_TRUE(pseudo.startsWith('[') && pseudo.endsWith(']')) << pseudo.toStdString();
    EXPECT_TRUE(pseudo.contains(QString::fromUtf8(c.kept))) << pseudo.toStdString();
    EXPECT_FALSE(pseudo.contains(QStringLiteral("(s)")) && c.n >= 0) << pseudo.toStdString();
    EXPECT_GE(pseudo.size() - 2, static_cast<qsizetype>(1.4 * double(source.size())) - 4) << pseudo.toStdString();
    // No word is left as it was: at most a lone letter without an accent of its own ("m", "x").
    QString letters = pseudo;
    letters.remove(QRegularExpression(QStringLiteral("%L?[1-9n]|&.")));
    EXPECT_FALSE(letters.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")))) << pseudo.toStdString();
  }
  // Each line on its own: the empty lines between paragraphs stay empty.
  EXPECT_TRUE(pseudo_text(QStringLiteral("\n\nThe details are in %1.")).startsWith(QStringLiteral("\n\n[")));
}

TEST(pseudo_language, translates_only_the_texts_of_its_file_and_qts_own) {
  const pseudo_language pseudo(QStringLiteral(TAGHARVEST_TRANSLATIONS_DIR "/tagharvest_de.ts"));
  EXPECT_EQ(pseudo.translate("tagharvest::progress_view", "Stop", nullptr, -1), pseudo_text(QStringLiteral("Stop")));
  EXPECT_EQ(pseudo.translate("tagharvest::progress_view", "Not a text of ours", nullptr, -1), QString());
  EXPECT_EQ(pseudo.translate("tagharvest::main_window", "Stop", nullptr, -1), QString());  // another context
  EXPECT_EQ(pseudo.translate("QPlatformTheme", "Cancel", nullptr, -1), pseudo_text(QStringLiteral("Cancel")));
  const language core = pseudo.for_core();
  EXPECT_EQ(core.translate("tagharvest::progress_view", "Saving posts", nullptr, -1),
            pseudo_text(QStringLiteral("Saving posts")).toStdString());
  EXPECT_EQ(core.translate("tagharvest::progress_view", "Not a text of ours", nullptr, -1), "");
}

}  // namespace
