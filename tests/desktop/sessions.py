# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""Display servers for the desktop tests: a private Xvfb or a headless Weston.

Every process started here is tied to this Python process: it gets SIGTERM when Python dies
(even by SIGKILL from a ctest timeout) and is stopped when its `with` block ends, so no test
leaves a display server behind. Helpers that a server starts itself (Weston's shell and keyboard)
are adopted by this process when the server ends, and stopped and reaped with it. Waiting is done
by polling a condition against a deadline.
"""

import contextlib
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

# What a screen reader listens to: text and caret, name and description, children and state,
# visible data and value changes, and the focus.
SCREEN_READER_EVENTS = [
    "object:text-changed",
    "object:text-caret-moved",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:children-changed",
    "object:state-changed",
    "object:visible-data-changed",
    "focus:",
]

SKIP = 77  # ctest SKIP_RETURN_CODE of every desktop test

_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36
_libc = ctypes.CDLL(None, use_errno=True)
_libc.prctl(_PR_SET_CHILD_SUBREAPER, 1)


def _die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def _stop_on_sigterm():
    # A ctest or `timeout` SIGTERM runs the cleanup in `finally` blocks instead of killing Python.
    def handler(signum, _stack):
        raise SystemExit(128 + signum)

    signal.signal(signal.SIGTERM, handler)


_stop_on_sigterm()


def skip(reason):
    print(f"SKIP: {reason}", flush=True)
    sys.exit(SKIP)


_started = set()


def start(command, **kwargs):
    """Starts a child process that ends when this process ends."""
    process = subprocess.Popen(command, preexec_fn=_die_with_parent, **kwargs)
    _started.add(process.pid)
    return process


def own(pid):
    """Takes a daemon that this process adopted as one it started: stop() leaves it running, and
    its starter ends it by its id."""
    _started.add(pid)


def stop(process, grace=5.0, orphans=True):
    """Stops the process and, unless told not to, the processes this one has adopted: helpers
    that a server started and left when it ended, and on a desktop the services its bus
    started, which end with the desktop, not with a program."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    if orphans:
        _stop_adopted(grace)


@contextlib.contextmanager
def running(command, **kwargs):
    """A child process as start() makes it, stopped when the `with` block ends."""
    process = start(command, **kwargs)
    try:
        yield process
    finally:
        stop(process)


def program_environment(display):
    """The environment the program is started in on this X display, with Qt's accessibility
    bridge on as a screen reader's desktop has it; nothing of the caller's own session's Wayland
    display or scale comes along."""
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    for name in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR"):
        environment.pop(name, None)
    return environment


def run_test(main, usage):
    """Runs a desktop test's main(program_path) from the command line and exits with its status."""
    if len(sys.argv) != 2:
        print(usage, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))


