// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>

namespace whirlomat::resgen {

// The cassette as vector shapes in a 32 x 32 unit box, listed back to front. The raster icons
// and the SVG are both made from this one list so they cannot drift apart.
struct Shape {
    enum class Kind { Rect, Circle, Polygon, Polyline };

    Kind kind = Kind::Rect;
    QRectF rect;              // Rect: the box; Circle: the bounding box of the circle
    double cornerRadius = 0;  // Rect only
    QList<QPointF> points;    // Polygon and Polyline
    QColor fill;              // invalid: not filled
    QColor stroke;            // invalid: not stroked
    double strokeWidth = 0;
    int minPixels = 0;  // details too small to read below this icon size are left out
};

constexpr double kShapeUnits = 32.0;

QList<Shape> cassetteShapes();

}  // namespace whirlomat::resgen
