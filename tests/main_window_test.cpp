// The window on Qt's offscreen platform: layout, pixels, and runs started from it.
#include <set>

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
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
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QSettings>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <thread>

#include <gtest/gtest.h>

#include "support/fake_service.hpp"
#include "support/har_writer.hpp"
#include "support/sheet_reader.hpp"
#include "support/temp_files.hpp"
#include "ui/gradient.hpp"
#include "collect/run/run_log.hpp"
#include "ui/main_window.hpp"
#include "ui/options_dialog.hpp"
#include "ui/resources.hpp"
#include "support/window_helpers.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;



// Positions are compared in scene coordinates, which do not depend on how the view maps the scene
// to the window. Moving an item in the layout means changing its row in these tables, and the
// pixel tests below count on the same places.
TEST_F(window_fixture, idle_window_has_title_size_and_every_item_in_place) {
  EXPECT_EQ(window.windowTitle(), "Tagharvest");
  EXPECT_EQ(window.size(), QSize(600, 800));
  EXPECT_TRUE(window.download_limit_input()->text().isEmpty());
  EXPECT_TRUE(window.hashtag_input()->text().isEmpty());

  const struct {
    const char* text;
    QPointF at;
    QColor colour;
  } texts[] = {{"Sorvane", {300, 185}, QColor(0, 8, 24)},
               {"Tagharvest", {300, 250}, Qt::white},
               {"Download Limit", {175, 325}, Qt::white},
               {"Number of images to download", {175, 350}, Qt::white},
               {"Hashtag Term To Search", {425, 325}, Qt::white},
               {"Do not include the #", {425, 350}, Qt::white}};
  for (const auto& t : texts) {
    SCOPED_TRACE(t.text);
    auto* item = text_item(window, t.text);
    ASSERT_TRUE(item);
    // A text's width comes from the font in use, so its centre may miss the exact point by a
    // fraction; half a unit is allowed.
    EXPECT_NEAR(centre_of(item).x(), t.at.x(), 0.5);
    EXPECT_NEAR(centre_of(item).y(), t.at.y(), 0.5);
    EXPECT_EQ(item->brush().color(), t.colour);
    EXPECT_LE(item->sceneBoundingRect().width(), 250);  // stays inside its column
    const QString family = QFontInfo(item->font()).family();
    // QFontInfo names the font really used, not the one asked for. Without Nexa any family passes
    // unless it is a serif one: "Noto Serif" fails, while "MS Sans Serif" passes through its
    // "Sans".
    EXPECT_TRUE(family == "Nexa" || !family.contains("Serif") || family.contains("Sans")) << family.toStdString();
  }
  // The two column titles do not run into each other.
  EXPECT_LT(text_item(window, "Download Limit")->sceneBoundingRect().right(),
            text_item(window, "Hashtag Term To Search")->sceneBoundingRect().left());

  const struct {
    QWidget* widget;
    QRectF geometry;
  } widgets[] = {{window.download_limit_input(), {100, 375, 150, 25}},
                 {window.hashtag_input(), {350, 375, 150, 25}},
                 {window.start_button(), {225, 537.5, 150, 25}},
                 {window.training_button(), {437.5, 762.5, 125, 25}}};
  for (const auto& w : widgets) {
    // The proxy is measured, not the widget, since only the proxy knows its place in the scene.
    // START spans 225 to 375, which centres it on x = 300, the middle of the 600 wide canvas.
    EXPECT_EQ(w.widget->graphicsProxyWidget()->sceneBoundingRect(), w.geometry);
    EXPECT_TRUE(w.widget->graphicsProxyWidget()->isVisible());
  }
  EXPECT_EQ(window.start_button()->text(), "START");
  EXPECT_EQ(window.training_button()->text(), "Training");
  EXPECT_EQ(window.download_limit_input()->alignment(), Qt::AlignCenter);
  EXPECT_FALSE(window.stop_button()->graphicsProxyWidget()->isVisible());
  EXPECT_FALSE(window.progress_bar()->graphicsProxyWidget()->isVisible());

  // The background is the lowest item; the logo is centred on (300, 125).
  const auto items = window.canvas()->scene()->items(Qt::AscendingOrder);
  // Ascending order lists the lowest item first, so index 0 must be the background and index 1 the
  // logo. An item stacked between the two would shift the logo's index and fail the check on its
  // centre.
  ASSERT_FALSE(items.isEmpty());
  EXPECT_EQ(items.front()->sceneBoundingRect(), QRectF(0, 0, 600, 800));
  EXPECT_EQ(centre_of(items[1]), QPointF(300, 125));
}

