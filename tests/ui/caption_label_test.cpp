// Digit cells may change a thousand times a second; a label reports each change at once and
// always shows the latest caption (how often it paints is its window's FramePacer's business).

#include <QSignalSpy>
#include <QtTest>

#include "toolkit/caption_label.h"

using whirlomat::CaptionLabel;

class CaptionLabelTest : public QObject {
    Q_OBJECT

private slots:
    void rapidCaptionsReportAtOnceAndShowTheLatest();
    void unchangedCaptionReportsNothing();
};

void CaptionLabelTest::rapidCaptionsReportAtOnceAndShowTheLatest() {
    CaptionLabel label;
    label.resize(100, 100);
    label.setCaption(QStringLiteral("0"));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QSignalSpy changes(&label, &CaptionLabel::captionChanged);

    for (int digit = 1; digit <= 9; ++digit)
        label.setCaption(QString::number(digit));

    QCOMPARE(changes.count(), 9);
    QCOMPARE(label.caption(), QStringLiteral("9"));
    QCOMPARE(label.accessibleName(), QStringLiteral("9"));
    QTRY_COMPARE_WITH_TIMEOUT(label.text(), QStringLiteral("9"), 5000);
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

QTEST_MAIN(CaptionLabelTest)
#include "caption_label_test.moc"
