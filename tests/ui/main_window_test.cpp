// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The main window as a user first sees it: layout, texts, colours, menus, order of keys and
// layers, the fonts.
//
// The places, texts, colours and properties checked here are written a second time on purpose,
// apart from the layout table the window is built from (ui/main_window/main_window_layout.h):
// they are what users know of the window and rely on, and a slip in either copy shows as a
// difference on the real widgets. The places and the menus come from the tests' one copy of them
// (expected_main_window.h); the texts, colours and properties are written below.
// placesHoldTogether checks what neither copy states: that the places fit together on screen.

#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include "expected_main_window.h"
#include "main_window/main_window.h"
#include "toolkit/controls/caption_label.h"
#include "toolkit/timing/interval_timer.h"
#include "widget_lookup.h"

namespace {

// The limits leave room for small rounding but shut out softened glyph edges: (0, 255, 0) passes,
// while a half-blended (0, 128, 0) does not.
bool isGreen(QRgb c) {
    return qGreen(c) > 200 && qRed(c) < 60 && qBlue(c) < 60;
}

}  // namespace

// Qt Test runs init() and cleanup() around each test function, and around each row of a
// data-driven one, so a test may show, hide or recaption controls without leaving traces for the
// next. The window is built but not shown; tests that need its final size, exposure or focus show
// it themselves.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { window = std::make_unique<whirlomat::MainWindow>(whirlomat::monotonicClock()); }
    // Runs even when a failed check has returned early from the test, so the old window is gone
    // before init() builds the next.
    void cleanup() { window.reset(); }

    void titleIconAndName();
    // Qt Test pairs a test with its table by name alone: the slot with the same name plus _data
    // fills the rows first. Renaming one without the other leaves the test without data.
    void layout_data();
    void layout();
    void placesHoldTogether();
    void firstSightVisibilityAndTexts();
    void firstSightCheckMarks();
    void menuCaptionsAndSeparators();
    void controlProperties();
    void fonts_data();
    void fonts();
    void condensedFaceIsNarrowedToItsWidth_data();
    void condensedFaceIsNarrowedToItsWidth();
    void fixedColoursFromPixels();
    void endPictureShowsTheFirstPictureStretched();
    void timersStoppedWithTheirFirstIntervals();
    void fluroColoursFromTheFirstPaint();
    void tabOrderAndInitialFocus();
    void stackingOfEndDisplayGridAndDigits();
    void digitInkFitsItsCell();
    void enlargingShowsTheWindowBackground();

private:
    // Set from init() to cleanup() and empty in between; the tests dereference it without a check.
    std::unique_ptr<whirlomat::MainWindow> window;
};

void MainWindowTest::titleIconAndName() {
    const QString title = window->windowTitle();
    QVERIFY(
        title.startsWith(QStringLiteral("Whirlomat: Tallowmere") + QString(92, QLatin1Char(' '))));
    // "Whirlomat: Tallowmere" has 21 characters, so index 21 + 92 = 113 is the first one after the
    // blanks. The check above proves at least 92 blanks, this one that there is no 93rd.
    QVERIFY2(!title.at(21 + 92).isSpace(), "exactly 92 blanks before the web address");
    QVERIFY(title.endsWith(QStringLiteral("example.com/whirlomat")));
    QCOMPARE(window->objectName(), QStringLiteral("frmSpinnerMain"));
    QVERIFY(!window->windowIcon().isNull());
    // QIcon returns a smaller pixmap rather than enlarge a bitmap, so getting the full size back
    // shows that the icon holds a picture of at least 32 x 32.
    QCOMPARE(window->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Measured only after the window is exposed, since the main window lays out its central widget
    // when it is shown.
    QCOMPARE(window->centralWidget()->size(), QSize(889, 561));
    QVERIFY(window->windowFlags() & Qt::WindowMinMaxButtonsHint);
    QCOMPARE(window->windowState(), Qt::WindowNoState);
}

void MainWindowTest::layout_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    // The row's tag is the control's object name, which layout() reads back to find the widget. A
    // tag must therefore match the object name exactly.
    for (const expected::Place& row : expected::layout())
        QTest::newRow(qPrintable(row.name)) << row.container << row.place;
}

