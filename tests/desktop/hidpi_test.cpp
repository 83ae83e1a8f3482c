// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// At a device pixel ratio of 2 (QT_SCALE_FACTOR=2 on a real X11 display) the window keeps its
// physical size and its layout, and what it draws uses the extra pixels: edges as thin as at a
// ratio of 1, the end picture scaled smoothly and the icon taken from its large sizes.
//
// Runs under Xvfb through run_under.py; the layout and pictures at a ratio of 1 come from a second
// program, window_probe, started on the same display with QT_SCALE_FACTOR=1.

#include <QProcess>
#include <QSet>
#include <QtTest>

#include "main_window/colour_schemes.h"
#include "window_fixture.h"
#include "window_probe.h"

using whirlomat::testing::DeviceLayout;

namespace {

constexpr qreal kRatio = 2.0;

// Pixels of neither colour: the antialiased edge between ground and ink.
qsizetype edgePixels(const QImage& image, QRgb ground, QRgb ink) {
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) | 0xFF000000U;
            if (p != (ground | 0xFF000000U) && p != (ink | 0xFF000000U))
                ++count;
        }
    return count;
}

qsizetype pixelsOf(const QImage& image, QRgb colour) {
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) | 0xFF000000U) == (colour | 0xFF000000U) ? 1 : 0;
    return count;
}

QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

}  // namespace

class HiDpiTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { openWindow(); }
    void cleanup() { window.reset(); }

    void theWindowRunsAtTwiceTheDevicePixels();
    void theLayoutScalesAsAWhole();
    void theNativeWindowHasTwiceThePixels();
    void digitEdgesAreAsThinAsAtOneToOne();
    void theGridKeepsItsSpacingAndHardEdges();
    void theEndPictureIsScaledSmoothly();
    void theWindowIconHasItsLargeSizes();

private:
    // The same window at a ratio of 1, from window_probe.
    DeviceLayout singleLayout_;
    QImage singleDigit_;
    QImage singleGrid_;
};

void HiDpiTest::initTestCase() {
    QTemporaryDir pictures;
    QVERIFY(pictures.isValid());
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(WHIRLOMAT_WINDOW_PROBE), {pictures.path()});
    QVERIFY2(probe.waitForFinished(30000), "the probe at a scale factor of 1 did not end");
    QVERIFY2(probe.exitCode() == 0, probe.readAllStandardError().constData());
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    QVERIFY2(output.contains(QStringLiteral("\nratio 1\n")), qPrintable(output));
    singleLayout_ = whirlomat::testing::parseLayout(output);
    singleDigit_.load(pictures.filePath(QStringLiteral("digit.png")));
    singleGrid_.load(pictures.filePath(QStringLiteral("grid.png")));
    QVERIFY(!singleDigit_.isNull() && !singleGrid_.isNull());
    singleDigit_ = singleDigit_.convertToFormat(QImage::Format_RGB32);
    singleGrid_ = singleGrid_.convertToFormat(QImage::Format_RGB32);
}

void HiDpiTest::theWindowRunsAtTwiceTheDevicePixels() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(window->devicePixelRatioF(), kRatio);
}

void HiDpiTest::theLayoutScalesAsAWhole() {
    const DeviceLayout& single = singleLayout_;
    const DeviceLayout doubled = whirlomat::testing::deviceLayout(*window);
    QCOMPARE(doubled.keys(), single.keys());
    QVERIFY(doubled.size() > 25);
    for (auto it = single.cbegin(); it != single.cend(); ++it) {
        const QRect expected(it->topLeft() * 2, it->size() * 2);
        const QRect actual = doubled.value(it.key());
        // The menu bar's height comes from font metrics, which may round differently; it moves
        // nothing inside the client area, where every place is exact.
        const int slack = it.key() == QStringLiteral("window") ? 4 : 0;
        const bool same = std::abs(actual.x() - expected.x()) <= slack &&
                          std::abs(actual.y() - expected.y()) <= slack &&
                          std::abs(actual.width() - expected.width()) <= slack &&
                          std::abs(actual.height() - expected.height()) <= slack;
        QVERIFY2(same, qPrintable(QStringLiteral("%1: %2,%3 %4x%5 at 2x, %6,%7 %8x%9 expected")
                                      .arg(it.key())
                                      .arg(actual.x())
                                      .arg(actual.y())
                                      .arg(actual.width())
                                      .arg(actual.height())
                                      .arg(expected.x())
                                      .arg(expected.y())
                                      .arg(expected.width())
                                      .arg(expected.height())));
    }
}

