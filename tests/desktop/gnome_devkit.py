# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""GNOME Shell 49 and later for the first-sight tests (desktops.py): a Wayland session only, which
runs nested in no window of its own. Its development kit (mutter-devkit, a GTK window on the Xvfb)
shows the shell's screen as PipeWire carries it, 1:1 below the kit's own title bar, and passes
the keys and the pointer on.

What the kit needs: PipeWire and wireplumber on the session bus (without wireplumber no picture
comes); a Wayland socket of the shell's not named wayland-0, where the kit itself would connect;
the first picture waited for, as keys sent earlier are lost; and the kit ended, not the shell,
which ends with it (on SIGTERM the shell crashes).
"""

import ctypes
import functools
import os
import re
import shutil
import signal
import subprocess
import time

import sessions

TOOLS = (("/usr/libexec/mutter-devkit", "mutter-dev-bin"), ("pipewire", "pipewire"),
         ("wireplumber", "wireplumber"), ("gdctl", "mutter-common-bin"))
MONITOR = "Meta-0"  # the kit's monitor, as the shell names it
SOCKET = "whirlomat-gnome"
START_TIMEOUT = 150  # seconds: the shell, PipeWire and the kit on a software renderer, busy
# Seconds: the kit shows the shell's screen a moment late, more so on a busy machine, so two
# pictures that agree are taken further apart.
SETTLE = 1.5
MARGIN = 120  # pixels of the Xvfb around the shell's screen, for the kit's own title bar
TOP_BAR_COLOUR_MAX = 80  # the top bar is dark in GNOME's light style too
_origins = {}  # by X display: where the kit shows the shell's screen, as first seen


def offered(usage):
    """Whether the shell of this `gnome-shell --help` runs in the kit."""
    return "--devkit" in usage


@functools.lru_cache(maxsize=None)
def used(kind):
    """Whether the desktop `kind` is GNOME on Wayland shown in the kit: where the shell offers
    the kit and can no longer run nested."""
    if kind != "gnome-wayland" or shutil.which("gnome-shell") is None:
        return False
    usage = subprocess.run(["gnome-shell", "--help"], capture_output=True, text=True).stdout
    return offered(usage) and "--nested" not in usage


def screen_size(stage, scale):
    """The Xvfb's size: the shell's screen and room for the kit's frame."""
    width, height = stage
    return width * scale + MARGIN, height * scale + MARGIN


def keep_f10_from_the_kit(display):
    """The kit, a GTK window, opens its own menu on F10 and so never passes F10 on. It passes a
    key on by its place on the keyboard, which the shell reads with its own keymap: on the Xvfb
    the F10 key is made to read as nothing at its first level and F10 at its second, where the
    tests still find it, so that GTK sees no F10 and the shell does."""
    from keyboard_test import x_display
    with x_display(display) as (x11, connection):
        f10 = x11.XStringToKeysym(b"F10")
        code = x11.XKeysymToKeycode(connection, f10)
        assert code, "no key carries F10"
        levels = (ctypes.c_ulong * 2)(x11.XStringToKeysym(b"VoidSymbol"), f10)
        x11.XChangeKeyboardMapping(connection, code, 2, levels, 1)
        x11.XSync(connection, 0)


def start(stage, scale, environment, display, log, timeout):
    """PipeWire, wireplumber and the shell in its kit on the X display. Returns the helpers and
    the shell, for stop()."""
    keep_f10_from_the_kit(display)
    runtime = environment["XDG_RUNTIME_DIR"]
    helpers = [sessions.start(["pipewire"], env=environment, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)]
    sessions.wait_for(lambda: os.path.exists(os.path.join(runtime, "pipewire-0")), timeout,
                      "PipeWire's socket")
    helpers.append(sessions.start(["wireplumber"], env=environment, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL))
    width, height = stage
    shell = sessions.start(
        ["gnome-shell", "--wayland", "--devkit", f"--wayland-display={SOCKET}",
         f"--devkit-args=--monitor-size={width * scale}x{height * scale}"],
        env=dict(environment, DISPLAY=display), stdout=log, stderr=subprocess.STDOUT)
    return helpers, shell


