// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "cassette_painter.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "cassette_shapes.h"

namespace whirlomat::resgen {

namespace {

// Maps shape units to device pixels so that straight edges land on pixel boundaries: lines keep
// a whole number of pixels in width and sit on whole pixels, which keeps small sizes sharp
// instead of smearing every edge over two pixels. Rounding is done about the icon's centre with
// a rounding that is symmetric around zero, so mirror-image shapes stay mirror images.
class Snapper {
public:
    Snapper(double scale, int pixels) : scale_(scale), mid_(pixels / 2.0) {}

    // A straight edge of a filled area, or the flat end of a line.
    double edge(double units) const { return mid_ + std::round(units * scale_ - mid_); }

    // The centre line of a stroke penWidth pixels wide.
    double centre(double units, double penWidth) const {
        const double r = units * scale_ - mid_;
        if (static_cast<long>(penWidth) % 2 == 0)
            return mid_ + std::round(r);
        return mid_ + std::copysign(std::floor(std::abs(r)) + 0.5, r);
    }

    // A circle whose outer diameter is a whole number of pixels of the given parity, centred so
    // that its outline is as crisp as a circle gets.
    QPointF circleCentre(QPointF units, bool oddDiameter) const {
        const auto snap = [&](double v) {
            const double r = v * scale_ - mid_;
            if (!oddDiameter)
                return mid_ + std::round(r);
            return mid_ + std::copysign(std::floor(std::abs(r)) + 0.5, r);
        };
        return {snap(units.x()), snap(units.y())};
    }

private:
    double scale_;
    double mid_;
};

// Nearest whole number of the given parity, at least 1 or 2.
int roundToParity(double v, bool odd) {
    const int base = odd ? 1 : 2;
    const int n = static_cast<int>(std::lround((v - base) / 2.0));
    return base + 2 * std::max(0, n);
}

QPolygonF snapPolyline(const Shape& shape, const Snapper& snap, double penWidth) {
    // Joints are stroke centres in both directions; an open end is a stroke centre across the
    // line and a flat edge along it.
    QPolygonF polygon;
    const qsizetype n = shape.points.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p = shape.points[i];
        QPointF out(snap.centre(p.x(), penWidth), snap.centre(p.y(), penWidth));
        const bool open = shape.kind == Shape::Kind::Polyline && (i == 0 || i == n - 1);
        if (open && n > 1) {
            const QPointF other = shape.points[i == 0 ? 1 : n - 2];
            if (other.y() == p.y())
                out.setX(snap.edge(p.x()));
            if (other.x() == p.x())
                out.setY(snap.edge(p.y()));
        }
        polygon << out;
    }
    return polygon;
}

}  // namespace

QImage paintCassette(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = pixels / kShapeUnits;
    const Snapper snap(scale, pixels);
    // Concentric circles (a hub and its hole) share the first one's pixel grid.
    std::map<std::pair<double, double>, bool> circleParity;

    for (const Shape& shape : cassetteShapes()) {
        if (pixels < shape.minPixels)
            continue;

        const bool stroked = shape.stroke.isValid();
        // At least one device pixel, or thin lines vanish at 16 px.
        const double penWidth = stroked ? std::max(1.0, std::round(shape.strokeWidth * scale)) : 0;

        painter.setPen(stroked
                           ? QPen(shape.stroke, penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                           : QPen(Qt::NoPen));
        painter.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));

        switch (shape.kind) {
            case Shape::Kind::Rect: {
                const QRectF& r = shape.rect;
                const QRectF box =
                    stroked ? QRectF(QPointF(snap.centre(r.left(), penWidth),
                                             snap.centre(r.top(), penWidth)),
                                     QPointF(snap.centre(r.right(), penWidth),
                                             snap.centre(r.bottom(), penWidth)))
                            : QRectF(QPointF(snap.edge(r.left()), snap.edge(r.top())),
                                     QPointF(snap.edge(r.right()), snap.edge(r.bottom())));
                // The body's rounded corners must cut off at least the corner pixel to be seen.
                const bool large = box.width() > 8;
                const double corner = shape.cornerRadius * scale;
                const double shown = large && corner > 0 ? std::max(corner, 1.25) : corner;
                if (shown > 0) {
                    painter.drawRoundedRect(box, shown, shown);
                } else {
                    painter.drawRect(box);
                }
                break;
            }
            case Shape::Kind::Circle: {
                const QPointF centre = shape.rect.center();
                const double rawDiameter = (shape.rect.width() + shape.strokeWidth) * scale;
                const auto key = std::make_pair(centre.x(), centre.y());
                auto found = circleParity.find(key);
                if (found == circleParity.end()) {
                    const bool odd = std::lround(std::max(1.0, rawDiameter)) % 2 == 1;
                    found = circleParity.emplace(key, odd).first;
                }
                const bool odd = found->second;
                const double outer = roundToParity(rawDiameter, odd);
                const double radius = outer / 2 - penWidth / 2;
                const QPointF at = snap.circleCentre(centre, odd);
                if (!stroked && outer <= 2) {
                    // A dot one or two pixels across is a square.
                    painter.drawRect(QRectF(at.x() - outer / 2, at.y() - outer / 2, outer, outer));
                    break;
                }
                // A few pixels across, antialiasing turns a ring into a grey blot; hard edges
                // keep the white inside white.
                painter.setRenderHint(QPainter::Antialiasing, !stroked || outer > 6);
                painter.drawEllipse(at, radius, radius);
                painter.setRenderHint(QPainter::Antialiasing, true);
                break;
            }
            case Shape::Kind::Polygon:
            case Shape::Kind::Polyline: {
                QPolygonF polygon;
                if (stroked) {
                    polygon = snapPolyline(shape, snap, penWidth);
                } else {
                    // Small filled details keep their exact shape; snapping would bend them.
                    for (const QPointF point : shape.points)
                        polygon << point * scale;
                }
                if (shape.kind == Shape::Kind::Polygon) {
                    painter.drawPolygon(polygon);
                } else {
                    painter.drawPolyline(polygon);
                }
                break;
            }
        }
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace whirlomat::resgen