void MainWindowTest::layout() {
    QFETCH(QString, container);
    QFETCH(QRect, place);
    const QByteArray name = QTest::currentDataTag();
    auto* widget = child(*window, name.constData());
    // Geometry is relative to the parent, so the same rectangle in another container would be
    // another place on screen. The container is checked first for that reason.
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), place);
}

// Every control lies inside its container; the five cells stand side by side, 129 x 329 pixels
// 17 apart, and on the controls panel nothing overlaps but the pairs of buttons that share one
// place and the band drawn behind the top row. The digit panel alone reaches 2 pixels below the
// client area, where it is never seen.
void MainWindowTest::placesHoldTogether() {
    QWidget* digitPanel = child(*window, "Frame2");
    // 563 is 2 more than the central widget's height of 561 checked in titleIconAndName.
    QCOMPARE(digitPanel->geometry(), QRect(0, 0, 889, 563));
    // A control's geometry and its container's rect() share one coordinate system only for direct
    // children, hence FindDirectChildrenOnly. Touching the edge still counts as inside.
    for (QWidget* container : {digitPanel, child(*window, "frmControl")})
        for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(container->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));

    for (int i = 0; i < 5; ++i) {
        const QRect cell =
            child(*window, qPrintable(QStringLiteral("Label1(%1)").arg(i)))->geometry();
        QCOMPARE(cell.size(), QSize(129, 329));
        // The step is 129 + 17 = 146, so the cells start at x = 96, 242, 388, 534 and 680. The
        // last one ends 809 pixels from the left, inside the panel's 889.
        QCOMPARE(cell.topLeft(), QPoint(96 + i * (129 + 17), 8));
    }

    // Each entry joins two object names with a plus sign. The test below tries both orders,
    // because the order in which findChildren returns the buttons decides which of them becomes a.
    const QStringList sharing{QStringLiteral("cmdstart+cmdPause"),
                              QStringLiteral("cmdAuto+CmdPauseAuto")};
    const QList<QWidget*> onPanel =
        child(*window, "frmControl")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Starting j at i + 1 takes each pair once and never compares a control with itself. Hidden
    // controls are included too, because geometry does not depend on visibility.
    for (qsizetype i = 0; i < onPanel.size(); ++i)
        for (qsizetype j = i + 1; j < onPanel.size(); ++j) {
            const QString a = onPanel[i]->objectName();
            const QString b = onPanel[j]->objectName();
            // Shape1 is excused against every control on the panel, the button pairs only against
            // their own partner: cmdstart may cover cmdPause but not cmdAuto.
            const bool mayOverlap = a == QLatin1String("Shape1") || b == QLatin1String("Shape1") ||
                                    sharing.contains(a + QLatin1Char('+') + b) ||
                                    sharing.contains(b + QLatin1Char('+') + a);
            if (!mayOverlap)
                QVERIFY2(!onPanel[i]->geometry().intersects(onPanel[j]->geometry()),
                         qPrintable(a + QLatin1String(" and ") + b));
        }
}

