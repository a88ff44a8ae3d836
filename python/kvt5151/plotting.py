"""The figure of kvt5151.plot and kvt-plot: curves of the rate of information symbols left
erased after decoding against the channel's erasure rate, with exact intervals as error bars.

plot(curves, ax=None, ...) draws curves (Curve, their points computed) into ax, or into a
figure of its own, and returns the Figure; it knows nothing of files. This file imports
nothing of the compiled module, so that kvt-plot loads it from a source tree without a build.
"""

import math

try:
    from . import kvtio
except ImportError:  # loaded by kvt-plot as a file of its own, beside tools/ on the path
    import kvtio

Y_LABEL = "rate of information symbols left erased"
X_LABELS = {
    "nan": "channel erasure probability (nan / 1000)",
    "p_inf": "erasure rate drawn on the information symbols (p_inf)",
}
# Told apart in black and white too: every curve its own marker and line style. "v" is kept
# for the bound of a rate without errors.
MARKERS = ["o", "s", "D", "^", "P", "X", "<", ">", "h", "*"]
LINE_STYLES = ["-", "--", "-.", (0, (5, 1, 1, 1, 1, 1)), (0, (1, 1))]
# Markers open and below the bars: a tight interval stays visible across its marker.
MARKER_Z, BAR_Z = 2.0, 3.0


class Curve:
    def __init__(self, params):
        self.params = params
        self.label = ""
        self.by_nan = {}
        self.points = []  # (x, y, p_lo, p_hi, measured) as drawn


def label_curves(curves, keep=None):
    """Labels by the values that differ between the curves: "itert=8, kst=2". A single curve
    is labelled by all the values it has, or not at all. keep: names never shown (an input's
    position, shown only where nothing else tells two curves apart)."""
    keep = keep or set()
    names = []
    for c in curves:
        names += [k for k in c.params if k not in names]
    shown = [k for k in names if k not in keep]
    if len(curves) > 1:
        shown = [k for k in shown if len({c.params.get(k) for c in curves}) > 1]

    def text(c, ks):
        return ", ".join(f"{k}={c.params[k]}" for k in ks if k in c.params)
    labels = [text(c, shown) for c in curves]
    if len(set(labels)) < len(labels):
        # Curves alike in every value shown: their inputs are what tells them apart.
        extra = [k for k in names if k in keep and len({c.params.get(k) for c in curves}) > 1]
        labels = [text(c, extra + shown) for c in curves]
    for c, label in zip(curves, labels):
        c.label = label


class Row:
    """One results row: what tells its point apart (params), where it lies and its counts."""

    def __init__(self, point, params, nan, errors, decided, sent, p_inf=None,
                 by_iteration=None):
        self.point = point
        self.params = params  # {name: value text}, in the order labels show them
        self.nan = nan
        self.errors, self.decided, self.sent = errors, decided, sent
        self.p_inf = p_inf
        self.by_iteration = by_iteration


def last_per_point(rows):
    """The last row of every point at every rate: a rate seen again supersedes the earlier."""
    last = {}
    for r in rows:
        last[(r.point, tuple(r.params.items()), r.nan)] = r
    return list(last.values())


def pool(rows, param):
    """Rows summed over the values of param: points equal in all else become one."""
    groups = {}
    for r in rows:
        params = {k: v for k, v in r.params.items() if k != param}
        key = (tuple(params.items()), r.nan)
        g = groups.get(key)
        if g is None:
            g = groups[key] = Row(None, params, r.nan, r.errors, r.decided, r.sent, r.p_inf,
                                  r.by_iteration)
            # p_inf pooled is the erased share of all symbols sent: weighted by sent
            g.erased = None if r.p_inf is None else r.p_inf * r.sent
            continue
        g.errors += r.errors
        g.decided += r.decided
        g.sent += r.sent
        g.erased = None if g.erased is None or r.p_inf is None else g.erased + r.p_inf * r.sent
        g.p_inf = None if g.erased is None or not g.sent else g.erased / g.sent
        if (g.by_iteration is None or r.by_iteration is None or
                len(g.by_iteration) != len(r.by_iteration)):
            g.by_iteration = None
        else:
            g.by_iteration = [a + b for a, b in zip(g.by_iteration, r.by_iteration)]
    return list(groups.values())


def curves_of(rows):
    """The curves of rows (each with params, nan and its counts): one per params."""
    curves = {}
    for r in rows:
        key = tuple(r.params.items())
        c = curves.setdefault(key, Curve(r.params))
        c.by_nan[r.nan] = r
    return list(curves.values())


def points_of(curve, confidence, x="nan", warn=None):
    """[(x, y, p_lo, p_hi, measured)] by x; points without symbols decided are left out, each
    named to warn(text). ValueError when x is p_inf and a point has none."""
    pts = []
    for nan, r in sorted(curve.by_nan.items()):
        where = curve.label or "the curve"
        if r.decided <= 0 or r.errors > r.decided:
            if warn is not None:
                warn(f"{where}: nan={nan} left out "
                     f"({r.errors} errors of {r.decided} symbols decided)")
            continue
        if x == "p_inf":
            if r.p_inf is None:
                raise ValueError(f"--x p_inf: {where} has no p_inf at nan={nan}")
            at = r.p_inf
        else:
            at = nan / 1000.0
        lo, hi = kvtio.clopper_pearson(r.errors, r.decided, confidence)
        if r.errors > 0:
            pts.append((at, r.errors / r.decided, lo, hi, True))
        else:
            pts.append((at, hi, lo, hi, False))
    return sorted(pts, key=lambda p: p[0])


