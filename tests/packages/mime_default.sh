#!/usr/bin/env bash
# After the desktop entry and the MIME type are installed into a scratch
# XDG_DATA_HOME, as a desktop's package manager triggers do, a size sheet's
# type names Nox's entry, and a sheet is known by its name and by its content.
# The system folders stay in XDG_DATA_DIRS, as on a desktop: JSON is theirs.
# Usage: mime_default.sh DESKTOP_ENTRY MIME_XML SHEET
set -euo pipefail
entry=$1 mime=$2 sheet=$3
readonly type=application/x-nox-sheet
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/share XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_HOME=$home/config HOME=$home
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$XDG_DATA_HOME/applications" "$XDG_DATA_HOME/mime/packages" "$XDG_CONFIG_HOME"
cp "$entry" "$XDG_DATA_HOME/applications/"
cp "$mime" "$XDG_DATA_HOME/mime/packages/"
update-mime-database "$XDG_DATA_HOME/mime"
update-desktop-database "$XDG_DATA_HOME/applications"

status=0
default=$(xdg-mime query default "$type")
[ "$default" = "$(basename "$entry")" ] || { echo "FAIL: the default for $type is \"$default\""; status=1; }

# By its name, and, named .json as sheets were before, by its format member.
cp "$sheet" "$home/house.noxsheet"
cp "$sheet" "$home/house.json"
printf '{"format": "other"}\n' >"$home/other.json"
for file in house.noxsheet:$type house.json:$type other.json:application/json; do
  got=$(gio info -a standard::content-type "$home/${file%%:*}" | sed -n 's/^ *standard::content-type: //p')
  [ "$got" = "${file#*:}" ] || { echo "FAIL: ${file%%:*} is \"$got\", not ${file#*:}"; status=1; }
done
[ $status -ne 0 ] || echo "$type opens with $default, by name and by content"
exit $status
