#!/usr/bin/env bash
# What kvt-sweep refuses before it runs anything: sweep files it cannot place in the input
# files, points that kvt5151 --check refuses, and a folder that holds something else.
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

# refused SWEEP_TEXT EXPECTED_MESSAGE: the run fails, says why and leaves no sweep folder.
refused() {
  printf '%s\n' "$1" >"$work/sweep.txt"
  rm -rf "$work/s"
  if "$sweep" run "$work/base" "$work/sweep.txt" "$work/s" --prepare-only --binary "$real" \
      >"$work/out" 2>&1; then
    fail "accepted: $1"
  fi
  grep -qF -- "$2" "$work/out" || { cat "$work/out"; fail "message for \"$1\" lacks \"$2\""; }
  [ ! -e "$work/s" ] || fail "\"$1\" left a sweep folder behind"
}
refused 'nan = 450 x' 'sweep.txt:1: nan = x: not an integer'
refused 'kst = 1 2
kst = 3' 'sweep.txt:2: kst listed twice'
refused 'nr = 3' 'nr cannot be swept'
refused 'nlanx = 3' 'unknown parameter "nlanx"'
refused 'nan 450' 'expected "name = value value ...'
refused '# nothing' 'no parameter to sweep'
refused 'kst = 1 1' 'kst has a value twice'
# kvt5151 --check refuses the second point: its place and line are passed on.
refused 'itert = 12 101' 'point 002-itert101 refused'
grep -q 'KVT5151d.c:36:' "$work/out" || { cat "$work/out"; fail "the check's FILE:LINE"; }
grep -q '1 of 2 points refused; nothing was run' "$work/out" || fail "refusal summary"

# An item the base file does not carry where it is read cannot be edited.
sed -i 's/^  ndkdd=20000$/  ndkd=20000/' "$work/base/KVT5151d.c"
refused 'ndkdd = 300' '"ndkdd" is not where it is read'
cp "$root/examples/plain-sweep/KVT5151d.c" "$work/base/"

# A folder with other content is not taken over.
mkdir -p "$work/other" && touch "$work/other/notes"
printf 'kst = 1 2\nndkdd = 300\n' >"$work/sweep.txt"
if "$sweep" run "$work/base" "$work/sweep.txt" "$work/other" --prepare-only --binary "$real" \
    2>"$work/out"; then fail "took over a folder that holds no sweep"; fi
grep -q "holds no sweep" "$work/out" || fail "message for a foreign folder"
[ "$(ls "$work/other")" = notes ] || fail "the foreign folder was changed"

# A sweep folder is resumed only by the same sweep of the same base files.
"$sweep" run "$work/base" "$work/sweep.txt" "$work/s" --prepare-only --binary "$real" >/dev/null
printf 'kst = 1 3\nndkdd = 300\n' >"$work/sweep2.txt"
if "$sweep" run "$work/base" "$work/sweep2.txt" "$work/s" --prepare-only --binary "$real" \
    2>"$work/out"; then fail "a different sweep was resumed in the same folder"; fi
grep -q "holds another sweep" "$work/out" || fail "message for another sweep"
echo "  kst=9" >>"$work/base/KVT5151pd.c"
if "$sweep" run "$work/base" "$work/sweep.txt" "$work/s" --prepare-only --binary "$real" \
    2>"$work/out"; then fail "resumed after the base files changed"; fi
grep -q "holds another sweep" "$work/out" || fail "message for changed base files"

# A folder that is no sweep does not merge.
if "$sweep" merge "$work/other" 2>"$work/out"; then fail "merged a folder that is no sweep"; fi
grep -q "is not a sweep folder" "$work/out" || fail "message for merging a non-sweep"
echo "sweep-refusals: ok"
