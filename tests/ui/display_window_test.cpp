// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The secondary display window, built and tested though nothing in the program opens it.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>
#include <functional>

#include "display_countdown_start.h"
#include "display_window/display_window.h"
#include "display_window/display_window_layout.h"
#include "event_count.h"
#include "focus_ring_probe.h"
#include "main_window/main_window.h"
#include "program/program_windows.h"
#include "toolkit/controls/caption_label.h"
#include "toolkit/controls/selection_slider.h"
#include "toolkit/timing/interval_timer.h"
#include "toolkit/timing/repaint_pacer.h"
#include "toolkit/units/colour_value.h"
#include "widget_lookup.h"

using whirlomat::CaptionLabel;
using whirlomat::IntervalTimer;
using whirlomat::SelectionSlider;

namespace {
// For the tests of the window alone: its slider writes into no main window.
void noMainWindow(const QString&) {}

// Hidden windows count as well, since topLevelWidgets lists them too. The count covers the whole
// process, so a window left over from elsewhere would be in it.
template <typename Window>
int windowCount() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<Window*>(window) != nullptr ? 1 : 0;
    return count;
}
int mainWindowCount() {
    return windowCount<whirlomat::MainWindow>();
}
}  // namespace

// Each test makes its windows as locals, so they are gone when it returns; the tests that expect a
// count of 0 or 1 depend on that.
class DisplayWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void stateAtCreation();
    void sliderDrivesTheMainWindowsCountdownInterval();
    void sliderCreatesAHiddenMainWindowOnlyWhenNoneExists();
    void eachWindowExistsAtMostOnce();
    void sliderWritesThroughTheWriterItIsGiven();
    void countdownStepShowsTheDecreasedDigits();
    void aFastCountdownIsPaintedAtTheScreensPace();
    void focusRingOnlyOnceTheKeyboardIsUsed();
    void groundsInksAndCentredCaptions();
};

// Each row is named after the control it describes, because layout finds the control by the row's
// name. The numbers are in twips, 15 to a pixel at 96 dpi: 1440, 2520, 9615, 615 is 96, 168, 641,
// 41 in pixels.
void DisplayWindowTest::layout_data() {
    QTest::addColumn<QRect>("place");
    QTest::newRow("Slider1") << twips(1440, 2520, 9615, 615);
    QTest::newRow("lblSpeed") << twips(120, 2520, 1335, 615);
    // Indexed by the number in the label's name, which runs from right to left: lblDisplay(0)
    // starts at 9840 twips, 656 px, and lblDisplay(7) at 120, 8 px. The first step is 1392 twips
    // and the others 1388, so the places are listed instead of worked out from one step. The top
    // of -480 puts the labels' first 32 px above the window's edge.
    const int lefts[] = {9840, 8448, 7060, 5672, 4284, 2896, 1508, 120};
    for (int i = 0; i < 8; ++i)
        QTest::addRow("lblDisplay(%d)", i) << twips(lefts[i], -480, 1215, 3495);
}

void DisplayWindowTest::layout() {
    QFETCH(QRect, place);
    whirlomat::DisplayWindow display(noMainWindow, whirlomat::monotonicClock());
    QCOMPARE(child(display, QTest::currentDataTag())->geometry(), place);
}

