// The "Output" and "Visual" menus on the real main window: what each item shows and the check
// marks it leaves, and that none of them disturbs the engine.

#include "window_fixture.h"

namespace {
const char* const kOutputItems[] = {"mnufive", "mnuFour", "mnuThree", "mnuTwo", "mnuOne"};
const char* const kSchemeItems[] = {"mnuNormal", "mnuNeg", "MnuFluro", "mnuGrey"};
}  // namespace

class MenusTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { window.reset(); }

    void outputItems_data();
    void outputItems();
    void outputChoiceOutlivesSpinZeroAndAutoSpinner();
    void hiddenCellsKeepCountingDown();
    void schemeItems_data();
    void schemeItems();
    void schemeAppliesToHiddenCellsAndSparesThePanel();
    void gridShowAndHide();
    void controlsPanelHiddenDuringACountdownShowsItsEndState();

private:
    // "x" for each checked item of the group, "." for each unchecked one, in menu order.
    template <std::size_t N>
    QString marked(const char* const (&items)[N]) {
        QString marks;
        for (const char* item : items)
            marks += checked(item) ? QLatin1Char('x') : QLatin1Char('.');
        return marks;
    }
    QColor pixel(const char* widget, QPoint at) {
        return QColor(child(*window, widget)->grab().toImage().pixel(at));
    }
};

void MenusTest::outputItems_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expectedCells");
    QTest::addColumn<QString>("marks");
    const auto row = [](const char* caption, const char* item, const char* cells,
                        const char* marks) {
        QTest::newRow(caption) << QString::fromLatin1(item) << QString::fromLatin1(cells)
                               << QString::fromLatin1(marks);
    };
    row("5 Numbers", "mnufive", "+++++", "x....");
    row("4 Numbers", "mnuFour", "++++-", ".x...");
    row("3 Numbers", "mnuThree", "+++--", "..x..");
    row("2 Numbers", "mnuTwo", "-++--", "...x.");
    row("1 Number", "mnuOne", "--+--", "....x");
}

void MenusTest::outputItems() {
    QFETCH(QString, item);
    QFETCH(QString, expectedCells);
    QFETCH(QString, marks);
    const QRect cell4 = cell(4)->geometry();
    // From every other choice, and again from itself.
    for (const char* before : kOutputItems) {
        choose(before);
        choose(qPrintable(item));
        QCOMPARE(cellsShown(), expectedCells);
        QCOMPARE(marked(kOutputItems), marks);
    }
    choose(qPrintable(item));
    QCOMPARE(marked(kOutputItems), marks);
    QCOMPARE(cell(4)->geometry(), cell4);  // no cell moves
}

void MenusTest::outputChoiceOutlivesSpinZeroAndAutoSpinner() {
    choose("mnuThree");
    click("cmdSpin");
    QCOMPARE(cellsShown(), QStringLiteral("+++++"));
    QCOMPARE(marked(kOutputItems), QStringLiteral("..x.."));

    choose("mnuOne");
    click("cmdAuto");
    QCOMPARE(cellsShown(), QStringLiteral("+++--"));
    click("cmdClear");
    QCOMPARE(cellsShown(), QStringLiteral("+++++"));
    QCOMPARE(marked(kOutputItems), QStringLiteral("....x"));
}

void MenusTest::hiddenCellsKeepCountingDown() {
    cell(2)->setCaption(QStringLiteral("1"));
    click("cmdstart");
    choose("mnuOne");
    timer("Timer3")->tickNow();
    QCOMPARE(cells(), QStringLiteral("00099"));
    QCOMPARE(text("txtStart"), QStringLiteral("00099"));
    QCOMPARE(cellsShown(), QStringLiteral("--+--"));
    choose("mnufive");
    QCOMPARE(cell(4)->caption(), QStringLiteral("9"));
}

