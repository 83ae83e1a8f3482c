// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A rectangle drawn as an outline and a cross-hatch of horizontal and vertical lines in one fixed
// colour; everything behind it shows between the lines. It takes no mouse input.

#include <QColor>
#include <QWidget>

namespace whirlomat {

class GridShape : public QWidget {
    Q_OBJECT
public:
    GridShape(QColor colour, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

}  // namespace whirlomat
