#!/usr/bin/env bash
# The performance report: builds the release tree and the Windows programs,
# runs the project's benchmarks, measures start-up, memory and idle CPU under
# Xvfb beside a bare Qt window and nox.exe under Wine beside a bare Win32
# window, and writes the report as Markdown to docs/performance.md, keeping
# that file's notes under "Reading the figures", which are written by hand.
# Usage: bash bench/report.sh [<repo-top>]   (progress goes to stderr)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "${1:-$here/..}" && pwd)
build=$top/build/release
report=$top/docs/performance.md
readonly STARTUP_RUNS=15
# Under Wine a start varies more from run to run (by a sixth on this machine).
readonly WINE_STARTUP_RUNS=31
readonly MEMORY_RUNS=5
readonly IDLE_SETTLE_SECONDS=2
readonly IDLE_SECONDS=10
readonly BENCH_REPETITIONS=5
readonly SCREEN=1280x800x24

note() { echo "report: $*" >&2; }

note "building $build"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
cmake --build "$build" >&2
note "building the Windows programs in $top/build/windows"
bash "$top/setup.sh" windows >&2
cmake --build "$top/build/windows" --target reference_window_win32 nox_view_timings >&2

work=$(mktemp -d "${TMPDIR:-/tmp}/nox-report.XXXXXX")
xvfb_pid=""
idle_pid=""
cleanup() {
  [ -n "$idle_pid" ] && kill "$idle_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$work/stage" >/dev/null
nox=$work/stage/bin/nox
reference=$build/bench/reference/reference_window
[ -x "$nox" ] || { note "no installed bin/nox"; exit 1; }
[ -x "$reference" ] || { note "no reference window at $reference"; exit 1; }

# Settings and runtime files of the measured runs stay in the scratch folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mebibytes() { awk -v b="$1" 'BEGIN { printf "%.2f", b / 1048576 }'; }
kb_in_mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
within() { awk -v v="$1" -v goal="$2" 'BEGIN { print (v <= goal) ? "yes" : "**no**" }'; }

# --- Google Benchmark figures -------------------------------------------------
# Each binary reports the median of its repetitions as a row "name, real ns, CPU ns,
# ns per item (from items processed), other counters". The project's counters are
# inverted rates, that is seconds per call or per frame, and are shown as times.
bench_rows=$work/bench.tsv
# The pages benchmark leaves its last PDFs here, to be weighed.
export NOX_BENCH_PDF_DIR=$work/pdf
mkdir -p "$NOX_BENCH_PDF_DIR"
: >"$bench_rows"
while IFS= read -r binary; do
  note "running $(basename "$binary")"
  QT_QPA_PLATFORM=offscreen "$binary" --benchmark_repetitions="$BENCH_REPETITIONS" \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/bench.json" 2>/dev/null
  /usr/bin/python3 - "$work/bench.json" >>"$bench_rows" <<'PY'
import json, sys
ns_per_unit = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
known = {"name", "family_index", "per_family_instance_index", "run_name", "run_type",
         "repetitions", "repetition_index", "threads", "aggregate_name", "aggregate_unit",
         "iterations", "real_time", "cpu_time", "time_unit", "items_per_second",
         "bytes_per_second", "label", "error_occurred", "error_message"}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    f = ns_per_unit[b["time_unit"]]
    item = f"{1e9 / b['items_per_second']:.6g}" if b.get("items_per_second") else ""
    counters = " ".join(f"{k}={v * 1e9:.6g}" for k, v in b.items()
                        if k not in known and isinstance(v, (int, float)))
    print(f"{b['run_name']}\t{b['real_time'] * f:.6g}\t{b['cpu_time'] * f:.6g}\t{item}\t{counters}")
PY
done < <(find "$build/bench" -type f -executable -name '*bench*' | sort)

# bench_ns COLUMN PATTERN: the largest figure in ns of that column (3 CPU time per
# iteration, 4 time per item) among the benchmarks whose names match (one per
# script where a benchmark runs in each script), nothing if none does.
bench_ns() {
  awk -F'\t' -v c="$1" -v p="$2" '$1 ~ p && $c != "" && (n == "" || $c + 0 > n + 0) { n = $c }
    END { if (n != "") print n }' "$bench_rows"
}

# --- Runs under Xvfb ------------------------------------------------------------
Xvfb -displayfd 3 -screen 0 "$SCREEN" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display")
export QT_QPA_PLATFORM=xcb

# Start-up: exec to the first painted frame, both programs alternately.
note "start-up, $STARTUP_RUNS runs each"
for ((i = 0; i < STARTUP_RUNS; i++)); do
  /usr/bin/python3 "$here/firstframe.py" "$nox" >>"$work/startup-nox" 2>/dev/null ||
    note "a start-up run of Nox failed"
  /usr/bin/python3 "$here/firstframe.py" "$reference" >>"$work/startup-reference" 2>/dev/null ||
    note "a start-up run of the reference failed"
  /usr/bin/python3 "$here/firstframe.py" "$reference" --label >>"$work/startup-label" 2>/dev/null ||
    note "a start-up run of the reference with a label failed"
done
startup_nox=$(median <"$work/startup-nox")
startup_reference=$(median <"$work/startup-reference")
startup_label=$(median <"$work/startup-label")

# Peak resident memory up to the first frame and a clean close.
note "peak memory, $MEMORY_RUNS runs each"
peak_kb() {  # COMMAND [ARGS...]
  local i
  for ((i = 0; i < MEMORY_RUNS; i++)); do
    /usr/bin/python3 "$here/firstframe.py" /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>&1 ||
      note "a memory run of $* failed"
    sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$work/time.txt"
  done | median
}
rss_nox=$(peak_kb "$nox")
rss_reference=$(peak_kb "$reference")
rss_label=$(peak_kb "$reference" --label)

# Idle CPU: the window open and the pointer still, first over the window's
# middle, then outside it in the screen's far corner, where the program has to
# ask the display server where the pointer is.
note "idle CPU over $IDLE_SECONDS s, twice"
"$nox" >/dev/null 2>&1 &
idle_pid=$!
window=$(timeout 15 xdotool search --sync --onlyvisible --pid "$idle_pid" --name . | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
screen_width=${SCREEN%%x*}
screen_height=${SCREEN#*x}
screen_height=${screen_height%%x*}
# Run time in ns of all the program's threads, from the scheduler's own count,
# which is exact where utime and stime are sampled at each clock tick.
cpu_ns() { cat "/proc/$idle_pid/task"/*/schedstat | awk '{ ns += $1 } END { printf "%.0f", ns }'; }
idle_percent_with_pointer_at() {  # X Y
  xdotool mousemove --sync "$1" "$2"
  sleep "$IDLE_SETTLE_SECONDS"
  local before after
  before=$(cpu_ns)
  sleep "$IDLE_SECONDS"
  after=$(cpu_ns)
  awk -v d=$((after - before)) -v s="$IDLE_SECONDS" 'BEGIN { printf "%.2f", d / 1e9 / s * 100 }'
}
idle_percent=$(idle_percent_with_pointer_at $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))
idle_outside_percent=$(idle_percent_with_pointer_at $((screen_width - 1)) $((screen_height - 1)))
kill "$idle_pid"
wait "$idle_pid" 2>/dev/null || true
idle_pid=""

# nox.exe under Wine, in the same X server.
note "nox.exe under Wine"
bash "$here/wine-figures.sh" "$top" "$WINE_STARTUP_RUNS" >"$work/wine-figures"
source "$work/wine-figures"

# --- The report -----------------------------------------------------------------
cpu_model=$(lscpu | sed -n 's/^Model name:[[:space:]]*//p' | head -n 1)
cpus=$(lscpu | sed -n 's/^CPU(s):[[:space:]]*//p' | head -n 1)
cores=$(lscpu | awk -F: '/^Core\(s\) per socket/ { c = $2 } /^Socket\(s\)/ { s = $2 } END { print c * s }')
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown)

# The measured sections go to a scratch file first, so that a run that fails
# halfway leaves the last report as it was.
{
cat <<EOF
# Performance

Measured with \`bash bench/report.sh\` on $(date -u +%Y-%m-%d).
Machine: $cpu_model, $cores cores, $cpus logical CPUs, $(uname -sr); Qt $qt_version; release build (GCC $(gcc -dumpversion)); Xvfb $SCREEN.
The script writes this file anew at each run, all but the notes under
"Reading the figures", which are written by hand and kept as they stand.

## Benchmarks (Google Benchmark, median of $BENCH_REPETITIONS repetitions)

| benchmark | wall time per iteration | CPU time per iteration | CPU time per item | per counted unit |
|---|---:|---:|---:|---|
EOF
awk -F'\t' '
  function fmt(ns) { return ns >= 1e6 ? sprintf("%.3f ms", ns / 1e6) : ns >= 1e3 ? sprintf("%.2f µs", ns / 1e3) : sprintf("%.1f ns", ns) }
  {
    units = ""
    n = split($5, counters, " ")
    for (i = 1; i <= n; i++) {
      split(counters[i], kv, "=")
      units = units (i > 1 ? ", " : "") kv[1] ": " fmt(kv[2])
    }
    printf "| `%s` | %s | %s | %s | %s |\n", $1, fmt($2), fmt($3), $4 == "" ? "" : fmt($4), units
  }' "$bench_rows"

cat <<EOF

## Start-up, memory and idle CPU under Xvfb

Start-up runs from just before the exec to the first X DAMAGE report on one of
the program's windows, that is its first painted frame (\`bench/firstframe.py\`);
Nox and the reference, a bare Qt \`QWidget\` of the main window's size that quits
on its first paint (\`bench/reference\`), are measured the same way, alternately,
and so is that window showing one short label ("Nox"), the least that any
window showing text pays for its fonts;
Nox starts from the settings its previous run stored, as it does for a user.
Peak memory is \`/usr/bin/time -v\`'s "Maximum resident set size" of runs that
end at the first frame (the reference quits, Nox is asked to close as by its
close box). Idle CPU is the run time of all the program's threads from
\`/proc/<pid>/task/*/schedstat\` over $IDLE_SECONDS s with the window open and
the pointer still, over the window and outside it.

| figure | measured | bare Qt window | ratio |
|---|---:|---:|---:|
| Nox, start-up to first frame (median of $STARTUP_RUNS) | $startup_nox ms | $startup_reference ms | $(ratio "$startup_nox" "$startup_reference") |
| Nox, peak resident memory (median of $MEMORY_RUNS) | $(kb_in_mb "$rss_nox") MB | $(kb_in_mb "$rss_reference") MB | $(ratio "$rss_nox" "$rss_reference") |
| the bare window with one label, start-up to first frame | $startup_label ms | $startup_reference ms | $(ratio "$startup_label" "$startup_reference") |
| the bare window with one label, peak resident memory | $(kb_in_mb "$rss_label") MB | $(kb_in_mb "$rss_reference") MB | $(ratio "$rss_label" "$rss_reference") |
| Nox, idle CPU over $IDLE_SECONDS s, the pointer over the window | $idle_percent % of one core | | |
| Nox, idle CPU over $IDLE_SECONDS s, the pointer outside the window | $idle_outside_percent % of one core | | |

## nox.exe under Wine

Wine: $wine_version, in the same Xvfb. Start-up runs from just before
\`wine64 nox.exe\` is executed to the first X DAMAGE report on one of its windows
(\`bench/firstframe.py\`), alternately with the reference, a bare Win32 window
of the main window's size that shows one label (\`bench/reference-win32\`),
in one prefix whose server stays running, after one unmeasured start of each,
each start 0.3 s after the program before it has exited; both figures
include Wine's own start of a process. Under Wine each control
reaches the screen as soon as it has painted itself, so nox.exe's first frame
is its frame and menu bar with the dimension box's caret, and the controls
follow over some milliseconds; the settled frame is the last one drawn before
100 ms without any, once the whole window is on the screen (with the pointer
over the view, that includes the position read-out). The full draw is one
\`DrawRuler\` of the view at its designed size (920 x 409 pixels at 96 dpi)
into nox.exe's GDI surface, in each script; the drag step is the real main
window's drag timer tick after a pointer move of 3 mm, up to the repainted
view (\`bench/win32\`, median of 201 runs of each). Once its queue first
empties after the first frame, nox.exe makes its tip window, About dialog and
size sheet hidden, one step at each empty queue (the sheet in two): that load
is timed on a new main window each time (median of 31), and with it the
longest step, the longest that input coming meanwhile waits. The size sheet's opening
runs from the main window's menu command to the sheet window and its controls
painted (the messages the showing queued, handled): at its first opening
after that load, of a new main window each time (median of 31), and shown
again once hidden (median of 201); the sheet is empty. A sheet of
$big_sheet_items items ($(mebibytes "$big_sheet_bytes") MB, \`bench/sheets/big-sheet.py\`) opens as
\`nox.exe FILE\` opens it, from the request to its window and lines painted,
after the hidden windows (median of 9). The size is that of the shipped nox.exe
(stripped, both fonts embedded).

| figure | measured | bare Win32 window with one label | ratio |
|---|---:|---:|---:|
| nox.exe, start-up to first frame (median of $WINE_STARTUP_RUNS) | $wine_startup_nox ms | $wine_startup_reference ms | $(ratio "$wine_startup_nox" "$wine_startup_reference") |
| nox.exe, start-up to the settled frame (median of $WINE_STARTUP_RUNS) | $wine_settled_nox ms | $wine_settled_reference ms | $(ratio "$wine_settled_nox" "$wine_settled_reference") |
| nox.exe, full draw of the view through GDI, no accents / Unicode / TCVN3 | $full_draw_us_0 / $full_draw_us_1 / $full_draw_us_2 µs | | |
| nox.exe, one drag step to the repainted view | $(awk -v us="$drag_step_us" 'BEGIN { printf "%.2f", us / 1000 }') ms | | |
| nox.exe, the hidden windows made after the first frame (tip, About, size sheet), all / the longest step | $(awk -v a="$hidden_windows_load_us" -v b="$hidden_windows_longest_step_us" 'BEGIN { printf "%.1f / %.1f", a / 1000, b / 1000 }') ms | | |
| nox.exe, the size sheet from the menu command to its window painted, first opening / shown again | $(awk -v a="$sheet_first_open_us" -v b="$sheet_open_again_us" 'BEGIN { printf "%.1f / %.1f", a / 1000, b / 1000 }') ms | | |
| nox.exe, a sheet of $big_sheet_items items from the request to its window painted | $(awk -v us="$sheet_file_open_us" 'BEGIN { printf "%.1f", us / 1000 }') ms | | |
| nox.exe, file size | $(mebibytes "$nox_exe_bytes") MB | | |

## Goals

| goal | measured | met |
|---|---|---|
EOF

goal_row() {  # goal_row TEXT MEASURED VALUE LIMIT
  if [ -n "$3" ]; then
    echo "| $1 | $2 | $(within "$3" "$4") |"
  else
    echo "| $1 | no such benchmark | **no** |"
  fi
}
lookup=$(bench_ns 4 '^PalaceRecordAt')
draw=$(bench_ns 3 '^FullDraw')
clear=$(bench_ns 3 '^BareClear')
goal_row "look-up ≤ 20 ns per call" "$(awk -v n="${lookup:-0}" 'BEGIN { printf "%.1f ns", n }')" "$lookup" 20
goal_row "full draw ≤ 0.5 ms" "$(awk -v n="${draw:-0}" 'BEGIN { printf "%.3f ms", n / 1e6 }')" \
  "$(awk -v n="${draw:-}" 'BEGIN { if (n != "") print n / 1e6 }')" 0.5
if [ -n "$draw" ] && [ -n "$clear" ]; then
  goal_row "full draw ≤ 20 × the bare clear" "$(ratio "$draw" "$clear") ×" "$(ratio "$draw" "$clear")" 20
else
  goal_row "full draw ≤ 20 × the bare clear" "" "" 20
fi
pdf_ms=$(awk -v n="$(bench_ns 2 '^SheetOfTenPagesToPdf')" 'BEGIN { if (n != "") print n / 1e6 }')
goal_row "a 10-page sheet to PDF ≤ 300 ms" "${pdf_ms:-?} ms" "$pdf_ms" 300
pdf_bytes=$(stat -c %s "$NOX_BENCH_PDF_DIR/sheet-10-pages.pdf" 2>/dev/null || true)
goal_row "the 10-page sheet's PDF ≤ 1 MB" "$(mebibytes "${pdf_bytes:-0}") MB" \
  "$([ -n "$pdf_bytes" ] && mebibytes "$pdf_bytes")" 1
# Start-up and memory are held against the bare window with one label, the
# least that a window showing any text pays for its fonts.
goal_row "Nox's start-up to its first frame ≤ 1.3 × the bare Qt window with one label" \
  "$(ratio "$startup_nox" "$startup_label") × ($startup_nox against $startup_label ms)" \
  "$(ratio "$startup_nox" "$startup_label")" 1.3
goal_row "Nox's peak memory ≤ 1.2 × the bare Qt window with one label" \
  "$(ratio "$rss_nox" "$rss_label") × ($(kb_in_mb "$rss_nox") against $(kb_in_mb "$rss_label") MB)" \
  "$(ratio "$rss_nox" "$rss_label")" 1.2
goal_row "idle CPU ≤ 0.5 % of one core, the pointer over the window" "$idle_percent %" "$idle_percent" 0.5
goal_row "nox.exe's start-up under Wine to its first frame ≤ 1.3 × the bare Win32 window with one label" \
  "$(ratio "$wine_startup_nox" "$wine_startup_reference") × ($wine_startup_nox against $wine_startup_reference ms)" \
  "$(ratio "$wine_startup_nox" "$wine_startup_reference")" 1.3
wine_draw_ms=$(awk -v a="$full_draw_us_0" -v b="$full_draw_us_1" -v c="$full_draw_us_2" \
  'BEGIN { m = a; if (b > m) m = b; if (c > m) m = c; printf "%.3f", m / 1000 }')
goal_row "full draw through GDI under Wine ≤ 1 ms" "$wine_draw_ms ms" "$wine_draw_ms" 1
sheet_open=$(bench_ns 2 '^FirstOpening')
goal_row "the size sheet open ≤ 50 ms after the click (first opening, offscreen)" \
  "$(awk -v n="${sheet_open:-0}" 'BEGIN { printf "%.1f ms", n / 1e6 }')" \
  "$(awk -v n="${sheet_open:-}" 'BEGIN { if (n != "") print n / 1e6 }')" 50
wine_sheet_ms=$(awk -v us="$sheet_first_open_us" 'BEGIN { printf "%.1f", us / 1000 }')
goal_row "nox.exe's size sheet open ≤ 50 ms after the menu command under Wine (first opening)" \
  "$wine_sheet_ms ms" "$wine_sheet_ms" 50
wine_big_sheet_ms=$(awk -v us="$sheet_file_open_us" 'BEGIN { printf "%.1f", us / 1000 }')
goal_row "nox.exe shows a sheet of $big_sheet_items items ≤ 500 ms after the request under Wine" \
  "$wine_big_sheet_ms ms" "$wine_big_sheet_ms" 500
wine_step_ms=$(awk -v us="$hidden_windows_longest_step_us" 'BEGIN { printf "%.1f", us / 1000 }')
goal_row "input after nox.exe's first frame waits ≤ 50 ms for its hidden windows under Wine (the longest step)" \
  "$wine_step_ms ms" "$wine_step_ms" 50
goal_row "nox.exe ≤ 4 MB with the fonts" "$(mebibytes "$nox_exe_bytes") MB" "$(mebibytes "$nox_exe_bytes")" 4
} >"$work/performance.md"

# The hand-written notes of the last report, from their heading to the end.
if [ -f "$report" ] && grep -q '^## Reading the figures$' "$report"; then
  { echo; sed -n '/^## Reading the figures$/,$p' "$report"; } >>"$work/performance.md"
fi
mv "$work/performance.md" "$report"
note "wrote $report"
