// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "ico_writer.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>

namespace whirlomat::resgen {

namespace {

// ICO and BMP fields are little-endian whatever the host is.
void putU8(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v & 0xFFU));
}

void putU16(QByteArray& out, std::uint32_t v) {
    putU8(out, v);
    putU8(out, v >> 8);
}

void putU32(QByteArray& out, std::uint32_t v) {
    putU16(out, v);
    putU16(out, v >> 16);
}

constexpr std::uint32_t kSide = kIconPixels;
constexpr std::uint32_t kXorRowBytes = ((kSide * 4 + 31) / 32) * 4;  // rows pad to 4 bytes
constexpr std::uint32_t kAndRowBytes = ((kSide * 1 + 31) / 32) * 4;
constexpr std::uint32_t kHeaderBytes = 40;
constexpr std::uint32_t kPaletteBytes = 16 * 4;
constexpr std::uint32_t kXorBytes = kXorRowBytes * kSide;
constexpr std::uint32_t kAndBytes = kAndRowBytes * kSide;
constexpr std::uint32_t kImageBytes = kHeaderBytes + kPaletteBytes + kXorBytes + kAndBytes;
constexpr std::uint32_t kImageOffset = 6 + 16;  // one ICONDIR plus one ICONDIRENTRY

}  // namespace

bool writeIco(const QString& path, const IndexedIcon& icon, QString* error) {
    QByteArray out;

    // ICONDIR: reserved, type 1 (icon), one image.
    putU16(out, 0);
    putU16(out, 1);
    putU16(out, 1);

    // ICONDIRENTRY.
    putU8(out, kSide);
    putU8(out, kSide);
    putU8(out, 16);  // colours in the palette
    putU8(out, 0);
    putU16(out, 1);  // planes
    putU16(out, 4);  // bits per pixel
    putU32(out, kImageBytes);
    putU32(out, kImageOffset);

    // BITMAPINFOHEADER; the height counts the XOR and the AND bitmap together.
    putU32(out, kHeaderBytes);
    putU32(out, kSide);
    putU32(out, kSide * 2);
    putU16(out, 1);
    putU16(out, 4);
    putU32(out, 0);  // BI_RGB
    putU32(out, kXorBytes + kAndBytes);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);  // all 1 << 4 colours used
    putU32(out, 0);

    // RGBQUAD palette: blue, green, red, reserved.
    for (const std::uint32_t rgb : kWindowsPalette) {
        putU8(out, rgb);
        putU8(out, rgb >> 8);
        putU8(out, rgb >> 16);
        putU8(out, 0);
    }

    // XOR bitmap, bottom row first, two pixels per byte with the left one in the high nibble.
    for (std::uint32_t row = 0; row < kSide; ++row) {
        const std::uint32_t y = kSide - 1 - row;
        QByteArray line(static_cast<qsizetype>(kXorRowBytes), '\0');
        for (std::uint32_t x = 0; x < kSide; ++x) {
            const std::uint32_t value = icon.index[y * kSide + x] & 0x0FU;
            const auto byte = static_cast<qsizetype>(x / 2);
            const std::uint32_t shifted = (x % 2 == 0) ? value << 4 : value;
            line[byte] = static_cast<char>(static_cast<std::uint8_t>(line[byte]) | shifted);
        }
        out.append(line);
    }

    // AND mask, bottom row first, most significant bit leftmost; 1 means transparent.
    for (std::uint32_t row = 0; row < kSide; ++row) {
        const std::uint32_t y = kSide - 1 - row;
        QByteArray line(static_cast<qsizetype>(kAndRowBytes), '\0');
        for (std::uint32_t x = 0; x < kSide; ++x) {
            if (!icon.transparent[y * kSide + x])
                continue;
            const auto byte = static_cast<qsizetype>(x / 8);
            const std::uint32_t bit = 0x80U >> (x % 8);
            line[byte] = static_cast<char>(static_cast<std::uint8_t>(line[byte]) | bit);
        }
        out.append(line);
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace whirlomat::resgen
