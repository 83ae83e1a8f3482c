#!/bin/sh

# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# `cmake --install` puts the program, its desktop entry, its icons, its metainfo, its manual page
# and its licence where the desktop and `man` look for them, and the entry names the installed
# program and icon. It installs nothing that only the Debian package has: its copyright file,
# changelog and lintian override come from debian/, and the packaging compresses the page.
# Usage: installed_files_test.sh BUILD_DIR VERSION LICENSE
#   LICENSE: ON when the build installs LICENSE (WHIRLOMAT_INSTALL_LICENSE); the Debian package's
#   build does not, it has debian/copyright.
set -eu
build=$1
version=$2
license=${3:-ON}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null

failed=0
expect() {
    if [ -e "$root/usr/$1" ]; then echo "installed: $1"; else echo "MISSING: $1"; failed=1; fi
}
expect bin/whirlomat
expect share/applications/com.example.Whirlomat.desktop
expect share/metainfo/com.example.Whirlomat.metainfo.xml
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
    expect "share/icons/hicolor/$size/apps/whirlomat.png"
done
expect share/icons/hicolor/scalable/apps/whirlomat.svg
expect share/man/man1/whirlomat.1
if [ "$license" = ON ]; then
    expect share/doc/whirlomat/LICENSE
elif [ -e "$root/usr/share/doc/whirlomat/LICENSE" ]; then
    echo "FAIL: LICENSE installed though WHIRLOMAT_INSTALL_LICENSE is off"
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
extra=$(cd "$root/usr" && find . -type f | grep -E '\.gz$|/copyright$|/changelog|/lintian/' || true)
[ -z "$extra" ] || { echo "FAIL: Debian's own files installed: $extra"; exit 1; }

desktop="$root/usr/share/applications/com.example.Whirlomat.desktop"
metainfo="$root/usr/share/metainfo/com.example.Whirlomat.metainfo.xml"
check() {
    if grep -qx "$2" "$1"; then echo "found: $2"; else echo "FAIL: no line '$2' in $1"; exit 1; fi
}
check "$desktop" 'Exec=whirlomat'
check "$desktop" 'Icon=whirlomat'
check "$desktop" 'Name=Whirlomat'
check "$metainfo" '  <id>com.example.Whirlomat</id>'
check "$metainfo" '  <launchable type="desktop-id">com.example.Whirlomat.desktop</launchable>'
check "$metainfo" "    <release version=\"$version\" date=\"[0-9-]*\"/>"
[ -x "$root/usr/bin/whirlomat" ] || { echo "FAIL: the program is not executable"; exit 1; }
# The manual page names the program and its version.
page=$(cat "$root/usr/share/man/man1/whirlomat.1")
echo "$page" | grep -q "^\.TH WHIRLOMAT 1 .*\"Whirlomat $version\"" ||
    { echo "FAIL: the manual page's title line lacks the name or the version $version"; exit 1; }
echo "all files installed"
