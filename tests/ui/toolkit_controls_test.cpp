// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// A picture label reads its file only when it is first seen, shown or rendered: what the file
// holds then is what it shows, stretched to its size. A file that is missing or is no picture
// leaves it blank, and nothing else happens. A colour panel shows a new ground at once; a grid
// shape draws the classic cross-hatch; a selection slider highlights its selection along its
// channel.

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit/controls/colour_panel.h"
#include "toolkit/controls/grid_shape.h"
#include "toolkit/controls/picture_label.h"
#include "toolkit/controls/selection_slider.h"
#include "toolkit/controls/tick_slider.h"
#include "toolkit/input/focus_ring.h"
#include "toolkit/painting/outline_colour.h"

using whirlomat::PictureLabel;

namespace {

enum class FileHolds { Picture, Nothing, Text };

const QSize kLabelSize(40, 20);
const QColor kLeft = Qt::red;
const QColor kRight = Qt::blue;

// Two pixels wide: the left one red, the right one blue.
QImage twoColourPicture() {
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, kLeft);
    picture.setPixelColor(1, 0, kRight);
    return picture;
}

}  // namespace

// Where the style puts the channel and the handle's centre for a value.
class ProbedSlider : public whirlomat::SelectionSlider {
public:
    ProbedSlider() : SelectionSlider(Qt::Horizontal) {}
    int handleCentre(int value) const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.sliderPosition = value;
        return style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this)
            .center()
            .x();
    }
    int metric(QStyle::PixelMetric metric) const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->pixelMetric(metric, &option, this);
    }
    int channelMiddle() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this)
            .center()
            .y();
    }
};

class ToolkitControlsTest : public QObject {
    Q_OBJECT

private slots:
    void aPictureIsReadWhenFirstSeen_data();
    void aPictureIsReadWhenFirstSeen();
    void aPanelsNewGroundShowsAtOnce();
    void aGridIsTheClassicCrossHatch();
    void aSelectionIsHighlightedAlongTheChannel();
    void tickMarksStandClearOfTheFocusRing_data();
    void tickMarksStandClearOfTheFocusRing();
    void withoutMarksATickSliderIsQts();
};

void ToolkitControlsTest::aPictureIsReadWhenFirstSeen_data() {
    QTest::addColumn<FileHolds>("holds");
    QTest::addColumn<bool>("shown");  // else rendered without ever being shown
    QTest::addColumn<bool>("stretchedPicture");

    QTest::newRow("a picture, shown") << FileHolds::Picture << true << true;
    QTest::newRow("a picture, rendered unshown") << FileHolds::Picture << false << true;
    QTest::newRow("no file, shown") << FileHolds::Nothing << true << false;
    QTest::newRow("text, not a picture, shown") << FileHolds::Text << true << false;
    QTest::newRow("text, not a picture, rendered unshown") << FileHolds::Text << false << false;
}

void ToolkitControlsTest::aPictureIsReadWhenFirstSeen() {
    QFETCH(FileHolds, holds);
    QFETCH(bool, shown);
    QFETCH(bool, stretchedPicture);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fileName = folder.filePath(QStringLiteral("picture.png"));
    PictureLabel label(fileName, QByteArrayLiteral("png"));
    label.resize(kLabelSize);

    // Written only after the label was made: a label that read it then would show nothing.
    if (holds == FileHolds::Picture)
        QVERIFY(twoColourPicture().save(fileName, "png"));
    if (holds == FileHolds::Text) {
        QFile text(fileName);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture\n");
    }
    if (shown) {
        label.show();
        // Read as it is shown, before its first paint: a screen reader asking then hears of an
        // image, as ever after.
        QCOMPARE(!label.pixmap().isNull(), stretchedPicture);
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->role() == QAccessible::Graphic,
                 stretchedPicture);
        QVERIFY(QTest::qWaitForWindowExposed(&label));
    }

    const QImage seen = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(seen.size(), kLabelSize);
    const int middle = kLabelSize.height() / 2;
    const QColor left = seen.pixelColor(1, middle);
    const QColor right = seen.pixelColor(kLabelSize.width() - 2, middle);
    if (stretchedPicture) {
        QCOMPARE(left, kLeft);
        QCOMPARE(right, kRight);
    } else {
        QVERIFY2(left != kLeft && right != kRight, "a blank label shows no picture");
        QCOMPARE(left, right);
    }
}

