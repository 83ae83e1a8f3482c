// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

namespace whirlomat::resgen {

// The cassette shapes as a standalone SVG document (UTF-8 text).
QByteArray cassetteSvg();

}  // namespace whirlomat::resgen
