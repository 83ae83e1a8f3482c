// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A label whose caption reports its changes (captionChanged, only when the text really changes)
// and whose colours are colour values, resolved whenever it paints.
// An opaque label paints one cached picture of its ground and caption instead of laying out and
// filling the glyphs again. How often it paints is its window's business (RepaintPacer); how often
// assistive technology hears of its caption, the AssistivePacer's.

#include <QLabel>

#include "toolkit/units/colour_value.h"

namespace whirlomat {

class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

    void setColours(ColourValue background, ColourValue text);
    void setBackgroundColour(ColourValue background);
    void setTextColour(ColourValue text);
    // A transparent label paints only its text.
    void setOpaque(bool opaque);
    // A label announced when shown, as a notification: a screen reader reads it out as it appears.
    void setAnnouncedWhenShown(bool announced) { announcedWhenShown_ = announced; }
    bool announcedWhenShown() const { return announcedWhenShown_; }

signals:
    void captionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawCaption(QPainter& painter) const;
    QPointF textOrigin() const;

    ColourValue background_ = colour::kButtonFace;
    ColourValue text_ = colour::kButtonText;
    bool opaque_ = true;
    bool announcedWhenShown_ = false;
    // Everything but the caption that makes the picture, and its part of the picture's cache key,
    // written out again only when it changes: QFont::key writes out every attribute, too dear to
    // do again on every paint at the screen's rate.
    struct Look {
        QFont font;
        QRgb ground = 0;
        QRgb ink = 0;
        QSize size;
        Qt::Alignment alignment;
        qreal ratio = 0;
        bool operator==(const Look&) const = default;
    };
    Look look_;
    QString lookKey_;
};

}  // namespace whirlomat
