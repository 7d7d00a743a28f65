// Painting the gradient and the logo at the screen's own resolution.
#include "ui/canvas_items.hpp"

#include <cmath>

#include <QPaintDevice>
#include <QPainter>

namespace tagharvest {
namespace {

// How many pixels of the screen one canvas unit takes where `painter` draws.
double device_scale(const QPainter* painter) {
  const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  return std::hypot(painter->transform().m11(), painter->transform().m12()) * ratio;
}

}  // namespace

gradient_item::gradient_item(rgb top, rgb bottom, QSizeF size) : top_(top), bottom_(bottom), size_(size) {}

QRectF gradient_item::boundingRect() const { return {QPointF(0, 0), size_}; }

void gradient_item::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  // Where the canvas lands on the screen, in the painter's untransformed (logical) units.
  const QRectF target = painter->transform().mapRect(boundingRect());
  const QSize pixels(static_cast<int>(std::lround(target.width() * ratio)),
                     static_cast<int>(std::lround(target.height() * ratio)));
  if (pixels.isEmpty()) return;
  if (drawn_.size() != pixels) drawn_ = create_gradient(top_, bottom_, pixels.width(), pixels.height());
  drawn_.setDevicePixelRatio(ratio);
  painter->save();
  painter->resetTransform();
  painter->drawImage(target.topLeft(), drawn_);
  painter->restore();
}

logo_item::logo_item(QImage normal, QImage large) : normal_(std::move(normal)), large_(std::move(large)) {}

QRectF logo_item::boundingRect() const { return {QPointF(0, 0), QSizeF(normal_.size())}; }

void logo_item::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const bool enlarged = device_scale(painter) > 1.001 && !large_.isNull();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(boundingRect(), enlarged ? large_ : normal_);
}

}  // namespace tagharvest
