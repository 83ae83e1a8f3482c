// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// Drawing on whole device pixels, on bare widgets at the scales a desktop uses: lines one logical
// pixel wide come out equally many device pixels wide wherever they lie, with hard edges, each
// within half a device pixel of its logical place; an outline is as thick on every side.
//
// Each widget is rendered into a picture of the scale's device pixels, so one process sees every
// scale; one more test reads the widget as the screen shows it, at the screen's own ratio.

#include <QtTest>
#include <cmath>

#include "toolkit/painting/device_pixels.h"

using whirlomat::DevicePixels;

namespace {

constexpr int kStep = 4;   // logical pixels from one grid line to the next
constexpr int kCells = 6;  // grid cells across and down
// The lines reach past the last line across them: where a line ends is seen on its own.
constexpr int kLineLength = kStep * kCells + kStep / 2;
const QRectF kOutlined(1, 1, 13, 9);  // logical, inside the widget
const QColor kGround = Qt::white;
const QColor kInk = Qt::black;

// A grid of lines one logical pixel wide, as the digit panel's grid is drawn.
class GridWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kGround);
        DevicePixels device(painter);
        for (int at = 0; at <= kStep * kCells; at += kStep) {
            device.verticalLine(at, 0, kLineLength, kInk);
            device.horizontalLine(at, 0, kLineLength, kInk);
        }
    }
};

// The outline of a rectangle, as the grid panel's border is drawn; afterwards the painter should be
// back on logical pixels, which a filled logical square beside it shows.
class OutlineWidget : public QWidget {
public:
    using QWidget::QWidget;
    static constexpr QRect kSquareAfter{20, 4, 2, 3};  // across the outline's middle row

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kGround);
        {
            DevicePixels device(painter);
            device.outline(kOutlined, kInk);
        }
        painter.fillRect(kSquareAfter, kInk);
    }
};

// A bare widget placed `offset` logical pixels into a plain parent, as a control sits in a window.
// It is one logical pixel larger than what it draws, so nothing it draws is clipped.
template <typename Widget>
struct Placed {
    explicit Placed(int offset) : widget(new Widget(&parent)) {
        QPalette ground;
        ground.setColor(QPalette::Window, kGround);
        parent.setPalette(ground);
        parent.setAutoFillBackground(true);
        parent.resize(offset + kLineLength + 2, offset + kLineLength + 2);
        widget->setGeometry(offset, offset, kLineLength + 1, kLineLength + 1);
    }
    QWidget parent;
    Widget* widget;
};

// The parent and its child as drawn on a device of the given scale.
QImage renderAt(QWidget& parent, qreal scale) {
    QImage image(static_cast<int>(std::ceil(parent.width() * scale)),
                 static_cast<int>(std::ceil(parent.height() * scale)), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(kGround);
    parent.render(&image);
    return image;
}

struct Run {
    int first;
    int length;
    int end() const { return first + length; }
};

// The runs of ink along a row (or a column) of device pixels.
QList<Run> inkRuns(const QImage& image, Qt::Orientation along, int at) {
    const int count = along == Qt::Horizontal ? image.width() : image.height();
    QList<Run> runs;
    for (int i = 0; i < count; ++i) {
        const QRgb pixel = along == Qt::Horizontal ? image.pixel(i, at) : image.pixel(at, i);
        if (pixel != kInk.rgb())
            continue;
        if (!runs.isEmpty() && runs.last().end() == i)
            ++runs.last().length;
        else
            runs.append({i, 1});
    }
    return runs;
}

// A device pixel of neither colour is a soft, half-covered edge.
QString softEdge(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kInk.rgb() && image.pixel(x, y) != kGround.rgb())
                return QStringLiteral("a soft edge at device pixel %1,%2").arg(x).arg(y);
    return {};
}

bool near(int device, qreal logical, qreal scale) {
    return std::abs(device - logical * scale) <= 0.5;
}

QString describe(const QList<Run>& runs) {
    QStringList parts;
    for (const Run& run : runs)
        parts << QStringLiteral("%1+%2").arg(run.first).arg(run.length);
    return parts.join(QLatin1Char(' '));
}

// What is wrong with a grid drawn `offset` logical pixels from the picture's origin: lines of
// `lineWidth` device pixels, each on its logical place, ends included.
QString gridFault(const QImage& image, qreal scale, int offset, int lineWidth) {
    if (QString soft = softEdge(image); !soft.isEmpty())
        return soft;
    const int insideFirstCell = static_cast<int>(std::floor((offset + kStep / 2.0) * scale));
    for (Qt::Orientation along : {Qt::Horizontal, Qt::Vertical}) {
        const QString lines = along == Qt::Horizontal ? QStringLiteral("vertical lines")
                                                      : QStringLiteral("horizontal lines");
        const QList<Run> runs = inkRuns(image, along, insideFirstCell);
        if (runs.size() != kCells + 1)
            return QStringLiteral("%1 %2 seen, %3 drawn: %4")
                .arg(runs.size())
                .arg(lines)
                .arg(kCells + 1)
                .arg(describe(runs));
        for (int i = 0; i < runs.size(); ++i) {
            const qreal logical = offset + i * kStep;
            if (runs[i].length != lineWidth || !near(runs[i].first, logical, scale))
                return QStringLiteral(
                           "%1 at logical %2 cover device pixels %3, expected %4 "
                           "from within half a pixel of %5")
                    .arg(lines)
                    .arg(logical)
                    .arg(describe({runs[i]}))
                    .arg(lineWidth)
                    .arg(logical * scale);
        }
        // Along the first line: one stretch from its logical start to its logical end.
        const QList<Run> line = inkRuns(
            image, along == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal, runs.first().first);
        if (line.size() != 1 || !near(line[0].first, offset, scale) ||
            !near(line[0].end(), offset + kLineLength, scale))
            return QStringLiteral("the first of the %1 covers %2, expected %3 to %4")
                .arg(lines, describe(line))
                .arg(offset * scale)
                .arg((offset + kLineLength) * scale);
    }
    return {};
}

}  // namespace

