// The window's background: a vertical blend between two colours, one row at a time.
#pragma once

#include <QImage>

namespace tagharvest {

/// A colour as three channels of 0-255.
struct rgb {
  int red;
  int green;
  int blue;
};

inline constexpr rgb color_start = {235, 235, 255};  ///< top row: a pale lavender
inline constexpr rgb color_end = {0, 8, 24};         ///< toward the bottom: a near-black navy

/// An 8-bit RGB image of `width` x `height` in which row i has, per channel,
/// c1 * (1 - i / height) + c2 * (i / height), truncated toward zero. Row 0 is `color1`; the last
/// row stops one step short of `color2`.
QImage create_gradient(rgb color1, rgb color2, int width, int height);

}  // namespace tagharvest