// Checks use isHidden() rather than isVisible(): the window has not been shown, so isVisible()
// would be false for every child, while isHidden() still tells the hidden controls from those that
// will appear with the window.
void MainWindowTest::firstSightVisibilityAndTexts() {
    for (int i = 0; i < 5; ++i) {
        auto* cell = child<whirlomat::CaptionLabel>(
            *window, qPrintable(QStringLiteral("Label1(%1)").arg(i)));
        QVERIFY(!cell->isHidden());
        QCOMPARE(cell->caption(), QStringLiteral("0"));
    }
    for (const char* hidden : {"imgStop", "lblStop", "shpGrid", "cmdPause", "CmdPauseAuto"})
        QVERIFY2(child(*window, hidden)->isHidden(), hidden);
    for (const char* shown : {"frmControl", "cmdstart", "cmdAuto", "cmdSpin", "cmdClear", "cmdExit",
                              "sldSpeed", "Label3", "Label4", "Label5", "Shape1"})
        QVERIFY2(!child(*window, shown)->isHidden(), shown);

    // The 93 in txtInterval agrees with the slider's first value and with Timer3's first interval,
    // each checked in a test of its own. A change to the starting speed has to reach all three.
    const std::pair<const char*, const char*> texts[] = {{"txtStart", "00000"},
                                                         {"txtInterval", "93"},
                                                         {"txtloop", "23"},
                                                         {"txtMulti", "037"},
                                                         {"txtCopy", "000000000"}};
    for (const auto& [name, text] : texts)
        QCOMPARE(child<QLineEdit>(*window, name)->text(), QString::fromLatin1(text));

    const std::pair<const char*, const char*> captions[] = {
        {"cmdstart", "Countdown"},    {"cmdPause", "Pause"},          {"cmdSpin", "Spin"},
        {"cmdAuto", "Auto- Spinner"}, {"CmdPauseAuto", "Pause Spin"}, {"cmdClear", "Zero"},
        {"cmdExit", "Exit"}};
    for (const auto& [name, caption] : captions)
        QCOMPARE(child<QPushButton>(*window, name)->text(), QString::fromLatin1(caption));
    QCOMPARE(child<QLabel>(*window, "lblStop")->text(), QStringLiteral("End Time"));
    QCOMPARE(child<QLabel>(*window, "Label3")->text(), QStringLiteral("Speed of Spins"));
    QCOMPARE(child<QLabel>(*window, "Label4")->text(), QStringLiteral("Countdown Speed"));
    QCOMPARE(child<QLabel>(*window, "Label5")->text(), QStringLiteral("Milli-seconds"));
}

void MainWindowTest::firstSightCheckMarks() {
    for (const expected::MenuItem& expectedItem : expected::items()) {
        const QByteArray name = expectedItem.name.toLatin1();
        auto* item = child<QAction>(*window, name.constData());
        // The name serves both to find the action and as the failure message, so a failing item
        // can be told from the others in the loop.
        QVERIFY2(item->isCheckable() && item->isEnabled() && item->isVisible(), name);
        QVERIFY2(item->isChecked() == expectedItem.checkedAtStartUp, name);
        QVERIFY2(item->shortcut().isEmpty(), name);
    }
}

void MainWindowTest::menuCaptionsAndSeparators() {
    QStringList bar;
    for (QAction* menu : window->menuBar()->actions())
        bar << menu->text();
    QStringList menus;
    for (const expected::Menu& menu : expected::menus())
        menus << menu.caption;
    // Comparing whole lists checks the order and the number of menus as well as their captions; a
    // missing or additional menu fails here before any menu is opened up below.
    QCOMPARE(bar, menus);

    for (const expected::Menu& menu : expected::menus()) {
        QStringList captions;
        // A separator is written as "-" so that its position is compared along with the captions.
        // Items A and B, a line, then C come out as A, B, -, C.
        for (QAction* item : child<QMenu>(*window, qPrintable(menu.name))->actions())
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QStringList expectedCaptions;
        for (const expected::Group& group : menu.groups) {
            // Only a group with a named line above it adds a separator. That line must also be
            // found under its own object name, so a separator in the right place with another name
            // still fails.
            if (!group.lineAbove.isEmpty()) {
                expectedCaptions << QStringLiteral("-");
                QVERIFY(child<QAction>(*window, qPrintable(group.lineAbove))->isSeparator());
            }
            for (const expected::MenuItem& item : group.items)
                expectedCaptions << item.caption;
        }
        QCOMPARE(captions, expectedCaptions);
    }
}

