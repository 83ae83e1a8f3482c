#pragma once
// Finding a window's controls by their names, as tests and accessibility tools do.

#include <QObject>
#include <QString>
#include <QTest>

template <typename T = QWidget>
T* child(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}
