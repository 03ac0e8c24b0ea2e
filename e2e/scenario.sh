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

# Another process holds the hive's lock all through a run: the window still
# answers and closes at once, the stored values are read, and the writes that
# could not be made leave the file as it was for the next run. Started on a
# sheet, the program writes its recent files at the start, the tip setting at
# the first activation and the position and script at the close: the lock
# costs each of these actions one wait of a quarter of a second at most
# (the figures are printed).
readonly HELD_LOCK_SHEET_TITLE='held.noxsheet - Bảng kích thước'
held_lock() {
  write_hive 120000 1
  cp "$hive" "$E2E_SCRATCH/prepared"
  hold_hive_lock 15
  start_nox
  wait_main "$TITLE_UNICODE"
  status_bar_shot before-typing
  type_dimension 81
  status_bar_shot typed-81
  same_picture before-typing typed-81 && fail "the window did not answer the typed dimension"
  close_with_esc 2
  cmp -s "$hive" "$E2E_SCRATCH/prepared" || fail "the hive changed while another process held its lock"
  printf '%s\n' '{"format":"nox-sheet","version":1,"title":"","margin_mm":5,"items":[]}' \
    >"$E2E_SCRATCH/held.noxsheet"
  local started=${EPOCHREALTIME/./}
  start_nox "$E2E_SCRATCH/held.noxsheet"
  wait_window "$HELD_LOCK_SHEET_TITLE" >/dev/null
  local shown=${EPOCHREALTIME/./}
  wait_main "$TITLE_UNICODE"
  local closing=${EPOCHREALTIME/./}
  close_with_esc 2
  echo "held-lock: sheet window $(((shown - started) / 1000)) ms after start," \
    "closed $(((${EPOCHREALTIME/./} - closing) / 1000)) ms after Esc"
  cmp -s "$hive" "$E2E_SCRATCH/prepared" || fail "the hive changed while another process held its lock"
  release_hive_lock
  start_nox
  wait_main "$TITLE_UNICODE"
  close_with_esc
  expect_stored 120000 1
}

# A line the store cannot read is told once in the status bar, in the script
# chosen and its font, within the first panel (see the screenshots).
store_notice() {
  local script
  local titles=("$TITLE_NO_ACCENTS" "$TITLE_UNICODE" "$TITLE_TCVN3")
  for script in 0 1 2; do
    write_hive 0 "$script"
    printf '"Broken"=dword:zz\n' >>"$hive"
    start_nox
    wait_main "${titles[script]}"
    status_bar_shot "script-$script"
    close_with_esc
    grep -qxF '"Broken"=dword:zz' "$hive" || fail "the unread line was not kept in script $script"
  done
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

# copy_program NAME: a copy of the installed program, under NAME, in a folder
# of this scenario; NOX names it from then on.
copy_program() {
  mkdir -p "$E2E_SCRATCH/program"
  cp "$NOX" "$E2E_SCRATCH/program/$1"
  NOX=$E2E_SCRATCH/program/$1
}

# A 4 GiB tip file without a line break beside the program (sparse: it costs no
# disk) must not hold up the window, at start or at exit.
readonly HUGE_TIP_EXIT_SECONDS=2
huge_tip_file() {
  copy_program nox
  truncate -s 4G "$E2E_SCRATCH/program/TIPOFDAY.TXT"
  local started=${EPOCHREALTIME/./}
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  local shown=${EPOCHREALTIME/./}
  close_with_esc "$HUGE_TIP_EXIT_SECONDS"
  echo "huge-tip-file: window $(((shown - started) / 1000)) ms after start," \
    "closed $(((${EPOCHREALTIME/./} - shown) / 1000)) ms after Esc"
}

# The tip window keeps its values under the program's file name.
renamed_copy() {
  copy_program luban
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  close_with_esc
  local section='[HKEY_CURRENT_USER\Software\VB and VBA Program Settings\luban\Options]'
  tr -d '\r' <"$hive" | grep -qixF "$section" || fail "no section $section in the hive"
  tr -d '\r' <"$hive" | grep -qi 'VB and VBA Program Settings\\nox\\' &&
    fail "the renamed copy wrote under the name nox"
  return 0
}

# The size sheet in each script, from its menu item by Alt+B: the 81 x 212 cm
# door entered in the item dialog shows its good verdict in red, and the
# window's title marks the change; in Unicode the sheet is saved and its
# file names the window. The screenshots show the sheet in the three scripts.
# The title bar has the system font: the TCVN3 script's title is in Unicode.
sheet() {
  local script saved=$E2E_SCRATCH/sheet.json window
  local main_titles=("$TITLE_NO_ACCENTS" "$TITLE_UNICODE" "$TITLE_TCVN3")
  local titles=('Bang kich thuoc' 'Bảng kích thước' 'Bảng kích thước')
  local item_titles=('Hang muc' 'Hạng mục' 'Hạng mục')
  for script in 0 1 2; do
    write_hive 0 "$script"
    start_nox
    wait_main "${main_titles[script]}"
    xdotool key alt+b
    window=$(wait_window "${titles[script]}")
    [ "$(red_pixels "$window")" -eq 0 ] || fail "an empty sheet shows red in script $script"
    add_item "${item_titles[script]}" 810 2120
    window=$(wait_window "*${titles[script]}")
    sleep 0.5
    import -window "$window" "$E2E_SHOTS/$E2E_NAME-script-$script.png" 2>/dev/null ||
      fail "no screenshot of the sheet in script $script"
    [ "$(red_pixels "$window")" -gt 0 ] || fail "the good door shows no red verdict in script $script"
    if [ "$script" -eq 1 ]; then
      # From Add past Edit and Remove (Up and Down are disabled for one item),
      # Open and Mở lại to Save, which asks for a file: its name field has the focus.
      xdotool key Tab Tab Tab Tab Tab space
      wait_window 'Lưu thành...' >/dev/null
      xdotool type --delay 20 "$saved"
      xdotool key Return
      wait_window "sheet.json - ${titles[script]}" >/dev/null
      grep -q '"object": "door"' "$saved" || fail "the saved file lacks the door: $(head -c 300 "$saved")"
    fi
    stop_nox
  done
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
  held-lock) held_lock ;;
  store-notice) store_notice ;;
  unwritable-hive) unwritable_hive ;;
  huge-tip-file) huge_tip_file ;;
  renamed-copy) renamed_copy ;;
  sheet) sheet ;;
  sheet-names) sheet_names ;;
  *) fail "no scenario named $E2E_NAME" ;;
esac
