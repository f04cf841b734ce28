#!/usr/bin/env python3
"""Replays recorded walks and everyday motions through the game and compares the steps counted.

Every walk of the tuning set (and the two check walks beside it) runs through `wanderpet sim`
with its accelerometer trace, with the shipped settings (the walking detector, "peak") and with
the frame-to-frame rule ("change") for comparison, at 60 and 30 frames a second; the tool prints
a Markdown table of counted versus true steps with the mean and worst error. Then the everyday
motions that are not walking (written by wanderpet_motion_traces, see NonWalkingMotion) run the
same way: at most 3 steps each is the goal. Last, for the arm walks whose true counts the
recordings do not hold, the heel strikes counted straight from the raw signal.

With --pictures DIR it also draws, for one walk of each placement, ten seconds of the
acceleration's magnitude with the steps each detector booked marked on it, the everyday motions
likewise, and the arm walks' rhythm against the rhythm their true counts ask for (this needs
matplotlib: `sudo apt-get install python3-matplotlib`, and Debian's /usr/bin/python3 to run
the tool).

    python3 tools/step_table.py [--wanderpet build/wanderpet]
                                [--motions build/wanderpet_motion_traces]
                                [--traces ../shared/traces] [--pictures docs/step-detection]
"""

import argparse
import concurrent.futures
import csv
import json
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHIPPED, CHANGE = "shipped", "change"
DETECTORS = (SHIPPED, CHANGE)
RATES = (60, 30)
CHECK_WALKS = (("walk-in-hand.csv", "inhand", 340), ("walk-front-pocket.csv", "frontpocket", 343))
# Walks whose listed true count their own signal does not hold (docs/step-detection.md): the
# summary gives the mean with them and without them.
DOUBTFUL = ("pixel-armband-hard-1.csv", "pixel-armband-hard-2.csv",
            "pixel-swingingarm-hard-1.csv", "pixel-swingingarm-hard-2.csv")
# Walks of the same placements, of another phone, to set beside them.
BESIDE = ("samsung-armband-hard-1.csv", "samsung-armband-hard-2.csv")
MOST_STEPS_NOT_WALKING = 3
PICTURE_START, PICTURE_SECONDS = 30.0, 10.0


def shipped_detector():
    with open(os.path.join(ROOT, "Assets", "Settings", "StepCounterConfig.json")) as f:
        return json.load(f).get("detector", "change")


def read_trace(path):
    """The trace's readings as (t, magnitude in g)."""
    with open(path, newline="") as f:
        rows = csv.DictReader(f)
        return [(float(r["t"]), math.sqrt(sum(float(r[k]) ** 2 for k in "xyz"))) for r in rows]


def run_trace(wanderpet, trace, duration, detector, fps):
    """Steps booked by the game on one trace: (total, frame times of the bookings)."""
    frames = int(math.ceil(duration * fps)) + fps // 2
    cmd = [wanderpet, "sim", "--accel-trace", trace, "--dt", repr(1.0 / fps), "--frames",
           str(frames), "--watch", "GameLogic.Steps"]
    if detector != SHIPPED:
        cmd += ["--set", 'StepCounter.config.detector="%s"' % detector]
    out = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    steps, times = 0, []
    for line in out.splitlines():
        frame = json.loads(line)
        steps = frame["watch"]["GameLogic.Steps"]
        booked = sum(1 for entry in frame["log"] if entry["text"].startswith("Step detected!"))
        times += [frame.get("time", 0.0)] * booked
    return steps, times


def walks(traces):
    rows = []
    with open(os.path.join(traces, "tuning", "truth.csv"), newline="") as f:
        for r in csv.DictReader(f):
            rows.append((os.path.join(traces, "tuning", r["file"]), r["placement"], int(r["steps"]),
                         False))
    rows += [(os.path.join(traces, name), placement, steps, True)
             for name, placement, steps in CHECK_WALKS]
    return rows


def motions(tool, folder):
    """The everyday motions' traces, written by the tool into `folder`: (name, path)."""
    out = subprocess.run([tool, folder], check=True, capture_output=True, text=True).stdout
    return [(os.path.splitext(os.path.basename(p))[0], p) for p in out.split()]


def error(counted, true):
    return 100.0 * (counted - true) / true


