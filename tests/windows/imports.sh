#!/usr/bin/env bash
# Checks that each Windows program imports only DLLs that every Windows has,
# so that it runs from its folder with nothing installed beside it.
# Usage: bash tests/windows/imports.sh EXE...
set -uo pipefail
objdump=x86_64-w64-mingw32-objdump
allowed='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|advapi32|msvcrt|api-ms-win-crt-[a-z0-9-]+)\.dll$'

status=0
for exe in "$@"; do
  if ! dlls=$("$objdump" -p "$exe" 2>&1 | sed -n 's/^[[:space:]]*DLL Name: //p'); then
    echo "FAIL imports of $exe: $objdump could not read it"
    status=1
    continue
  fi
  [ -n "$dlls" ] || { echo "FAIL imports of $exe: no imported DLL found"; status=1; continue; }
  others=$(printf '%s\n' "$dlls" | tr 'A-Z' 'a-z' | grep -Ev "$allowed" | tr '\n' ' ')
  if [ -n "$others" ]; then
    echo "FAIL imports of ${exe##*/}: not a Windows system DLL: $others"
    status=1
  else
    echo "PASS imports of ${exe##*/}: $(printf '%s\n' "$dlls" | tr '\n' ' ')"
  fi
done
exit $status
