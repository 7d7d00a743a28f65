// The window on Qt's offscreen platform: layout, pixels, and runs started from it.
#include <set>

#include <QAccessible>
#include <QApplication>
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
#include "support/sheet_reader.hpp"
#include "ui/gradient.hpp"
#include "collect/run/run_log.hpp"
#include "ui/main_window.hpp"
#include "ui/resources.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

// Takes the place of the browser or file manager: QDesktopServices passes it the addresses of one
// scheme. The slot is found by its name as a string, so renaming handle means changing each
// setUrlHandler call. Tests unset the handler while the catcher still lives. As a Q_OBJECT class
// in a .cpp file, it needs the ui_test.moc include at the end.
class url_catcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void handle(const QUrl& url) { urls.push_back(url); }
};

// Column 0 can stand for the whole row, as the colour changes only from row to row. Rows run from
// 0 to 799.
QRgb gradient_pixel(int row) {
  return create_gradient(color_start, color_end, 600, 800).pixel(0, row);
}

// Converting to one fixed format lets pixels be compared with qRgb values, and two grabs with each
// other, whatever format the platform delivers.
QImage grab(main_window& window) { return window.canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Finds an item by its exact text. When there is none, it records a failure that does not end the
// test and returns null, so a caller that uses the item has to assert on it first.
QGraphicsSimpleTextItem* text_item(main_window& window, const QString& text) {
  for (auto* item : window.canvas()->scene()->items()) {
    if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item); simple && simple->text() == text) return simple;
  }
  ADD_FAILURE() << "no text " << text.toStdString();
  return nullptr;
}

QPointF centre_of(QGraphicsItem* item) { return item->sceneBoundingRect().center(); }

// A copy of what a message box showed, taken before the box is answered, so that tests can check
// it after the box has gone.
struct dialog_seen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
};

// Waits up to five seconds, without letting events flow, for `condition`.
bool eventually_true(const std::function<bool()>& condition) {
  // 250 sleeps of 20 ms make the five seconds. The condition is read once more after the loop, so
  // a change during the last sleep still counts.
  for (int waited = 0; waited < 250 && !condition(); ++waited) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return condition();
}

// Runs `action`, then lets events flow until a message box has appeared and been accepted.
std::optional<dialog_seen> next_dialog(const std::function<void()>& action, int timeout_ms = 20000) {
  // Stays empty when no box appears in time, which is why callers assert on the result before they
  // read it.
  std::optional<dialog_seen> seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      // The values are copied before accept(), because the box may be closed and destroyed once it
      // has been answered.
      seen = dialog_seen{box->windowTitle(), box->text(), box->icon(), box->textFormat()};
      box->accept();
    }
  });
  // The poll has to run before the action: if the action opens a box with an event loop of its
  // own, it does not return until the box is answered, and the timer still fires inside that loop.
  poll.start(20);
  action();
  QElapsedTimer clock;
  // The clock starts only after the action has returned, so time spent inside the action does not
  // count towards the timeout.
  clock.start();
  while (!seen && clock.elapsed() < timeout_ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return seen;
}

// Goes the way of a real user: a click on the view at the field's place, then keys sent to the
// view, which the scene passes on to the focused field. With an empty text it only moves the focus
// and leaves the field's contents alone.
void type_into(main_window& window, QLineEdit* field, const QString& text) {
  QGraphicsView* view = window.canvas();
  const QPoint at = view->mapFromScene(field->graphicsProxyWidget()->sceneBoundingRect().center());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  QTest::keyClicks(view->viewport(), text);
}

// Clicks at the button's place in the view instead of calling its click(), so a button that is
// hidden or covered by another item does not get the click.
void click(main_window& window, QPushButton* button) {
  QGraphicsView* view = window.canvas();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->mapFromScene(button->graphicsProxyWidget()->sceneBoundingRect().center()));
}

