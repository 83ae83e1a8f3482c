// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Work-around, needed on Qt 6.4, 6.8 and 6.11 (checked): Qt's Fusion style draws a slider's tick
// marks in logical pixels, unevenly dark at a fractional scale (6.8 batches the lines, 6.11 draws
// them without antialiasing, all still in logical pixels); this file can go when Qt draws them on
// whole device pixels.
//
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
    // Where the handle's centre stands for `value`, in logical pixels from the left edge.
    int xOfValue(int value, const QStyleOptionSlider& option) const;

private:
    void paintTickMarks(QPainter& painter, const QStyleOptionSlider& option);
};

}  // namespace whirlomat
