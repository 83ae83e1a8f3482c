// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// Digit cells may change a thousand times a second; a label reports each change at once and
// always shows the latest caption (how often it paints is its window's RepaintPacer's business).

#include <QAccessible>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "toolkit/controls/caption_label.h"

using whirlomat::CaptionLabel;

class CaptionLabelTest : public QObject {
    Q_OBJECT

private slots:
    void rapidCaptionsReportAtOnceAndShowTheLatest();
    void unchangedCaptionReportsNothing();
    void markupIsCaptionText();
    void newFontShowsAtOnce();
    void opaqueLabelShowsTheCaptionOnItsGround();
    void newColoursShowAtOnce_data();
    void newColoursShowAtOnce();
    void theLiftAllowsForEveryDigit();
    void liftedByWhatItWouldOverhang_data();
    void liftedByWhatItWouldOverhang();
    void captionStandsWhereItsAlignmentSays_data();
    void captionStandsWhereItsAlignmentSays();
    void assistiveTechnologyReadsTheCaption_data();
    void assistiveTechnologyReadsTheCaption();
};

void CaptionLabelTest::rapidCaptionsReportAtOnceAndShowTheLatest() {
    CaptionLabel label;
    label.resize(100, 100);
    label.setCaption(QStringLiteral("0"));
    QSignalSpy changes(&label, &CaptionLabel::captionChanged);

    for (int digit = 1; digit <= 9; ++digit)
        label.setCaption(QString::number(digit));

    QCOMPARE(changes.count(), 9);
    QCOMPARE(label.caption(), QStringLiteral("9"));
    QCOMPARE(label.accessibleName(), QStringLiteral("9"));
    // What it draws is what a label given only the last caption draws.
    CaptionLabel reference;
    reference.resize(label.size());
    reference.setCaption(QStringLiteral("9"));
    const QImage shown = label.grab().toImage();
    QCOMPARE(shown, reference.grab().toImage());
    CaptionLabel stale;
    stale.resize(label.size());
    stale.setCaption(QStringLiteral("8"));
    QVERIFY2(shown != stale.grab().toImage(), "different captions draw differently");
}

