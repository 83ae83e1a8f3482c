// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "grid_shape.h"

#include <QPainter>

#include "toolkit/painting/device_pixels.h"

namespace whirlomat {

namespace {
// The classic cross-hatch: a line every 8 pixels, the vertical ones 4 and the horizontal ones 3
// pixels in from the shape's edge.
constexpr int kSpacing = 8;
constexpr int kFirstColumn = 4;
constexpr int kFirstRow = 3;
}  // namespace

GridShape::GridShape(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Drawn line by line in logical pixels rather than with a pattern brush, whose pattern is laid
// down in device pixels and would grow denser and fainter as the scale grows.
void GridShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DevicePixels device(painter);
    for (int x = kFirstColumn; x < width(); x += kSpacing)
        device.verticalLine(x, 0, height(), colour_);
    for (int y = kFirstRow; y < height(); y += kSpacing)
        device.horizontalLine(y, 0, width(), colour_);
    device.outline(rect(), colour_);
}

}  // namespace whirlomat
