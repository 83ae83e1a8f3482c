// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class frmSpinnerMain;

namespace whirlomat {

// The application's single main window: the one that exists, or else a new one, created with its
// load step but not shown, and deleted when the application quits. Never a second one.
frmSpinnerMain& theMainWindow();

// Writes the countdown interval text of theMainWindow().
void writeMainCountdownInterval(const QString& text);

}  // namespace whirlomat
