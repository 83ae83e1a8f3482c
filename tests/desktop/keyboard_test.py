# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""Whirlomat with the keyboard only: the real program on a private Xvfb with openbox, driven by
real key events (xdotool, through the X server) and read through AT-SPI.

Usage (on a session bus of its own, with Debian's /usr/bin/python3):
    dbus-run-session -- /usr/bin/python3 keyboard_test.py WHIRLOMAT

Tab visits the controls in their order and Space and Enter press the focused button; the focus
ring shows on screen from the first key on, not before, and a mouse click hides it until the next
key; the focus follows the buttons that swap places, so Space, Space keeps a number; F10 and Alt
open the menus; a hidden controls panel takes no key; Tab and Enter on "Exit" end the program; and
a window destroyed by another client ends it too.
"""

import contextlib
import ctypes
import ctypes.util
import os
import re
import shutil
import subprocess
import time

import pyatspi

import sessions
from accessibility_test import TIMEOUT, Program, checked, expected_menus, showing
from screen_pixels import Screen

# The names the controls have for a screen reader, in the order Tab visits the shown ones.
TAB_ORDER = ["Countdown Speed", "Countdown interval", "Spin", "Exit", "Spin interval",
             "Auto- Spinner", "Zero", "Countdown", "Number", "Product", "Multiplier"]
QUIET = 0.5  # seconds in which a stopped number must not change
FOCUSABLE = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_SLIDER)
RING = 3  # pixels: the focus ring's width at scale 1


@contextlib.contextmanager
def x_display(display):
    """Xlib, with the types of the calls the tests make on keys, and a connection to the X
    display, closed at the end."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    assert connection, f"cannot open the X display {display}"
    try:
        yield x11, connection
    finally:
        x11.XCloseDisplay(connection)


class Keyboard:
    """Real key events through the X server, to whichever window has the input focus."""

    def __init__(self, display):
        self.display = display
        self.environment = dict(os.environ, DISPLAY=display)
        self._keycodes = {}

    def key(self, *names):
        keys = [self.keycode(name) if re.fullmatch(r"F\d+", name) else name for name in names]
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], env=self.environment,
                       check=True)

    def keycode(self, name):
        """The number of the key that carries the name unshifted, which xdotool takes as a key.
        A function key carries its name on several levels (beside the levels that switch the
        console) and, given the name, xdotool may choose one that needs a modifier: under Debian
        unstable's X keymap "F10" comes as Alt+F10, which is not what a user presses."""
        if name not in self._keycodes:
            with x_display(self.display) as (x11, connection):
                code = x11.XKeysymToKeycode(connection, x11.XStringToKeysym(name.encode()))
            assert code, f"no key carries {name!r}"
            self._keycodes[name] = str(code)
        return self._keycodes[name]

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.environment,
                       check=True)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"],
                       env=self.environment, check=True)

    def windows(self, title_pattern):
        """The ids of the shown windows whose title matches; none yet is no error."""
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title_pattern],
                              env=self.environment, capture_output=True, text=True).stdout.split()

    def close_window(self, window):
        """Destroys the window as another client would (XDestroyWindow)."""
        subprocess.run(["xdotool", "windowclose", window], env=self.environment, check=True)


