// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Work-around, needed on Qt 6.4, 6.8 and 6.11 (checked): Qt centres a window without its frame, as
// it learns the frame only once the window manager has set _NET_FRAME_EXTENTS on the mapped window
// and reports no change of it; this file can go when Qt centres the frame.
//
// Centred placement of a top-level window, its frame included. The window manager tells the frame
// only once the window is on screen (on X11 through _NET_FRAME_EXTENTS), so the window is first
// centred without it and moved once the frame is known.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace whirlomat {

// Where the client area goes (QWidget::geometry's top left) so that the client area of `size`
// inside `frame` stands centred in `available`. With no frame known (all margins 0) the client
// area alone is centred. A frame larger than `available` keeps its top left corner, and with it
// the title bar, on the screen.
QPoint centredClientPosition(const QRect& available, const QSize& size, const QMargins& frame);

// Centres the top-level window on its screen now, and again, frame included, when the window
// manager first reports the frame, unless the window has been moved by then.
void centreOnScreen(QWidget& window);

}  // namespace whirlomat
