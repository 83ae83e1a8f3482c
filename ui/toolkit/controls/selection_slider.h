// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A slider that can show a selection range: a highlighted band along its channel from the
// selection's start over its length, as classic track bars do.

#include "toolkit/controls/tick_slider.h"

namespace whirlomat {

class SelectionSlider : public TickSlider {
    Q_OBJECT
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart)
    Q_PROPERTY(int selectionLength READ selectionLength WRITE setSelectionLength)
public:
    explicit SelectionSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    int selectionStart() const { return selectionStart_; }
    int selectionLength() const { return selectionLength_; }
    void setSelectionStart(int start);
    void setSelectionLength(int length);

protected:
    void paintOnChannel(QPainter& painter, const QStyleOptionSlider& option) override;

private:
    int selectionStart_ = 0;
    int selectionLength_ = 0;
};

}  // namespace whirlomat
