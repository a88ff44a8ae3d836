# %% [markdown]
# # A small study with kvt5151 from Python
#
# The bundled plain-sweep example at four channel rates with two seeds, pooled over the seeds
# and drawn with exact error bars; then a short first search, and a second search continued
# from the threshold table the first one found. Every run is in-process and touches no disk;
# the sweep's table is saved as `study-sweep.csv`, the table `kvt-sweep merge` writes for the
# same points.
#
# This file and `study.ipynb` hold the same code, cell by cell.

# %%
import os

import kvt5151

# The folder of this file; a notebook runs in its own folder and has no __file__.
here = os.path.dirname(os.path.abspath(globals().get("__file__", "study.ipynb")))
cfg = kvt5151.read(os.path.join(here, "..", "plain-sweep"))
cfg

# %% [markdown]
# The items by name, with their meaning and range: `help(kvt5151.Config)`. A short try per
# point keeps the study quick; `replace` checks the change as a run would.

# %%
cfg = cfg.replace(ndkdd=4000)
print(cfg.ndkdd, cfg.itert, "threshold entries set:", (cfg.kdp != 0).sum())

# %% [markdown]
# ## Four rates, two seeds

# %%
table = kvt5151.sweep(cfg, {"nan": range(450, 299, -50), "kst": [1, 2]}, jobs=2)
kvt5151.write_table(table, os.path.join(here, "study-sweep.csv"))
table[["point", "nan", "errors", "decided", "p_dec", "p_lo", "p_hi"]]

# %% [markdown]
# ## Pooled over the seeds, with error bars

# %%
pooled = kvt5151.pool(table, "kst")
pooled[["point", "seeds", "nan", "errors", "decided", "p_dec", "p_lo", "p_hi"]]

# %%
fig = kvt5151.plot(table, pool="kst", capacity=True, title="plain-sweep, seeds pooled")
fig

# %% [markdown]
# ## A short first search, continued from its tuned table

# %%
search = kvt5151.read(os.path.join(here, "..", "first-search")).replace(ndkdd=1000)
first = kvt5151.run(search)
first.table()[["nan", "errors", "decided", "p_dec", "itert"]]

# %% [markdown]
# `first.tuned` holds the threshold table and weights in force at the end of the search as
# inputs of their own: the next search starts from there.

# %%
changed = (first.tuned.kdp != search.kdp).nonzero()[0]
print("entries the search changed:", changed)
second = kvt5151.run(first.tuned)
second.table()[["nan", "errors", "decided", "p_dec", "itert"]]
