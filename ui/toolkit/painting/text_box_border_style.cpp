// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "text_box_border_style.h"

#include <QPainter>
#include <QStyleOption>

#include "toolkit/painting/device_pixels.h"
#include "toolkit/painting/outline_colour.h"

namespace whirlomat {

void TextBoxBorderStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* border = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || !border || border->lineWidth <= 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's border: the ground inside a one pixel line, a rounded outline of radius 2 in the
    // window colour darkened, and a faint shadow along the inside of the top edge. Fusion's own
    // outline for a focused box is left out: the focus ring covers all of the border.
    const QColor outline = outlineColour(option->palette);
    const QColor topShadow(0, 0, 0, 18);
    painter->save();
    {
        DevicePixels device(*painter);
        const QRect& r = option->rect;
        const QRect box(QPoint(device.x(r.x()), device.y(r.y())),
                        QPoint(device.x(r.x() + r.width()) - 1, device.y(r.y() + r.height()) - 1));
        const int w = device.lineWidth();
        painter->fillRect(box.adjusted(w, w, -w, -w), option->palette.base());
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(outline, w));
        painter->setBrush(Qt::NoBrush);
        const qreal middle = w / 2.0;
        painter->drawRoundedRect(QRectF(box).adjusted(middle, middle, -middle, -middle), 2 * w,
                                 2 * w);
        painter->fillRect(QRect(box.left() + 2 * w, box.top() + w, box.width() - 4 * w, w),
                          topShadow);
    }
    painter->restore();
}

}  // namespace whirlomat
