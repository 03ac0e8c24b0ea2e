#!/usr/bin/env bash
# The Debian package, as `bash setup.sh deb` makes it from the release build:
# lintian finds no error in it; unpacked with dpkg -x into a scratch root it
# holds every file it should, its metadata validate, its manual pages cover
# --help; and the unpacked program, on the system's Qt, opens its window and
# a size sheet given on its command line in Xvfb.
# Usage: bash tests/packages/run.sh <repository top>   (after the release build)
set -uo pipefail
top=$(cd "${1:?usage: bash tests/packages/run.sh <repository top>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
build=$top/build/release
readonly SCREEN=1280x800x24
readonly WINDOW_WAIT_SECONDS=20
# At a first start the program is in the script without accents.
readonly MAIN_TITLE='Nox - Tra thuoc Lo Ban'

work=$(mktemp -d "${TMPDIR:-/tmp}/nox-packages.XXXXXX")
source "$top/e2e/runner.sh"
nox_pid=""
cleanup() {
  [ -z "$nox_pid" ] || kill "$nox_pid" 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
deb=$build/nox_${version}_amd64.deb
[ -f "$deb" ] || { echo "FAIL: no $deb"; exit 1; }
echo "package: $deb"

echo "lintian:"
lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' | sed 's/^/  /'
[ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian reports errors"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || fail "Depends is \"$depends\""

root=$work/root
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x"; exit 1; }
for file in bin/nox bin/nox-lookup bin/TIPOFDAY.TXT \
  share/doc/nox/LICENSE share/doc/nox/LICENSE-DejaVu.txt share/doc/nox/copyright share/doc/nox/changelog.gz \
  share/man/man1/nox.1.gz share/man/man1/nox-lookup.1.gz \
  share/applications/org.example.nox.desktop share/metainfo/org.example.nox.metainfo.xml \
  share/mime/packages/nox-sheet.xml share/bash-completion/completions/nox-lookup \
  share/icons/hicolor/scalable/apps/nox.svg share/icons/hicolor/256x256/apps/nox.png; do
  [ -f "$root/usr/$file" ] || fail "the package has no /usr/$file"
done
[ -z "$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "the package installs outside /usr"

# The metadata with the desktop entry and icon it names, as a software centre reads them.
appstreamcli validate-tree --no-net "$root" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$work/appstream.log")"
problems=$(desktop-file-validate "$root/usr/share/applications/org.example.nox.desktop")
[ -z "$problems" ] || fail "desktop-file-validate: $problems"
for program in nox nox-lookup; do
  bash "$here/help_in_man.sh" "$root/usr/bin/$program" "$root/usr/share/man/man1/$program.1.gz" >/dev/null ||
    fail "the installed manual page of $program does not cover its --help"
done
[ "$("$root/usr/bin/nox" --version)" = "nox $version" ] || fail "nox --version says \"$("$root/usr/bin/nox" --version)\""

# The unpacked program on the system's Qt, with a settings folder of its own.
start_xvfb || { echo "FAIL: $why"; exit 1; }
mkdir -p "$work/home"
cp "$here/house.noxsheet" "$work/house.noxsheet"
QT_QPA_PLATFORM=xcb HOME=$work/home XDG_CONFIG_HOME=$work/home/.config "$root/usr/bin/nox" "$work/house.noxsheet" >"$work/nox.log" 2>&1 &
nox_pid=$!
# window_named PATTERN: waits for a visible window whose title matches.
window_named() {
  local tries
  for ((tries = 0; tries < WINDOW_WAIT_SECONDS * 10; tries++)); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    kill -0 "$nox_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
window_named "^$MAIN_TITLE\$" || fail "no main window titled \"$MAIN_TITLE\": $(tail -n 3 "$work/nox.log")"
# The sheet window is named after the sheet's title, "Nhà anh Minh".
window_named '^Nhà anh Minh - ' || fail "no sheet window of house.noxsheet; visible: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
kill "$nox_pid" 2>/dev/null
wait "$nox_pid" 2>/dev/null
nox_pid=""

[ $status -ne 0 ] || echo "the package is sound and its program starts"
exit $status
