# Helpers of the end-to-end scenarios; sourced by e2e/scenario.sh.
# Expects: NOX (the installed program), E2E_SCRATCH (an empty folder of this
# scenario), E2E_SHOTS (screenshot folder), E2E_NAME (scenario name) and DISPLAY.

readonly SETTINGS_SECTION='HKEY_CURRENT_USER\Software\Morel\Workbenches\Utilities\SmallProject\Nox'
readonly TITLE_NO_ACCENTS='Nox - Tra thuoc Lo Ban'
readonly TITLE_UNICODE='Nox - Tra thước Lỗ Ban'
# The TCVN3 form keeps the system font, so it reads as the Latin-1 letters of its codes.
TITLE_TCVN3=$(printf '%s' "$TITLE_UNICODE" | iconv -f UTF-8 -t TCVN5712-1 | iconv -f ISO-8859-1 -t UTF-8)
readonly TITLE_TCVN3
readonly RANGE_END=1500000
readonly WINDOW_WAIT_SECONDS=15
readonly EXIT_WAIT_SECONDS=10
readonly FOCUS_WAIT_SECONDS=5

nox_pid=""
main_window=""
lock_holder=""

fail() {
  echo "$*" >"$E2E_SCRATCH/why"
  exit 1
}

stop_nox() {
  if [ -n "$nox_pid" ] && kill -0 "$nox_pid" 2>/dev/null; then
    kill "$nox_pid" 2>/dev/null
    wait "$nox_pid" 2>/dev/null
  fi
  nox_pid=""
}
# hold_hive_lock SECONDS: another process holds the hive writers' lock, as
# `flock HKCU.reg.lock sleep SECONDS` would, but as one process, so that it
# can be ended by its id; returns once the lock is held.
hold_hive_lock() {
  local lock_file=$registry_dir/HKCU.reg.lock
  mkdir -p "$registry_dir"
  (exec 9>>"$lock_file" && flock 9 && exec sleep "$1") &
  lock_holder=$!
  while flock -n "$lock_file" true; do
    kill -0 "$lock_holder" 2>/dev/null || fail "could not hold the lock of the hive"
    sleep 0.05
  done
}

release_hive_lock() {
  if [ -n "$lock_holder" ]; then
    kill "$lock_holder" 2>/dev/null
    wait "$lock_holder" 2>/dev/null
  fi
  lock_holder=""
}

trap 'stop_nox; release_hive_lock' EXIT
trap 'fail "timed out"' TERM

# A clean home, configuration and runtime folder, and a stand-in xdg-open that
# records what the program asks the desktop to open (Qt's QDesktopServices runs
# xdg-open from PATH when no desktop environment is running).
clean_home() {
  export HOME=$E2E_SCRATCH/home XDG_CONFIG_HOME=$E2E_SCRATCH/config
  export XDG_RUNTIME_DIR=$E2E_SCRATCH/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$E2E_SCRATCH/bin"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  opened_log=$E2E_SCRATCH/opened.log
  : >"$opened_log"
  cat >"$E2E_SCRATCH/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$opened_log"
EOF
  chmod +x "$E2E_SCRATCH/bin/xdg-open"
  export PATH=$E2E_SCRATCH/bin:$PATH
  unset BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP DESKTOP_SESSION DBUS_SESSION_BUS_ADDRESS
  export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
  registry_dir=$XDG_CONFIG_HOME/nox/registry
  hive=$registry_dir/HKCU.reg
}

# write_hive ORIGIN LANGUAGE: the stored settings as the registry editor exports them.
write_hive() {
  mkdir -p "$registry_dir"
  printf 'Windows Registry Editor Version 5.00\n\n[%s]\n"LastOrX"=dword:%08x\n"Language"=dword:%08x\n' \
    "$SETTINGS_SECTION" "$1" "$2" >"$hive"
}

