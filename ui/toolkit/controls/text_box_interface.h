// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A text box as assistive technology sees it: Qt's line edit interface, except that the box's text
// is one run of text attributes. Qt's own interface answers every offset with an empty run, and a
// screen reader that reads a line run by run (Orca does, to find each run's language) then leaves
// out its last character: Tab into a box holding "037" and it says "03".
//
// Work-around, needed on Qt 6.4, 6.8 and 6.11 (checked: QAccessibleLineEdit::attributes is the
// same in all three); this file can go when Qt's line edit reports its text as one run. Qt 6.11's
// own interface also reports the box's locale; this one reports the default, as 6.4 and 6.8 do.

namespace whirlomat {

// Makes every TextBox answer assistive technology through the interface above. Idempotent.
void installTextBoxInterface();

}  // namespace whirlomat
