#!/usr/bin/env python3
"""Replays recorded walks through the game and compares the steps counted with the true counts.

Every walk of the tuning set (and the two check walks beside it) runs through `wanderpet sim`
with its accelerometer trace, once per detector ("change" and "peak") and frame rate (60 and
30 frames a second), and the tool prints a Markdown table of counted versus true steps with
the mean and worst error. With --pictures DIR it also draws, for one walk of each placement,
ten seconds of the acceleration's magnitude with the steps each detector booked marked on it
(this needs matplotlib: `sudo apt-get install python3-matplotlib`, and Debian's
/usr/bin/python3 to run the tool).

    python3 tools/step_table.py [--wanderpet build/wanderpet] [--traces ../shared/traces]
                                [--pictures docs/step-detection]
"""

import argparse
import concurrent.futures
import csv
import json
import math
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DETECTORS = ("change", "peak")
RATES = (60, 30)
CHECK_WALKS = (("walk-in-hand.csv", "inhand", 340), ("walk-front-pocket.csv", "frontpocket", 343))
PICTURE_START, PICTURE_SECONDS = 30.0, 10.0


def read_trace(path):
    """The trace's readings as (t, magnitude in g)."""
    with open(path, newline="") as f:
        rows = csv.DictReader(f)
        return [(float(r["t"]), math.sqrt(sum(float(r[k]) ** 2 for k in "xyz"))) for r in rows]


def run_walk(wanderpet, trace, duration, detector, fps):
    """Steps booked by the game on one walk: (total, frame times of the bookings)."""
    frames = int(math.ceil(duration * fps)) + fps // 2
    cmd = [wanderpet, "sim", "--accel-trace", trace, "--dt", repr(1.0 / fps), "--frames",
           str(frames), "--set", 'StepCounter.config.detector="%s"' % detector,
           "--watch", "GameLogic.Steps"]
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


def error(counted, true):
    return 100.0 * (counted - true) / true


def print_table(rows, results):
    head = "| walk | placement | true |" + "".join(
        " %s %d fps | error |" % (d, fps) for d in DETECTORS for fps in RATES)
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
    for check in (False, True):
        subset = [r for r in rows if r[3] == check]
        label = "check walks" if check else "tuning set (%d walks)" % len(subset)
        for d in DETECTORS:
            for fps in RATES:
                errors = [abs(error(results[(p, d, fps)][0], t)) for p, _, t, _ in subset]
                over = sum(1 for e in errors if e > 3.0)
                print("%s, %s at %d fps: mean error %.2f %%, worst %.1f %%, %d over 3 %%" %
                      (label, d, fps, sum(errors) / len(errors), max(errors), over))


def draw(rows, results, folder):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        sys.exit("step_table: drawing needs matplotlib: sudo apt-get install python3-matplotlib, "
                 "then run the tool with /usr/bin/python3")
    os.makedirs(folder, exist_ok=True)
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
        for d, y, colour in (("change", top + 0.15, "tab:red"), ("peak", top + 0.05, "tab:blue")):
            times = [t for t in results[(path, d, 60)][1] if PICTURE_START <= t <= end]
            ax.plot(times, [y] * len(times), "v", color=colour, markersize=5,
                    label="%s: %d booked here" % (d, len(times)))
        ax.set_xlim(PICTURE_START, end)
        ax.set_ylim(min(m for _, m in readings) - 0.45, top + 0.3)  # room for the legend
        ax.set_xlabel("seconds")
        ax.set_ylabel("g")
        ax.set_title("%s (%s): %d true steps, change %d, peak %d over the whole walk" %
                     (placement, os.path.basename(path), true, results[(path, "change", 60)][0],
                      results[(path, "peak", 60)][0]), fontsize=10)
        ax.legend(loc="lower center", ncol=3, fontsize=8)
        fig.tight_layout()
        fig.savefig(os.path.join(folder, placement + ".png"))
        plt.close(fig)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wanderpet", default=os.path.join(ROOT, "build", "wanderpet"))
    parser.add_argument("--traces", default=os.path.join(ROOT, "..", "shared", "traces"))
    parser.add_argument("--pictures", help="folder for one picture per placement")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()

    rows = walks(args.traces)
    durations = {path: read_trace(path)[-1][0] for path, _, _, _ in rows}
    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for path, _, _, _ in rows:
            for d in DETECTORS:
                for fps in RATES:
                    jobs[(path, d, fps)] = pool.submit(run_walk, args.wanderpet, path,
                                                       durations[path], d, fps)
        results = {key: job.result() for key, job in jobs.items()}
    print_table(rows, results)
    if args.pictures:
        draw(rows, results, args.pictures)


if __name__ == "__main__":
    main()