void MainWindowTest::controlProperties() {
    auto* slider = child<QSlider>(*window, "sldSpeed");
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 5000);
    // The same 93 as in txtInterval and Timer3. The range's upper end, 5000, has four digits and
    // so fits the four-character limit of txtInterval.
    QCOMPARE(slider->value(), 93);
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), 5);
    QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
    QCOMPARE(slider->tickInterval(), 100);
    // The two blanks before "in" belong to the expected text; reducing them to one makes the
    // comparison fail.
    QCOMPARE(slider->toolTip(), QStringLiteral("Adjust Countdown Speed  in Milliseconds"));

    // The two buttons of a sharing pair carry the same tip, so the tip does not change when one
    // takes the other's place. An empty string means that the control must have no tip; Qt
    // compares an empty and a null QString as equal.
    const std::pair<const char*, const char*> tips[] = {
        {"cmdstart", "Start Countdown"},
        {"cmdPause", "Start Countdown"},
        {"cmdSpin", "Select a Random Spun Number"},
        {"cmdAuto", "Automatically Select a Random Spun Number"},
        {"CmdPauseAuto", "Automatically Select a Random Spun Number"},
        {"cmdClear", "Set All to Zero"},
        {"cmdExit", "Exit Device"},
        {"txtloop", "Speed of Auto-Spinner"},
        {"imgStop", "End Time"},
        {"txtStart", ""},
        {"txtInterval", ""},
        {"txtMulti", ""},
        {"txtCopy", ""},
        {"Label3", ""},
        {"Label4", ""},
        {"Label5", ""},
        {"lblStop", ""},
        {"Label1(0)", ""},
        {"Shape1", ""}};
    for (const auto& [name, tip] : tips)
        QCOMPARE(child(*window, name)->toolTip(), QString::fromLatin1(tip));

    // Nine characters hold any product of the number and the multiplier: the largest, 99999 x 999
    // = 99899001, has eight digits.
    const std::pair<const char*, int> limits[] = {
        {"txtStart", 5}, {"txtMulti", 3}, {"txtCopy", 9}, {"txtInterval", 4}, {"txtloop", 4}};
    for (const auto& [name, limit] : limits) {
        auto* box = child<QLineEdit>(*window, name);
        QCOMPARE(box->maxLength(), limit);
        QVERIFY(!box->isReadOnly());
    }
    auto* copy = child<QLineEdit>(*window, "txtCopy");
    QCOMPARE(copy->palette().color(QPalette::Base), QColor(192, 192, 192));
    QCOMPARE(copy->palette().color(QPalette::Text), QColor(128, 0, 0));

    // The condensed face keeps every caption and first text whole in its control.
    const std::pair<const char*, const char*> fits[] = {{"txtStart", "00000"},
                                                        {"txtCopy", "000000000"},
                                                        {"cmdAuto", "Auto- Spinner"},
                                                        {"cmdstart", "Countdown"},
                                                        {"CmdPauseAuto", "Pause Spin"}};
    // Measures the text with the control's own font, narrowing included, so a face that comes out
    // too wide fails here even when its pixel size is right.
    for (const auto& [name, text] : fits) {
        QWidget* control = child(*window, name);
        const int margins = 8;  // border and inner margins of a box or button
        QVERIFY2(QFontMetrics(control->font()).horizontalAdvance(QString::fromLatin1(text)) <=
                     control->width() - margins,
                 name);
    }

    for (const char* name : {"cmdstart", "cmdSpin", "cmdExit"}) {
        auto* button = child<QPushButton>(*window, name);
        QVERIFY2(!button->isDefault() && !button->autoDefault(), name);
        // 24 points at 96 dpi: 24 x 96 / 72 = 32 pixels, the same rule that fonts() applies to its
        // rows.
        QCOMPARE(button->font().pixelSize(), 32);
        QVERIFY(button->font().bold());
    }
}

void MainWindowTest::fonts_data() {
    QTest::addColumn<QString>("family");
    // Qt Test requires each value to have exactly its column's type, so whole sizes are written
    // 30.0 and 24.0; a plain 30 would be an int and abort the test.
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    const QString agency = QStringLiteral("Agency FB");
    const QString sans = QStringLiteral("MS Sans Serif");
    for (const char* box : {"txtStart", "txtMulti", "txtCopy", "txtInterval", "txtloop"})
        QTest::newRow(box) << agency << 30.0 << false << false;
    QTest::newRow("Label3") << sans << 17.25 << false << false;
    QTest::newRow("Label4") << sans << 17.25 << false << false;
    QTest::newRow("Label5") << sans << 8.25 << false << false;
    QTest::newRow("lblStop") << agency << 24.0 << true << true;
    QTest::newRow("cmdAuto") << agency << 24.0 << true << false;
}

