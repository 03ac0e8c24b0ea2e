# One end-to-end scenario of nox.exe under Wine in a running X server.
# Usage: bash e2e/wine/scenario.sh NOX_EXE NAME SCRATCH SHOTS
# Expects from e2e/wine/run.sh: WINE_TEMPLATE, SETUP_EXE, NOX_VERSION,
# AUTHOR_PAGE, WINDOW_PLACES, MAIN_STATE, LIST_LINES and the Wine environment.
# Exits 0 when the scenario passes; otherwise SCRATCH/why says what went wrong.
set -uo pipefail
program=$1
export E2E_NAME=$2 E2E_SCRATCH=$3 E2E_SHOTS=$4
e2e=$(cd "$(dirname "$0")/.." && pwd)
source "$e2e/lib.sh"
source "$e2e/wine/wine.sh"
source "$e2e/scenarios.sh"

readonly DESIGN_DPI=96
readonly HIGH_DPI=144
readonly PLACE_TOLERANCE_PIXELS=3
readonly STRETCH_STEP_TWIPS=200  # 2 mm
readonly UNINSTALL_WAIT_SECONDS=20

# window_places FILE: where the main window's controls are now, from Win32 itself.
window_places() {
  timeout "$REG_WAIT_SECONDS" "$WINE" "$WINDOW_PLACES" "$TITLE_NO_ACCENTS" 2>/dev/null | tr -d '\r' >"$1" ||
    fail "could not read the window places"
  [ "$(wc -l <"$1")" -gt 1 ] || fail "the main window has no controls: $(cat "$1")"
}

# places_at DPI FILE: starts at that DPI, reads the places, closes.
places_at() {
  wine_tool reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null ||
    fail "could not set LogPixels to $1"
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  shot "at-$1-dpi"
  window_places "$2"
  close_with_esc
}

