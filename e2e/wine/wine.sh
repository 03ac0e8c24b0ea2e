# Helpers of the Wine scenarios, sourced after e2e/lib.sh: nox.exe in a Wine
# prefix of the scenario's own, its settings in that prefix's registry.
# Expects WINE_TEMPLATE, a prefix that e2e/wine/run.sh has made once.
readonly WINE=/usr/lib/wine/wine64
readonly WINESERVER=/usr/lib/wine/wineserver
readonly REG_WAIT_SECONDS=20

# A copy of the made prefix, so that no scenario sees what another stored, and
# a launcher that lib.sh's start_nox runs: its pid is that of nox.exe itself.
# EXE: the nox.exe to run.
fresh_prefix() {
  export WINEPREFIX=$E2E_SCRATCH/prefix
  cp -a "$WINE_TEMPLATE" "$WINEPREFIX" || fail "could not copy the Wine prefix"
  use_program "$1"
}

# use_program EXE: the nox.exe that start_nox runs from now on.
use_program() {
  printf '#!/bin/sh\nexec %s "%s" "$@"\n' "$WINE" "$1" >"$E2E_SCRATCH/bin/nox"
  chmod +x "$E2E_SCRATCH/bin/nox"
  export NOX=$E2E_SCRATCH/bin/nox
}

end_wine() {
  stop_nox
  [ -z "${WINEPREFIX:-}" ] || "$WINESERVER" -k 2>/dev/null
}
trap end_wine EXIT

# wine_tool COMMAND...: a Wine command-line tool such as reg, under a time limit.
wine_tool() {
  timeout "$REG_WAIT_SECONDS" "$WINE" "$@" 2>/dev/null | tr -d '\r'
}

# store_value NAME TYPE DATA: one value of the program's key, as reg add takes it.
store_value() {
  wine_tool reg add "$SETTINGS_SECTION" /v "$1" /t "$2" /d "$3" /f >/dev/null ||
    fail "reg add $1 failed"
}

# write_hive ORIGIN LANGUAGE: the stored settings, in Wine's registry.
write_hive() {
  store_value LastOrX REG_DWORD "$1"
  store_value Language REG_DWORD "$2"
}

# hive_dword NAME: the value NAME of the program's key as an unsigned decimal,
# nothing when the key or the value is missing or is not a DWORD.
hive_dword() {
  local hex
  hex=$(wine_tool reg query "$SETTINGS_SECTION" /v "$1" | awk -v name="$1" '$1 == name && $2 == "REG_DWORD" { print $3 }')
  [[ $hex =~ ^0x[0-9a-fA-F]{1,8}$ ]] && echo $((hex))
}

# Wine keeps an X window for each hidden top-level window, so a dialog that is
# gone for the user is one that is not shown.
about_is_gone() {
  [ -z "$(xdotool search --onlyvisible --name About 2>/dev/null)" ]
}