TEST(create_gradient, rows_hold_to_the_last_digit) {
  const QImage image = create_gradient(color_start, color_end, 600, 800);
  EXPECT_EQ(image.format(), QImage::Format_RGB888);
  EXPECT_EQ(image.size(), QSize(600, 800));
  // Channels are truncated, not rounded: one row down, red is about 234.7 and shows as 234.
  const struct {
    int row;
    QRgb colour;
  } rows[] = {{0, qRgb(235, 235, 255)},   {1, qRgb(234, 234, 254)},   {100, qRgb(205, 206, 226)},
              {200, qRgb(176, 178, 197)}, {400, qRgb(117, 121, 139)}, {600, qRgb(58, 64, 81)},
              {700, qRgb(29, 36, 52)},    {799, qRgb(0, 8, 24)}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(image.pixel(0, r.row), r.colour);
    // The last column has to match the first, since nothing may change across a row.
    EXPECT_EQ(image.pixel(599, r.row), r.colour);
  }
}

// With a single row there is no distance to blend over, so the second colour does not appear at
// all.
TEST(create_gradient, one_row_is_the_first_colour_and_equal_colours_stay_flat) {
  EXPECT_EQ(create_gradient({10, 20, 30}, {200, 200, 200}, 5, 1).pixel(4, 0), qRgb(10, 20, 30));
  // c * (1 - b) + c * b is c in exact arithmetic; in doubles it is sometimes a hair below c,
  // and truncation then gives c - 1. The rule is kept as it stands, so a flat image is flat
  // to within that one step, and exact where no rounding occurs.
  const QImage flat = create_gradient({7, 0, 128}, {7, 0, 128}, 3, 50);
  for (int row = 0; row < 50; ++row) {
    SCOPED_TRACE(row);
    const QRgb pixel = flat.pixel(1, row);
    EXPECT_TRUE(qRed(pixel) == 7 || qRed(pixel) == 6);
    // Zero is exact because both products are zero. For 128, a power of two, the multiplication
    // adds no rounding, so only the 7 may drop by one.
    EXPECT_EQ(qGreen(pixel), 0);
    EXPECT_EQ(qBlue(pixel), 128);
  }
  EXPECT_EQ(flat.pixel(0, 0), qRgb(7, 0, 128));
}

// Gives each test a fresh window that is already shown. Its tests start no run; those that need
// one build a window with a run function of their own.
class window_fixture : public ::testing::Test {
 protected:
  void SetUp() override { window.show(); }
  main_window window;
};

TEST_F(window_fixture, idle_window_has_title_size_and_every_item_in_place) {
  EXPECT_EQ(window.windowTitle(), "Tagharvest");
  EXPECT_EQ(window.size(), QSize(600, 800));
  EXPECT_TRUE(window.download_limit_input()->text().isEmpty());
  EXPECT_TRUE(window.hashtag_input()->text().isEmpty());

  // The points are centres, not corners. The left column is centred on x = 175, as is its field,
  // which starts at 100 and is 150 wide; the right one is centred on 425, from 350 and 150.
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
    // text_item has already reported a missing text; this stops the test before the null pointer
    // is used.
    ASSERT_TRUE(item);
    // The width and height of a text depend on the font found on the machine, so its centre may be
    // off by half a pixel.
    EXPECT_NEAR(centre_of(item).x(), t.at.x(), 0.5);
    EXPECT_NEAR(centre_of(item).y(), t.at.y(), 0.5);
    EXPECT_EQ(item->brush().color(), t.colour);
    EXPECT_LE(item->sceneBoundingRect().width(), 250);  // stays inside its column
    const QString family = QFontInfo(item->font()).family();
    // Nexa is accepted, and so is any substitute without serifs. The last part lets through names
    // such as "Sans Serif", which contain "Serif" but are not serif fonts.
    EXPECT_TRUE(family == "Nexa" || !family.contains("Serif") || family.contains("Sans")) << family.toStdString();
  }
  // The two column titles do not run into each other.
  EXPECT_LT(text_item(window, "Download Limit")->sceneBoundingRect().right(),
            text_item(window, "Hashtag Term To Search")->sceneBoundingRect().left());

  // Geometry is read from the proxies, in scene coordinates, since the widgets live inside the
  // scene. START begins at 225 and is 150 wide, so its centre is x = 300, the middle of the 600
  // wide canvas.
  const struct {
    QWidget* widget;
    QRectF geometry;
  } widgets[] = {{window.download_limit_input(), {100, 375, 150, 25}},
                 {window.hashtag_input(), {350, 375, 150, 25}},
                 {window.start_button(), {225, 537.5, 150, 25}},
                 {window.training_button(), {437.5, 762.5, 125, 25}}};
  for (const auto& w : widgets) {
    EXPECT_EQ(w.widget->graphicsProxyWidget()->sceneBoundingRect(), w.geometry);
    EXPECT_TRUE(w.widget->graphicsProxyWidget()->isVisible());
  }
  EXPECT_EQ(window.start_button()->text(), "START");
  EXPECT_EQ(window.training_button()->text(), "Training");
  EXPECT_EQ(window.download_limit_input()->alignment(), Qt::AlignCenter);
  // Stop and the progress bar exist from the beginning and are only hidden while idle; the proxy's
  // visibility decides what the scene draws.
  EXPECT_FALSE(window.stop_button()->graphicsProxyWidget()->isVisible());
  EXPECT_FALSE(window.progress_bar()->graphicsProxyWidget()->isVisible());

  // The background is the lowest item; the logo is centred on (300, 125).
  const auto items = window.canvas()->scene()->items(Qt::AscendingOrder);
  ASSERT_FALSE(items.isEmpty());
  EXPECT_EQ(items.front()->sceneBoundingRect(), QRectF(0, 0, 600, 800));
  // The items are listed from the bottom up, so index 1 is the one directly above the background.
  // An item stacked between the two would break this check.
  EXPECT_EQ(centre_of(items[1]), QPointF(300, 125));
}

