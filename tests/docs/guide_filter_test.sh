#!/bin/sh

# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# The guide's command for the countdown's engine tests alone picks each test suite of
# tests/engine/countdown_test.cpp, its table-driven steps too, and none of another file.
# Usage: guide_filter_test.sh SOURCE_DIR ENGINE_TESTS
source=${1:?usage: guide_filter_test.sh SOURCE_DIR ENGINE_TESTS}
tests=${2:?usage: guide_filter_test.sh SOURCE_DIR ENGINE_TESTS}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

filter=$(sed -n "s|^build/tests/engine_tests --gtest_filter='\([^']*\)'.*|\1|p" \
    "$source/docs/hacking.md")
if [ -z "$filter" ]; then
    echo "docs/hacking.md shows no build/tests/engine_tests --gtest_filter='...' line"
    exit 1
fi
# gtest lists a suite as "Countdown." and a table's as "Numbers/CountdownSteps.".
"$tests" --gtest_list_tests --gtest_filter="$filter" |
    sed -n 's|^\([^ ][^ ]*\)\.$|\1|p' | sed 's|^.*/||' | sort -u >"$scratch/chosen"
sed -n 's/^TEST\(_F\|_P\)\{0,1\}(\([A-Za-z0-9_]*\),.*/\2/p' \
    "$source/tests/engine/countdown_test.cpp" | sort -u >"$scratch/wanted"
if ! cmp -s "$scratch/chosen" "$scratch/wanted"; then
    echo "the guide's filter '$filter' picks the suites"
    sed 's/^/  /' "$scratch/chosen"
    echo "where tests/engine/countdown_test.cpp has"
    sed 's/^/  /' "$scratch/wanted"
    exit 1
fi
echo "the guide's filter '$filter' picks: $(paste -sd ' ' "$scratch/chosen")"
