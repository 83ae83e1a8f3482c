#!/bin/sh

# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# Checks the desktop entry or the AppStream metainfo with the desktop's own validator: it passes
# only with no error and no warning. Usage: validate.sh desktop|metainfo FILE
# Exits 77 (skipped) where the validator is not installed.
kind=$1
file=$2
case $kind in
    desktop) tool=desktop-file-validate package=desktop-file-utils ;;
    metainfo) tool=appstreamcli package=appstream ;;
    *) echo "usage: validate.sh desktop|metainfo FILE" >&2; exit 2 ;;
esac
if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (Debian package $package)"
    exit 77
fi
if [ "$kind" = desktop ]; then
    output=$(desktop-file-validate "$file" 2>&1)
else
    output=$(appstreamcli validate --no-net --pedantic --no-color "$file" 2>&1)
fi
status=$?
echo "$output"
[ "$status" -eq 0 ] || { echo "FAIL: $tool exited with $status"; exit 1; }
# desktop-file-validate writes "FILE: error: ..." and "FILE: warning: ..."; appstreamcli "E:"
# and "W:" lines. Hints and remarks ("I:", and the pedantic ones, "P:") pass.
if echo "$output" | grep -Eq ': (error|warning): |^[EW]: '; then
    echo "FAIL: $tool reported an error or a warning"
    exit 1
fi
echo "$tool: $(basename "$file") passes"
