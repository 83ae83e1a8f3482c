# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

"""Chooses menu items of the running Whirlomat by their captions, as a screen reader would.

Usage: /usr/bin/python3 screenshot_menu.py CAPTION [CAPTION ...]
Runs on the program's AT-SPI bus (the program started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on
the same session bus) and waits up to 30 s for the program and each item.
"""

import sys
import time

import pyatspi


def find(node, caption):
    for child in node:
        if child is None:
            continue
        if child.name == caption and child.getRole() in (pyatspi.ROLE_MENU_ITEM,
                                                         pyatspi.ROLE_CHECK_MENU_ITEM):
            return child
        found = find(child, caption)
        if found is not None:
            return found
    return None


def whirlomat():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Whirlomat" and app.childCount > 0:
            return app
    return None


def main(captions):
    deadline = time.monotonic() + 30
    for caption in captions:
        while True:
            app = whirlomat()
            item = find(app, caption) if app is not None else None
            if item is not None:
                break
            if time.monotonic() > deadline:
                sys.exit(f"no menu item {caption!r} in Whirlomat")
            time.sleep(0.2)
        item.queryAction().doAction(0)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