void MenusTest::schemeItems_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("marks");  // Normal, Negative, Fluro, Grey
    QTest::addColumn<int>("ground");
    QTest::addColumn<int>("digit");
    const auto row = [](const char* caption, const char* item, const char* marks, int ground,
                        int digit) {
        QTest::newRow(caption) << QString::fromLatin1(item) << QString::fromLatin1(marks) << ground
                               << digit;
    };
    row("Normal", "mnuNormal", "x...", QPalette::Button, QPalette::ButtonText);
    row("Negative", "mnuNeg", ".x..", QPalette::ButtonText, QPalette::HighlightedText);
    row("Fluro", "MnuFluro", "..x.", QPalette::ButtonText, -1);  // -1: pure green
    row("Grey", "mnuGrey", "...x", QPalette::Button, QPalette::HighlightedText);
}

void MenusTest::schemeItems() {
    QFETCH(QString, item);
    QFETCH(QString, marks);
    QFETCH(int, ground);
    QFETCH(int, digit);
    const QPalette palette = QApplication::palette();
    for (const char* before : kSchemeItems) {
        choose(before);
        choose(qPrintable(item));
        QCOMPARE(marked(kSchemeItems), marks);
    }
    QCOMPARE(checked("mnuGridNO"), true);
    QCOMPARE(checked("mnuControlShow"), true);
    QCOMPARE(checked("mnufive"), true);

    const QColor groundColour = palette.color(QPalette::ColorRole(ground));
    QCOMPARE(pixel("Frame2", QPoint(50, 200)), groundColour);
    QCOMPARE(pixel("Label1(0)", QPoint(2, 2)), groundColour);
    const QColor digitColour =
        digit < 0 ? QColor(0, 255, 0) : palette.color(QPalette::ColorRole(digit));
    // The middle of the stroke of "1" is solid ink.
    cell(0)->setCaption(QStringLiteral("1"));
    const QImage image = cell(0)->grab().toImage();
    bool found = false;
    for (int x = 0; x < image.width() && !found; ++x)
        found = QColor(image.pixel(x, 220)) == digitColour;
    QVERIFY2(found, "the digit is drawn in the scheme's digit colour");
}

void MenusTest::schemeAppliesToHiddenCellsAndSparesThePanel() {
    const QColor panelBefore = pixel("frmControl", QPoint(5, 100));
    choose("mnuOne");
    choose("mnuNeg");
    choose("mnufive");
    QCOMPARE(cellsShown(), QStringLiteral("+++++"));
    const QColor negativeGround = QApplication::palette().color(QPalette::ButtonText);
    QCOMPARE(pixel("Label1(4)", QPoint(2, 2)), negativeGround);
    QCOMPARE(pixel("frmControl", QPoint(5, 100)), panelBefore);
    QCOMPARE(marked(kOutputItems), QStringLiteral("x...."));
}

void MenusTest::gridShowAndHide() {
    choose("mnogrideShow");
    choose("mnogrideShow");
    QVERIFY(shown("shpGrid"));
    QVERIFY(checked("mnogrideShow"));
    QVERIFY(!checked("mnuGridNO"));
    choose("mnuGridNO");
    QVERIFY(!shown("shpGrid"));
    QVERIFY(!checked("mnogrideShow"));
    QVERIFY(checked("mnuGridNO"));
    QCOMPARE(marked(kSchemeItems), QStringLiteral("..x."));
}

void MenusTest::controlsPanelHiddenDuringACountdownShowsItsEndState() {
    cell(4)->setCaption(QStringLiteral("1"));
    click("cmdstart");
    choose("mnuControlHide");
    QVERIFY(!shown("frmControl"));
    QVERIFY(checked("mnuControlHide"));
    QVERIFY(!checked("mnuControlShow"));
    QVERIFY(!child(*window, "cmdExit")->isVisible());
    QVERIFY(cell(0)->isVisible());  // the cells are outside the panel

    timer("Timer3")->tickNow();
    timer("Timer3")->tickNow();
    QVERIFY(shown("lblStop"));
    QVERIFY(shown("imgStop"));

    choose("mnuControlShow");
    QVERIFY(child(*window, "cmdstart")->isVisible());
    QVERIFY(child(*window, "cmdAuto")->isVisible());
    QVERIFY(!child(*window, "cmdPause")->isVisible());
    QVERIFY(!child(*window, "CmdPauseAuto")->isVisible());
    QVERIFY(!checked("mnuControlHide"));
    QVERIFY(checked("mnuControlShow"));
}

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
