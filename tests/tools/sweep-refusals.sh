#!/usr/bin/env bash
# What kvt-sweep refuses before it runs anything, with the real simulator: sweep files it
# cannot read, points the simulator will not write (kvt5151 --set ... --write) or that
# kvt5151 --check does not pass, and folders that hold something else.
#   sweep-refusals.sh KVT5151 SOURCE_ROOT
set -euo pipefail
real=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=$(cd "$2" && pwd)
sweep="$root/tools/kvt-sweep"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/base"
cp "$root/examples/plain-sweep/KVT5151d.c" "$root/examples/plain-sweep/KVT5151pd.c" "$work/base/"

# refused SWEEP_TEXT EXPECTED_MESSAGE...: the run fails, says why and leaves no sweep folder.
refused() {
  local text=$1 msg
  shift
  printf '%s\n' "$text" >"$work/sweep.txt"
  rm -rf "$work/s"
  if "$sweep" run "$work/base" "$work/sweep.txt" "$work/s" --prepare-only --binary "$real" \
      >"$work/out" 2>&1; then
    fail "accepted: $text"
  fi
  for msg in "$@"; do
    grep -qE -- "$msg" "$work/out" || { cat "$work/out"; fail "message for \"$text\" lacks \"$msg\""; }
  done
  [ ! -e "$work/s" ] || fail "\"$text\" left a sweep folder behind"
}
# The sweep file's own grammar.
refused 'nan = 450 x' 'sweep.txt:1: nan = x: not a number'
refused 'kst = 1 2
kst = 3' 'sweep.txt:2: kst listed twice'
refused 'nan 450' 'expected "name = value value ...'
refused '# nothing' 'no parameter to sweep'
refused 'kst = 1 1' 'kst has the value 1 twice'
refused 'nan = 450:300:50' 'a step of 50 never goes from 450 to 300'
# The simulator's: names and ranges of the items, passed on per point.
refused 'nlanx = 3' 'point 001-nlanx3 refused' 'nlanx' '1 of 1 points refused; nothing was run'
refused 'nan = 450 1200' 'point 002-nan1200 refused' 'nan|nlan' '1 of 2 points refused'
refused 'ndkdd = 600 0' 'point 002-ndkdd0 refused' 'ndkdd'
# Too few blocks for the example's last decoder place: every try would decide nothing.
refused 'ndkdd = 300' 'point 001-ndkdd300 refused' 'ndkdd=300 is too few blocks: iteration 12 decides at decoder place 595'
refused 'arate = half' 'arate = half: not a number'
# kvt5151 --check fails on a warning too: a million blocks with an error line per error.
# The refusal says the check only warned and names the warning.
refused 'ndkdd = 2000000
wcp = 0' 'point 001-ndkdd2000000-wcp0 refused' \
  '^    kvt5151 --check warns \(the run could start' '^    KVT5151d.c:[0-9]+: warning: '

# A base file the simulator cannot read is named with its line.
sed -i 's/^  ndkdd=20000$/  ndkd=20000/' "$work/base/KVT5151d.c"
refused 'kst = 2' 'KVT5151d.c:18:'
cp "$root/examples/plain-sweep/KVT5151d.c" "$work/base/"

# A folder with other content is not taken over.
mkdir -p "$work/other" && touch "$work/other/notes"
printf 'kst = 1 2\nndkdd = 600\n' >"$work/sweep.txt"
if "$sweep" run "$work/base" "$work/sweep.txt" "$work/other" --prepare-only --binary "$real" \
    2>"$work/out"; then fail "took over a folder that holds no sweep"; fi
grep -q "holds no sweep" "$work/out" || fail "message for a foreign folder"
[ "$(ls "$work/other")" = notes ] || fail "the foreign folder was changed"

# A sweep folder only grows: values and base files stay, lines stay the same.
"$sweep" run "$work/base" "$work/sweep.txt" "$work/s" --prepare-only --binary "$real" >/dev/null
# again SWEEP_TEXT MESSAGE
again() {
  printf '%s\n' "$1" >"$work/sweep2.txt"
  if "$sweep" run "$work/base" "$work/sweep2.txt" "$work/s" --prepare-only --binary "$real" \
      2>"$work/out"; then fail "resumed \"$1\" in a folder of another sweep"; fi
  grep -q -- "$2" "$work/out" || { cat "$work/out"; fail "message for \"$1\""; }
}
again 'kst = 1 3
ndkdd = 600' 'leaves out kst = 2'
again 'kst = 1 2' 'gains values, not parameters'
echo "  kst=9" >>"$work/base/KVT5151pd.c"
again 'kst = 1 2
ndkdd = 600' 'holds a sweep of other base files'

# A folder that is no sweep has no status and does not merge.
for cmd in status merge; do
  if "$sweep" $cmd "$work/other" 2>"$work/out"; then fail "$cmd of a folder that is no sweep"; fi
  grep -q "is not a sweep folder" "$work/out" || fail "message for $cmd of a non-sweep"
done
echo "sweep-refusals: ok"
