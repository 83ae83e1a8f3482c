// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Finding a window's controls by their names, as tests and accessibility tools do, and where
// they should stand.

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <initializer_list>

template <typename T = QWidget>
T* child(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

// Names written as Latin-1 literals, as a table row lists them.
inline QStringList strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// A place given in twips, in pixels at 96 dpi (15 twips to a pixel).
inline QRect twips(int left, int top, int width, int height) {
    const auto px = [](int t) { return qRound(t / 15.0); };
    return {px(left), px(top), px(width), px(height)};
}
