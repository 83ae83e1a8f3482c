// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A frame without caption that holds other controls and fills its ground with a colour value.

#include <QFrame>

#include "toolkit/colour_value.h"

namespace whirlomat {

class ColourFrame : public QFrame {
    Q_OBJECT
public:
    explicit ColourFrame(QWidget* parent = nullptr);

    void setBackgroundColour(ColourValue background);
    ColourValue backgroundColour() const { return background_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColourValue background_ = colour::kButtonFace;
};

}  // namespace whirlomat