// What the X server really holds: the window's own pixels, read with xwininfo.
void HiDpiTest::theNativeWindowHasTwiceThePixels() {
    if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        QSKIP("xwininfo is not installed (Debian package x11-utils)");
    QProcess info;
    info.start(QStringLiteral("xwininfo"),
               {QStringLiteral("-id"), QString::number(window->windowHandle()->winId())});
    QVERIFY(info.waitForFinished(10000));
    const QString output = QString::fromUtf8(info.readAllStandardOutput());
    const auto field = [&output](const char* name) {
        const QRegularExpression pattern(QString::fromLatin1(name) + QStringLiteral(":\\s*(\\d+)"));
        return pattern.match(output).captured(1).toInt();
    };
    QCOMPARE(field("Width"), window->width() * 2);
    QCOMPARE(field("Height"), window->height() * 2);
}

void HiDpiTest::digitEdgesAreAsThinAsAtOneToOne() {
    const QImage doubled = whirlomat::testing::digitPicture(*window);
    const QImage& single = singleDigit_;
    QCOMPARE(doubled.size(), single.size() * 2);
    const QRgb ground = single.pixel(1, 1);
    const QRgb ink =
        whirlomat::resolveColour(whirlomat::scheme::kFluro.digit, window->palette()).rgb();
    QCOMPARE(doubled.pixel(2, 2), ground);

    // The same glyph covers four times the pixels; its antialiased rim is one pixel wide at
    // either ratio, so it has about twice the pixels at 2x. A picture scaled up from 1x would
    // have four times as many (pixel doubling) or more (smoothing).
    const qsizetype inkSingle = pixelsOf(single, ink);
    const qsizetype inkDoubled = pixelsOf(doubled, ink);
    QVERIFY(inkSingle > 500);
    QVERIFY2(inkDoubled > 3.5 * inkSingle && inkDoubled < 4.5 * inkSingle,
             qPrintable(QStringLiteral("ink %1 at 1x, %2 at 2x").arg(inkSingle).arg(inkDoubled)));
    const qsizetype rimSingle = edgePixels(single, ground, ink);
    const qsizetype rimDoubled = edgePixels(doubled, ground, ink);
    QVERIFY2(rimDoubled < 3 * rimSingle,
             qPrintable(QStringLiteral("rim %1 at 1x, %2 at 2x").arg(rimSingle).arg(rimDoubled)));
}

// The strip of the grid left of the first cell lies on the bare ground: only the grid's colour and
// the ground's, and the hatch lines at the same physical spacing as at 1x.
void HiDpiTest::theGridKeepsItsSpacingAndHardEdges() {
    const QImage doubled = whirlomat::testing::gridPicture(*window);
    const QImage& single = singleGrid_;
    QCOMPARE(doubled.size(), single.size() * 2);
    QCOMPARE(coloursOf(doubled).size(), 2);
    QCOMPARE(coloursOf(single).size(), 2);
    // Rows that are all grid colour are the horizontal hatch lines.
    const auto lineRows = [](const QImage& image) {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) {
            bool full = true;
            for (int x = 0; x < image.width() && full; ++x)
                full = (image.pixel(x, y) | 0xFF000000U) == 0xFFFFFFFFU;
            rows += full ? 1 : 0;
        }
        return rows;
    };
    QVERIFY(lineRows(single) > 10);
    QCOMPARE(lineRows(doubled), 2 * lineRows(single));
}

void HiDpiTest::theEndPictureIsScaledSmoothly() {
    auto* picture = child<QLabel>(*window, "imgStop");
    picture->show();
    const QImage doubled = window
                               ->grab(picture->geometry().translated(
                                   picture->parentWidget()->mapTo(window.get(), QPoint())))
                               .toImage();
    QCOMPARE(doubled.size(), picture->size() * 2);
    // The picture has 128 colours; stretching it smoothly blends neighbours into new ones.
    QVERIFY2(coloursOf(doubled).size() > 1000,
             qPrintable(QString::number(coloursOf(doubled).size())));
}

void HiDpiTest::theWindowIconHasItsLargeSizes() {
    const QIcon icon = window->windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QImage large = icon.pixmap(QSize(64, 64), kRatio).toImage();
    large.setDevicePixelRatio(1);  // compare the pixels alone
    const QImage drawn(QStringLiteral(":/icons/hicolor/128x128/apps/whirlomat.png"));
    QCOMPARE(large.size(), QSize(128, 128));
    QCOMPARE(large.convertToFormat(QImage::Format_ARGB32),
             drawn.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