TEST_F(window_fixture, focus_moves_through_the_widgets_in_creation_order) {
  // Keyboard focus is given only within an active window, and the offscreen platform has no user
  // to activate one.
  QApplication::setActiveWindow(&window);
  window.canvas()->setFocus();
  QGraphicsScene* scene = window.canvas()->scene();
  type_into(window, window.download_limit_input(), "");  // a click into the first field
  // The first entry comes from the click and the next three from one Tab each, which makes the
  // four expected below. A control that takes focus and is created between these would shift the
  // order.
  std::vector<QGraphicsItem*> order = {scene->focusItem()};
  for (int i = 0; i < 3; ++i) {
    // The cast holds because the controls are embedded through proxies, so the item with the focus
    // is a proxy. The key goes to the widget inside it.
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
  // First, middle and last row, at a column left of every item, so only the background is there.
  for (int row : {0, 400, 799}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(image.pixel(20, row), gradient_pixel(row));
  }
  // The logo's transparent corners show the gradient beneath; its centre is the navy disc.
  const QRect logo(250, 75, 100, 100);
  // A 100 by 100 square centred on (300, 125) starts at (250, 75). QRect's right() and bottom()
  // name the last pixels inside, 349 and 174, so both corners tested belong to the logo.
  EXPECT_EQ(image.pixel(logo.left(), logo.top()), gradient_pixel(logo.top()));
  EXPECT_EQ(image.pixel(logo.right(), logo.bottom()), gradient_pixel(logo.bottom()));
  EXPECT_EQ(image.pixel(300, 100), qRgb(0, 8, 24));
  // White text pixels of the title.
  const QRectF title = text_item(window, "Tagharvest")->sceneBoundingRect();
  // Counts pure white along row 250, the middle of the title. Smoothed edges of the letters are
  // not pure white and their number depends on the font, so only a low minimum is asked for.
  int white = 0;
  for (int x = int(title.left()); x < int(title.right()); ++x) white += image.pixel(x, 250) == qRgb(255, 255, 255);
  EXPECT_GT(white, 5);
}

// The pixels of START between its border and its text: a strip along its left end.
std::set<QRgb> start_fill(main_window& window) {
  const QImage image = grab(window);
  const QRect button = window.canvas()->mapFromScene(window.start_button()->graphicsProxyWidget()->sceneBoundingRect()).boundingRect();
  // A set keeps each colour once, so a flat fill gives exactly one entry, and a gradient or a
  // shine gives more.
  std::set<QRgb> colours;
  // The strip keeps four pixels away from the edges, which leaves out the border and the
  // half-covered row at the top, as the button starts at y = 537.5. It ends before column 30,
  // short of the centred text.
  for (int y = button.top() + 4; y <= button.bottom() - 4; ++y) {
    for (int x = button.left() + 4; x < button.left() + 30; ++x) colours.insert(image.pixel(x, y));
  }
  return colours;
}

TEST_F(window_fixture, start_is_drawn_flat_in_its_colour_and_dims_during_a_run) {
  EXPECT_EQ(start_fill(window), std::set<QRgb>{qRgb(0x35, 0xCD, 0xFF)});
  // Disabling the button directly gives the look it has during a run without starting one.
  window.start_button()->setEnabled(false);
  const auto disabled = start_fill(window);
  // Also guards the next check, which reads the first entry of the set.
  ASSERT_EQ(disabled.size(), 1u);
  EXPECT_NE(*disabled.begin(), qRgb(0x35, 0xCD, 0xFF));
}

TEST_F(window_fixture, enlarging_the_window_moves_nothing) {
  const QImage before = grab(window);
  window.resize(900, 1000);
  // Lets the resize reach the canvas before its size is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(window.canvas()->size(), QSize(900, 1000));
  const QImage after = grab(window);
  // The first 600 by 800 pixels have to be identical, so the layout is neither stretched nor
  // centred anew in the larger window.
  EXPECT_EQ(after.copy(0, 0, 600, 800), before);
  EXPECT_EQ(window.canvas()->mapFromScene(QPointF(0, 0)), QPoint(0, 0));
  EXPECT_NE(after.pixel(800, 900), gradient_pixel(799));  // beyond the canvas: the view's own background
}

TEST_F(window_fixture, training_hands_its_address_to_the_browser_at_once) {
  url_catcher catcher;
  // Only this scheme is caught. The handler is removed right after the click, so an address handed
  // over later would not be counted: the button has to act within the click itself.
  QDesktopServices::setUrlHandler("https", &catcher, "handle");
  click(window, window.training_button());
  QDesktopServices::unsetUrlHandler("https");
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls[0].toString(), "https://go.sorvane.com/s/tagharvest");
  EXPECT_TRUE(window.isEnabled());
}

