#!/usr/bin/env bash
# Every option that PROGRAM --help names is named in its manual page too.
# Usage: help_in_man.sh PROGRAM PAGE (roff, gzipped or not)
set -euo pipefail
program=$1 page=$2

# The words of a text that are options: -h, --help, and the lone "--".
options() { tr -s ' \t,()[]|="' '\n' | grep -E -x -- '--?[a-z][a-z-]*|--' | sort -u; }

help=$("$program" --help | options)
[ -n "$help" ] || { echo "FAIL: $program --help names no option"; exit 1; }
# In roff a dash is written \- and fonts are switched with \fB, \fI, \fR.
man=$(zcat -f "$page" | sed 's/\\-/-/g; s/\\f[BIRP]//g' | options)
missing=$(comm -23 <(echo "$help") <(echo "$man"))
[ -z "$missing" ] || { echo "FAIL: $page lacks $(echo $missing)"; exit 1; }
echo "$page names all $(echo "$help" | wc -l) options of $program --help"
