#!/bin/sh

# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# Every file of the source tree names its copyright holders and its licence, in a header of its
# own or through .reuse/dep5, and the licence texts are in LICENSES/: `reuse lint` finds nothing
# to complain about. Files that git ignores (the build folders) are not looked at; in a copy of the
# tree without git (tools/in-debian runs the suite in one), a copy of it without the build folders
# is looked at instead.
# Usage: reuse_lint_test.sh SOURCE_DIR
# Exits 77 (skipped) where reuse is not installed.
set -u
if ! command -v reuse >/dev/null; then
    echo "SKIP: reuse is not installed (Debian package reuse)"
    exit 77
fi
root=$1
if ! git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    "$1/tools/export-tree" "$scratch/tree"
    root=$scratch/tree
fi
if reuse --root "$root" lint; then
    echo "reuse lint passes"
else
    echo "FAIL: reuse lint found files without copyright or licence; tools/spdx-headers gives"
    echo "them a header, and .reuse/dep5 covers files that cannot carry one"
    exit 1
fi
