#!/bin/sh

# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# `cpack -G DEB` makes a package with the program's version, its real dependencies and the
# installed files under /usr; its program is hardened as Debian builds its own (PIE, full RELRO,
# stack protector, fortify, no unneeded section), and Debian's own checker, lintian, reports no
# error, no warning and no hardening tag about it.
# Usage: debian_package_test.sh BUILD_DIR VERSION HARDENED (ON when the build has the hardening flags)
# Exits 77 (skipped) where the Debian packaging tools are missing, and after the other checks
# where lintian is.
set -eu
build=$1
version=$2
hardened=${3:-OFF}
if [ "$hardened" != ON ]; then
    # A sanitizer build, or one configured without dpkg-buildflags, is not what the package ships.
    echo "SKIP: this build has no Debian hardening flags, which the package is built with"
    exit 77
fi
# dpkg-dev also brings dpkg-buildflags, without which the build has no hardening flags.
for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev readelf:binutils nm:binutils; do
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
    ./usr/share/doc/whirlomat/copyright ./usr/share/doc/whirlomat/changelog.gz \
    ./usr/share/lintian/overrides/whirlomat; do
    grep -qx "$file" "$out/files" || { echo "FAIL: the package lacks $file"; exit 1; }
done
# Only the program's own files: nothing outside /usr, nothing from the build or the tests.
if grep -v '^\./usr/' "$out/files" | grep -vx '\./' | grep -q .; then
    echo "FAIL: files outside /usr:"; grep -v '^\./usr/' "$out/files"; exit 1
fi
echo "the package is complete"

# The packaged program as the loader and the C library will see it.
dpkg-deb -x "$deb" "$out/root"
program="$out/root/usr/bin/whirlomat"
readelf -hW "$program" >"$out/header"
readelf -dW "$program" >"$out/dynamic"
readelf -lW "$program" >"$out/segments"
readelf -SW "$program" >"$out/sections"
nm -D "$program" >"$out/symbols"
failed=0
hardened() { # what, file, extended regular expression found in it
    if grep -Eq "$3" "$out/$2"; then
        echo "hardened: $1"
    else
        echo "FAIL: not hardened: $1 (readelf/nm $2 lacks '$3')"
        failed=1
    fi
}
hardened "position-independent executable (Type DYN)" header 'Type: +DYN '
hardened "position-independent executable (FLAGS_1 PIE)" dynamic '\(FLAGS_1\) .*PIE'
hardened "relocations made read-only after loading (RELRO)" segments '^ +GNU_RELRO '
hardened "every symbol bound at start (BIND_NOW)" dynamic \
    '\(BIND_NOW\)|\(FLAGS\) .*BIND_NOW|\(FLAGS_1\) .*NOW'
hardened "stack protector" symbols ' U __stack_chk_fail(@|$)'
# Fortify turns a call into its checking form __<name>_chk only where the compiler knows the size
# of the buffer but not that the call fits; a call proven safe, or into a buffer of unknown size,
# stays plain. The plain calls that the C library has a checking form of are these, each
# looked at: read() of a timer's 8-byte count into a std::uint64_t (proven safe), and memcpy and
# memmove into the heap buffers of Qt and the standard library (size unknown). A new one means
# a look at the new call, and at whether fortify is still on.
audited="memcpy memmove read"
libc=$(ldd "$program" | awk '/libc\.so/ {print $3}')
nm -D --defined-only "$libc" |
    sed -n 's/^.* __\([a-z0-9_]*\)_chk\(@.*\)\{0,1\}$/\1/p' | sort -u >"$out/fortifiable"
nm -D --undefined-only "$program" | awk '{sub(/@.*/, "", $2); print $2}' | sort -u |
    comm -12 - "$out/fortifiable" >"$out/plain"
fortified=$(grep -Eo ' __[a-z0-9_]+_chk(@|$)' "$out/symbols" | tr -d '@ ' | tr '\n' ' ' || true)
echo "fortified calls: ${fortified:-none}; plain calls that have a checking form:" $(cat "$out/plain")
for name in $(cat "$out/plain"); do
    case " $audited " in
    *" $name "*) ;;
    *) echo "FAIL: $name is called unchecked though the C library has __${name}_chk"; failed=1 ;;
    esac
done
if grep -Eq ' \.comment ' "$out/sections"; then
    echo "FAIL: the program keeps its unneeded .comment section"
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1

if ! command -v lintian >/dev/null; then
    echo "SKIP: lintian is not installed (Debian package lintian)"
    exit 77
fi
# Errors and warnings fail; so do the info tags (-I) about hardening and unneeded sections, which
# a distribution's checks would flag. As root lintian also says that it should not run as root,
# which is not about the package.
status=0
lintian -I --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges is not recommended!$' "$out/lintian.log" || true
if [ "$status" -ne 0 ] || grep -q '^[EW]: ' "$out/lintian.log"; then
    echo "FAIL: lintian found errors or warnings (exit status $status)"
    exit 1
fi
if grep -Eq '^.: [^ ]+: (hardening-[a-z-]+|binary-has-unneeded-section)( |$)' "$out/lintian.log"
then
    echo "FAIL: lintian finds the program not hardened as Debian builds its own"
    exit 1
fi
echo "lintian: no error, no warning, no hardening or unneeded-section tag"
