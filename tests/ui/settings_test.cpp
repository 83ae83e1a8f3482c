// Speeds and the multiplier on the real main window: the countdown interval chain between the
// text, the slider and Timer3, the spin interval, and the product of every number text change.

#include <QSignalSpy>
#include <QSlider>

#include "window_fixture.h"

// Each case edits the window's boxes, slider or buttons, then reads back the texts, slider
// position and timer state that the edit should have produced. The interval cases follow a value
// from txtInterval through the slider to Timer3, and back into the text when it gets rewritten.
// The product cases edit either factor, or let the engine write the number, and read txtCopy.
// Ticks are mostly given by hand with tickNow, so few results depend on real time.
class SettingsTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test runs this before every data row as well as every plain test, so each row starts from
    // the window's initial texts and timers.
    void init() { openWindow(); }
    void cleanup() { window.reset(); }

    void typedCountdownInterval_data();
    void typedCountdownInterval();
    void movingTheSliderSetsTextAndTimer();
    void emptiedIntervalStallsARunningCountdownUntilANewValue();
    void spinIntervalSetsBothSpinTimersWithoutStartingThem();
    void productOfTypedTexts_data();
    void productOfTypedTexts();
    void multiplierChangesRecomputeToo();
    void engineWritesUpdateTheProduct();
    void productIsNotComputedAtStartUp();

private:
    // Looked up on every call, because a kept pointer would dangle once cleanup destroys the
    // window.
    QSlider* slider() { return child<QSlider>(*window, "sldSpeed"); }
};

void SettingsTest::typedCountdownInterval_data() {
    QTest::addColumn<int>("sliderBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("sliderAfter");
    QTest::addColumn<int>("timer3");
    QTest::addColumn<int>("handlerRuns");
    // One value serves as both the expected slider position and the expected Timer3 interval,
    // since the two must agree. The typed text is read as UTF-8 because one row holds characters
    // outside Latin-1.
    const auto row = [](const char* name, int before, const char* typed, const char* after,
                        int value, int runs) {
        QTest::newRow(name) << before << QString::fromUtf8(typed) << QString::fromLatin1(after)
                            << value << value << runs;
    };
    row("whole number, slider moves", 93, "150", "150", 150, 1);
    // 93.6 rounds to 94 and moves the slider, whose handler then replaces the typed text: two
    // changes. In the row above, 150 is already the text the handler would write, so there is just
    // one.
    row("fraction rounds, text rewritten", 93, "93.6", "94", 94, 2);
    // 0093 reads as 93, where the slider already stands, so nothing moves and the leading zeros
    // survive.
    row("same value, text stays as typed", 93, "0093", "0093", 93, 1);
    row("emptied box reads 0", 93, "", "0", 0, 2);
    row("letters read 0", 93, "abc", "0", 0, 2);
    row("trailing letters ignored", 93, "250x", "250", 250, 2);
    row("tie rounds to even", 93, "22.5", "22", 22, 2);
    row("above the slider's range clamps", 93, "6000", "5000", 5000, 2);
    row("top of the range", 93, "5000", "5000", 5000, 1);
    // The text is rewritten here although the slider cannot move, unlike the next row, where -5
    // stays in the box with the slider at 0.
    row("above the range with the slider already at the top", 5000, "6000", "5000", 5000, 2);
    row("negative with the slider already at 0 reads 0 and stays", 0, "-5", "-5", 0, 1);
    row("negative clamps to 0", 93, "-5", "0", 0, 2);
    row("exponent far beyond the timer", 93, "1e9", "5000", 5000, 2);
    row("exponent beyond the double range", 93, "9e99", "5000", 5000, 2);
    row("comma ends the number", 93, "1,5", "1", 1, 2);
    row("full-width digits are no number", 250, "\xef\xbc\x91\xef\xbc\x92", "0", 0, 2);
    row("already at 0", 0, "0", "0", 0, 0);
}

void SettingsTest::typedCountdownInterval() {
    QFETCH(int, sliderBefore);
    QFETCH(QString, typed);
    QFETCH(QString, textAfter);
    QFETCH(int, sliderAfter);
    QFETCH(int, timer3);
    QFETCH(int, handlerRuns);
    slider()->setValue(sliderBefore);
    // Created after the slider is placed, so that the text change caused by the setup is not
    // counted.
    QSignalSpy changes(child<whirlomat::TextBox>(*window, "txtInterval"),
                       &whirlomat::TextBox::changed);

    type("txtInterval", typed);

    QCOMPARE(text("txtInterval"), textAfter);
    QCOMPARE(slider()->value(), sliderAfter);
    QCOMPARE(timer("Timer3")->interval(), timer3);
    // The user's own edit is one change; a rewrite by the slider's handler is the second.
    QCOMPARE(changes.count(), handlerRuns);
}

void SettingsTest::movingTheSliderSetsTextAndTimer() {
    slider()->setValue(250);
    QCOMPARE(text("txtInterval"), QStringLiteral("250"));
    QCOMPARE(timer("Timer3")->interval(), 250);
    QTest::keyClick(slider(), Qt::Key_Right);  // small change 1
    QCOMPARE(text("txtInterval"), QStringLiteral("251"));
    QTest::keyClick(slider(), Qt::Key_PageUp);  // large change 5
    QCOMPARE(timer("Timer3")->interval(), 256);
    slider()->setValue(0);
    QCOMPARE(text("txtInterval"), QStringLiteral("0"));
    QCOMPARE(timer("Timer3")->interval(), 0);
}

void SettingsTest::emptiedIntervalStallsARunningCountdownUntilANewValue() {
    cell(2)->setCaption(QStringLiteral("5"));
    click("cmdstart");
    type("txtInterval", QString());
    QVERIFY(timer("Timer3")->enabled());
    QCOMPARE(timer("Timer3")->interval(), 0);
    timer("Timer3")->tickNow();
    QCOMPARE(cells(), QStringLiteral("00500"));  // a stalled timer does not tick

    // A new interval alone revives the countdown, with no second click on cmdstart; this tick
    // comes from the running timer, taking 00500 to 00499.
    type("txtInterval", QStringLiteral("40"));
    QVERIFY(timer("Timer3")->enabled());
    QCOMPARE(timer("Timer3")->interval(), 40);
    QTRY_COMPARE_WITH_TIMEOUT(text("txtStart"), QStringLiteral("00499"), 5000);
}

void SettingsTest::spinIntervalSetsBothSpinTimersWithoutStartingThem() {
    type("txtloop", QStringLiteral("50"));
    QCOMPARE(timer("Timer1")->interval(), 50);
    QCOMPARE(timer("tmr4")->interval(), 50);
    QVERIFY(!timer("Timer1")->enabled());
    QVERIFY(!timer("tmr4")->enabled());

    click("cmdAuto");
    type("txtloop", QStringLiteral("-7"));
    QCOMPARE(timer("Timer1")->interval(), 0);
    QVERIFY2(timer("Timer1")->enabled(), "0 stalls the auto-spinner without stopping it");
    // The spin interval has no slider behind it, so the 5000 limit of the countdown interval does
    // not apply.
    type("txtloop", QStringLiteral("9999"));
    QCOMPARE(timer("tmr4")->interval(), 9999);
}

void SettingsTest::productOfTypedTexts_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("product");
    const auto row = [](const char* number, const char* multiplier, const char* product) {
        QTest::addRow("%s x %s", number, multiplier)
            << QString::fromLatin1(number) << QString::fromLatin1(multiplier)
            << QString::fromLatin1(product);
    };
    row("12345", "037", "456765");
    row("00000", "037", "0");
    row("00001", "037", "37");
    row("99999", "037", "3699963");
    row("99999", "999", "99899001");
    row("12345", "1.5", "18517.5");
    row("12345", ".07", "864.15");
    row("12345", "-2", "-24690");
    row("12345", "abc", "0");
    row("12345", "", "0");
    row("12345", "1e9", "123450000");
    row("1e10", "9e9", "9E+19");
    row("1e-9", ".01", "1E-11");
    // The space inside the number is skipped: 1234 x 2 = 2468.
    row("12 34", "2", "2468");
    // Beyond the double range the box keeps what it showed.
    row("1e300", "1e9", "marker");
    // Here the number itself is out of range, while in the row above 1e300 can be held and just
    // the product, 1e309, cannot.
    row("9e999", "2", "marker");
}

