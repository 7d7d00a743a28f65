// The window's size on a screen, and how much the 600 x 800 canvas is scaled to fit in it.
#pragma once

#include <QMargins>
#include <QSize>

namespace tagharvest {

/// The canvas's size in its own units: the window's size wherever that fits.
inline constexpr int canvas_width = 600;
inline constexpr int canvas_height = 800;

/// The window's size on a screen whose free area (without the taskbar) is `available` and
/// whose windows have the frame `frame`: 600 x 800 where that fits, else the largest size of the
/// same 3 : 4 shape that does.
QSize fitted_window_size(QSize available, QMargins frame);

/// How much the canvas is drawn scaled in a window of `window`: 1 where 600 x 800 fits, else the
/// largest scale at which the whole canvas shows.
double canvas_scale(QSize window);

}  // namespace tagharvest
