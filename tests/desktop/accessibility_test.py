# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""A screen reader's view of Whirlomat: the real program on a private Xvfb, read through AT-SPI.

Usage (on a session bus of its own, with Debian's /usr/bin/python3):
    dbus-run-session -- /usr/bin/python3 accessibility_test.py WHIRLOMAT

Every control a user operates has a name, the menu items carry their captions and check marks,
and the digit cells say their digits: pressing "Spin" is heard as five digits 1 to 9 that the
number text repeats, pressing "Zero" as 00000, and "Exit" ends the program.
"""

import json
import os
import re

import pyatspi
from gi.repository import GLib

import sessions

TIMEOUT = 30  # seconds for any one thing the program is asked to show
# The tests' one copy of the main window's menus, which the window tests read too.
EXPECTED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "windows",
                        "expected_main_window.json")


class Program:
    """The running program as AT-SPI shows it."""

    def __init__(self, process, announced):
        self.process = process
        self.announced = announced
        self.app = sessions.wait_for(self._find_app, TIMEOUT, "Whirlomat on the AT-SPI bus")
        sessions.wait_for(lambda: self.named("Spin", pyatspi.ROLE_PUSH_BUTTON), TIMEOUT,
                          'the "Spin" button')

    def _find_app(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with {self.process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Whirlomat" and app.childCount > 0:
                return app
        return None

    def pump(self):
        # Hands the AT-SPI events that arrived so far to the listener.
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def all(self):
        found = []

        def walk(node):
            node.clearCache()
            found.append(node)
            for child in node:
                if child is not None:
                    walk(child)

        walk(self.app)
        return found

    def named(self, name, role=None):
        for node in self.all():
            if node.name == name and (role is None or node.getRole() == role):
                return node
        return None

    def one(self, name, role=None):
        node = self.named(name, role)
        assert node is not None, f"nothing named {name!r} (role {role})"
        return node

    def cells(self):
        """The digit cells, left to right, as their names read."""
        cells = [node for node in self.all()
                 if re.fullmatch(r"\d", node.name or "") and showing(node)
                 and node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)]
        cells.sort(key=lambda node: node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
        return "".join(node.name for node in cells)

    def number(self):
        text = self.one("Number", pyatspi.ROLE_TEXT).queryText()
        return text.getText(0, -1)

    def press(self, name):
        button = self.one(name, pyatspi.ROLE_PUSH_BUTTON)
        action = button.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        assert "press" in names, f"{name!r} offers no press action: {names}"
        action.doAction(names.index("press"))


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


# Every check below is one behaviour a screen reader user relies on.

def controls_have_names(program):
    roles = {}
    for node in program.all():
        roles.setdefault(node.getRole(), []).append(node)
    buttons = {node.name for node in roles.get(pyatspi.ROLE_PUSH_BUTTON, []) if showing(node)}
    assert buttons == {"Countdown", "Spin", "Auto- Spinner", "Zero", "Exit"}, buttons
    boxes = {node.name for node in roles.get(pyatspi.ROLE_TEXT, [])}
    assert boxes == {"Number", "Multiplier", "Product", "Countdown interval", "Spin interval"}, boxes
    sliders = [node.name for node in roles.get(pyatspi.ROLE_SLIDER, [])]
    assert sliders == ["Countdown Speed"], sliders
    unnamed = [f"{node.getRoleName()}" for node in program.all()
               if node.getState().contains(pyatspi.STATE_FOCUSABLE) and not node.name]
    assert not unnamed, f"focusable and nameless: {unnamed}"


def starts_at_zero(program):
    assert program.cells() == "00000", program.cells()
    assert program.number() == "00000", program.number()


def expected_menus():
    """The menus as the tests' copy lists them: for each, its caption and its items' captions
    with their check marks after start-up, in menu order."""
    with open(EXPECTED, encoding="utf-8") as file:
        menus = json.load(file)["menus"]
    return [(menu["caption"], [(item["caption"], item["checkedAtStartUp"])
                               for group in menu["groups"] for item in group["items"]])
            for menu in menus]


def menu_items_carry_captions_and_checks(program):
    menus = expected_menus()
    for menu, _ in menus:
        program.one(menu)
    for caption, expected in [item for _, items in menus for item in items]:
        item = program.one(caption)
        # Qt 6.4 exposes the check mark as the checked state; it has no "checkable" state.
        assert item.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM), \
            item.getRoleName()
        assert checked(item) == expected, f"{caption}: checked is {checked(item)}"


def spin_is_heard_as_five_digits(program):
    program.announced.clear()
    program.press("Spin")

    def spun():
        program.pump()
        cells = program.cells()
        return re.fullmatch(r"[1-9]{5}", cells) and program.number() == cells and cells

    cells = sessions.wait_for(spun, TIMEOUT, "five digits 1 to 9 in the cells and the number")
    print(f"  cells and number read {cells}")
    program.pump()
    # What a screen reader speaks as the cells change: each new digit, as its cell's new name.
    heard = [name for name in program.announced if re.fullmatch(r"\d", name or "")]
    assert all(digit in heard for digit in cells), f"name changes heard: {heard}"


def zero_is_heard_as_zeros(program):
    program.press("Zero")
    sessions.wait_for(lambda: program.cells() == "00000" and program.number() == "00000",
                      TIMEOUT, "00000 in the cells and the number")


def exit_ends_the_program(program):
    program.press("Exit")
    sessions.wait_for_exit(program.process, TIMEOUT)


CHECKS = [
    controls_have_names,
    starts_at_zero,
    menu_items_carry_captions_and_checks,
    spin_is_heard_as_five_digits,
    zero_is_heard_as_zeros,
    exit_ends_the_program,  # last: it ends the program
]


def main(program_path):
    tally = sessions.Tally()
    with sessions.xvfb(1280, 1024) as display:
        environment = sessions.program_environment(display)
        # Listening before the program starts: Qt reads the listeners at start-up and sends
        # only the events someone listens to.
        announced = []  # every digit a name change announced
        pyatspi.Registry.registerEventListener(
            lambda event: announced.append(event.source.name),
            "object:property-change:accessible-name")
        with sessions.running([program_path], env=environment) as process:
            program = Program(process, announced)
            for check in CHECKS:
                tally.run(check, program)
    return tally.close()


if __name__ == "__main__":
    sessions.run_test(main, __doc__)
