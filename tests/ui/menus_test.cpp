// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The "Output" and "Visual" menus on the real main window: what each item shows and the check
// marks it leaves, how those marks look and when they are written, and that none of the items
// disturbs the engine.

#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "expected_main_window.h"
#include "window_fixture.h"

namespace {
// The items, their groups and the marks they write come from the tests' one copy of the menus;
// what each item does is written here.
const expected::Group& outputGroup() {
    return expected::group(QStringLiteral("cells shown"));
}
const expected::Group& schemeGroup() {
    return expected::group(QStringLiteral("scheme"));
}

// Draws as the program's own style does, and writes down each menu item as the style is asked to
// draw it: "[x]" or "[ ]" for a check box, "(o)" or "( )" for a radio mark, "---" for a line.
class MenuItemRecorder : public QProxyStyle {
public:
    // A second instance of the style is created by name because QProxyStyle takes ownership of its
    // base style. Given QApplication::style() itself, the recorder would delete the application's
    // style when it goes.
    MenuItemRecorder() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The cast gives null for any option that is not a menu item's, so other elements are only
        // passed on. CE_MenuItem keeps out other elements that come with the same option type.
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item && element == CE_MenuItem) {
            if (item->menuItemType == QStyleOptionMenuItem::Separator)
                items << QStringLiteral("---");
            else if (item->checkType == QStyleOptionMenuItem::Exclusive)
                items << (item->checked ? QStringLiteral("(o) ") : QStringLiteral("( ) ")) +
                             item->text;
            else if (item->checkType == QStyleOptionMenuItem::NonExclusive)
                items << (item->checked ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) +
                             item->text;
            else
                items << item->text;
        }
        // Passed on for every element, recorded or not, so that the menu is still painted in full.
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl() is const in QStyle and has to add to the list.
    mutable QStringList items;
};
}  // namespace

class MenusTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row as well as each plain test, so no
    // row inherits the marks, captions or running timers of the one before.
    void init() { openWindow(); }
    void cleanup() { window.reset(); }

    void outputItems_data();
    void outputItems();
    void outputChoiceOutlivesSpinZeroAndAutoSpinner();
    void hiddenCellsKeepBeingWritten_data();
    void hiddenCellsKeepBeingWritten();
    void schemeItems_data();
    void schemeItems();
    void schemeAppliesToHiddenCellsAndSparesThePanel();
    void schemeDuringACountdownKeepsItsPaceAndSparesTheEndDisplay();
    void gridShowAndHide();
    void controlsPanelHiddenDuringACountdownShowsItsEndState();
    void checkMarksAreBoxesNotDots_data();
    void checkMarksAreBoxesNotDots();
    void marksAreWrittenAfterTheActionInTheirOrder_data();
    void marksAreWrittenAfterTheActionInTheirOrder();

private:
    // "x" for each checked item of the group, "." for each unchecked one, in menu order.
    QString marked(const expected::Group& group) {
        QString marks;
        for (const expected::MenuItem& item : group.items)
            marks += checked(qPrintable(item.name)) ? QLatin1Char('x') : QLatin1Char('.');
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
    QStringList given;
    const auto row = [&given](const char* caption, const char* cells) {
        const QString item = expected::itemCaptioned(QString::fromLatin1(caption)).name;
        QTest::newRow(caption) << item << QString::fromLatin1(cells)
                               << outputGroup().marksWith(item);
        given << item;
    };
    row("5 Numbers", "+++++");
    row("4 Numbers", "++++-");
    row("3 Numbers", "+++--");
    row("2 Numbers", "-++--");
    row("1 Number", "--+--");
    // An item of the menu without its cells here fails, rather than going untested.
    for (const expected::MenuItem& item : outputGroup().items)
        if (!given.contains(item.name))
            QTest::newRow(qPrintable(item.caption)) << item.name << QString() << QString();
}