// As a scheme sets the digit panel's ground while it is on screen: what the screen shows after one
// turn of the event loop.
void ToolkitControlsTest::aPanelsNewGroundShowsAtOnce() {
    whirlomat::ColourPanel panel;
    panel.resize(kLabelSize);
    panel.setBackgroundColour(0x00800000);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCoreApplication::processEvents();
    panel.setBackgroundColour(0x00008000);
    QCoreApplication::processEvents();
    const QImage screen = panel.screen()->grabWindow(panel.winId()).toImage();
    QCOMPARE(screen.pixelColor(kLabelSize.width() / 2, kLabelSize.height() / 2),
             whirlomat::resolveColour(0x00008000, panel.palette()));
}

// A line every 8 pixels, the vertical ones 4 and the horizontal ones 3 pixels in from the edge, and
// an outline; "#" is a pixel of the grid's colour, along the row and the column just inside the
// outline, and along the outline.
void ToolkitControlsTest::aGridIsTheClassicCrossHatch() {
    const QSize size(45, 30);
    whirlomat::GridShape grid(Qt::black);
    grid.resize(size);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    grid.render(&image, {}, {}, QWidget::DrawChildren);
    const auto line = [&image](QPoint from, QPoint step, int count) {
        QString pixels;
        for (QPoint at = from; count-- > 0; at += step)
            pixels += image.pixel(at) == QColor(Qt::black).rgb() ? u'#' : u'.';
        return pixels;
    };
    const auto every8 = [](int count, int first) {
        QString pixels;
        for (int i = 1; i <= count; ++i)
            pixels += i % 8 == first ? u'#' : u'.';
        return pixels;
    };
    const int across = size.width() - 2;
    const int down = size.height() - 2;
    QCOMPARE(line({1, 1}, {1, 0}, across), every8(across, 4));
    QCOMPARE(line({1, 1}, {0, 1}, down), every8(down, 3));
    const QString full = QString(size.width(), u'#');
    QCOMPARE(line({0, 0}, {1, 0}, size.width()), full);
    QCOMPARE(line({0, size.height() - 1}, {1, 0}, size.width()), full);
    QCOMPARE(line({0, 0}, {0, 1}, size.height()), QString(size.height(), u'#'));
    QCOMPARE(line({size.width() - 1, 0}, {0, 1}, size.height()), QString(size.height(), u'#'));
}

// As the display window shows the part of the interval left, while it is on screen: "#" is the
// highlight along the middle of the channel, at 0, 10, ... 100.
void ToolkitControlsTest::aSelectionIsHighlightedAlongTheChannel() {
    ProbedSlider slider;
    slider.resize(320, 40);
    slider.setRange(0, 100);
    slider.setTickPosition(QSlider::TicksBothSides);
    slider.setTickInterval(10);
    slider.setValue(0);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    const auto band = [&slider] {
        QCoreApplication::processEvents();
        const QImage screen = slider.screen()->grabWindow(slider.winId()).toImage();
        const QRgb highlight = slider.palette().color(QPalette::Highlight).rgb();
        QString shown;
        // Between the marks, clear of the handle at 0.
        for (int value = 15; value < 100; value += 10)
            shown += screen.pixel(slider.handleCentre(value), slider.channelMiddle()) == highlight
                         ? u'#'
                         : u'.';
        return shown;
    };
    QCOMPARE(band(), QStringLiteral("........."));
    slider.setSelectionLength(40);
    QCOMPARE(band(), QStringLiteral("###......"));
    slider.setSelectionStart(30);
    QCOMPARE(band(), QStringLiteral("..####..."));
    slider.setSelectionLength(100);
    QCOMPARE(band(), QStringLiteral("..#######"));

    // From the handle's centre at the start to its centre at the end, and 5 pixels high.
    slider.setSelectionLength(40);
    QCoreApplication::processEvents();
    const QImage screen = slider.screen()->grabWindow(slider.winId()).toImage();
    const QRgb highlight = slider.palette().color(QPalette::Highlight).rgb();
    const int handle = slider.metric(QStyle::PM_SliderLength);
    const auto centre = [&slider, handle](int value) {
        return QStyle::sliderPositionFromValue(0, 100, value, slider.width() - handle) + handle / 2;
    };
    const int middle = slider.channelMiddle();
    QList<int> columns;
    for (int x = 0; x < screen.width(); ++x)
        if (screen.pixel(x, middle) == highlight)
            columns << x;
    QVERIFY(!columns.isEmpty());
    QCOMPARE(std::pair(columns.first(), columns.last()), std::pair(centre(30), centre(70)));
    QList<int> rows;
    for (int y = 0; y < screen.height(); ++y)
        if (screen.pixel(centre(50), y) == highlight)
            rows << y;
    QCOMPARE(rows, (QList<int>{middle - 2, middle - 1, middle, middle + 1, middle + 2}));
}

