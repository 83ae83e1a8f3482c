// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// Drawing on whole device pixels, on bare widgets at the scales a desktop uses: lines one logical
// pixel wide come out equally many device pixels wide wherever they lie, with hard edges, each
// within half a device pixel of its logical place; an outline is as thick on every side, and an
// outline and a fill cover their rectangles and nothing more. A text box's border is the base
// style's at whole scales and alike on every side at all of them.
//
// Each widget is rendered into a picture of the scale's device pixels, so one process sees every
// scale; one more test reads the widget as the screen shows it, at the screen's own ratio.

#include <QStyleOptionFrame>
#include <QtTest>
#include <cmath>

#include "toolkit/controls/text_box.h"
#include "toolkit/painting/device_pixels.h"

using whirlomat::DevicePixels;

namespace {

constexpr int kStep = 4;   // logical pixels from one grid line to the next
constexpr int kCells = 6;  // grid cells across and down
// The lines reach past the last line across them: where a line ends is seen on its own.
constexpr int kLineLength = kStep * kCells + kStep / 2;
const QRectF kOutlined(1, 1, 13, 9);  // logical, inside the widget
const QRectF kFilled(2, 13, 9, 5);    // below it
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

// An outline and a fill, nothing else.
class ShapesWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kGround);
        DevicePixels device(painter);
        device.outline(kOutlined, kInk);
        device.fill(kFilled, kInk);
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

// The device pixels from a logical rectangle's top-left corner to its bottom-right one (excluded),
// each corner on the device pixel nearest to it.
QRect onDevice(const QRectF& logical, qreal scale) {
    const auto nearest = [scale](qreal at) {
        return static_cast<int>(std::floor(at * scale + 0.5));
    };
    return QRect(QPoint(nearest(logical.left()), nearest(logical.top())),
                 QPoint(nearest(logical.right()) - 1, nearest(logical.bottom()) - 1));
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

constexpr QSize kBoxSize(40, 20);  // logical

// A text box (or a plain line edit) `offset` logical pixels into a parent of the window's ground,
// as drawn on a device of the given scale. It is empty: nothing but its border and ground show.
template <typename Box>
QImage boxPicture(int offset, qreal scale) {
    QWidget parent;
    parent.resize(kBoxSize + QSize(2 * offset + 2, 2 * offset + 2));
    auto* box = new Box(&parent);
    box->setGeometry(QRect(QPoint(offset, offset), kBoxSize));
    return renderAt(parent, scale);
}

struct ColourRun {
    QRgb colour;
    int first;
    int length;
};

// The runs of one colour each along a row (or a column) of device pixels.
QList<ColourRun> colourRuns(const QImage& image, Qt::Orientation along, int at) {
    const int count = along == Qt::Horizontal ? image.width() : image.height();
    QList<ColourRun> runs;
    for (int i = 0; i < count; ++i) {
        const QRgb pixel = along == Qt::Horizontal ? image.pixel(i, at) : image.pixel(at, i);
        if (!runs.isEmpty() && runs.last().colour == pixel)
            ++runs.last().length;
        else
            runs.append({pixel, i, 1});
    }
    return runs;
}

QString describe(const QList<ColourRun>& runs) {
    QStringList parts;
    for (const ColourRun& run : runs)
        parts << QStringLiteral("%1 from %2 for %3")
                     .arg(run.colour & 0xFFFFFFU, 6, 16, QLatin1Char('0'))
                     .arg(run.first)
                     .arg(run.length);
    return parts.join(QStringLiteral(", "));
}

int difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

}  // namespace

