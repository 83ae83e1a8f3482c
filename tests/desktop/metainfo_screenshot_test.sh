#!/bin/sh

# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# Each screenshot the AppStream metainfo links to is a PNG committed under docs/, named by the
# link's path below the homepage, with the width and height the metainfo gives it.
# Usage: metainfo_screenshot_test.sh METAINFO SOURCE_DIR
set -eu
metainfo=$1
source_dir=$2
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
[ -n "$homepage" ] || { echo "FAIL: the metainfo names no homepage"; exit 1; }

images=$(grep -o '<image [^>]*>[^<]*</image>' "$metainfo") ||
    { echo "FAIL: the metainfo links to no screenshot"; exit 1; }
echo "$images" | while IFS= read -r image; do
    url=$(echo "$image" | sed 's|.*>\(.*\)</image>|\1|')
    width=$(echo "$image" | sed -n 's|.* width="\([0-9]*\)".*|\1|p')
    height=$(echo "$image" | sed -n 's|.* height="\([0-9]*\)".*|\1|p')
    file=${url#"$homepage/"}
    case $file in
        docs/*.png) ;;
        *) echo "FAIL: $url is not a PNG under $homepage/docs/"; exit 1 ;;
    esac
    [ -f "$source_dir/$file" ] || { echo "FAIL: $url names $file, which is not there"; exit 1; }
    # A PNG's width and height are the big-endian 32-bit numbers at bytes 16 and 20.
    set -- $(od -An -tu1 -j16 -N8 "$source_dir/$file")
    actual_width=$(($1 * 16777216 + $2 * 65536 + $3 * 256 + $4))
    actual_height=$(($5 * 16777216 + $6 * 65536 + $7 * 256 + $8))
    if [ "$actual_width" != "$width" ] || [ "$actual_height" != "$height" ]; then
        echo "FAIL: $file is ${actual_width}x$actual_height, the metainfo says ${width}x$height"
        exit 1
    fi
    echo "screenshot: $file, ${width}x$height"
done