void MenusTest::outputItems() {
    QFETCH(QString, item);
    QFETCH(QString, expectedCells);
    QFETCH(QString, marks);
    if (expectedCells.isEmpty())
        QFAIL("outputItems_data gives no cells for this item");
    const QRect cell4 = cell(4)->geometry();
    // From every other choice, and again from itself.
    for (const expected::MenuItem& before : outputGroup().items) {
        choose(qPrintable(before.name));
        choose(qPrintable(item));
        QCOMPARE(cellsShown(), expectedCells);
        QCOMPARE(marked(outputGroup()), marks);
    }
    choose(qPrintable(item));
    QCOMPARE(marked(outputGroup()), marks);
    QCOMPARE(cell(4)->geometry(), cell4);  // no cell moves
}

void MenusTest::outputChoiceOutlivesSpinZeroAndAutoSpinner() {
    choose("mnuThree");
    click("cmdSpin");
    QCOMPARE(cellsShown(), QStringLiteral("+++++"));
    QCOMPARE(marked(outputGroup()), outputGroup().marksWith(QStringLiteral("mnuThree")));

    choose("mnuOne");
    click("cmdAuto");
    QCOMPARE(cellsShown(), QStringLiteral("+++--"));
    click("cmdClear");
    QCOMPARE(cellsShown(), QStringLiteral("+++++"));
    QCOMPARE(marked(outputGroup()), outputGroup().marksWith(QStringLiteral("mnuOne")));
}

void MenusTest::hiddenCellsKeepBeingWritten_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("timerName");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shownWhileHidden");
    QTest::addColumn<QString>("numberAfterTick");  // empty: a drawn digit, not known beforehand
    // The hundreds cell is set to 1, so the countdown starts at 00100 and one tick gives 00099.
    // That changes the units from 0 to 9, which a cell left unwritten while hidden would not show.
    QTest::newRow("1 Number during a countdown")
        << QStringLiteral("cmdstart") << QStringLiteral("Timer3") << QStringLiteral("mnuOne")
        << QStringLiteral("--+--") << QStringLiteral("00099");
    // The spin fills the units cell first, while it is hidden.
    QTest::newRow("4 Numbers during a spin")
        << QStringLiteral("cmdSpin") << QStringLiteral("tmr4") << QStringLiteral("mnuFour")
        << QStringLiteral("++++-") << QString();
}

void MenusTest::hiddenCellsKeepBeingWritten() {
    QFETCH(QString, button);
    QFETCH(QString, timerName);
    QFETCH(QString, item);
    QFETCH(QString, shownWhileHidden);
    QFETCH(QString, numberAfterTick);
    // Done before the button is clicked, since the countdown takes its starting number from the
    // captions.
    cell(2)->setCaption(QStringLiteral("1"));
    click(qPrintable(button));
    choose(qPrintable(item));
    timer(qPrintable(timerName))->tickNow();
    const QString number = text("txtStart");
    if (!numberAfterTick.isEmpty())
        QCOMPARE(number, numberAfterTick);
    // cells() reads the captions of hidden cells as well, so this compares all five digits with
    // the number box, whatever the menu has left on show.
    QCOMPARE(cells(), number);
    QCOMPARE(cellsShown(), shownWhileHidden);
    QVERIFY2(cell(4)->caption() != QStringLiteral("0"), "the hidden units cell was written");

    // No tick comes between this choice and the check of the units digit, so the digit must have
    // been written while the cell was hidden.
    choose("mnufive");
    QCOMPARE(cellsShown(), QStringLiteral("+++++"));
    QCOMPARE(cell(4)->caption(), number.right(1));
}

void MenusTest::schemeItems_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("digit");
    // A role stands for the colour of the desktop's palette; a fixed colour is given as itself.
    const QPalette palette = QApplication::palette();
    QStringList given;
    const auto row = [&palette, &given](const char* caption, QPalette::ColorRole ground,
                                        const QColor& digit) {
        const QString item = expected::itemCaptioned(QString::fromLatin1(caption)).name;
        QTest::newRow(caption) << item << schemeGroup().marksWith(item) << palette.color(ground)
                               << digit;
        given << item;
    };
    row("Normal", QPalette::Button, palette.color(QPalette::ButtonText));
    row("Negative", QPalette::ButtonText, palette.color(QPalette::HighlightedText));
    row("Fluro", QPalette::ButtonText, QColor(0, 255, 0));
    row("Grey", QPalette::Button, palette.color(QPalette::HighlightedText));
    // A scheme of the menu without its colours here fails, rather than going untested.
    for (const expected::MenuItem& item : schemeGroup().items)
        if (!given.contains(item.name))
            QTest::newRow(qPrintable(item.caption))
                << item.name << QString() << QColor() << QColor();
}

