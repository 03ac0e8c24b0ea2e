#!/usr/bin/env bash
# `nox --pdf` as a user runs it, with no display: a sheet and a table written,
# their texts read back with pdftotext, bad arguments, a bad sheet file or a
# PDF that cannot be written answered with one line on standard error and
# exit status 2; the sheet is never written over, an old PDF never lost.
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

# A table from a program that has never stored a script: Unicode. FROM and
# TO in millimetres, centimetres (a bare number) or metres alike.
rm -rf "$XDG_CONFIG_HOME"
for range in "700mm 1500mm" "70 150" "0,7m 1.5m"; do
  rm -f "$out/cli-table.pdf"
  # shellcheck disable=SC2086 # the two lengths
  "$nox" --pdf "$out/cli-table.pdf" --good 522 $range
  check "table $range written" test -s "$out/cli-table.pdf"
  text=$(pdftotext -layout "$out/cli-table.pdf" -)
  for word in "Cỡ tốt trên thước 52" "từ 700 đến 1500 mm" "718" "848" "Thiên tài, Nhân lộc"; do
    check "table $range text '$word'" grep -qF "$word" <<<"$text"
  done
done

# The options in any order, either word for the script without accents.
for arguments in "--pdf $out/cli-any.pdf --script no-accents $out/cli-sheet.json" \
  "$out/cli-sheet.json --script plain --pdf $out/cli-any.pdf"; do
  rm -f "$out/cli-any.pdf"
  # shellcheck disable=SC2086 # the arguments, none with a space
  "$nox" $arguments 2>"$out/err"
  check "'$arguments' written" test -s "$out/cli-any.pdf"
  check "'$arguments' in no accents" grep -qF "Nha chi Lan" <<<"$(pdftotext -layout "$out/cli-any.pdf" -)"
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
--pdf $out/bad.pdf --good 522 0 1501
--pdf $out/bad.pdf --good 522 0 10ft
--pdf $out/bad.pdf $out/cli-sheet.json --good 522 0 10
--pdf $out/bad.pdf --good 522 zero 100
--pdf $out/bad.pdf $out/missing.json
--pdf $out/bad.pdf $out/broken.json
EOF_ARGS

# A file that cannot be written: status 2, one line.
"$nox" --pdf "$out/no-such-folder/x.pdf" --good 522 700mm 800mm 2>"$out/err"
status=$?
check "unwritable: status 2, not $status" test "$status" -eq 2
check "unwritable: one line" test "$(wc -l <"$out/err")" -eq 1

# The sheet as its own output, by its name, a link or a hard link: refused,
# the sheet byte for byte as it was.
mkdir -p "$out/same" && rm -f "$out/same/"*
cp "$out/cli-sheet.json" "$out/same/house.noxsheet"
ln -s house.noxsheet "$out/same/link.pdf"
ln "$out/same/house.noxsheet" "$out/same/hard.pdf"
for output in house.noxsheet link.pdf hard.pdf ./../same/house.noxsheet; do
  "$nox" --pdf "$out/same/$output" "$out/same/house.noxsheet" 2>"$out/err"
  status=$?
  check "sheet as its own output $output: status 2, not $status" test "$status" -eq 2
  check "sheet as its own output $output: one line" test "$(wc -l <"$out/err")" -eq 1
  check "sheet as its own output $output: sheet unchanged" \
    cmp -s "$out/cli-sheet.json" "$out/same/house.noxsheet"
done
check "the link stays a link" test -L "$out/same/link.pdf"

# A pipe as the output: refused at once, never opened (which would wait for a reader).
rm -f "$out/pipe.pdf" && mkfifo "$out/pipe.pdf"
timeout 20 "$nox" --pdf "$out/pipe.pdf" --good 522 700mm 800mm 2>"$out/err"
status=$?
check "pipe: status 2, not $status" test "$status" -eq 2
check "pipe: one line" test "$(wc -l <"$out/err")" -eq 1
check "pipe: still a pipe" test -p "$out/pipe.pdf"

# An old good PDF survives a write that fails (a file size limit stands for a
# full disk) and one that is killed on the way (the same limit's signal).
mkdir -p "$out/kept" && rm -rf "$out/kept" && mkdir "$out/kept"
"$nox" --pdf "$out/kept/good.pdf" --good 522 700mm 800mm 2>"$out/err"
cp "$out/kept/good.pdf" "$out/good-copy.pdf"
size_limit_kib=4
(ulimit -f "$size_limit_kib"; trap '' XFSZ; exec "$nox" --pdf "$out/kept/good.pdf" --good all 0 15m) 2>"$out/err"
status=$?
check "full disk: status 2, not $status" test "$status" -eq 2
check "full disk: one line" test "$(wc -l <"$out/err")" -eq 1
check "full disk: the old PDF kept" cmp -s "$out/good-copy.pdf" "$out/kept/good.pdf"
check "full disk: nothing left beside" test "$(ls -A "$out/kept")" = good.pdf
# (In a shell of its own, which says its word on the signal to nobody.)
bash -c 'ulimit -f "$1"; "$2" --pdf "$3" --good all 0 15m; exit $?' _ \
  "$size_limit_kib" "$nox" "$out/kept/good.pdf" 2>/dev/null
status=$?
check "killed: by the signal, not $status" test "$status" -gt 128
check "killed: the old PDF kept" cmp -s "$out/good-copy.pdf" "$out/kept/good.pdf"
check "killed: its twin left" test "$(ls -A "$out/kept" | wc -l)" -eq 2
# The next write, once the twin is old, removes it.
find "$out/kept" -name '.nox-*' -exec touch -d '1 hour ago' {} +
"$nox" --pdf "$out/kept/good.pdf" --good 522 700mm 900mm 2>"$out/err"
check "the next write removes the twin" test "$(ls -A "$out/kept")" = good.pdf

echo "$passes passed, $failures failed"
test "$failures" -eq 0
