// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// A number in the main window's text boxes is laid out without shaping where that comes out the
// same: the box shows exactly the pixels of a plain line edit that shapes its text, in the same
// face, style, colours and place. Any other text keeps its shaping, and so does a number in a face
// that kerns number characters: the OpenType Nimbus Sans Narrow, the only one Debian unstable
// installs, kerns "E-" and ".-".

#include <QtTest>

#include "toolkit/painting/number_shaping.h"
#include "window_fixture.h"

class NumberBoxPixelsTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init() {
        openWindow();
        window->activateWindow();
    }
    void cleanup() { window.reset(); }

    void aBoxLooksAsWithShaping_data();
    void aBoxLooksAsWithShaping();
};

void NumberBoxPixelsTest::aBoxLooksAsWithShaping_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<QString>("face");  // a family with its foundry; none: the box's own
    const QString own;
    // Where fontconfig knows no such foundry, the family's other face stands in.
    const QString kerning = QStringLiteral("Nimbus Sans Narrow [UKWN]");
    QTest::newRow("number of ones")
        << QStringLiteral("txtStart") << QStringLiteral("11111") << true << own;
    QTest::newRow("number of every digit")
        << QStringLiteral("txtStart") << QStringLiteral("90817") << true << own;
    QTest::newRow("product with exponent")
        << QStringLiteral("txtCopy") << QStringLiteral("-1.17E+11") << true << own;
    QTest::newRow("product of ones and sevens")
        << QStringLiteral("txtCopy") << QStringLiteral("711771117") << true << own;
    QTest::newRow("words in the number box")
        << QStringLiteral("txtStart") << QStringLiteral("To AV") << false << own;
    QTest::newRow("words in the product box")
        << QStringLiteral("txtCopy") << QStringLiteral("Wave fi 1") << false << own;
    QTest::newRow("product with a negative exponent")
        << QStringLiteral("txtCopy") << QStringLiteral("1.17E-11") << true << own;
    QTest::newRow("product with a negative exponent in a face that kerns it")
        << QStringLiteral("txtCopy") << QStringLiteral("1.17E-11") << true << kerning;
}

void NumberBoxPixelsTest::aBoxLooksAsWithShaping() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(QString, face);
    auto* written = child<whirlomat::TextBox>(*window, box.toLatin1().constData());
    if (!face.isEmpty()) {
        QFont font = written->font();
        font.setFamily(face);
        written->setFont(font);
    }
    written->write(text);
    QCOMPARE(written->text(), text);
    QCOMPARE((written->font().styleStrategy() & QFont::PreferNoShaping) != 0,
             number && !whirlomat::shapingChangesNumbers(written->font()));

    // A line edit as Qt makes it, hidden beside the box: it shapes whatever it shows.
    QLineEdit shaped(written->parentWidget());
    QFont font = written->font();
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));
    shaped.setFont(font);
    shaped.setStyle(written->style());
    shaped.setPalette(written->palette());
    shaped.setAlignment(written->alignment());
    shaped.setGeometry(written->geometry());
    shaped.setText(text);
    shaped.setCursorPosition(written->cursorPosition());
    const QImage seen = written->grab().toImage();
    const QImage expected = shaped.grab().toImage();
    QVERIFY2(seen == expected,
             qPrintable(QStringLiteral("%1 showed \"%2\" otherwise than a line edit that shapes it")
                            .arg(box, text)));
}

QTEST_MAIN(NumberBoxPixelsTest)
#include "number_box_pixels_test.moc"
