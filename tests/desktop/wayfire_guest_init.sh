#!/bin/busybox sh

# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# The init of the wayfire guest's initramfs (wayfire_guest.py): loads the few modules the guest
# needs, makes the host's root, shared read-only over 9p, writable through an overlay in memory,
# mounts the folder shared with the test, and hands over to the session script named on the
# kernel command line (whirlomat.session=PATH, a path in the host's root).

/bin/busybox --install -s /bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
# In the order wayfire_guest.py wrote, each after the modules it needs.
while read -r module; do
    insmod "/modules/$module" || echo "init: could not load $module"
done </modules/order
session=$(sed -n 's/.*whirlomat\.session=\([^ ]*\).*/\1/p' /proc/cmdline)
mkdir -p /lower /upper /newroot
# A large message size: the host's programs and libraries are read through it.
mount -t 9p -o trans=virtio,version=9p2000.L,ro,cache=loose,msize=512000 root /lower
mount -t tmpfs -o size=2g tmpfs /upper
mkdir -p /upper/data /upper/work
mount -t overlay overlay -o lowerdir=/lower,upperdir=/upper/data,workdir=/upper/work /newroot
mkdir -p /newroot/whirlomat-channel
# No cache: the test on the host reads and writes these files while the guest runs.
mount -t 9p -o trans=virtio,version=9p2000.L,cache=none,msize=512000 channel \
    /newroot/whirlomat-channel
umount /proc /sys /dev
exec switch_root /newroot /bin/sh "$session"
