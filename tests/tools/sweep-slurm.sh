#!/usr/bin/env bash
# The Slurm path end to end: a one-node cluster from Debian's packages (tools/slurm-one-node),
# a 4-point sweep submitted as a job array and watched on its progress line, and its merged
# table byte for byte the one the same sweep gives through GNU Parallel; a --wait stopped by
# SIGTERM cancels its array, and the same command again completes the sweep. By hand:
#   apt-get install slurmctld slurmd slurm-client munge parallel python3-scipy
#   ctest --test-dir BUILD -R tools_sweep_slurm --output-on-failure
#   sweep-slurm.sh KVT5151 SOURCE_ROOT
set -euo pipefail
real=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=$(cd "$2" && pwd)
sweep="$root/tools/kvt-sweep"
PATH="$PATH:/usr/sbin"
. "$root/tests/tools/need.sh"
need "slurmctld slurmd slurm-client munge parallel python3-scipy" \
  slurmctld slurmd sbatch squeue munged parallel script
/usr/bin/python3 -c 'import scipy.stats' 2>/dev/null || missing "apt-get install -y python3-scipy"
[ "$(id -u)" -eq 0 ] || missing "the one-node cluster runs its daemons as root: run as root"

work=$(mktemp -d)
cluster="$work/cluster"
runner=""
cleanup() {
  if [ -n "$runner" ] && kill -0 "$runner" 2>/dev/null; then kill -TERM "$runner" || true; fi
  "$root/tools/slurm-one-node" stop "$cluster" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -d "$cluster/log" ] && tail -n 20 "$cluster"/log/*.log >&2; exit 1; }

# A port of its own, so that a second cluster on this machine does not collide with it.
export SLURM_ONE_NODE_PORT=$((20000 + RANDOM % 20000))
"$root/tools/slurm-one-node" start "$cluster" || fail "the one-node cluster did not start"
export SLURM_CONF="$cluster/slurm.conf"

mkdir "$work/base"
cp "$root/examples/plain-sweep/KVT5151d.c" "$root/examples/plain-sweep/KVT5151pd.c" "$work/base/"
printf 'nan = 450 400\nkst = 1 2\nndkdd = 2000\n' >"$work/sweep.txt"

# On a terminal (script gives it one), --wait shows the progress line until the array ends.
script -qefc "$(printf '%q ' "$sweep" run "$work/base" "$work/sweep.txt" "$work/slurm" \
  --slurm --wait --binary "$real")" /dev/null >"$work/slurm.out" 2>&1 \
  || { cat "$work/slurm.out"; fail "the Slurm sweep"; }
grep -q "submitted Slurm job array [0-9]* with 4 tasks" "$work/slurm.out" || fail "submission"
grep -q "4 of 4 points done" "$work/slurm.out" || { cat "$work/slurm.out"; fail "Slurm summary"; }
grep -qa $'\rkvt-sweep: 4/4 done, 0 running, 0 failed, 0 waiting; [0-9]* decoded errors; nothing left to run' \
  "$work/slurm.out" || { cat -A "$work/slurm.out"; fail "progress line"; }
"$sweep" status "$work/slurm" >"$work/status" || fail "status of the Slurm sweep"
grep -q "^  done        4  001-" "$work/status" || { cat "$work/status"; fail "status: done"; }
[ "$(ls "$work/slurm/slurm/" | grep -c '\.out$')" -eq 4 ] || fail "one task output per point"

# Running it again submits nothing: every point is done.
"$sweep" run "$work/base" "$work/sweep.txt" "$work/slurm" --slurm --wait --binary "$real" \
  >"$work/again.out" 2>&1 || fail "the repeated Slurm sweep"
! grep -q "submitted" "$work/again.out" || fail "finished points were submitted again"

"$sweep" run "$work/base" "$work/sweep.txt" "$work/par" --jobs 2 --binary "$real" >/dev/null 2>&1 \
  || fail "the GNU Parallel sweep"
"$sweep" merge "$work/slurm" >/dev/null
"$sweep" merge "$work/par" >/dev/null
[ "$(wc -l <"$work/slurm/merged.csv")" -eq 5 ] || fail "Slurm table length"
cmp "$work/slurm/merged.csv" "$work/par/merged.csv" || {
  diff "$work/slurm/merged.csv" "$work/par/merged.csv"; fail "the two tables differ"; }
# Stopping a --wait stops the array: SIGTERM to kvt-sweep while a point hangs cancels it, and
# the same command again completes the sweep.
cat >"$work/hang-kvt5151" <<'EOF'
#!/bin/sh
if { [ $# -eq 0 ] || [ "$1" = --threads ]; } && [ ! -e "$KVT_GATE" ]; then
  case "$PWD" in *kst2*) touch hanging; exec sleep 300 ;; esac
fi
exec "$KVT_REAL" "$@"
EOF
chmod +x "$work/hang-kvt5151"
export KVT_REAL="$real" KVT_GATE="$work/gate"
printf 'kst = 1 2\nndkdd = 2000\n' >"$work/stop.txt"
stop_run=("$sweep" run "$work/base" "$work/stop.txt" "$work/stop" --slurm --wait
  --binary "$work/hang-kvt5151")
"${stop_run[@]}" >"$work/stop.out" 2>&1 &  # a simple command: $! is kvt-sweep itself
runner=$!
hanging="$work/stop/points/002-kst2-ndkdd2000/hanging"
for _ in $(seq 600); do
  [ -e "$hanging" ] && break
  kill -0 "$runner" 2>/dev/null || { cat "$work/stop.out"; fail "the --wait sweep ended early"; }
  sleep 0.1
done
[ -e "$hanging" ] || fail "the hanging point never ran"
job=$(sed -n 's/.*submitted Slurm job array \([0-9]*\) .*/\1/p' "$work/stop.out")
kill -TERM "$runner"
rc=0; wait "$runner" || rc=$?
runner=""
[ "$rc" -eq 143 ] || { cat "$work/stop.out"; fail "stopped --wait: exit status $rc"; }
grep -q "stopped by SIGTERM; cancelled Slurm job array $job" "$work/stop.out" \
  || { cat "$work/stop.out"; fail "no word of the cancelled array"; }
for _ in $(seq 300); do [ -z "$(squeue -h -j "$job" 2>/dev/null)" ] && break; sleep 0.1; done
[ -z "$(squeue -h -j "$job" 2>/dev/null)" ] || fail "array $job still runs after the stop"
touch "$KVT_GATE"
"${stop_run[@]}" >"$work/stop2.out" 2>&1 || { cat "$work/stop2.out"; fail "the resumed --wait sweep"; }
grep -q "2 of 2 points done" "$work/stop2.out" || { cat "$work/stop2.out"; fail "resumed summary"; }
echo "sweep-slurm: ok"