TEST_F(window_fixture, focus_moves_through_the_widgets_in_creation_order) {
  // Keyboard focus belongs to the active window, so the test activates the window itself instead
  // of waiting for the platform to do it.
  QApplication::setActiveWindow(&window);
  window.canvas()->setFocus();
  QGraphicsScene* scene = window.canvas()->scene();
  type_into(window, window.download_limit_input(), "");  // a click into the first field
  std::vector<QGraphicsItem*> order = {scene->focusItem()};
  for (int i = 0; i < 3; ++i) {
    // The focused item is asked for anew in each round, because Tab has to go to the widget that
    // has the focus now. The cast holds as long as each stop is a widget embedded through a proxy.
    // Three presses after the first field give the four entries compared below.
    auto* focused = static_cast<QGraphicsProxyWidget*>(scene->focusItem())->widget();
    QTest::keyClick(focused, Qt::Key_Tab);
    order.push_back(scene->focusItem());
  }
  EXPECT_EQ(order, (std::vector<QGraphicsItem*>{
                       window.download_limit_input()->graphicsProxyWidget(), window.hashtag_input()->graphicsProxyWidget(),
                       window.start_button()->graphicsProxyWidget(), window.training_button()->graphicsProxyWidget()}));
}

TEST_F(window_fixture, grabbed_pixels_show_the_gradient_and_the_logo_corners) {
  const QImage image = grab(window);
  // Column 20 is bare background: the texts of the left column are centred on 175 and at most 250
  // wide, so they reach no further left than 50. The rows are the first, a middle one and the
  // last.
  for (int row : {0, 400, 799}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(image.pixel(20, row), gradient_pixel(row));
  }
  // The logo's transparent corners show the gradient beneath; its centre is the navy disc.
  const QRect logo(250, 75, 100, 100);
  // QRect's right() and bottom() are the last pixels inside, here 349 and 174, so both corners
  // tested belong to the logo's own square and not to the background beside it.
  EXPECT_EQ(image.pixel(logo.left(), logo.top()), gradient_pixel(logo.top()));
  EXPECT_EQ(image.pixel(logo.right(), logo.bottom()), gradient_pixel(logo.bottom()));
  EXPECT_EQ(image.pixel(300, 100), qRgb(0, 8, 24));
  // White text pixels of the title.
  const QRectF title = text_item(window, "Tagharvest")->sceneBoundingRect();
  // Counts along one row through the title's centre, each match adding 1. Smoothed letter edges
  // are not pure white and the letters depend on the font, so only a handful of white pixels is
  // asked for.
  int white = 0;
  for (int x = int(title.left()); x < int(title.right()); ++x) white += image.pixel(x, 250) == qRgb(255, 255, 255);
  EXPECT_GT(white, 5);
}

// The pixels of START between its border and its text: a strip along its left end.
std::set<QRgb> start_fill(main_window& window) {
  // A set keeps each colour once, so a flat fill gives exactly one entry and any shading gives
  // more. The strip keeps 4 pixels off the border and ends 30 pixels from the left, well before
  // the text in the middle of the 150 wide button.
  const QImage image = grab(window);
  // The button's place is known in the scene, while the image is in the view's pixels, hence the
  // mapping. It yields a polygon, which the bounding rectangle turns back into a plain box.
  const QRect button = window.canvas()->mapFromScene(window.start_button()->graphicsProxyWidget()->sceneBoundingRect()).boundingRect();
  std::set<QRgb> colours;
  for (int y = button.top() + 4; y <= button.bottom() - 4; ++y) {
    for (int x = button.left() + 4; x < button.left() + 30; ++x) colours.insert(image.pixel(x, y));
  }
  return colours;
}