// Sizes in points, shown at 96 dpi whatever the screen says.
void MainWindowTest::fonts() {
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    // font() holds the family that was asked for, not the one the system found for it.
    // digitInkFitsItsCell looks at the resolved face through QFontInfo.
    const QFont font = child(*window, QTest::currentDataTag())->font();
    QCOMPARE(font.family(), family);
    // The sizes in the table all come out whole: 30 points give 40 pixels, 24 give 32, 17.25 give
    // 23 and 8.25 give 11.
    QCOMPARE(font.pixelSize(), qRound(points * 96 / 72));
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    // Only the condensed face is narrowed (condensedFaceIsNarrowedToItsWidth).
    QCOMPARE(font.stretch() != QFont::AnyStretch, family == QStringLiteral("Agency FB"));
}

void MainWindowTest::condensedFaceIsNarrowedToItsWidth_data() {
    QTest::addColumn<QString>("control");
    // Each style may be a file of its own, declaring a width of its own.
    QTest::newRow("regular") << QStringLiteral("txtStart");
    QTest::newRow("bold") << QStringLiteral("Label1(0)");
    QTest::newRow("bold italic") << QStringLiteral("lblStop");
}

// The condensed face the layouts name is narrower than its substitute: its text comes out at 88 %
// of the substitute's own width, or as near below that as Qt narrows this face: one step of
// stretch more would come out wider. Widths are taken far larger than shown, without hinting,
// precise to far below a percent.
void MainWindowTest::condensedFaceIsNarrowedToItsWidth() {
    QFETCH(QString, control);
    constexpr int percent = 88;  // of the substitute's own width
    const QFont font = child(*window, qPrintable(control))->font();
    QCOMPARE(font.family(), QStringLiteral("Agency FB"));
    const QString sample = QStringLiteral("0123456789 Auto- Spinner");
    QFont probe(font);
    // At this size a rounding error of one pixel is tiny against the width of the whole sample.
    // Hinting is switched off because it shifts advances to suit the pixel grid, which would blur
    // the ratio.
    probe.setPixelSize(1000);
    probe.setHintingPreference(QFont::PreferNoHinting);
    probe.setStretch(QFont::AnyStretch);
    // The base of every percentage, so it has to be measured while the probe has no stretch;
    // percentAt changes the probe and leaves its stretch set.
    const qreal own = QFontMetricsF(probe).horizontalAdvance(sample);
    const auto percentAt = [&](int stretch) {
        probe.setStretch(stretch);
        return 100 * QFontMetricsF(probe).horizontalAdvance(sample) / own;
    };
    const int stretch = font.stretch();
    // AnyStretch is 0, so this fails when no narrowing was set at all, before that value is used
    // as a stretch below.
    QVERIFY2(stretch > 0, "the face is narrowed");
    // Percentages are compared after rounding: 88.4 counts as 88 and passes, 88.5 counts as 89 and
    // fails.
    QVERIFY2(std::lround(percentAt(stretch)) <= percent,
             qPrintable(QStringLiteral("at a stretch of %1 the text is %2 % of its own width")
                            .arg(stretch)
                            .arg(percentAt(stretch))));
    // With the check above this pins the stretch to the last step that still fits. If 70 gave 88.2
    // % and 71 gave 89.1 %, 70 would pass, but 69 would fail because the next step up still rounds
    // to 88.
    QVERIFY2(std::lround(percentAt(stretch + 1)) > percent,
             qPrintable(QStringLiteral("a stretch of %1 would still give no more than %2 %: %3 %")
                            .arg(stretch + 1)
                            .arg(percent)
                            .arg(percentAt(stretch + 1))));
}

