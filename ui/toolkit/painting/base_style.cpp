// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "base_style.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace whirlomat {

QStyle* newBaseStyle() {
    return QStyleFactory::create(QApplication::style()->name());
}

}  // namespace whirlomat
