#!/bin/sh

# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# Runs a Python test of the real program (accessibility_test.py, keyboard_test.py), or a test
# program through run_under.py, on its own session bus, with the AT-SPI bus running on it; the
# test checks for its own further tools.
# Usage: at_spi_session.sh TEST.py QT_PLATFORM_PLUGIN_DIR ARGUMENT...  (the test's arguments:
# WHIRLOMAT for the tests of the real program)
# Exits 77 (skipped), saying what is missing, where a needed tool is not installed.
skip() {
    echo "SKIP: $1"
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed (Debian package xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (Debian package dbus-daemon)"
command -v dbus-send >/dev/null || skip "dbus-send is not installed (Debian package dbus-bin)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the AT-SPI bus is not installed (Debian package at-spi2-core)"
[ -e "$2/libqxcb.so" ] || skip "the Qt xcb platform plugin is not installed (Debian package libqt6gui6)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (Debian package python3-pyatspi)"
# A runtime folder of its own: without one the accessibility bus takes a socket in the home
# folder that every other session's bus would take too, and tests run side by side collide.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/whirlomat-at-spi-XXXXXX") || exit 1
trap 'rm -rf "$runtime"' EXIT
test=$(dirname "$0")/$1
shift 2
# The AT-SPI bus is started before the test: Qt's bridge only waits for it to appear, and a test
# program that no screen reader's library starts it for would wait for ever.
XDG_RUNTIME_DIR=$runtime dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || exit 1
    exec /usr/bin/python3 "$@"' sh "$test" "$@"
