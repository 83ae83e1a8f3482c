// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "number_shaping.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QString>
#include <QTextLayout>
#include <algorithm>

namespace whirlomat {

namespace {

// What the program writes into a number box: a number text and a product text.
constexpr QStringView kNumberCharacters = u"0123456789+-.E";

QList<QGlyphRun> glyphsOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

bool sameGlyphs(const QList<QGlyphRun>& a, const QList<QGlyphRun>& b) {
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const auto& x, const auto& y) {
        return x.glyphIndexes() == y.glyphIndexes() && x.positions() == y.positions();
    });
}

}  // namespace

bool isNumberText(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return kNumberCharacters.contains(c); });
}

// Kerning and ligatures act on neighbours: every pair of number characters, side by side in one
// line, laid out both ways.
bool shapingChangesNumbers(const QFont& font) {
    QFont shaped = font;
    shaped.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));
    static QHash<QString, bool> known;
    const QString key = shaped.key();
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    QString pairs;
    for (QChar first : kNumberCharacters)
        for (QChar second : kNumberCharacters)
            pairs.append(first).append(second);
    QFont unshaped = shaped;
    unshaped.setStyleStrategy(
        QFont::StyleStrategy(shaped.styleStrategy() | QFont::PreferNoShaping));
    const bool changes = !sameGlyphs(glyphsOf(pairs, shaped), glyphsOf(pairs, unshaped));
    known.insert(key, changes);
    return changes;
}

}  // namespace whirlomat
