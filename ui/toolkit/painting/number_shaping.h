// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Whether a text may be laid out without shaping (QFont::PreferNoShaping) and still come out the
// same. Shaping a short number costs more than the rest of a text box's write; at 1 ms the number
// and product boxes are written a thousand times a second. For a number (digits, sign, point,
// exponent) in a face where shaping changes no glyph and moves none in any pair of those
// characters (no kerning, no ligature among them), the glyphs Qt picks without shaping are the
// same glyphs in the same places. Any other text, or a face that kerns a pair such as "11", keeps
// its shaping (docs/deliberate-ways.md).

class QFont;
class QString;

namespace whirlomat {

// A number text: digits, sign, point and exponent, as the number and product boxes hold.
bool isNumberText(const QString& text);
// Whether shaping changes a glyph or moves one in any pair of number characters in this face and
// size (its style strategy aside). Checked once per face and size: about 0.2 ms.
bool shapingChangesNumbers(const QFont& font);

}  // namespace whirlomat
