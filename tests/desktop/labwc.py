# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""labwc, the desktop of Raspberry Pi OS, for the first-sight tests (desktops.py): nested in the
Xvfb through wlroots' X11 backend, as a window that fills the Xvfb from its top left corner.

labwc frames the windows it grants server-side decoration, which it grants by default, and
places a new window in the middle of its screen. What a program started from the session sees
(WAYLAND_DISPLAY, DISPLAY of its Xwayland, XDG_CURRENT_DESKTOP) is read from a command that labwc
starts itself, as it starts a session's programs.
"""

import contextlib
import os
import re
import subprocess

import sessions

TOOLS = (("labwc", "labwc"), ("wlr-randr", "wlr-randr"), ("wlrctl", "wlrctl"))
CURRENT_DESKTOP = "labwc:wlroots"
OUTPUT = "X11-1"  # the nested screen, named by wlroots' X11 backend


@contextlib.contextmanager
def session(stage, display, environment, log, folder, timeout):
    """labwc on the X display `display`, its screen `stage` (width, height) large; yields the
    environment of a program started from it."""
    config = os.path.join(folder, "labwc")
    os.makedirs(config, exist_ok=True)
    told = os.path.join(folder, "labwc-session.env")
    shell_environment = dict(environment, DISPLAY=display, WLR_BACKENDS="x11",
                             XDG_CURRENT_DESKTOP=CURRENT_DESKTOP)
    # What the session's programs get, written whole before the file takes its name.
    tell = f"sh -c 'env -0 >{told}.part && mv {told}.part {told}'"
    shell = sessions.start(["labwc", "-C", config, "-s", tell], env=shell_environment,
                           stdout=log, stderr=subprocess.STDOUT)

    def started():
        if shell.poll() is not None:
            with open(log.name, errors="replace") as text:
                raise AssertionError(f"labwc ended at start:\n{text.read()[-4000:]}")
        return os.path.exists(told)

    sessions.wait_for(started, timeout, "labwc to start its session", interval=0.2)
    with open(told) as text:
        given = dict(line.split("=", 1) for line in text.read().split("\0") if "=" in line)
    client = dict(environment)
    for name in ("WAYLAND_DISPLAY", "DISPLAY", "XDG_CURRENT_DESKTOP"):
        if name in given:
            client[name] = given[name]
    assert "WAYLAND_DISPLAY" in client, f"labwc told its session no Wayland display: {given}"
    # The X11 backend's screen starts at 1024×768: the stage's size, as a user sets it.
    width, height = stage
    subprocess.run(["wlr-randr", "--output", OUTPUT, "--custom-mode", f"{width}x{height}"],
                   env=client, check=True, capture_output=True)
    sessions.wait_for(lambda: re.search(
        rf"{width}x{height} px.*current", subprocess.run(
            ["wlr-randr"], env=client, capture_output=True, text=True).stdout),
        timeout, f"labwc's screen to be {width}×{height}")
    try:
        yield client
    finally:
        sessions.stop(shell)


def frames_it(sight):
    """labwc grants the server-side decoration Qt asks for: Qt loads no frame of its own."""
    assert "/wayland-decoration-client/" not in sight.maps(), "Qt draws its own frame on labwc"


def knows_the_entry(environment, app_id, timeout):
    """labwc knows the window by the app id, the desktop entry's name, as it tells a panel's task
    list (wlr-foreign-toplevel-management, asked with wlrctl)."""
    sessions.wait_for(lambda: subprocess.run(
        ["wlrctl", "toplevel", "find", f"app_id:{app_id}"], env=environment,
        capture_output=True).returncode == 0, timeout, f"labwc to list a window of {app_id}")
