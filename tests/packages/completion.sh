#!/usr/bin/env bash
# The bash completion of nox-lookup, called as bash calls it: a few words typed
# so far and what it offers for the last one.
# Usage: completion.sh COMPLETION_SCRIPT NOX_LOOKUP
set -uo pipefail
script=$1 program=$2
source "$script"
status=0

# offers EXPECTED WORD...: the completion of the last word is exactly EXPECTED
# (its words sorted).
offers() {
  local expected=$1
  shift
  COMP_WORDS=("$program" "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _nox_lookup
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | paste -s -d ' ')
  if [ "$got" != "$expected" ]; then
    echo "FAIL: after \"$*\" it offers \"$got\", not \"$expected\""
    status=1
  fi
}

offers '--script' --scr
offers 'unicode' --script u
offers 'no-accents' --script n
offers '429' --good 4
offers '388 429 522' --ruler ''
offers 'main-door' --object mai
offers 'tcvn3' 81 --script t
offers '' --margin ''

# After --sheet: sheet files and folders, not other files.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/old"
touch "$dir/nha.noxsheet" "$dir/nha.json" "$dir/nha.csv"
offers "$dir/nha.json $dir/nha.noxsheet" --sheet "$dir/nha"
offers "$dir/old" --sheet "$dir/o"

# Every option that --help names is offered after a dash.
COMP_WORDS=("$program" -)
COMP_CWORD=1
_nox_lookup
for option in $("$program" --help | tr -s ' \t,()[]|="' '\n' | grep -E -x -- '--?[a-z][a-z-]*|--' | sort -u); do
  printf '%s\n' "${COMPREPLY[@]}" | grep -q -x -- "$option" || { echo "FAIL: $option is not offered"; status=1; }
done
[ $status -ne 0 ] || echo "the completion offers what was typed for"
exit $status
