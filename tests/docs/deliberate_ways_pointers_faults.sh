#!/bin/sh

# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# The pointer check on small trees, each with one fault it must find, and one with none.
# Usage: deliberate_ways_pointers_faults.sh CHECK_SCRIPT
check=${1:?usage: deliberate_ways_pointers_faults.sh CHECK_SCRIPT}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mark='(docs/deliberate-ways.md)'

# A tree whose page names $1 and whose files are the rest: "path:text" each.
tree() {
    root=$(mktemp -d "$scratch/tree.XXXXXX")
    mkdir "$root/docs"
    printf -- '- **An odd habit.** It is kept (%s).\n' "$1" >"$root/docs/deliberate-ways.md"
    shift
    for entry in "$@"; do
        mkdir -p "$root/$(dirname "${entry%%:*}")"
        printf '%s\n' "${entry#*:}" >"$root/${entry%%:*}"
    done
    echo "$root"
}

failed=0
expect() {  # expect pass|fail WHAT ROOT [MESSAGE]
    output=$(sh "$check" "$3" 2>&1)
    status=$?
    if [ "$1" = pass ] && [ "$status" -ne 0 ]; then
        echo "FAIL: $2: the check failed: $output"
        failed=1
    elif [ "$1" = fail ] && { [ "$status" -eq 0 ] || ! echo "$output" | grep -qF "$4"; }; then
        echo "FAIL: $2: expected \"$4\", got (exit $status): $output"
        failed=1
    fi
}

expect pass "a named file with its pointer" \
    "$(tree '`src/odd.cpp`' "src/odd.cpp:// kept $mark" 'src/plain.cpp:int x;')"
expect fail "a named file without a pointer" \
    "$(tree '`src/odd.cpp`' 'src/odd.cpp:int x;')" "src/odd.cpp, which has no comment"
expect fail "a named file that does not exist" \
    "$(tree '`src/gone.cpp`' "src/odd.cpp:// kept $mark")" "src/gone.cpp, which is not a file"
expect fail "a pointer that no entry names" \
    "$(tree '`src/odd.cpp`' "src/odd.cpp:// kept $mark" "ui/other.h:// kept $mark")" \
    "ui/other.h points to"
expect fail "a page that names nothing" "$(tree 'nothing')" "names no file"
expect pass "a link from a Markdown file is no pointer" \
    "$(tree '`src/odd.cpp`' "src/odd.cpp:// $mark" "README.md:[the page]$mark")"
expect pass "a code name in the file its entry names" \
    "$(tree '`src/odd.cpp`, `spinCell`' "src/odd.cpp:int spinCell; // $mark")"
expect fail "a code name that its entry's file lacks" \
    "$(tree '`src/odd.cpp`, `spinCell`' "src/odd.cpp:int spinPosition; // $mark" \
        'engine/other.cpp:int spinCell;')" "gives spinCell beside src/odd.cpp"
# A second entry, which names no file.
another='`src/odd.cpp`
- **Another.** `spinCell` is kept'
expect pass "a code name of an entry without files, in the sources" \
    "$(tree "$another" "src/odd.cpp:// $mark" 'engine/other.cpp:int spinCell;')"
expect fail "a code name of an entry without files, nowhere" \
    "$(tree "$another" "src/odd.cpp:// $mark" 'engine/other.cpp:int spinPosition;')" \
    "gives spinCell, which no source file has"
[ "$failed" -eq 0 ] && echo "PASS: every fault found"
exit "$failed"
