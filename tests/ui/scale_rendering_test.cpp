// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The main window's picture at scale factors 1 to 2 on the offscreen platform: the grid keeps its
// spacing and line width in logical pixels, the picture at 2 is the picture at 1 enlarged, and at
// fractional scales the grid lines and the slider's tick marks are all equally dark and the
// borders of panels and boxes alike on every side.
//
// A scale factor is fixed for a process's life, so the test runs itself once per factor with
// "--draw FILE", which saves the client area with the grid shown. It finds itself by the path its
// build gives it: under qemu-user, the running process's own path names the emulator. It starts
// itself with posix_spawn, not QProcess: Qt 6.4 starts a program with clone(CLONE_PIDFD), which
// qemu-user refuses before 8.0 (Debian 12 has 7.2), and there no QProcess starts at all.

#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QStyleOptionSlider>
#include <QtTest>
#include <cmath>
#include <vector>

#include "main_window/main_window.h"
#include "widget_lookup.h"

namespace {

const QList<qreal> kScales = {1.0, 1.25, 1.5, 1.75, 2.0};

int drawWindow(const QString& file) {
    whirlomat::MainWindow window(whirlomat::monotonicClock());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    child<QAction>(window, "mnogrideShow")->trigger();
    // The focus ring would lie over the slider's edges, where the tick marks are measured.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    return window.centralWidget()->grab().toImage().save(file) ? 0 : 2;
}

// Runs this program once more with "--draw FILE" at a scale factor and waits for it to end: its
// exit status, or -1 when it could not be started or did not exit.
int drawInOwnProcess(qreal scale, const QString& file) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    QByteArrayList texts = {QByteArrayLiteral(WHIRLOMAT_SCALE_RENDERING_PROGRAM),
                            QByteArrayLiteral("--draw"), QFile::encodeName(file)};
    const qsizetype argumentCount = texts.size();
    for (const QString& variable : environment.toStringList())
        texts << variable.toLocal8Bit();
    std::vector<char*> arguments;
    std::vector<char*> variables;
    for (qsizetype i = 0; i < texts.size(); ++i)
        (i < argumentCount ? arguments : variables).push_back(texts[i].data());
    arguments.push_back(nullptr);
    variables.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), variables.data()) !=
        0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

QRect toDevice(const QRect& logical, qreal scale) {
    return {static_cast<int>(std::lround(logical.x() * scale)),
            static_cast<int>(std::lround(logical.y() * scale)),
            static_cast<int>(std::lround(logical.width() * scale)),
            static_cast<int>(std::lround(logical.height() * scale))};
}

int difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// A run of neighbouring lines (columns or rows) that all pass a test.
struct Run {
    int first;
    int length;
};

template <typename Test>
QList<Run> runs(int count, Test passes) {
    QList<Run> found;
    for (int i = 0; i < count; ++i) {
        if (!passes(i))
            continue;
        if (!found.isEmpty() && found.last().first + found.last().length == i)
            ++found.last().length;
        else
            found.append({i, 1});
    }
    return found;
}

QString describe(const QList<Run>& found) {
    QStringList parts;
    for (const Run& run : found)
        parts << QStringLiteral("%1+%2").arg(run.first).arg(run.length);
    return parts.join(QLatin1Char(' '));
}

}  // namespace

class ScaleRenderingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void gridLinesScaleWithTheFactor_data();
    void gridLinesScaleWithTheFactor();
    void twiceTheScaleIsTheSamePictureEnlarged();
    void tickMarksAreEquallyDark_data();
    void tickMarksAreEquallyDark();
    void bordersAreAlikeOnEverySide_data();
    void bordersAreAlikeOnEverySide();

private:
    QImage picture(qreal scale) const { return pictures_.value(scale); }

    std::unique_ptr<whirlomat::MainWindow> window_;  // logical places, the same at every scale
    QMap<qreal, QImage> pictures_;
};

void ScaleRenderingTest::initTestCase() {
    window_ = std::make_unique<whirlomat::MainWindow>(whirlomat::monotonicClock());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (qreal scale : kScales) {
        const QString file = folder.filePath(QStringLiteral("window-%1.png").arg(scale));
        const int status = drawInOwnProcess(scale, file);
        QVERIFY2(
            status == 0,
            qPrintable(QStringLiteral("drawing at scale %1: status %2").arg(scale).arg(status)));
        QImage image(file);
        QVERIFY(!image.isNull());
        image = image.convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        QCOMPARE(image.size(), toDevice(window_->centralWidget()->rect(), scale).size());
        pictures_.insert(scale, image);
    }
}

void ScaleRenderingTest::gridLinesScaleWithTheFactor_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("width");
    // Every 8 logical pixels, one logical pixel wide, rounded to whole device pixels.
    QTest::newRow("1") << 1.0 << 8 << 1;
    QTest::newRow("1.25") << 1.25 << 10 << 1;
    QTest::newRow("1.5") << 1.5 << 12 << 2;
    QTest::newRow("1.75") << 1.75 << 14 << 2;
    QTest::newRow("2") << 2.0 << 16 << 2;
}

