# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""wayfire as a session runs it, in a small QEMU guest: wayfire wants a DRM device, which no X
server here gives it (nested in Xvfb it stops with "Failed to get DRM file descriptor").

The guest runs this machine's own root, shared read-only over 9p and made writable by an overlay
in memory, on Debian's own kernel, which is downloaded as a package (not installed) and unpacked
into a cache with the few modules the guest needs and a busybox initramfs
(wayfire_guest_init.sh). Its first process (wayfire_guest_session.sh) starts udev, seatd and a
session bus and runs wayfire as a user in the video and input groups, on QEMU's QXL card with
Mesa's software renderer. QEMU emulates the processor (TCG, a Westmere, on which llvmpipe runs;
nested KVM was slower).

The test sees the guest's screen as QEMU shows it (the monitor's screendump) and types on its
PS/2 keyboard (QMP send-key). A folder shared read-write (the channel) carries wayfire's
settings, with what its [autostart] starts, and the guest's logs; a virtio serial port carries
the requests of the part of the test that runs inside the guest: a key to press, the screen to
read.
"""

import contextlib
import glob
import gzip
import hashlib
import json
import os
import re
import select
import shutil
import socket
import stat
import subprocess
import tempfile
import time

import sessions

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = (1400, 900)
START_TIMEOUT = 240  # seconds to the guest's first request, on an emulated processor
# Booting and starting the session can take far longer on a busy machine: while the guest's logs
# grow, it is still on its way, and the wait goes on, up to this.
START_LIMIT = 3 * START_TIMEOUT
# The modules the guest loads, each after those it needs: virtio and its 9p shares, the overlay,
# the QXL card, the keyboard's and mouse's input devices and the serial port.
MODULES = ("virtio_pci", "9pnet_virtio", "9p", "overlay", "qxl", "evdev", "psmouse",
           "virtio_console")
# QMP's names of the keys that the tests press, where they are not the name in lower case.
QCODES = {"escape": "esc", "return": "ret", "page_up": "pgup", "page_down": "pgdn",
          "super": "meta_l", "ctrl": "ctrl", "alt": "alt", "shift": "shift"}


def cache_folder():
    """Where the guest's kernel and initramfs are kept between runs."""
    folder = os.environ.get("WHIRLOMAT_GUEST_CACHE")
    if not folder:
        folder = ("/var/cache/whirlomat/wayfire-guest" if os.geteuid() == 0 else
                  os.path.join(os.path.expanduser("~"), ".cache", "whirlomat", "wayfire-guest"))
    os.makedirs(folder, exist_ok=True)
    return folder


def check_tools():
    if shutil.which("wayfire") is None:
        sessions.skip("wayfire is not installed (Debian package wayfire, which tools/deps "
                      "installs on Debian 12, whose wayfire 0.7 the Raspberry Pi OS desktop runs)")
    for tool, package in (("qemu-system-x86_64", "qemu-system-x86"),
                          ("seatd", "seatd"), ("busybox", "busybox-static"),
                          ("/lib/systemd/systemd-udevd", "udev"), ("Xwayland", "xwayland"),
                          ("setpriv", "util-linux"), ("dbus-run-session", "dbus-daemon"),
                          ("tesseract", "tesseract-ocr"), ("convert", "imagemagick"),
                          ("xwininfo", "x11-utils")):
        if shutil.which(tool) is None:
            sessions.skip(f"{tool} is not installed (Debian package {package})")
    # The initramfs has no libraries: a busybox linked with them names its loader (.interp).
    with open(shutil.which("busybox"), "rb") as busybox:
        dynamic = b".interp" in busybox.read()
    if dynamic:
        sessions.skip("the busybox installed is not the static one (Debian package busybox-static)")


def _kernel_package():
    """The name and version of the package of Debian's current kernel (linux-image-amd64's)."""
    depends = subprocess.run(["apt-cache", "depends", "linux-image-amd64"], capture_output=True,
                             text=True).stdout
    name = re.search(r"Depends: (linux-image-\S+)", depends)
    if not name:
        sessions.skip("apt knows no linux-image-amd64 (run apt-get update): the guest needs "
                      "a kernel")
    policy = subprocess.run(["apt-cache", "policy", name.group(1)], capture_output=True,
                            text=True).stdout
    version = re.search(r"Candidate: (\S+)", policy)
    return name.group(1), version.group(1) if version else "unknown"


def _module_depends(path):
    """The modules a module needs, from its .modinfo ("depends=a,b")."""
    with open(path, "rb") as module:
        found = re.search(rb"\0depends=([^\0]*)\0", module.read())
    return [name.decode() for name in found.group(1).split(b",") if name] if found else []


def _modules_in_order(tree):
    """The .ko files of MODULES and all they need, each after what it needs."""
    by_name = {}
    for path in glob.glob(os.path.join(tree, "lib", "modules", "*", "kernel", "**", "*.ko"),
                          recursive=True):
        by_name[os.path.basename(path)[:-3].replace("-", "_")] = path
    ordered = []

    def add(name):
        name = name.replace("-", "_")
        if name in (os.path.basename(path)[:-3].replace("-", "_") for path in ordered):
            return
        if name not in by_name:
            raise AssertionError(f"the kernel has no module {name}")
        for needed in _module_depends(by_name[name]):
            add(needed)
        ordered.append(by_name[name])

    for module in MODULES:
        add(module)
    return ordered


