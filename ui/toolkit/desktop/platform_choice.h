// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Work-around for Wayland desktops whose compositor prefers that programs draw their own frames,
// where Qt has no frame in the desktop's style and falls back to its square one, whose buttons
// the desktop's windows lack:
// - GNOME, on Qt 6.4 (checked; 6.8 has a GNOME-style decoration). This part can go when the
//   oldest Qt the program builds with has that decoration.
// - wayfire, on any Qt (checked on 6.4 with wayfire 0.7): its first resize also leaves Qt's frame
//   out, which cut the window's bottom and right edges. This part stays while Qt has no
//   decoration of wayfire's.
//
// The window is then shown through Xwayland, where the desktop draws its own frame around it and
// the window centres itself, as Qt 5 did there. A platform the user names (QT_QPA_PLATFORM,
// -platform) always wins.

#include <QByteArray>
#include <functional>

namespace whirlomat {

// What the platform choice reads of the session, from the environment the desktop gave.
struct DesktopSession {
    QByteArray currentDesktops;      // XDG_CURRENT_DESKTOP: a colon-separated list
    QByteArray sessionType;          // XDG_SESSION_TYPE
    bool hasWaylandDisplay = false;  // WAYLAND_DISPLAY is set
    bool hasX11Display = false;      // DISPLAY is set
    bool userChosePlatform = false;  // QT_QPA_PLATFORM is set
};

// The platforms to ask Qt for, in order of preference, or empty to leave the choice to Qt.
// `qtHasGnomeDecoration` looks among Qt's plugins, and only for GNOME's Wayland session.
QByteArray platformsForTheDesktopsFrame(const DesktopSession& session,
                                        const std::function<bool()>& qtHasGnomeDecoration);

// Reads the session from the environment and Qt's plugins, and asks Qt for X11 first where the
// rule above wants it. Must run before the application object is made.
void choosePlatformForTheDesktopsFrame();

}  // namespace whirlomat
