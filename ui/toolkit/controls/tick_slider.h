// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A horizontal slider that draws its own tick marks, each on whole device pixels, so that at a
// fractional scale every mark is as wide and as dark as the next. Channel and handle are the
// style's.

#include <QSlider>

class QStyleOptionSlider;

namespace whirlomat {

class TickSlider : public QSlider {
    Q_OBJECT
public:
    explicit TickSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Drawn over the channel and under the tick marks and the handle.
    virtual void paintOnChannel(QPainter& painter, const QStyleOptionSlider& option);

private:
    void paintTickMarks(QPainter& painter, const QStyleOptionSlider& option);
};

}  // namespace whirlomat
