#!/usr/bin/env bash
# Runs nox-lookup.exe (or another program of the portable folder) under Wine
# and holds its output, byte for byte, and its exit status against the native
# program's for the same arguments. Console text on Windows ends its lines
# with CR LF; everything else must be the same.
# Usage: bash tests/windows/lookup.sh NATIVE_PROGRAM EXE [CASE...]
# (a case is the arguments, split on spaces; nox-lookup's cases by default)
set -uo pipefail
native=${1:?usage: lookup.sh NATIVE_PROGRAM EXE [CASE...]}
exe=${2:?usage: lookup.sh NATIVE_PROGRAM EXE [CASE...]}
name=${exe##*/}
wine=/usr/lib/wine/wine64
readonly RUN_TIMEOUT_SECONDS=60

# One case a line: the arguments, split on spaces, or on tabs in a case that
# has one (a file name with spaces). The program runs in a folder with the
# sheets below, so that a case can name them.
cases=(
  "81"
  "--tsv 81 95"
  "--good 522 0 300"
  "810mm 0.9m 120,5"
  "--near 81"
  "--script tcvn3 81"
  "--object door 90x210"
  "--tsv --good 42.9 70 700,5mm --script no-accents"
  "--object desk 120x60x75"
  "--object other 100x200"
  "--help"
  "--version"
  "81 abc"
  "--good 522 300"
  $'--sheet\tCửa sổ phòng ngủ.noxsheet'
  $'--tsv\t--sheet\tCửa sổ phòng ngủ.noxsheet'
  $'--sheet\tKhông có.noxsheet'
  "--sheet hostile.noxsheet"
  "--tsv --sheet hostile.noxsheet"
)
[ $# -le 2 ] || cases=("${@:3}")

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
source "$(dirname "$0")/../wine-server.sh"
trap 'stop_wine_server "$WINEPREFIX"; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY
# The prefix made before the first run, so that its making says nothing in
# that run's output.
timeout "$RUN_TIMEOUT_SECONDS" "$wine" wineboot --init >/dev/null 2>&1
timeout "$RUN_TIMEOUT_SECONDS" /usr/lib/wine/wineserver -w
# Wine's own lines (a prefix made or updated after all, if that making failed)
# are not the program's output.
without_wine() { grep -v '^wine: ' "$1"; }
crlf() { sed 's/$/\r/'; }

# A sheet under a Vietnamese name, which the ANSI code page cannot spell, and
# one whose title and label hold a terminal's title sequence, a right-to-left
# override and NUL.
mkdir -p "$scratch/sheets"
cat >"$scratch/sheets/Cửa sổ phòng ngủ.noxsheet" <<'JSON'
{"format": "nox-sheet", "version": 1, "title": "Nhà anh Minh", "margin_mm": 5,
 "items": [{"label": "Cửa phòng ngủ", "object": "door", "lengths_mm": [810, 2120]}]}
JSON
cat >"$scratch/sheets/hostile.noxsheet" <<'JSON'
{"format": "nox-sheet", "version": 1, "title": "\u001b]0;owned\u0007Nhà\u202e", "margin_mm": 5,
 "items": [{"label": "a\u0000b\u009b2J", "object": "door", "lengths_mm": [810, 2120]}]}
JSON

failed=0
for args in "${cases[@]}"; do
  if [[ $args == *$'\t'* ]]; then
    IFS=$'\t' read -ra argv <<<"$args"
  else
    read -ra argv <<<"$args"
  fi
  (cd "$scratch/sheets" && "$native" "${argv[@]}") >"$scratch/native.out" 2>"$scratch/native.err"
  want_status=$?
  (cd "$scratch/sheets" && timeout "$RUN_TIMEOUT_SECONDS" "$wine" "$exe" "${argv[@]}") \
    >"$scratch/wine.out" 2>"$scratch/wine.err"
  status=$?
  why=""
  if [ $status -ne $want_status ]; then
    why="exit status $status, native $want_status"
  elif ! crlf <"$scratch/native.out" | cmp -s - "$scratch/wine.out"; then
    why="standard output differs: $(crlf <"$scratch/native.out" | cmp - "$scratch/wine.out" 2>&1)"
  elif ! crlf <"$scratch/native.err" | cmp -s - <(without_wine "$scratch/wine.err"); then
    why="standard error differs: \"$(without_wine "$scratch/wine.err" | head -c 200)\", native \"$(head -c 200 "$scratch/native.err")\""
  fi
  # The arguments as a shell would quote them, and short: some are made to
  # trouble a terminal.
  shown=$(printf '%q ' "${argv[@]}" | head -c 80)
  if [ -n "$why" ]; then
    echo "FAIL $name $shown: $why"
    failed=$((failed + 1))
  else
    echo "PASS $name $shown(exit $status)"
  fi
done
[ $failed -eq 0 ]