TEST(window, start_hands_the_exact_texts_to_the_run_and_shows_the_dialog) {
  // The run receives views, so the texts are copied into strings that outlive it. They are read
  // only after the dialog has shown that the run is over.
  std::string hashtag, limit;
  main_window window([&](std::string_view h, std::string_view l, const run_options&, const run_context&) {
    hashtag = h;
    limit = l;
    return run_result{};
  });
  window.show();
  // The spaces around and inside the texts are deliberate: the window has to pass on what was
  // typed, neither trimmed nor checked.
  type_into(window, window.download_limit_input(), " 5 ");
  type_into(window, window.hashtag_input(), "  sun set ");
  const auto dialog = next_dialog([&] { click(window, window.start_button()); });
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->title, "Tagharvest");
  EXPECT_EQ(dialog->text, "All images scraped and saved to images folder");
  EXPECT_EQ(dialog->icon, QMessageBox::Information);
  EXPECT_EQ(hashtag, "  sun set ");
  EXPECT_EQ(limit, " 5 ");
  EXPECT_TRUE(window.start_button()->isEnabled());
}

TEST(window, options_chosen_in_their_dialog_reach_the_run_are_summed_up_and_remembered) {
  {
    // Settings outlive a window, so choices left by another test would count as set here. The
    // scope ends this object before the window is built.
    QSettings settings;
    settings.clear();
  }
  // Filled by the run and compared further down, once the dialog has appeared.
  run_options seen;
  main_window window([&](std::string_view, std::string_view, const run_options& options, const run_context&) {
    seen = options;
    return run_result{};
  });
  window.show();
  // Nothing set: no line under START, and the options link sits where nothing else is.
  EXPECT_FALSE(window.options_summary_label()->graphicsProxyWidget()->isVisible());
  EXPECT_EQ(window.options_button()->graphicsProxyWidget()->sceneBoundingRect(), QRectF(250, 570, 100, 20));
  EXPECT_FALSE(window.options_button()->graphicsProxyWidget()->sceneBoundingRect().intersects(
      window.start_button()->graphicsProxyWidget()->sceneBoundingRect()));

  // The dialog, filled in as a person would.
  QTimer::singleShot(0, [] {
    // This runs inside the dialog's own event loop. It has to be scheduled before the click,
    // because the click does not return while the modal dialog is open.
    auto* dialog = qobject_cast<options_dialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog->only_new_box()->click();
    // Index 2 is the choice that reaches the run as videos; index 0, used below, is the one
    // without a restriction.
    dialog->kind_box()->setCurrentIndex(2);
    dialog->since_box()->click();
    dialog->since_date()->setDate(QDate(2026, 1, 1));
    dialog->until_box()->click();
    dialog->until_date()->setDate(QDate(2026, 1, 31));
    dialog->csv_box()->click();
    dialog->json_box()->click();
    dialog->accept();
  });
  click(window, window.options_button());
  // Each group of choices gives one part, in a fixed order with a middle dot between parts; the
  // two dates share a part, and so do the two exports.
  const QString summary = QStringLiteral("Only new posts \u00B7 only videos \u00B7 from 2026-01-01 to 2026-01-31 \u00B7 also CSV and JSON");
  EXPECT_EQ(window.options_summary_label()->text(), summary);
  EXPECT_TRUE(window.options_summary_label()->graphicsProxyWidget()->isVisible());
  EXPECT_EQ(window.options_summary_label()->textFormat(), Qt::PlainText);

  type_into(window, window.download_limit_input(), "5");
  type_into(window, window.hashtag_input(), "sunset");
  ASSERT_TRUE(next_dialog([&] { click(window, window.start_button()); }));
  EXPECT_TRUE(seen.only_new);
  // Dates reach the run as year-month-day strings, with both the first and the last day as chosen.
  EXPECT_EQ(seen.filters, (filter_choices{media_kind::videos, "2026-01-01", "2026-01-31"}));
  EXPECT_EQ(seen.exports, (export_choices{true, true}));

  // A window opened later shows the same choices, so that nobody meets a filter set last week
  // unawares.
  main_window later([](std::string_view, std::string_view, const run_options&, const run_context&) { return run_result{}; });
  later.show();
  EXPECT_EQ(later.options_summary_label()->text(), summary);
  EXPECT_TRUE(later.options_summary_label()->graphicsProxyWidget()->isVisible());

  // Cancel changes nothing; clearing every option hides the line.
  QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
  // The dialog scheduled to be rejected opens here, and the summary has to come out unchanged.
  click(later, later.options_button());
  EXPECT_EQ(later.options_summary_label()->text(), summary);
  // click() toggles, and this dialog opens with the remembered choices ticked, so the same clicks
  // as before now clear them. The dates may stay as they are: without its tick a date sets no
  // limit.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<options_dialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog->only_new_box()->click();
    dialog->kind_box()->setCurrentIndex(0);
    dialog->since_box()->click();
    dialog->until_box()->click();
    dialog->csv_box()->click();
    dialog->json_box()->click();
    dialog->accept();
  });
  click(later, later.options_button());
  EXPECT_FALSE(later.options_summary_label()->graphicsProxyWidget()->isVisible());
  QSettings settings;
  // Reads the settings anew, which shows that the cleared choices were stored and not merely
  // hidden in the window.
  EXPECT_EQ(load_collection_options(settings), collection_options{});
}

