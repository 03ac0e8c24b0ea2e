#!/usr/bin/env bash
# Makes the Windows packages from the built programs: the portable folder Nox/,
# its zip Nox-<version>-win64.zip and the installer Nox-<version>-setup.exe.
# Usage: package.sh DIST VERSION PUBLISHER PAGE NOX_EXE LOOKUP_EXE SOURCE_TOP
set -euo pipefail
[ $# -eq 7 ] || { echo "usage: package.sh DIST VERSION PUBLISHER PAGE NOX_EXE LOOKUP_EXE SOURCE_TOP" >&2; exit 2; }
version=$2 publisher=$3 page=$4 nox_exe=$5 lookup_exe=$6 top=$7
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$1"
dist=$(cd "$1" && pwd)
strip=x86_64-w64-mingw32-strip

if [ ! -f "$nox_exe" ]; then
  echo "package.sh: nox.exe is missing${nox_exe:+ at $nox_exe}: this build has no Windows program (win32/) yet" >&2
  exit 1
fi
[ -f "$lookup_exe" ] || { echo "package.sh: nox-lookup.exe is missing at $lookup_exe" >&2; exit 1; }

# The portable folder: the programs without their symbols, the tips beside
# nox.exe, where it reads them, and the licences.
folder=$dist/Nox
rm -rf "$folder"
mkdir -p "$folder"
"$strip" -o "$folder/nox.exe" "$nox_exe"
"$strip" -o "$folder/nox-lookup.exe" "$lookup_exe"
cp "$top/desktop/TIPOFDAY.TXT" "$folder/"
cp "$top/fonts/LICENSE-DejaVu.txt" "$folder/"
cp "$top/LICENSE" "$folder/"

zip_file=$dist/Nox-$version-win64.zip
rm -f "$zip_file"
(cd "$dist" && zip -q -r -X "$zip_file" Nox)

# The installer copies exactly the portable folder's files and its uninstaller
# removes exactly those, so both lists are written from the folder itself (a
# flat folder: the installer puts every file straight into the install folder).
nsis=$(mktemp -d)
trap 'rm -rf "$nsis"' EXIT
for path in "$folder"/*; do
  printf '  File "%s"\n' "$path" >>"$nsis/install.nsh"
  printf '  Delete "$INSTDIR\\%s"\n' "${path##*/}" >>"$nsis/uninstall.nsh"
done

makensis -V2 -INPUTCHARSET UTF8 \
  "-DVERSION=$version" "-DPUBLISHER=$publisher" "-DPAGE=$page" "-DLICENSE_FILE=$top/LICENSE" \
  "-DINSTALL_FILES=$nsis/install.nsh" "-DUNINSTALL_FILES=$nsis/uninstall.nsh" \
  "-DOUTFILE=$dist/Nox-$version-setup.exe" "$here/nox.nsi" >"$nsis/makensis.log" ||
  { cat "$nsis/makensis.log" >&2; exit 1; }
echo "Windows packages in $dist: Nox/, $(basename "$zip_file"), Nox-$version-setup.exe"
