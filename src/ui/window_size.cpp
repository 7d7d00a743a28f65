// The window's size on a screen: 600 x 800 where that fits, else the largest of the same shape.
#include "ui/window_size.hpp"

#include <algorithm>

namespace tagharvest {

QSize fitted_window_size(QSize available, QMargins frame) {
  const int width = available.width() - frame.left() - frame.right();
  const int height = available.height() - frame.top() - frame.bottom();
  if (width >= canvas_width && height >= canvas_height) return {canvas_width, canvas_height};
  // Whole steps of 3 x 4, so that the scaled canvas fills the window exactly.
  const int steps = std::max(1, std::min(width / 3, height / 4));
  return {3 * steps, 4 * steps};
}

double canvas_scale(QSize window) {
  return std::min({1.0, double(window.width()) / canvas_width, double(window.height()) / canvas_height});
}

}  // namespace tagharvest