# hive_dword NAME: the value NAME of the program's section as an unsigned decimal,
# nothing when the file, the section or the value is missing.
hive_dword() {
  [ -f "$hive" ] || return 0
  local hex
  hex=$(tr -d '\r' <"$hive" | awk -v section="[$SETTINGS_SECTION]" -v name="\"$1\"" '
    /^\[/ { inside = (tolower($0) == tolower(section)); next }
    inside && index($0, name "=dword:") == 1 { print substr($0, length(name) + 8) }')
  [[ $hex =~ ^[0-9a-fA-F]{8}$ ]] && echo $((16#$hex))
}

shot() {
  import -window root "$E2E_SHOTS/$E2E_NAME-$1.png" 2>/dev/null || fail "screenshot $1 failed"
}

# start_nox [ARGUMENT...]: the program, with the arguments given.
start_nox() {
  "$NOX" "$@" >"$E2E_SCRATCH/nox.log" 2>&1 &
  nox_pid=$!
}

# wait_main TITLE: waits for the visible main window of that exact title, gives it
# the keyboard focus as a window manager would, and puts the pointer over it.
wait_main() {
  local pattern tries=0
  pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$"
  main_window=""
  while [ -z "$main_window" ]; do
    kill -0 "$nox_pid" 2>/dev/null || fail "the program ended before its window showed: $(tail -n 3 "$E2E_SCRATCH/nox.log")"
    [ $tries -ge $((WINDOW_WAIT_SECONDS * 10)) ] &&
      fail "no window titled \"$1\" within ${WINDOW_WAIT_SECONDS} s; visible: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
    sleep 0.1
    tries=$((tries + 1))
    main_window=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
  done
  focus_main
  pointer_to_view_centre
}

# Gives the main window the keyboard focus, asking again until the X server
# reports it: a request can be lost while the program is still mapping windows.
focus_main() {
  local tries
  for ((tries = 0; tries < FOCUS_WAIT_SECONDS * 10; tries++)); do
    xdotool windowfocus "$main_window" 2>/dev/null
    sleep 0.1
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main_window" ] && return 0
  done
  fail "the main window did not take the keyboard focus within $FOCUS_WAIT_SECONDS s"
}

# The centre of the main window lies inside the ruler view.
pointer_to_view_centre() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$main_window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  view_x=$((X + WIDTH / 2))
  view_y=$((Y + HEIGHT / 2))
  xdotool mousemove --sync "$view_x" "$view_y"
}

# wait_window TITLE: the visible window of that exact title, given the focus.
wait_window() {
  local pattern found="" tries=0
  pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$"
  while [ -z "$found" ] && [ $tries -lt $((WINDOW_WAIT_SECONDS * 10)) ]; do
    sleep 0.1
    tries=$((tries + 1))
    found=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
  done
  [ -n "$found" ] || fail "no window titled \"$1\"; visible: $(xdotool search --onlyvisible --name . \
    getwindowname %@ 2>/dev/null | tr '\n' '|')"
  for ((tries = 0; tries < FOCUS_WAIT_SECONDS * 10; tries++)); do
    xdotool windowfocus "$found" 2>/dev/null
    sleep 0.1
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$found" ] && break
  done
  echo "$found"
}

# add_item DIALOG_TITLE WIDTH HEIGHT [KEY...]: Add, which has the focus, opens
# the item dialog of that title on the label, with the door as its object; Tab
# to the object, the keys choose another, Tab to the width; Enter enters the
# item.
add_item() {
  local title=$1 width=$2 height=$3
  shift 3
  xdotool key space
  wait_window "$title" >/dev/null
  xdotool key Tab "$@" Tab
  xdotool type "$width"
  xdotool key Tab
  xdotool type "$height"
  xdotool key Return
}

# red_pixels WINDOW: how many of its pixels are the red of a good verdict.
red_pixels() {
  import -window "$1" png:- 2>/dev/null | convert png:- -format %c histogram:info:- |
    awk -F: '/#FF0000 / { gsub(/ /, "", $1); n = $1 } END { print n + 0 }'
}

title_is() {
  local title
  title=$(xdotool getwindowname "$main_window")
  [ "$title" = "$1" ] || fail "title is \"$title\", expected \"$1\""
}

# Whether no window of the About dialog is left.
about_is_gone() {
  [ -z "$(xdotool search --name About 2>/dev/null)" ]
}

# close_with_esc [SECONDS]: Esc, then the program must end by itself within
# SECONDS (EXIT_WAIT_SECONDS by default) with status 0 and without a crash or
# sanitizer report in its output.
close_with_esc() {
  local limit=${1:-$EXIT_WAIT_SECONDS}
  xdotool key Escape
  local waited=0
  while kill -0 "$nox_pid" 2>/dev/null; do
    [ $waited -ge $((limit * 10)) ] && fail "still running ${limit} s after Esc"
    sleep 0.1
    waited=$((waited + 1))
  done
  local status=0
  wait "$nox_pid" || status=$?
  nox_pid=""
  [ $status -eq 0 ] || fail "exit status $status after Esc: $(tail -n 3 "$E2E_SCRATCH/nox.log")"
  if grep -E -m 1 'Segmentation|Sanitizer|runtime error:|Aborted|core dumped' "$E2E_SCRATCH/nox.log" >"$E2E_SCRATCH/crash"; then
    fail "crash report in the output: $(cat "$E2E_SCRATCH/crash")"
  fi
}

# type_dimension TEXT: types into whatever has the keyboard focus and confirms
# with Enter, as a user does: the dimension box holds the position under the
# marker, selected, so the typed text replaces it.
type_dimension() {
  xdotool type --delay 30 "$1"
  xdotool key Return
}

expect_stored() {
  local origin language
  origin=$(hive_dword LastOrX)
  language=$(hive_dword Language)
  [ "$origin" = "$1" ] && [ "$language" = "$2" ] ||
    fail "stored LastOrX=${origin:-none} Language=${language:-none}, expected $1 and $2"
}

# status_bar_shot NAME: a picture of the main window's bottom row, the status
# bar with the read-out, once the read-out has had time for a few ticks.
readonly STATUS_BAR_PIXELS=20
readonly READ_OUT_SETTLE_SECONDS=0.3
status_bar_shot() {
  local X Y WIDTH HEIGHT
  sleep "$READ_OUT_SETTLE_SECONDS"
  eval "$(xdotool getwindowgeometry --shell "$main_window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  import -window root -crop "${WIDTH}x${STATUS_BAR_PIXELS}+$X+$((Y + HEIGHT - STATUS_BAR_PIXELS))" +repage \
    "$E2E_SHOTS/$E2E_NAME-$1.png" 2>/dev/null || fail "screenshot $1 failed"
}

# same_picture A B: whether the two status bar pictures are identical.
same_picture() {
  compare -metric AE "$E2E_SHOTS/$E2E_NAME-$1.png" "$E2E_SHOTS/$E2E_NAME-$2.png" null: 2>/dev/null
}