TEST_F(window_fixture, start_is_drawn_flat_in_its_colour_and_dims_during_a_run) {
  EXPECT_EQ(start_fill(window), std::set<QRgb>{qRgb(0x35, 0xCD, 0xFF)});
  // Disabling the button by hand gives the look it has during a run without having to start one.
  window.start_button()->setEnabled(false);
  const auto disabled = start_fill(window);
  // One single colour must be there before the first is read; this also shows that the dimmed
  // button is still flat.
  ASSERT_EQ(disabled.size(), 1u);
  EXPECT_NE(*disabled.begin(), qRgb(0x35, 0xCD, 0xFF));
}

TEST_F(window_fixture, enlarging_the_window_moves_nothing) {
  const QImage before = grab(window);
  window.resize(900, 1000);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.canvas()->size(), QSize(900, 1000));
  const QImage after = grab(window);
  EXPECT_EQ(after.copy(0, 0, 600, 800), before);
  // A view centres a scene smaller than itself by default, which would move everything here by
  // (900 - 600) / 2 = 150 to the right and (1000 - 800) / 2 = 100 down. The origin has to stay in
  // the top left corner instead.
  EXPECT_EQ(window.canvas()->mapFromScene(QPointF(0, 0)), QPoint(0, 0));
  EXPECT_NE(after.pixel(800, 900), gradient_pixel(799));  // beyond the canvas: the view's own background
}

TEST_F(window_fixture, training_hands_its_address_to_the_browser_at_once) {
  url_catcher catcher;
  // While the handler is set, Qt passes https addresses to the catcher instead of opening a real
  // browser on the machine that runs the tests.
  QDesktopServices::setUrlHandler("https", &catcher, "handle");
  click(window, window.training_button());
  // Taken away right after the click, before any check can leave the test early, so that later
  // tests do not inherit the handler.
  QDesktopServices::unsetUrlHandler("https");
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls[0].toString(), "https://go.sorvane.com/s/tagharvest");
  EXPECT_TRUE(window.isEnabled());
}

TEST(window, start_hands_the_exact_texts_to_the_run_and_shows_the_dialog) {
  std::string hashtag, limit;
  // The run function is replaced by one that only notes its arguments. They arrive as views, so
  // they are copied into strings that are still valid after the call.
  main_window window([&](std::string_view h, std::string_view l, const run_options&, const run_context&) {
    hashtag = h;
    limit = l;
    return run_result{};
  });
  window.show();
  // The blanks around and inside the texts are the point: the window must neither trim nor check
  // them, but leave that to the run.
  type_into(window, window.download_limit_input(), " 5 ");
  type_into(window, window.hashtag_input(), "  sun set ");
  // The click happens inside next_dialog, so the dialog it leads to can be caught. The result is
  // empty if no dialog came, which is why an ASSERT stands before its fields are read.
  const auto dialog = next_dialog([&] { click(window, window.start_button()); });
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->title, "Tagharvest");
  EXPECT_EQ(dialog->text, "All images scraped and saved to images folder");
  EXPECT_EQ(dialog->icon, QMessageBox::Information);
  EXPECT_EQ(hashtag, "  sun set ");
  EXPECT_EQ(limit, " 5 ");
  EXPECT_TRUE(window.start_button()->isEnabled());
}

// A failure's words may carry the service's text: markup in them stays text.
TEST(window, a_failure_with_markup_in_it_is_shown_as_plain_text) {
  const std::string hostile = "The post <img src=\"\\\\host\\share\\x.png\"><a href=\"https://x\">here</a> failed.";
  // The return type is spelled out because the body only throws: the compiler would otherwise
  // deduce void, which does not fit a function that gives a run_result.
  main_window window([&](std::string_view, std::string_view, const run_options&, const run_context&) -> run_result {
    throw run_error(error_kind::bad_response, hostile);
  });
  window.show();
  const auto dialog = next_dialog([&] { window.start(); });
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->format, Qt::PlainText);
  // Only the beginning is compared, so the window may add words of its own after the failure's
  // text.
  EXPECT_TRUE(dialog->text.startsWith(QString::fromStdString(hostile))) << dialog->text.toStdString();
}

