#!/bin/sh

# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# Holds the record of deliberate ways and the code together, both ways: every file the page names
# (a path in backticks, outside docs/) exists and carries the pointer comment, and every file that
# carries the pointer is named by the page. Markdown files only link to the page, and docs/ holds
# the record itself, so neither counts. Usage: deliberate_ways_pointers_test.sh SOURCE_DIR
src=${1:?usage: deliberate_ways_pointers_test.sh SOURCE_DIR}
page=docs/deliberate-ways.md
pointer="($page)"
cd "$src" || exit 2
[ -f "$page" ] || { echo "FAIL: $page is missing"; exit 1; }

# The page's paths: backticked words with a slash, whole lines joined so a wrapped entry counts.
named=$(tr '\n' ' ' <"$page" | grep -o '`[A-Za-z0-9_.-]*/[A-Za-z0-9_./-]*`' | tr -d '`' |
    grep -v '^docs/' | sort -u)
# The files with the pointer, but for this test, which must spell it out to look for it.
pointing=$(grep -rIlF --exclude-dir=.git --exclude-dir=docs --exclude-dir='build*' \
    --exclude-dir='obj-*' --exclude-dir=.debhelper --exclude='*.md' "$pointer" . |
    sed 's|^\./||' | grep -vx 'tests/docs/deliberate_ways_pointers_test.sh' | sort -u)

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
[ -n "$named" ] || fail "$page names no file"
for file in $named; do
    if [ ! -f "$file" ]; then
        fail "$page names $file, which is not a file here"
    elif ! grep -qF "$pointer" "$file"; then
        fail "$page names $file, which has no comment $pointer where the habit lives"
    fi
done
for file in $pointing; do
    echo "$named" | grep -qx "$file" ||
        fail "$file points to $page, and no entry there names it"
done
[ "$failed" -eq 0 ] || exit 1
echo "PASS: $(echo "$named" | wc -l) files named by $page, each with its pointer, and no other"
