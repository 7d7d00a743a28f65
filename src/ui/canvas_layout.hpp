// Placing the canvas's items from tables: texts centred on a point in a font fitted to their
// room, and widgets centred on a point with their size and the names screen readers give them.
// A point's x is counted from the side where the language starts reading: from the left, and in
// a right-to-left language from the right, so that the whole canvas mirrors.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QGraphicsProxyWidget;
class QGraphicsScene;
class QWidget;

namespace tagharvest {

/// A text of the canvas, centred on (`x`, `y`) in canvas units.
struct canvas_text {
  QString text;
  double x = 0;
  double y = 0;
  int point_size = 10;
  bool bold = false;
  QColor colour;
  int max_width = 0;  ///< the room it has; a stand-in font is made smaller until it fits
};

/// A widget of the canvas, centred on (`x`, `y`), with the title and hint drawn beside it as its
/// accessible name and description (screen readers cannot read scene text).
struct canvas_widget {
  QWidget* widget = nullptr;
  double x = 0;
  double y = 0;
  int width = 0;
  int height = 0;
  QString name;
  QString description;
};

/// "Nexa" when installed; otherwise the system's sans-serif, made smaller until `text` fits.
QFont fitted_font(const QString& text, int point_size, bool bold, int max_width);

/// Adds `text` to `scene`.
void place_text(QGraphicsScene& scene, const canvas_text& text);

/// Adds `placed.widget` to `scene` and names it for screen readers; returns its proxy.
QGraphicsProxyWidget* place_widget(QGraphicsScene& scene, const canvas_widget& placed);

}  // namespace tagharvest
