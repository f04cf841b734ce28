#!/usr/bin/env python3
"""Kills `wanderpet sim --prefs FILE` walking a trace at random moments, many times on the same
store, and checks after each kill that the store is whole (the old or the new values) and that
no more steps were lost than those of the last two seconds of play.

    python3 tools/kill_loop.py [--kills 500] [--binary build/wanderpet] [--trace FILE]
    xvfb-run -a python3 tools/kill_loop.py --play [--kills 100]

With --play it kills `wanderpet play` in its window instead (a display is needed: xvfb-run gives
one), walking the same trace in real time, from --play-from to --play-to seconds after its start; the
steps it has counted are read from its `--watch` lines as they come, stamped with the wall clock.

Prints one summary line of JSON: kills, torn files, steps lost (max, median), the most steps
that a kill could lose by the two-second rule, and the temporary files that a kill left and the
next start (the next run that got as far as its first line) did not remove. Exit status 1 when
some kill broke a rule.
"""

import argparse
import json
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
AUTOSAVE_SECONDS = 2.0
# More than any walk takes in 1/60 s.
STEPS_IN_ONE_FRAME = 2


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


def kill_after(proc, wall_seconds, read):
    """Runs `read` on a thread of its own while `proc` runs, and kills `proc` after
    `wall_seconds` unless it ended before; whether it was killed."""
    reader = threading.Thread(target=read)
    reader.start()
    try:
        proc.wait(timeout=wall_seconds)
        killed = False
    except subprocess.TimeoutExpired:
        killed = True
    proc.send_signal(signal.SIGKILL)
    reader.join()
    return killed