void CaptionLabelTest::unchangedCaptionReportsNothing() {
    CaptionLabel label;
    label.setCaption(QStringLiteral("5"));
    QSignalSpy changes(&label, &CaptionLabel::captionChanged);
    label.setCaption(QStringLiteral("5"));
    QCOMPARE(changes.count(), 0);
    label.setCaption(QStringLiteral("6"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(label.text(), QStringLiteral("6"));  // a hidden label shows its caption at once
}

// A caption is drawn as written, tags and all: the label asks for the room that drawing takes, and
// is named by the same text.
void CaptionLabelTest::markupIsCaptionText() {
    CaptionLabel label;
    const QString caption = QStringLiteral("<b>93</b>");
    label.setCaption(caption);
    QCOMPARE(label.caption(), caption);
    QCOMPARE(label.accessibleName(), caption);
    QVERIFY2(label.sizeHint().width() >= QFontMetrics(label.font()).horizontalAdvance(caption),
             "the label asks for less room than its caption is drawn in");
}

// A label keeps finished pictures of its captions; one painted after a change of font is the new
// font's, as a label made with that font paints it.
void CaptionLabelTest::newFontShowsAtOnce() {
    CaptionLabel label;
    label.resize(120, 120);
    label.setCaption(QStringLiteral("8"));
    const QImage before = label.grab().toImage();
    QFont larger = label.font();
    larger.setPixelSize(90);
    label.setFont(larger);
    CaptionLabel reference;
    reference.resize(label.size());
    reference.setFont(larger);
    reference.setCaption(QStringLiteral("8"));
    const QImage after = label.grab().toImage();
    QVERIFY2(after != before, "the caption was painted in the old font");
    QCOMPARE(after, reference.grab().toImage());
}

// The finished picture an opaque label keeps is the caption at the scale it is painted at: the
// same pixels as the caption drawn straight onto its ground. Run again at scales 1.5 and 2.
void CaptionLabelTest::opaqueLabelShowsTheCaptionOnItsGround() {
    const auto render = [](CaptionLabel& label, const QColor& ground) {
        QFont font = label.font();
        font.setPixelSize(40);
        label.setFont(font);
        label.resize(60, 50);
        label.setCaption(QStringLiteral("47"));
        const qreal scale = label.devicePixelRatioF();
        QPixmap shown(label.size() * scale);
        shown.setDevicePixelRatio(scale);
        shown.fill(ground);
        label.render(&shown, {}, {}, QWidget::DrawChildren);
        return shown.toImage();
    };
    CaptionLabel opaque;
    const QColor ground =
        whirlomat::resolveColour(whirlomat::colour::kButtonFace, opaque.palette());
    CaptionLabel transparent;
    transparent.setOpaque(false);
    const QImage expected = render(transparent, ground);
    QVERIFY2(expected != render(transparent, Qt::magenta),
             "the transparent label covers its ground");
    QVERIFY2(render(opaque, Qt::magenta) == expected,
             qPrintable(QStringLiteral("at scale %1 the opaque label shows otherwise than its "
                                       "caption drawn on its ground")
                            .arg(opaque.devicePixelRatioF())));
}

void CaptionLabelTest::newColoursShowAtOnce_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("newGround");
    QTest::addColumn<bool>("newInk");
    QTest::newRow("both colours") << QStringLiteral("setColours") << true << true;
    QTest::newRow("the ground, as a scheme sets it") << QStringLiteral("ground") << true << false;
    QTest::newRow("the digits, as a scheme sets them") << QStringLiteral("ink") << false << true;
}

// What the screen shows of a label on show, after a change of its colours and one turn of the
// event loop.
void CaptionLabelTest::newColoursShowAtOnce() {
    QFETCH(QString, change);
    QFETCH(bool, newGround);
    QFETCH(bool, newInk);
    constexpr whirlomat::ColourValue kGrounds[] = {0x00800000, 0x00008000};
    constexpr whirlomat::ColourValue kInks[] = {0x0000FFFF, 0x00FF00FF};
    CaptionLabel label;
    QFont font = label.font();
    font.setPixelSize(40);
    label.setFont(font);
    label.resize(60, 50);
    label.setCaption(QStringLiteral("8"));
    label.setColours(kGrounds[0], kInks[0]);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QCoreApplication::processEvents();

    if (change == QLatin1String("setColours"))
        label.setColours(kGrounds[1], kInks[1]);
    else if (change == QLatin1String("ground"))
        label.setBackgroundColour(kGrounds[1]);
    else
        label.setTextColour(kInks[1]);
    QCoreApplication::processEvents();

    const QImage screen = label.screen()->grabWindow(label.winId()).toImage();
    const QColor ground = whirlomat::resolveColour(kGrounds[newGround ? 1 : 0], label.palette());
    const QColor ink = whirlomat::resolveColour(kInks[newInk ? 1 : 0], label.palette());
    QCOMPARE(screen.pixelColor(1, 1), ground);
    bool inkShown = false;
    for (int y = 0; y < screen.height() && !inkShown; ++y)
        for (int x = 0; x < screen.width() && !inkShown; ++x)
            inkShown = screen.pixelColor(x, y) == ink;
    QVERIFY2(inkShown, "the caption is not drawn in its ink");
}

// In a label too short for its face's ink the caption is lifted, by as much whatever digits it
// shows: a 7 stands on the same row beside a 9 as alone, in a face whose 9 reaches lower than its
// other digits (Nimbus Roman, of fonts-urw-base35).
void CaptionLabelTest::theLiftAllowsForEveryDigit() {
    QFont font(QStringLiteral("Nimbus Roman"));
    font.setPixelSize(100);
    const QFontMetricsF metrics(font);
    qreal othersBottom = 0;
    for (const QChar digit : QStringLiteral("012345678"))
        othersBottom = std::max(othersBottom, metrics.tightBoundingRect(digit).bottom());
    if (metrics.tightBoundingRect(QStringLiteral("9")).bottom() <= othersBottom)
        QSKIP("needs a face whose 9 reaches lower than its other digits");
    CaptionLabel label;
    label.setFont(font);
    label.resize(2 * static_cast<int>(metrics.horizontalAdvance(QStringLiteral("79"))),
                 static_cast<int>(metrics.ascent()));
    const int sevenWidth = static_cast<int>(metrics.horizontalAdvance(QStringLiteral("7")));
    const auto sevensBottom = [&label, sevenWidth](const QString& caption) {
        label.setCaption(caption);
        const QImage picture = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb ground = picture.pixel(picture.width() - 1, 0);
        for (int y = picture.height() - 1; y >= 0; --y)
            for (int x = 0; x < sevenWidth; ++x)
                if (picture.pixel(x, y) != ground)
                    return y;
        return -1;
    };
    const int alone = sevensBottom(QStringLiteral("7"));
    QVERIFY(alone > 0);
    QCOMPARE(sevensBottom(QStringLiteral("79")), alone);
}

void CaptionLabelTest::liftedByWhatItWouldOverhang_data() {
    QTest::addColumn<int>("rowsShort");  // of the height the digits' ink needs
    QTest::addColumn<int>("lift");
    QTest::newRow("room to spare") << -20 << 0;
    QTest::newRow("just room, with the row of the antialiased edge") << 0 << 0;
    QTest::newRow("a row short") << 1 << 1;
    QTest::newRow("three rows short") << 3 << 3;
}

// A caption stands one ascent down from the top of a label tall enough for the ink of every digit
// and one row more; in a shorter one it is lifted by the rows it would overhang.
void CaptionLabelTest::liftedByWhatItWouldOverhang() {
    QFETCH(int, rowsShort);
    QFETCH(int, lift);
    QFont font;
    font.setPixelSize(60);
    const QFontMetricsF metrics(font);
    QRectF ink;
    for (const QChar digit : QStringLiteral("0123456789"))
        ink = ink.united(metrics.tightBoundingRect(digit));
    const int needed = static_cast<int>(std::ceil(metrics.ascent() + ink.bottom())) + 1;
    const auto inkTop = [&font](int height) {
        CaptionLabel label;
        label.setFont(font);
        label.resize(80, height);
        label.setCaption(QStringLiteral("7"));
        const QImage picture = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb ground = picture.pixel(picture.width() - 1, picture.height() - 1);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != ground)
                    return y;
        return -1;
    };
    const int unlifted = inkTop(needed + 40);
    QVERIFY(unlifted > 3);
    QCOMPARE(inkTop(needed - rowsShort), unlifted - lift);
}

