// The window on one screen, as the program starts it: the screen (its free area and scaling)
// comes from the environment that CTest sets for each case (an offscreen screen of that size,
// QT_SCALE_FACTOR), and TAGHARVEST_EXPECT says whether 600 x 800 fits there ("full") or the
// canvas is drawn scaled ("scaled").
#include <QApplication>
#include <QDesktopServices>
#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include "ui/gradient.hpp"
#include "ui/main_window.hpp"

namespace {

using namespace tagharvest;

// Receives the addresses that the window hands to the browser.
class url_catcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.push_back(url); }
};

QPoint on_screen(main_window& window, QWidget* widget) {
  return window.canvas()->mapFromScene(widget->graphicsProxyWidget()->sceneBoundingRect().center());
}

TEST(window_fit, the_whole_canvas_shows_and_works_on_this_screen) {
  const bool full = qgetenv("TAGHARVEST_EXPECT") == "full";
  std::vector<std::pair<std::string, std::string>> runs;
  main_window window([&](std::string_view hashtag, std::string_view limit, const run_options&, const run_context&) {
    runs.emplace_back(hashtag, limit);
    return run_result{};
  });
  window.fit_to_screen();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // The window with its frame lies inside the screen's free area.
  const QRect free_area = window.screen()->availableGeometry();
  EXPECT_TRUE(free_area.contains(window.frameGeometry())) << window.frameGeometry().height() << " in " << free_area.height();
  if (full) {
    EXPECT_EQ(window.size(), QSize(600, 800));
    EXPECT_TRUE(window.canvas()->transform().isIdentity());
  } else {
    EXPECT_LT(window.height(), 800);
    EXPECT_EQ(window.width() * 4, window.height() * 3);  // the canvas's own shape
  }

  // Every item, shown or shown during a run, lies inside the window.
  const QRectF view(QPointF(0, 0), QSizeF(window.canvas()->viewport()->size()));
  for (QGraphicsItem* item : window.canvas()->scene()->items()) {
    const QRectF at = window.canvas()->viewportTransform().mapRect(item->sceneBoundingRect());
    EXPECT_TRUE(view.adjusted(-0.01, -0.01, 0.01, 0.01).contains(at))
        << "item at " << at.x() << "," << at.y() << " size " << at.width() << "x" << at.height() << " outside "
        << view.width() << "x" << view.height();
  }

  // The gradient is computed for every row the screen shows.
  const QImage image = window.canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage expected = create_gradient(color_start, color_end, image.width(), image.height());
  for (int row : {0, image.height() / 3, image.height() / 2, image.height() - 1}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(image.pixel(2, row), expected.pixel(2, row));
  }

  // The fields take clicks and text at their places on the screen; START and Training work.
  QTest::mouseClick(window.canvas()->viewport(), Qt::LeftButton, {}, on_screen(window, window.download_limit_input()));
  QTest::keyClicks(window.canvas()->viewport(), "3");
  QTest::mouseClick(window.canvas()->viewport(), Qt::LeftButton, {}, on_screen(window, window.hashtag_input()));
  QTest::keyClicks(window.canvas()->viewport(), "sunset");
  EXPECT_EQ(window.download_limit_input()->text(), "3");
  EXPECT_EQ(window.hashtag_input()->text(), "sunset");

  url_catcher browser;
  QDesktopServices::setUrlHandler("https", &browser, "open");
  QTest::mouseClick(window.canvas()->viewport(), Qt::LeftButton, {}, on_screen(window, window.training_button()));
  QDesktopServices::unsetUrlHandler("https");
  EXPECT_EQ(browser.opened.size(), 1);

  // The run's ending shows a dialog; close it whenever it comes.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  closer.start(50);
  QTest::mouseClick(window.canvas()->viewport(), Qt::LeftButton, {}, on_screen(window, window.start_button()));
  // Qt's QTRY_ macros report to Qt's own test log, which nothing reads here: a GoogleTest
  // assertion on the wait makes a START that does nothing fail the test.
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs.size() == 1; }, 5000)) << "START at its scaled position started no run";
  EXPECT_EQ(runs[0], (std::pair<std::string, std::string>{"sunset", "3"}));
}

}  // namespace

#include "window_fit_test.moc"
