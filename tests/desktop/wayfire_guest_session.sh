#!/bin/sh

# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# The wayfire guest's first process after its initramfs (wayfire_guest_init.sh), run from the
# host's root as the guest sees it: starts what a login gives a wayfire session (udev for the
# input devices, seatd for the seat, a user in the video and input groups, a session bus) and
# wayfire with the settings the test left in the shared folder, then powers the guest off when
# wayfire ends. Its output goes to session.log in that folder.

channel=/whirlomat-channel
exec >"$channel/session.log" 2>&1
PATH=/usr/sbin:/usr/bin:/sbin:/bin
export PATH
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
mkdir -p /dev/pts /dev/shm
mount -t devpts devpts /dev/pts
mount -t tmpfs -o mode=1777 tmpfs /dev/shm
mount -t tmpfs -o mode=755 tmpfs /run
# The host's /tmp stays in sight, for a checkout or a build there; the host's X servers' sockets
# and locks go, so that Xwayland takes display :0 as in a fresh session (the overlay keeps the
# host's own untouched).
rm -rf /tmp/.X11-unix /tmp/.X*-lock /tmp/.ICE-unix
hostname whirlomat-guest

# libinput takes only the devices that udev has marked as input devices.
mkdir -p /run/udev
/lib/systemd/systemd-udevd --daemon
udevadm trigger --action=add
udevadm settle --timeout=30
# What udev's rules give these groups on a desktop, here whatever udev managed: the card to the
# video group, the input devices to the input group; the serial port to the test, for the test's
# part that runs in the session.
chgrp video /dev/dri/*
chgrp input /dev/input/event*
chmod 660 /dev/dri/* /dev/input/event*
chmod 666 /dev/vport*

# wayfire refuses to run as root. A user of the guest alone: the overlay takes the change.
uid=4242
grep -q '^input:' /etc/group || echo "input:x:4243:" >>/etc/group
echo "whirlomat:x:$uid:$uid:Whirlomat test:/home/whirlomat:/bin/sh" >>/etc/passwd
echo "whirlomat:x:$uid:" >>/etc/group
sed -i -e '/^video:/s/$/,whirlomat/' -e '/^input:/s/$/,whirlomat/' -e 's/:,whirlomat$/:whirlomat/' \
    /etc/group
mkdir -p /home/whirlomat "/run/user/$uid"
chown "$uid:$uid" /home/whirlomat "/run/user/$uid"
chmod 700 "/run/user/$uid"

seatd -g whirlomat &
while [ ! -S /run/seatd.sock ]; do sleep 0.1; done

echo "session: starting wayfire at $(cut -d' ' -f1 /proc/uptime) s"
env -i PATH="$PATH" HOME=/home/whirlomat USER=whirlomat LOGNAME=whirlomat LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="/run/user/$uid" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=wayfire \
    LIBSEAT_BACKEND=seatd WLR_RENDERER_ALLOW_SOFTWARE=1 \
    setpriv --reuid="$uid" --regid="$uid" --init-groups \
    dbus-run-session -- wayfire -c "$channel/wayfire.ini"
echo "session: wayfire ended with $?"
sync
busybox poweroff -f