TEST(options_dialog, offers_only_the_days_that_a_run_takes) {
  // A day remembered from before the range was kept is dropped, not offered.
  {
    QSettings settings;
    settings.clear();
    // One day before the first allowed day, 1970-01-01, so it loads as no limit. The other value
    // is the last allowed day and is kept, which shows that each date is judged by itself.
    settings.setValue(QStringLiteral("options/since"), QStringLiteral("1969-12-31"));
    settings.setValue(QStringLiteral("options/until"), QStringLiteral("9999-12-31"));
    EXPECT_EQ(load_collection_options(settings).filters, (filter_choices{media_kind::any, "", "9999-12-31"}));
    settings.clear();
  }
  options_dialog dialog(collection_options{});
  for (QDateEdit* field : {dialog.since_date(), dialog.until_date()}) {
    EXPECT_EQ(field->minimumDate(), QDate(1970, 1, 1));
    EXPECT_EQ(field->maximumDate(), QDate(9999, 12, 31));
    // The field itself moves a day outside its range to the nearest end, so the dialog cannot
    // return one that a run would refuse.
    field->setDate(QDate(1752, 9, 14));  // Qt's own earliest day: held to the first a run takes
    EXPECT_EQ(field->date(), QDate(1970, 1, 1));
  }
  dialog.since_box()->click();
  EXPECT_EQ(dialog.chosen().filters.since, "1970-01-01");
  // Building the filter is where a day out of range would be refused; here it takes the dialog's
  // lowest day.
  EXPECT_NO_THROW(post_filter{dialog.chosen().filters});  // a run takes what the dialog gives
}