// The strip of the grid left of the first cell lies on the bare ground: there, columns and rows
// all in the grid's white are its lines.
void ScaleRenderingTest::gridLinesScaleWithTheFactor() {
    QFETCH(qreal, scale);
    QFETCH(int, spacing);
    QFETCH(int, width);
    const QImage image = picture(scale);
    const QWidget* grid = child(*window_, "shpGrid");
    const QWidget* cell = child(*window_, "Label1(0)");
    const QRect strip = toDevice(
        QRect(QPoint(grid->x() + 2, grid->y() + 2), QPoint(cell->x() - 3, grid->y() + 200)), scale);
    const auto white = [&](int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); };
    const QList<Run> columns = runs(strip.width(), [&](int i) {
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            if (!white(strip.left() + i, y))
                return false;
        return true;
    });
    const QList<Run> rows = runs(strip.height(), [&](int i) {
        for (int x = strip.left(); x <= strip.right(); ++x)
            if (!white(x, strip.top() + i))
                return false;
        return true;
    });
    QVERIFY2(columns.size() >= 8, qPrintable(describe(columns)));
    QVERIFY2(rows.size() >= 20, qPrintable(describe(rows)));
    for (const QList<Run>* lines : {&columns, &rows}) {
        for (qsizetype i = 0; i < lines->size(); ++i) {
            QVERIFY2(lines->at(i).length == width, qPrintable(describe(*lines)));
            if (i > 0)
                QVERIFY2(lines->at(i).first - lines->at(i - 1).first == spacing,
                         qPrintable(describe(*lines)));
        }
    }
    // The ground between the lines shows through, and is not grey from half-covered pixels.
    const QRgb between =
        image.pixel(strip.left() + columns[0].first + width, strip.top() + rows[0].first + width);
    QVERIFY(between != qRgb(255, 255, 255));
}

namespace {

// A part of the slider as the style places it, in the client area's logical pixels.
QRect partOf(const QSlider& slider, const QWidget& client, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.value();
    option.sliderValue = slider.value();
    option.tickPosition = slider.tickPosition();
    option.tickInterval = slider.tickInterval();
    const QRect rect = slider.style()->subControlRect(QStyle::CC_Slider, &option, part, &slider);
    return rect.translated(slider.mapTo(&client, QPoint()));
}

}  // namespace

// Each 2 x 2 block at scale 2 averages to the pixel at scale 1. Text is drawn from hinted outlines
// at each size, and the slider's handle from antialiased curves, so their edges differ: the cells,
// the labels, the buttons, the text boxes, the handle and the rounded ends of the channel are left
// out. So are the corners of the
// etched borders, where a dark and a light line meet and the 2 x 2 block holds some of each.
// Everything else (borders, grid, band, the slider's channel and marks) must match.
void ScaleRenderingTest::twiceTheScaleIsTheSamePictureEnlarged() {
    const QImage single = picture(1.0);
    const QImage doubled = picture(2.0);
    QCOMPARE(doubled.size(), single.size() * 2);
    QRegion text;
    const QWidget* client = window_->centralWidget();
    for (const QWidget* widget : client->findChildren<QWidget*>()) {
        if (widget->isVisible() &&
            (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
             qobject_cast<const QLineEdit*>(widget))) {
            text += QRect(widget->mapTo(client, QPoint()), widget->size());
        }
    }
    // The handle casts a shadow a pixel or two beyond its place.
    const auto* slider = child<QSlider>(*window_, "sldSpeed");
    text += partOf(*slider, *client, QStyle::SC_SliderHandle).adjusted(-2, -2, 2, 2);
    const QRect channel = partOf(*slider, *client, QStyle::SC_SliderGroove);
    text += QRect(channel.left() - 1, channel.top() - 1, 5, channel.height() + 2);
    text += QRect(channel.right() - 3, channel.top() - 1, 5, channel.height() + 2);
    for (const char* name : {"Frame2", "frmControl"}) {
        const QWidget* panel = child(*window_, name);
        const QRect r(panel->mapTo(client, QPoint()), panel->size());
        for (const QPoint& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            text += QRect(corner - QPoint(2, 2), QSize(5, 5));
    }
    constexpr int kTolerance = 24;  // summed over the three channels
    int compared = 0;
    QStringList mismatches;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            if (text.contains(QPoint(x, y)))
                continue;
            int r = 0, g = 0, b = 0;
            for (const QPoint& d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = doubled.pixel(2 * x + d.x(), 2 * y + d.y());
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            const QRgb average = qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4);
            ++compared;
            if (difference(average, single.pixel(x, y)) > kTolerance && mismatches.size() < 10)
                mismatches << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    QVERIFY(compared > single.width() * single.height() / 3);
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char(' '))));
}

void ScaleRenderingTest::tickMarksAreEquallyDark_data() {
    QTest::addColumn<qreal>("scale");
    for (qreal scale : kScales)
        QTest::addRow("%g", scale) << scale;
}

