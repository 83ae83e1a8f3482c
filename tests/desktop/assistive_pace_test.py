# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""What a screen reader hears of Whirlomat at its fastest: the real program on a private Xvfb with
openbox, and an AT-SPI listener that records every event a screen reader asks for.

Usage (on a session bus of its own, with Debian's /usr/bin/python3):
    dbus-run-session -- /usr/bin/python3 assistive_pace_test.py WHIRLOMAT

During a countdown at 1 ms each control is heard of at most twice a second; after "Pause"
every cell's last announced name is the digit it shows, and the number text rebuilt from the
text changes heard is the text the box shows; what the program writes into the number and product
boxes is heard as whole texts replaced, never pieces, and without caret moves; at the end of a countdown "End Time" is heard
appearing as a notification, and not again when it goes.
"""

import re
import time

import pyatspi

import sessions
from accessibility_test import TIMEOUT, Program

PERIOD = 0.5  # seconds: a control the program rewrites is heard of at most once in this time
RUN = 3.0  # seconds of countdown at 1 ms
SETTLE = 1.0  # seconds for the last paced notifications to arrive (they are due within PERIOD)
ANNOUNCED_ROLES = (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_ALERT)


class Heard:
    """One event as the listener received it, with what it announced then."""

    def __init__(self, event):
        self.at = time.monotonic()
        self.type = event.type
        self.source = event.source
        self.detail1, self.detail2 = event.detail1, event.detail2
        self.data = event.any_data if self.type.startswith("object:text-changed") else None
        self.name = event.source.name if self.type.endswith("accessible-name") else None
        self.role = (event.source.getRole() if self.type.startswith("object:state-changed:showing")
                     else None)


class ListenedProgram(Program):
    def listen_for(self, seconds):
        """Hands the events to the listener as they arrive, for a while."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.pump()
            time.sleep(0.01)

    def cell_nodes(self):
        cells = [node for node in self.all() if re.fullmatch(r"\d", node.name or "")
                 and node.getRole() == pyatspi.ROLE_LABEL]
        cells.sort(key=lambda node: node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
        return cells

    def set_text(self, name, text):
        self.one(name, pyatspi.ROLE_TEXT).queryEditableText().setTextContents(text)


def rebuilt(text, heard, source):
    """The text as the text changes heard from source leave it."""
    for event in heard:
        if event.source != source or not event.type.startswith("object:text-changed"):
            continue
        if event.type.endswith(":insert"):
            text = text[:event.detail1] + event.data + text[event.detail1:]
        elif event.type.endswith(":delete"):
            text = text[:event.detail1] + text[event.detail1 + event.detail2:]
    return text


def countdown_at_1ms(program):
    """Runs a countdown at 1 ms from a spun number for RUN seconds, then pauses it; returns the
    number text before it and what was heard from the press of "Countdown" on."""
    program.set_text("Countdown interval", "1")
    program.press("Spin")
    sessions.wait_for(lambda: re.fullmatch(r"[1-9]{5}", program.cells()), TIMEOUT,
                      "five spun digits")
    program.listen_for(SETTLE)
    number = program.one("Number", pyatspi.ROLE_TEXT)
    before = number.queryText().getText(0, -1)
    program.announced.clear()
    started = time.monotonic()
    program.press("Countdown")
    program.listen_for(RUN)
    program.press("Pause")
    program.listen_for(SETTLE)
    return before, list(program.announced), time.monotonic() - started


def countdown_is_heard_at_a_persons_pace(program):
    before, heard, seconds = countdown_at_1ms(program)
    program.run = (before, heard)
    per_source = {}
    for event in heard:
        key = (event.source, event.type)
        per_source[key] = per_source.get(key, 0) + 1
    allowed = int(seconds / PERIOD) + 2
    print(f"  {len(heard)} events in {seconds:.1f} s; most from one control and kind: "
          f"{max(per_source.values(), default=0)}, allowed {allowed}")
    too_many = {f"{source.name or source.getRoleName()} {kind}": count
                for (source, kind), count in per_source.items() if count > allowed}
    assert not too_many, f"heard more often than twice a second: {too_many}"
    names = [event for event in heard if event.type.endswith("accessible-name")]
    assert len(names) >= RUN / PERIOD / 2, f"the units cell was hardly heard: {len(names)} names"


def after_pause_the_last_heard_is_shown(program):
    before, heard = program.run
    for index, cell in enumerate(program.cell_nodes()):
        cell.clearCache()
        names = [event.name for event in heard
                 if event.source == cell and event.type.endswith("accessible-name")]
        if names:
            assert names[-1] == cell.name, \
                f"cell {index} shows {cell.name} but was last announced as {names[-1]}"
    number = program.one("Number", pyatspi.ROLE_TEXT)
    shown = number.queryText().getText(0, -1)
    assert shown == program.cells(), f"the number text reads {shown}, the cells {program.cells()}"
    heard_text = rebuilt(before, heard, number)
    assert heard_text == shown, f"the text changes heard make {heard_text}, the box shows {shown}"
    print(f"  {before} counted down to {shown}, heard as {heard_text}")


def program_writes_are_heard_whole(program):
    before, heard = program.run
    for name, text in (("Number", before), ("Product", None)):
        box = program.one(name, pyatspi.ROLE_TEXT)
        changes = 0
        for event in heard:
            if event.source != box:
                continue
            assert not event.type.startswith("object:text-caret-moved"), \
                f"a program write moved the caret of the {name} box"
            if not event.type.startswith("object:text-changed"):
                continue
            changes += 1
            assert event.detail1 == 0, \
                f"the {name} box told a piece {event.data!r} at {event.detail1}, not its whole text"
            if event.type.endswith(":delete") and text is not None:
                assert event.data == text, f"the {name} box removed {event.data!r} of {text!r}"
            text = event.data if event.type.endswith(":insert") else ""
        assert changes, f"nothing was heard of the {name} box during the countdown"


def end_of_countdown_is_announced(program):
    program.press("Zero")
    sessions.wait_for(lambda: program.cells() == "00000", TIMEOUT, "00000 in the cells")
    program.listen_for(SETTLE)
    program.announced.clear()
    program.press("Countdown")  # its first tick finds 00000 and ends it

    def appeared():
        program.pump()
        return [event for event in program.announced
                if event.type == "object:state-changed:showing" and event.detail1 == 1
                and event.source.name == "End Time" and event.role in ANNOUNCED_ROLES]

    sessions.wait_for(appeared, TIMEOUT, '"End Time" appearing as a notification or alert')
    program.listen_for(SETTLE)
    program.announced.clear()
    program.press("Spin")  # hides it again
    program.listen_for(SETTLE)
    again = [event for event in program.announced if event.role in ANNOUNCED_ROLES
             and event.detail1 == 1]
    assert not again, "hiding \"End Time\" was announced as its appearing"


def exit_ends_the_program(program):
    program.press("Exit")
    sessions.wait_for_exit(program.process, TIMEOUT)


CHECKS = [
    countdown_is_heard_at_a_persons_pace,
    after_pause_the_last_heard_is_shown,  # reads the run of the check before it
    program_writes_are_heard_whole,  # and so does this one
    end_of_countdown_is_announced,
    exit_ends_the_program,  # last: it ends the program
]


def main(program_path):
    tally = sessions.Tally()
    with sessions.xvfb(1280, 1024) as display, sessions.openbox(display):
        environment = sessions.program_environment(display)
        # Listening before the program starts: Qt reads the listeners at start-up.
        heard = []
        for kind in sessions.SCREEN_READER_EVENTS:
            pyatspi.Registry.registerEventListener(lambda event: heard.append(Heard(event)), kind)
        with sessions.running([program_path], env=environment) as process:
            program = ListenedProgram(process, heard)
            program.run = None
            for check in CHECKS:
                tally.run(check, program)
    return tally.close()


if __name__ == "__main__":
    sessions.run_test(main, __doc__)