void ToolkitControlsTest::tickMarksStandClearOfTheFocusRing_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("tickInterval");
    QTest::addColumn<int>("value");
    QTest::addColumn<QSlider::TickPosition>("sides");
    QTest::newRow("every 10 of 100, the handle between two marks")
        << 100 << 10 << 55 << QSlider::TicksBothSides;
    QTest::newRow("every 1 of 10, as the display window's")
        << 10 << 1 << 0 << QSlider::TicksBothSides;
    QTest::newRow("above only, as the main window's") << 100 << 10 << 55 << QSlider::TicksAbove;
}

// A mark at the handle's centre for every tick, in the style's outline colour, as long as the style
// makes them and the end marks a pixel longer, all clear of the band the focus ring covers: "#" is
// a mark in a row of pixels, at each of the ten ticks and the end, counted from each edge.
void ToolkitControlsTest::tickMarksStandClearOfTheFocusRing() {
    QFETCH(int, maximum);
    QFETCH(int, tickInterval);
    QFETCH(int, value);
    QFETCH(QSlider::TickPosition, sides);
    using whirlomat::kFocusRingWidth;
    ProbedSlider slider;
    slider.resize(320, 40);
    slider.setRange(0, maximum);
    slider.setPageStep(maximum / 2);  // the marks' step where there is no tick interval
    slider.setTickPosition(sides);
    slider.setTickInterval(tickInterval);
    slider.setValue(value);
    const QImage picture = slider.grab().toImage();
    const QRgb outline = whirlomat::outlineColour(slider.palette()).rgb();
    const int handle = slider.metric(QStyle::PM_SliderLength);
    const int reach = slider.metric(QStyle::PM_SliderTickmarkOffset);
    QVERIFY(reach >= 2 && kFocusRingWidth + reach + 2 < slider.height() / 2 - 4);
    const auto marks = [&](int row) {
        QString shown;
        for (int tick = 0; tick <= maximum; tick += tickInterval) {
            const int x =
                QStyle::sliderPositionFromValue(0, maximum, tick, slider.width() - handle) +
                handle / 2;
            // The handle lies over the mark at its value.
            shown += tick == value ? u'h' : picture.pixel(x, row) == outline ? u'#' : u'.';
        }
        return shown;
    };
    const auto expected = [maximum, tickInterval, value](bool ends, bool others) {
        QString shown;
        for (int tick = 0; tick <= maximum; tick += tickInterval)
            shown += tick == value                                    ? u'h'
                     : (tick == 0 || tick == maximum ? ends : others) ? u'#'
                                                                      : u'.';
        return shown;
    };
    const QString none = expected(false, false);
    const QString ends = expected(true, false);
    const QString all = expected(true, true);
    const int bottom = slider.height() - 1;
    const bool below = sides == QSlider::TicksBothSides;
    QCOMPARE(marks(kFocusRingWidth), none);
    QCOMPARE(marks(bottom - kFocusRingWidth), none);
    QCOMPARE(marks(kFocusRingWidth + 1), ends);
    QCOMPARE(marks(bottom - kFocusRingWidth - 1), below ? ends : none);
    for (int row = kFocusRingWidth + 2; row <= kFocusRingWidth + reach; ++row) {
        QCOMPARE(marks(row), all);
        QCOMPARE(marks(bottom - row), below ? all : none);
    }
    QCOMPARE(marks(kFocusRingWidth + reach + 1), none);
    QCOMPARE(marks(bottom - kFocusRingWidth - reach - 1), none);
}

// Channel and handle are the style's: without marks, the slider as Qt's own draws it.
void ToolkitControlsTest::withoutMarksATickSliderIsQts() {
    whirlomat::TickSlider ours(Qt::Horizontal);
    QSlider qts(Qt::Horizontal);
    for (QSlider* slider : {static_cast<QSlider*>(&ours), &qts}) {
        slider->resize(320, 40);
        slider->setRange(0, 100);
        slider->setValue(55);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 11, 0)
    // Seen on Debian unstable: drawn in two steps, as ours are, Fusion's channel and handle come
    // out 87 pixels apart from Qt's one step.
    QEXPECT_FAIL("", "Qt 6.11's Fusion draws the channel and handle apart in two steps", Continue);
#endif
    QCOMPARE(ours.grab().toImage(), qts.grab().toImage());
}

QTEST_MAIN(ToolkitControlsTest)
#include "toolkit_controls_test.moc"