def heel_strikes(readings):
    """Heel strikes counted straight from the raw magnitude, with no detector: peaks of its
    three-reading mean that stand 0.15 g above the lowest point within 0.25 s on either side,
    at least 0.3 s apart (the higher one kept). Returns their times."""
    t = [r[0] for r in readings]
    m = [r[1] for r in readings]
    s = [sum(m[max(0, i - 1):i + 2]) / len(m[max(0, i - 1):i + 2]) for i in range(len(m))]
    near = 25  # readings in 0.25 s at 100 a second
    strikes = []
    for i in range(1, len(s) - 1):
        if not (s[i] >= s[i - 1] and s[i] > s[i + 1]):
            continue
        lo, hi = max(0, i - near), min(len(s), i + near + 1)
        if s[i] < max(s[lo:hi]):
            continue
        if s[i] - max(min(s[lo:i + 1]), min(s[i:hi])) < 0.15:
            continue
        if strikes and t[i] - t[strikes[-1]] < 0.3:
            if s[i] > s[strikes[-1]]:
                strikes[-1] = i
            continue
        strikes.append(i)
    return [t[i] for i in strikes]


def label(d):
    return "%s (%s)" % (d, shipped_detector()) if d == SHIPPED else d


def print_walks(rows, results):
    head = "| walk | placement | true |" + "".join(
        " %s %d fps | error |" % (label(d), fps) for d in DETECTORS for fps in RATES)
    print(head)
    print("|" + "---|" * (3 + 2 * len(DETECTORS) * len(RATES)))
    for path, placement, true, check in rows:
        name = os.path.basename(path) + (" (check)" if check else "")
        cells = ""
        for d in DETECTORS:
            for fps in RATES:
                counted = results[(path, d, fps)][0]
                cells += " %d | %+.1f %% |" % (counted, error(counted, true))
        print("| %s | %s | %d |%s" % (name, placement, true, cells))
    print()
    tuning = [r for r in rows if not r[3]]
    subsets = (("tuning set (%d walks)" % len(tuning), tuning),
               ("tuning set without the %d doubtful walks" % len(DOUBTFUL),
                [r for r in tuning if os.path.basename(r[0]) not in DOUBTFUL]),
               ("check walks", [r for r in rows if r[3]]))
    for name, subset in subsets:
        for d in DETECTORS:
            for fps in RATES:
                errors = [abs(error(results[(p, d, fps)][0], t)) for p, _, t, _ in subset]
                over = sum(1 for e in errors if e > 3.0)
                print("- %s, %s at %d fps: mean error %.2f %%, worst %.1f %%, %d over 3 %%" %
                      (name, label(d), fps, sum(errors) / len(errors), max(errors), over))
    print()


def print_motions(cases, results):
    print("| motion | seconds | " + " | ".join(
        "%s %d fps" % (label(d), fps) for d in DETECTORS for fps in RATES) + " |")
    print("|" + "---|" * (2 + len(DETECTORS) * len(RATES)))
    for name, path in cases:
        cells = " | ".join("%d" % results[(path, d, fps)][0] for d in DETECTORS for fps in RATES)
        print("| %s | %.0f | %s |" % (name, read_trace(path)[-1][0], cells))
    print()
    worst = max(results[(p, SHIPPED, fps)][0] for _, p in cases for fps in RATES)
    print("- %s: at most %d steps in any of them (the goal: at most %d)" %
          (label(SHIPPED), worst, MOST_STEPS_NOT_WALKING))
    print()


def walking_span(strikes):
    return strikes[-1] - strikes[0]


def print_strikes(rows, results):
    print("| walk | true | %s 60 fps | heel strikes in the raw signal | seconds a step | "
          "seconds a step its true count asks |" % label(SHIPPED))
    print("|---|---|---|---|---|---|")
    for path, _, true, _ in rows:
        if os.path.basename(path) not in DOUBTFUL + BESIDE:
            continue
        strikes = heel_strikes(read_trace(path))
        span = walking_span(strikes)
        print("| %s | %d | %d | %d | %.3f | %.3f |" % (
            os.path.basename(path), true, results[(path, SHIPPED, 60)][0], len(strikes),
            span / (len(strikes) - 1), span / (true - 1)))
    print()


