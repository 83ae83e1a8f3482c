// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The icon every window of the program shows: the 32 x 32 ICO, with the drawn sizes beside it
// so that it stays sharp when small and on HiDPI screens.

#include <QIcon>

namespace whirlomat {

QIcon programIcon();

}  // namespace whirlomat