def one_run(args, store, trace, wall_seconds):
    """Runs the walk until killed after `wall_seconds` (or to its end); returns the printed
    frames as (time, steps), the standard error, and whether the kill came before the end."""
    proc = subprocess.Popen(
        [args.binary, "sim", "--prefs", store, "--today", "20261223", "--accel-trace", trace,
         "--frames", str(args.frames), "--watch", "GameLogic.Steps"],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    # Read as it comes, so that a full pipe never holds the run back.
    chunks = []
    killed = kill_after(proc, wall_seconds,
                        lambda: chunks.extend(iter(lambda: proc.stdout.read(65536), b"")))
    err = proc.stderr.read()
    proc.wait()
    frames = []
    for line in b"".join(chunks).decode("utf-8", "replace").splitlines():
        try:
            value = json.loads(line)
        except ValueError:
            break  # the line the kill cut short
        frames.append((value["time"], value["watch"]["GameLogic.Steps"]))
    return frames, err.decode("utf-8", "replace"), killed


WATCH_PREFIX = "watch: GameLogic.Steps = "


def one_play_run(args, store, trace, wall_seconds):
    """`wanderpet play` walking the trace until killed after `wall_seconds`; returns its watch
    lines as (seconds since its first line, steps), its standard error, and whether it was
    killed. Its window plays in real time, so the wall clock stands for its game time."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    proc = subprocess.Popen(
        [args.binary, "play", "--prefs", store, "--accel-trace", trace, "--camera", "test",
         "--watch", "GameLogic.Steps"],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    frames = []
    lines = []

    def read():
        for raw in iter(proc.stderr.readline, b""):
            line = raw.decode("utf-8", "replace")
            lines.append(line)
            at = line.find(WATCH_PREFIX)
            if at >= 0:
                try:
                    steps = int(line[at + len(WATCH_PREFIX):])
                except ValueError:
                    continue
                frames.append((time.monotonic(), steps))

    killed = kill_after(proc, wall_seconds, read)
    killed_at = time.monotonic()
    proc.wait()
    if frames:
        start = frames[0][0]
        # The last value holds up to the kill: a steady count prints no new line.
        frames = [(t - start, s) for t, s in frames] + [(killed_at - start, frames[-1][1])]
    return frames, "".join(lines), killed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "wanderpet"))
    parser.add_argument("--trace", default=os.path.join(ROOT, "tests", "data", "walk-front-pocket.csv"))
    # The walk lasts about 200 s: 12,000 frames of 1/60 s.
    parser.add_argument("--frames", type=int, default=12000)
    parser.add_argument("--seed", type=int, default=11)
    parser.add_argument("--play", action="store_true", help="kill `wanderpet play` in its window")
    # The recorded walk's first steps show about 8 s into a played run: kills fall while it
    # walks.
    parser.add_argument("--play-from", type=float, default=14.5,
                        help="with --play, the earliest kill, in seconds after the start")
    parser.add_argument("--play-to", type=float, default=30.0,
                        help="with --play, the latest kill")
    args = parser.parse_args()
    run = one_play_run if args.play else one_run

    rng = random.Random(args.seed)
    folder = tempfile.mkdtemp(prefix="wanderpet-kill-loop-")
    store = os.path.join(folder, "prefs.json")
    # Kills fall anywhere in a whole run: from its start to a little past its end. A played
    # walk takes its 200 s: its kills fall within its first seconds of walking.
    if args.play:
        most_wall_seconds = args.play_to
    else:
        started = time.monotonic()
        one_run(args, os.path.join(folder, "timing.json"), args.trace, 60)
        most_wall_seconds = (time.monotonic() - started) * 1.1
        os.remove(os.path.join(folder, "timing.json"))
    earliest_kill = args.play_from if args.play else 0.005
    finished_runs = 0
    torn = broken = 0
    lost = []
    allowed_most = 0
    temps_removed = 0
    temps_not_removed = 0
    # Left by kills and not yet met by a run that started: one killed before its start is no
    # start, so what it could not remove waits for the next.
    pending = set()
    problems = []
    ahead_of_output = 0
    kill = 0  # runs so far; a run that ends before its kill is checked too, but not counted
    while kill - finished_runs < args.kills:
        kill += 1
        before = read_store(store) if os.path.exists(store) else 0
        pending |= set(temporaries(folder))
        wall_seconds = rng.uniform(earliest_kill, most_wall_seconds)
        frames, err, killed = run(args, store, args.trace, wall_seconds)
        finished_runs += 0 if killed else 1
        if frames:
            still = pending & set(temporaries(folder))
            temps_removed += len(pending - still)
            temps_not_removed += len(still)
            if still:
                problems.append(f"kill {kill}: the start left {sorted(still)}")
            pending = set()
        if not os.path.exists(store) and before == 0:
            continue  # killed before the first save of all: nothing to tear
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
        # The store holds the run's start, or a later autosave; never more than was counted. An
        # autosave runs inside a frame and the frame's line is printed after it, so a kill
        # between the two leaves the store one frame (a step or so) ahead of the output.
        if after > end_steps:
            ahead_of_output += 1
        if not (min(before, end_steps) <= after <= end_steps + STEPS_IN_ONE_FRAME):
            broken += 1
            problems.append(f"kill {kill}: store {after} outside {before}..{end_steps}")
        # Steps of the last two seconds, plus the frame on which the autosave falls due.
        # (For play, the frame's line reaches the pipe a moment after the frame: a tenth of a
        # second is allowed for it.)
        frame_dt = 0.1 if args.play else (frames[-1][0] - frames[-2][0] if len(frames) > 1 else 1 / 60)
        cutoff = end_time - AUTOSAVE_SECONDS - frame_dt
        earlier = [s for t, s in frames if t <= cutoff]
        allowed = end_steps - (earlier[-1] if earlier else frames[0][1])
        allowed_most = max(allowed_most, allowed)
        if killed:
            lost.append(max(0, end_steps - after))
        if end_steps - after > allowed:
            broken += 1
            problems.append(f"kill {kill}: lost {end_steps - after} steps, allowed {allowed}")

    summary = {
        "host": "play" if args.play else "sim",
        "kills": kill - finished_runs,
        "runs_finished_before_the_kill": finished_runs,
        "wall_seconds_of_a_whole_run": round(most_wall_seconds / 1.1, 3),
        "torn_files": torn,
        "store_one_frame_ahead_of_the_output": ahead_of_output,
        "rule_broken": broken,
        "steps_lost_at_most": max(lost) if lost else 0,
        "steps_lost_median": statistics.median(lost) if lost else 0,
        "steps_of_last_two_seconds_at_most": allowed_most,
        "final_daily_steps": read_store(store),
        "temporaries_left_by_kills_and_removed_at_the_next_start": temps_removed,
        "temporaries_left_by_kills_and_not_removed": temps_not_removed,
    }
    print(json.dumps(summary))
    for p in problems[:20]:
        print(p, file=sys.stderr)
    failed = torn or broken or temps_not_removed
    if failed:
        print(f"kill_loop: the store and what the kills left are in {folder}", file=sys.stderr)
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
