// The canvas's texts and widgets, placed from their tables.
#include "ui/canvas_layout.hpp"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QWidget>

namespace tagharvest {
namespace {

// Where `x`, counted from the side where the language starts reading, lies on `scene`: a
// right-to-left language reads the window from its right, so its first column stands there. The
// view does not mirror its scene by itself.
double from_reading_side(const QGraphicsScene& scene, double x) {
  return QGuiApplication::isRightToLeft() ? scene.sceneRect().width() - x : x;
}

}  // namespace

QFont fitted_font(const QString& text, int point_size, bool bold, int max_width) {
  QFont font(QStringLiteral("Nexa"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(bold);
  font.setPointSize(point_size);
  if (QFontInfo(font).family() == QStringLiteral("Nexa")) return font;
  while (font.pointSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > max_width) {
    font.setPointSize(font.pointSize() - 1);
  }
  return font;
}

void place_text(QGraphicsScene& scene, const canvas_text& text) {
  auto* item = scene.addSimpleText(text.text, fitted_font(text.text, text.point_size, text.bold, text.max_width));
  item->setBrush(text.colour);
  const QRectF bounds = item->boundingRect();
  item->setPos(from_reading_side(scene, text.x) - bounds.width() / 2, text.y - bounds.height() / 2);
}

QGraphicsProxyWidget* place_widget(QGraphicsScene& scene, const canvas_widget& placed) {
  if (!placed.name.isEmpty()) placed.widget->setAccessibleName(placed.name);
  if (!placed.description.isEmpty()) placed.widget->setAccessibleDescription(placed.description);
  QGraphicsProxyWidget* proxy = scene.addWidget(placed.widget);
  proxy->setGeometry(QRectF(from_reading_side(scene, placed.x) - placed.width / 2.0, placed.y - placed.height / 2.0, placed.width, placed.height));
  return proxy;
}

}  // namespace tagharvest
