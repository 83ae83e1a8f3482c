// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "cassette_svg.h"

#include <QString>
#include <QStringList>

#include "cassette_shapes.h"

namespace whirlomat::resgen {

namespace {

// QString::number is locale-independent and drops trailing zeros, so the text is stable.
QString num(double v) {
    // Ten significant digits cut the long fractions that the sine and cosine give the hub teeth,
    // while short values come out as they are, 1.5 as "1.5" and 32.0 as "32".
    return QString::number(v, 'g', 10);
}

QString paint(const Shape& shape) {
    // The fill is written even when the shape has none, because SVG fills with black by default:
    // the rim rectangle, which comes last, would otherwise cover the whole picture.
    QString out = QStringLiteral(" fill=\"%1\"")
                      .arg(shape.fill.isValid() ? shape.fill.name() : QStringLiteral("none"));
    if (shape.stroke.isValid()) {
        out += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"")
                   .arg(shape.stroke.name(), num(shape.strokeWidth));
    } else {
        // "none" is the default, but some simple renderers outline shapes without it.
        out += QStringLiteral(" stroke=\"none\"");
    }
    return out;
}

// Gives "x,y" pairs split by spaces, such as "13,11.5 19,11.5" for the window's upper line. A
// polygon's first point is not repeated, as SVG closes the outline itself.
QString pointList(const Shape& shape) {
    QStringList parts;
    for (const QPointF p : shape.points)
        parts << num(p.x()) + QLatin1Char(',') + num(p.y());
    return parts.join(QLatin1Char(' '));
}

}  // namespace

QByteArray cassetteSvg() {
    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // One argument fills both %1 marks, giving "0 0 32 32", so shape units are used unchanged and
    // each spans 8 px at the nominal 256.
    svg += QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
               "viewBox=\"0 0 %1 %1\">\n")
               .arg(num(kShapeUnits));
    svg += QStringLiteral("  <title>Whirlomat</title>\n");
    // Flat ends and mitred corners, the same as the raster painter uses.
    svg += QStringLiteral("  <g stroke-linecap=\"butt\" stroke-linejoin=\"miter\">\n");

    // SVG paints in document order, so the back-to-front list order must be kept. minPixels is not
    // consulted: small details are written too, since the drawing has no fixed size.
    for (const Shape& shape : cassetteShapes()) {
        // Each case leaves its tag open; the paint attributes and the closing "/>" are added after
        // the switch.
        switch (shape.kind) {
            case Shape::Kind::Rect:
                svg += QStringLiteral("    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                           .arg(num(shape.rect.x()), num(shape.rect.y()), num(shape.rect.width()),
                                num(shape.rect.height()));
                if (shape.cornerRadius > 0) {
                    svg += QStringLiteral(" rx=\"%1\"").arg(num(shape.cornerRadius));
                }
                break;
            case Shape::Kind::Circle:
                // Centre and radius are recovered from the bounding box: a 7 x 7 box at (5.5,
                // 10.5) gives centre (9, 14) and radius 3.5.
                svg += QStringLiteral("    <circle cx=\"%1\" cy=\"%2\" r=\"%3\"")
                           .arg(num(shape.rect.center().x()), num(shape.rect.center().y()),
                                num(shape.rect.width() / 2));
                break;
            case Shape::Kind::Polygon:
                svg += QStringLiteral("    <polygon points=\"%1\"").arg(pointList(shape));
                break;
            case Shape::Kind::Polyline:
                svg += QStringLiteral("    <polyline points=\"%1\"").arg(pointList(shape));
                break;
        }
        svg += paint(shape) + QStringLiteral("/>\n");
    }

    svg += QStringLiteral("  </g>\n</svg>\n");
    return svg.toUtf8();
}

}  // namespace whirlomat::resgen
