# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""Whirlomat at first sight on the desktops users run: the installed program started as the
desktop starts it, under real GNOME Shell or KWin, on Wayland or X11, or labwc (desktops.py).

Usage (Debian's /usr/bin/python3): first_sight_test.py KIND PREFIX [SHOTS]
    KIND    gnome-wayland, gnome-x11, kwin-wayland, kwin-x11 or labwc-wayland; or wayfire, in
            a QEMU guest with checks of its own (wayfire_first_sight.py)
    PREFIX  where the program is installed, with its desktop entry and icons under share/
    SHOTS   a folder to save a picture of each desktop's screen in (for docs/desktop.md)

The program chooses its own platform from the session, as it does for a user. Each check:
the frame is the desktop's (Qt's fallback decoration not loaded); the window is centred where
the session lets a program place it (X11 and Xwayland), and where labwc and GNOME in its kit
are seen to place it; no focus ring before a key and the ring
after Tab; F10 opens the menus with their check marks; the title bar reads the title from its
start, shortened only with an ellipsis, never cut mid-word; the shell knows the window as the
installed desktop entry; Alt+F4 and the close box end the program with exit code 0. On GNOME on
Wayland the window is seen once more at a desktop scale of 2: framed, and drawn at twice the
pixels rather than enlarged.
"""

import json
import os
import re
import subprocess
import sys
import time

import desktops
import gnome_devkit
import labwc
import sessions

TIMEOUT = 30  # seconds for any one thing the program is asked to show
APP_ID = "com.example.Whirlomat"
TITLE_START = "Whirlomat: Tallowmere"
ADDRESS = "http://www.example.com/whirlomat"
RING = 3  # pixels: the focus ring's width at scale 1
TOP_BAR = 40  # pixels of GNOME's top bar, whose clock may change between two pictures
TITLE_BAR = 48  # pixels above the window searched for its title where the frame is not told
ELLIPSES = ("...", "…")
CENTRING_SLACK = 4  # pixels: a compositor's frame around a Wayland window, unseen at its sides


class FirstSight:
    """The program as started from the desktop, seen on its screen and through AT-SPI."""

    def __init__(self, desktop, prefix, accessible=True):
        from keyboard_test import Keyboard

        self.desktop = desktop
        self.prefix = prefix
        self.keyboard = Keyboard(desktop.screen)
        environment = dict(desktop.environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = sessions.start([os.path.join(prefix, "bin", "whirlomat")],
                                      env=environment)
        if accessible:
            from accessibility_test import Program
            self.program = Program(self.process, [])
        else:
            sessions.wait_for(lambda: "libqxcb" in self.maps() or "libqwayland" in self.maps(),
                              TIMEOUT, "the program to open its platform")
        self.origin = None  # the client area's top left corner on the screen, once known

    def entry_value(self, key):
        """A value of the installed desktop entry."""
        path = os.path.join(self.prefix, "share", "applications", f"{APP_ID}.desktop")
        with open(path) as entry:
            return re.search(rf"^{key}=(.*)$", entry.read(), re.MULTILINE).group(1)

    def maps(self):
        with open(f"/proc/{self.process.pid}/maps") as maps:
            return maps.read()

    def on_x11(self):
        return "libqxcb" in self.maps()

    def x11_window(self):
        """The X11 window's id, client area (x, y, width, height) and frame (left, right, top,
        bottom), from the display the program is on."""
        def ours():
            # By its title, and of the program's class: a window manager may give the frame
            # around it the same title (mutter 48 does).
            titled = self.desktop.x11("xdotool", "search", "--onlyvisible", "--name",
                                      f"^{TITLE_START}").stdout.split()
            return [window for window in titled if '"Whirlomat"' in self.desktop.x11(
                "xprop", "-id", window, "WM_CLASS").stdout]

        window = sessions.wait_for(ours, TIMEOUT, "the window on the X display")[0]

        def framed():
            extents = self.desktop.x11("xprop", "-id", window, "_NET_FRAME_EXTENTS").stdout
            numbers = [int(number) for number in re.findall(r"\d+", extents.split("=")[-1])]
            return numbers if len(numbers) == 4 and numbers[2] > 0 else None

        frame = sessions.wait_for(framed, TIMEOUT, "the window manager's frame")
        info = self.desktop.x11("xwininfo", "-id", window).stdout
        value = {name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1)) for name in (
            "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
        client = (value["Absolute upper-left X"], value["Absolute upper-left Y"],
                  value["Width"], value["Height"])
        return window, client, tuple(frame)

    def window_box(self, name):
        """A control's box in the window's own coordinates, as AT-SPI tells it. Qt 6.4 moves the
        far corner too when it makes a box relative to the window: the size is taken from the
        box on the desktop."""
        import pyatspi
        component = self.program.one(name).queryComponent()
        corner = component.getExtents(pyatspi.WINDOW_COORDS)
        size = component.getExtents(pyatspi.DESKTOP_COORDS)
        return corner.x, corner.y, size.width, size.height

    def screen(self):
        from screen_pixels import Screen
        return Screen(self.desktop.screen, composed=True)

    def settled_screen(self):
        """A picture of the screen once two in a row agree, away from GNOME's clock."""
        top = above_the_windows(self.desktop)

        def settled():
            first = self.screen()
            time.sleep(self.desktop.settle)
            second = self.screen()
            return second if second.changed_box(first, top) is None else None

        return sessions.wait_for(settled, TIMEOUT, "the screen to settle", interval=0)

    def title_strip(self):
        """Where the title bar is on the screen (x, y, width, height): the frame's top, above the
        client area, as the window manager or compositor tells it."""
        x, y = self.origin
        if self.on_x11():
            _, client, frame = self.x11_window()
            return x, y - frame[2], client[2], frame[2]
        if self.desktop.shell == "kwin":
            window = kwin_windows(self.desktop)[APP_ID]
            return window["x"], window["y"], window["width"], y - window["y"]
        return self.decoration_strip()

    def decoration_strip(self):
        """The title bar that Qt's own decoration draws above the client area, in the window's
        surface: the run of the bar's colour, the commonest near the right edge above the client
        area, that reaches furthest up."""
        import pyatspi
        x, y = self.origin
        width = self.program.app[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width
        screen = self.settled_screen()
        column = x + width - 4 * self.desktop.scale
        rows = range(max(0, y - TITLE_BAR * self.desktop.scale), y)
        colours = [screen.pixel(column, row) for row in rows]
        ground = max(set(colours), key=colours.count)
        bar = [row for row, colour in zip(rows, colours)
               if sum(abs(a - b) for a, b in zip(colour, ground)) < 30]
        top = bar[-1]
        while top - 1 in bar or top - 2 in bar:
            top -= 1
        return x, top, width, y - top

    def read(self, screen, box):
        """The words tesseract reads in a box of the screen, as one line of text."""
        picture = screen.grey_picture(*box, enlarge=3)
        table = subprocess.run(["tesseract", "stdin", "stdout", "--psm", "7", "tsv"],
                               input=picture, capture_output=True, check=True).stdout.decode()
        words = [fields[11].strip() for fields in
                 (line.split("\t") for line in table.splitlines()[1:])
                 if len(fields) == 12 and fields[11].strip()]
        return " ".join(words)


def close_box(screen, strip):
    """The close box: the last mark at the right end of the title bar, found as the rightmost
    cluster of pixels that stand out from the bar's own colour. Returns its centre."""
    x, y, width, height = strip
    right = range(x + width - 60, x + width)
    colours = [screen.pixel(column, row) for column in right for row in range(y, y + height)]
    ground = max(set(colours), key=colours.count)

    def ink(column, row):
        return sum(abs(a - b) for a, b in zip(screen.pixel(column, row), ground)) > 150

    # The mark sits in the middle of the bar's height; the frame's edge and its rounded corners
    # lie in the last columns and the top rows.
    middle = range(y + height // 4, y + height - height // 4)
    columns = [column for column in range(x + width - 3, x + width - 120, -1)
               if any(ink(column, row) for row in middle)]
    assert columns, "no mark at the right end of the title bar"
    mark = [columns[0]]
    for column in columns[1:]:
        if mark[-1] - column > 3:
            break
        mark.append(column)
    rows = [row for row in middle if any(ink(column, row) for column in mark)]
    return (mark[0] + mark[-1]) // 2, (rows[0] + rows[-1]) // 2


def the_frame_is_the_desktops(sight):
    if sight.on_x11():
        sight.x11_window()  # the window manager has framed it
    elif sight.desktop.shell == "gnome":
        # GNOME draws no frame for Wayland windows: Qt loads a decoration as the window shows.
        sessions.wait_for(lambda: "/wayland-decoration-client/" in sight.maps(), TIMEOUT,
                          "Qt to load a decoration")
        assert "libadwaita" in sight.maps(), "Qt's GNOME-style decoration does not frame it"
    elif sight.desktop.shell == "labwc":
        labwc.frames_it(sight)
    assert "libbradient" not in sight.maps(), "Qt's fallback decoration frames the window"
    platform = "X11" if sight.on_x11() else "Wayland"
    print(f"  the program is on {platform} (session {sight.desktop.kind})")


def no_ring_before_a_key_and_the_ring_after_tab(sight):
    import pyatspi
    from keyboard_test import KeyboardProgram
    focus = KeyboardProgram(sight.process, sight.keyboard)
    focus.app = sight.program.app
    sessions.wait_for(lambda: sight.program.app[0].getState().contains(pyatspi.STATE_ACTIVE),
                      TIMEOUT, "the window to be the active one")
    focus.wait_focus("Countdown Speed")
    if sight.on_x11():
        # A compositing window manager maps an X11 window before its first paint, in one colour
        # that a ring would be found in; a Wayland surface shows only once it has content.
        _, client, _ = sight.x11_window()
        sessions.wait_for(lambda: painted(sight.settled_screen(), client), TIMEOUT,
                          "the window's first paint")
    before = sight.settled_screen()
    sight.keyboard.key("Tab")
    focus.wait_focus("Countdown interval")
    after = sight.settled_screen()
    ringed = sight.window_box("Countdown interval")
    slider = sight.window_box("Countdown Speed")
    if sight.on_x11():
        sight.origin = sight.x11_window()[1][:2]
    else:
        # Where the window is: around the ring that Tab drew around the control it moved to, at
        # the corner of one of the places that changed (a notice may have gone meanwhile).
        changed = after.changed_boxes(before, above_the_windows(sight.desktop))
        assert changed, "Tab changed nothing on the screen"
        sight.origin = next(((x - ringed[0], y - ringed[1]) for box in changed
                             for x in range(box[0] - RING, box[0] + RING + 1)
                             for y in range(box[1] - RING, box[1] + RING + 1)
                             if after.ring_around(x, y, ringed[2], ringed[3], RING)), None)
        assert sight.origin, f"no focus ring on the screen after Tab (changed: {changed})"
    x, y = sight.origin
    assert after.ring_around(x + ringed[0], y + ringed[1], ringed[2], ringed[3], RING), \
        "no focus ring around the control Tab moved to"
    for name, box in (("Countdown Speed", slider), ("Countdown interval", ringed)):
        assert not before.ring_around(x + box[0], y + box[1], box[2], box[3], RING), \
            f"a focus ring around {name!r} before any key"


def above_the_windows(desktop):
    """The rows of the Xvfb above where windows show: GNOME's top bar, whose clock may change
    between two pictures, and what shows GNOME's screen in a window."""
    if desktop.shell != "gnome":
        return 0
    return desktop.origin[1] + TOP_BAR * desktop.scale


def painted(screen, box):
    """Whether the box shows more than one colour, sampled on a grid."""
    x, y, width, height = box
    colours = {screen.pixel(x + width * column // 8, y + height * row // 8)
               for column in range(1, 8) for row in range(1, 8)}
    return len(colours) > 2


def centred_where_the_session_allows(sight):
    if not sight.on_x11():
        print(f"  on Wayland the compositor places the window: client area at {sight.origin}")
        if sight.desktop.shell == "labwc" or gnome_devkit.used(sight.desktop.kind):
            centred_by_the_compositor(sight)
        return
    _, client, frame = sight.x11_window()
    area = [int(number) for number in re.findall(r"\d+", sight.desktop.x11(
        "xprop", "-root", "_NET_WORKAREA").stdout.split("=")[-1])][:4]
    if not area:  # KWin without panels sets no work area: the whole screen is one
        root = sight.desktop.x11("xwininfo", "-root").stdout
        area = [0, 0] + [int(re.search(rf"{name}:\s+(\d+)", root).group(1))
                         for name in ("Width", "Height")]
    left, right, top, bottom = frame
    framed = (client[0] - left, client[1] - top, client[2] + left + right,
              client[3] + top + bottom)
    off_centre = (2 * framed[0] + framed[2] - (2 * area[0] + area[2]),
                  2 * framed[1] + framed[3] - (2 * area[1] + area[3]))
    assert all(abs(offset) <= 2 for offset in off_centre), \
        f"the frame {framed} is not centred in the work area {area}"


def centred_by_the_compositor(sight):
    """Where the compositor is seen to centre a window (labwc, GNOME shown in its kit), the
    frame's middle is the middle of the screen below GNOME's top bar."""
    import pyatspi
    x, y = sight.origin
    size = sight.program.app[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    top = sight.title_strip()[1]
    left, screen_top = sight.desktop.origin
    width, height = desktops.STAGE
    scale = sight.desktop.scale
    if sight.desktop.shell == "gnome":
        screen_top += TOP_BAR * scale
        height -= TOP_BAR
    # The frame's sides and foot are a few pixels at most: the client area's middle across, and
    # the title bar's top to the client area's foot down.
    off_centre = (2 * x + size.width - (2 * left + width * scale),
                  top + y + size.height - (2 * screen_top + height * scale))
    assert all(abs(offset) <= 2 * CENTRING_SLACK * scale for offset in off_centre), \
        f"the window (client area {x}, {y}, {size.width}×{size.height}, title bar from {top}) " \
        f"is not centred in the screen from {left}, {screen_top}"


def f10_opens_the_menus_with_their_ticks(sight):
    from accessibility_test import checked, showing
    before = sight.settled_screen()
    sight.keyboard.key("F10", "Down")
    item = sessions.wait_for(lambda: showing(sight.program.one("5 Numbers")) and
                             sight.program.one("5 Numbers"), TIMEOUT, "the Output menu")
    try:
        assert checked(item), '"5 Numbers" has no check mark'
        opened = sight.settled_screen()
        assert opened.changed_box(before, sight.origin[1]) is not None, "no menu on the screen"
        save_shot(sight, "menu")
    finally:  # a menu left open would take the next check's keys
        sight.keyboard.key("Escape", "Escape")
    sessions.wait_for(lambda: not showing(sight.program.one("5 Numbers")), TIMEOUT,
                      "the menu to close")


def the_title_is_whole_or_shortened_with_an_ellipsis(sight):
    text = sight.read(sight.settled_screen(), sight.title_strip())
    print(f"  the title bar reads: {text!r}")
    # Before the title only the window's icon may be read, as a mark of a letter or two.
    start = text.find(TITLE_START)
    assert start >= 0 and len(text[:start].strip()) <= 2, \
        f"the title bar does not start with {TITLE_START!r}"
    # After it, past the blanks, the address whole, or as much of it as fits and an ellipsis. Its
    # letters and digits are compared, allowing tesseract a misread letter or two ("htip"), but
    # not at the end, where a title cut short loses its last letters.
    rest = text[start + len(TITLE_START):].split()
    shown = rest[0] if rest else ""

    def letters(text):
        return re.sub(r"\W", "", text)

    if shown.endswith(ELLIPSES):
        cut = letters(shown)
        assert misread(cut, letters(ADDRESS)[:len(cut)]) <= 2, f"the address reads {shown!r}"
    else:
        whole = letters(ADDRESS)
        assert misread(letters(shown), whole) <= 2 and letters(shown)[-3:] == whole[-3:], \
            f"the address is cut without an ellipsis: {shown!r}"


def misread(read, meant):
    """How many letters to change, add or drop to make one text the other."""
    row = list(range(len(meant) + 1))
    for i, letter in enumerate(read, 1):
        previous, row[0] = row[0], i
        for j, other in enumerate(meant, 1):
            previous, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1,
                                           previous + (letter != other))
    return row[-1]


def the_shell_knows_the_desktop_entry(sight):
    if sight.desktop.shell == "labwc":
        labwc.knows_the_entry(sight.desktop.environment, APP_ID, TIMEOUT)
        return
    if sight.desktop.shell == "gnome":
        # Matched to the entry, the window shows the entry's name and icon in the top bar.
        app_ids = gnome_window_app_ids(sight.desktop)
        assert f"{APP_ID}.desktop" in app_ids, f"GNOME Shell knows the window as {app_ids}"
        return
    windows = kwin_windows(sight.desktop)
    window = windows.get(APP_ID) or windows.get(sight.entry_value("StartupWMClass").lower())
    assert window, f"KWin knows no window by the entry: {windows}"
    if window["desktopFileName"] != APP_ID:
        # KWin 5 reads no entry for an X11 window: Plasma's task manager finds the entry by the
        # class it names, and the frame shows the program's own icon.
        assert sight.on_x11(), window
        assert window["resourceClass"].lower() == \
            sight.entry_value("StartupWMClass").lower(), window


def alt_f4_ends_the_program(sight):
    sight.keyboard.key("alt+F4")
    sessions.wait_for_exit(sight.process, TIMEOUT)


def the_close_box_ends_the_program(sight):
    x, y = close_box(sight.settled_screen(), sight.title_strip())
    # As a hand does: onto the box, a moment there (a frame may act on a box it saw the pointer
    # enter), then the click.
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "sleep", "0.3", "click", "1"],
                   env=dict(os.environ, DISPLAY=sight.desktop.screen), check=True)
    sessions.wait_for_exit(sight.process, TIMEOUT)


def drawn_at_twice_the_pixels(sight, width_at_scale_1):
    """Through Xwayland the program learns the scale from the X settings and draws at twice the
    pixels itself; GNOME does not enlarge X11 windows, so a window of the same pixels as at
    scale 1 would show at half the size."""
    _, client, _ = sight.x11_window()
    assert client[2] == 2 * width_at_scale_1, \
        f"{client[2]} pixels wide at scale 2, against {width_at_scale_1} at scale 1"


def gnome_window_app_ids(desktop):
    """The desktop entries GNOME Shell matched its windows to, as it lists them to the portal
    that the desktop's connection `portal_stand_in` stands in for."""
    from gi.repository import Gio, GLib
    bus = desktop.portal_stand_in

    def listed():
        try:
            windows = bus.call_sync("org.gnome.Shell.Introspect", "/org/gnome/Shell/Introspect",
                                    "org.gnome.Shell.Introspect", "GetWindows", None, None,
                                    Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        except GLib.Error:
            return None
        return [properties.get("app-id") for properties in windows.values()]

    return sessions.wait_for(listed, TIMEOUT, "GNOME Shell's list of windows")


KWIN_SCRIPT = """
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
const listed = [];
for (let i = 0; i < windows.length; i++) {
    const window = windows[i], frame = window.frameGeometry;
    listed.push({desktopFileName: window.desktopFileName, resourceClass: window.resourceClass,
                 caption: window.caption, x: frame.x, y: frame.y, width: frame.width,
                 height: frame.height});
}
print("whirlomat-windows " + MARK + " " + JSON.stringify(listed));
"""


def kwin_windows(desktop):
    """KWin's windows, by desktop file name and by class, with their frames: a KWin script
    prints them in KWin's log."""
    mark = f"{time.monotonic_ns()}"
    script = os.path.join(desktop.environment["HOME"], f"windows-{mark}.js")
    with open(script, "w") as file:
        file.write(f"const MARK = '{mark}';" + KWIN_SCRIPT)
    for method, argument in (("loadScript", [f"string:{script}", f"string:whirlomat-{mark}"]),
                             ("start", [])):
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin",
                        "/Scripting", f"org.kde.kwin.Scripting.{method}", *argument],
                       env=desktop.environment, capture_output=True, check=True)
    printed = sessions.wait_for(
        lambda: re.search(rf"whirlomat-windows {mark} (.*)", desktop.log()), TIMEOUT,
        "KWin's script to print its windows").group(1)
    windows = {}
    for window in json.loads(printed):
        windows[window["resourceClass"].lower()] = windows[window["desktopFileName"]] = window
    return windows


