// The background gradient, computed per row in double precision.
#include "ui/gradient.hpp"

#include <cstring>

namespace tagharvest {
namespace {

unsigned char channel(int c1, int c2, double blend) {
  const double first = c1 * (1.0 - blend);
  const double second = c2 * blend;
  return static_cast<unsigned char>(static_cast<int>(first + second));  // truncation toward zero
}

}  // namespace

QImage create_gradient(rgb color1, rgb color2, int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int row = 0; row < height; ++row) {
    const double blend = static_cast<double>(row) / height;
    const unsigned char pixel[3] = {channel(color1.red, color2.red, blend),
                                    channel(color1.green, color2.green, blend),
                                    channel(color1.blue, color2.blue, blend)};
    // One line across the whole row.
    uchar* line = image.scanLine(row);
    for (int x = 0; x < width; ++x) std::memcpy(line + 3 * x, pixel, 3);
  }
  return image;
}

}  // namespace tagharvest
