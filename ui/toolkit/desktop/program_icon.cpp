// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "program_icon.h"

namespace whirlomat {

QIcon programIcon() {
    QIcon icon(QStringLiteral(":/whirlomat.ico"));
    for (int size : {16, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/whirlomat.png").arg(size));
    return icon;
}

}  // namespace whirlomat