// The row through all of the slider's 51 tick marks: every mark not under the handle has the
// same summed difference from the ground, and so has every vertical grid line in the strip.
void ScaleRenderingTest::tickMarksAreEquallyDark() {
    QFETCH(qreal, scale);
    const QImage image = picture(scale);
    auto* slider = child<QSlider>(*window_, "sldSpeed");
    const QWidget* client = window_->centralWidget();
    const QRect area = toDevice(QRect(slider->mapTo(client, QPoint()), slider->size()), scale);
    const QRect covered = toDevice(partOf(*slider, *client, QStyle::SC_SliderHandle), scale);

    const auto darkness = [&](int y, const Run& run, QRgb ground) {
        int sum = 0;
        for (int x = run.first; x < run.first + run.length; ++x)
            sum += difference(image.pixel(x, y), ground);
        return sum;
    };
    // The row with the most marks lies across all of them.
    QList<Run> best;
    int bestRow = -1;
    QRgb ground = 0;
    for (int y = area.top(); y < area.top() + area.height() / 2; ++y) {
        const QRgb rowGround = image.pixel(area.left(), y);
        QList<Run> marks = runs(image.width(), [&](int x) {
            return x >= area.left() && x < area.right() && image.pixel(x, y) != rowGround;
        });
        if (marks.size() > best.size()) {
            best = marks;
            bestRow = y;
            ground = rowGround;
        }
    }
    QVERIFY2(best.size() >= 51, qPrintable(describe(best)));
    QList<int> dark;
    for (const Run& run : best) {
        if (run.first + run.length > covered.left() && run.first <= covered.right())
            continue;
        dark << darkness(bestRow, run, ground);
    }
    QVERIFY(dark.size() >= 45);
    for (int d : dark)
        QVERIFY2(d == dark.first(), qPrintable(describe(best)));
}

void ScaleRenderingTest::bordersAreAlikeOnEverySide_data() {
    QTest::addColumn<qreal>("scale");
    for (qreal scale : kScales)
        QTest::addRow("%g", scale) << scale;
}

// Across each edge of the controls panel's etched border and of every text box, the border's pixels
// (neither the ground inside nor the one outside) are the same colours in the same order, read
// left to right or top to bottom: no side thicker or fainter. A text box's top edge has a shadow
// inside it by design, after the same outline.
void ScaleRenderingTest::bordersAreAlikeOnEverySide() {
    QFETCH(qreal, scale);
    const QImage image = picture(scale);
    const QWidget* client = window_->centralWidget();
    const int reach = static_cast<int>(std::ceil(3 * scale));
    // The border pixels on the line from `from` in steps of `step` across one edge.
    const auto across = [&](QPoint from, QPoint step, QRgb outside, QRgb inside) {
        QList<QRgb> border;
        for (int i = 0; i < 2 * reach; ++i) {
            const QRgb p = image.pixel(from + i * step);
            if (p != outside && p != inside)
                border << p;
        }
        return border;
    };
    const auto describeColours = [](const QList<QRgb>& colours) {
        QStringList names;
        for (QRgb c : colours)
            names << QString::number(c & 0xFFFFFFU, 16);
        return names.join(QLatin1Char(' '));
    };
    // numberBox stands on the hatched band, which leaves it no plain ground outside.
    const QStringList boxes = {QStringLiteral("frmControl"), QStringLiteral("txtInterval"),
                               QStringLiteral("txtloop"), QStringLiteral("txtMulti"),
                               QStringLiteral("txtCopy")};
    for (const QString& name : boxes) {
        const QWidget* widget = child(*window_, qPrintable(name));
        const QRect r = toDevice(QRect(widget->mapTo(client, QPoint()), widget->size()), scale);
        const QPoint middle = r.center();
        // The texts stand at the left: the ground inside is sampled at the right.
        const QRgb inside = image.pixel(r.right() - 2 * reach, middle.y());
        const QRgb outside = image.pixel(r.left() - reach, middle.y() + reach);
        const QList<QRgb> left = across({r.left() - reach, middle.y()}, {1, 0}, outside, inside);
        const QList<QRgb> right =
            across({r.right() + 1 - reach, middle.y()}, {1, 0}, outside, inside);
        QVERIFY(!left.isEmpty());
        QVERIFY2(left == right,
                 qPrintable(name + QStringLiteral(": left ") + describeColours(left) +
                            QStringLiteral(", right ") + describeColours(right)));
        const bool panel = name == QStringLiteral("frmControl");
        // A text box's column is taken where the ground inside was, clear of its text.
        const int column = panel ? middle.x() : r.right() - 2 * reach;
        const QList<QRgb> top = across({column, r.top() - reach}, {0, 1}, outside, inside);
        const QList<QRgb> bottom =
            across({column, r.bottom() + 1 - reach}, {0, 1}, outside, inside);
        QVERIFY2(
            (panel ? top == left : top.size() > left.size() && top.first(left.size()) == left) &&
                bottom == left,
            qPrintable(name + QStringLiteral(": top ") + describeColours(top) +
                       QStringLiteral(", bottom ") + describeColours(bottom) +
                       QStringLiteral(", left ") + describeColours(left)));
    }
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--draw") == 0)
        return drawWindow(QString::fromLocal8Bit(argv[2]));
    ScaleRenderingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "scale_rendering_test.moc"
