#!/usr/bin/env bash
# `nox --pdf` as a user runs it, with no display: a sheet and a table written,
# their texts read back with pdftotext, bad arguments or a bad sheet file
# answered with one line on standard error and exit status 2, a file that
# cannot be written with one line and status 1.
# Usage: pdf-command.sh NOX OUTPUT-DIR
set -uo pipefail

nox=${1:?usage: pdf-command.sh NOX OUTPUT-DIR}
out=${2:?usage: pdf-command.sh NOX OUTPUT-DIR}
source "$(dirname "$0")/checks.sh"

cat >"$out/cli-sheet.json" <<'JSON'
{
  "format": "nox-sheet",
  "version": 1,
  "title": "Nhà chị Lan",
  "margin_mm": 5,
  "items": [
    {"label": "Cửa phòng ngủ 2", "object": "door", "lengths_mm": [810, 2120], "frame_mm": 40},
    {"label": "Bàn thờ treo", "object": "hanging-altar", "lengths_mm": [810, 480]}
  ]
}
JSON

# A sheet in Unicode: the title, labels, lengths, palaces and verdicts.
"$nox" --pdf "$out/cli-sheet.pdf" "$out/cli-sheet.json" --script unicode 2>"$out/err"
check "sheet written (status $?)" test -s "$out/cli-sheet.pdf"
text=$(pdftotext -layout "$out/cli-sheet.pdf" -)
for word in "Nhà chị Lan" "Cửa phòng ngủ 2" "Bàn thờ treo" "Kích thước (mm): 810" "2120" \
  "Lỗ tường (mm): 895" "Nhân lộc" "Quý nhân" "Đánh giá: Tốt" "1/1"; do
  check "sheet text '$word'" grep -qF "$word" <<<"$text"
done
check "sheet fonts embedded" bash -c "pdffonts '$out/cli-sheet.pdf' | tail -n +3 | awk '{ if (\$(NF-4) != \"yes\") bad = 1 } END { exit bad }'"

# A table in no accents, the stored script's default.
"$nox" --pdf "$out/cli-table.pdf" --good 522 700 1500
check "table written" test -s "$out/cli-table.pdf"
text=$(pdftotext -layout "$out/cli-table.pdf" -)
for word in "Co tot tren thuoc 52" "tu 700 den 1500 mm" "718" "848" "Thien tai, Nhan loc"; do
  check "table text '$word'" grep -qF "$word" <<<"$text"
done

# Bad arguments and a bad sheet: status 2, one line, no file.
printf '{"format": "nox-sheet", "version": 1, "items": [' >"$out/broken.json"
while read -r -a arguments; do
  rm -f "$out/bad.pdf"
  "$nox" "${arguments[@]}" >"$out/stdout" 2>"$out/err"
  status=$?
  check "'${arguments[*]}': status 2, not $status" test "$status" -eq 2
  check "'${arguments[*]}': one line" test "$(wc -l <"$out/err")" -eq 1
  check "'${arguments[*]}': nothing on standard output" test ! -s "$out/stdout"
  check "'${arguments[*]}': no file" test ! -e "$out/bad.pdf"
done <<EOF_ARGS
--pdf
--pdf $out/bad.pdf
--pdf $out/bad.pdf --good 600 0 100
--pdf $out/bad.pdf --good 522 10 0
--pdf $out/bad.pdf --good 522 zero 100
--pdf $out/bad.pdf $out/missing.json
--pdf $out/bad.pdf $out/broken.json
EOF_ARGS

# A file that cannot be written: status 1, one line.
"$nox" --pdf "$out/no-such-folder/x.pdf" --good 522 700 800 2>"$out/err"
status=$?
check "unwritable: status 1, not $status" test "$status" -eq 1
check "unwritable: one line" test "$(wc -l <"$out/err")" -eq 1

echo "$passes passed, $failures failed"
test "$failures" -eq 0