// Nothing is shown, moved or ticked first, so these are the values the constructor leaves.
void DisplayWindowTest::stateAtCreation() {
    whirlomat::DisplayWindow display(noMainWindow, whirlomat::monotonicClock());
    QCOMPARE(display.windowTitle(), QStringLiteral("Whirlomat"));
    QCOMPARE(display.size(), QSize(747, 213));
    QVERIFY(!display.windowIcon().isNull());
    for (int i = 0; i < 8; ++i) {
        auto* label =
            child<CaptionLabel>(display, qPrintable(QStringLiteral("lblDisplay(%1)").arg(i)));
        QCOMPARE(label->caption(), QStringLiteral("8"));
        // 144 pt at 96 dpi: 144 * 96 / 72 = 192.
        QCOMPARE(label->font().pixelSize(), 192);
        // The window brings its font's stand-in itself, made before any main window here.
        QVERIFY2(QFontInfo(label->font()).family().startsWith(QStringLiteral("Nimbus Sans Narrow")),
                 qPrintable(QFontInfo(label->font()).family()));
    }
    auto* intervalLabel = child<CaptionLabel>(display, "lblSpeed");
    QCOMPARE(intervalLabel->caption(), QStringLiteral("0"));
    // family() gives the name asked for, not the font found, so this holds on a machine without
    // that font. The digits above are checked through QFontInfo, which tells what is really used.
    QCOMPARE(intervalLabel->font().family(), QStringLiteral("Agency FB"));
    QCOMPARE(intervalLabel->font().pixelSize(), 37);  // 27.75 pt at 96 dpi
    QVERIFY(intervalLabel->font().bold());
    QVERIFY(!intervalLabel->font().italic());
    auto* slider = child<SelectionSlider>(display, "Slider1");
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 5000);
    QCOMPARE(slider->value(), 0);
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), 55);
    QCOMPARE(slider->tickPosition(), QSlider::TicksBothSides);
    QCOMPARE(slider->tickInterval(), 1);
    QCOMPARE(slider->selectionStart(), 0);
    // The selection starts at 33 although the value is 0; once the slider moves, its length
    // follows the value, as sliderDrivesTheMainWindowsCountdownInterval checks with 250.
    QCOMPARE(slider->selectionLength(), 33);
    QVERIFY(slider->toolTip().isEmpty());
    auto* timer = child<IntervalTimer>(display, "tmrDisplay");
    // Being enabled and having an interval are separate: this timer is on from the start, yet at
    // interval 0 it does not tick.
    QVERIFY(timer->enabled());
    QCOMPARE(timer->interval(), 0);
    QCOMPARE(display.engine().interval(), 0);

    // Front to back: the slider, the interval label, then lblDisplay(7) down to lblDisplay(0).
    QStringList backToFront;
    // Qt keeps sibling widgets in stacking order in children(), the last in front. Plain objects
    // such as the timer are in the same list, and counting them would shift the positions checked
    // below.
    for (QObject* object : display.children())
        if (object->isWidgetType())
            backToFront << object->objectName();
    QCOMPARE(backToFront.last(), QStringLiteral("Slider1"));
    QCOMPARE(backToFront.at(backToFront.size() - 2), QStringLiteral("lblSpeed"));
    QCOMPARE(backToFront.first(), QStringLiteral("lblDisplay(0)"));
    QCOMPARE(backToFront.at(7), QStringLiteral("lblDisplay(7)"));
}

// Follows one slider move along its whole path: into the display's own label, selection and
// engine, and through the text written into txtInterval to the main window's timer and slider. The
// checks come straight after setValue with no turn of the event loop, so each step has to happen
// within that call.
void DisplayWindowTest::sliderDrivesTheMainWindowsCountdownInterval() {
    whirlomat::ProgramWindows windows(whirlomat::monotonicClock());
    // Asked for before the slider moves, so that the slider writes into this window and does not
    // have to create one.
    whirlomat::MainWindow& main = windows.mainWindow();
    whirlomat::DisplayWindow& display = windows.displayWindow();
    // A digit and a click on cmdstart come first, so that Timer3 is on by the time the interval
    // drops to 0 below.
    child<CaptionLabel>(main, "Label1(2)")->setCaption(QStringLiteral("3"));
    QTest::mouseClick(child(main, "cmdstart"), Qt::LeftButton);
    auto* slider = child<SelectionSlider>(display, "Slider1");

    slider->setValue(250);
    QCOMPARE(child<CaptionLabel>(display, "lblSpeed")->caption(), QStringLiteral("250"));
    QCOMPARE(child<QLineEdit>(main, "txtInterval")->text(), QStringLiteral("250"));
    QCOMPARE(child<IntervalTimer>(main, "Timer3")->interval(), 250);
    QCOMPARE(child<QSlider>(main, "sldSpeed")->value(), 250);
    QCOMPARE(display.engine().interval(), 250);
    QCOMPARE(slider->selectionLength(), 250);
    // A new interval changes no digit by itself: 8 is still the caption from creation.
    QCOMPARE(child<CaptionLabel>(display, "lblDisplay(0)")->caption(), QStringLiteral("8"));

    // Going back to 0 clears the interval but leaves Timer3 enabled; the two are checked apart
    // because a stalled countdown differs from a stopped one.
    slider->setValue(0);
    QCOMPARE(child<QLineEdit>(main, "txtInterval")->text(), QStringLiteral("0"));
    QCOMPARE(child<IntervalTimer>(main, "Timer3")->interval(), 0);
    QVERIFY2(child<IntervalTimer>(main, "Timer3")->enabled(),
             "the main countdown stalls, still enabled");
    QCOMPARE(display.engine().interval(), 0);
    QCOMPARE(mainWindowCount(), 1);
}