void MenusTest::schemeItems() {
    QFETCH(QString, item);
    QFETCH(QString, marks);
    QFETCH(QColor, ground);
    QFETCH(QColor, digit);
    if (!ground.isValid())
        QFAIL("schemeItems_data gives no colours for this scheme");
    for (const expected::MenuItem& before : schemeGroup().items) {
        choose(qPrintable(before.name));
        choose(qPrintable(item));
        QCOMPARE(marked(schemeGroup()), marks);
    }
    QCOMPARE(checked("mnuGridNO"), true);
    QCOMPARE(checked("mnuControlShow"), true);
    QCOMPARE(checked("mnufive"), true);

    QCOMPARE(pixel("Frame2", QPoint(50, 200)), ground);
    QCOMPARE(pixel("Label1(0)", QPoint(2, 2)), ground);
    // The middle of the stroke of "1" is solid ink.
    cell(0)->setCaption(QStringLiteral("1"));
    const QImage image = cell(0)->grab().toImage();
    bool found = false;
    for (int x = 0; x < image.width() && !found; ++x)
        found = QColor(image.pixel(x, 220)) == digit;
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
    QCOMPARE(marked(outputGroup()), outputGroup().marksWith(QStringLiteral("mnufive")));
}

void MenusTest::schemeDuringACountdownKeepsItsPaceAndSparesTheEndDisplay() {
    const auto redPixels = [this] {
        const QImage image = child(*window, "lblStop")->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += QColor(image.pixel(x, y)) == QColor(Qt::red) ? 1 : 0;
        return count;
    };
    cell(3)->setCaption(QStringLiteral("1"));
    click("cmdstart");
    timer("Timer3")->tickNow();
    QCOMPARE(cells(), QStringLiteral("00009"));
    choose("mnuNormal");
    QVERIFY(timer("Timer3")->enabled());
    QCOMPARE(timer("Timer3")->interval(), 93);
    QCOMPARE(cells(), QStringLiteral("00009"));
    timer("Timer3")->tickNow();
    QCOMPARE(cells(), QStringLiteral("00008"));

    for (int tick = 0; tick < 9; ++tick)
        timer("Timer3")->tickNow();
    QVERIFY(shown("lblStop"));
    QVERIFY(shown("imgStop"));
    const int endTimeInk = redPixels();
    QVERIFY(endTimeInk > 0);
    const QImage endPicture = child(*window, "imgStop")->grab().toImage();
    for (const expected::MenuItem& scheme : schemeGroup().items) {
        choose(qPrintable(scheme.name));
        QCOMPARE(redPixels(), endTimeInk);
        QCOMPARE(child(*window, "imgStop")->grab().toImage(), endPicture);
    }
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
    QCOMPARE(marked(schemeGroup()), schemeGroup().marksAtStartUp());
}

void MenusTest::controlsPanelHiddenDuringACountdownShowsItsEndState() {
    cell(4)->setCaption(QStringLiteral("1"));
    click("cmdstart");
    // geometry() is in the coordinates of the panel's parent, used here as those of "Frame2". The
    // point is taken while the panel is up, so that the same spot can be read once it is hidden.
    const QPoint panelMiddle = child(*window, "frmControl")->geometry().center();
    QCOMPARE(pixel("Frame2", panelMiddle), QColor(0xC0, 0xC0, 0xC0));  // the panel's grey
    choose("mnuControlHide");
    QVERIFY(!shown("frmControl"));
    // Below the cells the ground of digitPanel shows, in the scheme's colour (Fluro: button text).
    QCOMPARE(pixel("Frame2", panelMiddle), QApplication::palette().color(QPalette::ButtonText));
    QVERIFY(checked("mnuControlHide"));
    QVERIFY(!checked("mnuControlShow"));
    QVERIFY(!child(*window, "cmdExit")->isVisible());
    QVERIFY(cell(0)->isVisible());  // the cells are outside the panel

    // The number starts at 00001: one tick to 00000, one more to the end display, both with the
    // panel hidden.
    timer("Timer3")->tickNow();
    timer("Timer3")->tickNow();
    QVERIFY(shown("lblStop"));
    QVERIFY(shown("imgStop"));

    // The panel has to be back before its buttons are checked, because isVisible() is false for
    // any child of a hidden parent. What the buttons then show was set while the panel was hidden:
    // start and auto on view, both pause buttons away.
    choose("mnuControlShow");
    QVERIFY(child(*window, "cmdstart")->isVisible());
    QVERIFY(child(*window, "cmdAuto")->isVisible());
    QVERIFY(!child(*window, "cmdPause")->isVisible());
    QVERIFY(!child(*window, "CmdPauseAuto")->isVisible());
    QVERIFY(!checked("mnuControlHide"));
    QVERIFY(checked("mnuControlShow"));
}