TEST(window, failure_shows_a_warning_and_leaves_the_window_usable) {
  int runs = 0;
  main_window window([&](std::string_view, std::string_view, const run_options&, const run_context&) -> run_result {
    ++runs;
    throw run_error(error_kind::login_required, "The service shows #x only to signed-in users right now.");
  });
  window.show();
  // The second round shows that a failed run leaves nothing behind that blocks the next one; the
  // counter at the end proves that both starts reached the run function.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto dialog = next_dialog([&] { window.start(); });
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->icon, QMessageBox::Warning);
    EXPECT_EQ(dialog->text, "The service shows #x only to signed-in users right now.");
    EXPECT_TRUE(window.start_button()->isEnabled());
    EXPECT_FALSE(window.hashtag_input()->isReadOnly());
  }
  EXPECT_EQ(runs, 2);
}


TEST(window, enter_in_either_field_starts_and_escape_asks_for_stop) {
  for (const bool in_hashtag : {false, true}) {
    SCOPED_TRACE(in_hashtag ? "hashtag" : "limit");
    // Each round gets its own run and window, so nothing carries over. The run is declared first
    // and therefore destroyed last, after the window that holds a function made from it.
    waiting_run run;
    main_window window(run.function());
    window.show();
    QApplication::setActiveWindow(&window);
    type_into(window, window.download_limit_input(), "2");
    type_into(window, window.hashtag_input(), "sunset");
    // Typing into a field also moves the focus there, so after the lines above it is in the
    // hashtag field. Typing nothing brings it back to the limit field and leaves the 2 in place.
    if (!in_hashtag) type_into(window, window.download_limit_input(), "");
    // The key goes to the view's viewport, as a real key press would, and the scene passes it on
    // to the focused field.
    QTest::keyClick(window.canvas()->viewport(), Qt::Key_Return);
    QElapsedTimer clock;
    // Events are handled until the run says that it is waiting, because a stop asked for earlier
    // would not test a run in progress. The limit of 5 seconds turns a run that never starts into
    // a failure instead of a hang.
    clock.start();
    while (!run.waiting && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(window.running());
    const auto dialog = next_dialog([&] { QTest::keyClick(window.canvas()->viewport(), Qt::Key_Escape); }, 10000);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->text, "Stopped before any post was saved.");
    EXPECT_TRUE(run.stopped);
  }
}

TEST_F(window_fixture, screen_readers_get_each_field_and_button_by_its_title_and_hint) {
  const struct {
    QWidget* widget;
    const char* name;
    const char* description;
  } controls[] = {
      {window.download_limit_input(), "Download Limit", "Number of images to download"},
      {window.hashtag_input(), "Hashtag Term To Search", "Do not include the #"},
      {window.start_button(), "START", "Collects the posts of the hashtag, up to the download limit"},
      {window.training_button(), "Training", "Opens the training page in your web browser"},
      {window.stop_button(), "Stop", "Stops the run, keeping the posts saved so far"},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.name);
    // Asks for what assistive software would be given, not for the widget's own properties. Stop
    // is hidden in an idle window and still has to carry its name and hint.
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(c.widget);
    ASSERT_TRUE(control);
    EXPECT_EQ(control->text(QAccessible::Name), c.name);
    EXPECT_EQ(control->text(QAccessible::Description), c.description);
  }
  // The progress lines are status bars to a screen reader.
  for (QLabel* line : {window.step_label(), window.file_label(), window.wait_label()}) {
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(line);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
  }
}

