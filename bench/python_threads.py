#!/usr/bin/python3
"""Two runs of kvt5151 on two Python threads against the same two runs one after the other.

  PYTHONPATH=build/python bench/python_threads.py [EXAMPLE] [BLOCKS]

Each run is the example (default examples/plain-sweep) with BLOCKS blocks a try (default
1000000) and one thread of its own, the second with another seed. Prints both wall times and
their ratio: with the interpreter's lock released during a run, two idle cores bring it near
0.5; a lock held would keep it at 1. The rows of the runs are the same either way (checked).
"""

import os
import sys
import threading
import time

import kvt5151

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
example = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "examples", "plain-sweep")
blocks = int(sys.argv[2]) if len(sys.argv) > 2 else 1000000
base = kvt5151.read(example)
cfgs = [base.replace(ndkdd=blocks, kst=k) for k in (1, 2)]


def rows(r):
    return [{k: v for k, v in row.items() if k != "seconds"} for row in r.rows]


start = time.monotonic()
one_by_one = [kvt5151.run(c, threads=1, progress=False) for c in cfgs]
serial = time.monotonic() - start

got = [None, None]
ended = [0.0, 0.0]


def one(k):
    got[k] = kvt5151.run(cfgs[k], threads=1, progress=False)
    ended[k] = time.monotonic()


threads = [threading.Thread(target=one, args=(k,)) for k in range(2)]
start = time.monotonic()
cpu = time.process_time()
for t in threads:
    t.start()
for t in threads:
    t.join()
parallel = time.monotonic() - start
cpu = time.process_time() - cpu

if [rows(r) for r in got] != [rows(r) for r in one_by_one]:
    sys.exit("python_threads: the runs on threads gave other rows")
print(f"one after the other: {serial:.2f} s; on two threads: {parallel:.2f} s; "
      f"ratio {parallel / serial:.2f} ({os.cpu_count()} cores)")
# On a machine busy with other work the ratio tells little; these do: a lock held through a
# run would part the two ends by a whole run and keep the CPU at one core's worth.
print(f"on two threads: the runs ended {abs(ended[0] - ended[1]):.2f} s apart; "
      f"{cpu / parallel:.2f} cores' worth of CPU time")
