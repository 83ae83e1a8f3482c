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
# Every code name an entry gives in backticks (an identifier such as `spinCell` or
# `QFont::PreferNoShaping`) stands in a file the entry names, or, where it names none, somewhere
# in the sources: an entry whose name was renamed or removed no longer says what the code does.
# One line an entry (a bullet, or the text under a heading): its paths ("-" for none), a tab, its
# code names.
entries=$(awk '
    function close_entry() {
        if (text != "") {
            paths = ""; names = ""; rest = text
            while (match(rest, /`[^`]+`/)) {
                word = substr(rest, RSTART + 1, RLENGTH - 2)
                rest = substr(rest, RSTART + RLENGTH)
                if (word ~ /^[A-Za-z0-9_.-]+\/[A-Za-z0-9_.\/-]+$/) {
                    if (word !~ /^docs\//) paths = paths " " word
                }
                else if (word ~ /^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*(\(\))?$/)
                    names = names " " word
            }
            if (names != "") print (paths == "" ? "-" : paths) "\t" names
        }
        text = ""
    }
    /^- \*\*/ || /^#/ { close_entry() }
    { text = text " " $0 }
    END { close_entry() }' "$page")
sources=$(for folder in app engine ui tests tools; do [ -d "$folder" ] && echo "$folder"; done)
checked=0
while IFS="$(printf '\t')" read -r paths names; do
    for name in $names; do
        name=${name%"()"}
        checked=$((checked + 1))
        if [ "$paths" != - ]; then
            # shellcheck disable=SC2086 # the paths, one word each
            grep -qF -- "$name" $paths 2>/dev/null ||
                fail "$page gives $name beside$paths, and none of them has it"
        else
            # shellcheck disable=SC2086 # the source folders, one word each
            grep -rqF --exclude-dir='build*' -- "$name" $sources ||
                fail "$page gives $name, which no source file has"
        fi
    done
done <<EOF_ENTRIES
$entries
EOF_ENTRIES
[ "$failed" -eq 0 ] || exit 1
echo "PASS: $(echo "$named" | wc -l) files named by $page, each with its pointer, and no other;" \
    "$checked code names found where their entries point"
