#!/usr/bin/env bash
# End-to-end tests: the installed program in a real X server (Xvfb), driven
# with xdotool and the real pointer. Screenshots go to <top>/artifacts/e2e.
# Usage: bash e2e/run.sh <repo-top> [SCENARIO...]   (after the release build in
# <top>/build/release); without scenarios, all of them run.
set -uo pipefail
top=$(cd "${1:?usage: bash e2e/run.sh <repo-top>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
build=$top/build/release
shots=$top/artifacts/e2e
readonly SCENARIO_TIMEOUT_SECONDS=40
readonly XVFB_START_SECONDS=10
readonly SCREEN=1280x800x24
scenarios=(first-start restart unicode-title tcvn3-script drag drag-at-start about read-out corrupt-hive unwritable-hive
  huge-tip-file renamed-copy held-lock)
[ $# -gt 1 ] && scenarios=("${@:2}")

work=$(mktemp -d "${TMPDIR:-/tmp}/nox-e2e.XXXXXX")
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  chmod -R u+rwx "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

abort() {
  echo "FAIL $1"
  echo "e2e: 0 passed, ${#scenarios[@]} failed"
  exit 1
}

cmake --install "$build" --prefix "$work/stage" >"$work/install.log" 2>&1 ||
  abort "install: $(tail -n 2 "$work/install.log" | tr '\n' ' ')"
nox=$work/stage/bin/nox
[ -x "$nox" ] || abort "install: no bin/nox under the prefix"
AUTHOR_PAGE=$(sed -n 's/^NOX_AUTHOR_PAGE:[A-Z]*=//p' "$build/CMakeCache.txt")
export AUTHOR_PAGE

# Xvfb picks a free display number and writes it to fd 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 "$SCREEN" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((i = 0; i < XVFB_START_SECONDS * 10; i++)); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || abort "Xvfb did not start: $(tail -n 2 "$work/xvfb.log" | tr '\n' ' ')"
export DISPLAY=:$(head -n 1 "$work/display")

mkdir -p "$shots"
rm -f "$shots"/*.png
passed=0
failed=0
for name in "${scenarios[@]}"; do
  scratch=$work/$name
  mkdir -p "$scratch"
  timeout -k 5 "$SCENARIO_TIMEOUT_SECONDS" bash "$here/scenario.sh" "$nox" "$name" "$scratch" "$shots"
  status=$?
  if [ $status -eq 0 ]; then
    echo "PASS $name"
    passed=$((passed + 1))
  else
    why=$(cat "$scratch/why" 2>/dev/null)
    [ -n "$why" ] || why="exit status $status"
    [ $status -eq 124 ] && why="timed out after $SCENARIO_TIMEOUT_SECONDS s"
    echo "FAIL $name: $why"
    failed=$((failed + 1))
  fi
done
echo "screenshots: $shots"
echo "e2e: $passed passed, $failed failed"
[ $failed -eq 0 ]
