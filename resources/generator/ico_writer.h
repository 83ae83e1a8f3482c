// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "cassette_pixels.h"

namespace whirlomat::resgen {

// Writes a single-image 32 x 32, 4 bits per pixel ICO with the Windows 16-colour palette and a
// 1-bit AND mask. Returns false and fills *error when the file cannot be written.
bool writeIco(const QString& path, const IndexedIcon& icon, QString* error);

}  // namespace whirlomat::resgen
