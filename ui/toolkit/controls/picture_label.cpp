// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "picture_label.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <utility>

namespace whirlomat {

PictureLabel::PictureLabel(QString fileName, QByteArray format, QWidget* parent)
    : QLabel(parent), fileName_(std::move(fileName)), format_(std::move(format)) {
    setScaledContents(true);
}

void PictureLabel::showEvent(QShowEvent* event) {
    readPicture();
    QLabel::showEvent(event);
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    readPicture();
    QLabel::paintEvent(event);
}

void PictureLabel::readPicture() {
    if (read_)
        return;
    read_ = true;
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QImageReader reader(&file, format_);
    // Left on, detection would load every reader Qt has to ask it about the format.
    reader.setAutoDetectImageFormat(false);
    // An animation's first picture; a file that is no picture gives a null image, which shows
    // nothing.
    setPixmap(QPixmap::fromImage(reader.read()));
}

}  // namespace whirlomat