// The display window alone brings no main window with it; the first value written does, and the
// second goes into the same one.
void DisplayWindowTest::sliderCreatesAHiddenMainWindowOnlyWhenNoneExists() {
    whirlomat::ProgramWindows windows(whirlomat::monotonicClock());
    whirlomat::DisplayWindow& display = windows.displayWindow();
    QVERIFY(display.isHidden());
    QCOMPARE(mainWindowCount(), 0);
    child<QSlider>(display, "Slider1")->setValue(40);
    QCOMPARE(mainWindowCount(), 1);
    // A different value on purpose: a slider reports only changes, so setting 40 again would write
    // nothing and prove nothing.
    child<QSlider>(display, "Slider1")->setValue(41);
    QCOMPARE(mainWindowCount(), 1);
    // Looked for among the program's windows before mainWindow() is called, since that call would
    // make a window if there were none. The last check then shows that both ways lead to the same
    // object. The count of 1 above ensures that the pointer is set.
    whirlomat::MainWindow* main = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<whirlomat::MainWindow*>(window))
            main = found;
    QVERIFY(main->isHidden());
    QCOMPARE(child<QLineEdit>(*main, "txtInterval")->text(), QStringLiteral("41"));
    QCOMPARE(main, &windows.mainWindow());
}

// Takes the display window first, the other way round from the slider's test. Addresses are
// compared because a second window would look just the same.
void DisplayWindowTest::eachWindowExistsAtMostOnce() {
    whirlomat::ProgramWindows windows(whirlomat::monotonicClock());
    whirlomat::DisplayWindow& display = windows.displayWindow();
    whirlomat::MainWindow& main = windows.mainWindow();
    QCOMPARE(&windows.displayWindow(), &display);
    QCOMPARE(&windows.mainWindow(), &main);
    QCOMPARE(windowCount<whirlomat::DisplayWindow>(), 1);
    QCOMPARE(mainWindowCount(), 1);
}

void DisplayWindowTest::sliderWritesThroughTheWriterItIsGiven() {
    // Declared before the window, whose writer holds a reference to it, so the list is destroyed
    // after the window.
    QStringList written;
    whirlomat::DisplayWindow display([&written](const QString& text) { written << text; },
                                     whirlomat::monotonicClock());
    child<QSlider>(display, "Slider1")->setValue(250);
    // The whole list is compared, so this also shows that building the window wrote nothing and
    // that one move writes once.
    QCOMPARE(written, QStringList{QStringLiteral("250")});
    QCOMPARE(display.engine().interval(), 250);
    QCOMPARE(mainWindowCount(), 0);
}

void DisplayWindowTest::countdownStepShowsTheDecreasedDigits() {
    whirlomat::DisplayWindow display(noMainWindow, whirlomat::monotonicClock());
    // The digits are given lowest first, so {0, 0, 1} is 100. Starting the countdown leaves the
    // captions alone: they read 8 until a tick counts.
    whirlomat::startDisplayCountdownAt(display.engine(), {0, 0, 1});  // 100
    auto* timer = child<IntervalTimer>(display, "tmrDisplay");
    timer->tickNow();
    // Interval 0: no tick, even when asked.
    QCOMPARE(child<CaptionLabel>(display, "lblDisplay(2)")->caption(), QStringLiteral("8"));
    // A minute is far longer than the test runs, so the only tick is the one asked for next. It
    // takes 100 to 099, so cells 2, 1 and 0 read 0, 9 and 9, while cell 3 lies outside the three
    // digits and keeps its 8.
    timer->setInterval(60000);
    timer->tickNow();
    QCOMPARE(child<CaptionLabel>(display, "lblDisplay(2)")->caption(), QStringLiteral("0"));
    QCOMPARE(child<CaptionLabel>(display, "lblDisplay(1)")->caption(), QStringLiteral("9"));
    QCOMPARE(child<CaptionLabel>(display, "lblDisplay(0)")->caption(), QStringLiteral("9"));
    QCOMPARE(child<CaptionLabel>(display, "lblDisplay(3)")->caption(), QStringLiteral("8"));
    QCOMPARE(timer->interval(), 0);  // the interval last taken, 0
}

