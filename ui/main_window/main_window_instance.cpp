// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "main_window_instance.h"

#include <QApplication>

#include "main_window/frm_spinner_main.h"

namespace whirlomat {

frmSpinnerMain& theMainWindow() {
    // Searched afresh on each call, with no pointer kept, so a window created elsewhere is found
    // too.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<frmSpinnerMain*>(window))
            return *main;
    auto* main = new frmSpinnerMain;
    // The window has no parent to delete it, so quitting does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, main, &QObject::deleteLater);
    return *main;
}

// Creates the window first if none exists yet.
void writeMainCountdownInterval(const QString& text) {
    theMainWindow().writeCountdownInterval(text);
}

}  // namespace whirlomat