def _cpio(entries):
    """A newc cpio archive of (path, mode, data or None, device or None), as the kernel unpacks
    an initramfs."""
    archive = bytearray()

    def header(number, name, mode, size, device=(0, 0)):
        fields = [number, mode, 0, 0, 1, 0, size, 0, 0, device[0], device[1], len(name) + 1, 0]
        archive.extend(b"070701" + b"".join(b"%08X" % field for field in fields))
        archive.extend(name.encode() + b"\0")
        archive.extend(b"\0" * (-len(archive) % 4))

    for number, (name, mode, data, device) in enumerate(entries, 1):
        header(number, name, mode, len(data or b""), device or (0, 0))
        archive.extend(data or b"")
        archive.extend(b"\0" * (-len(archive) % 4))
    header(0, "TRAILER!!!", 0, 0)
    return bytes(archive)


def guest_files():
    """The guest's kernel and initramfs, made once per kernel package, busybox and init script
    and kept in the cache folder. Returns their paths."""
    folder = cache_folder()
    package, version = _kernel_package()
    busybox = os.path.realpath(shutil.which("busybox"))
    with open(os.path.join(HERE, "wayfire_guest_init.sh"), "rb") as init_file:
        init = init_file.read()
    with open(busybox, "rb") as busybox_file:
        busybox_data = busybox_file.read()

    def named(package, version):
        key = hashlib.sha256(b"\0".join([package.encode(), version.encode(), init, busybox_data,
                                         " ".join(MODULES).encode()])).hexdigest()[:12]
        return (os.path.join(folder, f"vmlinuz-{key}"),
                os.path.join(folder, f"initramfs-{key}.cpio.gz"))

    kernel, initramfs = named(package, version)
    if os.path.exists(kernel) and os.path.exists(initramfs):
        return kernel, initramfs
    # Files of other kernels or scripts are of no more use.
    for old in glob.glob(os.path.join(folder, "vmlinuz-*")) + glob.glob(
            os.path.join(folder, "initramfs-*")):
        os.remove(old)
    with tempfile.TemporaryDirectory(dir=folder) as work:
        downloaded = subprocess.run(["apt-get", "download", f"{package}={version}"], cwd=work,
                                    capture_output=True, text=True)
        if downloaded.returncode != 0 and os.geteuid() == 0:
            # apt's lists may be older than the mirror, which has moved on to a newer kernel.
            subprocess.run(["apt-get", "update", "-qq"], capture_output=True, check=False)
            package, version = _kernel_package()
            kernel, initramfs = named(package, version)
            downloaded = subprocess.run(["apt-get", "download", f"{package}={version}"],
                                        cwd=work, capture_output=True, text=True)
        debs = glob.glob(os.path.join(work, "*.deb"))
        if not debs:
            sessions.skip(f"apt-get could not download {package}: {downloaded.stderr.strip()}")
        tree = os.path.join(work, "tree")
        subprocess.run(["dpkg-deb", "-x", debs[0], tree], check=True)
        entries = [(directory, stat.S_IFDIR | 0o755, None, None) for directory in
                   ("bin", "dev", "proc", "sys", "modules", "lower", "upper", "newroot")]
        entries.append(("dev/console", stat.S_IFCHR | 0o600, None, (5, 1)))
        entries.append(("init", stat.S_IFREG | 0o755, init, None))
        entries.append(("bin/busybox", stat.S_IFREG | 0o755, busybox_data, None))
        order = []
        for path in _modules_in_order(tree):
            name = os.path.basename(path)
            with open(path, "rb") as module:
                entries.append((f"modules/{name}", stat.S_IFREG | 0o644, module.read(), None))
            order.append(name)
        entries.append(("modules/order", stat.S_IFREG | 0o644,
                        ("\n".join(order) + "\n").encode(), None))
        with gzip.open(initramfs + ".part", "wb", compresslevel=1) as archive:
            archive.write(_cpio(entries))
        shutil.copy(glob.glob(os.path.join(tree, "boot", "vmlinuz-*"))[0], kernel + ".part")
        os.rename(kernel + ".part", kernel)
        os.rename(initramfs + ".part", initramfs)
    return kernel, initramfs


