// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The intervals and the multiplier on the real main window: only what the wiring can break. A typed
// text reaches the slider and the timers, the widgets behave as the engine's fake assumes (the
// slider clamps and reports only changes, a box keeps its character limit), the chain ends, and
// engine writes reach the product. The rules themselves, row by row, are tabled once, in
// tests/engine/intervals_and_product_rules_test.cpp.

#include <QSignalSpy>
#include <QSlider>

#include "window_fixture.h"

// Each test drives one freshly opened window through typed texts, slider moves, button clicks or
// direct timer ticks, then compares texts, slider value and timer intervals. A method ending in
// _data builds the rows that the test of the same name fetches. The first tests follow an interval
// from its box or the slider to the timers, the later ones follow the number and the multiplier to
// the product. Ticks are made by hand, so no result depends on real time.
class IntervalsAndProductTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    // Qt Test runs init and cleanup around every data row, so no row inherits texts or a slider
    // position from the row before.
    void cleanup() { window.reset(); }

    void typedCountdownInterval_data();
    void typedCountdownInterval();
    void movingTheSliderSetsTextAndTimer();
    void stalledIntervalWaitsForANewValue_data();
    void stalledIntervalWaitsForANewValue();
    void spinIntervalSetsBothSpinTimersWithoutStartingThem();
    void productOfTypedTexts_data();
    void productOfTypedTexts();
    void multiplierChangesRecomputeToo();
    void engineWritesUpdateTheProduct();
    void productIsNotComputedAtStartUp();

private:
    QSlider* slider() { return child<QSlider>(*window, "sldSpeed"); }
};

void IntervalsAndProductTest::typedCountdownInterval_data() {
    QTest::addColumn<int>("sliderBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("sliderAfter");
    QTest::addColumn<int>("timer3");
    QTest::addColumn<int>("handlerRuns");
    // The value goes into two columns, because the slider and Timer3 must end on the same number.
    const auto row = [](const char* name, int before, const char* typed, const char* after,
                        int value, int runs) {
        QTest::newRow(name) << before << QString::fromUtf8(typed) << QString::fromLatin1(after)
                            << value << value << runs;
    };
    row("reaches the slider and the timer", 93, "150", "150", 150, 1);
    // The slider holds whole numbers, so 93.6 ends as 94. Writing "94" back is the second change,
    // and since the slider already stands there the chain stops.
    row("the slider's rewrite is the second and last run", 93, "93.6", "94", 94, 2);
    // The slider must start at 5000: from 93 the clamped value would move it, and the case of a
    // silent slider would be missed.
    row("the slider clamped at its top reports nothing, the text follows it", 5000, "6000", "5000",
        5000, 2);
    row("the box keeps its four characters", 93, "12345", "1234", 1234, 1);
}

void IntervalsAndProductTest::typedCountdownInterval() {
    QFETCH(int, sliderBefore);
    QFETCH(QString, typed);
    QFETCH(QString, textAfter);
    QFETCH(int, sliderAfter);
    QFETCH(int, timer3);
    QFETCH(int, handlerRuns);
    slider()->setValue(sliderBefore);
    // Attached after the slider is set, so that a text change caused by that move is not counted.
    QSignalSpy changes(child<whirlomat::TextBox>(*window, "txtInterval"),
                       &whirlomat::TextBox::changed);

    type("txtInterval", typed);

    QCOMPARE(text("txtInterval"), textAfter);
    QCOMPARE(slider()->value(), sliderAfter);
    QCOMPARE(timer("Timer3")->interval(), timer3);
    // The user's own edit is one change; a rewrite by the slider's handler is the second.
    QCOMPARE(changes.count(), handlerRuns);
}

void IntervalsAndProductTest::movingTheSliderSetsTextAndTimer() {
    slider()->setValue(250);
    QCOMPARE(text("txtInterval"), QStringLiteral("250"));
    QCOMPARE(timer("Timer3")->interval(), 250);
    QTest::keyClick(slider(), Qt::Key_Right);  // small change 1
    QCOMPARE(text("txtInterval"), QStringLiteral("251"));
    // Continues from 251, so the interval becomes 251 + 5 = 256.
    QTest::keyClick(slider(), Qt::Key_PageUp);  // large change 5
    QCOMPARE(timer("Timer3")->interval(), 256);
    slider()->setValue(0);
    QCOMPARE(text("txtInterval"), QStringLiteral("0"));
    QCOMPARE(timer("Timer3")->interval(), 0);
}

void IntervalsAndProductTest::stalledIntervalWaitsForANewValue_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("timerName");
    QTest::addColumn<QString>("stallingText");
    QTest::newRow("emptied countdown interval")
        << QStringLiteral("cmdstart") << QStringLiteral("txtInterval") << QStringLiteral("Timer3")
        << QString();
    QTest::newRow("spin interval 0") << QStringLiteral("cmdSpin") << QStringLiteral("txtloop")
                                     << QStringLiteral("tmr4") << QStringLiteral("0");
}

