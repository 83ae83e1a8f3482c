#include "window_driver.h"

namespace whirlomat::bench {

WindowDriver::WindowDriver() : window_(std::make_unique<frmSpinnerMain>()) {
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get(), 10000))
        qFatal("the main window was not shown");
    // A user types into the active window; a box without the focus would put each key first.
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get(), 10000))
        qFatal("the main window did not become active");
}

CaptionLabel* WindowDriver::cell(int index) const {
    return find<CaptionLabel>(qPrintable(QStringLiteral("Label1(%1)").arg(index)));
}

void WindowDriver::putNumber(const QString& digits) {
    for (int i = 0; i < 5; ++i)
        cell(i)->setCaption(digits.mid(i, 1));
}

void WindowDriver::type(const char* box, const QString& text) {
    auto* edit = find<QLineEdit>(box);
    QTest::mouseClick(edit, Qt::LeftButton);
    if (!edit->hasFocus())
        qFatal("clicking into %s did not give it the focus", box);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    if (edit->text() != text)
        qFatal("typing into %s gave \"%s\"", box, qPrintable(edit->text()));
}

void WindowDriver::click(const char* button) {
    QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
}

}  // namespace whirlomat::bench
