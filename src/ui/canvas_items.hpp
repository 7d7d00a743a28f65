// The two pictures of the canvas, drawn for the screen's own pixels: the gradient computed for
// every row the screen shows, and the logo from a rendition large enough for the scaling.
#pragma once

#include <QGraphicsItem>
#include <QImage>

#include "ui/gradient.hpp"

namespace tagharvest {

/// The canvas's background, `size` in canvas units from (0, 0). Drawn 1 : 1 it is the
/// create_gradient() image; scaled (a smaller window, a screen past 100 %) it is the same rule
/// computed again for the rows on the screen, never a stretched bitmap.
class gradient_item : public QGraphicsItem {
 public:
  gradient_item(rgb top, rgb bottom, QSizeF size);
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  rgb top_;
  rgb bottom_;
  QSizeF size_;
  QImage drawn_;  ///< the last image computed, for the last size on the screen
};

/// The logo in a box of `size` canvas units: `normal` drawn 1 : 1, and `large` (a rendition at
/// several times the size) whenever a canvas unit takes more than one pixel of the screen.
class logo_item : public QGraphicsItem {
 public:
  logo_item(QImage normal, QImage large);
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QImage normal_;
  QImage large_;
};

}  // namespace tagharvest
