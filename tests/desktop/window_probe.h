// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// What the HiDPI test compares between a run at a device pixel ratio of 1 and one at 2: the main
// window's layout in device pixels (the window's size and each named control's place relative to
// the client area, one "name x y width height" line each) and two pictures as the screen shows
// them: a digit cell showing "8", and the strip of the grid left of the first cell.

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMap>
#include <QRect>
#include <QStringList>
#include <QTextStream>
#include <QWidget>
#include <cmath>

#include "toolkit/controls/caption_label.h"

namespace whirlomat::testing {

using DeviceLayout = QMap<QString, QRect>;

inline QRect toDevicePixels(const QRect& logical, qreal ratio) {
    return {static_cast<int>(std::lround(logical.x() * ratio)),
            static_cast<int>(std::lround(logical.y() * ratio)),
            static_cast<int>(std::lround(logical.width() * ratio)),
            static_cast<int>(std::lround(logical.height() * ratio))};
}

// "window" is the whole window; every other entry is a named control inside the client area.
inline DeviceLayout deviceLayout(const QMainWindow& window) {
    const qreal ratio = window.devicePixelRatioF();
    DeviceLayout layout;
    layout.insert(QStringLiteral("window"), toDevicePixels(QRect({0, 0}, window.size()), ratio));
    const QWidget* client = window.centralWidget();
    for (const QWidget* widget : client->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty())
            continue;
        const QRect logical(widget->mapTo(client, QPoint(0, 0)), widget->size());
        layout.insert(widget->objectName(), toDevicePixels(logical, ratio));
    }
    return layout;
}

inline QString formatLayout(const DeviceLayout& layout) {
    QString text;
    QTextStream out(&text);
    for (auto it = layout.cbegin(); it != layout.cend(); ++it) {
        const QRect& r = it.value();
        out << it.key() << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height()
            << '\n';
    }
    return text;
}

inline DeviceLayout parseLayout(const QString& text) {
    DeviceLayout layout;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f.size() == 5)
            layout.insert(f[0], QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()));
    }
    return layout;
}

// A part of the window as the screen shows it, in device pixels.
inline QImage shown(QMainWindow& window, const QWidget& widget, const QRect& part) {
    const QRect inWindow = part.translated(widget.mapTo(&window, QPoint(0, 0)));
    QImage image = window.grab(inWindow).toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// The first cell showing "8", in the start-up colours (green on the ground); the grid hidden.
inline QImage digitPicture(QMainWindow& window) {
    auto* cell = window.findChild<CaptionLabel*>(QStringLiteral("Label1(0)"));
    cell->setCaption(QStringLiteral("8"));
    return shown(window, *cell, cell->rect());
}

// The grid shown, and the strip of it left of the first cell, where it lies on the bare ground.
inline QImage gridPicture(QMainWindow& window) {
    window.findChild<QAction*>(QStringLiteral("mnogrideShow"))->trigger();
    const QWidget* grid = window.findChild<QWidget*>(QStringLiteral("shpGrid"));
    const QWidget* cell = window.findChild<QWidget*>(QStringLiteral("Label1(0)"));
    const int width = cell->x() - grid->x() - 4;
    return shown(window, *grid, QRect(2, 2, width, grid->height() - 4));
}

}  // namespace whirlomat::testing
