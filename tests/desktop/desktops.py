# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""The desktops users run, for the first-sight tests: GNOME Shell and KWin, each on Wayland
(nested in a private Xvfb, as a window there) or on X11 (managing a private Xvfb), and labwc on
Wayland (labwc.py). GNOME 49 and later show their Wayland session only in mutter's development
kit, a window on the Xvfb (gnome_devkit.py).

Each desktop gets what its session would give it: its own session bus, a private system bus (a
dbus-daemon of its own that no system service answers on), home and runtime folder; GNOME also
its X settings daemon, which tells X11 programs the desktop's scale. Every process is started by
sessions.start and stopped by its PID when the `with` block ends. The desktop's screen is read
and typed on through the Xvfb: a nested compositor's window fills it from its top left corner.
"""

import contextlib
import glob
import os
import re
import shutil
import subprocess
import tempfile

import gnome_devkit
import labwc
import sessions

KINDS = ("gnome-wayland", "gnome-x11", "kwin-wayland", "kwin-x11", "labwc-wayland")
STAGE = (1400, 900)  # the desktop's screen, in its logical pixels
START_TIMEOUT = 60  # seconds: a shell on a software renderer, on a busy machine
CURRENT_DESKTOPS = {"gnome": "GNOME", "kwin": "KDE", "labwc": labwc.CURRENT_DESKTOP}

# A system bus that nothing is activated on: the shells ask it for logind, accounts and the
# like, and go on without them when no one answers.
SYSTEM_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
"""

TOOLS = {
    "gnome": (("gnome-shell", "gnome-shell"), ("/usr/libexec/gsd-xsettings", "gnome-settings-daemon"),
              ("gsettings", "libglib2.0-bin")),
    "kwin-wayland": (("kwin_wayland", "kwin-wayland"),),
    "kwin-x11": (("kwin_x11", "kwin-x11"),),
    "labwc": labwc.TOOLS,
    "wayland": (("Xwayland", "xwayland"),),
    "all": (("dbus-daemon", "dbus-daemon"), ("xprop", "x11-utils"), ("xwininfo", "x11-utils"),
            ("xdotool", "xdotool"), ("import", "imagemagick"), ("tesseract", "tesseract-ocr")),
}


def check_tools(kind):
    shell, protocol = kind.split("-")
    needed = TOOLS["all"] + TOOLS.get(shell, ()) + TOOLS.get(kind, ())
    if protocol == "wayland":
        needed += TOOLS["wayland"]
    for tool, package in needed:
        if shutil.which(tool) is None:
            sessions.skip(f"{tool} is not installed (Debian package {package})")
    if shell == "kwin" and not glob.glob("/usr/lib/*/qt*/plugins/org.kde.kdecoration*/*breeze*"):
        sessions.skip("KWin's Breeze frames are not installed (Debian package kwin-style-breeze)")
    if shell == "gnome":
        # GNOME 49 has neither: its own headless mode shows nothing an X server can read.
        usage = subprocess.run(["gnome-shell", "--help"], capture_output=True, text=True).stdout
        if kind == "gnome-wayland" and "--nested" not in usage:
            # GNOME 49 and later show their screen in mutter's development kit instead.
            if not gnome_devkit.offered(usage):
                sessions.skip("this GNOME Shell runs neither nested in a window nor in a kit")
            for tool, package in gnome_devkit.TOOLS:
                if shutil.which(tool) is None:
                    sessions.skip(f"{tool} is not installed (Debian package {package}): GNOME 49 "
                                  "and later show their screen only in mutter's development kit")
        if kind == "gnome-x11" and "--x11" not in usage:
            sessions.skip("this GNOME Shell has no X11 session (GNOME 49 and later)")