def draw(rows, results, cases, folder):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        sys.exit("step_table: drawing needs matplotlib: sudo apt-get install python3-matplotlib, "
                 "then run the tool with /usr/bin/python3")
    os.makedirs(folder, exist_ok=True)

    def marks(ax, path, start, end, top):
        for d, y, colour in ((CHANGE, top + 0.15, "tab:red"), (SHIPPED, top + 0.05, "tab:blue")):
            times = [t for t in results[(path, d, 60)][1] if start <= t <= end]
            ax.plot(times, [y] * len(times), "v", color=colour, markersize=5,
                    label="%s: %d booked here" % (label(d), len(times)))

    seen = set()
    for path, placement, true, check in rows:
        if check or placement in seen:
            continue
        seen.add(placement)
        end = PICTURE_START + PICTURE_SECONDS
        readings = [(t, m) for t, m in read_trace(path) if PICTURE_START <= t <= end]
        fig, ax = plt.subplots(figsize=(10, 3.2), dpi=100)
        ax.plot([t for t, _ in readings], [m for _, m in readings], color="0.35", linewidth=0.8,
                label="magnitude of the acceleration")
        top = max(m for _, m in readings)
        marks(ax, path, PICTURE_START, end, top)
        ax.set_xlim(PICTURE_START, end)
        ax.set_ylim(min(m for _, m in readings) - 0.45, top + 0.3)  # room for the legend
        ax.set_xlabel("seconds")
        ax.set_ylabel("g")
        ax.set_title("%s (%s): %d true steps, %s %d, change %d over the whole walk" %
                     (placement, os.path.basename(path), true, label(SHIPPED),
                      results[(path, SHIPPED, 60)][0], results[(path, CHANGE, 60)][0]),
                     fontsize=10)
        ax.legend(loc="lower center", ncol=3, fontsize=8)
        fig.tight_layout()
        fig.savefig(os.path.join(folder, placement + ".png"))
        plt.close(fig)

    # The everyday motions, whole.
    fig, axes = plt.subplots(len(cases), 1, figsize=(10, 1.9 * len(cases)), dpi=100)
    for ax, (name, path) in zip(axes, cases):
        readings = read_trace(path)
        ax.plot([t for t, _ in readings], [m for _, m in readings], color="0.35", linewidth=0.5)
        top = max(m for _, m in readings)
        marks(ax, path, 0, readings[-1][0], top)
        ax.set_xlim(0, readings[-1][0])
        ax.set_ylim(min(m for _, m in readings) - 0.1, top + 0.3)
        ax.set_ylabel("g")
        ax.set_title("%s: %s %d steps, change %d" % (
            name, label(SHIPPED), results[(path, SHIPPED, 60)][0],
            results[(path, CHANGE, 60)][0]), fontsize=9, loc="left")
    axes[-1].set_xlabel("seconds")
    fig.tight_layout()
    fig.savefig(os.path.join(folder, "not-walking.png"))
    plt.close(fig)

    # The arm walks: the rhythm of the raw heel strikes, step by step, against the one their
    # true counts ask for over the same time.
    chosen = [r for r in rows if os.path.basename(r[0]) in DOUBTFUL + BESIDE]
    fig, axes = plt.subplots(len(chosen), 1, figsize=(10, 1.7 * len(chosen)), dpi=100,
                             sharex=True)
    for ax, (path, _, true, _) in zip(axes, chosen):
        strikes = heel_strikes(read_trace(path))
        gaps = [b - a for a, b in zip(strikes, strikes[1:])]
        # Two steps at a time: the left and right steps of one stride differ in many placements.
        pairs = [(strikes[i + 2], (strikes[i + 2] - strikes[i]) / 2) for i in range(len(gaps) - 1)]
        ax.plot([t for t, _ in pairs], [g for _, g in pairs], ".", color="tab:blue",
                markersize=2, label="%d heel strikes: seconds a step" % len(strikes))
        asked = walking_span(strikes) / (true - 1)
        ax.axhline(asked, color="tab:red", linestyle="--",
                   label="%d true steps ask for %.3f s" % (true, asked))
        ax.set_ylim(0.42, 0.64)
        ax.set_ylabel("s")
        ax.set_title(os.path.basename(path), fontsize=9, loc="left")
        ax.legend(loc="upper right", fontsize=7, ncol=2)
    axes[-1].set_xlabel("seconds")
    fig.tight_layout()
    fig.savefig(os.path.join(folder, "arm-walks.png"))
    plt.close(fig)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wanderpet", default=os.path.join(ROOT, "build", "wanderpet"))
    parser.add_argument("--motions", default=os.path.join(ROOT, "build", "wanderpet_motion_traces"))
    parser.add_argument("--traces", default=os.path.join(ROOT, "..", "shared", "traces"))
    parser.add_argument("--pictures", help="folder for the pictures")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()

    rows = walks(args.traces)
    with tempfile.TemporaryDirectory(prefix="step-table-") as folder:
        cases = motions(args.motions, folder)
        paths = [r[0] for r in rows] + [p for _, p in cases]
        durations = {path: read_trace(path)[-1][0] for path in paths}
        jobs = {}
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            for path in paths:
                for d in DETECTORS:
                    for fps in RATES:
                        jobs[(path, d, fps)] = pool.submit(run_trace, args.wanderpet, path,
                                                           durations[path], d, fps)
            results = {key: job.result() for key, job in jobs.items()}
        print_walks(rows, results)
        print_motions(cases, results)
        print_strikes(rows, results)
        if args.pictures:
            draw(rows, results, cases, args.pictures)


if __name__ == "__main__":
    main()
