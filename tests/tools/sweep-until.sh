#!/usr/bin/env bash
# kvt-sweep --until-errors 100 --max-seeds 8 on two rates of the plain-sweep example with few
# blocks a try: every point ends with at least 100 pooled decoded errors or with 8 seeds, and
# a sweep stopped by Ctrl-C while its second round of seeds runs, then run again, merges to
# the same table byte for byte as one that ran through.
#   sweep-until.sh KVT5151 SOURCE_ROOT
set -euo pipefail
real=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=$(cd "$2" && pwd)
sweep="$root/tools/kvt-sweep"
. "$root/tests/tools/need.sh"
need "parallel python3-scipy" parallel
/usr/bin/python3 -c 'import scipy.stats' 2>/dev/null || missing "apt-get install -y python3-scipy"

work=$(mktemp -d)
runner=""
cleanup() {
  # Only what this test started: the sweep's session.
  if [ -n "$runner" ] && kill -0 "$runner" 2>/dev/null; then kill -TERM -- "-$runner" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/base"
cp "$root/examples/plain-sweep/KVT5151d.c" "$root/examples/plain-sweep/KVT5151pd.c" "$work/base/"
printf 'nan = 450 400\nndkdd = 2000\n' >"$work/sweep.txt"

# The real simulator, except that a run of a seed after the first then waits for the gate.
cat >"$work/slow-kvt5151" <<'EOF'
#!/bin/sh
"$KVT_REAL" "$@" || exit $?
if [ $# -eq 0 ] || [ "$1" = --threads ]; then  # a run, not a check or a write
  case "$PWD" in
    *-kst1) ;;
    *) touch waiting; while [ ! -e "$KVT_GATE" ]; do sleep 0.05; done ;;
  esac
fi
EOF
chmod +x "$work/slow-kvt5151"
export KVT_REAL="$real" KVT_GATE="$work/gate"

until_run() { "$sweep" run "$work/base" "$work/sweep.txt" "$1" --jobs 8 --until-errors 100 \
  --max-seeds 8 --binary "${2:-$real}"; }

# 1. Straight through.
until_run "$work/a" >"$work/a.out" 2>&1 || { cat "$work/a.out"; fail "the sweep"; }
"$sweep" merge "$work/a" >/dev/null
# Every pooled row: at least 100 errors, or 8 seeds.
awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) c[$i] = i; next }
  { print $1, $c["seeds"], $c["errors"]; if ($c["errors"] < 100 && $c["seeds"] != 8) bad = 1 }
  END { exit bad }' "$work/a/merged.csv" >"$work/pooled" \
  || { cat "$work/a/merged.csv"; fail "a point stopped short of 100 errors and 8 seeds"; }
[ "$(wc -l <"$work/pooled")" -eq 2 ] || { cat "$work/a/merged.csv"; fail "two pooled rows"; }
# The example gives both cases: enough errors from one seed at 450, eight seeds at 400.
[ "$(cut -d' ' -f2 "$work/pooled" | tr '\n' ' ')" = "1 8 " ] \
  || { cat "$work/pooled"; fail "seeds per point"; }

# 2. Stopped while the second round of seeds runs, then run again.
setsid bash -c "$(declare -f until_run); sweep='$sweep' work='$work' real='$real'; \
  until_run '$work/b' '$work/slow-kvt5151'" >"$work/b1.out" 2>&1 &
runner=$!
for _ in $(seq 600); do
  n=$( (find "$work/b/points" -name waiting 2>/dev/null || true) | wc -l)
  [ "$n" -eq 7 ] && break
  kill -0 "$runner" 2>/dev/null \
    || { cat "$work/b1.out"; fail "the sweep ended before the interrupt"; }
  sleep 0.1
done
[ "$n" -eq 7 ] || fail "the second round of seeds never started"
kill -INT -- "-$runner"
rc=0; wait "$runner" || rc=$?
runner=""
[ "$rc" -ne 0 ] || fail "an interrupted sweep reported success"
"$sweep" status "$work/b" >"$work/status" || fail "status"
grep -qx "decoded errors against 100 a point (at most 8 seeds):" "$work/status" \
  || { cat "$work/status"; fail "status: the goal"; }
grep -q "^  nan400-ndkdd2000 .* of 100 in 8 seeds, 1 done$" "$work/status" \
  || { cat "$work/status"; fail "status: errors so far against the goal"; }
grep -q "^time left: none, nothing runs (7 points waiting" "$work/status" \
  || { cat "$work/status"; fail "status: time left of a stopped sweep"; }
touch "$KVT_GATE"
until_run "$work/b" "$work/slow-kvt5151" >"$work/b2.out" 2>&1 \
  || { cat "$work/b2.out"; fail "the rerun"; }
"$sweep" merge "$work/b" >/dev/null
cmp "$work/a/merged.csv" "$work/b/merged.csv" || {
  diff "$work/a/merged.csv" "$work/b/merged.csv"; fail "the table after a kill and a rerun"; }
echo "sweep-until: ok"
