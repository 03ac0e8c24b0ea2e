#!/usr/bin/env bash
# Set-up for a Debian machine: installs what is missing, builds, then starts Nox
# ("run"), runs every test headless ("test"), makes the Debian package
# build/release/nox_<version>_amd64.deb ("deb") or the Windows packages under
# build/windows/dist ("windows").
set -euo pipefail
cd "$(dirname "$0")"
top=$PWD
jobs=$(nproc 2>/dev/null || echo 2)

# What building and starting the program needs, and what the tests add to it.
run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev nlohmann-json3-dev
  googletest libbenchmark-dev
  python3-fonttools fonts-dejavu-core
  x11-utils
)
# dpkg-shlibdeps works out the package's dependencies; CPack finds the
# programs with file.
deb_packages=(dpkg-dev file)
windows_packages=(
  cmake ninja-build g++ g++-mingw-w64-x86-64
  python3-fonttools fonts-dejavu-core
  nlohmann-json3-dev nsis zip
)
test_packages=(
  xvfb xauth xdotool imagemagick desktop-file-utils
  lintian appstream xdg-utils shared-mime-info libglib2.0-bin
  clang libclang-rt-14-dev clang-format
  wine64 poppler-utils
)

# install_missing PACKAGE...
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_build DIR [cmake options...]
configure_build() {
  local dir=$1; shift
  cmake -S "$top" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# nox.exe and nox-lookup.exe cross-compiled, and the portable folder, its zip
# and the installer made from them.
build_windows() {
  cmake -S "$top" -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DNOX_WITH_QT=OFF >/dev/null
  cmake --build build/windows -j "$jobs" --target windows_packages
}

# The Debian package from the release build.
build_deb() {
  configure_build build/release -DCMAKE_BUILD_TYPE=Release
  (cd build/release && cpack -G DEB)
}

phase() { printf '\n==== %s\n' "$*"; }

run_tests() {
  export QT_QPA_PLATFORM=offscreen
  phase "House style (clang-format)"
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

  phase "Release build and tests"
  configure_build build/release -DCMAKE_BUILD_TYPE=Release
  ctest --test-dir build/release --output-on-failure -j "$jobs"

  phase "AddressSanitizer and UndefinedBehaviorSanitizer build and tests"
  # -O1 with line tables only: reports keep their file and line, and the
  # build takes little more than half the time of -O2 with full debug data.
  configure_build build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    -DNOX_SANITIZE=address,undefined -DNOX_BENCH=OFF
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/asan --output-on-failure -j "$jobs"

  phase "Windows programs and packages"
  build_windows

  for step in tests/packages/run.sh tests/run-wine.sh tests/windows/run.sh fuzz/run.sh e2e/run.sh e2e/wine/run.sh; do
    phase "$step"
    bash "$step" "$top"
  done
  phase "All tests passed"
}

main() {
  case "${1:-}" in
    run)
      install_missing "${run_packages[@]}"
      configure_build build/release -DCMAKE_BUILD_TYPE=Release
      # One clear line instead of the toolkit's error when there is no display.
      if [ -z "${WAYLAND_DISPLAY:-}" ] && { [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; }; then
        echo "Nox needs a display and none $( [ -n "${DISPLAY:-}" ] && echo "answers at $DISPLAY" || echo "is set"); to start it without one: xvfb-run -s '-screen 0 1280x800x24' build/release/app/nox"
        exit 1
      fi
      exec build/release/app/nox
      ;;
    test)
      install_missing "${run_packages[@]}" "${deb_packages[@]}" "${windows_packages[@]}" "${test_packages[@]}"
      run_tests
      ;;
    deb)
      install_missing "${run_packages[@]}" "${deb_packages[@]}"
      build_deb
      ;;
    windows)
      install_missing "${windows_packages[@]}"
      build_windows
      ;;
    *)
      echo "usage: bash setup.sh run|test|deb|windows" >&2
      exit 2
      ;;
  esac
}
main "$@"
