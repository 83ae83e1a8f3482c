// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Work-around, needed on Qt 6.4 (checked; 6.8 has a decoration in GNOME's style): on GNOME's
// Wayland session the compositor draws no frame, and a Qt without a GNOME-style decoration frames
// the window with its square fallback, whose buttons no GNOME window has, and cannot centre it.
// This file can go when the oldest Qt the program builds with has that decoration.
//
// The window is then shown through Xwayland, where GNOME draws its own frame and the window
// centres itself, as Qt 5 did on GNOME. A platform the user names (QT_QPA_PLATFORM, -platform)
// always wins.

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
