# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""Runs one test command on a private display server and passes on its exit code.

Usage: run_under.py xvfb|openbox|weston PLATFORM_PLUGIN_DIR [NAME=VALUE ...] -- COMMAND [ARG ...]

xvfb starts a private Xvfb and runs the command on Qt's xcb platform; openbox does the same with
the openbox window manager running on it; weston starts a headless
Weston and runs it on Qt's wayland platform. NAME=VALUE pairs are added to the command's
environment (QT_SCALE_FACTOR=2, for example). Exits 77 (skipped) with a message when the server
or the Qt platform plugin is not installed.
"""

import contextlib
import os
import subprocess
import sys

import sessions

# The platform plugin each server needs, by the names it has had: Qt 6.11 merged wayland-generic
# and wayland-egl into one plugin, "wayland".
PLUGINS = {
    "xvfb": (("libqxcb.so",), "libqt6gui6"),
    "openbox": (("libqxcb.so",), "libqt6gui6"),
    "weston": (("libqwayland-generic.so", "libqwayland.so"), "qt6-wayland"),
}
COMMAND_TIMEOUT = 120


def window_manager(server, display):
    return sessions.openbox(display) if server == "openbox" else contextlib.nullcontext()


def main(argv):
    if len(argv) < 4 or argv[0] not in PLUGINS or "--" not in argv:
        print(__doc__, file=sys.stderr)
        return 2
    server, plugin_dir = argv[0], argv[1]
    split = argv.index("--")
    extra = dict(pair.split("=", 1) for pair in argv[2:split])
    command = argv[split + 1:]

    plugins, package = PLUGINS[server]
    if not any(os.path.exists(os.path.join(plugin_dir, plugin)) for plugin in plugins):
        sessions.skip(f"the Qt platform plugin {plugins[0]} is not installed "
                      f"(Debian package {package})")

    environment = dict(os.environ)
    x11 = server in ("xvfb", "openbox")
    if x11:
        context = sessions.xvfb()
    else:
        context = sessions.weston()
    with context as display, window_manager(server, display):
        if x11:
            environment.pop("WAYLAND_DISPLAY", None)
            environment.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
        else:
            runtime, socket = display
            environment.pop("DISPLAY", None)
            environment.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket,
                               QT_QPA_PLATFORM="wayland")
        environment.update(extra)
        test = sessions.start(command, env=environment)
        try:
            return test.wait(COMMAND_TIMEOUT)
        except subprocess.TimeoutExpired:
            print(f"FAIL: {command[0]} did not end within {COMMAND_TIMEOUT} s", flush=True)
            return 1
        finally:
            sessions.stop(test)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