class KeyboardProgram(Program):
    def __init__(self, process, keyboard):
        super().__init__(process, [])
        self.keyboard = keyboard

    def focused(self):
        """The name of the control with the key focus, or None."""
        for node in self.all():
            state = node.getState()
            if state.contains(pyatspi.STATE_FOCUSED) and node.getRole() in FOCUSABLE:
                return node.name
        return None

    def ringed(self):
        """The names of the shown controls that stand in a focus ring on the screen."""
        screen = Screen(self.keyboard.display)
        names = []
        for node in self.all():
            if node.getRole() in FOCUSABLE and showing(node):
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if screen.ring_around(box.x, box.y, box.width, box.height, RING):
                    names.append(node.name)
        return names

    def wait_ring(self, names):
        sessions.wait_for(lambda: self.ringed() == names, TIMEOUT, f"the focus ring on {names}")

    def click(self, name):
        node = self.one(name, pyatspi.ROLE_PUSH_BUTTON)
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.keyboard.click(box.x + box.width // 2, box.y + box.height // 2)

    def wait_focus(self, name):
        sessions.wait_for(lambda: self.focused() == name, TIMEOUT, f"the focus on {name!r}")

    def key_then_focus(self, key, name):
        self.keyboard.key(key)
        self.wait_focus(name)

    def tab_to(self, name):
        for _ in range(len(TAB_ORDER) + 2):
            if self.focused() == name:
                return
            before = self.focused()
            self.keyboard.key("Tab")
            sessions.wait_for(lambda: self.focused() != before, TIMEOUT, "Tab to move the focus")
        raise AssertionError(f"Tab never reached {name!r}")

    def quiet_number(self):
        """The number once it has stopped changing."""
        def settled():
            first = self.number()
            time.sleep(QUIET)
            return first == self.number() and first
        return sessions.wait_for(settled, TIMEOUT, "the number to stop changing")

    def menu_item_showing(self, caption):
        return sessions.wait_for(lambda: showing(self.one(caption)), TIMEOUT,
                                 f"the menu item {caption!r} on screen")

    def choose_visual(self, caption, opener):
        # Down presses from the first item of "Visual", over the lines between the groups, as
        # the tests' copy of the menus counts the items above it.
        visual = dict(expected_menus())["Visual"]
        downs = [item for item, _ in visual].index(caption)
        self.keyboard.key(opener, "Right", "Down")
        self.menu_item_showing(caption)
        self.keyboard.key(*["Down"] * downs, "Return")
        sessions.wait_for(lambda: checked(self.one(caption)), TIMEOUT, f"{caption!r} checked")


def alive(program):
    assert program.process.poll() is None, f"the program ended with {program.process.returncode}"


# Each check starts where the one before left the focus.

def starts_on_the_slider_without_a_ring(program):
    program.wait_focus("Countdown Speed")
    time.sleep(QUIET)  # the window has painted
    assert program.ringed() == [], program.ringed()


def tab_visits_the_shown_controls_in_order(program):
    visited = [program.focused()]
    for _ in TAB_ORDER:
        before = visited[-1]
        program.keyboard.key("Tab")
        visited.append(sessions.wait_for(
            lambda: program.focused() not in (None, before) and program.focused(), TIMEOUT,
            "Tab to move the focus"))
        program.wait_ring([visited[-1]])
    assert visited == TAB_ORDER + [TAB_ORDER[0]], visited
    program.keyboard.key("shift+Tab")
    program.wait_focus(TAB_ORDER[-1])


def a_click_hides_the_ring_until_the_next_key(program):
    program.tab_to("Zero")
    program.wait_ring(["Zero"])
    program.click("Zero")
    program.wait_ring([])
    assert program.focused() == "Zero", program.focused()
    program.key_then_focus("Tab", "Countdown")
    program.wait_ring(["Countdown"])


def space_and_enter_press_spin_and_zero(program):
    for key in ("space", "Return", "KP_Enter"):
        program.tab_to("Spin")
        program.keyboard.key(key)
        sessions.wait_for(lambda: re.fullmatch(r"[1-9]{5}", program.cells()), TIMEOUT,
                          f"{key} on Spin to spin five digits")
        program.tab_to("Zero")
        program.keyboard.key(key)
        sessions.wait_for(lambda: program.cells() == "00000", TIMEOUT, f"{key} on Zero to zero")
        assert program.focused() == "Zero", program.focused()


def auto_spinner_twice_keeps_the_number(program):
    for key in ("space", "Return"):
        program.tab_to("Auto- Spinner")
        before = program.number()
        program.key_then_focus(key, "Pause Spin")
        sessions.wait_for(lambda: program.number() != before, TIMEOUT, "the auto-spinner to spin")
        program.key_then_focus(key, "Auto- Spinner")
        number = program.quiet_number()
        assert number != "00000" and program.number() == number, number
        assert program.cells() == number, (program.cells(), number)


def countdown_three_times_resumes(program):
    program.tab_to("Spin")
    program.keyboard.key("space")
    sessions.wait_for(lambda: re.fullmatch(r"[1-9]{5}", program.number()), TIMEOUT,
                      "a number to count down from")
    program.tab_to("Countdown")
    program.key_then_focus("space", "Pause")
    program.key_then_focus("space", "Countdown")
    paused = program.quiet_number()
    program.key_then_focus("space", "Pause")
    sessions.wait_for(lambda: program.number() < paused, TIMEOUT, "the countdown to go on")
    program.key_then_focus("Return", "Countdown")
    program.quiet_number()


def f10_and_alt_open_the_menus(program):
    program.tab_to("Exit")
    for opener in ("F10", "Alt_L"):
        program.keyboard.key(opener, "Down")
        program.menu_item_showing("5 Numbers")
        program.keyboard.key("Escape", "Escape")
        program.wait_focus("Exit")
        assert not showing(program.one("5 Numbers"))
    program.keyboard.key("F10", "Right", "Down")
    program.menu_item_showing("Normal")
    program.keyboard.key("Escape", "Escape")
    program.wait_focus("Exit")


def hidden_panel_takes_no_key(program):
    program.tab_to("Exit")
    number = program.number()
    program.choose_visual("Controls - Hide", "F10")
    sessions.wait_for(lambda: program.focused() is None, TIMEOUT, "no control with the focus")
    program.keyboard.key("Tab", "space", "Return", "Tab", "space", "shift+Tab", "KP_Enter")
    program.keyboard.type("5")
    time.sleep(QUIET)
    alive(program)
    assert program.focused() is None, program.focused()
    assert program.number() == number, (program.number(), number)
    program.choose_visual("Controls - Show", "Alt_L")
    program.wait_focus("Exit")


def exit_by_tab_and_enter(program):
    program.tab_to("Exit")
    program.keyboard.key("Return")
    sessions.wait_for_exit(program.process, TIMEOUT)


CHECKS = [
    starts_on_the_slider_without_a_ring,
    tab_visits_the_shown_controls_in_order,
    a_click_hides_the_ring_until_the_next_key,
    space_and_enter_press_spin_and_zero,
    auto_spinner_twice_keeps_the_number,
    countdown_three_times_resumes,
    f10_and_alt_open_the_menus,
    hidden_panel_takes_no_key,
    exit_by_tab_and_enter,  # last: it ends the program
]


def destroyed_window_ends_the_program(program_path, environment, keyboard):
    with sessions.running([program_path], env=environment) as process:
        window = sessions.wait_for(lambda: keyboard.windows("^Whirlomat"), TIMEOUT,
                                   "the window on the X server")[0]
        keyboard.close_window(window)
        sessions.wait_for_exit(process, TIMEOUT)


def main(program_path):
    if shutil.which("xdotool") is None:
        sessions.skip("xdotool is not installed (Debian package xdotool)")
    if shutil.which("xwd") is None:
        sessions.skip("xwd is not installed (Debian package x11-apps)")
    tally = sessions.Tally()
    with sessions.xvfb(1280, 1024) as display, sessions.openbox(display):
        keyboard = Keyboard(display)
        environment = sessions.program_environment(display)
        with sessions.running([program_path], env=environment) as process:
            program = KeyboardProgram(process, keyboard)
            for check in CHECKS:
                tally.run(check, program)
        tally.run(destroyed_window_ends_the_program, program_path, environment, keyboard)
    return tally.close()


if __name__ == "__main__":
    sessions.run_test(main, __doc__)
