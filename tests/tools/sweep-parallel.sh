#!/usr/bin/env bash
# A 4-point sweep through GNU Parallel, cut off by Ctrl-C while two points still run, then
# resumed: the finished points are not run again, the merged table holds all four, and every
# point gives the numbers of a folder edited by hand and run directly.
#   sweep-parallel.sh KVT5151 SOURCE_ROOT
set -euo pipefail
real=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=$(cd "$2" && pwd)
sweep="$root/tools/kvt-sweep"

if ! command -v parallel >/dev/null; then
  echo "SKIP: GNU parallel is not installed (apt-get install parallel)"
  exit 77
fi

work=$(mktemp -d)
runner=""
cleanup() {
  # Only what this test started: the sweep's session, then any hanging point left behind.
  if [ -n "$runner" ] && kill -0 "$runner" 2>/dev/null; then kill -TERM -- "-$runner" || true; fi
  for f in "$work"/s/points/*/sleep.pid; do
    [ -e "$f" ] && alive "$(cat "$f")" && kill "$(cat "$f")" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Alive and not a zombie waiting to be reaped.
alive() { case "$(ps -o stat= -p "$1" 2>/dev/null)" in ""|Z*) return 1 ;; esac; }

mkdir "$work/base"
cp "$root/examples/plain-sweep/KVT5151d.c" "$root/examples/plain-sweep/KVT5151pd.c" "$work/base/"
cat >"$work/sweep.txt" <<'EOF'
# two rates, two seeds; fewer blocks than the example
nan = 450 400
kst = 1 2
ndkdd = 2000
EOF

# The simulator as the sweep sees it: the real one, except that a run of a kst=2 point then
# hangs until the gate exists, standing for two long points that the interrupt cuts off.
cat >"$work/slow-kvt5151" <<'EOF'
#!/bin/sh
"$KVT_REAL" "$@"
rc=$?
if [ "$1" != --check ]; then
  echo "$(basename "$PWD")" >>"$KVT_LOG"
  case "$PWD" in
    *kst2*)
      if [ ! -e "$KVT_GATE" ]; then
        sleep 300 &
        echo $! >sleep.pid
        touch hanging
        wait
      fi ;;
  esac
fi
exit $rc
EOF
chmod +x "$work/slow-kvt5151"
export KVT_REAL="$real" KVT_LOG="$work/runs.log" KVT_GATE="$work/gate"
: >"$KVT_LOG"

run_sweep() { "$sweep" run "$work/base" "$work/sweep.txt" "$work/s" --jobs 4 \
  --binary "$work/slow-kvt5151" "$@"; }
p1=001-nan450-kst1-ndkdd2000 p2=002-nan450-kst2-ndkdd2000
p3=003-nan400-kst1-ndkdd2000 p4=004-nan400-kst2-ndkdd2000

# 1. First run, in a session of its own so that the interrupt reaches it as Ctrl-C would.
setsid bash -c "$(declare -f run_sweep); sweep='$sweep' work='$work'; run_sweep" \
  >"$work/run1.out" 2>&1 &
runner=$!
for _ in $(seq 600); do
  n=0
  for f in "$work"/s/points/*/hanging; do [ -e "$f" ] && n=$((n + 1)); done
  [ "$n" -eq 2 ] && [ -e "$work/s/points/$p1/status" ] && [ -e "$work/s/points/$p3/status" ] && break
  kill -0 "$runner" 2>/dev/null || { cat "$work/run1.out"; fail "the sweep ended before the interrupt"; }
  sleep 0.1
done
[ "$n" -eq 2 ] || fail "the two slow points never started"
kill -INT -- "-$runner"
rc=0; wait "$runner" || rc=$?
runner=""
[ "$rc" -ne 0 ] || fail "an interrupted sweep reported success"
grep -q "2 of 4 points done" "$work/run1.out" || { cat "$work/run1.out"; fail "summary after the interrupt"; }
for p in $p1 $p3; do [ "$(cat "$work/s/points/$p/status")" = 0 ] || fail "$p not done"; done
for p in $p2 $p4; do [ ! -e "$work/s/points/$p/status" ] || fail "$p counted as done"; done
for p in $p2 $p4; do
  for _ in $(seq 50); do alive "$(cat "$work/s/points/$p/sleep.pid")" || break; sleep 0.1; done
  ! alive "$(cat "$work/s/points/$p/sleep.pid")" || fail "$p still runs after the interrupt"
done

# 2. An unfinished sweep does not merge, unless asked for the part that is done.
if "$sweep" merge "$work/s" 2>"$work/merge.err"; then fail "merged an unfinished sweep"; fi
grep -q "2 of 4 points not done: $p2 $p4" "$work/merge.err" || { cat "$work/merge.err"; fail "merge message"; }
"$sweep" merge "$work/s" --partial -o "$work/partial.csv" >/dev/null
[ "$(cut -d, -f1 "$work/partial.csv" | tail -n +2 | tr '\n' ' ')" = "$p1 $p3 " ] || fail "partial merge"

# 3. The same command again (now through an ssh login file naming this machine) resumes.
touch "$KVT_GATE"
echo ":" >"$work/logins"
run_sweep --sshloginfile "$work/logins" >"$work/run2.out" 2>&1 || { cat "$work/run2.out"; fail "resumed run"; }
grep -q "4 of 4 points done" "$work/run2.out" || fail "summary after the resume"
sort "$KVT_LOG" | uniq -c | awk '{print $2, $1}' >"$work/counts"
printf '%s 1\n%s 2\n%s 1\n%s 2\n' $p1 $p2 $p3 $p4 | diff - "$work/counts" \
  || fail "finished points ran again, or cut-off ones did not"
[ "$(tail -n +2 "$work/s/joblog" | awk '$7 == 0' | wc -l)" -eq 4 ] || fail "joblog"

# 4. The merged table: one line per point in sweep order, the graft.c figures unchanged.
"$sweep" merge "$work/s" >/dev/null
csv="$work/s/merged.csv"
head -n 1 "$csv" | grep -qx \
  'point,comment,set_nan,set_kst,set_ndkdd,nan,p_dec,symbols,decided,err_prev,err_last,wdist,itert' \
  || fail "CSV header"
[ "$(tail -n +2 "$csv" | wc -l)" -eq 4 ] || fail "CSV line count"

# 5. Every point against a folder edited by hand and run directly with the real simulator.
i=0
for p in $p1 $p2 $p3 $p4; do
  i=$((i + 1))
  nan=${p#*-nan}; nan=${nan%%-*}
  kst=${p#*-kst}; kst=${kst%%-*}
  d="$work/direct/$p"
  mkdir -p "$d"
  cp "$work/base/"*.c "$d/"
  sed -i -e "s/^  kst=1\$/  kst=$kst/" -e "s/^  ndkdd=20000\$/  ndkdd=2000/" \
    -e "s/^  nan=450\$/  nan=$nan/" -e "s/^  nlan=300\$/  nlan=$nan/" "$d/KVT5151d.c"
  cmp -s "$d/KVT5151d.c" "$work/s/points/$p/KVT5151d.c" || {
    diff "$d/KVT5151d.c" "$work/s/points/$p/KVT5151d.c"; fail "$p: edited parameter file"; }
  cmp -s "$d/KVT5151pd.c" "$work/s/points/$p/KVT5151pd.c" || fail "$p: search-control file changed"
  (cd "$d" && "$real" </dev/null >console.txt 2>/dev/null)
  cmp -s "$d/graft.c" "$work/s/points/$p/graft.c" || fail "$p: graft.c differs from a direct run"
  [ "$(grep -c 'new!!->' "$d/graft.c")" -eq 1 ] || fail "$p: a point should simulate its one rate"
  # graft.c: "\n new!!->  nan p_dec symbols err_prev err_last  wdist=W  itert=I"
  want=$(grep 'new!!->' "$d/graft.c" | sed -E 's/.*new!!-> +//; s/wdist=|itert=//g' |
    awk -v p="$p" -v n="$nan" -v k="$kst" '{print p "," n "," k ",2000," $1 "," $2 "," $3 ",DEC," $4 "," $5 "," $6 "," $7}')
  got=$(sed -n "$((i + 1))p" "$csv" | sed -E 's/^([^,]*),"[^"]*"/\1/; s/,([0-9-]+),([0-9-]+),([0-9-]+),([0-9-]+),([0-9-]+)$/,\1,\2,\3,\4,\5/')
  dec=$(echo "$got" | cut -d, -f8)
  [ "$got" = "${want/DEC/$dec}" ] || fail "$p: CSV line \"$got\" against \"$want\""
  # decided: the symbols sent less those inside the last decoder place (4 * decp[11] = 2380).
  [ "$dec" -eq $((8000 - 2380)) ] || fail "$p: decided $dec"
done

echo "sweep-parallel: ok"