class Desktop:
    """A running desktop: where its screen is read and typed on, and the environment a program
    started from it gets."""

    def __init__(self, kind, scale, screen, environment, log_path):
        self.kind = kind
        self.shell = kind.split("-")[0]
        self.scale = scale
        self.screen = screen  # the Xvfb display the desktop is seen and typed on
        self.environment = environment
        self.log_path = log_path
        self.portal_stand_in = None  # on GNOME, see _portal_stand_in
        self.origin = (0, 0)  # where the desktop's screen starts on the Xvfb
        self.settle = 0.3  # seconds between two pictures of the screen that show it settled

    def x11(self, *command):
        """Runs an X11 tool on the display the desktop gives its X11 programs."""
        return subprocess.run(command, env=self.environment, capture_output=True, text=True)

    def log(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()


def _bus(arguments, environment):
    read_end, write_end = os.pipe()
    bus = sessions.start(["dbus-daemon", "--nofork", f"--print-address={write_end}", *arguments],
                         env=environment, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as addresses:
        address = addresses.readline().strip()
    if not address:
        raise AssertionError(f"dbus-daemon {' '.join(arguments)} did not start")
    return bus, address


def _log_line(log_path, pattern, shell, what, timeout=START_TIMEOUT):
    def found():
        if shell.poll() is not None:
            with open(log_path, errors="replace") as log:
                raise AssertionError(f"the shell ended at start:\n{log.read()[-4000:]}")
        with open(log_path, errors="replace") as log:
            return re.search(pattern, log.read())

    return sessions.wait_for(found, timeout, what, interval=0.2)


def _managing(display, name, shell):
    """Whether a window manager called `name` has taken charge of the X display."""
    environment = dict(os.environ, DISPLAY=display)

    def ready():
        if shell.poll() is not None:
            raise AssertionError(f"{name} ended at start")
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=environment,
                               capture_output=True, text=True).stdout
        window = re.search(r"window id # (0x[0-9a-f]+)", check)
        if not window:
            return False
        named = subprocess.run(["xprop", "-id", window.group(1), "_NET_WM_NAME"],
                               env=environment, capture_output=True, text=True).stdout
        return name.lower() in named.lower()

    sessions.wait_for(ready, START_TIMEOUT, f"{name} to manage the screen", interval=0.2)


def _child_display(parent_pid, program):
    """The X display (":N") a compositor's Xwayland serves, from the Xwayland's own command line."""
    for _, parent, argv in sessions.processes():
        if parent == parent_pid and os.path.basename(argv[0]) == program:
            displays = [argument for argument in argv[1:] if re.fullmatch(r":\d+", argument)]
            if displays:
                return displays[0]
    return None


def _portal_stand_in(environment):
    """A connection to the session bus that owns the name of the GTK portal's backend. GNOME
    Shell lists its windows (org.gnome.Shell.Introspect) to the desktop portal's backends only;
    the tests read that list through this connection. Taken before the shell starts, so that no
    portal has been started under that name first; the portal then asks the GNOME backend alone,
    as the stand-in answers nothing."""
    from gi.repository import Gio, GLib
    bus = Gio.DBusConnection.new_for_address_sync(
        environment["DBUS_SESSION_BUS_ADDRESS"],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    do_not_queue, primary_owner = 4, 1
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "RequestName", GLib.Variant("(su)", (
                              "org.freedesktop.impl.portal.desktop.gtk", do_not_queue)),
                          None, Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    assert reply == primary_owner, "the GTK portal's name is taken on a new session bus"
    return bus


def _activation_environment(client):
    """Tells the session bus the displays, so that what it starts (portals, settings) finds
    them, as a session's start-up does."""
    subprocess.run(["dbus-update-activation-environment", *(
        f"{name}={client[name]}" for name in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY")
        if name in client)], env=client, check=True, capture_output=True)


def _gsettings(environment, schema, key, value):
    subprocess.run(["gsettings", "set", schema, key, value], env=environment, check=True,
                   capture_output=True)


@contextlib.contextmanager
def _gnome(kind, scale, display, environment, log):
    # No animations, so that what a key does is on screen at once.
    _gsettings(environment, "org.gnome.desktop.interface", "enable-animations", "false")
    # No notices over the screen: GNOME 47 and later tell a session of root's, as the tests run,
    # that it is privileged, in a banner that comes and goes between two pictures.
    _gsettings(environment, "org.gnome.desktop.notifications", "show-banners", "false")
    width, height = STAGE
    shell_environment = dict(environment, DISPLAY=display,
                             MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{width * scale}x{height * scale}",
                             MUTTER_DEBUG_DUMMY_MONITOR_SCALES=str(scale))
    kit = gnome_devkit.used(kind)
    started = gnome_devkit.START_TIMEOUT if kit else START_TIMEOUT
    if kit:
        helpers, shell = gnome_devkit.start(STAGE, scale, environment, display, log, started)
    else:
        mode = ["--nested", "--wayland"] if kind == "gnome-wayland" else ["--x11", "--replace"]
        shell = sessions.start(["gnome-shell", *mode], env=shell_environment, stdout=log,
                               stderr=subprocess.STDOUT)
    client = dict(environment, DISPLAY=display)
    _log_line(log.name, r"GNOME Shell started", shell, "GNOME Shell to start", started)
    if kit:
        gnome_devkit.first_picture(STAGE, scale, environment, display, shell, started)
    if kind == "gnome-wayland":
        text = open(log.name, errors="replace").read()
        x11 = re.search(r"Using public X11 display (:\d+)", text)
        wayland = re.search(r"Using Wayland display name '([^']+)'", text)
        assert x11 and wayland, f"GNOME Shell named no displays:\n{text[-4000:]}"
        runtime = environment["XDG_RUNTIME_DIR"]
        authority = sessions.wait_for(
            lambda: glob.glob(os.path.join(runtime, ".mutter-Xwaylandauth.*")), START_TIMEOUT,
            "Xwayland's authority file")[0]
        client.update(DISPLAY=x11.group(1), WAYLAND_DISPLAY=wayland.group(1),
                      XAUTHORITY=authority)
    # What a GNOME session starts beside the shell: the X settings, which tell X11 programs the
    # desktop's scale (Xft.dpi).
    xsettings = sessions.start(["/usr/libexec/gsd-xsettings"], env=client,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    sessions.wait_for(lambda: "Xft.dpi" in subprocess.run(
        ["xprop", "-root", "RESOURCE_MANAGER"], env=client, capture_output=True,
        text=True).stdout, START_TIMEOUT, "the X settings daemon's Xft.dpi")
    _activation_environment(client)
    # The shell starts in its overview; Escape leaves it, as a user does.
    subprocess.run(["xdotool", "key", "Escape"], env=dict(os.environ, DISPLAY=display),
                   check=True)
    try:
        yield client
    finally:
        sessions.stop(xsettings)
        if kit:
            gnome_devkit.stop(helpers, shell)
        else:
            sessions.stop(shell)


@contextlib.contextmanager
def _kwin(kind, display, environment, log, folder):
    client = dict(environment, DISPLAY=display)
    helpers = []
    # What KWin scripts print goes to its log, where the tests read the windows KWin knows.
    shell_environment = dict(environment, QT_LOGGING_RULES="kwin_scripting=true")
    if kind == "kwin-x11":
        # Plasma 6 starts its global shortcuts (Alt+F4 among them) before KWin registers its own;
        # KDE Frameworks 5's start on demand over D-Bus.
        for daemon in glob.glob("/usr/lib/*/libexec/kglobalacceld"):
            helpers.append(sessions.start([daemon], env=client, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL))
            sessions.wait_for(lambda: "org.kde.kglobalaccel" in subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"], env=client,
                capture_output=True, text=True).stdout, START_TIMEOUT, "kglobalacceld")
        shell = sessions.start(["kwin_x11", "--replace"], env=dict(shell_environment,
                               DISPLAY=display), stdout=log, stderr=subprocess.STDOUT)
        _managing(display, "KWin", shell)
    else:
        # Debian gives kwin_wayland a file capability, which a container refuses to exec; a copy
        # has none.
        binary = os.path.join(folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), binary)
        width, height = STAGE
        socket = "whirlomat-kwin"
        shell = sessions.start(
            [binary, "--x11-display", display, "--width", str(width), "--height", str(height),
             "--socket", socket, "--xwayland", "--no-lockscreen"],
            env=shell_environment, stdout=log, stderr=subprocess.STDOUT)
        runtime = environment["XDG_RUNTIME_DIR"]

        def ready():
            if shell.poll() is not None:
                raise AssertionError(f"kwin_wayland ended at start:\n{open(log.name).read()}")
            return os.path.exists(os.path.join(runtime, socket))

        try:
            sessions.wait_for(ready, START_TIMEOUT, "kwin_wayland's socket")
        except AssertionError as error:
            raise AssertionError(f"{error}; its log:\n{open(log.name).read()[-4000:]}") from None
        client.update(WAYLAND_DISPLAY=socket)
        client.pop("DISPLAY")
        # KWin 5 starts Xwayland with itself; KWin 6 only once an X11 program connects, and
        # then sets DISPLAY for what it starts itself. The program goes to Wayland either way.
        with contextlib.suppress(AssertionError):
            client["DISPLAY"] = sessions.wait_for(
                lambda: _child_display(shell.pid, "Xwayland"), 3, "KWin's Xwayland")
    _activation_environment(client)
    try:
        yield client
    finally:
        for helper in helpers:
            sessions.stop(helper, orphans=False)
        sessions.stop(shell)


@contextlib.contextmanager
def desktop(kind, prefix, scale=1):
    """Starts the desktop `kind` (one of KINDS) for programs installed under `prefix`: its bin/ on
    the PATH and its share/ among the XDG data folders, where the shell finds their desktop
    entries and icons (GLib takes an entry only if its program is on the PATH). Yields a
    Desktop."""
    check_tools(kind)
    shell, protocol = kind.split("-")
    folder = tempfile.mkdtemp(prefix=f"whirlomat-{kind}-")
    runtime, home = os.path.join(folder, "runtime"), os.path.join(folder, "home")
    os.makedirs(runtime, mode=0o700)
    os.makedirs(home)
    with open(os.path.join(folder, "system-bus.conf"), "w") as config:
        config.write(SYSTEM_BUS_CONFIG.format(folder=folder))
    environment = {
        "PATH": os.path.join(prefix, "bin") + ":" + os.environ.get("PATH", "/usr/bin:/bin"),
        "LANG": "C.UTF-8", "HOME": home,
        "XDG_RUNTIME_DIR": runtime, "XDG_SESSION_TYPE": protocol,
        "XDG_CURRENT_DESKTOP": CURRENT_DESKTOPS[shell],
        "XDG_DATA_DIRS": os.path.join(prefix, "share") + ":/usr/local/share:/usr/share",
    }
    if shell == "kwin":
        environment.update(KDE_FULL_SESSION="true")
    # The sanitizer build's options (its leak suppressions) reach the program as in every test.
    environment.update({name: value for name, value in os.environ.items()
                        if name.startswith(("ASAN_", "LSAN_", "UBSAN_"))})
    width, height = STAGE
    size = (width * scale, height * scale)
    if gnome_devkit.used(kind):
        size = gnome_devkit.screen_size(STAGE, scale)
    try:
        with sessions.xvfb(*size) as display, \
                open(os.path.join(folder, "shell.log"), "w") as log:
            system_bus, system_address = _bus([f"--config-file={config.name}"], environment)
            environment["DBUS_SYSTEM_BUS_ADDRESS"] = system_address
            session_bus, session_address = _bus(["--session"], dict(environment, DISPLAY=display))
            environment["DBUS_SESSION_BUS_ADDRESS"] = session_address
            try:
                portal_stand_in = _portal_stand_in(environment) if shell == "gnome" else None
                starting = (_gnome(kind, scale, display, environment, log) if shell == "gnome"
                            else labwc.session(STAGE, display, environment, log, folder,
                                               START_TIMEOUT) if shell == "labwc"
                            else _kwin(kind, display, environment, log, folder))
                with starting as client:
                    desktop = Desktop(kind, scale, display, client, log.name)
                    desktop.portal_stand_in = portal_stand_in
                    if gnome_devkit.used(kind):
                        desktop.origin = gnome_devkit.origin(display)
                        desktop.settle = gnome_devkit.SETTLE
                    yield desktop
            finally:
                sessions.stop(session_bus)
                sessions.stop(system_bus)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