void CaptionLabelTest::captionStandsWhereItsAlignmentSays_data() {
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::newRow("at the left, as a panel's labels") << (Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("centred, as the digit cells") << (Qt::AlignHCenter | Qt::AlignTop);
}

// The caption's first column of ink, against the same text drawn from the left edge: a label
// shows it from there, or centred on a whole pixel.
void CaptionLabelTest::captionStandsWhereItsAlignmentSays() {
    QFETCH(Qt::Alignment, alignment);
    const QString caption = QStringLiteral("38");
    QFont font;
    font.setPixelSize(40);
    const QSize size(120, 60);
    const auto firstInkColumn = [](const QImage& picture) {
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (qGray(picture.pixel(x, y)) < 128)
                    return x;
        return -1;
    };
    QImage fromTheLeft(size, QImage::Format_RGB32);
    fromTheLeft.fill(Qt::white);
    QPainter painter(&fromTheLeft);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), caption);
    painter.end();

    CaptionLabel label;
    label.setFont(font);
    label.resize(size);
    label.setColours(0x00FFFFFF, 0x00000000);
    label.setAlignment(alignment);
    label.setCaption(caption);
    const qreal room = size.width() - QFontMetricsF(font).horizontalAdvance(caption);
    const int offset = alignment & Qt::AlignHCenter ? static_cast<int>(std::round(room / 2)) : 0;
    QCOMPARE(firstInkColumn(label.grab().toImage()), firstInkColumn(fromTheLeft) + offset);
}

void CaptionLabelTest::assistiveTechnologyReadsTheCaption_data() {
    QTest::addColumn<bool>("announced");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("a digit cell") << false << QAccessible::StaticText;
    QTest::newRow("announced when shown") << true << QAccessible::Notification;
}

// A screen reader reads a label's caption as its name, once: nothing else (a description, a
// help text) repeats it. A label announced when shown is a notification, which it reads out as
// it appears.
void CaptionLabelTest::assistiveTechnologyReadsTheCaption() {
    QFETCH(bool, announced);
    QFETCH(QAccessible::Role, role);
    CaptionLabel label;
    label.setAnnouncedWhenShown(announced);
    label.setCaption(QStringLiteral("5"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("5"));
    for (auto kind : {QAccessible::Description, QAccessible::Help, QAccessible::Value})
        QCOMPARE(iface->text(kind), QString());
}

QTEST_MAIN(CaptionLabelTest)
#include "caption_label_test.moc"
