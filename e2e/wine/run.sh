#!/usr/bin/env bash
# End-to-end tests of the Windows program: nox.exe from the portable folder and
# the installer that `bash setup.sh windows` leaves in build/windows/dist, under
# Wine in Xvfb, driven with xdotool and the real pointer. Every scenario has a
# fresh Wine prefix. Screenshots go to <top>/artifacts/e2e-wine.
# Usage: bash e2e/wine/run.sh <repo-top> [SCENARIO...]   (all scenarios by default)
set -uo pipefail
top=$(cd "${1:?usage: bash e2e/wine/run.sh <repo-top>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
dist=$top/build/windows/dist
shots=$top/artifacts/e2e-wine
readonly SCENARIO_TIMEOUT_SECONDS=60
readonly PREFIX_TIMEOUT_SECONDS=120
# Room for the main window at 144 dots per inch.
readonly SCREEN=1920x1200x24
scenarios=(first-start unicode-title tcvn3-script drag about dpi-144 damaged-key sheet sheet-names sheet-files
  margin-setting print-table status-at-start option-keys thumb-release menu-font big-sheet installer)
[ $# -le 1 ] || scenarios=("${@:2}")

work=$(mktemp -d "${TMPDIR:-/tmp}/nox-e2e-wine.XXXXXX")
source "$top/e2e/runner.sh"
source "$top/tests/wine-server.sh"
cleanup() {
  stop_wine_server "$work/prefix"
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

nox=$dist/Nox/nox.exe
[ -f "$nox" ] || abort "no $nox; run bash setup.sh windows first"
setups=("$dist"/Nox-*-setup.exe)
[ ${#setups[@]} -eq 1 ] && [ -f "${setups[0]}" ] || abort "not one installer in $dist: ${setups[*]}"
export SETUP_EXE=${setups[0]}
NOX_VERSION=${SETUP_EXE##*/Nox-}
export NOX_VERSION=${NOX_VERSION%-setup.exe}
AUTHOR_PAGE=$(sed -n 's/^NOX_AUTHOR_PAGE:[A-Z]*=//p' "$top/build/windows/CMakeCache.txt")
export AUTHOR_PAGE

# The reader of window places that the high-DPI scenario runs beside nox.exe.
export WINDOW_PLACES=$work/window_places.exe
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -o "$WINDOW_PLACES" "$here/window_places.cpp" \
  >"$work/build.log" 2>&1 || abort "window_places.cpp: $(head -n 3 "$work/build.log")"
# And the reader of the focus, the options, the status bar and the thumb.
export MAIN_STATE=$work/main_state.exe
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -o "$MAIN_STATE" "$here/main_state.cpp" \
  >"$work/build.log" 2>&1 || abort "main_state.cpp: $(head -n 3 "$work/build.log")"
# The reader of a list's lines that the big-sheet scenario runs beside nox.exe.
export LIST_LINES=$work/list_lines.exe
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -municode -o "$LIST_LINES" "$here/list_lines.cpp" \
  >"$work/build.log" 2>&1 || abort "list_lines.cpp: $(head -n 3 "$work/build.log")"

# One prefix is made (which takes a while), then copied for each scenario. No
# Mono or Gecko prompts, no menu entries on the host, no crash dialog that
# would wait for a click; and Wine places its windows itself, as no window
# manager runs in this X server (hiding a window left to one waits 2 s for it).
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"
export WINE_TEMPLATE=$work/prefix
mkdir -p "$work/home"
make_prefix() {
  HOME=$work/home WINEPREFIX=$WINE_TEMPLATE DISPLAY="" timeout "$PREFIX_TIMEOUT_SECONDS" \
    sh -c '/usr/lib/wine/wine64 wineboot --init &&
      /usr/lib/wine/wine64 reg add "HKCU\Software\Wine\X11 Driver" /v Managed /d N /f &&
      /usr/lib/wine/wineserver -w' >"$work/prefix.log" 2>&1
}
# Wine once made no prefix on a CI machine, for a reason nobody kept; a
# second, clean try comes before the scenarios are given up.
retry_prefix() {
  stop_wine_server "$WINE_TEMPLATE"
  rm -rf "$WINE_TEMPLATE"
  make_prefix
}
make_prefix || retry_prefix ||
  abort "making the Wine prefix: $(tail -n 2 "$work/prefix.log" | tr '\n' ' ')"

start_xvfb || abort "$why"
run_scenarios "$here/scenario.sh" "$nox" "$shots" "${scenarios[@]}"
