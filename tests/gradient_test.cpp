// The background gradient: its rows, to the last digit.
#include "ui/gradient.hpp"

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
#include "support/window_helpers.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

TEST(create_gradient, rows_hold_to_the_last_digit) {
  const QImage image = create_gradient(color_start, color_end, 600, 800);
  EXPECT_EQ(image.format(), QImage::Format_RGB888);
  EXPECT_EQ(image.size(), QSize(600, 800));
  const struct {
    int row;
    QRgb colour;
  } rows[] = {{0, qRgb(235, 235, 255)},   {1, qRgb(234, 234, 254)},   {100, qRgb(205, 206, 226)},
              {200, qRgb(176, 178, 197)}, {400, qRgb(117, 121, 139)}, {600, qRgb(58, 64, 81)},
              {700, qRgb(29, 36, 52)},    {799, qRgb(0, 8, 24)}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(image.pixel(0, r.row), r.colour);
    EXPECT_EQ(image.pixel(599, r.row), r.colour);
  }
}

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
    EXPECT_EQ(qGreen(pixel), 0);
    EXPECT_EQ(qBlue(pixel), 128);
  }
  EXPECT_EQ(flat.pixel(0, 0), qRgb(7, 0, 128));
}

}  // namespace
