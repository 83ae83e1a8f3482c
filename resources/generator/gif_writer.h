// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "palette_quantiser.h"

namespace whirlomat::resgen {

// Writes a looping GIF89a animation with one global colour table (its size must be a power of
// two from 2 to 256), full frames, no transparency and the same delay on every frame.
bool writeAnimatedGif(const QString& path, int width, int height, const IndexedFrames& frames,
                      int delayCentiseconds, QString* error);

}  // namespace whirlomat::resgen
