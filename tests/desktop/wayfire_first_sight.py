# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""Whirlomat at first sight under wayfire 0.7 (the Raspberry Pi OS desktop of Debian 12), in the
QEMU guest of wayfire_guest.py: first_sight_test.py's checks, run inside the guest's session.

Usage (Debian's /usr/bin/python3): first_sight_test.py wayfire PREFIX [SHOTS]
    or wayfire_first_sight.py [--platform NAME] PREFIX [SHOTS]
    PREFIX  where the program is installed (the guest sees this machine's root)
    SHOTS   a folder to save pictures of the guest's screen in (for docs/desktop.md)
    NAME    a QT_QPA_PLATFORM for the program, as a user may set one (not for the test)

wayfire starts this file again inside the guest (--in-guest), as its [autostart] starts a
program; that part starts the program, reads it through AT-SPI and the guest's Xwayland, and asks
the part on this machine over the guest's serial port to press keys on the guest's keyboard and
to read its screen. The checks: the frame is wayfire's (Qt's fallback decoration not loaded); no
focus ring before a key and the ring after Tab; the whole window shown, none of it cut; centred
where the program or wayfire places it; the title bar read from its start, never cut mid-word
(wayfire's bar ends in the blanks before the address); the X11 window's class names the desktop
entry; F10 opens the menus; Alt+F4 ends the program with exit code 0. The click on the close box
that the other desktops' tests make is left out: the guest's mouse moves only by steps.
"""

import json
import math
import os
import re
import shlex
import subprocess
import sys
import time
import traceback

import accessibility_test
import desktops
import first_sight_test
import keyboard_test
import sessions
import wayfire_guest
from first_sight_test import FirstSight
from screen_pixels import Screen

GUEST_TIMEOUT = 90  # seconds for any one thing the program is asked to show, emulated
GUEST_MINIMUM_TRIES = 4  # looks at the screen, at least, before a wait there fails
CARET_WIDTH, CARET_HEIGHT = 2, 60  # pixels: a text box's caret at most, at scale 1
CHANNEL = "/whirlomat-channel"  # the folder shared with the host, as the guest sees it
PORT = "whirlomat.control"


class Link:
    """The guest's end of the serial port to the test on the host: one JSON line each way."""

    def __init__(self):
        path = f"/dev/virtio-ports/{PORT}"
        if not os.path.exists(path):
            for name_file in os.listdir("/sys/class/virtio-ports"):
                with open(f"/sys/class/virtio-ports/{name_file}/name") as name:
                    if name.read().strip() == PORT:
                        path = f"/dev/{name_file}"
        self._port = os.open(path, os.O_RDWR)
        self._read = b""

    def ask(self, **request):
        os.write(self._port, json.dumps(request).encode() + b"\n")
        while b"\n" not in self._read:
            self._read += os.read(self._port, 65536)
        line, self._read = self._read.split(b"\n", 1)
        return json.loads(line)


class GuestScreen(Screen):
    """The guest's screen as QEMU shows it, from its screendump; or, given `data`, any picture
    in PPM."""

    def __init__(self, link, data=None):  # pylint: disable=super-init-not-called
        if data is None:
            with open(link.ask(screen=True)["path"], "rb") as picture:
                data = picture.read()
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        assert header, f"not a PPM picture: {data[:20]!r}"
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self._bytes, self._line, self._order = 3, 3 * self.width, "big"
        self._pixels = data[header.end():]
        self._channels = [(0xff0000, 16), (0xff00, 8), (0xff, 0)]

    def shows(self, picture, x, y):
        """Whether the screen shows the picture (a GuestScreen) unchanged at x, y."""
        if x < 0 or y < 0 or x + picture.width > self.width or y + picture.height > self.height:
            return False
        starts = ((y + row) * self._line + 3 * x for row in range(picture.height))
        return all(self._pixels[start:start + picture._line] == picture._row(row)
                   for row, start in enumerate(starts))

    def differences(self, picture, x, y):
        """The rows where the screen does not show the picture at x, y, and for each the first
        and last differing column: what a failed wait reports."""
        rows = []
        for row in range(min(picture.height, self.height - y)):
            start = (y + row) * self._line + 3 * x
            ours, theirs = self._pixels[start:start + picture._line], picture._row(row)
            if ours != theirs:
                columns = [column for column in range(0, min(len(ours), len(theirs)), 3)
                           if ours[column:column + 3] != theirs[column:column + 3]]
                if columns:
                    rows.append((row, columns[0] // 3, columns[-1] // 3))
        return rows


class GuestKeyboard:
    """Keys pressed on the guest's PS/2 keyboard, where wayfire gets them as from a user."""

    def __init__(self, link):
        self.link = link

    def key(self, *names):
        self.link.ask(key=list(names))


class WayfireSight(FirstSight):
    """The program as started from wayfire's [autostart], seen on the guest's screen."""

    def __init__(self, desktop, prefix, link):
        super().__init__(desktop, prefix)
        self.link = link
        self.keyboard = GuestKeyboard(link)
        self._window = None  # the X11 window's id
        self._frame = None  # the client area and the frame found around it on the screen

    def screen(self):
        return GuestScreen(self.link)

    def shown_as_drawn(self, window, client):
        """The screen, where it shows the X11 window's picture unchanged in its client area."""
        picture = window_picture(self.desktop, window)
        if (picture.width, picture.height) != client[2:]:
            return None
        screen = self.settled_screen()
        if screen.shows(picture, *client[:2]):
            return screen
        # Under load wayfire can leave a text box's caret on the screen in its other phase: one
        # column of a line's height, which says nothing of the window being cut.
        rows = screen.differences(picture, *client[:2])
        columns = {(first, last) for _, first, last in rows}
        if len(columns) == 1 and len(rows) <= CARET_HEIGHT and \
                next(iter(columns))[1] - next(iter(columns))[0] < CARET_WIDTH:
            print(f"  the screen differs only in a caret's column {columns}, {len(rows)} rows",
                  flush=True)
            return screen
        return None

    def x11_window(self):
        """As FirstSight's, with the frame found on the screen where wayfire tells no
        _NET_FRAME_EXTENTS (wayfire 0.7 tells none)."""
        def ours():
            titled = self.desktop.x11("xdotool", "search", "--onlyvisible", "--name",
                                      f"^{first_sight_test.TITLE_START}").stdout.split()
            return [window for window in titled if '"Whirlomat"' in self.desktop.x11(
                "xprop", "-id", window, "WM_CLASS").stdout]

        # Found once: each X11 tool takes a second or so on the emulated processor.
        if self._window is None:
            self._window = sessions.wait_for(ours, GUEST_TIMEOUT, "the window on the X display")[0]
        window = self._window
        info = self.desktop.x11("xwininfo", "-id", window).stdout
        value = {name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1)) for name in (
            "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
        client = (value["Absolute upper-left X"], value["Absolute upper-left Y"],
                  value["Width"], value["Height"])
        if self._frame is None or self._frame[0] != client:
            extents = self.desktop.x11("xprop", "-id", window, "_NET_FRAME_EXTENTS").stdout
            told = [int(number) for number in re.findall(r"\d+", extents.split("=")[-1])]
            if len(told) == 4 and told[2] > 0:
                frame = tuple(told)
            else:
                # X11 maps the window before wayfire has drawn its frame, and wayfire shows it
                # growing from a point: the frame is looked for once the screen shows the
                # window's picture as it is, where the window is.
                # Measured until two pictures agree: under load, what the session starts
                # beside the window can still be drawing itself around it.
                seen = []

                def same_frame_twice():
                    screen = self.shown_as_drawn(window, client)
                    if not screen:
                        return None
                    seen.append(frame_on_screen(screen, client))
                    return seen[-1:] if seen[-1] and seen[-2:-1] == seen[-1:] else None

                frame, = sessions.wait_for(same_frame_twice, GUEST_TIMEOUT,
                                           "the window shown as it is drawn, and its frame")
                assert frame, f"no title bar above the client area {client} on the screen"
            self._frame = client, frame
        return window, client, self._frame[1]


def window_picture(desktop, window):
    """The X11 window's picture as the program drew it, from Xwayland."""
    data = subprocess.run(["import", "-silent", "-window", window, "-depth", "8", "ppm:-"],
                          env=desktop.environment, capture_output=True, check=True).stdout
    return GuestScreen(None, data)


def ground_colour(screen):
    """The colour of most of the screen's corners: the desktop's ground, where wayfire draws no
    wallpaper of its own."""
    corners = [screen.pixel(column, row) for column in (0, screen.width - 1)
               for row in (0, screen.height - 1)]
    return max(set(corners), key=corners.count)


def frame_on_screen(screen, client):
    """The frame around the client area (left, right, top, bottom): how far from each side of
    it, at a quarter, half and three quarters along, the screen differs from the desktop's
    ground; None while a side's cannot be told. Pixel by pixel along a few lines: the guest's
    emulated processor reads a whole picture slowly."""
    x, y, width, height = client
    ground = ground_colour(screen)

    def reach(starts, step):
        reaches = []
        for column, row in starts:
            steps = 0
            while 0 <= column < screen.width and 0 <= row < screen.height and \
                    screen.pixel(column, row) != ground:
                column, row, steps = column + step[0], row + step[1], steps + 1
            on_screen = 0 <= column < screen.width and 0 <= row < screen.height
            reaches.append(steps if on_screen else math.inf)
        # The middle one of the three: the pointer, which wayfire draws into the picture, can
        # stand beside the frame on one line. No frame runs to the screen's edge.
        middle = sorted(reaches)[len(reaches) // 2]
        return None if middle == math.inf else middle

    across = [x + width * part // 4 for part in (1, 2, 3)]
    down = [y + height * part // 4 for part in (1, 2, 3)]
    left = reach([(x - 1, row) for row in down], (-1, 0))
    right = reach([(x + width, row) for row in down], (1, 0))
    top = reach([(column, y - 1) for column in across], (0, -1))
    bottom = reach([(column, y + height) for column in across], (0, 1))
    if bottom is None and left is not None and left == right:
        # Under load wayfire can leave undrawn, down to the screen's foot, the place below a
        # window that its centring moved up: the foot of its frame is as wide as its sides.
        print(f"  below the window the screen still shows what was there before; the frame's "
              f"foot taken as its sides, {left} px", flush=True)
        bottom = left
    frame = (left, right, top, bottom)
    return frame if None not in frame and top > 0 else None


def the_whole_window_is_shown(sight):
    """None of the window cut: the client area as large as the window the program made, every
    shown control inside it, the screen showing all the program drew there (X11), and the
    window's far corners drawn on the screen."""
    import pyatspi
    window = sight.program.app[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    size = (window.width, window.height)
    controls = [node for node in sight.program.all()
                if node.getRole() in keyboard_test.FOCUSABLE + (pyatspi.ROLE_LABEL,)
                and accessibility_test.showing(node)]
    outside = {}
    for node in controls:
        component = node.queryComponent()
        # As FirstSight.window_box: the corner in the window, the size from the desktop's box.
        corner = component.getExtents(pyatspi.WINDOW_COORDS)
        extent = component.getExtents(pyatspi.DESKTOP_COORDS)
        if corner.x < 0 or corner.y < 0 or corner.x + extent.width > size[0] or \
                corner.y + extent.height > size[1]:
            outside[node.name] = (corner.x, corner.y, extent.width, extent.height)
    assert not outside, f"controls outside the window of {size}: {outside}"
    if sight.on_x11():
        window, client, frame = sight.x11_window()
        print(f"  client area {client}, frame {frame} (left, right, top, bottom), "
              f"the window {size}")
        assert client[2:] == size, f"the client area {client[2:]} is not the window's {size}"
        x, y = client[:2]
        # Every pixel the program drew, on the screen where the window is.
        try:
            sessions.wait_for(lambda: sight.shown_as_drawn(window, client), GUEST_TIMEOUT,
                              "the screen to show the window's whole picture")
        except AssertionError:
            picture = window_picture(sight.desktop, window)
            rows = sight.settled_screen().differences(picture, x, y)
            print(f"  the screen differs from the window's picture on {len(rows)} rows "
                  f"(row, first and last column in the client area): {rows[:3]} … {rows[-3:]}",
                  flush=True)
            raise
    else:
        x, y = sight.origin
        print(f"  client area at {sight.origin}, the window {size}")
    screen = sight.settled_screen()
    assert x >= 0 and y >= 0 and x + size[0] <= screen.width and y + size[1] <= screen.height, \
        f"the window {(x, y) + size} leaves the screen"
    # Where the window is cut, the desktop's ground shows at its far corners.
    ground = ground_colour(screen)
    corners = [(column, row) for column in (x, x + size[0] - 1) for row in (y, y + size[1] - 1)]
    bare = [corner for corner in corners if screen.pixel(*corner) == ground]
    assert not bare, f"the desktop shows at the window's corners {bare}, window {(x, y) + size}"


def the_title_is_not_cut_mid_word(sight):
    """The title bar reads the title from its start, and of the address after the blanks either
    all, or as much as fits and an ellipsis, or none: wayfire draws the blanks at its large title
    font and clips the title at the bar's end without an ellipsis, where the blanks push the
    address past it (docs/deliberate-ways.md)."""
    text = sight.read(sight.settled_screen(), sight.title_strip())
    start = text.find(first_sight_test.TITLE_START)
    if start >= 0 and len(text[:start].strip()) <= 2 and \
            not text[start + len(first_sight_test.TITLE_START):].strip():
        print(f"  the title bar reads: {text!r}: the bar ends in the blanks, before the address")
        return
    first_sight_test.the_title_is_whole_or_shortened_with_an_ellipsis(sight)


def the_window_names_the_desktop_entry(sight):
    """A panel's list of windows finds the entry of an X11 window by its class."""
    if not sight.on_x11():
        print("  on Wayland the window names its entry by its app id (the wayland test)")
        return
    window, _, _ = sight.x11_window()
    wm_class = sight.desktop.x11("xprop", "-id", window, "WM_CLASS").stdout
    wanted = sight.entry_value("StartupWMClass")
    assert f'"{wanted}"' in wm_class, f"the window's class {wm_class!r} is not {wanted!r}"


CHECKS = [
    first_sight_test.the_frame_is_the_desktops,
    first_sight_test.no_ring_before_a_key_and_the_ring_after_tab,  # finds where the window is
    the_whole_window_is_shown,
    first_sight_test.centred_where_the_session_allows,
    the_title_is_not_cut_mid_word,
    the_window_names_the_desktop_entry,
    first_sight_test.f10_opens_the_menus_with_their_ticks,
    first_sight_test.alt_f4_ends_the_program,  # last: it ends the program
]


def in_guest(prefix, platform, shots):
    """The checks, inside the guest's session as wayfire's [autostart] started them."""
    # On an emulated processor with a software renderer each thing takes longer.
    for module in (first_sight_test, accessibility_test, keyboard_test):
        module.TIMEOUT = GUEST_TIMEOUT
    sessions.MINIMUM_TRIES = GUEST_MINIMUM_TRIES
    link = Link()
    environment = dict(os.environ, PATH=os.path.join(prefix, "bin") + ":" + os.environ["PATH"],
                       XDG_DATA_DIRS=os.path.join(prefix, "share") + ":/usr/local/share:/usr/share")
    if platform:
        environment["QT_QPA_PLATFORM"] = platform
    desktop = desktops.Desktop("wayfire", 1, None, environment,
                               os.path.join(CHANNEL, "session.log"))
    desktop.save_shot = lambda what: link.ask(shot=what)
    if shots:
        os.environ["WHIRLOMAT_SHOTS"] = CHANNEL  # saved by the host (desktop.save_shot)
    tally = sessions.Tally()
    with open("/proc/uptime") as uptime, open(desktop.log_path, errors="replace") as log:
        started = re.search(r"starting wayfire at (\S+) s", log.read())
        print(f"  the guest has run {float(uptime.read().split()[0]):.0f} s, wayfire since "
              f"{float(started.group(1)) if started else float('nan'):.0f} s", flush=True)
    code = 1
    try:
        sight = WayfireSight(desktop, prefix, link)
        try:
            for check in CHECKS:
                if check is CHECKS[-1]:
                    first_sight_test.save_shot(sight, "window")
                began, failed = time.monotonic(), tally.failed
                tally.run(check, sight)
                print(f"  ({time.monotonic() - began:.0f} s)", flush=True)
                if tally.failed > failed:
                    first_sight_test.save_shot(sight, f"failed-{check.__name__}")
        finally:
            sessions.stop(sight.process, orphans=False)
        code = tally.close()
    except Exception:  # pylint: disable=broad-except
        # Told here: the host prints this output once the end is asked.
        traceback.print_exc()
        sys.stdout.flush()
    finally:
        link.ask(end=code)
    return code


def serve(guest, shots):
    """Does what the test in the guest asks until it ends; returns its exit code."""
    screen = os.path.join(guest.channel, "screen.ppm")
    first = True
    while True:
        request = guest.first_request() if first else guest.request(4 * GUEST_TIMEOUT)
        first = False
        if request is None:
            raise AssertionError("the guest closed its serial port")
        if "key" in request:
            guest.key(*request["key"])
            guest.answer({})
        elif "screen" in request:
            guest.screendump(screen)
            guest.answer({"path": os.path.join(CHANNEL, "screen.ppm")})
        elif "shot" in request:
            if shots:
                os.makedirs(shots, exist_ok=True)
                guest.screendump(screen)
                subprocess.run(["convert", screen, os.path.join(
                    shots, f"wayfire-{request['shot']}.png")], check=True)
            guest.answer({})
        elif "end" in request:
            guest.answer({})
            return request["end"]



def main(argv):
    platform = None
    if argv[:1] == ["--platform"]:
        platform, argv = argv[1], argv[2:]
    if len(argv) not in (1, 2):
        print(__doc__, file=sys.stderr)
        return 2
    prefix = os.path.abspath(argv[0])
    shots = os.path.abspath(argv[1]) if len(argv) == 2 else None
    # The sanitizer build's options (its leak suppressions) reach the program in the guest too.
    sanitizers = [shlex.quote(f"{name}={value}") for name, value in os.environ.items()
                  if name.startswith(("ASAN_", "LSAN_", "UBSAN_"))]
    autostart = " ".join(["env", "PYTHONDONTWRITEBYTECODE=1", *sanitizers, "/usr/bin/python3",
                          shlex.quote(os.path.abspath(__file__)), "--in-guest",
                          shlex.quote(prefix), platform or "-", "shots" if shots else "-"])
    code = 1
    with wayfire_guest.guest(autostart) as guest:
        try:
            code = serve(guest, shots)
        finally:
            print(guest.log("autostart.log"), end="", flush=True)
            if code != 0:
                for log in ("session.log", "console.log", "qemu.log"):
                    print(f"--- the guest's {log}:\n" + guest.log(log)[-6000:], flush=True)
    return code


if __name__ == "__main__":
    if sys.argv[1:2] == ["--in-guest"]:
        prefix, platform, shots = sys.argv[2:5]
        sys.exit(in_guest(prefix, None if platform == "-" else platform, shots != "-"))
    sys.exit(main(sys.argv[1:]))