TEST(window, the_log_keeps_each_run_and_the_dialogs_point_to_it_and_to_the_folder) {
  temp_folder folder;
  run_log log(folder.path() / "tagharvest.log");
  // One window runs twice, first failing and then succeeding. The run reads this flag by
  // reference, so it is changed only between the two runs.
  bool fail = true;
  main_window window(
      [&](std::string_view, std::string_view, const run_options&, const run_context& context) -> run_result {
        context.log_detail("request https://example/: HTTP 200 (ok)");
        if (fail) throw run_error(error_kind::blocked, "flagged");
        run_result result;
        // A relative folder, as a run may give it; the window has to resolve it against the
        // working directory before it opens it, as checked below.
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
  // next_dialog would accept the box, but here one particular button has to be pressed, so this
  // poll looks for it by its text.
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
  // The # matters: a path parsed as an address would lose everything from there on as a fragment,
  // and toLocalFile would return the folder above instead.
  EXPECT_EQ(file_manager.urls[0].toLocalFile().toStdString(), (fs::current_path() / "images/#sunset").string());

  const auto lines = file_bytes(log.path());
  ASSERT_TRUE(lines);
  // One line from each stage of the two runs: the start with both texts, the run's own detail, the
  // failure and the success. Only their presence is checked, not their order.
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
    // retry_sheet holds the run until the person has answered, and returns true for Retry and
    // false for Cancel.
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
    // A box just answered can still be the active one at the next tick, 20 ms later; the mark on
    // it keeps it from being recorded twice. The size check keeps the index into presses within
    // range.
    if (!box || seen.size() >= presses.size() || box->property("answered").toBool()) return;
    box->setProperty("answered", true);
    seen.push_back({box->windowTitle(), box->text(), box->icon()});
    // Recorded at the moment of asking, since the state changes as soon as the run ends.
    running_when_asked.push_back(window.running());
    QAbstractButton* button = box->button(presses[seen.size() - 1]);
    // Without the expected button the box is accepted anyway, so a wrong kind of dialog leads to
    // failed checks below and not to a wait for an answer.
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
  // Three dialogs are not enough to leave the loop: the window must also have ended its run, or
  // the last check could come too early.
  while ((seen.size() < presses.size() || window.running()) && clock.elapsed() < 20000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
  EXPECT_TRUE(seen[0].text.startsWith(QString::fromStdString(held))) << seen[0].text.toStdString();
  EXPECT_TRUE(seen[0].text.contains("then press Retry")) << seen[0].text.toStdString();
  // After Retry has failed again, the same question is asked in the same words.
  EXPECT_EQ(seen[1].text, seen[0].text);
  EXPECT_EQ(running_when_asked, (std::vector<bool>{true, true, false}));  // the run waits with its rows
  EXPECT_EQ(seen[2].text, "not listed");
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_FALSE(window.running());
}

TEST(window, closing_while_the_sheet_question_waits_ends_the_run) {
  // Both are written by the run's thread and read by this one, hence atomic. The answer starts as
  // true, so that false can only come from the run having been answered.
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
  // Gives the question posted earlier its chance to arrive; it has to be dropped, not shown.
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // and no question is shown after closing
}

// A failure's words may carry the service's text: markup in them stays text.
TEST(window, a_failure_with_markup_in_it_is_shown_as_plain_text) {
  // Rendered as rich text, this would show an image and a link in place of the tags.
  const std::string hostile = "The post <img src=\"\\\\host\\share\\x.png\"><a href=\"https://x\">here</a> failed.";
  main_window window([&](std::string_view, std::string_view, const run_options&, const run_context&) -> run_result {
    throw run_error(error_kind::bad_response, hostile);
  });
  window.show();
  const auto dialog = next_dialog([&] { window.start(); });
  ASSERT_TRUE(dialog);
  // text() returns the same string in either format, so it is this check that shows the markup is
  // not rendered.
  EXPECT_EQ(dialog->format, Qt::PlainText);
  EXPECT_TRUE(dialog->text.startsWith(QString::fromStdString(hostile))) << dialog->text.toStdString();
}

TEST(window, failure_shows_a_warning_and_leaves_the_window_usable) {
  int runs = 0;
  main_window window([&](std::string_view, std::string_view, const run_options&, const run_context&) -> run_result {
    ++runs;
    throw run_error(error_kind::login_required, "The service shows #x only to signed-in users right now.");
  });
  window.show();
  // The second round shows that a failed run leaves nothing behind that blocks the next start.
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

// A run that reports a long wait imposed by the service and waits until it is stopped.
struct waiting_run {
  // Set by the run's thread and read by the test's, hence atomic.
  std::atomic<bool> waiting = false;
  std::atomic<bool> stopped = false;

  // The function returned keeps a pointer to this object, so the object has to outlive the window
  // that runs it. The tests declare it before the window, which is then destroyed first.
  run_function function() {
    return [this](std::string_view, std::string_view, const run_options&, const run_context& context) {
      context.report({progress_event::type::waiting, "The service asks us to slow down", 0, 0, std::chrono::seconds(60)});
      // Set after the report, so a test that sees it knows that the report has been sent.
      waiting = true;
      run_result result;
      // The sleep returns false when it is cut short by a stop, so stopped is true only then;
      // after a full 60 seconds it would be false.
      result.stopped = !sleep_interruptibly(std::chrono::seconds(60), context.stop);
      stopped = result.stopped;
      return result;
    };
  }

  // Starts the run from `window` and returns once it waits.
  void start(main_window& window) {
    window.show();
    window.start();
    QElapsedTimer clock;
    clock.start();
    while (!waiting && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The flag can be seen before the report has been handled, so one more pass lets the window
    // show it.
    QCoreApplication::processEvents();
  }
};

TEST(window, enter_in_either_field_starts_and_escape_asks_for_stop) {
  // One round for each field that holds the focus when Enter is pressed.
  for (const bool in_hashtag : {false, true}) {
    SCOPED_TRACE(in_hashtag ? "hashtag" : "limit");
    waiting_run run;
    main_window window(run.function());
    window.show();
    QApplication::setActiveWindow(&window);
    // Filling the limit first and the hashtag second leaves the focus in the hashtag field, as its
    // round needs.
    type_into(window, window.download_limit_input(), "2");
    type_into(window, window.hashtag_input(), "sunset");
    if (!in_hashtag) type_into(window, window.download_limit_input(), "");
    // Sent to the view and not to a field, so the key goes to whichever field has the focus.
    QTest::keyClick(window.canvas()->viewport(), Qt::Key_Return);
    QElapsedTimer clock;
    clock.start();
    while (!run.waiting && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(window.running());
    // The ten seconds are far below the run's 60, so a dialog within them shows that Escape cut
    // the wait short.
    const auto dialog = next_dialog([&] { QTest::keyClick(window.canvas()->viewport(), Qt::Key_Escape); }, 10000);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->text, "Stopped before any post was saved.");
    EXPECT_TRUE(run.stopped);
  }
}

// The fields' names and descriptions repeat the titles and hints drawn beside them, which a screen
// reader cannot connect with the fields by itself. Stop is checked although it is hidden while
// idle.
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
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(c.widget);
    // The query gives null for a widget without an accessible interface, and the next checks use
    // the pointer.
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
  for (QLabel* line : {window.step_label(), window.file_label(), window.wait_label()}) {
    line->setText("<b>bold</b><img src=\"x.png\">");
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
    // Plain text takes the room of every character; rendered, only "bold" and an image would show.
    EXPECT_GE(line->sizeHint().width(), line->fontMetrics().horizontalAdvance(line->text()));
  }
}

// What a run reports reaches a screen reader as the status line's name.
TEST(window, a_screen_reader_hears_the_progress_that_a_run_reports) {
  waiting_run run;
  main_window window(run.function());
  // Returns with the wait already shown, so the status line can be read at once.
  run.start(window);
  QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window.wait_label());
  ASSERT_TRUE(status);
  EXPECT_EQ(status->role(), QAccessible::StatusBar);
  EXPECT_EQ(status->text(QAccessible::Name), "The service asks us to slow down (60 s)");
  // Closing stops the sleeping run, and no dialog is left to be answered.
  window.close();
}

TEST(window, stop_ends_a_waiting_run_and_the_window_shows_progress_meanwhile) {
  waiting_run run;
  main_window window(run.function());
  run.start(window);
  EXPECT_TRUE(window.running());
  // During a run START is disabled while the fields become read-only, so their texts can still be
  // read.
  EXPECT_FALSE(window.start_button()->isEnabled());
  EXPECT_TRUE(window.hashtag_input()->isReadOnly());
  EXPECT_TRUE(window.stop_button()->graphicsProxyWidget()->isVisible());
  EXPECT_EQ(window.wait_label()->text(), "The service asks us to slow down (60 s)");
  // The wait counts down while it lasts.
  QElapsedTimer counting;
  counting.start();
  // Ends at the first change of the text, so the next value is read while it is still shown. A
  // countdown that skipped a second would fail below.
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

  // The stop is pressed while the run is still in its 60 second wait, so the dialog within ten
  // seconds comes from the stop.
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
  // Checked before any further event is handled: the flag has to be set by the time close()
  // returns.
  EXPECT_TRUE(run.stopped);
  // Handles what the ended run may have posted, so that a late dialog would show up in the next
  // check.
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // no dialog after closing
}

TEST(window, whole_run_against_the_fake_service_ends_with_the_dialog) {
  fake_service service;
  // Two posts, matching the limit of 2 typed below.
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  temp_folder folder;
  run_options options;
  options.output_root = folder.path();
  options.service_url = service.url();
  // No pause between requests, which keeps the test short.
  options.pause = std::chrono::milliseconds(0);
  // The real run function this time, with options that point it at the local service and the
  // temporary folder.
  main_window window(scrape_hashtag, options);
  window.show();
  window.hashtag_input()->setText("sunset");
  window.download_limit_input()->setText("2");
  const auto dialog = next_dialog([&] { click(window, window.start_button()); });
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->text, "All images scraped and saved to images folder");
  // Two posts give three rows, so one row of the sheet is not a post.
  EXPECT_EQ(read_sheet(folder.path() / "images/#sunset/instagram_data.xlsx").rows.size(), 3u);
  EXPECT_EQ(window.progress_bar()->value(), 2);
}

TEST(window, missing_logo_ends_start_up) {
  temp_folder folder;
  // Resources are looked up from the working directory, so an empty one has no logo. It is
  // declared after the folder and therefore destroyed before it.
  working_directory cwd(folder.path());
  try {
    main_window window;
    // Reached only if the constructor did not throw.
    ADD_FAILURE() << "the window was built";
  } catch (const std::runtime_error& error) {
    // The message has to name the file, so that a person can tell what is absent.
    EXPECT_NE(std::string(error.what()).find("assets/kestrova-transparent.png"), std::string::npos);
  }
}

TEST(resource_path, joins_the_absolute_working_directory) {
  temp_folder folder;
  working_directory cwd(folder.path());
  // A fixed expectation: the temporary folder's own path, not the function's recipe again.
  EXPECT_TRUE(fs::equivalent(resource_path("."), folder.path()));
  // No such file exists in the temporary folder, and a path still comes back: the function joins
  // names and does not look for the file.
  EXPECT_EQ(resource_path("assets/x.png").filename(), "x.png");
  EXPECT_EQ(resource_path("assets/x.png").parent_path().filename(), "assets");
  EXPECT_TRUE(resource_path("a").is_absolute());
}

}  // namespace

#include "ui_test.moc"
