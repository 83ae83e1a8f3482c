# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""What a screen reader costs the desktop while Whirlomat runs at its fastest.

Usage (on a session bus of its own, with Debian's /usr/bin/python3):
    dbus-run-session -- /usr/bin/python3 assistive_bench.py ASSISTIVE_LOAD

Runs whirlomat_assistive_load (a countdown and the auto-spinner at 1 ms) twice on a private Xvfb
with openbox and the accessibility bridge on: first with nobody listening, then with one AT-SPI
client registered for the events a screen reader asks for, which only counts what it receives.
Prints one line per figure in the benchmarks' format: the events per second reaching the
listener, the program's CPU with and without it and their ratio, the CPU of the accessibility
bus daemons, and the countdown's ticks against an ideal timer's.
"""

import os
import signal
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "desktop"))
import sessions  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def listen(out_path):
    """The listener: counts each event with the moment it arrived, until SIGTERM."""
    import pyatspi
    from gi.repository import GLib

    arrivals = []

    def count(event):
        arrivals.append(time.monotonic_ns())

    def stop():
        pyatspi.Registry.stop()
        return GLib.SOURCE_REMOVE

    for name in sessions.SCREEN_READER_EVENTS:
        pyatspi.Registry.registerEventListener(count, name)
    # The signal is taken in the listener's main loop, which Python's own handlers would wait for.
    GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGTERM, stop)
    print("listening", flush=True)
    pyatspi.Registry.start()
    with open(out_path, "w") as out:
        out.write("\n".join(map(str, arrivals)))


def cpu_seconds(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS
    except OSError:
        return 0.0


def bus_daemons():
    """This session's accessibility bus daemon and registry. D-Bus activation hands them to init,
    so they are known by the session bus they were started for: the one of this process."""
    session = os.environ.get("DBUS_SESSION_BUS_ADDRESS", "").encode()
    entry = b"DBUS_SESSION_BUS_ADDRESS=" + session

    def ours(pid):
        try:
            with open(f"/proc/{pid}/environ", "rb") as environ:
                return entry in environ.read().split(b"\0")
        except OSError:
            return False

    running = sessions.processes()
    launchers = [pid for pid, _, argv in running
                 if argv[0].endswith("at-spi-bus-launcher") and ours(pid)]
    return [pid for pid, parent, argv in running
            if (parent in launchers and argv[0].endswith("dbus-daemon"))
            or (argv[0].endswith("at-spi2-registryd") and ours(pid))]


class DaemonMeter:
    """CPU of the accessibility bus daemons, sampled at the moments the runs begin and end."""

    def __init__(self):
        self.samples = []  # (monotonic ns, total CPU seconds)

    def sample(self):
        self.samples.append((time.monotonic_ns(), sum(cpu_seconds(p) for p in bus_daemons())))

    def share(self, start, end):
        inside = [s for s in self.samples if start <= s[0] <= end]
        if len(inside) < 2:
            return None
        (t0, c0), (t1, c1) = inside[0], inside[-1]
        return 100.0 * (c1 - c0) / ((t1 - t0) / 1e9)


def measure(load, environment, listener_out=None):
    """One run of the load program, with the daemons sampled every 100 ms meanwhile."""
    meter = DaemonMeter()
    lines = []
    with sessions.running([load], env=environment, stdout=subprocess.PIPE, text=True) as program:
        reader = threading.Thread(target=lambda: lines.extend(program.stdout), daemon=True)
        reader.start()
        while program.poll() is None:
            meter.sample()
            time.sleep(0.1)
        reader.join(10)
        assert program.returncode == 0, f"the load program ended with {program.returncode}"
    runs = {}
    for line in lines:
        fields = line.split()
        if fields[:1] == ["run"]:
            runs[fields[1]] = dict(start=int(fields[2]), end=int(fields[3]), cpu=float(fields[4]),
                                   wall=float(fields[5]), ticks=int(fields[6]),
                                   ideal=int(fields[7]))
    for run in runs.values():
        run["daemons"] = meter.share(run["start"], run["end"])
    return runs


def figure(name, value, unit, goal=None, target=0.0, detail=""):
    if value is None:
        print(f"{name:<66} {'n/a':>12} {unit:<9} ({detail})", flush=True)
        return
    text = f"{value:.5f}" if value and abs(value) < 0.01 else f"{value:.4f}" if abs(value) < 10 \
        else f"{value:.1f}"
    target_text, verdict = "-", ""
    if goal:
        sign = {"at_least": ">= ", "below": "< ", "at_most": "<= "}[goal]
        target_text = sign + (f"{target:.4f}" if abs(target) < 10 else f"{target:.1f}")
        met = value >= target if goal == "at_least" else value < target if goal == "below" \
            else value <= target
        verdict = "met" if met else "MISSED"
    note = f"({detail})" if detail else ""
    print(f"{name:<66} {text:>12} {unit:<9} target {target_text:<12} {verdict:<6} {note}",
          flush=True)


def main(load):
    for tool, package in (("Xvfb", "xvfb"), ("openbox", "openbox")):
        if not any(os.access(os.path.join(d, tool), os.X_OK)
                   for d in os.environ.get("PATH", "").split(":")):
            print(f"assistive: not measured ({tool} is missing: Debian package {package})")
            return 0
    with sessions.xvfb(1280, 1024) as display, sessions.openbox(display):
        environment = sessions.program_environment(display)
        alone = measure(load, environment)

        arrivals_path = os.path.join(os.environ.get("XDG_RUNTIME_DIR", "/tmp"),
                                     f"assistive-events-{os.getpid()}")
        listener = sessions.start([sys.executable, os.path.abspath(__file__), "--listen",
                                   arrivals_path], stdout=subprocess.PIPE, text=True)
        try:
            assert listener.stdout.readline().strip() == "listening", "the listener did not start"
            listener_cpu = cpu_seconds(listener.pid)
            started = time.monotonic()
            heard = measure(load, environment)
            listener_share = 100.0 * (cpu_seconds(listener.pid) - listener_cpu) / (
                time.monotonic() - started)
        finally:
            listener.send_signal(signal.SIGTERM)
            listener.wait(30)
            sessions.stop(listener)
        with open(arrivals_path) as arrivals_file:
            arrivals = [int(line) for line in arrivals_file if line.strip()]
        os.unlink(arrivals_path)

    for name in ("countdown.1ms", "spin.auto.1ms"):
        if name not in alone or name not in heard:
            figure(f"assistive.xcb.{name}.events", None, "", detail="the run did not finish")
            continue
        quiet, run = alone[name], heard[name]
        prefix = f"assistive.xcb.{name}."
        events = sum(1 for t in arrivals if run["start"] <= t <= run["end"])
        figure(prefix + "events", events / run["wall"], "/s", "at_most", 250,
               "accessibility events reaching one counting AT-SPI listener")
        cpu_alone = 100.0 * quiet["cpu"] / quiet["wall"]
        cpu_heard = 100.0 * run["cpu"] / run["wall"]
        figure(prefix + "cpu_alone", cpu_alone, "%", detail="program CPU, % of one core, "
               "bridge on, nobody listening")
        figure(prefix + "cpu_listened", cpu_heard, "%", detail="program CPU, % of one core, "
               "one listener")
        figure(prefix + "cpu_ratio", cpu_heard / cpu_alone if cpu_alone else None, "ratio",
               "at_most", 1.5, "listened / alone")
        figure(prefix + "bus_daemons_cpu_alone", quiet["daemons"], "%",
               detail="accessibility bus dbus-daemon and at-spi2-registryd, nobody listening")
        figure(prefix + "bus_daemons_cpu", run["daemons"], "%", "at_most", 2.0,
               "accessibility bus dbus-daemon and at-spi2-registryd, one listener")
        if name == "countdown.1ms":
            figure(prefix + "ratio", run["ticks"] / max(run["ideal"], 1), "", "at_least", 0.995,
                   f"{run['ticks']} ticks, ideal {run['ideal']}, with the listener; "
                   f"alone {quiet['ticks'] / max(quiet['ideal'], 1):.4f}")
    figure("assistive.xcb.listener_cpu", listener_share, "%",
           detail="the listener, which only counts, over the listened run")
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--listen":
        listen(sys.argv[2])
        sys.exit(0)
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
