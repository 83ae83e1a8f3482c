// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

namespace whirlomat::resgen {

// Paints the cassette shapes at the given icon size, antialiased, on a transparent ground.
QImage paintCassette(int pixels);

}  // namespace whirlomat::resgen