void IntervalsAndProductTest::stalledIntervalWaitsForANewValue() {
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QString, timerName);
    QFETCH(QString, stallingText);
    // Kept in a variable because its characters are used by two calls; the temporary behind
    // qPrintable ends with its own statement.
    const QByteArray boxName = box.toLatin1();
    whirlomat::IntervalTimer* running = timer(qPrintable(timerName));
    // Gives the countdown 00500 to work on. From 00000 a tick would end it and leave the number
    // text as it was, so the last check would fail.
    cell(2)->setCaption(QStringLiteral("5"));
    click(qPrintable(button));
    type(boxName.constData(), stallingText);
    QVERIFY2(running->enabled(), "an interval of 0 stalls the timer without stopping it");
    QCOMPARE(running->interval(), 0);
    const QString before = text("txtStart");
    running->tickNow();
    QCOMPARE(text("txtStart"), before);  // a stalled timer does not tick

    // No button is pressed again: the new interval alone must make the running timer tick.
    type(boxName.constData(), QStringLiteral("40"));
    QVERIFY(running->enabled());
    QCOMPARE(running->interval(), 40);
    running->tickNow();
    QVERIFY(text("txtStart") != before);
}

void IntervalsAndProductTest::spinIntervalSetsBothSpinTimersWithoutStartingThem() {
    type("txtloop", QStringLiteral("50"));
    QCOMPARE(timer("Timer1")->interval(), 50);
    QCOMPARE(timer("tmr4")->interval(), 50);
    QVERIFY(!timer("Timer1")->enabled());
    QVERIFY(!timer("tmr4")->enabled());
}

void IntervalsAndProductTest::productOfTypedTexts_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("product");
    const auto row = [](const char* number, const char* multiplier, const char* product) {
        QTest::addRow("%s x %s", number, multiplier)
            << QString::fromLatin1(number) << QString::fromLatin1(multiplier)
            << QString::fromLatin1(product);
    };
    // The leading zero has no effect: 12345 x 37 = 456765.
    row("12345", "037", "456765");
    // The full product is 99999000000000, of which the first nine characters remain.
    row("99999", "1e9", "999990000");  // the box keeps nine characters
}

void IntervalsAndProductTest::productOfTypedTexts() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    QFETCH(QString, product);
    type("txtMulti", multiplier);
    type("txtStart", QStringLiteral("x"));  // so that typing the number is a change
    // Overwrites what the earlier edits computed, so the product read at the end can only come
    // from typing the number.
    type("txtCopy", QStringLiteral("marker"));
    type("txtStart", number);
    QCOMPARE(text("txtCopy"), product);
}

void IntervalsAndProductTest::multiplierChangesRecomputeToo() {
    type("txtStart", QStringLiteral("12345"));
    QCOMPARE(text("txtCopy"), QStringLiteral("456765"));
    // Only the multiplier changes here; the number typed before is used again: 12345 x 1.5 =
    // 18517.5.
    type("txtMulti", QStringLiteral("1.5"));
    QCOMPARE(text("txtCopy"), QStringLiteral("18517.5"));
}

void IntervalsAndProductTest::engineWritesUpdateTheProduct() {
    click("cmdSpin");
    for (int step = 0; step < 5; ++step) {
        timer("tmr4")->tickNow();
        // Checked after each tick, so a half-filled number counts too. toInt drops leading zeros,
        // and the largest product, 99999 x 37 = 3699963, fits an int.
        QCOMPARE(text("txtCopy"), QString::number(text("txtStart").toInt() * 37));
    }
    click("cmdClear");
    QCOMPARE(text("txtCopy"), QStringLiteral("0"));
}

void IntervalsAndProductTest::productIsNotComputedAtStartUp() {
    // A computed product of zero would read "0", as after clearing a spun number, so nine zeros
    // show that nothing was computed.
    QCOMPARE(text("txtCopy"), QStringLiteral("000000000"));
    click("cmdClear");  // "00000" again: no change, no update
    QCOMPARE(text("txtCopy"), QStringLiteral("000000000"));
}

// The generated main runs the private slots as tests. The moc output is included below because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(IntervalsAndProductTest)
#include "intervals_and_product_test.moc"
