// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A focus indicator that anyone can see: a solid ring, kFocusRingWidth logical pixels thick,
// along the inside edge of the focused control, in black or white, whichever stands out more
// from the control's ground, while its window shows focus cues (FocusCues). It replaces nothing
// of the control's own drawing; a text box keeps its caret.
//
// Work-around, needed on Qt 6.4, 6.8 and 6.11 (checked): the Fusion style shows the focus as a
// faint translucent frame or outline; this file can go when Qt's styles draw one anyone can see.

#include <QColor>
#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace whirlomat {

inline constexpr int kFocusRingWidth = 3;

class FocusRing : public QObject {
    Q_OBJECT
public:
    explicit FocusRing(QObject* parent);

    // `ground` is the colour the control's edge shows when it is drawn without the ring; by
    // default the colour of its background role.
    void watch(QWidget& control, std::function<QColor()> ground = {});

    // Black or white, whichever has the higher contrast ratio against `ground`.
    static QColor ringColourOn(const QColor& ground);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::pair<QWidget*, std::function<QColor()>>> controls_;
};

// The contrast ratio of two colours by the WCAG formula, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace whirlomat