// The progress lines show the run's words as text: markup in them is never rendered.
TEST_F(window_fixture, the_progress_lines_show_markup_as_text) {
  // The text below has 28 characters, of which a rendering label would show only the four of
  // "bold" and a picture. That difference in size is what the two branches measure.
  for (QLabel* line : {window.step_label(), window.file_label(), window.wait_label()}) {
    line->setText("<b>bold</b><img src=\"x.png\">");
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
    // Plain text takes the room of every character; rendered, only "bold" and an image would show.
    // A line that wraps (the step's) takes several lines at the width of "bold" instead.
    if (line->wordWrap()) {
      // The width leaves room for "bold" and 4 pixels more, so rendered text would fit on one
      // line, while the whole markup needs at least three.
      EXPECT_GE(line->heightForWidth(line->fontMetrics().horizontalAdvance("bold") + 4), 3 * line->fontMetrics().lineSpacing());
    } else {
      EXPECT_GE(line->sizeHint().width(), line->fontMetrics().horizontalAdvance(line->text()));
    }
  }
}

// What a run reports reaches a screen reader as the status line's name.
TEST(window, a_screen_reader_hears_the_progress_that_a_run_reports) {
  waiting_run run;
  main_window window(run.function());
  run.start(window);
  QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window.wait_label());
  ASSERT_TRUE(status);
  EXPECT_EQ(status->role(), QAccessible::StatusBar);
  // The name is the label's current text, so a reader gets the reported wait itself and not a
  // fixed title.
  EXPECT_EQ(status->text(QAccessible::Name), "The service asks us to slow down (60 s)");
  window.close();
}

TEST(window, whole_run_against_the_fake_service_ends_with_the_dialog) {
  fake_service service;
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  temp_folder folder;
  run_options options;
  options.output_root = folder.path();
  options.service_url = service.url();
  // No pause between requests, since the fake service needs no sparing and the test should be
  // quick.
  options.pause = std::chrono::milliseconds(0);
  // The real run function this time, so the path from the click through the requests to the sheet
  // on disk is covered.
  main_window window(scrape_hashtag, options);
  window.show();
  window.hashtag_input()->setText("sunset");
  window.download_limit_input()->setText("2");
  const auto dialog = next_dialog([&] { click(window, window.start_button()); });
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->text, "All images scraped and saved to images folder");
  // Three rows are the heading and one for each of the two posts.
  EXPECT_EQ(read_sheet(folder.path() / "images/#sunset/instagram_data.xlsx").rows.size(), 3u);
  EXPECT_EQ(window.progress_bar()->value(), 2);
}

// Sets the window's report option as the Options dialog would, through the settings it reads.
void apply_report_option(main_window& window, bool report) {
  // The click at the end does not return while the modal dialog is open, so the answer has to be
  // queued beforehand. The timer fires once the dialog's own event loop runs, and finds it as the
  // active modal widget.
  QTimer::singleShot(0, [report] {
    auto* dialog = qobject_cast<options_dialog*>(QApplication::activeModalWidget());
    // The cast gives null when no dialog is open or another one is in front; the option then stays
    // as it was.
    if (!dialog) return;
    dialog->report_box()->setChecked(report);
    dialog->accept();
  });
  window.options_button()->click();
}

TEST(window, the_completion_dialog_opens_the_report_page_beside_the_folder) {
  for (const bool with_report : {true, false}) {
    SCOPED_TRACE(with_report ? "a page written" : "no page");
    // Nothing is written to disk: the result merely names a folder and, if the option reached the
    // run, a page. The buttons of the dialog can therefore depend only on what the result says.
    main_window window([&](std::string_view, std::string_view, const run_options& options, const run_context&) {
      run_result result;
      result.folder = "images/#sunset";
      if (options.report) result.report = "images/#sunset/tagharvest-report.html";
      return result;
    });
    apply_report_option(window, with_report);
    window.show();
    url_catcher browser;
    QDesktopServices::setUrlHandler("file", &browser, "handle");
    QStringList buttons;
    QTimer poll;
    // The completion dialog waits for an answer, so a timer that keeps firing inside its event
    // loop has to give it. The list of button texts doubles as the mark that the box was answered,
    // which makes later ticks do nothing.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !buttons.isEmpty()) return;
      // The texts are gathered before any click, because a click closes the box.
      for (QAbstractButton* button : box->buttons()) buttons << button->text();
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == (with_report ? "Open report" : "OK")) button->click();
      }
    });
    poll.start(20);
    window.start();
    QElapsedTimer clock;
    clock.start();
    while (buttons.isEmpty() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // One more pass handles what the click has set going, before the handler for files is taken
    // away.
    QCoreApplication::processEvents();
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(buttons.contains("Open report"), with_report) << buttons.join(", ").toStdString();
    EXPECT_TRUE(buttons.contains("Open folder"));
    if (with_report) {
      ASSERT_EQ(browser.urls.size(), 1);
      // The run gave a relative path, but an address handed to the desktop must be absolute, so it
      // is expected below the current folder.
      EXPECT_EQ(browser.urls[0].toLocalFile().toStdString(),
                (fs::current_path() / "images/#sunset/tagharvest-report.html").string());
    } else {
      EXPECT_TRUE(browser.urls.isEmpty());
    }
  }
  // Settings outlive the window and would reach windows made by later tests.
  QSettings().clear();  // the options chosen here stay with this test
}

}  // namespace


