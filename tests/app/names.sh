#!/usr/bin/env bash
# File names and arguments as nox is handed them: a name that is not UTF-8
# (as a file manager passes `nox %f` a name made on a Latin-1 system) is read
# and written byte for byte, and every error line shows what it quotes
# escaped and short, whatever the argument holds.
# Usage: names.sh NOX OUTPUT-DIR
set -uo pipefail

nox=${1:?usage: names.sh NOX OUTPUT-DIR}
out=${2:?usage: names.sh NOX OUTPUT-DIR}
rm -rf "$out"
source "$(dirname "$0")/checks.sh"
# no_controls FILE: nothing in it that a terminal acts on (C0 but the line
# ends, C1, the bidirectional overrides and isolates).
no_controls() {
  ! LC_ALL=C grep -qP '[\x00-\x09\x0b-\x1f\x7f]|\xc2[\x80-\x9f]|\xe2\x80[\xaa-\xae]|\xe2\x81[\xa6-\xa9]' "$1"
}

cat >"$out/sheet.json" <<'JSON'
{"format": "nox-sheet", "version": 1, "title": "Nhà chị Lan", "margin_mm": 5,
 "items": [{"label": "Cửa phòng ngủ 2", "object": "door", "lengths_mm": [810, 2120]}]}
JSON
latin1=$out/$'caf\xe9.noxsheet'
cp "$out/sheet.json" "$latin1"

# The input and the output under names that are not UTF-8: the PDF is written
# under the very name given, nothing under another.
"$nox" --pdf "$out/"$'out\xff.pdf' "$latin1" --script unicode 2>"$out/err"
status=$?
check "not-UTF-8 names: status 0, not $status ($(head -c 200 "$out/err"))" test "$status" -eq 0
check "not-UTF-8 names: the PDF under its own name" test -s "$out/"$'out\xff.pdf'
check "not-UTF-8 names: nothing else written" test "$(find "$out" -maxdepth 1 -name '*.pdf' | wc -l)" -eq 1
check "not-UTF-8 names: the sheet's text" grep -qF "Cửa phòng ngủ 2" <(pdftotext "$out/"$'out\xff.pdf' - 2>/dev/null)

# A sheet that is not there, under a name that is not UTF-8 and holds a
# terminal's title sequence: one line, the name escaped.
"$nox" --pdf "$out/missing.pdf" "$out/"$'nowhere\xe9\e]0;owned\a.noxsheet' 2>"$out/err"
status=$?
check "missing: status 2, not $status" test "$status" -eq 2
check "missing: one line" test "$(wc -l <"$out/err")" -eq 1
check "missing: the name escaped" grep -qF 'nox: Không đọc được tệp "nowhere\xe9\x1b]0;owned\x07.noxsheet".' "$out/err"
check "missing: no control characters" no_controls "$out/err"

# An output that cannot be written, named with a right-to-left override.
"$nox" --pdf "$out/no-such-folder/"$'x\xe2\x80\xaefdp.pdf' --good 522 700 800 2>"$out/err"
check "unwritable: the name escaped" grep -qF 'x\u202efdp.pdf' "$out/err"
check "unwritable: no control characters" no_controls "$out/err"

# Arguments that are no option: one short line, escaped.
long=$(head -c 130000 /dev/zero | tr '\0' a)
while IFS= read -r argument; do
  argument=$(printf '%b' "$argument")
  "$nox" "$argument" >"$out/stdout" 2>"$out/err"
  status=$?
  check "option $(printf '%q' "${argument:0:40}"): status 2, not $status" test "$status" -eq 2
  check "option $(printf '%q' "${argument:0:40}"): one line" test "$(wc -l <"$out/err")" -eq 1
  check "option $(printf '%q' "${argument:0:40}"): short" test "$(wc -c <"$out/err")" -lt 200
  check "option $(printf '%q' "${argument:0:40}"): no control characters" no_controls "$out/err"
done <<EOF_ARGS
--$long
--\e]0;owned\a
--\e[2J\e[31m
-\xe2\x80\xaex
--$long\e]0;owned\a
EOF_ARGS
"$nox" --pdf "$out/x.pdf" --good "$long" 0 100 2>"$out/err"
check "--good with a long RULER: short" test "$(wc -c <"$out/err")" -lt 400
"$nox" --pdf "$out/x.pdf" "$out/sheet.json" --script $'\e]0;x\a' 2>"$out/err"
check "--script: no control characters" no_controls "$out/err"

echo "$passes passed, $failures failed"
test "$failures" -eq 0
