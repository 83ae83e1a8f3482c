// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "device_pixels.h"

#include <algorithm>
#include <cmath>

namespace whirlomat {

namespace {
// Rounds to the nearest whole number, halves upwards on both sides of zero, for the mapping of
// logical coordinates to device pixels. The constructor takes the painter's transforms before
// replacing them; the drawing methods then round each edge through x() and y() and fill plain
// rectangles, until the destructor restores the world transform.
int nearest(qreal value) {
    return static_cast<int>(std::floor(value + 0.5));
}
}  // namespace

DevicePixels::DevicePixels(QPainter& painter)
    : painter_(painter), saved_(painter.worldTransform()), toDevice_(painter.deviceTransform()) {
    // At scale 1.5 this is 2, at 1.25 it is 1. The horizontal scale sets the thickness of
    // horizontal lines too.
    lineWidth_ = std::max(1, nearest(toDevice_.m11()));
    // The painter's own scale and offset follow the world transform; undoing all of them leaves
    // device pixels.
    painter_.setWorldTransform(toDevice_.inverted() * saved_);
}

DevicePixels::~DevicePixels() {
    painter_.setWorldTransform(saved_);
}

int DevicePixels::x(qreal logicalX) const {
    return nearest(toDevice_.map(QPointF(logicalX, 0)).x());
}

int DevicePixels::y(qreal logicalY) const {
    return nearest(toDevice_.map(QPointF(0, logicalY)).y());
}

void DevicePixels::verticalLine(qreal at, qreal from, qreal to, const QColor& colour) {
    painter_.fillRect(QRect(x(at), y(from), lineWidth_, y(to) - y(from)), colour);
}

void DevicePixels::horizontalLine(qreal at, qreal from, qreal to, const QColor& colour) {
    painter_.fillRect(QRect(x(from), y(at), x(to) - x(from), lineWidth_), colour);
}

void DevicePixels::outline(const QRectF& logical, const QColor& colour) {
    const int left = x(logical.left());
    const int right = x(logical.right());
    const int top = y(logical.top());
    const int bottom = y(logical.bottom());
    const int w = lineWidth_;
    painter_.fillRect(QRect(left, top, right - left, w), colour);
    painter_.fillRect(QRect(left, bottom - w, right - left, w), colour);
    painter_.fillRect(QRect(left, top, w, bottom - top), colour);
    painter_.fillRect(QRect(right - w, top, w, bottom - top), colour);
}

void DevicePixels::fill(const QRectF& logical, const QColor& colour) {
    const int left = x(logical.left());
    const int top = y(logical.top());
    // The size is the difference of two rounded edges, not a rounded size, so rectangles that
    // share a logical edge meet without gap or overlap: at scale 1.5, columns 1 to 2 and 2 to 3
    // become 2 to 3 and 3 to 5.
    painter_.fillRect(QRect(left, top, x(logical.right()) - left, y(logical.bottom()) - top),
                      colour);
}

}  // namespace whirlomat