// A countdown at 1 ms rewrites a digit at every tick, far faster than a screen shows pictures: the
// window paints what changed once a refresh.
void DisplayWindowTest::aFastCountdownIsPaintedAtTheScreensPace() {
    whirlomat::DisplayWindow display(noMainWindow, whirlomat::monotonicClock());
    // The units cell is the one to watch, since its digit changes at each step of the countdown.
    auto* units = child<CaptionLabel>(display, "lblDisplay(0)");
    EventCount paints(QEvent::Paint);
    units->installEventFilter(&paints);
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    // Counted from the first picture on.
    QTRY_VERIFY(paints.count > 0);
    // Starts the count afresh, so that the paints of the window's first appearance are not charged
    // to the burst.
    paints.count = 0;
    // From 999, 200 steps end at 799, so the countdown does not reach zero during the burst.
    whirlomat::startDisplayCountdownAt(display.engine(), {9, 9, 9});
    auto* timer = child<IntervalTimer>(display, "tmrDisplay");
    const int ticks = 200;
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < ticks; ++i) {
        // The tick takes the window's own interval, 0, after it.
        timer->setInterval(60000);
        timer->tickNow();
        // Lets a due paint happen after each tick. Without it the paints would wait until the loop
        // is over, and the limit below would hold whatever the window did.
        QCoreApplication::processEvents();
    }
    // One duration divided by another gives the number of refreshes in the burst. A burst of two
    // and a half refreshes has room for paints at 0, 1 and 2, three in all, which is why one more
    // than the whole refreshes is allowed below.
    const auto refreshes =
        std::chrono::nanoseconds(burst.nsecsElapsed()) / whirlomat::refreshPeriodOf(display);
    QCOMPARE(units->caption(), QStringLiteral("9"));  // 799
    QVERIFY2(
        paints.count <= refreshes + 1,
        qPrintable(QStringLiteral("%1 paints in %2 refreshes").arg(paints.count).arg(refreshes)));
    // The limit above would also pass with no paint at all. This one waits, because a short burst
    // can end before the first refresh is due.
    QTRY_VERIFY2(paints.count > 0, "the digits never painted");
}

// As in the main window: the slider has the focus from the start, and shows it from the first key
// until a mouse press.
void DisplayWindowTest::focusRingOnlyOnceTheKeyboardIsUsed() {
    whirlomat::DisplayWindow display(noMainWindow, whirlomat::monotonicClock());
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    auto* slider = child<SelectionSlider>(display, "Slider1");
    QVERIFY(slider->hasFocus());
    QVERIFY2(!ringAround(*slider), "no ring at first sight");
    // The key may also move the slider; noMainWindow drops what it then writes.
    QTest::keyClick(slider, Qt::Key_Right);
    QVERIFY2(ringAround(*slider), "the ring after an arrow key");
    // The press lands on a label, not on the slider, so a press elsewhere in the window has to
    // hide the ring too. The focus is checked again first, because a slider that had lost it would
    // show no ring either.
    QTest::mouseClick(child(display, "lblSpeed"), Qt::LeftButton);
    QVERIFY(slider->hasFocus());
    QVERIFY2(!ringAround(*slider), "no ring after a click");
}