class Guest:
    """A running guest: its screen, its keyboard and the requests of what runs inside it."""

    def __init__(self, channel, qemu, qmp, control):
        self.channel = channel  # the shared folder, as the host sees it
        self.qemu = qemu
        self._qmp = qmp
        self._qmp_lines = qmp.makefile("r")
        self._qmp_lines.readline()  # QMP's greeting
        self._control = control
        self._control_lines = control.makefile("r")

    def qmp(self, command, **arguments):
        message = {"execute": command}
        if arguments:
            message["arguments"] = arguments
        self._qmp.sendall(json.dumps(message).encode() + b"\n")
        while True:
            reply = json.loads(self._qmp_lines.readline() or '{"error": "QEMU ended"}')
            if "return" in reply:
                return reply["return"]
            if "error" in reply:
                raise AssertionError(f"QMP {command}: {reply['error']}")

    def key(self, *names):
        """Presses each key or chord ("alt+F4") on the guest's keyboard, one after another."""
        for name in names:
            keys = [{"type": "qcode", "data": QCODES.get(part.lower(), part.lower())}
                    for part in name.split("+")]
            self.qmp("send-key", keys=keys, **{"hold-time": 80})
            time.sleep(0.15)

    def screendump(self, path):
        """The guest's screen into a PPM file."""
        self.qmp("screendump", filename=path)
        return path

    def first_request(self):
        """The test's first request, waited for START_TIMEOUT after the last sign of life in
        the guest's logs, START_LIMIT at most."""
        started = last_change = time.monotonic()
        sizes = None
        while True:
            # Looked at apart from reading: a read that times out can lose part of a line.
            if select.select([self._control], [], [], 10)[0]:
                return self.request(START_TIMEOUT)
            now = time.monotonic()
            grown = self._log_sizes()
            if grown != sizes:
                sizes, last_change = grown, now
            if now - last_change > START_TIMEOUT or now - started > START_LIMIT:
                raise AssertionError(f"the guest asked nothing for {now - started:.0f} s, its "
                                     f"logs unchanged for {now - last_change:.0f} s")

    def _log_sizes(self):
        return {entry.name: entry.stat().st_size for entry in os.scandir(self.channel)
                if entry.name.endswith(".log")}

    def request(self, timeout):
        """The next request of the test inside the guest, or None at its end."""
        self._control.settimeout(timeout)
        try:
            line = self._control_lines.readline()
        except (socket.timeout, TimeoutError):
            raise AssertionError(f"the guest asked nothing for {timeout} s") from None
        return json.loads(line) if line else None

    def answer(self, value):
        self._control.sendall(json.dumps(value).encode() + b"\n")

    def log(self, name):
        path = os.path.join(self.channel, name)
        if not os.path.exists(path):
            return ""
        with open(path, errors="replace") as log:
            return log.read()


def _connect(path, qemu, timeout=30):
    def connected():
        if qemu.poll() is not None:
            raise AssertionError(f"QEMU ended at start with {qemu.returncode}")
        if not os.path.exists(path):
            return None
        unix = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            unix.connect(path)
        except OSError:
            unix.close()
            return None
        return unix

    return sessions.wait_for(connected, timeout, f"QEMU's socket {os.path.basename(path)}")


@contextlib.contextmanager
def guest(autostart, settings=""):
    """Boots the guest and runs wayfire there, which starts the shell command `autostart` as a
    session's [autostart] does (its output goes to autostart.log in the channel). `settings` is
    more of wayfire.ini. Yields a Guest; the guest is stopped when the block ends."""
    check_tools()
    kernel, initramfs = guest_files()
    channel = tempfile.mkdtemp(prefix="whirlomat-wayfire-")
    os.chmod(channel, 0o777)  # the guest's user writes its logs there
    width, height = SCREEN
    with open(os.path.join(channel, "wayfire.ini"), "w") as ini:
        ini.write(f"[autostart]\nwhirlomat = {autostart} >/whirlomat-channel/autostart.log 2>&1\n"
                  f"{settings}")
    qmp_path, control_path = (os.path.join(channel, name) for name in ("qmp.sock",
                                                                        "control.sock"))
    session = os.path.join(HERE, "wayfire_guest_session.sh")
    command = [
        "qemu-system-x86_64", "-machine", "pc,accel=tcg", "-cpu", "Westmere", "-smp", "2",
        "-m", "2048", "-nodefaults", "-no-user-config", "-display", "none", "-no-reboot",
        "-device", f"qxl-vga,xres={width},yres={height}",
        "-kernel", kernel, "-initrd", initramfs,
        "-append", f"console=ttyS0 quiet panic=-1 whirlomat.session={session}",
        "-serial", f"file:{os.path.join(channel, 'console.log')}",
        "-fsdev", "local,id=root,path=/,security_model=none,readonly=on,multidevs=remap",
        "-device", "virtio-9p-pci,fsdev=root,mount_tag=root",
        "-fsdev", f"local,id=channel,path={channel},security_model=none",
        "-device", "virtio-9p-pci,fsdev=channel,mount_tag=channel",
        "-device", "virtio-serial-pci",
        "-chardev", f"socket,id=control,path={control_path},server=on,wait=off",
        "-device", "virtserialport,chardev=control,name=whirlomat.control",
        "-qmp", f"unix:{qmp_path},server=on,wait=off",
    ]
    qemu = sessions.start(command, stdout=subprocess.DEVNULL,
                          stderr=open(os.path.join(channel, "qemu.log"), "w"))
    try:
        qmp = _connect(qmp_path, qemu)
        control = _connect(control_path, qemu)
        running = Guest(channel, qemu, qmp, control)
        running.qmp("qmp_capabilities")
        yield running
    finally:
        sessions.stop(qemu, grace=2)
        shutil.rmtree(channel, ignore_errors=True)
