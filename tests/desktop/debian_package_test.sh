#!/bin/sh

# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# `cpack -G DEB` makes a package with the program's version, its real dependencies and the
# installed files under /usr, and Debian's own checker, lintian, reports no error and no warning
# about it. Usage: debian_package_test.sh BUILD_DIR VERSION
# Exits 77 (skipped) where the Debian packaging tools are missing, and after the other checks
# where lintian is.
set -eu
build=$1
version=$2
for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "SKIP: ${tool%%:*} is not installed (Debian package ${tool#*:})"
        exit 77
    fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
deb=$(ls "$out"/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Package Version Architecture Depends

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = whirlomat ] || { echo "FAIL: package name"; exit 1; }
[ "$(field Version)" = "$version" ] || { echo "FAIL: version is not $version"; exit 1; }
depends=$(field Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins qt6-wayland fonts-urw-base35 libc6 libstdc++6; do
    echo "$depends" | tr ',' '\n' | awk '{print $1}' | grep -qxF "$needed" ||
        { echo "FAIL: Depends lacks $needed"; exit 1; }
done

dpkg-deb -c "$deb" | awk '{print $6}' >"$out/files"
for file in ./usr/bin/whirlomat ./usr/share/applications/com.example.Whirlomat.desktop \
    ./usr/share/metainfo/com.example.Whirlomat.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/whirlomat.png \
    ./usr/share/icons/hicolor/scalable/apps/whirlomat.svg ./usr/share/man/man1/whirlomat.1.gz \
    ./usr/share/doc/whirlomat/copyright ./usr/share/doc/whirlomat/changelog.gz; do
    grep -qx "$file" "$out/files" || { echo "FAIL: the package lacks $file"; exit 1; }
done
# Only the program's own files: nothing outside /usr, nothing from the build or the tests.
if grep -v '^\./usr/' "$out/files" | grep -vx '\./' | grep -q .; then
    echo "FAIL: files outside /usr:"; grep -v '^\./usr/' "$out/files"; exit 1
fi
echo "the package is complete"

if ! command -v lintian >/dev/null; then
    echo "SKIP: lintian is not installed (Debian package lintian)"
    exit 77
fi
# Errors and warnings fail; lintian shows no other kind unless asked. As root it also says that
# it should not run as root, which is not about the package.
status=0
lintian --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges is not recommended!$' "$out/lintian.log" || true
if [ "$status" -ne 0 ] || grep -q '^[EW]: ' "$out/lintian.log"; then
    echo "FAIL: lintian found errors or warnings (exit status $status)"
    exit 1
fi
echo "lintian: no error and no warning"
