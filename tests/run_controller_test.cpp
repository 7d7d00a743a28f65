// Runs on their own thread, seen through the window: the log of each run, the sheet's retry,
// and a stop or a close during a run.
#include "ui/run_controller.hpp"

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
#include "support/fake_service.hpp"
#include "support/temp_files.hpp"
#include "support/window_helpers.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

TEST(window, the_log_keeps_each_run_and_the_dialogs_point_to_it_and_to_the_folder) {
  temp_folder folder;
  run_log log(folder.path() / "tagharvest.log");
  bool fail = true;
  main_window window(
      [&](std::string_view, std::string_view, const run_options&, const run_context& context) -> run_result {
        context.log_detail("request https://example/: HTTP 200 (ok)");
        if (fail) throw run_error(error_kind::blocked, "flagged");
        run_result result;
        result.folder = "images/#sunset";
        return result;
      },
      {}, &log);
  window.show();
  window.hashtag_input()->setText("sunset");
  const auto failed = next_dialog([&] { window.start(); });
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->text.toStdString(), "flagged\n\nThe details of this run are in the log " +
                                            (folder.path() / "tagharvest.log").string() + ".");

  // Success: the dialog keeps its text and gains "Open folder", which shows the hashtag's folder.
  fail = false;
  url_catcher file_manager;
  QDesktopServices::setUrlHandler("file", &file_manager, "handle");
  QString text;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->text();
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == "Open folder") button->click();
    }
  });
  poll.start(20);
  window.start();
  QElapsedTimer clock;
  clock.start();
  while (file_manager.urls.isEmpty() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QDesktopServices::unsetUrlHandler("file");
  EXPECT_EQ(text, "All images scraped and saved to images folder");
  ASSERT_EQ(file_manager.urls.size(), 1);
  EXPECT_EQ(file_manager.urls[0].toLocalFile().toStdString(), (fs::current_path() / "images/#sunset").string());

  const auto lines = file_bytes(log.path());
  ASSERT_TRUE(lines);
  for (const char* line : {"START with the limit \"\" and the hashtag \"sunset\"", "request https://example/: HTTP 200 (ok)",
                           "error: flagged", "All images scraped and saved to images folder"}) {
    EXPECT_NE(lines->find(line), std::string::npos) << line << "\n" << *lines;
  }
}

TEST(window, a_sheet_held_at_the_end_is_asked_about_with_retry_and_cancel) {
  const std::string held = "Could not replace the spreadsheet /x/images/#a/instagram_data.xlsx: instagram_data.xlsx is "
                           "open in another program; close it and start again.";
  std::vector<bool> answers;
  main_window window([&](std::string_view, std::string_view, const run_options&, const run_context& context) -> run_result {
    answers.push_back(context.retry_sheet(run_error(error_kind::file_system, held)));  // Retry
    answers.push_back(context.retry_sheet(run_error(error_kind::file_system, held)));  // Cancel
    throw run_error(error_kind::file_system, "not listed");
  });
  window.show();
  // Each dialog in turn, answered as a person would: Retry, then Cancel, then OK on the failure.
  const std::vector<QMessageBox::StandardButton> presses = {QMessageBox::Retry, QMessageBox::Cancel, QMessageBox::Ok};
  std::vector<dialog_seen> seen;
  std::vector<bool> running_when_asked;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || seen.size() >= presses.size() || box->property("answered").toBool()) return;
    box->setProperty("answered", true);
    seen.push_back({box->windowTitle(), box->text(), box->icon()});
    running_when_asked.push_back(window.running());
    QAbstractButton* button = box->button(presses[seen.size() - 1]);
    if (button) {
      button->click();
    } else {
      box->accept();
    }
  });
  poll.start(20);
  window.start();
  QElapsedTimer clock;
  clock.start();
  while ((seen.size() < presses.size() || window.running()) && clock.elapsed() < 20000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
  EXPECT_TRUE(seen[0].text.startsWith(QString::fromStdString(held))) << seen[0].text.toStdString();
  EXPECT_TRUE(seen[0].text.contains("then press Retry")) << seen[0].text.toStdString();
  EXPECT_EQ(seen[1].text, seen[0].text);
  EXPECT_EQ(running_when_asked, (std::vector<bool>{true, true, false}));  // the run waits with its rows
  EXPECT_EQ(seen[2].text, "not listed");
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_FALSE(window.running());
}

TEST(window, closing_while_the_sheet_question_waits_ends_the_run) {
  std::atomic<bool> asked = false;
  std::atomic<bool> answer = true;
  auto window = std::make_unique<main_window>(
      [&](std::string_view, std::string_view, const run_options&, const run_context& context) -> run_result {
        asked = true;
        answer = context.retry_sheet(run_error(error_kind::file_system, "held"));
        return run_result{};
      });
  window->show();
  window->start();
  // The run is asking; this thread handles no event until the window is closed, so the question
  // cannot have been shown. Closing ends the run, and the run posts its question before it ends
  // (a stop that comes first still lets it post), so in every order of the two threads the
  // question is on its way and unanswered when the window closes.
  ASSERT_TRUE(eventually_true([&] { return asked.load(); }));
  window->close();  // the stop answers the question
  EXPECT_FALSE(answer);
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // and no question is shown after closing
}

TEST(window, stop_ends_a_waiting_run_and_the_window_shows_progress_meanwhile) {
  waiting_run run;
  main_window window(run.function());
  run.start(window);
  EXPECT_TRUE(window.running());
  EXPECT_FALSE(window.start_button()->isEnabled());
  EXPECT_TRUE(window.hashtag_input()->isReadOnly());
  EXPECT_TRUE(window.stop_button()->graphicsProxyWidget()->isVisible());
  EXPECT_EQ(window.wait_label()->text(), "The service asks us to slow down (60 s)");
  // The wait counts down while it lasts.
  QElapsedTimer counting;
  counting.start();
  while (window.wait_label()->text().endsWith("(60 s)") && counting.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  EXPECT_EQ(window.wait_label()->text(), "The service asks us to slow down (59 s)");

  // Training works during a run too.
  url_catcher catcher;
  QDesktopServices::setUrlHandler("https", &catcher, "handle");
  click(window, window.training_button());
  QDesktopServices::unsetUrlHandler("https");
  EXPECT_EQ(catcher.urls.size(), 1);

  const auto dialog = next_dialog([&] { click(window, window.stop_button()); }, 10000);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->text, "Stopped before any post was saved.");
  EXPECT_TRUE(run.stopped);
  EXPECT_FALSE(window.running());
  EXPECT_FALSE(window.stop_button()->graphicsProxyWidget()->isVisible());
}

TEST(window, closing_during_a_run_stops_it_before_the_program_ends) {
  waiting_run run;
  main_window window(run.function());
  run.start(window);
  window.close();  // returns once the run has ended
  EXPECT_TRUE(run.stopped);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // no dialog after closing
}

}  // namespace