void MainWindowTest::fixedColoursFromPixels() {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Counts exact matches only, so softened letter edges do not add to the total. The thresholds
    // below are therefore far smaller than the letters' full area.
    const auto count = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour ? 1 : 0;
        return n;
    };

    // The number text and the multiplier in dark red (0x000080) on silver.
    for (const char* box : {"txtStart", "txtMulti"})
        QVERIFY2(count(child(*window, box)->grab().toImage(), qRgb(128, 0, 0)) > 40,
                 qPrintable(QStringLiteral("%1 shows dark red text").arg(QLatin1String(box))));

    // buttonBand draws a black outline and black lines across and down, whatever the scheme.
    const QImage band = child(*window, "Shape1")->grab().toImage();
    // A row counts only when it is black over its full width, so black parts of the picture that
    // stop short of the edges are not taken for lines.
    const auto blackRow = [&](int y) {
        for (int x = 0; x < band.width(); ++x)
            if (band.pixel(x, y) != qRgb(0, 0, 0))
                return false;
        return true;
    };
    const auto blackColumn = [&](int x) {
        for (int y = 0; y < band.height(); ++y)
            if (band.pixel(x, y) != qRgb(0, 0, 0))
                return false;
        return true;
    };
    QVERIFY2(blackRow(0) && blackRow(band.height() - 1) && blackColumn(0) &&
                 blackColumn(band.width() - 1),
             "Shape1 has a black outline");
    int rowsAcross = 0;
    // Starts and ends two pixels in, so that neither the outline nor a second pixel of its
    // thickness is counted as a line inside.
    for (int y = 2; y < band.height() - 2; ++y)
        rowsAcross += blackRow(y) ? 1 : 0;
    int linesDown = 0;
    for (int x = 2; x < band.width() - 2; ++x)
        linesDown += blackColumn(x) ? 1 : 0;
    QVERIFY2(rowsAcross > 0 && linesDown > 0, "Shape1 has black lines across and down inside");

    // "End Time" paints only its red letters: between them the cells behind it show.
    child(*window, "lblStop")->show();
    QWidget* digitPanel = child(*window, "Frame2");
    // Grabs the same panel without the label and then shows the label again, so the two pictures
    // differ only by it. The grab below relies on the label being back.
    const QImage behind = [&] {
        child(*window, "lblStop")->hide();
        QImage image = digitPanel->grab().toImage();
        child(*window, "lblStop")->show();
        return image;
    }();
    const QImage withLabel = digitPanel->grab().toImage();
    // The label is a child of the panel, so its geometry indexes straight into both pictures of
    // the panel.
    const QRect place = child(*window, "lblStop")->geometry();
    int red = 0;
    int unchanged = 0;
    QRect ink;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            if (withLabel.pixel(x, y) == qRgb(255, 0, 0)) {
                ++red;
                // Uniting with an empty QRect gives the other rectangle, so the box starts at the
                // first red pixel and grows to enclose them all.
                ink |= QRect(x, y, 1, 1);
            }
            unchanged += withLabel.pixel(x, y) == behind.pixel(x, y) ? 1 : 0;
        }
    QVERIFY2(red > 50, "End Time is written in red");
    // Three pixels of play allow for letters whose ink does not fill their advance evenly, as with
    // a slanted face.
    QVERIFY2(std::abs(ink.center().x() - place.center().x()) <= 3, "End Time stands centred");
    // More than half of the label's area must equal the picture without it. A label that filled
    // its own background would change nearly all of it wherever that colour differs from what lies
    // behind.
    QVERIFY2(unchanged > place.width() * place.height() / 2,
             "what lies behind End Time shows between its letters");
}

void MainWindowTest::endPictureShowsTheFirstPictureStretched() {
    auto* picture = child(*window, "imgStop");
    QCOMPARE(picture->size(), QSize(217, 166));
    picture->show();
    // Both sides of the comparison are brought to RGB32, so that an alpha channel or a palette in
    // the source does not affect the channel values.
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(217, 166));

    QImageReader file(QStringLiteral(":/end_picture.gif"));
    const QImage first = file.read();
    // Each read() moves on to the next picture of the file, so the order of these two calls
    // decides which is first and which is second.
    const QImage second = file.read();
    QVERIFY2(!second.isNull(), "the end picture is an animation");
    QCOMPARE(first.size(), QSize(194, 158));
    // Each picture of the animation stretched to the item's size; the one shown is far nearer the
    // first.
    const auto distance = [&](const QImage& picture) {
        const QImage stretched =
            picture.convertToFormat(QImage::Format_RGB32)
                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double sum = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = stretched.pixel(x, y);
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                       std::abs(qBlue(a) - qBlue(b));
            }
        return sum / (shown.width() * shown.height() * 3);
    };
    const double toFirst = distance(first);
    // Allows for a widget that scales with another filter than the smooth one used here, which
    // changes edges slightly but not the picture as a whole.
    QVERIFY2(toFirst < 8,
             qPrintable(QStringLiteral("%1 levels from the first picture").arg(toFirst)));
    // Being near the first picture proves little if the second looks much the same, so the second
    // has to be more than twice as far: at 3 levels from the first, over 6 from the second.
    QVERIFY2(toFirst * 2 < distance(second), "the first picture, not the second");
}