# At 144 dots per inch a twip is two thirds of a pixel of 96: every control,
# and the client area, is one and a half times as far and as large, to the
# rounding of its edges to whole pixels at each DPI. The view and the scroll
# bar are as wide as the Resize layout's whole 2 mm of the client width, and
# that width, itself whole pixels at each DPI, can give one step more.
dpi_144() {
  places_at "$DESIGN_DPI" "$E2E_SCRATCH/places-96"
  places_at "$HIGH_DPI" "$E2E_SCRATCH/places-144"
  local misplaced
  misplaced=$(paste -d ' ' "$E2E_SCRATCH/places-96" "$E2E_SCRATCH/places-144" | awk \
    -v k="$(awk -v a="$HIGH_DPI" -v b="$DESIGN_DPI" 'BEGIN { print a / b }')" -v slack="$PLACE_TOLERANCE_PIXELS" \
    -v step=$((STRETCH_STEP_TWIPS * HIGH_DPI / 1440)) '
    function off(a, b, extra) { d = b - a * k; return d > slack + extra || d < -slack - extra }
    $1 == "client" { if ($4 != "client" || off($2, $5, 0) || off($3, $6, 0)) print "client " $2 "x" $3 " -> " $5 "x" $6; next }
    { stretched = ($1 == "NoxRulerView" || $1 == "ScrollBar") ? step : 0 }
    $1 != $6 || off($2, $7, 0) || off($3, $8, 0) || off($4, $9, stretched) || off($5, $10, 0) {
      print $1 " " $2 "," $3 " " $4 "x" $5 " -> " $6 " " $7 "," $8 " " $9 "x" $10 }')
  [ "$(wc -l <"$E2E_SCRATCH/places-96")" -eq "$(wc -l <"$E2E_SCRATCH/places-144")" ] ||
    fail "not the same controls at the two DPIs"
  [ -z "$misplaced" ] || fail "not at their twip places at $HIGH_DPI dpi: $(echo "$misplaced" | head -n 3 | tr '\n' ';')"
}

# A damaged key: values of the wrong type, then an origin and a script that no
# run could have stored. Each time the program starts as from no key, and a
# typed dimension is stored over the damage.
damaged_key() {
  store_value LastOrX REG_SZ "not a number"
  store_value Language REG_BINARY ff00ff00
  works_from_defaults
  expect_stored 74400 0
  store_value LastOrX REG_DWORD 4294967295
  store_value Language REG_DWORD 7
  works_from_defaults
  expect_stored 74400 0
}

# unix_path WINDOWS_PATH
unix_path() { wine_tool winepath -u "$1"; }

# reg_text KEY NAME: a string value, nothing when missing.
reg_text() {
  wine_tool reg query "$1" /v "$2" | awk -v name="$2" '$1 == name && $2 == "REG_SZ" { sub(/^[^R]*REG_SZ[ \t]+/, ""); print }'
}

# reg_default KEY: the key's default value, nothing when missing.
reg_default() {
  wine_tool reg query "$1" /ve | awk '$2 == "REG_SZ" { sub(/^[^R]*REG_SZ[ \t]+/, ""); print }'
}

# The installer for one user, silent: the program, its Start-menu entry, its
# "Apps & features" entry and the size sheet's file type; the installed program
# runs and stores its settings, and a sheet file opened as Explorer opens it
# (start, through the file type) shows in its sheet window; the uninstaller,
# silent too, takes away all but those settings.
installer() {
  local uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Nox'
  timeout "$REG_WAIT_SECONDS" "$WINE" "$SETUP_EXE" /S >/dev/null 2>&1 || fail "the installer failed"
  local folder shortcut file
  folder=$(unix_path "$(wine_tool cmd /c 'echo %LOCALAPPDATA%\Programs\Nox')")
  shortcut=$(unix_path "$(wine_tool cmd /c 'echo %APPDATA%\Microsoft\Windows\Start Menu\Programs\Nox.lnk')")
  for file in nox.exe nox-lookup.exe TIPOFDAY.TXT LICENSE LICENSE-DejaVu.txt Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the installer put no $file into $folder"
  done
  [ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
  [ "$(reg_text "$uninstall_key" DisplayName)" = Nox ] || fail "no Apps & features entry named Nox"
  [ "$(reg_text "$uninstall_key" DisplayVersion)" = "$NOX_VERSION" ] ||
    fail "the Apps & features entry has version \"$(reg_text "$uninstall_key" DisplayVersion)\", not $NOX_VERSION"
  local quiet
  quiet=$(reg_text "$uninstall_key" QuietUninstallString)
  [[ $quiet == *'\Uninstall.exe" /S' ]] || fail "QuietUninstallString is \"$quiet\""

  use_program "$folder/nox.exe"
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  shot installed
  type_dimension 81
  close_with_esc
  expect_stored 74400 0

  local classes='HKCU\Software\Classes' command
  [ "$(reg_default "$classes\.noxsheet")" = Nox.Sheet ] || fail ".noxsheet is not Nox.Sheet's"
  command=$(reg_default "$classes\Nox.Sheet\shell\open\command")
  [[ $command == *'\nox.exe" "%1"' ]] || fail "Nox.Sheet opens with \"$command\""
  # Windows shows the user's HKCU\Software\Classes over the machine's classes
  # in HKEY_CLASSES_ROOT; Wine 8 reads HKEY_CLASSES_ROOT from the machine's
  # alone, so the user's two keys are copied there, as Windows' view shows them.
  local key
  for key in .noxsheet Nox.Sheet; do
    wine_tool reg copy "$classes\\$key" "HKLM\\Software\\Classes\\$key" /s /f >/dev/null ||
      fail "could not copy $key to the machine's classes"
  done
  cp "$e2e/../tests/packages/house.noxsheet" "$E2E_SCRATCH/house.noxsheet"
  timeout "$REG_WAIT_SECONDS" "$WINE" start /unix "$E2E_SCRATCH/house.noxsheet" >/dev/null 2>&1 ||
    fail "start house.noxsheet failed"
  # The window is named by the sheet's title.
  wait_window "Nhà anh Minh - $SHEET_TITLE" >/dev/null
  shot opened-by-type
  # This nox.exe is not start_nox's: the sheet window hides, Esc closes the
  # main window, and the prefix is left with no process.
  xdotool key alt+F4
  wait_window "$TITLE_NO_ACCENTS" >/dev/null
  xdotool key Escape
  timeout "$UNINSTALL_WAIT_SECONDS" "$WINESERVER" -w || fail "nox.exe did not end after its sheet was opened"

  # The uninstaller runs on from a copy of itself; it is done when the prefix
  # has no process left.
  timeout "$REG_WAIT_SECONDS" "$WINE" "$folder/Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
  timeout "$UNINSTALL_WAIT_SECONDS" "$WINESERVER" -w || fail "the uninstaller did not end within $UNINSTALL_WAIT_SECONDS s"
  [ ! -e "$folder" ] || fail "the uninstaller left $folder: $(ls -A "$folder" | tr '\n' ' ')"
  [ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu shortcut"
  ! wine_tool reg query "$uninstall_key" >/dev/null || fail "the uninstaller left the Apps & features entry"
  ! wine_tool reg query "$classes\Nox.Sheet" >/dev/null || fail "the uninstaller left Nox.Sheet"
  ! wine_tool reg query "$classes\.noxsheet" >/dev/null || fail "the uninstaller left .noxsheet"
  expect_stored 74400 0
}

# The size sheet, from its menu item by Alt+B, all in the script without
# accents. An item entered in the item dialog shows its verdict in colour (the
# 81 x 212 cm door is good: red); the sheet is saved; a damaged file is told
# about and changes nothing; after a restart the sheet is opened again from
# the files used last. The window's title names the sheet's file after it,
# with a star in front while there are unsaved changes.
readonly SHEET_TITLE='Bang kich thuoc'

# close_sheet WINDOW: Alt+F4 hides the sheet window, which holds no changes.
close_sheet() {
  xdotool key alt+F4
  local tries=0
  while xdotool search --onlyvisible --name "$SHEET_TITLE\$" 2>/dev/null | grep -qx "$1"; do
    [ $tries -ge $((WINDOW_WAIT_SECONDS * 10)) ] && fail "Alt+F4 left the sheet window open"
    sleep 0.1
    tries=$((tries + 1))
  done
}

# pick_file DIALOG_TITLE FILE: the file typed into a file dialog of that title.
pick_file() {
  wait_window "$1" >/dev/null
  xdotool type --delay 20 "$(wine_tool winepath -w "$2")"
  xdotool key Return
}

sheet() {
  local saved=$E2E_SCRATCH/sheet.json damaged=$E2E_SCRATCH/damaged.json window
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  xdotool key alt+b
  window=$(wait_window "$SHEET_TITLE")
  [ "$(red_pixels "$window")" -eq 0 ] || fail "an empty sheet shows red"
  # One ',' is the decimal mark in any locale: 810.5, never 8105.
  add_item 'Hang muc' 810,5 2120
  window=$(wait_window "*$SHEET_TITLE")
  sleep 0.5
  shot added
  [ "$(red_pixels "$window")" -gt 0 ] || fail "the good door shows no red verdict"

  # From Add past Edit and Remove (Up and Down are disabled for one item), Open and Mo lai to Save.
  xdotool key Tab Tab Tab Tab Tab space
  pick_file 'Luu thanh...' "$saved"
  wait_window "sheet.json - $SHEET_TITLE" >/dev/null
  grep -q '"object": "door"' "$saved" && grep -q '2120' "$saved" && grep -q '810\.5' "$saved" ||
    fail "the saved file lacks the door of 810.5 mm: $(head -c 300 "$saved")"
  cp "$saved" "$E2E_SCRATCH/saved-before"

  printf '{"format": ' >"$damaged"
  xdotool key shift+Tab shift+Tab space
  pick_file 'Mo...' "$damaged"
  wait_window "$SHEET_TITLE" >/dev/null  # the message box; the sheet's title names its file
  shot damaged
  xdotool key Return
  window=$(wait_window "sheet.json - $SHEET_TITLE")
  [ "$(red_pixels "$window")" -gt 0 ] || fail "the damaged file changed the sheet"
  cmp -s "$saved" "$E2E_SCRATCH/saved-before" || fail "the damaged file changed the saved one"
  close_sheet "$window"
  focus_main
  close_with_esc
  # One sheet used: the key holds it, and no empty slot after it.
  wine_tool reg query "$SETTINGS_SECTION" | grep -E '^[[:space:]]+RecentSheet[1-5][[:space:]]' \
    >"$E2E_SCRATCH/recent-slots"
  grep -qF "$(wine_tool winepath -w "$saved")" "$E2E_SCRATCH/recent-slots" ||
    fail "the saved sheet is not among the recent sheets: $(tr '\n' ' ' <"$E2E_SCRATCH/recent-slots")"
  [ "$(wc -l <"$E2E_SCRATCH/recent-slots")" -eq 1 ] ||
    fail "slots without a sheet were written: $(tr '\n' ' ' <"$E2E_SCRATCH/recent-slots")"

  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  xdotool key alt+b
  wait_window "$SHEET_TITLE" >/dev/null
  # From Add past Edit to Mo lai (Remove, Up and Down are disabled on an empty sheet).
  xdotool key Tab Tab space
  sleep 0.5
  xdotool key Down Return
  window=$(wait_window "sheet.json - $SHEET_TITLE")
  sleep 0.5
  shot opened-again
  [ "$(red_pixels "$window")" -gt 0 ] || fail "the sheet opened again shows no red verdict"
  close_sheet "$window"
  focus_main
  close_with_esc
}

# object_order FILE: the object keys of a saved sheet's items, in their order.
object_order() {
  grep -o '"object": "[a-z-]*"' "$1" | cut -d'"' -f4 | tr '\n' ' '
}

# The sheet's files and its margin, by the keyboard as in the scenario above:
# two items are moved up and down and saved each time to the sheet's file;
# Save as writes another file, which the sheet is in from then on; the CSV
# export starts with the UTF-8 byte-order mark and has a row for each item,
# dimension and ruler; the margin box changes the verdicts and is stored as
# the program's margin; the title typed names the window.
sheet_files() {
  local first=$E2E_SCRATCH/first.json second=$E2E_SCRATCH/second.json csv=$E2E_SCRATCH/sheet.csv window
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  xdotool key alt+b
  wait_window "$SHEET_TITLE" >/dev/null
  # A door, then a window (the fourth object): each goes at the end and is chosen.
  add_item 'Hang muc' 810 2120
  wait_window "*$SHEET_TITLE" >/dev/null
  add_item 'Hang muc' 1000 1200 Down Down Down
  wait_window "*$SHEET_TITLE" >/dev/null

  # From Add past Edit and Remove to Up: the window goes first, and the focus
  # passes from Up, now disabled, to Down. Past Open and Mo lai to Save, which
  # asks for a file.
  xdotool key Tab Tab Tab space
  sleep 0.3
  shot moved-up
  xdotool key Tab Tab Tab space
  pick_file 'Luu thanh...' "$first"
  wait_window "first.json - $SHEET_TITLE" >/dev/null
  [ "$(object_order "$first")" = "window door " ] || fail "Up did not move the window first: $(object_order "$first")"
  sleep 0.3
  shot saved

  # Back over Mo lai and Open to Down: the window goes last, and the focus
  # passes on to Open; past Mo lai, Save writes to the sheet's file.
  xdotool key shift+Tab shift+Tab shift+Tab space
  wait_window "*first.json - $SHEET_TITLE" >/dev/null
  xdotool key Tab Tab space
  wait_window "first.json - $SHEET_TITLE" >/dev/null
  [ "$(object_order "$first")" = "door window " ] || fail "Down did not move the window last: $(object_order "$first")"
  cp "$first" "$E2E_SCRATCH/first-before"

  # Save as asks although the sheet is in a file, and the sheet is in the new one after it.
  xdotool key Tab space
  pick_file 'Luu thanh...' "$second"
  window=$(wait_window "second.json - $SHEET_TITLE")
  cmp -s "$first" "$E2E_SCRATCH/first-before" || fail "Save as changed the first file"
  [ "$(object_order "$second")" = "door window " ] || fail "Save as wrote $(object_order "$second")"

  xdotool key Tab space
  pick_file 'Xuat CSV...' "$csv"
  local tries=0
  while [ ! -s "$csv" ] && [ $tries -lt $((WINDOW_WAIT_SECONDS * 10)) ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  [ "$(head -c 3 "$csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the CSV file does not start with the byte-order mark"
  [ "$(grep -c ',door,' "$csv")" -eq 6 ] && [ "$(grep -c ',window,' "$csv")" -eq 6 ] ||
    fail "the CSV file has not six rows for each item: $(head -c 400 "$csv" | tr '\r\n' '  ')"

  # With a 50 mm margin nothing of the two items is good (red); with 5 mm
  # again the door is. Past In... and Xuat PDF... to the margin box.
  shot before-margin
  xdotool key Tab Tab Tab
  xdotool type 50
  window=$(wait_window "*second.json - $SHEET_TITLE")
  sleep 0.5
  shot margin-50
  [ "$(red_pixels "$window")" -eq 0 ] || fail "a 50 mm margin leaves a good verdict"
  [ "$(reg_text "$SETTINGS_SECTION" Margin)" = 50 ] || fail "the margin stored is \"$(reg_text "$SETTINGS_SECTION" Margin)\", not 50"
  xdotool key BackSpace BackSpace
  xdotool type 5
  sleep 0.5
  [ "$(red_pixels "$window")" -gt 0 ] || fail "a 5 mm margin shows no good verdict"
  [ "$(reg_text "$SETTINGS_SECTION" Margin)" = 5 ] || fail "the margin stored is \"$(reg_text "$SETTINGS_SECTION" Margin)\", not 5"

  xdotool key Tab
  xdotool type 'Nha ong Ba'
  wait_window "*Nha ong Ba - $SHEET_TITLE" >/dev/null
  shot titled
}

# The program's margin, stored as text: 81 cm is 38.25 mm from an edge on
# 52.2, so with a 50 mm margin the reading under the marker shows it near an
# edge, and a new sheet checks the door with 50 mm; a damaged value reads as
# the default 5 mm.
reading_at_81() {
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  type_dimension 81
  status_bar_shot "$1"
}

margin_setting() {
  reading_at_81 default
  close_with_esc
  store_value Margin REG_SZ 'five'
  reading_at_81 damaged
  close_with_esc
  same_picture default damaged || fail "a damaged margin does not read as the default"
  store_value Margin REG_SZ 50
  reading_at_81 margin-50
  same_picture default margin-50 && fail "the stored 50 mm margin does not change the reading"
  xdotool key alt+b
  wait_window "$SHEET_TITLE" >/dev/null
  add_item 'Hang muc' 810 2120
  local window
  window=$(wait_window "*$SHEET_TITLE")
  sleep 0.5
  shot sheet-margin-50
  [ "$(red_pixels "$window")" -eq 0 ] || fail "a new sheet does not check with the stored 50 mm margin"
}

# A sheet of 20,000 items, given on the command line: its window shows with
# a line for every item and dimension, the list gives the first and the last
# item's lines with their labels, a good verdict shows in red, and the list
# still answers the keys: from the last tab stop, Down chooses the first
# line and End the last.
readonly BIG_SHEET_ITEMS=20000
big_sheet() {
  local file=$E2E_SCRATCH/big.noxsheet title window expected shown last
  python3 "$e2e/../bench/sheets/big-sheet.py" "$BIG_SHEET_ITEMS" >"$file" || fail "could not write the sheet"
  # The lines there must be, and the first line of the last item.
  expected=$(python3 -c 'import json, sys
items = json.load(open(sys.argv[1]))["items"]
lines = sum(1 + len(item["lengths_mm"]) for item in items)
print(lines, lines - 1 - len(items[-1]["lengths_mm"]))' "$file") || fail "could not read the sheet back"
  start_nox "$(wine_tool winepath -w "$file")"
  wait_main "$TITLE_NO_ACCENTS" >/dev/null
  title="Bảng lớn $BIG_SHEET_ITEMS hạng mục - $SHEET_TITLE"
  window=$(wait_window "$title")
  sleep 0.5
  shot opened
  list_lines() { wine_tool "$LIST_LINES" "$title" "$@"; }
  read -r lines last <<<"$expected"
  shown=$(list_lines 0 "$last") || fail "no list in the sheet window"
  grep -qx "lines $lines" <<<"$shown" || fail "the list does not show $lines lines: $(head -n 1 <<<"$shown")"
  grep -q $'^0\tHang muc so 1 tang 1\t' <<<"$shown" ||
    fail "the first line is not the first item's: $(sed -n 3p <<<"$shown" | cut -c 1-120)"
  grep -q "^$last"$'\t'"Hang muc so $BIG_SHEET_ITEMS " <<<"$shown" ||
    fail "line $last is not the last item's: $(sed -n 4p <<<"$shown" | cut -c 1-120)"
  [ "$(red_pixels "$window")" -gt 0 ] || fail "no good verdict shows in red"

  xdotool key shift+Tab Down
  sleep 0.3
  grep -qx "selected 0" <<<"$(list_lines)" || fail "Down did not choose the first line: $(list_lines | sed -n 2p)"
  xdotool key End
  sleep 0.3
  grep -qx "selected $((lines - 1))" <<<"$(list_lines)" ||
    fail "End did not choose the last line: $(list_lines | sed -n 2p)"
  shot last-line
}

# The good-size table dialog, from its menu item by Alt+T, prints through the
# system's print dialog. Wine here has no printer: its dialog says so, and
# closing that box leaves the table dialog as it was, with no message of ours.
readonly TABLE_TITLE='Bang co tot'
print_table() {
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  xdotool key alt+t
  wait_window "$TABLE_TITLE" >/dev/null
  shot table-dialog
  # Enter is the dialog's print.
  xdotool key Return
  wait_window Print >/dev/null
  shot no-printer
  xdotool key Return
  local tries=0
  while xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1; do
    [ $tries -ge $((WINDOW_WAIT_SECONDS * 10)) ] && fail "the printer box stayed"
    sleep 0.1
    tries=$((tries + 1))
  done
  wait_window "$TABLE_TITLE" >/dev/null
  [ -z "$(xdotool search --onlyvisible --name '^Nox$' 2>/dev/null)" ] ||
    fail "a cancelled print was told as a failure"
  xdotool key Escape
  tries=0
  while xdotool search --onlyvisible --name "^$TABLE_TITLE\$" >/dev/null 2>&1; do
    [ $tries -ge $((WINDOW_WAIT_SECONDS * 10)) ] && fail "Esc left the table dialog open"
    sleep 0.1
    tries=$((tries + 1))
  done
  focus_main
  close_with_esc
}

# main_state TITLE: what the keyboard and the pointer left in the main window
# of that title, from Win32 itself (e2e/wine/main_state.cpp), one a line.
main_state() {
  timeout "$REG_WAIT_SECONDS" "$WINE" "$MAIN_STATE" "$1" 2>/dev/null | tr -d '\r'
}

# state_of TITLE WORD: the rest of the line of main_state that begins with WORD.
state_of() {
  main_state "$1" | awk -v word="$2" '$1 == word { sub(/^[^ ]+ /, ""); print; exit }'
}

# pointer_panel TITLE: the text of the status bar's second panel.
pointer_panel() {
  main_state "$1" | awk '$1 == "panel" && $2 == 1 { sub(/^panel 1 /, ""); print; exit }'
}

# "Informations" stands in the status bar's second panel from the start, with
# the pointer nowhere over the window, and stays until the pointer is over it;
# then the panel reads the position under it and keeps it when it leaves.
# Xvfb puts the pointer back in the middle of the screen, over the window, when
# its last client goes, so a client holds it in the corner until nox.exe runs.
readonly READ_OUT_TICKS_SECONDS=0.5
status_at_start() {
  xdotool mousemove 1 1 sleep "$WINDOW_WAIT_SECONDS" &
  local holder=$! tries=0
  until [ "$(xdotool getmouselocation 2>/dev/null | cut -d ' ' -f 1)" = x:1 ]; do
    [ $tries -ge 50 ] && fail "the pointer did not go to the corner"
    sleep 0.1
    tries=$((tries + 1))
  done
  start_nox
  main_window=$(wait_window "$TITLE_NO_ACCENTS")
  kill "$holder" 2>/dev/null
  wait "$holder" 2>/dev/null
  status_bar_shot at-start
  local panel
  panel=$(pointer_panel "$TITLE_NO_ACCENTS")
  [ "$panel" = Informations ] || fail "the second panel reads \"$panel\" at start, not Informations"
  sleep "$READ_OUT_TICKS_SECONDS"
  panel=$(pointer_panel "$TITLE_NO_ACCENTS")
  [ "$panel" = Informations ] || fail "the second panel reads \"$panel\" with the pointer away, not Informations"
  pointer_to_view_centre
  sleep "$READ_OUT_TICKS_SECONDS"
  local reading
  reading=$(pointer_panel "$TITLE_NO_ACCENTS")
  [[ $reading =~ ^[0-9]+\.[0-9]\ cm$ ]] || fail "the second panel reads \"$reading\" with the pointer over the view"
  status_bar_shot over-view
  xdotool mousemove 1 1
  sleep "$READ_OUT_TICKS_SECONDS"
  panel=$(pointer_panel "$TITLE_NO_ACCENTS")
  [ "$panel" = "$reading" ] || fail "the pointer leaving changed the panel from \"$reading\" to \"$panel\""
  close_with_esc
}

# expect_option TITLE ID: the option ID is the checked one and has the focus,
# and the window has that title.
expect_option() {
  local state
  sleep 0.3
  state=$(main_state "$1")
  grep -qx "checked $2" <<<"$state" && grep -qx "focus Button $2" <<<"$state" ||
    fail "after the keys: $(tr '\n' ';' <<<"$state"), expected option $2 checked and focused under \"$1\""
  title_is "$1"
}

# The script from the keyboard: Shift+Tab from the dimension box reaches the
# checked option; Right and Left choose the next and previous script, round
# the group, as in a dialog; Up and Down there still step the marker; Tab goes
# round the window past every control but the view. Option ids: 10, 11, 12.
option_keys() {
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  xdotool key shift+Tab shift+Tab
  expect_option "$TITLE_NO_ACCENTS" 10
  xdotool key Right
  expect_option "$TITLE_UNICODE" 11
  shot unicode
  xdotool key Right
  expect_option "$TITLE_TCVN3" 12
  xdotool key Right
  expect_option "$TITLE_NO_ACCENTS" 10
  xdotool key Left
  expect_option "$TITLE_TCVN3" 12
  xdotool key Left
  expect_option "$TITLE_UNICODE" 11
  shot chosen
  # Five millimetres from 0.
  xdotool key Up Up Up Up Up Up Down
  expect_option "$TITLE_UNICODE" 11
  local focus round=""
  for _ in 1 2 3 4 5 6; do
    xdotool key Tab
    sleep 0.2
    focus=$(state_of "$TITLE_UNICODE" focus)
    round+="$focus;"
  done
  [[ $round != *NoxRulerView* ]] || fail "Tab reaches the view: $round"
  [[ $round == *"Button 11;"* && $round == *ScrollBar* ]] || fail "Tab goes round as $round"
  close_with_esc
  expect_stored 500 1
}

# A thumb drag let go far off the scroll bar: Windows puts the thumb back
# where the drag began, and the view goes back there too, to the millimetre
# typed (81 cm: origin 74400), not to the first value of the thumb's place.
readonly THUMB_DRAG_STEP_PIXELS=40
readonly THUMB_OFF_BAR_PIXELS=300
thumb_release() {
  start_nox
  wait_main "$TITLE_NO_ACCENTS"
  type_dimension 81
  sleep 0.3
  local thumb
  thumb=$(state_of "$TITLE_NO_ACCENTS" thumb)
  [ -n "$thumb" ] || fail "no scroll bar thumb found"
  xdotool mousemove --sync $thumb mousedown 1
  sleep 0.1
  local step
  for step in 1 2 3; do
    xdotool mousemove_relative --sync "$THUMB_DRAG_STEP_PIXELS" 0
    sleep 0.1
  done
  shot dragging
  xdotool mousemove_relative --sync 0 "$THUMB_OFF_BAR_PIXELS"
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
  shot let-go
  focus_main
  close_with_esc
  expect_stored 74400 0
}

# menu_captions: the menu bar's captions as runs of inked columns, at most
# MENU_WORD_GAP_PIXELS apart within a caption: "LEFT RIGHT TOP" each, TOP its
# highest inked row. The rows at the bar's edges are left out.
readonly MENU_WORD_GAP_PIXELS=8
menu_captions() {
  local X Y W H
  read -r X Y W H <<<"$(state_of "$1" menubar)"
  import -window root -crop "${W}x$((H - 4))+$X+$((Y + 2))" +repage -colorspace Gray -depth 8 txt:- 2>/dev/null |
    awk -F '[,: ()]+' -v gap="$MENU_WORD_GAP_PIXELS" '
    NR > 1 { if ($4 < 200 && (!($1 in top) || $2 < top[$1])) top[$1] = $2; if ($1 > width) width = $1 }
    END {
      n = 0; last = -100
      for (x = 0; x <= width; x++) {
        if (!(x in top)) continue
        if (x - last > gap) { n++; left[n] = x; t[n] = top[x] }
        right[n] = x; if (top[x] < t[n]) t[n] = top[x]; last = x
      }
      for (i = 1; i <= n; i++) print left[i], right[i], t[i]
    }'
}

# The four menu items look alike in each script: the same gaps between them
# (to the rounding of a centred caption) and, without accents, the same
# height of their letters ("Bang kich thuoc" and "About" both have ascenders).
readonly MENU_GAP_SLACK_PIXELS=2
menu_font() {
  local language title captions
  for language in 0 1 2; do
    title=$TITLE_NO_ACCENTS
    [ $language -eq 1 ] && title=$TITLE_UNICODE
    [ $language -eq 2 ] && title=$TITLE_TCVN3
    write_hive 0 "$language"
    start_nox
    wait_main "$title"
    xdotool mousemove 1 1
    sleep 0.3
    shot "menu-$language"
    captions=$(menu_captions "$title")
    [ "$(wc -l <<<"$captions")" -eq 4 ] || fail "not four menu captions in script $language: $(tr '\n' ';' <<<"$captions")"
    awk -v slack="$MENU_GAP_SLACK_PIXELS" -v script="$language" '
      NR > 1 { gap[NR - 1] = $1 - right }
      { right = $2; top[NR] = $3 }
      END {
        for (i = 1; i <= 3; i++) for (j = 1; j <= 3; j++) if (gap[i] - gap[j] > slack) bad = 1
        if (script == 0 && top[1] != top[3]) bad = 1
        exit bad
      }' <<<"$captions" || fail "the menu items differ in script $language: $(tr '\n' ';' <<<"$captions")"
    close_with_esc
  done
}

clean_home
fresh_prefix "$program"
case $E2E_NAME in
  first-start) first_start ;;
  unicode-title) unicode_title ;;
  tcvn3-script) tcvn3_script ;;
  drag) drag ;;
  about) about ;;
  dpi-144) dpi_144 ;;
  damaged-key) damaged_key ;;
  sheet) sheet ;;
  sheet-names) sheet_names ;;
  sheet-files) sheet_files ;;
  margin-setting) margin_setting ;;
  print-table) print_table ;;
  status-at-start) status_at_start ;;
  option-keys) option_keys ;;
  thumb-release) thumb_release ;;
  menu-font) menu_font ;;
  big-sheet) big_sheet ;;
  installer) installer ;;
  *) fail "no scenario named $E2E_NAME" ;;
esac
