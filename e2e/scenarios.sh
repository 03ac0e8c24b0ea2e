# Scenarios that the Qt program and nox.exe under Wine pass the same way;
# sourced after e2e/lib.sh (and, for Wine, e2e/wine/wine.sh, whose store
# helpers stand in for the hive file's).

readonly DRAG_STEPS=10
readonly DRAG_STEP_PIXELS=20
readonly DRAG_ATTEMPTS=4
readonly FLING_FACTOR=10
readonly TWIPS_PER_PIXEL=15  # both X servers are at 96 dots per inch
readonly ABOUT_WAIT_SECONDS=11

# Starts with the defaults, moves the view, and closes cleanly.
works_from_defaults() {
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  shot shown
  title_is "$TITLE_NO_ACCENTS"
  # No click: the dimension box must already have the focus.
  type_dimension 81
  shot typed-81
  close_with_esc
}

first_start() {
  works_from_defaults
  expect_stored 74400 0
}

unicode_title() {
  write_hive 0 1
  start_nox
  wait_main "$TITLE_UNICODE"
  shot shown
  title_is "$TITLE_UNICODE"
  close_with_esc
  expect_stored 0 1
}

# The TCVN3 script: the title keeps the system's font, so it reads as the
# Latin-1 letters of its codes; the view and the captions, in the embedded
# TCVN3 font, read as Vietnamese (see the screenshot).
tcvn3_script() {
  write_hive 0 2
  start_nox
  wait_main "$TITLE_TCVN3"
  shot shown
  title_is "$TITLE_TCVN3"
  close_with_esc
  expect_stored 0 2
}

# drag_right ORIGIN: drags the view to the right from a stored origin, the pointer
# moving in steps with the button held and the last step just before the release,
# and sets "after" to the origin stored at the close. Every step is a whole number
# of millimetres, so no remainder is carried.
drag_right() {
  write_hive "$1" 0
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  shot before-drag
  xdotool mousedown 1
  local step
  for ((step = 1; step < DRAG_STEPS; step++)); do
    xdotool mousemove_relative --sync -- "$DRAG_STEP_PIXELS" 0
    sleep 0.05
  done
  shot dragging
  xdotool mousemove_relative -- "$DRAG_STEP_PIXELS" 0 mouseup 1
  sleep 0.5
  shot after-release
  close_with_esc
  after=$(hive_dword LastOrX)
  [ -n "$after" ] || fail "no LastOrX stored after the drag"
}

# drag_until_glide ORIGIN DRAGGED GLIDED: the drag step polls the pointer every
# millisecond, so whether it or the release sees the last step first is a race:
# the stored origin must be DRAGGED (the step was dragged, nothing glides) or
# GLIDED (the release glides on by ten times the last step). The drag is tried
# again while it does not glide, so that the glide is seen in most runs.
drag_until_glide() {
  local attempt
  for ((attempt = 1; attempt <= DRAG_ATTEMPTS; attempt++)); do
    drag_right "$1"
    [ "$after" -eq "$3" ] && return 0
    [ "$after" -eq "$2" ] ||
      fail "origin went from $1 to $after, expected $2 (drag only) or $3 (drag and glide)"
  done
}

drag() {
  local before=600000 way=$((DRAG_STEPS * DRAG_STEP_PIXELS * TWIPS_PER_PIXEL))
  local last=$((DRAG_STEP_PIXELS * TWIPS_PER_PIXEL))
  drag_until_glide "$before" $((before - way)) $((before - (way - last) - FLING_FACTOR * last))
}

# Alt+A shows the About dialog; within 11 s its countdown has had the desktop
# open the author's page, once, and the dialog is gone.
about() {
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  local deadline=$((${EPOCHREALTIME/./} + ABOUT_WAIT_SECONDS * 1000000))
  xdotool key alt+a
  local about_window
  about_window=$(timeout 5 xdotool search --sync --onlyvisible --name "^About $TITLE_NO_ACCENTS\$" | head -n 1)
  [ -n "$about_window" ] || fail "Alt+A showed no window titled \"About $TITLE_NO_ACCENTS\""
  shot dialog
  while [ ! -s "$opened_log" ]; do
    [ "${EPOCHREALTIME/./}" -gt "$deadline" ] && fail "nothing opened within $ABOUT_WAIT_SECONDS s of Alt+A"
    sleep 0.1
  done
  grep -qxF "$AUTHOR_PAGE" "$opened_log" || fail "opened \"$(head -n 1 "$opened_log")\", not \"$AUTHOR_PAGE\""
  until about_is_gone; do
    [ "${EPOCHREALTIME/./}" -gt "$deadline" ] &&
      fail "the About dialog is still there $ABOUT_WAIT_SECONDS s after Alt+A, the page opened"
    sleep 0.1
  done
  # Time for a second opening to show, if there were one.
  sleep 0.5
  shot after-count
  [ "$(wc -l <"$opened_log")" -eq 1 ] || fail "opened more than once: $(tr '\n' ' ' <"$opened_log")"
  close_with_esc
}

# Alt+F4 closes nox.exe's sheet window, which has the focus; without a window
# manager it does nothing to the Qt program's, which closes with the main window.
close_sheet_window() {
  xdotool key alt+F4
  sleep 0.5
}

# A file manager hands `nox %f` the name as the disk holds it, here one made
# on a Latin-1 system, which is not UTF-8: the sheet in it opens in the sheet
# window; a sheet under such a name that is not there is told about in a
# message box. Either way the program goes on, and closes normally.
sheet_names() {
  local named=$E2E_SCRATCH/$'caf\xe9.noxsheet' window
  cat >"$named" <<'JSON'
{"format": "nox-sheet", "version": 1, "title": "Nhà anh Minh", "margin_mm": 5,
 "items": [{"label": "Cửa phòng ngủ", "object": "door", "lengths_mm": [810, 2120]}]}
JSON
  start_nox "$named"
  wait_main "$TITLE_NO_ACCENTS"
  window=$(wait_window 'Nhà anh Minh - Bang kich thuoc')
  sleep 0.5
  shot opened
  [ "$(red_pixels "$window")" -gt 0 ] || fail "the sheet's good door shows no red verdict"
  close_sheet_window
  focus_main
  close_with_esc

  start_nox "$E2E_SCRATCH/"$'nowhere\xe9.noxsheet'
  wait_main "$TITLE_NO_ACCENTS"
  # The message box, over the empty sheet window of the same title: the
  # narrower of the two.
  wait_window 'Bang kich thuoc' >/dev/null
  sleep 0.5
  local box="" width narrowest=100000 id ids
  ids=$(xdotool search --onlyvisible --name '^Bang kich thuoc$' 2>/dev/null)
  [ "$(wc -w <<<"$ids")" -ge 2 ] || fail "no message box for the sheet that is not there"
  for id in $ids; do
    width=$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^WIDTH=//p')
    [ "${width:-100000}" -lt "$narrowest" ] && narrowest=$width box=$id
  done
  shot not-there
  xdotool windowfocus --sync "$box" key Return
  sleep 0.5
  wait_window 'Bang kich thuoc' >/dev/null
  close_sheet_window
  focus_main
  close_with_esc
}