def save_shot(sight, what):
    folder = os.environ.get("WHIRLOMAT_SHOTS")
    if folder and hasattr(sight.desktop, "save_shot"):  # a screen no X server here shows
        sight.desktop.save_shot(what)
    elif folder:
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["import", "-window", "root",
                        os.path.join(folder, f"{sight.desktop.kind}-{what}.png")],
                       env=dict(os.environ, DISPLAY=sight.desktop.screen), check=False)


CHECKS = [
    the_frame_is_the_desktops,
    no_ring_before_a_key_and_the_ring_after_tab,  # finds where the window is
    centred_where_the_session_allows,
    the_title_is_whole_or_shortened_with_an_ellipsis,
    the_shell_knows_the_desktop_entry,
    f10_opens_the_menus_with_their_ticks,
    alt_f4_ends_the_program,  # last: it ends the program
]


def main(argv):
    if argv[:1] == ["wayfire"]:  # in a QEMU guest, with checks of its own
        import wayfire_first_sight
        return wayfire_first_sight.main(argv[1:])
    if len(argv) not in (2, 3) or argv[0] not in desktops.KINDS:
        print(__doc__, file=sys.stderr)
        return 2
    kind, prefix = argv[0], argv[1]
    if len(argv) == 3:
        os.environ["WHIRLOMAT_SHOTS"] = argv[2]
    tally = sessions.Tally()
    width_at_scale_1 = None
    with desktops.desktop(kind, prefix) as desktop:
        join_the_buses(desktop)
        sight = FirstSight(desktop, prefix)
        try:
            for check in CHECKS:
                if check is CHECKS[-1]:
                    save_shot(sight, "window")
                    if sight.on_x11():
                        width_at_scale_1 = sight.x11_window()[1][2]
                tally.run(check, sight)
        finally:
            sessions.stop(sight.process, orphans=False)
        sight = FirstSight(desktop, prefix)
        try:
            # Where the window is, by the ring that Tab draws, for the title bar's place.
            no_ring_before_a_key_and_the_ring_after_tab(sight)
            tally.run(the_close_box_ends_the_program, sight)
        finally:
            sessions.stop(sight.process, orphans=False)
    if kind == "gnome-wayland":
        with desktops.desktop(kind, prefix, scale=2) as desktop:
            join_the_buses(desktop)
            sight = FirstSight(desktop, prefix, accessible=False)
            try:
                tally.run(the_frame_is_the_desktops, sight)
                # On Wayland Qt draws at the output's scale by itself.
                if sight.on_x11():
                    tally.run(drawn_at_twice_the_pixels, sight, width_at_scale_1)
                sight.settled_screen()
                save_shot(sight, "scale2")
            finally:
                sessions.stop(sight.process, orphans=False)
    return tally.close()


def join_the_buses(desktop):
    """This test's own AT-SPI and D-Bus calls go to the desktop's session bus."""
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = desktop.environment["DBUS_SESSION_BUS_ADDRESS"]
    os.environ["XDG_RUNTIME_DIR"] = desktop.environment["XDG_RUNTIME_DIR"]


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
