#!/usr/bin/env bash
# A 4-point sweep through GNU Parallel, cut off by Ctrl-C while two points still run, then
# resumed: status names the points done and waiting, the finished points are not run again,
# the merged table holds all four with their intervals, every point gives the numbers of a
# folder edited by hand and run directly, and its results.csv agrees with its graft.c.
# Extended with a third rate, the sweep runs the two new points only.
#   sweep-parallel.sh KVT5151 SOURCE_ROOT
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
if [ $# -eq 0 ] || [ "$1" = --threads ]; then  # a run, not a check or a write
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
# While they run, status shows the progress file each one's simulator left: its try whole,
# with the errors of its results block.
"$sweep" status "$work/s" >"$work/status-running" || fail "status while running"
for p in $p2 $p4; do
  e=$(awk -F, '$1 ~ /^[0-9]+$/ { e = $5 } END { print e }' "$work/s/points/$p/results.csv")
  grep -q " $p ([^;)]*; 2000 of 2000 blocks of pass 1 at nan=[0-9]*, $e decoded errors, [0-9]* blocks/s, under 1 s left)" \
    "$work/status-running" || { cat "$work/status-running"; fail "status: progress of $p"; }
done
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

# 2. Status names the points done and waiting (a point cut off waits to run again), and
#    counts the errors of the two done.
"$sweep" status "$work/s" >"$work/status" || fail "status"
errs=$(cat "$work/s/points/$p1/results.csv" "$work/s/points/$p3/results.csv" |
  awk -F, '$1 ~ /^[0-9]+$/ { e += $5 } END { print e }')
grep -qx "  done        2  $p1 $p3" "$work/status" || { cat "$work/status"; fail "status: done"; }
grep -qx "  waiting     2  $p2 $p4" "$work/status" || { cat "$work/status"; fail "status: waiting"; }
grep -qx "decoded errors so far: $errs" "$work/status" || { cat "$work/status"; fail "status: errors"; }
# Nothing runs after the interrupt: no time left as if the cut-off points still ran.
grep -qx "time left: none, nothing runs (2 points waiting: run the same command again to finish them)" \
  "$work/status" || { cat "$work/status"; fail "status: time left"; }

# 3. An unfinished sweep does not merge, unless asked for the part that is done: the points
#    cut off are then rows marked missing.
if "$sweep" merge "$work/s" 2>"$work/merge.err"; then fail "merged an unfinished sweep"; fi
grep -q "2 of 4 points not done: $p2 $p4" "$work/merge.err" || { cat "$work/merge.err"; fail "merge message"; }
grep -qx "  $p2: cut off before its end" "$work/merge.err" || { cat "$work/merge.err"; fail "merge reason"; }
"$sweep" merge "$work/s" --partial -o "$work/partial.csv" >/dev/null 2>"$work/merge.err"
grep -q "2 of 4 points missing" "$work/merge.err" || { cat "$work/merge.err"; fail "partial merge message"; }
[ "$(awk -F, 'NR > 1 { printf "%s=%s ", $1, $NF }' "$work/partial.csv")" = \
  "$p1=0 $p2=1 $p3=0 $p4=1 " ] || { cat "$work/partial.csv"; fail "partial merge"; }

# 4. The same command again (now through an ssh login file naming this machine) resumes.
touch "$KVT_GATE"
echo ":" >"$work/logins"
run_sweep --sshloginfile "$work/logins" >"$work/run2.out" 2>&1 || { cat "$work/run2.out"; fail "resumed run"; }
grep -q "4 of 4 points done" "$work/run2.out" || fail "summary after the resume"
sort "$KVT_LOG" | uniq -c | awk '{print $2, $1}' >"$work/counts"
printf '%s 1\n%s 2\n%s 1\n%s 2\n' $p1 $p2 $p3 $p4 | diff - "$work/counts" \
  || fail "finished points ran again, or cut-off ones did not"
# The joblog is only a log: a point that wrote its status just as the interrupt came may be
# logged as killed there, and is done all the same. The two resumed points are logged as whole.
for p in $p2 $p4; do
  awk -F'\t' -v p="$p" '$7 == 0 && $8 == 0 && index($9, p)' "$work/s/joblog" | grep -q . \
    || { cat "$work/s/joblog"; fail "joblog: $p"; }
done

# 5. The merged table: one line per point in sweep order, the counts of its results.csv and
#    the exact 95 % interval of p_dec.
"$sweep" merge "$work/s" >/dev/null
csv="$work/s/merged.csv"
head -n 1 "$csv" | grep -qx 'point,set_nan,set_kst,set_ndkdd,nan,p_inf,sent,decided,errors,p_dec,p_lo,p_hi,wdist,itert,kst,kst1,errors_by_iteration,missing' \
  || fail "CSV header"
[ "$(tail -n +2 "$csv" | wc -l)" -eq 4 ] || fail "CSV line count"

# 6. Every point against a folder edited by hand and run directly with the real simulator.
i=0
for p in $p1 $p2 $p3 $p4; do
  i=$((i + 1))
  nan=${p#*-nan}; nan=${nan%%-*}
  kst=${p#*-kst}; kst=${kst%%-*}
  d="$work/direct/$p"
  pt="$work/s/points/$p"
  mkdir -p "$d"
  cp "$work/base/"*.c "$d/"
  sed -i -e "s/^  kst=1\$/  kst=$kst/" -e "s/^  ndkdd=20000\$/  ndkdd=2000/" \
    -e "s/^  nan=450\$/  nan=$nan/" -e "s/^  nlan=300\$/  nlan=$nan/" "$d/KVT5151d.c"
  cmp -s "$d/KVT5151d.c" "$pt/KVT5151d.c" || {
    diff "$d/KVT5151d.c" "$pt/KVT5151d.c"; fail "$p: the written parameter file"; }
  cmp -s "$d/KVT5151pd.c" "$pt/KVT5151pd.c" || fail "$p: search-control file changed"
  (cd "$d" && "$real" </dev/null >console.txt 2>/dev/null)
  cmp -s "$d/graft.c" "$pt/graft.c" || fail "$p: graft.c differs from a direct run"
  # The seconds (column 11) are the machine's; every other column is the simulation's.
  cmp -s <(cut -d, -f1-10,12 "$d/results.csv") <(cut -d, -f1-10,12 "$pt/results.csv") \
    || fail "$p: results.csv differs from a direct run"
  [ "$(grep -c 'new!!->' "$pt/graft.c")" -eq 1 ] || fail "$p: a point should simulate its one rate"
  [ "$(wc -l <"$pt/results.csv")" -eq 2 ] || fail "$p: results.csv should hold one row"

  # results.csv against graft.c's "new!!->  nan p_dec sent err_prev err_last  wdist=W  itert=I"
  IFS=, read -r r_nan r_pinf r_sent r_dec r_err r_pdec r_wdist r_itert r_kst r_kst1 r_secs r_by \
    < <(sed -n 2p "$pt/results.csv")
  read -r g_nan g_pdec g_sent g_prev g_last g_wdist g_itert \
    < <(grep 'new!!->' "$pt/graft.c" | sed -E 's/.*new!!-> +//; s/wdist=|itert=//g')
  by=($r_by)
  [ "${#by[@]}" -eq "$r_itert" ] || fail "$p: errors_by_iteration holds ${#by[@]} counts"
  [ "$r_nan $(printf '%.3e' "$r_pdec") $r_sent ${by[-2]} $r_err $r_wdist $r_itert" = \
    "$g_nan $g_pdec $g_sent $g_prev $g_last $g_wdist $g_itert" ] \
    || fail "$p: results.csv \"$(sed -n 2p "$pt/results.csv")\" against graft.c"
  [ "${by[-1]}" = "$r_err" ] || fail "$p: the last iteration's errors are not the errors"
  [ "$r_kst" = "$kst" ] || fail "$p: kst $r_kst in results.csv"
  # decided: the symbols sent less those inside the last decoder place (4 * decp[11] = 2380).
  [ "$r_dec" -eq $((8000 - 2380)) ] || fail "$p: decided $r_dec"

  # The merged row: the point, its swept values, results.csv without the seconds, the interval.
  want="$p,$nan,$kst,2000,$r_nan,$r_pinf,$r_sent,$r_dec,$r_err,$r_pdec,LO,HI,$r_wdist,$r_itert,$r_kst,$r_kst1,$r_by,0"
  read -r lo hi < <(/usr/bin/python3 -c "
from scipy.stats import beta
k, n = $r_err, $r_dec
print('%.6e %.6e' % (beta.ppf(0.025, k, n - k + 1) if k else 0.0, beta.ppf(0.975, k + 1, n - k)))")
  want=${want/LO/$lo}; want=${want/HI/$hi}
  got=$(sed -n "$((i + 1))p" "$csv")
  [ "$got" = "$want" ] || fail "$p: CSV line \"$got\" against \"$want\""
done

# 7. A third rate extends the finished sweep: only its two points run, the others stay.
: >"$KVT_LOG"
sed -i 's/^nan = 450 400$/nan = 450:350:-50/' "$work/sweep.txt"
run_sweep >"$work/run3.out" 2>&1 || { cat "$work/run3.out"; fail "extended run"; }
grep -q "2 points added to the 4" "$work/run3.out" || { cat "$work/run3.out"; fail "extension message"; }
printf '005-nan350-kst1-ndkdd2000\n006-nan350-kst2-ndkdd2000\n' | diff - <(sort "$KVT_LOG") \
  || fail "the extension ran other points than the new ones"
"$sweep" merge "$work/s" -o "$work/ext.csv" >/dev/null
[ "$(cut -d, -f1 "$work/ext.csv" | tail -n +2 | tr '\n' ' ')" = \
  "$p1 $p2 $p3 $p4 005-nan350-kst1-ndkdd2000 006-nan350-kst2-ndkdd2000 " ] || fail "extended merge"
cmp -s <(head -n 5 "$work/ext.csv") "$csv" || fail "the extension changed the old points' rows"

echo "sweep-parallel: ok"
