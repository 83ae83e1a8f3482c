#pragma once
// Drives the real main window as a user does: digits put into the cells, intervals typed into
// the text boxes, buttons clicked with the mouse. Shared by the window benchmarks.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "main_window/frm_spinner_main.h"
#include "toolkit/caption_label.h"
#include "toolkit/contract_timer.h"

namespace whirlomat::bench {

class WindowDriver {
public:
    // Creates the window, shows it and waits until it is on screen and active.
    WindowDriver();

    frmSpinnerMain& window() { return *window_; }

    template <typename T = QWidget>
    T* find(const char* name) const {
        T* found = window_->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }
    ContractTimer* timer(const char* name) const { return find<ContractTimer>(name); }
    CaptionLabel* cell(int index) const;

    // The five digits from the left, "02000" for cells 0, 2, 0, 0, 0.
    void putNumber(const QString& digits);
    // Clicks into the box, selects its text and types the new one key by key.
    void type(const char* box, const QString& text);
    void click(const char* button);

private:
    std::unique_ptr<frmSpinnerMain> window_;
};

}  // namespace whirlomat::bench