void MainWindowTest::timersStoppedWithTheirFirstIntervals() {
    // These are the values before any click. A click on "Spin" sets tmr4 to another interval, as
    // the engine's test checks, so they hold only on an untouched window.
    const std::pair<const char*, int> timers[] = {
        {"tmr4", 333}, {"Timer1", 500}, {"Timer2", 1000}, {"Timer3", 93}};
    for (const auto& [name, interval] : timers) {
        auto* timer = child<QObject>(*window, name);
        QCOMPARE(timer->property("enabled").toBool(), false);
        QCOMPARE(timer->property("interval").toInt(), interval);
    }
}

void MainWindowTest::fluroColoursFromTheFirstPaint() {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Read from the palette at run time, so the test holds under whatever colour scheme it runs.
    const QColor ground = QApplication::palette().color(QPalette::ButtonText);

    const QImage digitArea = child(*window, "Frame2")->grab().toImage();
    // Cell 0 begins at x = 96, so x = 50 hits the panel itself.
    QCOMPARE(QColor(digitArea.pixel(50, 200)), ground);  // between the panel's edge and cell 0

    const QImage cell = child(*window, "Label1(2)")->grab().toImage();
    // So near the corner the digit's ink does not reach, which leaves the cell's own background.
    QCOMPARE(QColor(cell.pixel(2, 2)), ground);
    bool greenInk = false;
    // Both loops stop at the first green pixel; one is enough, since digitInkFitsItsCell compares
    // the whole shape of the digits.
    for (int y = 0; y < cell.height() && !greenInk; ++y)
        for (int x = 0; x < cell.width() && !greenInk; ++x)
            greenInk = isGreen(cell.pixel(x, y));
    QVERIFY2(greenInk, "the digit is drawn in pure green");
}

