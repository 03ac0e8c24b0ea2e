#!/usr/bin/env bash
# Builds the standard-C++ test suites for Windows with mingw-w64 and runs them
# under Wine: the text, files, ruler and window layers, the tool's library, the
# settings conformance suite against the real Win32 registry and profile
# functions, and the printed pages drawn by nox.exe's GDI page surface. The tree is the one `bash setup.sh windows` builds the packages in.
# Usage: bash tests/run-wine.sh <repository top>
set -euo pipefail

top=$(cd "${1:?usage: run-wine.sh <repository top>}" && pwd)
build=${NOX_MINGW_BUILD:-$top/build/windows}
wine=/usr/lib/wine/wine64
jobs=$(nproc 2>/dev/null || echo 2)
suites=(tests/text/nox_text_tests tests/files/nox_files_tests tests/ruler/nox_ruler_tests tests/window/nox_window_tests tests/tools/nox_lookup_tests
  tests/settings/settings_conformance tests/win32/nox_win32_page_tests)

cmake -S "$top" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DNOX_WITH_QT=OFF >/dev/null
# The page pictures are no test, but built here so that they keep building.
cmake --build "$build" -j "$jobs" --target "${suites[@]##*/}" nox_page_pictures

# A prefix of its own, no display, no Wine chatter.
scratch=$(mktemp -d)
source "$top/tests/wine-server.sh"
trap 'stop_wine_server "$scratch/prefix"; rm -rf "$scratch"' EXIT
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

start=$(date +%s)
for suite in "${suites[@]}"; do
  echo "== ${suite##*/} under Wine"
  "$wine" "$build/$suite.exe" --gtest_brief=1
done
# nox.exe's windows need a display, and a Wine server started with it,
# which ends before the display does. Wine places the windows itself, as no
# window manager runs there (one that is waited for takes 2 s a window).
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
stop_wine_server "$WINEPREFIX"
cmake --build "$build" -j "$jobs" --target nox_win32_window_tests
echo "== nox_win32_window_tests under Wine, in Xvfb"
xvfb-run -a bash -c 'source "$1"; "$2" "$3" --gtest_brief=1; status=$?; stop_wine_server "$WINEPREFIX"; exit $status' \
  _ "$top/tests/wine-server.sh" "$wine" "$build/tests/win32/nox_win32_window_tests.exe"
echo "Wine run: $(( $(date +%s) - start )) s"
