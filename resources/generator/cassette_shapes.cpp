// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "cassette_shapes.h"

#include <cmath>
#include <numbers>

namespace whirlomat::resgen {

namespace {

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kYellow(0xFF, 0xFF, 0x00);

Shape rect(QRectF box, double corner, QColor fill, QColor stroke = {}, double width = 0) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.rect = box;
    s.cornerRadius = corner;
    s.fill = fill;
    s.stroke = stroke;
    s.strokeWidth = width;
    return s;
}

Shape circle(QPointF centre, double radius, QColor fill, QColor stroke = {}, double width = 0) {
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.rect = QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    s.fill = fill;
    s.stroke = stroke;
    s.strokeWidth = width;
    return s;
}

Shape line(QList<QPointF> points, QColor stroke, double width = 1) {
    Shape s;
    s.kind = Shape::Kind::Polyline;
    s.points = std::move(points);
    s.stroke = stroke;
    s.strokeWidth = width;
    return s;
}

// Teeth of a reel hub: small white wedges reaching into the black centre hole.
void addHubTeeth(QList<Shape>& shapes, QPointF centre) {
    for (int k = 0; k < 6; ++k) {
        const double a = k * std::numbers::pi / 3.0 + std::numbers::pi / 6.0;
        const QPointF along(std::cos(a), std::sin(a));
        const QPointF across(-along.y(), along.x());
        Shape tooth;
        tooth.kind = Shape::Kind::Polygon;
        tooth.points = {centre + along * 1.5 + across * 0.3, centre + along * 0.85 + across * 0.18,
                        centre + along * 0.85 - across * 0.18, centre + along * 1.5 - across * 0.3};
        tooth.fill = kWhite;
        tooth.minPixels = 64;
        shapes.append(tooth);
    }
}

}  // namespace

QList<Shape> cassetteShapes() {
    // Coordinates follow the 32 px pixel art: pixel column c covers units c..c+1, so a 1 unit
    // line on column c is centred on c + 0.5.
    QList<Shape> shapes;
    const QRectF body(1.5, 5.5, 29, 21);

    shapes.append(rect(body, 1.5, kSilver));
    // Bevel: light from the top left, shade on the right and bottom.
    shapes.append(line({{2.5, 25}, {2.5, 6.5}, {29, 6.5}}, kWhite));
    shapes.append(line({{29.5, 7}, {29.5, 25.5}, {3, 25.5}}, kGrey));

    for (const QPointF screw :
         {QPointF(4.5, 8.5), QPointF(27.5, 8.5), QPointF(4.5, 23.5), QPointF(27.5, 23.5)}) {
        Shape s = circle(screw, 0.6, kGrey);
        s.minPixels = 32;
        shapes.append(s);
    }

    // Bottom strip with the head and capstan openings.
    Shape strip;
    strip.kind = Shape::Kind::Polygon;
    strip.points = {{9.5, 21.5}, {22.5, 21.5}, {27.5, 26.5}, {4.5, 26.5}};
    strip.fill = kGrey;
    strip.stroke = kBlack;
    strip.strokeWidth = 1;
    shapes.append(strip);
    for (const double x : {9.0, 13.0, 17.0, 21.0})
        shapes.append(rect({x, 23, 2, 2}, 0.3, kBlack));

    // Tape window between the hubs.
    shapes.append(rect({13, 11.5, 6, 5}, 0, kYellow));
    shapes.append(line({{13, 11.5}, {19, 11.5}}, kBlack));
    shapes.append(line({{13, 16.5}, {19, 16.5}}, kBlack));

    // Reel hubs.
    for (const QPointF hub : {QPointF(9, 14), QPointF(23, 14)}) {
        shapes.append(circle(hub, 3.5, kWhite, kBlack, 1));
        Shape hole = circle(hub, 1.3, kBlack);
        hole.minPixels = 32;  // at 16 px it would fill the whole hub
        shapes.append(hole);
        addHubTeeth(shapes, hub);
    }

    // The rim goes last so that nothing inside paints over its rounded corners.
    shapes.append(rect(body, 1.5, {}, kBlack, 1));
    return shapes;
}

}  // namespace whirlomat::resgen
