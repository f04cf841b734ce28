#!/usr/bin/env python3
"""Kills `wanderpet sim --prefs FILE` walking a trace at random moments, many times on the same
store, and checks after each kill that the store is whole (the old or the new values) and that
no more steps were lost than those of the last two seconds of play.

    python3 tools/kill_loop.py [--kills 500] [--binary build/wanderpet] [--trace FILE]

Prints one summary line of JSON: kills, torn files, steps lost (max, median), the most steps
that a kill could lose by the two-second rule, and the temporary files left and cleared.
Exit status 1 when some kill broke a rule.
"""

import argparse
import json
import os
import random
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
AUTOSAVE_SECONDS = 2.0


def read_store(path):
    """The store's DailySteps, or None when the file is torn or not a store."""
    try:
        with open(path, "rb") as f:
            data = json.loads(f.read())
        steps = data["DailySteps"]
        return steps if isinstance(steps, int) else None
    except (OSError, ValueError, KeyError, TypeError):
        return None


def temporaries(folder):
    return [n for n in os.listdir(folder) if ".tmp-" in n]


def one_run(args, store, trace, wall_seconds):
    """Runs until killed after `wall_seconds`; returns the printed frames as (time, steps)."""
    proc = subprocess.Popen(
        [args.binary, "sim", "--prefs", store, "--today", "20261223", "--accel-trace", trace,
         "--frames", "100000000", "--watch", "GameLogic.Steps"],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    time.sleep(wall_seconds)
    proc.send_signal(signal.SIGKILL)
    out, err = proc.communicate()
    frames = []
    for line in out.decode("utf-8", "replace").splitlines():
        try:
            value = json.loads(line)
        except ValueError:
            break  # the line the kill cut short
        frames.append((value["time"], value["watch"]["GameLogic.Steps"]))
    return frames, err.decode("utf-8", "replace")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "wanderpet"))
    parser.add_argument("--trace",
                        default=os.path.join(ROOT, "..", "shared", "traces", "walk-in-hand.csv"))
    parser.add_argument("--seed", type=int, default=11)
    parser.add_argument("--most-wall-seconds", type=float, default=1.5)
    args = parser.parse_args()
    if not os.path.exists(args.trace):
        args.trace = os.path.join(ROOT, "tests", "data", "walk-front-pocket.csv")

    rng = random.Random(args.seed)
    folder = tempfile.mkdtemp(prefix="wanderpet-kill-loop-")
    store = os.path.join(folder, "prefs.json")
    torn = broken = 0
    lost = []
    allowed_most = 0
    temps_left_most = 0
    temps_not_cleared = 0
    problems = []
    for kill in range(args.kills):
        before = read_store(store) if os.path.exists(store) else 0
        left = temporaries(folder)
        temps_left_most = max(temps_left_most, len(left))
        frames, err = one_run(args, store, args.trace, rng.uniform(0.02, args.most_wall_seconds))
        if any(name in temporaries(folder) for name in left):
            temps_not_cleared += 1
        after = read_store(store)
        if after is None:
            torn += 1
            problems.append(f"kill {kill}: torn store")
            # Go on from a fresh store so the remaining kills still count.
            os.replace(store, store + f".torn-{kill}")
            continue
        if not frames:
            # Killed before the start line: the store must be as it was.
            if after != before:
                broken += 1
                problems.append(f"kill {kill}: store changed without a frame ({before}->{after})")
            continue
        end_time, end_steps = frames[-1]
        # The store holds the run's start, or a later autosave; never more than was counted.
        if not (min(before, end_steps) <= after <= end_steps):
            broken += 1
            problems.append(f"kill {kill}: store {after} outside {before}..{end_steps}")
        # Steps of the last two seconds, plus the frame on which the autosave falls due.
        frame_dt = frames[-1][0] - frames[-2][0] if len(frames) > 1 else 1 / 60
        cutoff = end_time - AUTOSAVE_SECONDS - frame_dt
        earlier = [s for t, s in frames if t <= cutoff]
        allowed = end_steps - (earlier[-1] if earlier else frames[0][1])
        allowed_most = max(allowed_most, allowed)
        lost.append(end_steps - after)
        if end_steps - after > allowed:
            broken += 1
            problems.append(f"kill {kill}: lost {end_steps - after} steps, allowed {allowed}")

    summary = {
        "kills": args.kills,
        "torn_files": torn,
        "rule_broken": broken,
        "steps_lost_max": max(lost) if lost else 0,
        "steps_lost_median": statistics.median(lost) if lost else 0,
        "steps_of_last_two_seconds_max": allowed_most,
        "final_daily_steps": read_store(store),
        "temporaries_left_at_most": temps_left_most,
        "temporaries_not_cleared": temps_not_cleared,
    }
    print(json.dumps(summary))
    for p in problems[:20]:
        print(p, file=sys.stderr)
    return 1 if torn or broken or temps_not_cleared else 0


if __name__ == "__main__":
    sys.exit(main())
