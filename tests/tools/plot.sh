#!/usr/bin/env bash
# kvt-plot on fixtures: a run folder (graft.c with a repeated rate and a rate without errors,
# an excerpt of its report with the decoder places) and a merged sweep table.
#   plot.sh SOURCE_ROOT
set -euo pipefail
root=$(cd "$1" && pwd)
plot="$root/tools/kvt-plot"
fix="$root/tests/tools/fixtures"

if ! /usr/bin/python3 -c 'import matplotlib' 2>/dev/null; then
  echo "SKIP: Debian's python3-matplotlib is not installed"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The run folder's label is the comment line of its parameter file.
cp -r "$fix/run" "$work/run"
sed '2s/.*/plain sweep for the plot test/' "$root/examples/plain-sweep/KVT5151d.c" \
  >"$work/run/KVT5151d.c"

(cd "$work" && "$plot" --capacity --points -o out/p_dec run "$fix/merged.csv") \
  >"$work/points" 2>"$work/err" || { cat "$work/err"; fail "kvt-plot failed"; }

# Zero errors are drawn as the 95 % bound -ln(0.05)/N, N = symbols decided: for the folder
# 8000 - 4 * decp[7] with decp from its report (95), for the table its decided column.
# A rate that appears twice counts with its last line.
cat >"$work/want" <<'EOF'
plain sweep for the plot test	0.3	3.931407e-04	bound
plain sweep for the plot test	0.35	4.462000e-03	measured
plain sweep for the plot test	0.4	1.079000e-01	measured
kst=1	0.4	1.068000e-03	measured
kst=1	0.45	3.078000e-02	measured
kst=2	0.4	5.330484e-04	bound
kst=2	0.45	4.822000e-02	measured
EOF
diff "$work/want" "$work/points" || fail "points drawn"

head -c 8 "$work/out/p_dec.png" | od -An -tx1 | tr -d ' \n' | grep -qx 89504e470d0a1a0a \
  || fail "p_dec.png is no PNG"
[ "$(stat -c %s "$work/out/p_dec.png")" -gt 10000 ] || fail "p_dec.png is nearly empty"
grep -q '<svg' "$work/out/p_dec.svg" || fail "p_dec.svg is no SVG"

# The same inputs give the same SVG, so a plot kept beside a paper can be checked.
(cd "$work" && "$plot" -o again --capacity run "$fix/merged.csv" 2>/dev/null)
(cd "$work" && "$plot" -o out/p_dec --capacity run "$fix/merged.csv" 2>/dev/null)
cmp -s "$work/again.svg" "$work/out/p_dec.svg" || fail "SVG differs between two runs"

# Inputs it cannot read.
if "$plot" -o "$work/x" "$work/nothing-here" 2>"$work/err"; then fail "plotted a missing input"; fi
grep -q "neither a run folder" "$work/err" || fail "message for a missing input"
mkdir "$work/empty" && : >"$work/empty/graft.c"
if "$plot" -o "$work/x" "$work/empty" 2>"$work/err"; then fail "plotted an empty graft.c"; fi
grep -q "nothing to plot" "$work/err" || fail "message for no lines"
echo "plot: ok"
