// The window's size on screens too small for 600 x 800, and the canvas's scale in it.
#include "ui/window_size.hpp"

#include <gtest/gtest.h>

namespace tagharvest {
namespace {

TEST(window_size, takes_600_by_800_where_it_fits_else_the_largest_whole_3_by_4_shape) {
  const QMargins title_bar(8, 32, 8, 8);
  struct {
    const char* screen;
    QSize available;
    QMargins frame;
    QSize expected;
  } cases[] = {
      {"a large screen", {1920, 1032}, title_bar, {600, 800}},
      {"exactly room for 600 x 800 with its frame", {616, 840}, title_bar, {600, 800}},
      {"one line short", {616, 839}, title_bar, {597, 796}},
      {"1366 x 768 with a taskbar: the height decides", {1366, 720}, title_bar, {510, 680}},
      {"a tall narrow screen: the width decides", {400, 1200}, QMargins(), {399, 532}},
      {"a screen smaller than the frame still gets a window", {10, 10}, title_bar, {3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(fitted_window_size(c.available, c.frame), c.expected);
  }
}

TEST(window_size, scales_the_canvas_down_until_all_of_it_shows_and_never_up) {
  struct {
    QSize window;
    double expected;
  } cases[] = {
      {{600, 800}, 1.0},
      {{1200, 1600}, 1.0},  // a larger window leaves the canvas at its own size
      {{510, 680}, 0.85},
      {{300, 800}, 0.5},    // narrow: the width decides
      {{600, 400}, 0.5},    // low: the height decides
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.window.width() << " x " << c.window.height());
    EXPECT_DOUBLE_EQ(canvas_scale(c.window), c.expected);
  }
}

}  // namespace
}  // namespace tagharvest