// Under a palette whose roles stand apart: the window's own ground shows between its controls,
// the digits are green and the interval orange on grounds of the menu text's and the button
// text's colours, and each caption stands in the middle of its label.
void DisplayWindowTest::groundsInksAndCentredCaptions() {
    using whirlomat::resolveColour;
    namespace colour = whirlomat::colour;
    whirlomat::DisplayWindow display(noMainWindow, whirlomat::monotonicClock());
    QPalette palette = display.palette();
    // The two roles get different colours because many palettes give both the same one, and a
    // label using the wrong role would then go unnoticed.
    palette.setColor(QPalette::WindowText, QColor(0x30, 0x40, 0x50));
    palette.setColor(QPalette::ButtonText, QColor(0x50, 0x30, 0x20));
    display.setPalette(palette);
    child<CaptionLabel>(display, "lblSpeed")->setCaption(QStringLiteral("0"));
    // grab draws the window without showing it. RGB32 has no transparency, so a pixel can be
    // compared directly with an opaque colour.
    const QImage shown = display.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor windowGround = resolveColour(colour::kMenuText, palette);
    // Between two digits, and right of the last one.
    QCOMPARE(shown.pixelColor(650, 80), windowGround);
    QCOMPARE(shown.pixelColor(742, 100), windowGround);

    // Each label where no control in front of it covers it: the slider and the interval label
    // stand before the digits' feet, and the slider before the interval label's right edge.
    const QRect slider = child(display, "Slider1")->geometry();
    // Keeps rows 0 to 167. This also cuts off the part of a digit label that lies above the
    // window, where the picture has no pixels to read.
    const auto aboveTheSlider = [&](const QRect& place) {
        return place.intersected({0, 0, shown.width(), slider.top()});
    };
    const auto leftOfTheSlider = [&](const QRect& place) {
        // Keeps columns 0 to 95. The interval label runs from 8 to 96, so it loses just its last
        // column.
        return place.intersected({0, 0, slider.left(), shown.height()});
    };
    struct Label {
        const char* name;
        QColor ground;
        QColor ink;
        std::function<QRect(const QRect&)> uncovered;
    };
    const QColor green = resolveColour(colour::kPureGreen, palette);
    const Label labels[] = {
        {"lblDisplay(0)", windowGround, green, aboveTheSlider},
        {"lblDisplay(1)", windowGround, green, aboveTheSlider},
        {"lblDisplay(7)", windowGround, green, aboveTheSlider},
        {"lblSpeed", resolveColour(colour::kButtonText, palette),
         resolveColour(whirlomat::display_layout::kOrange, palette), leftOfTheSlider}};
    for (const Label& label : labels) {
        const QRect place = child(display, label.name)->geometry();
        const QRect uncovered = label.uncovered(place);
        const QString what = QString::fromLatin1(label.name);
        // Tested before the scan, which takes each pixel of another colour for ink: on a wrong
        // ground the whole label would count as caption.
        QVERIFY2(shown.pixelColor(uncovered.bottomLeft()) == label.ground,
                 qPrintable(what + QStringLiteral(": not on its ground")));
        // Both edges start at the opposite side, so the first ink pixel sets them both and later
        // ones can only widen the span.
        int inkLeft = place.right();
        int inkRight = place.left();
        bool inkSeen = false;
        for (int y = uncovered.top(); y <= uncovered.bottom(); ++y) {
            for (int x = uncovered.left(); x <= uncovered.right(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                if (pixel == label.ground)
                    continue;
                // Blended pixels at a glyph's edge widen the span too, but only a pixel of the
                // pure ink colour proves that the caption has its colour.
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                inkSeen = inkSeen || pixel == label.ink;
            }
        }
        QVERIFY2(inkSeen, qPrintable(what + QStringLiteral(": not in its colour")));
        // Measured from the label's full place, not its uncovered part, since the caption is
        // centred in the whole label. In a label from 656 to 736, ink from 670 to 721 leaves 14
        // and 15 px. The 2 px allowed cover whole-pixel rounding and digits with unequal space at
        // their sides.
        const int leftMargin = inkLeft - place.left();
        const int rightMargin = place.right() - inkRight;
        QVERIFY2(std::abs(leftMargin - rightMargin) <= 2,
                 qPrintable(QStringLiteral("%1: %2 px left of the caption, %3 px right of it")
                                .arg(what)
                                .arg(leftMargin)
                                .arg(rightMargin)));
    }
}

QTEST_MAIN(DisplayWindowTest)
#include "display_window_test.moc"
