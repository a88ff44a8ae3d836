"""sweep's Slurm backend on a throw-away one-node cluster (tools/slurm-one-node): the points
handed to kvt-sweep, and its table the one the same sweep gives in-process."""

import os
import random
import shutil
import subprocess

import pytest

import kvt5151
from conftest import EXAMPLES, TOOLS, binary

NEEDED = ("munged", "slurmctld", "slurmd", "sbatch", "squeue", "parallel")


@pytest.fixture
def cluster(tmp_path):
    lacking = [c for c in NEEDED if not (shutil.which(c) or os.access(f"/usr/sbin/{c}", os.X_OK))]
    if lacking or os.getuid() != 0:
        why = f"missing {' '.join(lacking)}" if lacking else "its daemons run as root"
        if os.environ.get("KVT_ALLOW_SKIP") == "1":
            pytest.skip(f"no one-node Slurm cluster: {why}")
        pytest.fail(f"no one-node Slurm cluster: {why} (tools/setup installs the packages; "
                    f"KVT_ALLOW_SKIP=1 turns this into a skip)")
    where = tmp_path / "cluster"
    env = dict(os.environ, SLURM_ONE_NODE_PORT=str(20000 + random.randrange(20000)),
               PATH=os.environ["PATH"] + ":/usr/sbin")
    tool = os.path.join(TOOLS, "slurm-one-node")
    subprocess.run([tool, "start", str(where)], env=env, check=True, capture_output=True,
                   timeout=120)
    old = os.environ.get("SLURM_CONF")
    os.environ["SLURM_CONF"] = str(where / "slurm.conf")
    try:
        yield
    finally:
        subprocess.run([tool, "stop", str(where)], env=env, capture_output=True, timeout=120)
        if old is None:
            del os.environ["SLURM_CONF"]
        else:
            os.environ["SLURM_CONF"] = old


def test_slurm_sweep_is_the_threads_sweep(cluster, tmp_path):
    cfg = kvt5151.read(os.path.join(EXAMPLES, "plain-sweep")).replace(ndkdd=2000)
    grid = {"nan": [450, 400], "kst": [1, 2]}
    slurm = kvt5151.sweep(cfg, grid, backend="slurm", folder=tmp_path / "slurm", pool="kst",
                          kvt_sweep=os.path.join(TOOLS, "kvt-sweep"), binary=binary())
    here = kvt5151.sweep(cfg, grid, jobs=2, pool="kst", progress=False)
    kvt5151.write_table(slurm, tmp_path / "slurm.csv")
    kvt5151.write_table(here, tmp_path / "here.csv")
    assert (tmp_path / "slurm.csv").read_text() == (tmp_path / "here.csv").read_text()
    assert len((tmp_path / "here.csv").read_text().split("\n")) == 4  # header, 2 rates, end
