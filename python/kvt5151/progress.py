"""The progress of a run or a sweep: one line on a terminal, redrawn in place, or a line in a
notebook's output, updated; nothing where neither is (output to a file or a pipe).

A run tells how far it is through values polled from another thread (the rate and try in
hand, the results blocks written and, about once a second, the blocks, errors and time left of
the try in hand); its results blocks are its passes, one per rate, so the count of rates gives
the whole.
"""

import sys
import threading
import time

try:
    from . import kvtio
except ImportError:
    import kvtio


def _in_notebook():
    shell = sys.modules.get("IPython")
    if shell is None:
        return False
    try:
        ip = shell.get_ipython()
    except AttributeError:
        return False
    return ip is not None and type(ip).__name__ == "ZMQInteractiveShell"


def _duration(secs):
    secs = int(round(secs))
    if secs < 60:
        return f"{secs} s"
    if secs < 3600:
        return f"{secs // 60} min {secs % 60:02d} s"
    return f"{secs // 3600} h {secs % 3600 // 60:02d} min"


class Progress:
    """done of total, what is in hand, the time so far and the time left at the pace so far."""

    POLL_S = 0.5

    def __init__(self, total, what, clock=time.monotonic, stream=None):
        self.total, self.what = total, what
        self.done = 0
        self.detail = ""  # the try in hand: "nan=400, try 3, 35 errors"
        self.clock = clock
        self.start = clock()
        self.stream = stream if stream is not None else sys.stderr
        self.handle = None
        self.notebook = _in_notebook()
        self.tty = not self.notebook and getattr(self.stream, "isatty", lambda: False)()
        self.shown = False

    @classmethod
    def for_run(cls, cfg):
        """The bar of one run of cfg: its results blocks, one per rate (at most)."""
        try:
            total = len(kvtio.rates_of(cfg._settings()))
        except KeyError:
            total = None
        return cls(total, "results blocks")

    def text(self):
        spent = self.clock() - self.start
        of = f" of {self.total}" if self.total else ""
        line = f"kvt5151: {self.done}{of} {self.what}"
        if self.detail:
            line += f" ({self.detail})"
        line += f", {_duration(spent)}"
        if self.total and 0 < self.done < self.total:
            line += f", about {_duration(spent / self.done * (self.total - self.done))} left"
        return line

    def show(self):
        if self.notebook:
            from IPython.display import display
            if self.handle is None:
                self.handle = display({"text/plain": self.text()}, raw=True, display_id=True)
            else:
                self.handle.update({"text/plain": self.text()}, raw=True)
        elif self.tty:
            self.stream.write("\r\033[K" + self.text())
            self.stream.flush()
        self.shown = True

    def update(self, done, detail=""):
        if (done, detail) == (self.done, self.detail) and self.shown:
            return
        self.done, self.detail = done, detail
        self.show()

    def watch(self, run_progress):
        """Polls a run's progress (kvt5151._core.RunProgress) on a thread of its own until
        close()."""
        self.stop = threading.Event()

        def poll():
            while not self.stop.wait(self.POLL_S):
                self.update(*self.seen(run_progress))

        self.poller = threading.Thread(target=poll, daemon=True)
        self.poller.start()

    @staticmethod
    def seen(p):
        """(results blocks done, the try in hand in words) of a run's progress p."""
        if p.tries <= 0:
            return p.results, ""
        detail = f"nan={p.nan}, try {p.tries}"
        if p.of > 0 and not p.done:
            detail += f": block {p.blocks} of {p.of}, {p.try_errors} errors"
            if p.blocks < p.of:
                detail += f", about {_duration(p.seconds_left)} left in the try"
        elif p.errors >= 0:
            detail += f", {p.errors} errors in the last"
        return p.results, detail

    def point_done(self):
        self.done += 1
        self.show()

    def close(self, run_progress=None):
        if getattr(self, "poller", None) is not None:
            self.stop.set()
            self.poller.join()
            self.poller = None
        if run_progress is not None:
            self.update(*self.seen(run_progress))
        if self.tty and self.shown:
            self.stream.write("\n")
            self.stream.flush()
