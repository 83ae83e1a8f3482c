// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The colours that name desktop palette roles follow the desktop palette while the window is
// shown: switching between a light and a dark application palette recolours the cells, the
// ground behind them and the text boxes at once, so "Normal" under a dark desktop is dark.

#include <QtTest>

#include "window_fixture.h"

namespace {

// Every role a colour of its own, as some desktop schemes have: a scheme's colour taken from a
// neighbouring role would show.
struct DesktopPalette {
    QColor button, buttonText, windowText, base, text, highlightedText;

    QPalette palette() const {
        QPalette p(button, button.darker(110));
        p.setColor(QPalette::Button, button);
        p.setColor(QPalette::ButtonText, buttonText);
        p.setColor(QPalette::WindowText, windowText);
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::HighlightedText, highlightedText);
        return p;
    }
};

const DesktopPalette kLight{QColor(0xEF, 0xEF, 0xEF), QColor(0x10, 0x10, 0x10),
                            QColor(0x20, 0x18, 0x30), QColor(0xFF, 0xFF, 0xFF),
                            QColor(0x00, 0x00, 0x00), QColor(0xFF, 0xFF, 0xFE)};
const DesktopPalette kDark{QColor(0x2A, 0x2E, 0x32), QColor(0xE8, 0xE6, 0xE3),
                           QColor(0xD0, 0xD8, 0xC8), QColor(0x1B, 0x1E, 0x20),
                           QColor(0xFC, 0xFC, 0xFC), QColor(0x01, 0x02, 0x03)};

// Which palette colour a scheme paints where: ground and cells share a role in every scheme.
enum class Role { Button, ButtonText };

QColor colourOf(const DesktopPalette& desktop, Role role) {
    return role == Role::Button ? desktop.button : desktop.buttonText;
}

// The desktop changing its palette: Qt hands the change to the windows as an event, so the
// window shows it after one pass of the event loop.
void switchTo(const DesktopPalette& desktop) {
    QApplication::setPalette(desktop.palette());
    QCoreApplication::processEvents();
}

// A pixel of a widget as the screen shows it now, away from text and border.
QColor shownAt(QWidget* widget, QPoint point) {
    return widget->grab().toImage().pixelColor(point);
}

}  // namespace

class PaletteFollowTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() {
        window.reset();
        QApplication::setPalette(QPalette());
    }

    void schemeColoursFollowThePalette_data();
    void schemeColoursFollowThePalette();
    void textBoxesFollowThePalette_data();
    void textBoxesFollowThePalette();
};

void PaletteFollowTest::schemeColoursFollowThePalette_data() {
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("toDark");
    QTest::addColumn<int>("role");
    QTest::newRow("Normal, light to dark") << "mnuNormal" << true << int(Role::Button);
    QTest::newRow("Normal, dark to light") << "mnuNormal" << false << int(Role::Button);
    QTest::newRow("Grey, light to dark") << "mnuGrey" << true << int(Role::Button);
    QTest::newRow("Negative, light to dark") << "mnuNeg" << true << int(Role::ButtonText);
    QTest::newRow("Fluro, dark to light") << "MnuFluro" << false << int(Role::ButtonText);
}

void PaletteFollowTest::schemeColoursFollowThePalette() {
    QFETCH(QString, scheme);
    QFETCH(bool, toDark);
    QFETCH(int, role);
    const DesktopPalette& before = toDark ? kLight : kDark;
    const DesktopPalette& after = toDark ? kDark : kLight;
    choose(qPrintable(scheme));
    QWidget* digitPanel = child(*window, "Frame2");
    const QPoint bareGround(4, 4);  // left of the first cell, above the controls panel
    const QPoint cellGround(4, 4);  // the cell's top-left corner, clear of its digit

    switchTo(before);
    QCOMPARE(shownAt(digitPanel, bareGround), colourOf(before, Role(role)));
    QCOMPARE(shownAt(cell(0), cellGround), colourOf(before, Role(role)));

    switchTo(after);
    QCOMPARE(shownAt(digitPanel, bareGround), colourOf(after, Role(role)));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(shownAt(cell(i), cellGround), colourOf(after, Role(role)));
    if (scheme == QStringLiteral("mnuNormal")) {
        // "Normal" is dark exactly when the desktop is.
        QCOMPARE(shownAt(cell(2), cellGround).lightness() < 128, toDark);
    }
}

// Boxes in the desktop's window colours follow it; the fixed grey ones keep their colour.
void PaletteFollowTest::textBoxesFollowThePalette_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("follows");
    QTest::newRow("countdown interval") << "txtInterval" << true;
    QTest::newRow("spin interval") << "txtloop" << true;
    QTest::newRow("number") << "txtStart" << false;
}

void PaletteFollowTest::textBoxesFollowThePalette() {
    QFETCH(QString, box);
    QFETCH(bool, follows);
    QWidget* edit = child(*window, qPrintable(box));
    // Inside the border, above the digits' ink.
    const QPoint blank(edit->width() / 2, 4);

    switchTo(kLight);
    const QColor light = shownAt(edit, blank);
    switchTo(kDark);
    const QColor dark = shownAt(edit, blank);
    if (follows) {
        QCOMPARE(light, kLight.base);
        QCOMPARE(dark, kDark.base);
    } else {
        QCOMPARE(light, QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(dark, QColor(0xC0, 0xC0, 0xC0));
    }
}

QTEST_MAIN(PaletteFollowTest)
#include "palette_follow_test.moc"
