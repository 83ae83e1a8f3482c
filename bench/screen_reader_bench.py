# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""What a real screen reader hears of Whirlomat at its fastest, and what it costs.

Usage (on a session bus of its own, with Debian's /usr/bin/python3):
    dbus-run-session -- /usr/bin/python3 screen_reader_bench.py WHIRLOMAT

Runs the real program on a private Xvfb with openbox, alternately with nobody listening and with
Orca (speech-dispatcher and espeak-ng into a null audio driver), ROUNDS times each. Each instance
goes through three runs: with nothing running, during a countdown at 1 ms and during the
auto-spinner at 1 ms. A run is a rest with no key pressed, over which CPU is measured, then Tab
pressed TABS times, SPACING apart (xdotool). Prints one line per figure in the benchmarks' format:
how many Tabs Orca named the newly focused control for and the median delay from the key press to
that speech, digit fragments spoken, the seconds of numbers read out per second, the CPU of Orca,
of the accessibility bus daemons and of speech-dispatcher, and the program's CPU with Orca against
without it, measured in the same run so that a busy machine weighs on both alike.
"""

import io
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "desktop"))
import screen_reader  # noqa: E402
import sessions  # noqa: E402
from accessibility_test import TIMEOUT, Program  # noqa: E402
from assistive_bench import bus_daemons, cpu_seconds, figure  # noqa: E402

ROUNDS = int(os.environ.get("WHIRLOMAT_SCREEN_READER_ROUNDS", "2"))
REST = 6.0  # seconds of a run with no key pressed, over which CPU is measured
TABS = 8  # Tab presses per run, after the rest
SPACING = 1.25  # seconds from one Tab to the next: a listener's pace
RUNS = ("idle", "countdown.1ms", "spin.auto.1ms")
# Where the focus rests while CPU is measured: where the Tabs of the run before left it.
RESTS_ON = {"idle": "the slider", "countdown.1ms": "the number box, read out whole",
            "spin.auto.1ms": "the \"Pause Spin\" button"}


def children_cpu(pid):
    """CPU of a process and its direct children (speech-dispatcher's output modules)."""
    total = cpu_seconds(pid)
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    if int(stat.read().rsplit(")", 1)[1].split()[1]) == pid:
                        total += cpu_seconds(int(entry))
            except OSError:
                continue
    return total


class Meter:
    """CPU seconds of a set of processes between two moments."""

    def __init__(self, processes):
        self.processes = processes  # name -> callable returning CPU seconds

    def read(self):
        return time.monotonic(), {name: read() for name, read in self.processes.items()}


class Instance:
    """One program, Orca on or off, through its runs; records Tabs and CPU per run."""

    def __init__(self, program, keyboard_env, meter):
        self.program = program
        self.multiplier = int(program.one("Multiplier").queryText().getText(0, -1) or 0)
        self.keyboard_env = keyboard_env
        self.meter = meter
        self.runs = {}

    def tab(self):
        at = screen_reader.now()
        subprocess.run(["xdotool", "key", "Tab"], env=self.keyboard_env, check=True)
        return at

    def run(self, name):
        """First a rest with the focus where it is, for the CPU; then the Tabs, for the delays."""
        start = screen_reader.now()
        rest_start = self.meter.read()
        time.sleep(REST)
        rest_end = self.meter.read()
        tabs = []
        for _ in range(TABS):
            tabs.append(self.tab())
            time.sleep(SPACING)
        end = self.meter.read()
        self.runs[name] = dict(
            tabs=tabs, from_=start, to=screen_reader.now(),
            wall=rest_end[0] - rest_start[0],
            cpu={key: rest_end[1][key] - rest_start[1][key] for key in rest_end[1]},
            tab_wall=end[0] - rest_end[0],
            tab_cpu={key: end[1][key] - rest_end[1][key] for key in end[1]})

    def go(self):
        program = self.program
        program.set_text("Countdown interval", "1")
        program.set_text("Spin interval", "1")
        self.run("idle")  # ends with the focus in the number box
        for _ in range(30):  # a leading digit of 5 or more: 50 s of countdown at least
            program.press("Spin")
            digits = sessions.wait_for(lambda: re.fullmatch(r"[1-9]{5}", program.cells()),
                                       TIMEOUT, "five spun digits").group(0)
            if int(digits) >= 50000:
                break
        program.press("Countdown")
        self.run("countdown.1ms")
        program.press("Pause")
        program.press("Auto- Spinner")
        self.run("spin.auto.1ms")
        program.press("Pause Spin")


class DrivenProgram(Program):
    def set_text(self, name, text):
        import pyatspi
        self.one(name, pyatspi.ROLE_TEXT).queryEditableText().setTextContents(text)


def seconds_to_say(text):
    """How long espeak-ng takes to say a text at its usual rate (175 words a minute), from the
    length of the sound it makes."""
    sound = subprocess.run(["espeak-ng", "--stdout", text], capture_output=True, check=True).stdout
    # Written as a stream, its header gives no length: the samples follow the 44-byte header.
    with wave.open(io.BytesIO(sound)) as wav:
        frame = wav.getsampwidth() * wav.getnchannels()
        return (len(sound) - 44) / frame / wav.getframerate()


def number_speech(run, said):
    """Seconds of speech reading out numbers during the rest, and how many numbers. Speech queues
    each utterance behind the last: more than a second of it per second, and the listener falls
    ever further behind the count. Orca's own one-off messages ("Selection deleted.") are left
    out."""
    numbers = [text for t, text in said if run["from_"] <= t < run["tabs"][0]
               and re.fullmatch(r"\d+\.?", text.strip())]
    return sum(seconds_to_say(text) for text in numbers), len(numbers)


def heard(run, said, multiplier):
    """Per Tab the delay to the speech naming a newly focused control (None: none named before
    the next Tab), and the fragments spoken during the run. The Tab order changes while a button
    pauses, so any control named other than the one named for the Tab before counts."""
    delays = []
    tabs = run["tabs"]
    last = None
    for index, at in enumerate(tabs):
        until = tabs[index + 1] if index + 1 < len(tabs) else run["to"]
        named = [(t, screen_reader.focus_named(text)) for t, text in said
                 if at <= t < until and screen_reader.focus_named(text) not in (None, last)]
        delays.append(named[0][0] - at if named else None)
        last = named[0][1] if named else None
    fragments = screen_reader.pieces(
        [(t, text) for t, text in said if run["from_"] <= t <= run["to"]], multiplier)
    return delays, fragments


def one_instance(program_path, env, folder, speechd, with_orca, index):
    with sessions.running([program_path], env=env) as process:
        program = DrivenProgram(process, [])
        daemons = bus_daemons()
        processes = {"program": lambda: cpu_seconds(process.pid),
                     "bus": lambda: sum(cpu_seconds(pid) for pid in daemons)}
        if not with_orca:
            instance = Instance(program, env, Meter(processes))
            instance.go()
            return instance, []
        reader_env = screen_reader.environment(env, folder)
        log_path = os.path.join(folder, f"orca-{index}.log")
        with screen_reader.orca(reader_env, log_path, line_buffered=False) as orca:
            processes["orca"] = lambda: cpu_seconds(orca.pid)
            processes["speech"] = lambda: children_cpu(speechd)
            window = sessions.wait_for(lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", "^Whirlomat"], env=env,
                capture_output=True, text=True).stdout.split(), TIMEOUT, "the window")[0]
            subprocess.run(["xdotool", "windowactivate", window], env=env, check=False)
            time.sleep(2)  # Orca's greeting and the window's first announcement
            instance = Instance(program, env, Meter(processes))
            instance.go()
        with open(log_path, errors="replace") as log:
            said = screen_reader.utterances(log.read())
        return instance, said


def main(program_path):
    for tool, package in (("Xvfb", "xvfb"), ("openbox", "openbox"), ("xdotool", "xdotool")):
        if shutil.which(tool) is None:
            print(f"screen_reader: not measured ({tool} is missing: Debian package {package})")
            return 0
    reason = screen_reader.missing()
    if reason:
        print(f"screen_reader: not measured ({reason})")
        return 0
    alone, with_orca, said_all = [], [], []
    folder = tempfile.mkdtemp(prefix="whirlomat-orca-")
    with sessions.xvfb(1280, 1024) as display, sessions.openbox(display):
        env = sessions.program_environment(display)
        reader_env = screen_reader.environment(env, folder)
        with screen_reader.speech_dispatcher(reader_env) as speechd:
            for index in range(ROUNDS):
                alone.append(one_instance(program_path, env, folder, speechd, False, index)[0])
                instance, said = one_instance(program_path, env, folder, speechd, True, index)
                with_orca.append(instance)
                said_all.append((instance, said))
    report(alone, said_all)
    if os.environ.get("WHIRLOMAT_SCREEN_READER_KEEP"):
        print(f"screen_reader: Orca's debug logs kept in {folder}")
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


def report(alone, said_all):
    delays_by_run = {}
    for name in RUNS:
        delays, fragments, cpu, wall = [], [], {}, 0.0
        tab_cpu, tab_wall = {}, 0.0
        speech_seconds, numbers = 0.0, 0
        for instance, said in said_all:
            run = instance.runs[name]
            seconds, count = number_speech(run, said)
            speech_seconds += seconds
            numbers += count
            run_delays, run_fragments = heard(run, said, instance.multiplier)
            delays += run_delays
            fragments += run_fragments
            wall += run["wall"]
            tab_wall += run["tab_wall"]
            for key, value in run["cpu"].items():
                cpu[key] = cpu.get(key, 0.0) + value
            for key, value in run["tab_cpu"].items():
                tab_cpu[key] = tab_cpu.get(key, 0.0) + value
        spoken = [d for d in delays if d is not None]
        median = statistics.median(spoken) if spoken else None
        delays_by_run[name] = median
        prefix = f"screen_reader.xcb.{name}."
        figure(prefix + "tabs_named", len(spoken), f"of {len(delays)}", "at_least", len(delays),
               "Tabs for which Orca named the newly focused control before the next Tab")
        idle = delays_by_run.get("idle")
        figure(prefix + "tab_delay_median", median, "s", detail=f"from the Tab key press to "
               f"Orca's speech of the control; slowest {max(spoken, default=0):.3f} s")
        if name != "idle":
            figure(prefix + "tab_delay_ratio", median / idle if median and idle else None,
                   "ratio", "at_most", 1.5, "median Tab delay against the idle one")
            figure(prefix + "fragments", len(fragments), "", "at_most", 0,
                   "numbers spoken that no box held whole: "
                   + (", ".join(f"'{f}'" for f in fragments[:6]) or "none"))
        busy = name != "idle"  # the targets are for the 1 ms runs; idle is the reference
        figure(prefix + "orca_cpu", 100.0 * cpu["orca"] / wall, "%", busy and "at_most", 5.0,
               f"Orca with its debug log, % of one core; focus on {RESTS_ON[name]}")
        figure(prefix + "bus_daemons_cpu", 100.0 * cpu["bus"] / wall, "%", busy and "at_most",
               3.0, "accessibility bus dbus-daemon and at-spi2-registryd, Orca running")
        figure(prefix + "speech_cpu", 100.0 * cpu["speech"] / wall, "%",
               detail="speech-dispatcher and espeak-ng")
        figure(prefix + "number_speech_load", speech_seconds / wall, "ratio",
               busy and "at_most", 1.0,
               f"seconds of numbers read out per second, at espeak-ng's usual rate: over 1, the "
               f"listener falls behind; {numbers} numbers, focus on {RESTS_ON[name]}")
        figure(prefix + "orca_cpu_tabbing", 100.0 * tab_cpu["orca"] / tab_wall, "%",
               detail=f"Orca while Tab is pressed every {SPACING} s; bus daemons "
               f"{100.0 * tab_cpu['bus'] / tab_wall:.2f} %")
        if name == "idle":
            continue
        alone_cpu = sum(i.runs[name]["cpu"]["program"] for i in alone)
        alone_wall = sum(i.runs[name]["wall"] for i in alone)
        alone_bus = sum(i.runs[name]["cpu"]["bus"] for i in alone)
        cpu_alone = 100.0 * alone_cpu / alone_wall
        cpu_orca = 100.0 * cpu["program"] / wall
        figure(prefix + "cpu_alone", cpu_alone, "%", detail="program CPU, nobody listening; "
               f"bus daemons {100 * alone_bus / alone_wall:.2f} %")
        figure(prefix + "cpu_with_orca", cpu_orca, "%", detail="program CPU, Orca listening")
        figure(prefix + "cpu_ratio", cpu_orca / cpu_alone if cpu_alone else None, "ratio",
               "at_most", 1.5, f"with Orca / alone, {len(alone)} rounds each, alternating")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
