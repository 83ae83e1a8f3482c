// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "focus_ring.h"

#include "toolkit/input/focus_cues.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace whirlomat {

namespace {

// Turns a colour into one luminance, from which contrastRatio and then ringColourOn choose black
// or white. FocusRing filters the events of its watched controls: a change of focus asks for a
// full repaint, and the paint event of a focused control is delivered from the filter itself, with
// the ring painted afterwards. The ground function is called during that paint, so the ring
// follows the ground's current colour.
double relativeLuminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FocusRing::ringColourOn(const QColor& ground) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // For a mid grey of 128 the luminance is about 0.216: black gives 0.266 / 0.05 = 5.3, white
    // 1.05 / 0.266 = 3.9, so the ring is black. A tie goes to black.
    return contrastRatio(black, ground) >= contrastRatio(white, ground) ? black : white;
}

FocusRing::FocusRing(QObject* parent) : QObject(parent) {}

void FocusRing::watch(QWidget& control, std::function<QColor()> ground) {
    if (!ground)
        ground = [&control] { return control.palette().color(control.backgroundRole()); };
    controls_.emplace_back(&control, std::move(ground));
    control.installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // Some controls repaint only part of themselves on a change of focus.
            control->update();
            return false;
        case QEvent::Paint: {
            // With no ring to draw, the control gets its paint event the usual way. Otherwise
            // event() is called directly, which passes by the event filters, so this filter is not
            // entered again.
            if (!control->hasFocus() || !FocusCues::shown(*control))
                return false;
            // The control draws itself first; the ring goes on top of its edge.
            static_cast<QObject*>(control)->event(event);
            const auto entry =
                std::find_if(controls_.begin(), controls_.end(),
                             [control](const auto& c) { return c.first == control; });
            QPainter painter(control);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ringColourOn(entry->second()));
            const QRect outer = control->rect();
            const QRect inner = outer.adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth,
                                               -kFocusRingWidth);
            // The path's default odd-even fill leaves the inner rectangle empty, so the control's
            // content stays visible.
            painter.drawPath([&] {
                QPainterPath ring;
                ring.addRect(outer);
                ring.addRect(inner);
                return ring;
            }());
            // The control has already painted; passing the event on would make it paint again,
            // over the ring.
            return true;
        }
        default:
            return false;
    }
}

}  // namespace whirlomat
