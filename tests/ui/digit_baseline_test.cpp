// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// Every digit in a cell of either window stands on the same baseline, so a changing digit does
// not jump.

#include <QtTest>

#include "display_window/display_window.h"
#include "main_window/main_window.h"
#include "toolkit/controls/caption_label.h"

using whirlomat::CaptionLabel;

namespace {

// The first and last rows of a label's picture that hold any ink.
struct InkRows {
    int top = -1;
    int bottom = -1;
};

InkRows inkRows(CaptionLabel& label, const QString& caption) {
    label.setCaption(caption);
    const QImage picture = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ground = picture.pixel(0, picture.height() - 1);
    InkRows rows;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != ground) {
                if (rows.top < 0)
                    rows.top = y;
                rows.bottom = y;
                break;
            }
        }
    }
    return rows;
}

}  // namespace

class DigitBaselineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyDigitStandsOnTheSameBaseline_data();
    void everyDigitStandsOnTheSameBaseline();

private:
    std::unique_ptr<whirlomat::MainWindow> main_;
    std::unique_ptr<whirlomat::DisplayWindow> display_;
};

void DigitBaselineTest::initTestCase() {
    main_ = std::make_unique<whirlomat::MainWindow>(whirlomat::monotonicClock());
    display_ = std::make_unique<whirlomat::DisplayWindow>([](const QString&) {},
                                                          whirlomat::monotonicClock());
}

void DigitBaselineTest::everyDigitStandsOnTheSameBaseline_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<bool>("flatTop");
    QTest::addColumn<bool>("flatBottom");
    // 5 and 7 have flat tops, 1, 2, 4 and 7 flat bottoms; 7 is the reference for both. The round
    // digits overshoot and are only checked to stay whole inside the label.
    const QList<std::pair<QString, QString>> labels = {
        {QStringLiteral("Label1(4)"), QStringLiteral("main window, 222 pt")},
        {QStringLiteral("lblDisplay(0)"), QStringLiteral("display window, 144 pt")}};
    for (const auto& [label, what] : labels) {
        for (int digit = 0; digit <= 9; ++digit) {
            const bool flatTop = digit == 5 || digit == 7;
            const bool flatBottom = digit == 1 || digit == 2 || digit == 4 || digit == 7;
            QTest::addRow("%s: %d", qPrintable(what), digit)
                << label << QString::number(digit) << flatTop << flatBottom;
        }
    }
}

void DigitBaselineTest::everyDigitStandsOnTheSameBaseline() {
    QFETCH(QString, label);
    QFETCH(QString, digit);
    QFETCH(bool, flatTop);
    QFETCH(bool, flatBottom);
    auto* cell = main_->findChild<CaptionLabel*>(label);
    if (!cell)
        cell = display_->findChild<CaptionLabel*>(label);
    QVERIFY(cell);

    const InkRows seven = inkRows(*cell, QStringLiteral("7"));
    const InkRows ink = inkRows(*cell, digit);
    QVERIFY2(ink.top > 0 && ink.bottom < cell->height() - 1,
             qPrintable(QStringLiteral("ink from row %1 to %2 in a label %3 high")
                            .arg(ink.top)
                            .arg(ink.bottom)
                            .arg(cell->height())));
    if (flatTop)
        QCOMPARE(ink.top, seven.top);
    if (flatBottom)
        QCOMPARE(ink.bottom, seven.bottom);
}

QTEST_MAIN(DigitBaselineTest)
#include "digit_baseline_test.moc"
