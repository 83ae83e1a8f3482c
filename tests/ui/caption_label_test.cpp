// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// Digit cells may change a thousand times a second; a label reports each change at once and
// always shows the latest caption (how often it paints is its window's RepaintPacer's business).

#include <QSignalSpy>
#include <QtTest>

#include "toolkit/controls/caption_label.h"

using whirlomat::CaptionLabel;

class CaptionLabelTest : public QObject {
    Q_OBJECT

private slots:
    void rapidCaptionsReportAtOnceAndShowTheLatest();
    void unchangedCaptionReportsNothing();
    void markupIsCaptionText();
    void newFontShowsAtOnce();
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

QTEST_MAIN(CaptionLabelTest)
#include "caption_label_test.moc"
