#pragma once
// A label whose caption reports its changes (captionChanged, only when the text really changes)
// and whose colours are colour values, resolved whenever it paints.
//
// Captions may change far faster than a screen shows them (a countdown at 1 ms): the label shows
// each new caption at once when it has not painted for a frame of its screen, and otherwise at
// the next frame, so it paints at most at the screen's rate. caption() is always the latest
// caption; QLabel::text(), what the label shows, catches up at that frame. An opaque label paints
// one cached picture of its ground and caption instead of laying out and filling the glyphs again.

#include <QBasicTimer>
#include <QLabel>
#include <chrono>

#include "colour_value.h"

namespace whirlomat {

class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    void setColours(ColourValue background, ColourValue text);
    void setBackgroundColour(ColourValue background);
    void setTextColour(ColourValue text);
    // A transparent label paints only its text.
    void setOpaque(bool opaque);

signals:
    void captionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void showCaption();
    void drawCaption(QPainter& painter) const;
    QPointF textOrigin() const;

    QString caption_;
    ColourValue background_ = colour::kButtonFace;
    ColourValue text_ = colour::kButtonText;
    bool opaque_ = true;
    // When the label last painted, and the wait for the next frame while a caption is pending.
    std::chrono::steady_clock::time_point lastPaint_{};
    QBasicTimer frameTimer_;
};

}  // namespace whirlomat