void MainWindowTest::tabOrderAndInitialFocus() {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    // focusWidget() is null until the application has an active window, so focus can be read only
    // after this wait.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), child(*window, "sldSpeed"));

    // The hidden Pause buttons are skipped; after the last one Tab comes round to the first.
    const QStringList expected{
        QStringLiteral("txtInterval"), QStringLiteral("cmdSpin"),  QStringLiteral("cmdExit"),
        QStringLiteral("txtloop"),     QStringLiteral("cmdAuto"),  QStringLiteral("cmdClear"),
        QStringLiteral("cmdstart"),    QStringLiteral("txtStart"), QStringLiteral("txtCopy"),
        QStringLiteral("txtMulti"),    QStringLiteral("sldSpeed")};
    QStringList visited;
    // Each Tab goes to whichever control has the focus at that moment, and the one it arrives at
    // is recorded. Starting from sldSpeed, eleven presses visit ten other controls and end on
    // sldSpeed again.
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void MainWindowTest::stackingOfEndDisplayGridAndDigits() {
    // Later siblings are drawn on top; the cells, which never overlap, left to right.
    QWidget* digitPanel = child(*window, "Frame2");
    QStringList bottomToTop;
    // For sibling widgets, the order of children() is the stacking order: raise() moves a widget
    // to the end. The list also holds objects that are not widgets, which have no place in it and
    // are left out.
    for (QObject* object : digitPanel->children())
        if (object->isWidgetType())
            bottomToTop << object->objectName();
    QCOMPARE(bottomToTop, (QStringList{QStringLiteral("Label1(0)"), QStringLiteral("Label1(1)"),
                                       QStringLiteral("Label1(2)"), QStringLiteral("Label1(3)"),
                                       QStringLiteral("Label1(4)"), QStringLiteral("shpGrid"),
                                       QStringLiteral("lblStop"), QStringLiteral("imgStop"),
                                       QStringLiteral("frmControl")}));

    // Drawn: the end picture and "End Time" look the same with and without the grid, and the
    // grid's white lines cross the digit cells.
    child(*window, "imgStop")->show();
    child(*window, "lblStop")->show();
    // Has to be taken before shpGrid is shown below, since it is the picture without the grid that
    // the next one is compared with.
    const QImage withoutGrid = digitPanel->grab().toImage();
    child(*window, "shpGrid")->show();
    const QImage image = digitPanel->grab().toImage();
    // The end picture covers its whole area, so every pixel must match. "End Time" is see-through
    // between its letters, where the grid may show, so for it only the red ink is counted.
    QCOMPARE(image.copy(child(*window, "imgStop")->geometry()),
             withoutGrid.copy(child(*window, "imgStop")->geometry()));
    int endTimeInk = 0;
    const QRect endTime = child(*window, "lblStop")->geometry();
    for (int y = endTime.top(); y <= endTime.bottom(); ++y)
        for (int x = endTime.left(); x <= endTime.right(); ++x)
            endTimeInk += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    QVERIFY2(endTimeInk > 50, "End Time is drawn in red over the grid");
    const QRect cell0 = child(*window, "Label1(0)")->geometry();
    int whiteInCell = 0;
    // Walks across the cell at a height where lines running down must cross. A column counts once
    // if it is white in either of two neighbouring rows.
    for (int x = cell0.left(); x <= cell0.right(); ++x)
        whiteInCell += image.pixel(x, 150) == qRgb(255, 255, 255) ||
                       image.pixel(x, 151) == qRgb(255, 255, 255);
    QVERIFY2(whiteInCell > 0, "the grid is drawn over the digits");
}

void MainWindowTest::digitInkFitsItsCell() {
    auto* cell = child<whirlomat::CaptionLabel>(*window, "Label1(0)");
    // QFontInfo tells which face is really used. The ink sizes below mean something only for the
    // face the cells are meant to be drawn with, so a missing font is reported here by name.
    QVERIFY2(QFontInfo(cell->font()).family().startsWith(QStringLiteral("Nimbus Sans Narrow")),
             qPrintable(QFontInfo(cell->font()).family()));
    QCOMPARE(cell->font().pixelSize(), 296);
    QVERIFY(QFontInfo(cell->font()).bold());

    // Each digit drawn by the cell must show as much ink as the same glyph drawn on a canvas far
    // larger than it: then nothing of it is cut off at the cell's edges.
    const auto inkBox = [](const QImage& image) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGreen(image.pixel(x, y)) > 0)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    for (char digit = '0'; digit <= '9'; ++digit) {
        cell->setCaption(QString(QLatin1Char(digit)));
        const QRect inCell = inkBox(cell->grab().toImage());

        // The text starts at x = 200 on a baseline at y = 400, which leaves a 296-pixel glyph free
        // space on all sides. The cell offers only 129 x 329.
        QImage canvas(600, 800, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        painter.setFont(cell->font());
        painter.setPen(QColor(0, 255, 0));
        painter.drawText(QPointF(200, 400), cell->caption());
        // The painter must be finished before the canvas is read.
        painter.end();
        const QRect whole = inkBox(canvas);

        // Only the sizes are compared, as the glyph stands at different places in the two images.
        // A digit cut by even one column or row in its cell comes out smaller than the whole one.
        QVERIFY2(inCell.size() == whole.size(),
                 qPrintable(QStringLiteral("digit %1: %2x%3 of ink in its cell, %4x%5 in all")
                                .arg(QLatin1Char(digit))
                                .arg(inCell.width())
                                .arg(inCell.height())
                                .arg(whole.width())
                                .arg(whole.height())));
    }
}

void MainWindowTest::enlargingShowsTheWindowBackground() {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->resize(1100, 800);
    // The new size may arrive later through the window system, so this keeps processing events
    // until it does or the wait times out.
    QTRY_VERIFY(window->centralWidget()->width() > 1000);
    // The panel keeps its place and its 889 pixels of width instead of growing with the window, so
    // x = 1000 below lies to the right of it.
    QCOMPARE(child(*window, "Frame2")->geometry(), expected::place(QStringLiteral("Frame2")).place);
    const QImage client = window->centralWidget()->grab().toImage();
    QCOMPARE(QColor(client.pixel(1000, 300)), QApplication::palette().color(QPalette::WindowText));
}

// QTEST_MAIN supplies a main() with a QApplication, which widgets need. The class is declared in a
// source file, so its generated moc code has to be included after it; without that the program
// does not link.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
