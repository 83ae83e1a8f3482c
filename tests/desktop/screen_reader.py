# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""A real screen reader for the desktop tests and benchmarks: Orca speaking through
speech-dispatcher and espeak-ng, into a null audio driver.

Orca waits forever on speech-dispatcher when speech has nowhere to go, and speech-dispatcher on
its installed configuration blocks without a sound card: so speech-dispatcher runs on a copy of
its configuration that sends espeak-ng's output to libao's null driver, in a home and runtime
folder of the caller's (fresh, mode 700). What Orca said is read from its debug log, one timestamped line per
utterance. Every process is ended by its id.
"""

import contextlib
import datetime
import os
import re
import shutil
import signal
import subprocess
import time

import sessions

PACKAGES = {"orca": "orca", "speech-dispatcher": "speech-dispatcher"}
SPEECHD_CONFIGURATION = "/etc/speech-dispatcher"
START_TIMEOUT = 60  # seconds for speech-dispatcher or Orca to come up on a busy machine

# Orca's debug log lists every accessible an event is about, in detail: its states, relations,
# actions, attributes and path, each asked of the program over the bus. An Orca without a debug
# log asks none of that; the log here keeps the rest, what Orca says among it.
QUIET_DETAILS = """\
from orca import debug
debug.getAccessibleDetails = lambda level, acc, indent="", includeApp=True: ""
"""
# Orca flushes its debug log in blocks; line by line, a test can wait for what it says.
LINE_BUFFERED_LOG = """\
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
"""


def missing():
    """Why a screen reader cannot run here, or None."""
    for tool, package in PACKAGES.items():
        if shutil.which(tool) is None:
            return f"{tool} is not installed (Debian package {package})"
    modules = subprocess.run(["dpkg-query", "-L", "speech-dispatcher-espeak-ng"],
                             capture_output=True, text=True).stdout
    if "sd_espeak-ng" not in modules:
        return "espeak-ng for speech-dispatcher is not installed " \
               "(Debian packages speech-dispatcher-espeak-ng espeak-ng)"
    return None


def environment(base, folder):
    """The environment for speech-dispatcher and Orca: folder as home, data and runtime folder."""
    home = os.path.join(folder, "home")
    os.makedirs(home, exist_ok=True)
    os.chmod(folder, 0o700)
    return dict(base, HOME=home, XDG_RUNTIME_DIR=folder,
                XDG_DATA_HOME=os.path.join(home, "data"),
                XDG_CONFIG_HOME=os.path.join(home, "config"))


def _pid_alive(pid):
    try:
        os.kill(pid, 0)
        return True
    except ProcessLookupError:
        return False


def _end(pid, grace=5.0):
    """Ends one process by its id: SIGTERM, then SIGKILL after a grace period."""
    with contextlib.suppress(ProcessLookupError):
        os.kill(pid, signal.SIGTERM)
    deadline = time.monotonic() + grace
    while _pid_alive(pid) and time.monotonic() < deadline:
        with contextlib.suppress(ChildProcessError):
            if os.waitpid(pid, os.WNOHANG)[0] == pid:
                return
        time.sleep(0.05)
    with contextlib.suppress(ProcessLookupError):
        os.kill(pid, signal.SIGKILL)
    with contextlib.suppress(ChildProcessError):
        os.waitpid(pid, 0)


@contextlib.contextmanager
def speech_dispatcher(env):
    """speech-dispatcher with espeak-ng into the null audio driver, for env's home and runtime."""
    configuration = os.path.join(env["XDG_RUNTIME_DIR"], "speechd")
    shutil.copytree(SPEECHD_CONFIGURATION, configuration)
    with open(os.path.join(configuration, "speechd.conf"), "a") as conf:
        conf.write('\nAudioOutputMethod "libao"\nDefaultModule espeak-ng\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n')
    with open(os.path.join(env["HOME"], ".libao"), "w") as libao:
        libao.write("default_driver=null\n")
    # -d: it forks into the background twice, so its pid file names a process that has gone;
    # the daemon and its output module are found as the processes this one adopted that run on
    # this configuration (sessions is a subreaper).
    launcher = sessions.start(["speech-dispatcher", "-d", "-t", "0", "-C", configuration,
                               "-P", os.path.join(configuration, "pid")], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    daemons = []
    try:
        launcher.wait(START_TIMEOUT)

        def started():
            found = [pid for pid in sessions.adopted() if configuration in _command(pid)]
            return found if any("speech-dispatcher" in _command(pid) for pid in found) else None

        daemons = sessions.wait_for(started, START_TIMEOUT, "speech-dispatcher in the background")
        for pid in daemons:
            sessions.own(pid)
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        sessions.wait_for(lambda: os.path.exists(socket), START_TIMEOUT, "speech-dispatcher's socket")
        yield [pid for pid in daemons if _command(pid).startswith("speech-dispatcher")][0]
    finally:
        if launcher.poll() is None:
            _end(launcher.pid)
        for pid in daemons:
            _end(pid)


def _command(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            return cmdline.read().replace(b"\0", b" ").decode(errors="replace")
    except OSError:
        return ""


def other_orcas():
    """Orca refuses to start while another Orca of this user runs, anywhere on the machine."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True).stdout.split()
    return [int(pid) for pid in found]


class Orca:
    """A running Orca and what it has said so far, from its debug log."""

    def __init__(self, process, log_path):
        self.process = process
        self.log_path = log_path
        self._read = 0  # bytes of the log read so far, up to a line's end
        self._said = []  # (at, text, about), as utterances_about gives them
        self._about = None  # what the last event read was about

    @property
    def pid(self):
        return self.process.pid

    def said(self):
        """Every utterance so far, as (wall-clock seconds since midnight, text)."""
        return [(at, text) for at, text, _ in self.said_about()]

    def said_about(self):
        """Every utterance so far, as (wall-clock seconds since midnight, text, about): the role
        and name of the accessible whose event Orca was handling as it spoke, or None."""
        try:
            with open(self.log_path, "rb") as log:
                log.seek(self._read)
                new = log.read()
        except FileNotFoundError:  # Orca has not opened it yet
            return []
        whole = new[:new.rfind(b"\n") + 1]
        self._read += len(whole)
        said, self._about = utterances_about(whole.decode(errors="replace"), self._about)
        self._said += said
        return list(self._said)

    def wait_said(self, wanted, timeout, what, after=0.0):
        """Waits for an utterance after `after` for which wanted(text) is true; returns it."""
        def found():
            if self.process.poll() is not None:
                raise AssertionError(f"Orca ended with {self.process.returncode}")
            return next(((at, text) for at, text in self.said() if at >= after and wanted(text)),
                        None)
        return sessions.wait_for(found, timeout, what, interval=0.1)


@contextlib.contextmanager
def orca(env, log_path, line_buffered=True):
    """Orca on env's display and session, logging to log_path, once it says it is on."""
    sessions.wait_for(lambda: not other_orcas(), START_TIMEOUT,
                      "another Orca of this user to end (Orca runs once per user)")
    prefs = os.path.join(env["XDG_DATA_HOME"], "orca")
    os.makedirs(prefs, exist_ok=True)
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
        customizations.write(QUIET_DETAILS + (LINE_BUFFERED_LOG if line_buffered else ""))
    process = sessions.start(["orca", f"--debug-file={log_path}"], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    reader = Orca(process, log_path)
    try:
        if line_buffered:
            reader.wait_said(lambda text: text == "Screen reader on.", START_TIMEOUT,
                             'Orca saying "Screen reader on."')
        else:
            sessions.wait_for(lambda: _listening(process), START_TIMEOUT,
                              "Orca listening on the AT-SPI bus")
        yield reader
    finally:
        _end(process.pid, grace=10.0)
        process.wait()


def _listening(process):
    """Whether anyone has registered with the AT-SPI registry for focus events: Orca does so
    once it has started, and the tests and benchmarks themselves never do."""
    from gi.repository import Gio, GLib
    if process.poll() is not None:
        raise AssertionError(f"Orca ended with {process.returncode}")
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000,
                                None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    try:
        events = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                               "org.a11y.atspi.Registry", "GetRegisteredEvents", None,
                               GLib.VariantType("(a(ss))"), Gio.DBusCallFlags.NONE, 5000,
                               None).unpack()[0]
    finally:
        bus.close_sync(None)
    return any(event.lower().startswith("focus") for _, event in events)


# 12:34:56.789012 - SPEECH OUTPUT: 'Spin push button.'{...} (or '[{...}]' for a queued one)
_SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*\[?\{")
# The event Orca takes up next, and what it is about: "12:34:56.789012 - EVENT MANAGER: Dequeued
# object:property-change:accessible-value [slider | Countdown Speed] (0,0,...)" (Orca 43),
# "... accessible-value for [slider: 'Countdown Speed'] in Whirlomat ..." (Orca 48; 51 adds the
# object's address after the name).
_EVENT = re.compile(r"^\S+ - EVENT MANAGER: Dequeued \S+ (?:for )?\[([^]|:]+)(?: \| |: ')([^]']*)")


def utterances(log):
    """(seconds since midnight, text) for each SPEECH OUTPUT line of an Orca debug log."""
    return [(at, text) for at, text, _ in utterances_about(log)[0]]


def utterances_about(log, about=None):
    """(seconds since midnight, text, about) for each SPEECH OUTPUT line of an Orca debug log,
    where `about` is the (role, name) of the accessible whose event Orca was handling as it spoke:
    the last one the log named, `about` at its start. Returns them, and the last for what follows
    in the log."""
    said = []
    for line in log.splitlines():
        spoken = _SPEECH.match(line)
        if spoken:
            h, m, s, text = spoken.groups()
            said.append((int(h) * 3600 + int(m) * 60 + float(s), text, about))
            continue
        event = _EVENT.match(line)
        if event:
            about = event.groups()
    return said, about


# The controls Tab visits, as Orca names them when the focus comes: "Spin push button.",
# "Number text.", "Countdown Speed slider 93." (Orca 43, Debian 12); Orca 48 (Debian 13) says
# "Spin button." and "Countdown Speed slider 93 1 percent.", Orca 51 (unstable) "Spin button" and
# "Countdown Speed horizontal slider 93 1 percent.". The name is what is checked; the words for
# the role and the value, and the full stop, are Orca's.
CONTROLS = {"Countdown Speed", "Countdown interval", "Spin", "Exit", "Spin interval",
            "Auto- Spinner", "Pause Spin", "Zero", "Countdown", "Pause", "Number", "Product",
            "Multiplier"}
_FOCUS_SPOKEN = re.compile(
    r"(.+?) (?:push button|button|text|(?:horizontal )?slider)(?: \d+(?: \d+ percent)?)?\.?")


def focus_named(text):
    """The control an utterance names as newly focused, or None."""
    match = _FOCUS_SPOKEN.fullmatch(text.strip())
    return match.group(1) if match and match.group(1) in CONTROLS else None


def fragment(text, multiplier):
    """Whether an utterance is a number that no box ever held whole: the number box holds five
    digits, the product box the number times the multiplier. (A piece that happens to be a
    multiple of the multiplier passes for a product.)"""
    digits = text.strip().rstrip(".").strip()
    if not re.fullmatch(r"\d+", digits):
        return False
    if len(digits) == 5:
        return False
    value = int(digits)
    return not (multiplier and value % multiplier == 0 and value // multiplier < 100000)


def pieces(said, multiplier):
    """The fragments among utterances."""
    return [text for _, text in said if fragment(text, multiplier)]


def now():
    """The wall clock as Orca's debug log reads it: seconds since midnight."""
    t = datetime.datetime.now()
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6
