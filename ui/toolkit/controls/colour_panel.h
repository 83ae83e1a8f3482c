// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A panel without caption that holds other controls and fills its ground with a colour value.

#include <QFrame>

#include "toolkit/units/colour_value.h"

namespace whirlomat {

class ColourPanel : public QFrame {
    Q_OBJECT
public:
    explicit ColourPanel(QWidget* parent = nullptr);

    void setBackgroundColour(ColourValue background);
    ColourValue backgroundColour() const { return background_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColourValue background_ = colour::kButtonFace;
};

}  // namespace whirlomat