void MenusTest::checkMarksAreBoxesNotDots_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("drawn");
    for (const expected::Menu& menu : expected::menus()) {
        QStringList drawn;
        for (const expected::Group& group : menu.groups) {
            if (!group.lineAbove.isEmpty())
                drawn << QStringLiteral("---");
            for (const expected::MenuItem& item : group.items)
                drawn << (item.checkedAtStartUp ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) +
                             item.caption;
        }
        QTest::newRow(qPrintable(menu.caption + QStringLiteral(" at start-up")))
            << menu.name << drawn;
    }
}

// A radio dot would tell the user the items are Qt's exclusive group, drawn with the wrong mark.
void MenusTest::checkMarksAreBoxesNotDots() {
    QFETCH(QString, menu);
    QFETCH(QStringList, drawn);
    auto* opened = child<QMenu>(*window, qPrintable(menu));
    MenuItemRecorder recorder;
    // setStyle() does not take ownership, and the recorder lives on the stack. The menu must be
    // given back its default style before the function ends, or it would keep a pointer to a
    // destroyed object.
    opened->setStyle(&recorder);
    // Painting into a pixmap makes the style draw each item without the menu being popped up.
    opened->grab();
    opened->setStyle(nullptr);
    QCOMPARE(recorder.items, drawn);
    for (QAction* item : opened->actions())
        QVERIFY2(!item->actionGroup(), qPrintable(item->objectName()));
}

void MenusTest::marksAreWrittenAfterTheActionInTheirOrder_data() {
    QTest::addColumn<QString>("before");  // an earlier choice, so that the action shows
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("writes");  // the marks that change after the action, in order
    for (const expected::MenuItem& item : expected::items())
        QTest::newRow(qPrintable(item.name)) << item.chosenBefore << item.name << item.marksWritten;
}

// With every mark set beforehand, each mark that the click writes shows as a change: the program's
// writes, their order (a promised one, as each handler's order is), that they follow the action
// and that other groups are left alone.
void MenusTest::marksAreWrittenAfterTheActionInTheirOrder() {
    QFETCH(QString, before);
    QFETCH(QString, item);
    QFETCH(QStringList, writes);
    choose(qPrintable(before));
    const auto looks = [this]() -> QString {
        return cellsShown() + (shown("shpGrid") ? QLatin1Char('G') : QLatin1Char('g')) +
               (shown("frmControl") ? QLatin1Char('P') : QLatin1Char('p')) +
               pixel("Label1(2)", QPoint(2, 2)).name();
    };
    const QString looksBefore = looks();
    QStringList beforeTheAction;
    QStringList afterTheAction;
    for (const expected::MenuItem& each : expected::items()) {
        auto* action = child<QAction>(*window, qPrintable(each.name));
        action->setChecked(true);
        QObject::connect(action, &QAction::toggled, window.get(), [&, name = each.name](bool on) {
            const QString write = name + (on ? u'+' : u'-');
            (looks() == looksBefore ? beforeTheAction : afterTheAction) << write;
        });
    }
    choose(qPrintable(item));
    QVERIFY2(looks() != looksBefore, "the choice shows");
    // Qt's own toggle of the clicked item, part of the click, is all that comes first.
    QCOMPARE(beforeTheAction, QStringList{item + u'-'});
    QCOMPARE(afterTheAction, writes);
}

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
