#!/usr/bin/env bash
# kvt-plot on fixtures: a run folder (results.csv with a repeated rate and a rate without
# errors) and a merged sweep table of two rates and two seeds, drawn apart and pooled.
#   plot.sh SOURCE_ROOT
set -euo pipefail
root=$(cd "$1" && pwd)
plot="$root/tools/kvt-plot"
fix="$root/tests/tools/fixtures"
. "$root/tests/tools/need.sh"
/usr/bin/python3 -c 'import matplotlib, scipy.stats' 2>/dev/null \
  || missing "apt-get install -y python3-matplotlib python3-scipy"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# points WANT_FILE ARGS...: the points kvt-plot draws, against the table expected.
points() {
  local want=$1
  shift
  (cd "$fix" && "$plot" --points -o "$work/out/p_dec" "$@") >"$work/points" 2>"$work/err" \
    || { cat "$work/err"; fail "kvt-plot $*"; }
  diff "$want" "$work/points" || fail "points drawn by kvt-plot $*"
}

# Curves are labelled by what differs between them, never by a folder's name. The rate is
# errors/decided, the bars the exact 95 % interval; zero errors is drawn as the interval's
# upper end 1 - 0.025^(1/N).
# The run folder's 350 appears twice: its last row counts.
cat >"$work/want" <<'EOF'
itert=8	0.3	4.839878e-04	0.000000e+00	4.839878e-04	bound
itert=8	0.35	4.461942e-03	3.091945e-03	6.229586e-03	measured
itert=8	0.4	1.078740e-01	1.009940e-01	1.150556e-01	measured
itert=12, kst=1	0.4	1.067616e-03	3.918937e-04	2.322291e-03	measured
itert=12, kst=1	0.45	3.078292e-02	2.642304e-02	3.563845e-02	measured
itert=12, kst=2	0.4	6.561689e-04	0.000000e+00	6.561689e-04	bound
itert=12, kst=2	0.45	4.822064e-02	4.276653e-02	5.414968e-02	measured
EOF
points "$work/want" --capacity run sweep/merged.csv

# Pooled over kst the two seeds are one curve, labelled by its values: (6 + 0) / (5620 +
# 5620) at 0.4.
cat >"$work/want" <<'EOF'
itert=12	0.4	5.338078e-04	1.959225e-04	1.161510e-03	measured
itert=12	0.45	3.950178e-02	3.597604e-02	4.326851e-02	measured
EOF
points "$work/want" --pool kst sweep/merged.csv

# A results.csv alone, at another level.
cat >"$work/want" <<'EOF'
itert=8	0.3	3.930634e-04	0.000000e+00	3.930634e-04	bound
itert=8	0.35	4.461942e-03	3.283891e-03	5.935975e-03	measured
itert=8	0.4	1.078740e-01	1.020745e-01	1.138966e-01	measured
EOF
points "$work/want" --confidence 0.9 run/results.csv

# Against the erasure rate drawn on the information symbols, a curve per iteration (the
# first and the last shown): the symbols still erased after it over those decided.
cat >"$work/want" <<'EOF'
iteration=1	0.301	1.968504e-01	1.879744e-01	2.059589e-01	measured
iteration=1	0.3497	2.754593e-01	2.654504e-01	2.856402e-01	measured
iteration=1	0.4012	3.954068e-01	3.844049e-01	4.064888e-01	measured
iteration=8	0.301	4.839878e-04	0.000000e+00	4.839878e-04	bound
iteration=8	0.3497	4.461942e-03	3.091945e-03	6.229586e-03	measured
iteration=8	0.4012	1.078740e-01	1.009940e-01	1.150556e-01	measured
EOF
(cd "$fix" && "$plot" --points -o "$work/iter" --x p_inf --per-iteration --xlim 0.29,0.41 \
  --ylim 1e-4,1 --size 5,3.5 --title "by iteration" run) 2>"$work/err" \
  | grep -E '^iteration=(1|8)	' >"$work/points" || { cat "$work/err"; fail "--per-iteration"; }
diff "$work/want" "$work/points" || fail "points drawn by iteration"
grep -q 'by iteration' "$work/iter.svg" || fail "--title"

head -c 8 "$work/out/p_dec.png" | od -An -tx1 | tr -d ' \n' | grep -qx 89504e470d0a1a0a \
  || fail "p_dec.png is no PNG"
[ "$(stat -c %s "$work/out/p_dec.png")" -gt 10000 ] || fail "p_dec.png is nearly empty"
grep -q '<svg' "$work/out/p_dec.svg" || fail "p_dec.svg is no SVG"

# The same inputs give the same SVG, so a plot kept beside a paper can be checked.
(cd "$fix" && "$plot" -o "$work/again" --capacity run sweep/merged.csv 2>/dev/null)
(cd "$fix" && "$plot" -o "$work/out/p_dec" --capacity run sweep/merged.csv 2>/dev/null)
cmp -s "$work/again.svg" "$work/out/p_dec.svg" || fail "SVG differs between two runs"
grep -q 'channel erasure probability' "$work/again.svg" || fail "x axis in words"

# What it refuses: rejected SETUP ARGS -- MESSAGE
mkdir "$work/empty" && : >"$work/empty/results.csv"
mkdir "$work/old" && printf 'point,comment,nan,p_dec\n' >"$work/old/merged.csv"
rejected() {
  local msg=${*: -1}
  if "$plot" -o "$work/x" "${@:1:$#-1}" 2>"$work/err"; then fail "plotted: $*"; fi
  grep -qF -- "$msg" "$work/err" || { cat "$work/err"; fail "message for $*"; }
}
rejected "$work/nothing-here" "no such run folder or table"
rejected "$work/empty" "results.csv: empty, not even a header"
rejected "$work/old/merged.csv" "neither a table of kvt-sweep merge nor a results.csv"
rejected --pool kst1 "$fix/sweep/merged.csv" "--pool kst1: no input varies kst1"
rejected --confidence 1 "$fix/run" "--confidence must lie between 0 and 1"
rejected --ylim 0,1 "$fix/run" "--ylim 0,1: a log axis starts above 0"
rejected --xlim 0.4,0.3 "$fix/run" "--xlim 0.4,0.3: the first below the second"
rejected --size 5 "$fix/run" "--size 5: expected two numbers, A,B"
rejected --per-iteration "$fix/sweep/merged.csv" "has no count for every iteration"
echo "plot: ok"
