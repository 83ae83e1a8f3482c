# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""The installed package as a user meets it, on Xvfb with the openbox window manager.

Usage (on a session bus of its own, with Debian's /usr/bin/python3; desktop-session does this):
    dbus-run-session -- /usr/bin/python3 installed_program.py

The desktop entry validates and starts the installed program with its installed icon; the fonts
the program draws with are there; the program maps its window with its full title and the class
the entry names; "Spin", pressed through AT-SPI, draws five digits 1 to 9; "Exit" ends the
program with status 0.
"""

import configparser
import glob
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "desktop"))

import sessions  # noqa: E402
from accessibility_test import TIMEOUT, Program  # noqa: E402

ENTRY = "/usr/share/applications/com.example.Whirlomat.desktop"
PROGRAM = "/usr/bin/whirlomat"
TITLE = "Whirlomat: Tallowmere" + " " * 92 + "http://www.example.com/whirlomat"
# The fonts the layouts name and the ones the program draws them with (fonts-urw-base35).
FONTS = ["Nimbus Sans Narrow", "Nimbus Sans"]


def desktop_entry():
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(ENTRY, encoding="utf-8")
    return parser["Desktop Entry"]


def desktop_entry_starts_the_installed_program():
    check = subprocess.run(["desktop-file-validate", ENTRY], capture_output=True, text=True)
    output = check.stdout + check.stderr
    assert check.returncode == 0 and not re.search(r": (error|warning): ", output), output
    entry = desktop_entry()
    program = shutil.which(entry["Exec"].split()[0])
    assert program == PROGRAM, f"Exec={entry['Exec']} runs {program}, not {PROGRAM}"
    icons = glob.glob(f"/usr/share/icons/hicolor/*/apps/{entry['Icon']}.*")
    assert any(icon.endswith("/scalable/apps/whirlomat.svg") for icon in icons), icons
    assert any(icon.endswith("/256x256/apps/whirlomat.png") for icon in icons), icons


def fonts_are_installed():
    for family in FONTS:
        found = subprocess.run(["fc-match", "--format=%{family}", family], capture_output=True,
                               text=True, check=True).stdout
        assert family in found.split(","), f"fontconfig gives {found!r} for {family!r}"


def x_property(display, window, name):
    result = subprocess.run(["xprop", "-id", window, name], capture_output=True, text=True,
                            env=dict(os.environ, DISPLAY=display))
    return result.stdout.strip()


def managed_windows(display):
    """The windows openbox manages, as it lists them on the root window."""
    listed = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], capture_output=True,
                            text=True, env=dict(os.environ, DISPLAY=display)).stdout
    return re.findall(r"0x[0-9a-f]+", listed)


def window_titled(display):
    for window in managed_windows(display):
        if x_property(display, window, "_NET_WM_NAME") == f'_NET_WM_NAME(UTF8_STRING) = "{TITLE}"':
            return window
    return None


class Session:
    def __init__(self, display, process, program):
        self.display, self.process, self.program = display, process, program


def window_is_mapped_with_its_title(session):
    window = sessions.wait_for(lambda: window_titled(session.display), TIMEOUT,
                               f"a managed window titled {TITLE!r}")
    state = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True,
                           env=dict(os.environ, DISPLAY=session.display)).stdout
    assert "Map State: IsViewable" in state, state
    wm_class = x_property(session.display, window, "WM_CLASS")
    assert wm_class.endswith(f'"{desktop_entry()["StartupWMClass"]}"'), \
        f"{wm_class}; the desktop entry names StartupWMClass={desktop_entry()['StartupWMClass']}"


def spin_draws_five_digits(session):
    program = session.program
    assert program.cells() == "00000", f"the cells read {program.cells()} before Spin"
    program.press("Spin")
    cells = sessions.wait_for(
        lambda: re.fullmatch(r"[1-9]{5}", program.cells()) and program.cells(), TIMEOUT,
        "five digits 1 to 9 in the cells")
    print(f"  the cells read {cells}")


def exit_ends_the_program(session):
    session.program.press("Exit")
    sessions.wait_for_exit(session.process, TIMEOUT)


def main():
    tally = sessions.Tally()
    tally.run(desktop_entry_starts_the_installed_program)
    tally.run(fonts_are_installed)
    with sessions.xvfb(1280, 1024) as display, sessions.openbox(display):
        environment = sessions.program_environment(display)
        with sessions.running([PROGRAM], env=environment) as process:
            session = Session(display, process, Program(process, []))
            for check in (window_is_mapped_with_its_title, spin_draws_five_digits,
                          exit_ends_the_program):  # last: it ends the program
                tally.run(check, session)
    return tally.close()


if __name__ == "__main__":
    sys.exit(main())
