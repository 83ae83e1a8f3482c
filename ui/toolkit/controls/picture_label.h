// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A label that shows the first picture of a picture file (an animation's first) as a still picture
// stretched to its size. The file is read when the label is first shown or painted, not when it is
// made: a picture that is seen only later costs the start-up nothing, not even Qt's reader for its
// format. A file that is missing or cannot be read shows nothing.

#include <QByteArray>
#include <QLabel>
#include <QString>

namespace whirlomat {

class PictureLabel : public QLabel {
public:
    // format names the file's format ("gif"), so that Qt loads that reader alone rather than
    // asking every reader it has.
    PictureLabel(QString fileName, QByteArray format, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    // Also when rendered without being shown (QWidget::grab of a hidden label).
    void paintEvent(QPaintEvent* event) override;

private:
    void readPicture();

    QString fileName_;
    QByteArray format_;
    bool read_ = false;
};

}  // namespace whirlomat
