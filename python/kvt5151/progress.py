"""The progress of a run or a sweep: one line on a terminal, redrawn in place, or a line in a
notebook's output, updated; nothing where neither is (output to a file or a pipe).

A run reports each results block as it is written: the blocks of a run are its passes, one
per rate, so the count of rates gives the whole.
"""

import sys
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
    """done of total, the time so far and the time left at the pace so far."""

    def __init__(self, total, what, clock=time.monotonic, stream=None):
        self.total, self.what = total, what
        self.done = 0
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
        line = f"kvt5151: {self.done}{of} {self.what}, {_duration(spent)}"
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

    def block(self, number):
        """Called by the run at results block number (0, 1, ...) as it is written."""
        self.done = number + 1
        self.show()

    def point_done(self):
        self.done += 1
        self.show()

    def close(self):
        if self.tty and self.shown:
            self.stream.write("\n")
            self.stream.flush()