def processes():
    """Every process now running, as (pid, parent pid, command line as a list)."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                argv = cmdline.read().decode(errors="replace").split("\0")
        except (OSError, ValueError, IndexError):
            continue
        found.append((int(entry), parent, argv))
    return found


def adopted():
    """Processes handed to this one when their parent ended; not the ones it started itself."""
    mine = os.getpid()
    return [pid for pid, parent, _ in processes() if parent == mine and pid not in _started]


def _stop_adopted(grace):
    orphans = adopted()
    for pid in orphans:
        with contextlib.suppress(ProcessLookupError):
            os.kill(pid, signal.SIGTERM)
    deadline = time.monotonic() + grace
    for pid in orphans:
        with contextlib.suppress(ChildProcessError):
            while os.waitpid(pid, os.WNOHANG)[0] == 0:
                if time.monotonic() > deadline:
                    os.kill(pid, signal.SIGKILL)
                    os.waitpid(pid, 0)
                    break
                time.sleep(0.02)


# How many times a wait asks at least before it fails. On an emulated processor a busy machine can
# make a single look at the screen take most of a deadline: the wait then fails on the slowness,
# not on what it waits for.
MINIMUM_TRIES = 1


def wait_for(condition, timeout, what, interval=0.05):
    """Polls condition() until it returns something true; fails with `what` at the deadline,
    once it has asked at least MINIMUM_TRIES times."""
    deadline = time.monotonic() + timeout
    tries = 0
    while True:
        result = condition()
        tries += 1
        if result:
            return result
        if time.monotonic() > deadline and tries >= MINIMUM_TRIES:
            raise AssertionError(f"timed out after {timeout:g} s and {tries} tries waiting for "
                                 f"{what}")
        time.sleep(interval)


def wait_for_exit(process, timeout):
    """Waits for the program to end by itself, and checks that it ended well."""
    wait_for(lambda: process.poll() is not None, timeout, "the program to end")
    assert process.returncode == 0, f"the program ended with {process.returncode}"


@contextlib.contextmanager
def xvfb(width=2560, height=1600):
    """A private Xvfb on a display number it picks itself; yields the DISPLAY value."""
    if shutil.which("Xvfb") is None:
        skip("Xvfb is not installed (Debian package xvfb); the test needs a real X11 display")
    read_end, write_end = os.pipe()
    server = start(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        # Xvfb writes its display number once it accepts clients.
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start")
        yield f":{number}"
    finally:
        stop(server)


@contextlib.contextmanager
def weston():
    """A headless Weston with its own runtime folder; yields (XDG_RUNTIME_DIR, WAYLAND_DISPLAY)."""
    if shutil.which("weston") is None:
        skip("weston is not installed (Debian package weston); the test needs a Wayland compositor")
    runtime = tempfile.mkdtemp(prefix="whirlomat-wayland-")
    os.chmod(runtime, 0o700)
    socket = f"whirlomat-{os.getpid()}"
    environment = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    environment.pop("DISPLAY", None)
    environment.pop("WAYLAND_DISPLAY", None)
    log_path = os.path.join(runtime, "weston.log")
    compositor = start(
        ["weston", "--backend=headless-backend.so", f"--socket={socket}", "--width=1920",
         "--height=1080", "--idle-time=0", f"--log={log_path}"],
        env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        def ready():
            if compositor.poll() is not None:
                with open(log_path, errors="replace") as log:
                    raise AssertionError("weston ended at start:\n" + log.read())
            return os.path.exists(os.path.join(runtime, socket))

        wait_for(ready, 20, "the Weston socket")
        yield runtime, socket
    finally:
        stop(compositor)
        shutil.rmtree(runtime, ignore_errors=True)


@contextlib.contextmanager
def openbox(display):
    """The openbox window manager on an X display, once it has taken charge of the screen."""
    for tool, package in (("openbox", "openbox"), ("xprop", "x11-utils")):
        if shutil.which(tool) is None:
            skip(f"{tool} is not installed (Debian package {package}); the test needs a window manager")
    environment = dict(os.environ, DISPLAY=display)
    manager = start(["openbox", "--sm-disable"], env=environment,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        def ready():
            if manager.poll() is not None:
                raise AssertionError("openbox ended at start")
            check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=environment,
                                   capture_output=True, text=True)
            return "window id" in check.stdout

        wait_for(ready, 20, "openbox to manage the screen")
        yield
    finally:
        stop(manager)


class Tally:
    """Runs checks one after another, each printed as PASS or FAIL by name, then the closing line
    that ctest and CI read."""

    def __init__(self):
        self.passed = self.failed = 0

    def run(self, check, *args):
        try:
            check(*args)
            print(f"PASS {check.__name__}", flush=True)
            self.passed += 1
        except Exception:
            print(f"FAIL {check.__name__}", flush=True)
            traceback.print_exc()
            self.failed += 1

    def close(self):
        print(f"{self.passed} passed, {self.failed} failed", flush=True)
        return 1 if self.failed else 0
