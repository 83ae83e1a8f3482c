// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "program_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace whirlomat {

namespace {

// Read with its format named: QIcon::addFile would have Qt ask every image reader it has about
// the file, loading them all at start-up.
void addPicture(QIcon& icon, const QString& fileName, const char* format) {
    QImageReader reader(fileName, format);
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
}

}  // namespace

QIcon programIcon() {
    QIcon icon;
    addPicture(icon, QStringLiteral(":/whirlomat.ico"), "ico");
    for (int size : {16, 48, 64, 128, 256})
        addPicture(icon, QStringLiteral(":/icons/hicolor/%1x%1/apps/whirlomat.png").arg(size),
                   "png");
    return icon;
}

}  // namespace whirlomat