class ToolkitPaintingTest : public QObject {
    Q_OBJECT

private slots:
    void gridLinesAreEquallyWideOnWholeDevicePixels_data() { scales(); }
    void gridLinesAreEquallyWideOnWholeDevicePixels();
    void anOutlineIsEquallyThickOnEverySide_data() { scales(); }
    void anOutlineIsEquallyThickOnEverySide();
    void theGridOnTheScreenAtItsOwnRatio();

private:
    static void scales();
};

void ToolkitPaintingTest::scales() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("offset");     // logical pixels from the parent's origin
    QTest::addColumn<int>("lineWidth");  // of one logical pixel, in device pixels
    const struct {
        const char* name;
        qreal scale;
        int lineWidth;
    } rows[] = {{"1x", 1.0, 1}, {"1.25x", 1.25, 1}, {"1.5x", 1.5, 2}, {"2x", 2.0, 2}};
    for (const auto& row : rows) {
        QTest::newRow(row.name) << row.scale << 0 << row.lineWidth;
        QTest::addRow("%s, 3 px from the origin", row.name) << row.scale << 3 << row.lineWidth;
    }
}

void ToolkitPaintingTest::gridLinesAreEquallyWideOnWholeDevicePixels() {
    QFETCH(qreal, scale);
    QFETCH(int, offset);
    QFETCH(int, lineWidth);
    Placed<GridWidget> grid(offset);
    const QImage image = renderAt(grid.parent, scale);
    const QString fault = gridFault(image, scale, offset, lineWidth);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void ToolkitPaintingTest::anOutlineIsEquallyThickOnEverySide() {
    QFETCH(qreal, scale);
    QFETCH(int, offset);
    QFETCH(int, lineWidth);
    Placed<OutlineWidget> outlined(offset);
    const QImage image = renderAt(outlined.parent, scale);
    const QString soft = softEdge(image);
    QVERIFY2(soft.isEmpty(), qPrintable(soft));

    const QRectF logical = kOutlined.translated(offset, offset);
    const int middleRow = static_cast<int>(std::floor(logical.center().y() * scale));
    const int middleColumn = static_cast<int>(std::floor(logical.center().x() * scale));
    for (Qt::Orientation along : {Qt::Horizontal, Qt::Vertical}) {
        const bool across = along == Qt::Horizontal;
        const QList<Run> sides = inkRuns(image, along, across ? middleRow : middleColumn);
        const qreal start = across ? logical.left() : logical.top();
        const qreal end = across ? logical.right() : logical.bottom();
        // The square drawn after the outline lies in the middle row too.
        QVERIFY2(sides.size() == (across ? 3 : 2), qPrintable(describe(sides)));
        const Run first = sides[0];
        const Run second = sides[1];
        QVERIFY2(first.length == lineWidth && second.length == lineWidth,
                 qPrintable(QStringLiteral("sides %1 device pixels thick, expected %2")
                                .arg(describe(sides))
                                .arg(lineWidth)));
        QVERIFY2(near(first.first, start, scale) && near(second.end(), end, scale),
                 qPrintable(QStringLiteral("the outline covers %1, the rectangle is %2 to %3")
                                .arg(describe(sides))
                                .arg(start * scale)
                                .arg(end * scale)));
    }

    // After the outline the painter draws in logical pixels again.
    const QRect square = OutlineWidget::kSquareAfter.translated(offset, offset);
    const QList<Run> after = inkRuns(image, Qt::Horizontal, middleRow);
    QVERIFY(!after.isEmpty());
    QVERIFY2(near(after.last().first, square.left(), scale) &&
                 near(after.last().end(), square.left() + square.width(), scale),
             qPrintable(QStringLiteral("a logical square at %1 to %2 covers %3")
                            .arg(square.left())
                            .arg(square.left() + square.width())
                            .arg(describe(after))));
}

// The grid as the screen shows it, at whatever ratio the screen has: run once more with
// QT_SCALE_FACTOR set.
void ToolkitPaintingTest::theGridOnTheScreenAtItsOwnRatio() {
    constexpr int offset = 3;
    Placed<GridWidget> grid(offset);
    grid.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid.parent));
    const QImage image = grid.parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = grid.parent.devicePixelRatioF();
    QCOMPARE(image.devicePixelRatio(), scale);
    const int lineWidth = std::max(1, static_cast<int>(std::floor(scale + 0.5)));
    const QString fault = gridFault(image, scale, offset, lineWidth);
    QVERIFY2(fault.isEmpty(),
             qPrintable(QStringLiteral("at a ratio of %1: %2").arg(scale).arg(fault)));
}

QTEST_MAIN(ToolkitPaintingTest)
#include "toolkit_painting_test.moc"
