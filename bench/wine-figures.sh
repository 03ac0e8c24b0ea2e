#!/usr/bin/env bash
# nox.exe's figures under Wine for the performance report: start-up to the
# first painted frame, and to the frame after which nothing more is drawn,
# beside the bare Win32 window with one label, alternately,
# in one Wine prefix with its server kept running; a full draw of the view
# through the GDI surface, a drag step, the hidden windows made after the
# first frame, the size sheet's opening and a sheet of 20,000 items opened as
# nox.exe FILE opens it (bench/win32); and the size of the shipped nox.exe.
# Prints them as NAME=VALUE lines.
# Usage: bash bench/wine-figures.sh <repo-top> STARTUP_RUNS   (DISPLAY must name an idle X server;
# after bash setup.sh windows and the build of reference_window_win32 and
# nox_view_timings in build/windows)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "${1:?usage: wine-figures.sh <repo-top> STARTUP_RUNS}" && pwd)
runs=${2:?usage: wine-figures.sh <repo-top> STARTUP_RUNS}
nox=$top/build/windows/dist/Nox/nox.exe
reference=$top/build/windows/bench/reference-win32/reference_window_win32.exe
timings=$top/build/windows/bench/win32/nox_view_timings.exe
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
readonly PREFIX_TIMEOUT_SECONDS=120

note() { echo "wine-figures: $*" >&2; }
for program in "$nox" "$reference" "$timings"; do
  [ -f "$program" ] || { note "no $program"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/nox-wine-figures.XXXXXX")
export WINEPREFIX=$work/prefix HOME=$work/home WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"
source "$top/tests/wine-server.sh"
cleanup() {
  stop_wine_server "$WINEPREFIX"
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$HOME"
DISPLAY="" timeout "$PREFIX_TIMEOUT_SECONDS" "$wine" wineboot --init >/dev/null 2>&1
# Wine places its windows itself, as no window manager runs in this X server:
# hiding a window left to one waits 2 s for it (the sheet window's figures).
DISPLAY="" timeout "$PREFIX_TIMEOUT_SECONDS" "$wine" reg add 'HKCU\Software\Wine\X11 Driver' \
  /v Managed /d N /f >/dev/null 2>&1
timeout "$PREFIX_TIMEOUT_SECONDS" "$wineserver" -w
# The server stays between runs, as it does between a user's programs.
"$wineserver" -p

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Each run prints its first frame and its settled frame (no drawing for 100 ms after it).
readonly SETTLED_QUIET_MS=100
# Each start comes a moment after the program before it has exited, so that
# what Wine's server and desktop process still do for that exit does not fall
# into the start measured.
readonly PAUSE_BEFORE_START_SECONDS=0.3
firstframe() {
  sleep "$PAUSE_BEFORE_START_SECONDS"
  /usr/bin/python3 "$here/firstframe.py" --settled "$SETTLED_QUIET_MS" "$wine" "$1" 2>/dev/null
}

# The first start of each in a new prefix loads what later starts find cached; not counted.
firstframe "$nox" >/dev/null || note "the first start of nox.exe failed"
firstframe "$reference" >/dev/null || note "the first start of the reference failed"
note "start-up under Wine, $runs runs each"
for ((i = 0; i < runs; i++)); do
  firstframe "$nox" >>"$work/startup-nox" || note "a start-up run of nox.exe failed"
  firstframe "$reference" >>"$work/startup-reference" || note "a start-up run of the reference failed"
done
echo "wine_startup_nox=$(cut -d' ' -f1 "$work/startup-nox" | median)"
echo "wine_startup_reference=$(cut -d' ' -f1 "$work/startup-reference" | median)"
echo "wine_settled_nox=$(cut -d' ' -f2 "$work/startup-nox" | median)"
echo "wine_settled_reference=$(cut -d' ' -f2 "$work/startup-reference" | median)"
note "the view's drawing under Wine"
readonly BIG_SHEET_ITEMS=20000
/usr/bin/python3 "$here/sheets/big-sheet.py" "$BIG_SHEET_ITEMS" >"$work/big.noxsheet"
echo "big_sheet_items=$BIG_SHEET_ITEMS"
echo "big_sheet_bytes=$(stat -c %s "$work/big.noxsheet")"
timeout "$PREFIX_TIMEOUT_SECONDS" "$wine" "$timings" "$(DISPLAY="" "$wine" winepath -w "$work/big.noxsheet" 2>/dev/null)" |
  tr -d '\r'
echo "nox_exe_bytes=$(stat -c %s "$nox")"
printf "wine_version=%q\n" "$("$wine" --version)"
