# What both end-to-end runs share: an X server of their own and the loop over
# the scenarios; sourced by e2e/run.sh and e2e/wine/run.sh.
# Expects: work (the run's scratch folder, removed by the caller), SCREEN, and
# SCENARIO_TIMEOUT_SECONDS.
readonly XVFB_START_SECONDS=10
xvfb_pid=""

stop_xvfb() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
}

# start_xvfb: Xvfb on a free display number (or on NOX_XVFB_DISPLAY when set,
# for a machine whose display numbers are shared out), which it writes to fd 3
# once it accepts clients; exports DISPLAY. Returns 1 with the server's last words in
# "why" when it does not start.
start_xvfb() {
  Xvfb ${NOX_XVFB_DISPLAY:+":$NOX_XVFB_DISPLAY"} -displayfd 3 -screen 0 "$SCREEN" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local i
  for ((i = 0; i < XVFB_START_SECONDS * 10; i++)); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$work/display" ]; then
    why="Xvfb did not start: $(tail -n 2 "$work/xvfb.log" | tr '\n' ' ')"
    return 1
  fi
  export DISPLAY=:$(head -n 1 "$work/display")
}

# run_scenarios SCRIPT PROGRAM SHOTS NAME...: runs each scenario in a scratch
# folder of its own under a time limit, prints PASS or FAIL with the reason and
# a summary; returns 1 if any failed.
# abort WHY: the set-up failed, so every scenario counts as failed.
abort() {
  echo "FAIL $1"
  echo "e2e: 0 passed, ${#scenarios[@]} failed"
  exit 1
}

run_scenarios() {
  local script=$1 program=$2 shots=$3 name scratch status why passed=0 failed=0
  shift 3
  mkdir -p "$shots"
  rm -f "$shots"/*.png
  for name in "$@"; do
    scratch=$work/$name
    mkdir -p "$scratch"
    timeout -k 5 "$SCENARIO_TIMEOUT_SECONDS" bash "$script" "$program" "$name" "$scratch" "$shots"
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
}