namespace {

// The window's import: the captures its link's file dialog chooses, and a capture dropped on the
// window, each a whole import against the fake, with the notes in its dialog.
TEST(window, captures_handed_over_by_the_links_dialog_or_dropped_on_the_window_are_imported) {
  fake_service service;
  temp_folder folder;
  const fs::path capture = folder.path() / "sunset.har";
  // The recorded request carries the fake service's own address, the same one the options name
  // below. Of the two posts only A1 is saved: the caption of B2 lacks #sunset, and this is the one
  // post that the note in the dialog counts.
  write_capture(capture, har_text({{.url = service.url() + "/api/v1/tags/web_info/?tag_name=sunset",
                                    .body = look_up_answer({api_item(service, {.code = "A1"}),
                                                            api_item(service, {.code = "B2", .caption = "no tag"})},
                                                           "")
                                                .dump()}}));
  run_options options;
  options.output_root = folder.path();
  options.service_url = service.url();
  main_window window(scrape_hashtag, options);
  window.show();
  window.hashtag_input()->setText("sunset");
  window.download_limit_input()->setText("5");
  EXPECT_EQ(window.import_button()->text(), "Import browser capture\u2026");

  const QString expected = "All images scraped and saved to images folder\n\n"
                           "1 post in the capture does not carry #sunset in the caption; the option \"any caption\" "
                           "(--any-caption) takes them too.";
  // What the link's file dialog hands over.
  auto dialog = next_dialog([&] { window.import_captures({capture}); });
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->text, expected);
  EXPECT_TRUE(fs::exists(folder.path() / "images/#sunset/alice_A1.jpg"));

  // A .har dropped on the window; any other file is refused.
  fs::remove_all(folder.path() / "images");
  // The images of the first import are gone by now, so the file looked for at the end can only
  // come from the drop.
  QMimeData other;
  other.setUrls({QUrl::fromLocalFile(QString::fromStdU16String((folder.path() / "notes.txt").u16string()))});
  QDragEnterEvent refused(QPoint(300, 400), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers at once and returns when the window is done with the event, so the answer
  // can be read on the next line.
  QApplication::sendEvent(&window, &refused);
  EXPECT_FALSE(refused.isAccepted());

  QMimeData dropped;
  // An event only points to its data and does not own it, so this object has to outlive both the
  // enter and the drop. The path goes through UTF-16, which keeps letters outside ASCII whole on
  // every platform.
  dropped.setUrls({QUrl::fromLocalFile(QString::fromStdU16String(capture.u16string()))});
  QDragEnterEvent enter(QPoint(300, 400), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  EXPECT_TRUE(enter.isAccepted());
  // The drop is built and sent inside the action, since it is what starts the import whose dialog
  // is awaited. It must end with the same words as the import through the link.
  dialog = next_dialog([&] {
    QDropEvent drop(QPointF(300, 400), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
  });
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->text, expected);
  EXPECT_TRUE(fs::exists(folder.path() / "images/#sunset/alice_A1.jpg"));
}

}  // namespace
