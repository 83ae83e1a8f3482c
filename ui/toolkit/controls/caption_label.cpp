// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "caption_label.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>

#include "toolkit/accessibility/assistive_pacer.h"

namespace whirlomat {

namespace {

// A caption label as assistive technology sees it: a label named by its caption, or a
// notification for one announced when shown. Qt's own label interface has a fixed role.
class CaptionLabelInterface final : public QAccessibleWidget {
public:
    explicit CaptionLabelInterface(CaptionLabel& label)
        : QAccessibleWidget(&label, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return label().announcedWhenShown() ? QAccessible::Notification : QAccessible::StaticText;
    }
    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = label().caption();
        return text;
    }

private:
    const CaptionLabel& label() const { return *static_cast<const CaptionLabel*>(object()); }
};

QAccessibleInterface* captionLabelInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(CaptionLabel::staticMetaObject.className()))
        return nullptr;
    return new CaptionLabelInterface(*static_cast<CaptionLabel*>(object));
}

}  // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&captionLabelInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    paceForAssistiveTechnology(*this);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A caption is painted as plain text (drawCaption): QLabel need not look for markup in it on
    // every write.
    setTextFormat(Qt::PlainText);
    // An opaque label covers all of itself: nothing beneath it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent, opaque_);
}

void CaptionLabel::setCaption(const QString& caption) {
    if (caption == text())
        return;
    setText(caption);
    setAccessibleName(caption);
    emit captionChanged();
}

void CaptionLabel::setColours(ColourValue background, ColourValue text) {
    background_ = background;
    text_ = text;
    update();
}

void CaptionLabel::setBackgroundColour(ColourValue background) {
    background_ = background;
    update();
}

void CaptionLabel::setTextColour(ColourValue text) {
    text_ = text;
    update();
}

void CaptionLabel::setOpaque(bool opaque) {
    opaque_ = opaque;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    update();
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!opaque_) {
        drawCaption(painter);
        return;
    }
    // The same caption in the same look is the same picture, whichever label shows it: filling
    // a 222 pt glyph's outline costs far more than copying the finished pixels.
    const QColor ground = resolveColour(background_, palette());
    const QColor ink = resolveColour(text_, palette());
    // The ratio of what is painted on: a grab into a 1x pixmap needs the 1x picture.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const Look look{font(), ground.rgba(), ink.rgba(), size(), alignment(), ratio};
    if (look != look_ || lookKey_.isEmpty()) {
        look_ = look;
        lookKey_ = u'|' % look.font.key() % u'|' % QString::number(ground.rgba(), 16) % u'|' %
                   QString::number(ink.rgba(), 16) % u'|' % QString::number(width()) % u'x' %
                   QString::number(height()) % u'|' % QString::number(alignment().toInt()) % u'|' %
                   QString::number(ratio);
    }
    const QString key = u"whirlomat::CaptionLabel|" % text() % lookKey_;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(ground);
        QPainter picturePainter(&picture);
        drawCaption(picturePainter);
        picturePainter.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(0, 0, picture);
}

void CaptionLabel::drawCaption(QPainter& painter) const {
    painter.setPen(resolveColour(text_, palette()));
    painter.setFont(font());
    painter.drawText(textOrigin(), text());
}

namespace {

// The ink of all ten digits together, for a font: every digit a cell may show stands on one
// baseline, computed once per face and size.
QRectF digitInk(const QFont& font) {
    static QHash<QString, QRectF> known;
    const QString key = font.key();
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    const QFontMetricsF metrics(font);
    QRectF ink;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        ink = ink.united(metrics.tightBoundingRect(QString(QChar(digit))));
    known.insert(key, ink);
    return ink;
}

}  // namespace

// A caption is drawn from the top of the label, its baseline one ascent down. Substitute fonts
// may have a taller ascent than the faces they stand in for; rather than cut off the bottom of the
// glyphs, the text is lifted by the few pixels it would overhang, as long as its ink stays inside
// the top. The lift allows for every digit, so a cell's baseline stays put while its digit changes.
QPointF CaptionLabel::textOrigin() const {
    const QFontMetricsF metrics(font());
    qreal x = 0;
    if (alignment() & Qt::AlignHCenter)
        x = (width() - metrics.horizontalAdvance(text())) / 2;
    if (alignment() & Qt::AlignRight)
        x = width() - metrics.horizontalAdvance(text());

    const QRectF ink = metrics.tightBoundingRect(text()).united(digitInk(font()));
    const qreal inkBottom = std::ceil(metrics.ascent() + ink.bottom()) + 1;  // +1: antialiased edge
    const qreal lift = std::clamp<qreal>(inkBottom - height(), 0, metrics.ascent() + ink.top());
    return {std::round(x), metrics.ascent() - lift};
}

}  // namespace whirlomat
