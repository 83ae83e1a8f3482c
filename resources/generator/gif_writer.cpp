// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "gif_writer.h"

#include <gif_lib.h>

#include <QByteArray>
#include <QFile>
#include <vector>

namespace whirlomat::resgen {

namespace {

QString gifError(int code) {
    const char* text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("giflib error %1").arg(code);
}

// giflib hands the encoded bytes here; collecting them in memory lets the file be written the
// usual way (giflib's own file opening would create it readable by its owner only).
int appendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

int colourBits(std::size_t count) {
    int bits = 1;
    while ((std::size_t{1} << bits) < count)
        ++bits;
    return bits;
}

}  // namespace

bool writeAnimatedGif(const QString& path, int width, int height, const IndexedFrames& frames,
                      int delayCentiseconds, QString* error) {
    const std::size_t colours = frames.palette.size();
    const int bits = colourBits(colours);
    if (colours < 2 || colours > 256 || (std::size_t{1} << bits) != colours) {
        *error = QStringLiteral("palette size %1 is not a power of two").arg(colours);
        return false;
    }

    std::vector<GifColorType> table;
    for (const std::uint32_t rgb : frames.palette) {
        table.push_back({static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                         static_cast<GifByteType>(rgb)});
    }
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours), table.data());
    if (!map) {
        *error = QStringLiteral("out of memory");
        return false;
    }

    int code = 0;
    QByteArray encoded;
    GifFileType* gif = EGifOpen(&encoded, appendBytes, &code);
    if (!gif) {
        GifFreeMapObject(map);
        *error = QStringLiteral("cannot encode %1: %2").arg(path, gifError(code));
        return false;
    }

    // Extension blocks need GIF89a; giflib only picks it by itself for in-memory images.
    EGifSetGifVersion(gif, true);

    bool ok = EGifPutScreenDesc(gif, width, height, bits, 0, map) == GIF_OK;
    GifFreeMapObject(map);  // giflib keeps its own copy

    // NETSCAPE2.0 application extension: sub-block 1, loop count 0 = forever.
    if (ok) {
        static const char kApplication[] = "NETSCAPE2.0";
        static const GifByteType kLoop[] = {1, 0, 0};
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
             EGifPutExtensionBlock(gif, 11, kApplication) == GIF_OK &&
             EGifPutExtensionBlock(gif, 3, kLoop) == GIF_OK &&
             EGifPutExtensionTrailer(gif) == GIF_OK;
    }

    // Graphics control block: leave each frame in place, no user input, no transparent colour
    // (its index byte stays 0), then the delay in hundredths of a second.
    const GifByteType controlBytes[4] = {
        static_cast<GifByteType>(DISPOSE_DO_NOT << 2),
        static_cast<GifByteType>(delayCentiseconds & 0xFF),
        static_cast<GifByteType>((delayCentiseconds >> 8) & 0xFF),
        0,
    };
    constexpr int controlLength = 4;

    std::vector<GifPixelType> line(static_cast<std::size_t>(width));
    for (const auto& frame : frames.frames) {
        if (!ok)
            break;
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, controlLength, controlBytes) == GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < height; ++y) {
            const auto start = frame.begin() + static_cast<std::ptrdiff_t>(y) * width;
            std::copy(start, start + width, line.begin());
            ok = EGifPutLine(gif, line.data(), width) == GIF_OK;
        }
    }

    if (!ok)
        code = gif->Error;
    int closeCode = 0;
    if (EGifCloseFile(gif, &closeCode) != GIF_OK && ok) {
        ok = false;
        code = closeCode;
    }
    if (!ok) {
        *error = QStringLiteral("cannot encode %1: %2").arg(path, gifError(code));
        return false;
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(encoded) != encoded.size()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace whirlomat::resgen
