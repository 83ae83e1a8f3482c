// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "platform_choice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace whirlomat {

namespace {

bool namesDesktop(const QByteArray& currentDesktops,
                  const std::function<bool(const QByteArray&)>& is) {
    const QList<QByteArray> desktops = currentDesktops.split(':');
    return std::any_of(desktops.begin(), desktops.end(), is);
}

bool isGnome(const QByteArray& desktop) {
    return desktop.compare("GNOME", Qt::CaseInsensitive) == 0;
}

// A distribution may name its own session of wayfire after itself ("something-wayfire").
bool isWayfire(const QByteArray& desktop) {
    const QByteArray name = desktop.toLower();
    return name == "wayfire" || name.endsWith("-wayfire");
}

// Qt names its GNOME-style Wayland decoration "adwaita" (from Qt 6.8).
bool qtHasGnomeDecoration() {
    const QStringList pluginFolders = QCoreApplication::libraryPaths();
    // One folder holding the file is enough; the plugin is only looked for, not loaded.
    return std::any_of(pluginFolders.begin(), pluginFolders.end(), [](const QString& folder) {
        return QFileInfo::exists(folder +
                                 QStringLiteral("/wayland-decoration-client/libadwaita.so"));
    });
}

}  // namespace

QByteArray platformsForTheDesktopsFrame(const DesktopSession& session,
                                        const std::function<bool()>& qtHasGnomeDecoration) {
    const bool wayland = session.hasWaylandDisplay || session.sessionType == "wayland";
    if (session.userChosePlatform || !wayland || !session.hasX11Display)
        return {};
    // Qt has no decoration of wayfire's, whose own frame only X11 windows get by default.
    const bool framedOnlyThroughX11 =
        namesDesktop(session.currentDesktops, isWayfire) ||
        (namesDesktop(session.currentDesktops, isGnome) && !qtHasGnomeDecoration());
    if (!framedOnlyThroughX11)
        return {};
    // Wayland stays as the fallback, should Xwayland not answer.
    return QByteArrayLiteral("xcb;wayland");
}

void choosePlatformForTheDesktopsFrame() {
    DesktopSession session;
    session.currentDesktops = qgetenv("XDG_CURRENT_DESKTOP");
    session.sessionType = qgetenv("XDG_SESSION_TYPE");
    // Unlike the test for QT_QPA_PLATFORM below, these two count a variable that is set but empty.
    session.hasWaylandDisplay = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    session.hasX11Display = qEnvironmentVariableIsSet("DISPLAY");
    // Qt itself takes an empty QT_QPA_PLATFORM as none.
    session.userChosePlatform = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // An empty answer leaves the environment untouched, so Qt chooses as usual.
    const QByteArray platforms = platformsForTheDesktopsFrame(session, qtHasGnomeDecoration);
    if (!platforms.isEmpty())
        qputenv("QT_QPA_PLATFORM", platforms);
}

}  // namespace whirlomat
