# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""What a real screen reader says of Whirlomat at its fastest: the program on a private Xvfb with
openbox, and Orca speaking through speech-dispatcher and espeak-ng, read from Orca's debug log.

Usage (on a session bus of its own, with Debian's /usr/bin/python3):
    dbus-run-session -- /usr/bin/python3 screen_reader_test.py WHIRLOMAT

During a countdown at 1 ms every Tab is heard as the name of the control it reaches, in the
number box the number is heard whole and never as pieces, a box the focus comes into is read
whole, and "End Time" is heard once when a countdown ends. How fast Orca speaks is the
benchmark's business (bench/screen_reader_bench.py): the waits here are only bounds for a slow
machine.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time

import pyatspi

import screen_reader
import sessions
from accessibility_test import TIMEOUT, showing
from keyboard_test import TAB_ORDER, Keyboard, KeyboardProgram

SPEECH_TIMEOUT = 60  # seconds for Orca to say something on a slow, busy machine
LONG_COUNTDOWN = 50000  # and more: 50 s at 1 ms, longer than a Tab through every control
LISTEN = 8.0  # seconds in the number box while it counts down: told as fast as it can be said
QUIET = 3.0  # seconds in which "End Time" must not be said again


class HeardProgram(KeyboardProgram):
    def __init__(self, process, keyboard, orca):
        super().__init__(process, keyboard)
        self.orca = orca
        self.countdown_from = None  # when the 1 ms countdown began, on Orca's clock

    def set_text(self, name, text):
        self.one(name, pyatspi.ROLE_TEXT).queryEditableText().setTextContents(text)

    def multiplier(self):
        return int(self.one("Multiplier", pyatspi.ROLE_TEXT).queryText().getText(0, -1) or 0)

    def counting(self):
        pause = self.named("Pause", pyatspi.ROLE_PUSH_BUTTON)
        return pause is not None and showing(pause)


def activate_window(program):
    window = sessions.wait_for(lambda: program.keyboard.windows("^Whirlomat"), TIMEOUT,
                               "the window on the X server")[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window],
                   env=program.keyboard.environment, check=False, timeout=TIMEOUT)
    program.orca.wait_said(lambda text: screen_reader.focus_named(text) is not None,
                           SPEECH_TIMEOUT, "Orca naming the focused control of the window")


def start_long_countdown(program):
    program.set_text("Countdown interval", "1")
    for _ in range(30):  # a leading digit of 5 or more, drawn with a chance of 5 in 9
        program.press("Spin")
        digits = sessions.wait_for(lambda: re.fullmatch(r"[1-9]{5}", program.cells()), TIMEOUT,
                                   "five spun digits").group(0)
        if int(digits) >= LONG_COUNTDOWN:
            break
    program.countdown_from = screen_reader.now()
    program.press("Countdown")
    sessions.wait_for(program.counting, TIMEOUT, 'the countdown running ("Pause" shown)')


def every_tab_during_a_countdown_names_the_control(program):
    start_long_countdown(program)
    heard = []
    last = program.focused()
    for _ in TAB_ORDER:
        pressed = screen_reader.now()
        program.keyboard.key("Tab")
        at, text = program.orca.wait_said(
            lambda text: screen_reader.focus_named(text) not in (None, last), SPEECH_TIMEOUT,
            f"Orca naming the control that Tab moved to from {last!r}", after=pressed)
        named = screen_reader.focus_named(text)
        focused = program.focused()
        assert named == focused, f"Tab reached {focused!r}, but Orca said {text!r}"
        heard.append(f"{named} ({at - pressed:.2f} s)")
        last = named
        if named == "Number":
            time.sleep(LISTEN)  # the number heard while it counts down: checked below
    assert program.counting(), "the countdown ended before the Tabs were done"
    print("  heard: " + ", ".join(heard))


def the_number_is_heard_whole(program):
    multiplier = program.multiplier()
    # A slider's own value, told as the slider moves, is no piece of a number: the countdown
    # slider moved to 1 just before the countdown began, and a busy Orca may tell it after.
    said = [(at, text) for at, text, about in program.orca.said_about()
            if at >= program.countdown_from and not (about and about[0] == "slider")]
    pieces = screen_reader.pieces(said, multiplier)
    assert not pieces, f"Orca read out pieces of numbers: {pieces[:10]}"
    whole = [text for _, text in said if re.fullmatch(r"\d{5}\.?", text.strip())]
    assert whole, "in the number box, Orca never read out the number"
    print(f"  {len(whole)} whole numbers heard, e.g. {whole[:3]}")


def boxes_are_read_whole_when_focused(program):
    """What Orca reads of a box the focus comes into is all of its text ("037 selected.", not
    "03 selected."), for the boxes that keep their text while the Tabs go round."""
    # Orca 51 ends these without a full stop.
    said = [text.strip().removesuffix(".") for at, text in program.orca.said()
            if at >= program.countdown_from]
    for name in ("Multiplier", "Countdown interval", "Spin interval"):
        value = program.one(name, pyatspi.ROLE_TEXT).queryText().getText(0, -1)
        read = [said[index + 1] for index, text in enumerate(said[:-1])
                if text == f"{name} text"]
        assert read, f"Orca never named the {name} box"
        assert all(line == f"{value} selected" for line in read), \
            f"the {name} box holds {value!r}, Orca read {read}"
        print(f"  {name}: {read[0]!r}")


def end_of_countdown_is_heard_once(program):
    if program.counting():
        program.press("Pause")
    program.press("Zero")
    sessions.wait_for(lambda: program.cells() == "00000", TIMEOUT, "00000 in the cells")
    pressed = screen_reader.now()
    program.press("Countdown")  # its first tick finds 00000 and ends it
    program.orca.wait_said(lambda text: "End Time" in text, SPEECH_TIMEOUT,
                           'Orca saying "End Time"', after=pressed)
    time.sleep(QUIET)
    said = [text for at, text in program.orca.said() if at >= pressed and "End Time" in text]
    assert len(said) == 1, f'"End Time" was said {len(said)} times: {said}'
    print(f"  heard: {said[0]!r}")


CHECKS = [
    every_tab_during_a_countdown_names_the_control,
    the_number_is_heard_whole,  # these two read what was said during the check before them
    boxes_are_read_whole_when_focused,
    end_of_countdown_is_heard_once,
]


def main(program_path):
    if shutil.which("xdotool") is None:
        sessions.skip("xdotool is not installed (Debian package xdotool)")
    reason = screen_reader.missing()
    if reason:
        sessions.skip(reason)
    tally = sessions.Tally()
    folder = tempfile.mkdtemp(prefix="screen-reader-", dir=os.environ.get("XDG_RUNTIME_DIR"))
    with sessions.xvfb(1280, 1024) as display, sessions.openbox(display):
        environment = sessions.program_environment(display)
        reader = screen_reader.environment(environment, folder)
        log_path = os.path.join(folder, "orca.log")
        with screen_reader.speech_dispatcher(reader):
            with sessions.running([program_path], env=environment) as process, \
                    screen_reader.orca(reader, log_path) as orca:
                program = HeardProgram(process, Keyboard(display), orca)
                activate_window(program)
                for check in CHECKS:
                    tally.run(check, program)
    if tally.failed:
        print("What Orca said:")
        with open(log_path, errors="replace") as log:
            for at, text in screen_reader.utterances(log.read()):
                print(f"  {at:12.3f} {text}")
    return tally.close()


if __name__ == "__main__":
    sessions.run_test(main, __doc__)