class ToolkitPaintingTest : public QObject {
    Q_OBJECT

private slots:
    void gridLinesAreEquallyWideOnWholeDevicePixels_data() { scales(); }
    void gridLinesAreEquallyWideOnWholeDevicePixels();
    void anOutlineIsEquallyThickOnEverySide_data() { scales(); }
    void anOutlineIsEquallyThickOnEverySide();
    void anOutlineAndAFillCoverTheirRectanglesAlone_data() { scales(); }
    void anOutlineAndAFillCoverTheirRectanglesAlone();
    void theGridOnTheScreenAtItsOwnRatio();
    void aTextBoxBorderIsTheBaseStylesAtWholeScales_data();
    void aTextBoxBorderIsTheBaseStylesAtWholeScales();
    void aTextBoxBorderIsAlikeOnEverySide_data() { scales(); }
    void aTextBoxBorderIsAlikeOnEverySide();
    void aTextBoxBorderLeavesThePainterAsItFoundIt();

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

// Every device pixel of the picture is ink exactly where the outline's band or the filled rectangle
// lies: no side reaches past the rectangle's corners, no fill past its edges.
void ToolkitPaintingTest::anOutlineAndAFillCoverTheirRectanglesAlone() {
    QFETCH(qreal, scale);
    QFETCH(int, offset);
    QFETCH(int, lineWidth);
    Placed<ShapesWidget> shapes(offset);
    const QImage image = renderAt(shapes.parent, scale);
    const QRect outlined = onDevice(kOutlined.translated(offset, offset), scale);
    const QRect filled = onDevice(kFilled.translated(offset, offset), scale);
    const QRegion ink = QRegion(outlined) -
                        QRegion(outlined.adjusted(lineWidth, lineWidth, -lineWidth, -lineWidth)) +
                        QRegion(filled);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inked = image.pixel(x, y) == kInk.rgb();
            QVERIFY2(inked == ink.contains(QPoint(x, y)),
                     qPrintable(QStringLiteral("device pixel %1,%2 is %3; the outline covers "
                                               "%4,%5 to %6,%7 and the fill %8,%9 to %10,%11")
                                    .arg(x)
                                    .arg(y)
                                    .arg(inked ? QStringLiteral("ink") : QStringLiteral("not ink"))
                                    .arg(outlined.left())
                                    .arg(outlined.top())
                                    .arg(outlined.right())
                                    .arg(outlined.bottom())
                                    .arg(filled.left())
                                    .arg(filled.top())
                                    .arg(filled.right())
                                    .arg(filled.bottom())));
        }
    }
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

void ToolkitPaintingTest::aTextBoxBorderIsTheBaseStylesAtWholeScales_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("tolerance");  // summed over the three channels
    QTest::newRow("1x") << 1.0 << 0 << 0;
    QTest::newRow("1x, 3 px from the origin") << 1.0 << 3 << 0;
    // The base style rounds the corners in logical pixels: their antialiased fringe may differ
    // by a few steps.
    QTest::newRow("2x") << 2.0 << 0 << 24;
    QTest::newRow("2x, 3 px from the origin") << 2.0 << 3 << 24;
}

// Where every logical pixel is whole device pixels, the border is the base style's own: its
// outline, its rounded corners, its shadow inside the top edge.
void ToolkitPaintingTest::aTextBoxBorderIsTheBaseStylesAtWholeScales() {
    QFETCH(qreal, scale);
    QFETCH(int, offset);
    QFETCH(int, tolerance);
    const QImage seen = boxPicture<whirlomat::TextBox>(offset, scale);
    const QImage expected = boxPicture<QLineEdit>(offset, scale);
    QCOMPARE(seen.size(), expected.size());
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            QVERIFY2(
                difference(seen.pixel(x, y), expected.pixel(x, y)) <= tolerance,
                qPrintable(QStringLiteral("device pixel %1,%2 of the text box is %3, the base "
                                          "style's line edit has %4 there")
                               .arg(x)
                               .arg(y)
                               .arg(seen.pixel(x, y) & 0xFFFFFFU, 6, 16, QLatin1Char('0'))
                               .arg(expected.pixel(x, y) & 0xFFFFFFU, 6, 16, QLatin1Char('0'))));
        }
    }
}