def kit_window(display, shell, timeout):
    """The kit's X window on the Xvfb: its id and box (x, y, width, height)."""
    environment = dict(os.environ, DISPLAY=display)

    def found():
        if shell.poll() is not None:
            raise AssertionError("GNOME Shell ended before its kit showed")
        tree = subprocess.run(["xwininfo", "-root", "-children"], env=environment,
                              capture_output=True, text=True).stdout
        for line in tree.splitlines():
            shown = re.match(r"\s+(0x[0-9a-f]+) .*: \(.*\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+)", line)
            if shown and int(shown.group(2)) > 400 and int(shown.group(3)) > 300:
                info = subprocess.run(["xwininfo", "-id", shown.group(1)], env=environment,
                                      capture_output=True, text=True).stdout
                if "IsViewable" in info:
                    return shown.group(1), tuple(int(shown.group(n)) for n in (4, 5, 2, 3))
        return None

    return sessions.wait_for(found, timeout, "mutter's development kit to show", interval=0.2)


def _shown(stage, scale, display, box):
    """Where the kit, its window at `box` on the Xvfb, shows the shell's top left corner, found by
    the top bar: the first row of a dark band as wide as the shell's screen, below the kit's own
    light title bar. None before the first picture: a kit not yet painted is dark all over, and
    the dark band of the top bar ends above the screen's foot."""
    from screen_pixels import Screen
    width, height = stage[0] * scale, stage[1] * scale
    x, y, kit_width, kit_height = box
    screen = Screen(display, composed=True)
    bottom = min(y + kit_height, screen.height)

    def dark(left, row):
        return all(max(screen.pixel(left + (width - 1) * step // 16, row)) < TOP_BAR_COLOUR_MAX
                   for step in range(17))

    for top in range(y + 1, bottom):
        for left in range(x, x + kit_width - width + 1):
            if dark(left, top) and not dark(left, top - 1) and \
                    not all(dark(left, row) for row in range(top, min(bottom, top + height))):
                return left, top
    return None


def first_picture(stage, scale, environment, display, shell, timeout):
    """Waits until the kit shows the shell's screen; returns where it starts on the Xvfb. Then
    gives the kit the keyboard, as the Xvfb has no window manager to, and rests the pointer at the
    screen's far corner, away from where windows open. A scale other than 1 is set as the
    desktop's settings set it (gdctl, through mutter's display configuration): the kit's monitor
    starts at 1."""
    if scale != 1:
        subprocess.run(["gdctl", "set", "--logical-monitor", "--primary", "--monitor", MONITOR,
                        "--scale", str(scale)], env=environment, check=True, capture_output=True)
    window, box = kit_window(display, shell, timeout)

    def shown():
        if shell.poll() is not None:
            raise AssertionError("GNOME Shell ended before its kit showed its screen")
        return _shown(stage, scale, display, box)

    left, top = sessions.wait_for(shown, timeout, "the kit to show the shell's screen",
                                  interval=0.5)
    width, height = stage
    subprocess.run(["xdotool", "windowfocus", "--sync", window, "mousemove",
                    str(left + width * scale - 2), str(top + height * scale - 2)],
                   env=dict(os.environ, DISPLAY=display), check=True)
    _origins[display] = left, top
    return left, top


def origin(display):
    """Where the kit on the X display shows the shell's top left corner, as first_picture found
    it (the top bar's first row may not stand out later, under a menu or a notice)."""
    return _origins[display]


def stop(helpers, shell):
    """Ends the kit, and with it the shell, then PipeWire and wireplumber."""
    kits = [pid for pid, parent, argv in sessions.processes()
            if parent == shell.pid and os.path.basename(argv[0]) == "mutter-devkit"]
    for pid in kits:
        sessions.own(pid)
        os.kill(pid, signal.SIGTERM)
    deadline = time.monotonic() + 10
    while shell.poll() is None and time.monotonic() < deadline:
        time.sleep(0.1)
    sessions.stop(shell)
    for helper in reversed(helpers):
        sessions.stop(helper, orphans=False)
