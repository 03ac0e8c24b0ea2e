# One end-to-end scenario against the installed program in a running X server.
# Usage: bash e2e/scenario.sh PROGRAM NAME SCRATCH SHOTS
# Exits 0 when the scenario passes; otherwise SCRATCH/why says what went wrong.
set -uo pipefail
export NOX=$1 E2E_NAME=$2 E2E_SCRATCH=$3 E2E_SHOTS=$4
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scenarios.sh"

readonly TWIPS_PER_MM=100
readonly READ_OUT_STEP_PIXELS=37

# What one run stores, the next one starts from and stores again unchanged.
restart() {
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  type_dimension 81
  close_with_esc
  expect_stored 74400 0
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  shot restarted
  close_with_esc
  expect_stored 74400 0
}

tcvn3_script() {
  write_hive 0 2
  start_nox
  wait_main "$TITLE_TCVN3"
  shot shown
  title_is "$TITLE_TCVN3"
  close_with_esc
  expect_stored 0 2
}

drag_at_start() {
  # From 4 mm the drag stops at 0; a glide past 0 goes on from the far end.
  drag_until_glide 400 0 $((RANGE_END - FLING_FACTOR * DRAG_STEP_PIXELS * TWIPS_PER_PIXEL))
}

# The read-out follows the pointer over the view, stays as it was while the
# pointer is outside the window, and follows again, step by step, once it is
# back.
read_out() {
  local X Y WIDTH HEIGHT
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  status_bar_shot at-centre
  xdotool mousemove_relative --sync "$READ_OUT_STEP_PIXELS" 0
  status_bar_shot moved
  same_picture at-centre moved && fail "the read-out did not change when the pointer moved over the view"
  eval "$(xdotool getwindowgeometry --shell "$main_window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  xdotool mousemove --sync $((X + WIDTH + READ_OUT_STEP_PIXELS)) "$view_y"
  status_bar_shot outside
  same_picture moved outside || fail "the read-out changed while the pointer was outside the window"
  xdotool mousemove --sync "$view_x" "$view_y"
  status_bar_shot back-at-centre
  same_picture at-centre back-at-centre || fail "the read-out did not follow the pointer back into the window"
  xdotool mousemove_relative --sync "$READ_OUT_STEP_PIXELS" 0
  status_bar_shot moved-again
  same_picture moved moved-again || fail "the read-out did not follow the pointer moving on inside the window"
  close_with_esc
}

corrupt_hive() {
  mkdir -p "$registry_dir"
  local garbage=$'[HKEY_CURRENT_USER\\Software\\Morel\x01\n"LastOrX"=dword:zz\n\xff\xfe[[[\n'
  printf '%s' "$garbage" >"$hive"
  cp "$hive" "$E2E_SCRATCH/garbage"
  works_from_defaults
  expect_stored 74400 0
  # The unreadable file is kept aside, never deleted.
  local kept="" file
  for file in "$registry_dir"/* "$registry_dir"/.[!.]*; do
    [ -f "$file" ] && cmp -s "$file" "$E2E_SCRATCH/garbage" && kept=$file
  done
  [ -n "$kept" ] || fail "the corrupt hive file was not kept aside"
}

unwritable_hive() {
  mkdir -p "$XDG_CONFIG_HOME/nox"
  if [ "$(id -u)" -eq 0 ]; then
    # Permissions do not stop root: a plain file where the folder belongs does.
    : >"$registry_dir"
  else
    mkdir -m 555 "$registry_dir"
  fi
  works_from_defaults
  if [ -d "$registry_dir" ]; then
    [ -z "$(ls -A "$registry_dir")" ] || fail "something was written into the read-only folder"
    chmod 755 "$registry_dir"
  else
    [ ! -s "$registry_dir" ] || fail "the file standing for the folder was overwritten"
  fi
}

clean_home
case $E2E_NAME in
  first-start) first_start ;;
  restart) restart ;;
  unicode-title) unicode_title ;;
  tcvn3-script) tcvn3_script ;;
  drag) drag ;;
  drag-at-start) drag_at_start ;;
  about) about ;;
  read-out) read_out ;;
  corrupt-hive) corrupt_hive ;;
  unwritable-hive) unwritable_hive ;;
  *) fail "no scenario named $E2E_NAME" ;;
esac