// Across the middle of each side, from the window's ground inwards: the base style's outline as
// many device pixels wide as one logical pixel, along the top edge its shadow as wide, then the
// box's ground; the far side the same in reverse. Each edge lies within half a device pixel of the
// box's logical edge.
void ToolkitPaintingTest::aTextBoxBorderIsAlikeOnEverySide() {
    QFETCH(qreal, scale);
    QFETCH(int, offset);
    QFETCH(int, lineWidth);
    // The colours as the base style draws them at scale 1.
    const QImage plain = boxPicture<QLineEdit>(1, 1.0);
    const QPoint middle(1 + kBoxSize.width() / 2, 1 + kBoxSize.height() / 2);
    const QRgb ground = plain.pixel(0, middle.y());
    const QRgb outline = plain.pixel(1, middle.y());
    const QRgb shadow = plain.pixel(middle.x(), 2);
    const QRgb inside = plain.pixel(middle);
    QVERIFY(QSet<QRgb>({ground, outline, shadow, inside}).size() == 4);

    const QImage image = boxPicture<whirlomat::TextBox>(offset, scale);
    const QRectF logical(QPointF(offset, offset), kBoxSize);
    for (Qt::Orientation along : {Qt::Horizontal, Qt::Vertical}) {
        const bool across = along == Qt::Horizontal;
        const qreal centre = across ? logical.center().y() : logical.center().x();
        QList<ColourRun> runs =
            colourRuns(image, along, static_cast<int>(std::floor(centre * scale)));
        const QString seen = describe(runs);
        if (!runs.isEmpty() && runs.first().colour == ground)
            runs.removeFirst();  // none at the origin
        const QList<QRgb> expected = across ? QList<QRgb>{outline, inside, outline, ground}
                                            : QList<QRgb>{outline, shadow, inside, outline, ground};
        QList<QRgb> colours;
        for (const ColourRun& run : runs)
            colours << run.colour;
        const qreal start = across ? logical.left() : logical.top();
        const qreal end = across ? logical.right() : logical.bottom();
        const auto message = [&] {
            return QStringLiteral(
                       "%1 through the middle at scale %2: %3; the box lies from %4 "
                       "to %5, a logical pixel is %6 device pixels")
                .arg(across ? QStringLiteral("left to right") : QStringLiteral("top to bottom"))
                .arg(scale)
                .arg(seen)
                .arg(start * scale)
                .arg(end * scale)
                .arg(lineWidth);
        };
        QVERIFY2(colours == expected, qPrintable(message()));
        const ColourRun& first = runs.first();
        const ColourRun& last = runs.at(runs.size() - 2);
        QVERIFY2(first.length == lineWidth && last.length == lineWidth &&
                     (across || runs.at(1).length == lineWidth),
                 qPrintable(message()));
        QVERIFY2(near(first.first, start, scale) && near(last.first + last.length, end, scale),
                 qPrintable(message()));
    }
}

// What the box draws after its border, its selection and its caret, keeps hard edges at
// fractional scales: the border leaves the painter's state as it found it.
void ToolkitPaintingTest::aTextBoxBorderLeavesThePainterAsItFoundIt() {
    whirlomat::TextBox box;
    box.resize(kBoxSize);
    QImage image(60, 30, QImage::Format_RGB32);
    image.setDevicePixelRatio(1.5);
    QPainter painter(&image);
    const QPen pen(Qt::red);
    painter.setPen(pen);
    const QTransform moved = QTransform::fromTranslate(2, 3);
    painter.setWorldTransform(moved);
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    QVERIFY(option.lineWidth > 0);
    box.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &box);
    QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
    QCOMPARE(painter.pen(), pen);
    QCOMPARE(painter.brush(), QBrush());
    QCOMPARE(painter.worldTransform(), moved);
}

QTEST_MAIN(ToolkitPaintingTest)
#include "toolkit_painting_test.moc"