def style_of(i):
    """(marker, line style) of the i-th curve; no two of the first 10 share both."""
    return MARKERS[i % len(MARKERS)], LINE_STYLES[i % len(LINE_STYLES)]


def plot(curves, ax=None, *, x="nan", confidence=0.95, capacity=False, pooled_over=None,
         xlim=None, ylim=None, title=None, size=(6.4, 4.4)):
    """Draws the curves and returns the Figure (ax's, or a new one of size inches)."""
    import matplotlib.pyplot as plt
    from matplotlib import ticker
    from matplotlib.lines import Line2D

    if ax is None:
        fig, ax = plt.subplots(figsize=size, dpi=100)
    else:
        fig = ax.figure
    handles, labels = [], []
    any_bound = False
    xmax = 0.0
    ys = []
    for i, c in enumerate(curves):
        pts = c.points
        if not pts:
            continue
        marker, style = style_of(i)
        xs = [p[0] for p in pts]
        xmax = max(xmax, max(xs))
        ys += [p[2] for p in pts if p[2] > 0] + [p[3] for p in pts]
        # Thin and dotted through every point, bounds included, so that a line to a bound
        # does not pass for a measurement; the curve's own style joins measured neighbours.
        line, = ax.plot(xs, [p[1] for p in pts], ":", linewidth=0.8, zorder=1)
        color = line.get_color()
        run = []
        for p in pts + [None]:
            if p is not None and p[4]:
                run.append(p)
                continue
            if len(run) > 1:
                ax.plot([q[0] for q in run], [q[1] for q in run], linestyle=style, color=color,
                        linewidth=1.3, zorder=1)
            run = []
        m = [p for p in pts if p[4]]
        if m:
            ax.plot([p[0] for p in m], [p[1] for p in m], linestyle="none", marker=marker,
                    color=color, markerfacecolor="white", markersize=5, markeredgewidth=1.2,
                    zorder=MARKER_Z)
            ax.errorbar([p[0] for p in m], [p[1] for p in m],
                        yerr=[[p[1] - p[2] for p in m], [p[3] - p[1] for p in m]],
                        fmt="none", ecolor=color, capsize=3, elinewidth=1.0, capthick=1.0,
                        zorder=BAR_Z)
        b = [p for p in pts if not p[4]]
        if b:
            any_bound = True
            ax.plot([p[0] for p in b], [p[1] for p in b], "v", color=color,
                    markerfacecolor="none", markersize=7, markeredgewidth=1.3, zorder=MARKER_Z)
        if c.label:
            handles.append(Line2D([], [], color=color, marker=marker, markerfacecolor="white",
                                  markersize=5, linestyle=style, linewidth=1.3))
            labels.append(c.label)
    level = f"{confidence * 100:g} %"
    if capacity:
        line = ax.axvline(0.5, color="0.3", linestyle="--", linewidth=1.0)
        handles.append(line)
        labels.append("capacity limit of rate 1/2 (erasure probability 0.5)")
        if xmax < 0.5 and xlim is None:
            lo, _ = ax.get_xlim()
            ax.set_xlim(lo, 0.5 + 0.05 * (0.5 - lo))
    if any_bound:
        handles.append(Line2D([], [], linestyle="none", marker="v", color="0.3",
                              markerfacecolor="none", markersize=7))
        labels.append(f"no decoded error: upper end of the {level} interval")
    ax.set_yscale("log")
    if xlim is not None:
        ax.set_xlim(*xlim)
    if ylim is not None:
        ax.set_ylim(*ylim)
    ax.set_xlabel(X_LABELS[x])
    ax.set_ylabel(Y_LABEL)
    if title:
        ax.set_title(title)
    # A label on every decade; within one decade, on the steps between them too, so that no
    # axis is left without a number.
    ax.yaxis.set_major_locator(ticker.LogLocator(base=10, numticks=100))
    ax.yaxis.set_major_formatter(ticker.LogFormatterSciNotation(base=10))
    ax.yaxis.set_minor_locator(ticker.LogLocator(base=10, subs=range(2, 10), numticks=100))
    lo, hi = ax.get_ylim()
    if lo > 0 and math.log10(hi / lo) < 1:
        ax.yaxis.set_minor_formatter(ticker.LogFormatterSciNotation(
            base=10, labelOnlyBase=False, minor_thresholds=(math.inf, math.inf)))
    else:
        ax.yaxis.set_minor_formatter(ticker.NullFormatter())
    ax.grid(True, which="major", linewidth=0.6, alpha=0.6)
    ax.grid(True, which="minor", linewidth=0.3, alpha=0.4)
    legend_title = f"error bars: exact {level} interval"
    if pooled_over:
        legend_title += f"; counts pooled over {pooled_over}"
    ax.legend(handles, labels, title=legend_title, title_fontsize=8, fontsize=8,
              loc="upper left", bbox_to_anchor=(0.0, -0.14), frameon=False, alignment="left")
    return fig
