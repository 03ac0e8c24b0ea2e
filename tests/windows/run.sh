#!/usr/bin/env bash
# The shipped Windows programs, as `bash setup.sh windows` leaves them in
# build/windows/dist/Nox: their imports, nox-lookup.exe under Wine against the
# native nox-lookup of the release build, nox.exe's answers to --version and
# bad arguments (written to a redirected output) against the native nox's, its
# help (nox's without --pdf, which nox.exe leaves to Windows' PDF printer), and
# the resources nox.exe carries.
# Usage: bash tests/windows/run.sh <repository top>
set -uo pipefail
top=$(cd "${1:?usage: run.sh <repository top>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
folder=$top/build/windows/dist/Nox
native=$top/build/release/tools/nox-lookup/nox-lookup
native_nox=$top/build/release/app/nox

for program in "$folder/nox.exe" "$folder/nox-lookup.exe" "$native" "$native_nox"; do
  [ -f "$program" ] || { echo "FAIL: no $program; run bash setup.sh windows and the release build first"; exit 1; }
done
source "$top/tests/wine-server.sh"
status=0
bash "$here/imports.sh" "$folder/nox.exe" "$folder/nox-lookup.exe" || status=1
bash "$here/lookup.sh" "$native" "$folder/nox-lookup.exe" || status=1
# Error lines that quote a long option, or one that holds control characters.
long_option=--$(printf 'a%.0s' {1..300})
bash "$here/lookup.sh" "$native_nox" "$folder/nox.exe" --version --bogus "a.noxsheet b.noxsheet" \
  "$long_option" $'--\e]0;owned\a' $'-\xe2\x80\xaex' || status=1
prefix=$(mktemp -d)
help=$(WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY= \
  timeout 60 /usr/lib/wine/wine64 "$folder/nox.exe" --help | tr -d '\r')
stop_wine_server "$prefix"
rm -rf "$prefix"
if grep -q '^Usage: nox \[FILE\]' <<<"$help" && grep -q -- '--version' <<<"$help" && ! grep -q -- '--pdf' <<<"$help"; then
  echo "PASS nox.exe --help (no --pdf)"
else
  echo "FAIL nox.exe --help: \"$(head -c 200 <<<"$help")\""
  status=1
fi
# What nox.exe carries: its manifest, version, icon and fonts.
ctest --test-dir "$top/build/windows" -R '^win32\.' --output-on-failure || status=1
exit $status
