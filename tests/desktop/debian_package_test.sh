#!/bin/sh

# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# tools/package builds the Debian package with dpkg-buildpackage and debhelper from a copy of
# the checkout, and lintian finds no error, no warning and no info tag that debian/ does not
# override with a reason. The package has the program's version, its real dependencies and the
# installed files under /usr, its debug symbols in whirlomat-dbgsym; its program is hardened as
# Debian builds its own (PIE, full RELRO, stack protector, fortify, no unneeded section) and
# holds no trace of the folder it was built in, so that a rebuild elsewhere gives the same bytes.
# Usage: debian_package_test.sh SOURCE_DIR SCRATCH_DIR VERSION HARDENED
#   HARDENED: ON when this build has the hardening flags; a sanitizer build skips the test.
# The build-time tests are left out of the package build: this suite runs them. Exits 77
# (skipped) where the Debian packaging tools are missing.
set -eu
source_dir=$1
out=$2
version=$3
hardened=${4:-OFF}
if [ "$hardened" != ON ]; then
    # The package is checked once, from the normal build; a sanitizer build, or one configured
    # without dpkg-buildflags, has nothing to add to it.
    echo "SKIP: this build has no Debian hardening flags; the normal build checks the package"
    exit 77
fi
for tool in dpkg-buildpackage:dpkg-dev dh:debhelper lintian:lintian readelf:binutils \
    nm:binutils; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "SKIP: ${tool%%:*} is not installed (Debian package ${tool#*:})"
        exit 77
    fi
done
rm -rf "$out"
mkdir -p "$out"
if ! DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" "$source_dir/tools/package" \
    --output "$out" >"$out/package.log" 2>&1; then
    tail -60 "$out/package.log"
    echo "FAIL: tools/package failed (the whole log: $out/package.log)"
    exit 1
fi
sed -n '/^== lintian/,$p' "$out/package.log"
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb=$out/whirlomat_${version}_$arch.deb
dbgsym=$out/whirlomat-dbgsym_${version}_$arch.deb
for file in "$out/whirlomat_$version.dsc" "$out/whirlomat_$version.tar.xz" \
    "$out/whirlomat_${version}_$arch.changes" "$deb" "$dbgsym"; do
    [ -f "$file" ] || { echo "FAIL: tools/package made no $(basename "$file")"; exit 1; }
done
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Package Version Architecture Depends

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = whirlomat ] || { echo "FAIL: package name"; exit 1; }
[ "$(field Version)" = "$version" ] || { echo "FAIL: version is not $version"; exit 1; }
depends=$(field Depends)
# Debian 13 renamed Qt Core's package for the 64-bit time_t transition (libqt6core6t64).
for needed in 'libqt6core6\(t64\)\?' libqt6gui6 libqt6widgets6 qt6-wayland fonts-urw-base35 libc6 \
    'libstdc++6'; do
    echo "$depends" | tr ',' '\n' | awk '{print $1}' | grep -qx "$needed" ||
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
# Only the program's own files: nothing outside /usr, nothing from the build or the tests, and
# one licence: Debian's copyright file.
if grep -v '^\./usr/' "$out/files" | grep -vx '\./' | grep -q .; then
    echo "FAIL: files outside /usr:"; grep -v '^\./usr/' "$out/files"; exit 1
fi
if grep -E '/(LICENSE|changelog|whirlomat\.1)$' "$out/files"; then
    echo "FAIL: uncompressed documentation, or a second licence file"; exit 1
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
# looked at: read() of a timer's 8-byte count into a std::uint64_t (proven safe), memcpy and
# memmove into the heap buffers of Qt and the standard library (size unknown), and memset, with
# which GCC 16 (Debian unstable) fills a new MainWindowControls' null pointers (the object's own
# size: proven safe). A new one means a look at the new call, and at whether fortify is still on.
audited="memcpy memmove memset read"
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

# The debug symbols: whirlomat-dbgsym holds the program's, where a debugger looks for them by the
# program's build id, and for the same version of the package.
build_id=$(readelf -nW "$program" | sed -n 's/.*Build ID: *//p')
debug_file=usr/lib/debug/.build-id/$(echo "$build_id" | cut -c1-2)/$(echo "$build_id" | cut -c3-).debug
dpkg-deb -x "$dbgsym" "$out/dbgsym"
[ -n "$build_id" ] && [ -f "$out/dbgsym/$debug_file" ] ||
    { echo "FAIL: whirlomat-dbgsym has no /$debug_file for the program's build id"; exit 1; }
readelf -SW "$out/dbgsym/$debug_file" 2>/dev/null | grep -q ' \.debug_info ' ||
    { echo "FAIL: /$debug_file has no .debug_info"; exit 1; }
[ "$(dpkg-deb -f "$dbgsym" Depends)" = "whirlomat (= $version)" ] ||
    { echo "FAIL: whirlomat-dbgsym does not depend on whirlomat (= $version)"; exit 1; }
echo "debug symbols: /$debug_file"

# No trace of the folder the package was built in, neither in the program nor in its debug
# information (which dh_strip compresses): a build elsewhere would give other bytes.
objcopy --decompress-debug-sections "$out/dbgsym/$debug_file" "$out/debug-plain"
if grep -q -a -F "$out" "$program" "$out/debug-plain"; then
    echo "FAIL: the build folder $out is written into the program or its debug symbols"
    exit 1
fi
echo "no build folder in the program or its debug symbols"