void SettingsTest::productOfTypedTexts() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    QFETCH(QString, product);
    // The order matters: the multiplier and the "x" both recompute the product, so the marker goes
    // in after them. Whatever replaces it then comes from typing the number, and a marker still
    // there means no product was written.
    type("txtMulti", multiplier);
    type("txtStart", QStringLiteral("x"));  // so that typing the number is a change
    type("txtCopy", QStringLiteral("marker"));
    type("txtStart", number);
    QCOMPARE(text("txtCopy"), product);
}

void SettingsTest::multiplierChangesRecomputeToo() {
    type("txtStart", QStringLiteral("12345"));
    QCOMPARE(text("txtCopy"), QStringLiteral("456765"));
    type("txtMulti", QStringLiteral("1.5"));
    QCOMPARE(text("txtCopy"), QStringLiteral("18517.5"));
    type("txtMulti", QStringLiteral("1e9"));
    QCOMPARE(text("txtCopy"), QStringLiteral("123450000"));
    type("txtStart", QStringLiteral("1e300"));
    QCOMPARE(text("txtCopy"), QStringLiteral("123450000"));  // overflow: unchanged
    // The number box still holds 1e300, so a multiplier that brings the product back into range
    // updates the box again.
    type("txtMulti", QStringLiteral("-1"));
    QCOMPARE(text("txtCopy"), QStringLiteral("-1E+300"));
}

void SettingsTest::engineWritesUpdateTheProduct() {
    click("cmdSpin");
    for (int step = 0; step < 5; ++step) {
        timer("tmr4")->tickNow();
        // The untouched multiplier 037 counts as 37, and toInt reads the number as decimal despite
        // leading zeros. The largest product, 99999 x 37 = 3699963, fits an int.
        QCOMPARE(text("txtCopy"), QString::number(text("txtStart").toInt() * 37));
    }
    click("cmdClear");
    QCOMPARE(text("txtCopy"), QStringLiteral("0"));
}

// A computed product of zero would show as "0", so the nine zeros prove that no calculation has
// run.
void SettingsTest::productIsNotComputedAtStartUp() {
    QCOMPARE(text("txtCopy"), QStringLiteral("000000000"));
    click("cmdClear");  // "00000" again: no change, no update
    QCOMPARE(text("txtCopy"), QStringLiteral("000000000"));
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
