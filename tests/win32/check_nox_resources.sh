#!/usr/bin/env bash
# What nox.exe must carry: a GUI program, its sections page-aligned in the
# file, with its manifest, its version, its icon at every size and the two
# fonts it registers at start. (What it imports is checked with the shipped
# programs, tests/windows/imports.sh.)
# Usage: check_nox_resources.sh <nox.exe> <version> <objdump> <windres> <python3> <font file>...
set -euo pipefail

exe=${1:?usage: check_nox_resources.sh <nox.exe> <version> <objdump> <windres> <python3> <font>...}
version=${2:?}
objdump=${3:?}
windres=${4:?}
python=${5:?}
shift 5
failures=0
fail() { echo "nox.exe: $*" >&2; failures=$((failures + 1)); }

headers=$("$objdump" -p "$exe")
grep -Eq '^Subsystem\s+00000002' <<<"$headers" || fail "is not a GUI (windows subsystem) program"
# Page-aligned in the file, its sections are mapped, not copied, at each start.
grep -Eq '^FileAlignment\s+0*1000$' <<<"$headers" || fail "has sections not on page boundaries"

resources=$("$windres" -i "$exe" -O rc)
manifest=$(tr -d '\n' <<<"$resources")
for needed in 'PerMonitorV2' 'Microsoft.Windows.Common-Controls[^>]*version=\\?"6\.0\.0\.0' \
              'requestedExecutionLevel level=\\?"asInvoker'; do
  grep -Eq "$needed" <<<"$manifest" || grep -aEq "$needed" "$exe" || fail "manifest lacks $needed"
done
grep -q "VALUE \"ProductVersion\", \"$version\"" <<<"$resources" \
  || fail "version resource lacks $version"
grep -q 'VALUE "ProductName", "Nox"' <<<"$resources" || fail "version resource lacks the name"
icons=$(grep -c 'Element no' <<<"$resources" || true)
[[ $icons -eq 6 ]] || fail "icon has $icons sizes, not the 6 of 16 to 256 px"
grep -q '"\\000\\000\\000\\000", 1, 32' <<<"$resources" || fail "icon lacks its 256 px size"
# True when file $2's bytes stand, whole, in file $1.
carries() {
  "$python" -c 'import sys
whole, part = (open(name, "rb").read() for name in sys.argv[1:3])
sys.exit(part not in whole)' "$@"
}
for font in "$@"; do
  carries "$exe" "$font" || fail "does not carry the font file $font whole"
done

[[ $failures -eq 0 ]] && echo "nox.exe: $(stat -c %s "$exe") bytes, GUI program, resources complete"
exit $((failures > 0))
