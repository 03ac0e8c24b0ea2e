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
readonly SCREEN=1280x800x24
scenarios=(first-start restart unicode-title tcvn3-script drag drag-at-start about read-out corrupt-hive unwritable-hive
  huge-tip-file renamed-copy held-lock store-notice sheet sheet-names)
[ $# -gt 1 ] && scenarios=("${@:2}")

work=$(mktemp -d "${TMPDIR:-/tmp}/nox-e2e.XXXXXX")
source "$here/runner.sh"
cleanup() {
  stop_xvfb
  chmod -R u+rwx "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$work/stage" >"$work/install.log" 2>&1 ||
  abort "install: $(tail -n 2 "$work/install.log" | tr '\n' ' ')"
nox=$work/stage/bin/nox
[ -x "$nox" ] || abort "install: no bin/nox under the prefix"
AUTHOR_PAGE=$(sed -n 's/^NOX_AUTHOR_PAGE:[A-Z]*=//p' "$build/CMakeCache.txt")
export AUTHOR_PAGE

start_xvfb || abort "$why"
run_scenarios "$here/scenario.sh" "$nox" "$shots" "${scenarios[@]}"
