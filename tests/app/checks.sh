# What the command-line checks of nox share; sourced after `out` (the
# check's folder) is set. nox runs with no display and a configuration of
# its own in that folder; check counts what passes and says what fails.
mkdir -p "$out"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$out/config" XDG_RUNTIME_DIR="$out/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
failures=0
passes=0
check() {  # description, then a command that must succeed
  local what=$1
  shift
  if "$@"; then
    passes=$((passes + 1))
  else
    echo "FAIL: $what"
    failures=$((failures + 1))
  fi
}
