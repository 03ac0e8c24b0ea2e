#!/usr/bin/env bash
# Builds every libFuzzer target (every target named fuzz_*) with clang and the
# address and undefined-behaviour sanitizers, and runs each for FUZZ_SECONDS
# (default 10). Any crash, sanitizer report, leak or hang fails the run.
# Seeds are taken from a folder seeds/<target> anywhere under fuzz/.
# Usage: bash fuzz/run.sh <repository top>
set -euo pipefail

top=$(cd "${1:?usage: run.sh <repository top>}" && pwd)
build=${NOX_FUZZ_BUILD:-$top/build/fuzz}
seconds=${FUZZ_SECONDS:-10}
jobs=$(nproc 2>/dev/null || echo 2)

configure() {
  CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOX_FUZZ=ON -DNOX_TESTS=OFF -DNOX_BENCH=OFF \
    -DNOX_SANITIZE=address,undefined "$@"
}

# Qt stays on, for the window's and dialogs' targets, unless Qt is not there.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! configure -DNOX_WITH_QT=ON >"$log" 2>&1; then
  if grep -q 'Qt6' "$log"; then
    echo "Qt 6 not found: fuzzing the Qt-free targets only"
    configure -DNOX_WITH_QT=OFF >/dev/null
  else
    cat "$log" >&2
    exit 1
  fi
fi

# Every executable the build links whose name starts with fuzz_.
executables=$(ninja -C "$build" -t targets all | grep 'EXECUTABLE_LINKER' | sed 's/:.*//' |
  grep -E '(^|/)fuzz_[a-z0-9_]+$' | sort -u)
if [ -z "$executables" ]; then
  echo "no fuzz targets" >&2
  exit 1
fi
targets=$(for exe in $executables; do basename "$exe"; done)
# shellcheck disable=SC2086
cmake --build "$build" -j "$jobs" --target $targets

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for exe in $executables; do
  target=$(basename "$exe")
  exe="$build/$exe"
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts"
  mkdir -p "$corpus" "$artifacts"
  seeds=()
  while IFS= read -r dir; do seeds+=("$dir"); done < <(find "$top/fuzz" -type d -path "*/seeds/$target")
  echo "== $target for ${seconds} s"
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$corpus" "${seeds[@]}"
done
echo "Fuzzing passed: $(echo $targets | wc -w) targets, ${seconds} s each"
