#!/usr/bin/env python3
"""Feeds every input the game reads its bad forms through `wanderpet sim` and prints, for each,
what the game did: a Markdown table of input, form, exit status and the message (standard error,
or the store's warning in the log). The table in docs/reliability.md comes from here.

    python3 tools/try_hostile_inputs.py [--binary build/wanderpet]

Exit status 1 when some form crashed the program (a signal or a status other than 0, 1 and 2),
gave no message with a failing status, or lost what a store held.
"""

import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = open(os.path.join(ROOT, "Assets", "Scenes", "Main.scene.json"), "rb").read()
SETTINGS = open(os.path.join(ROOT, "Assets", "Settings", "StepCounterConfig.json"), "rb").read()
TRACE = open(os.path.join(ROOT, "tests", "data", "walk-front-pocket.csv"), "rb").read()
STORE = b'{"DailySteps": 1234, "LastRecordedDate": "20261223"}'
SCRIPT = b'{"call": "Button_Functions.StepState", "frames": 2}\n{"frames": 3}\n'
NOISE = bytes(random.Random(11).getrandbits(8) for _ in range(4096))
DEEP = b"[" * 100000 + b"]" * 100000


def json_forms(good, wrong_types, huge, nan):
    return [
        ("empty", b""),
        ("truncated", good[: len(good) // 2]),
        ("wrong types", wrong_types),
        ("huge number", huge),
        ("NaN", nan),
        ("deep nesting", DEEP),
        ("binary noise", NOISE),
    ]


def file_forms(forms):
    return forms + [("missing file", None), ("unreadable (a folder)", "DIR"),
                    ("unreadable (read error)", "/proc/self/mem")]


def short(text):
    text = " ".join(text.split())
    return text if len(text) <= 200 else text[:197] + "..."


class Trial:
    def __init__(self, binary):
        self.binary = binary
        self.rows = []
        self.faults = []

    def run(self, what, form, args, env=None, stdin=b""):
        proc = subprocess.run([self.binary, "sim"] + args, input=stdin, capture_output=True,
                              env=env, timeout=120)
        err = proc.stderr.decode("utf-8", "replace").strip()
        message = err.splitlines()[0] if err else ""
        if not message:
            for line in proc.stdout.decode("utf-8", "replace").splitlines()[:1]:
                try:
                    logs = [e["text"] for e in json.loads(line)["log"] if e["level"] != "info"]
                except (ValueError, KeyError):
                    logs = []
                message = logs[0] if logs else ""
        status = proc.returncode
        if status not in (0, 1, 2) or (status != 0 and not message):
            self.faults.append(f"{what}, {form}: exit {status}")
        self.rows.append((what, form, status, message or "(taken: no message)"))
        return proc

    def file(self, what, form, content, make_args, folder, name, env=None):
        path = os.path.join(folder, name)
        if content == "DIR":
            os.makedirs(path, exist_ok=True)
        elif isinstance(content, str):
            path = content
        elif content is not None:
            with open(path, "wb") as f:
                f.write(content)
        return self.run(what, form, make_args(path), env=env), path


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "wanderpet"))
    args = parser.parse_args()
    t = Trial(args.binary)
    top = tempfile.mkdtemp(prefix="wanderpet-hostile-")

    def fresh():
        """One folder for each trial in turn, so that messages name it the same every time."""
        folder = os.path.join(top, "FOLDER")
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        return folder

    for form, content in file_forms(json_forms(SCENE, b'{"objects": 5}',
                                               b'{"objects": [{"name": "A", "components": {"GameLogic": {"orange": 1e999}}}]}',
                                               b'{"objects": [{"name": "A", "components": {"GameLogic": {"orange": NaN}}}]}')):
        t.file("scene (--scene)", form, content, lambda p: ["--scene", p], fresh(), "s.scene.json")

    # Settings are read through the scene: a copy of the assets with the one file replaced.
    assets = os.path.join(top, "assets")
    shutil.copytree(os.path.join(ROOT, "Assets"), assets)
    settings = os.path.join(assets, "Settings", "StepCounterConfig.json")
    env = dict(os.environ, WANDERPET_ASSETS=assets)
    for form, content in file_forms(json_forms(
            SETTINGS, b'{"class": "StepCounterConfig", "stepLength": "long"}',
            b'{"class": "StepCounterConfig", "stepLength": 1e999}',
            b'{"class": "StepCounterConfig", "threshold": NaN}') +
            [("out of meaning", b'{"class": "StepCounterConfig", "stepLength": 0}'),
             ("another class", b'{"class": "GameLogic"}')]):
        if os.path.isdir(settings):
            os.rmdir(settings)
        elif os.path.exists(settings):
            os.remove(settings)
        if content is None:
            pass
        elif content == "DIR":
            os.makedirs(settings)
        elif isinstance(content, str):
            os.symlink(content, settings)
        else:
            with open(settings, "wb") as f:
                f.write(content)
        t.run("settings (scene's StepCounterConfig.json)", form, ["--frames", "1"], env=env)
        if os.path.islink(settings):
            os.remove(settings)

    # The store: whatever it held must still be there (in place or set aside) afterwards.
    for form, content in file_forms(json_forms(
            STORE, b'{"DailySteps": [1, 2]}', b'{"DailySteps": 1e999}', b'{"DailySteps": NaN}') +
            [("beyond 32 bits", b'{"DailySteps": 99999999999}'),
             ("negative count", b'{"DailySteps": -5}')]):
        folder = fresh()
        if content == "/proc/self/mem":
            content = "/dev/null"
            form = "a device (/dev/null)"
        proc, path = t.file("store (--prefs)", form, content,
                            lambda p: ["--prefs", p, "--frames", "1", "--today", "20261223"],
                            folder, "prefs.json")
        # A store set aside must still be there, whole; one that was read is saved as usual.
        if isinstance(content, bytes) and "cannot read" in t.rows[-1][3]:
            kept = [open(os.path.join(folder, n), "rb").read() for n in os.listdir(folder)
                    if os.path.isfile(os.path.join(folder, n))]
            if content not in kept and not json_equal(content, kept):
                t.faults.append(f"store, {form}: the old file is gone")
    for form, content in file_forms([
            ("empty", b""), ("truncated", TRACE[: len(TRACE) // 2 + 7]),
            ("wrong types", b"t,x,y,z\n0,a,b,c\n"), ("huge number", b"t,x,y,z\n0,1e999,0,0\n"),
            ("NaN", b"t,x,y,z\n0,nan,0,0\n"), ("a 10 MB line with escape codes",
                                            b"t,x,y,z\n" + b"\x1b[31m" * 2000000 + b"\n"),
            ("binary noise", NOISE)]):
        t.file("trace (--accel-trace)", form, content, lambda p: ["--accel-trace", p, "--frames", "1"],
               fresh(), "trace.csv")

    for form, content in file_forms(json_forms(
            SCRIPT, b'{"frames": "ten"}\n', b'{"dt": 1e999, "frames": 1}\n', b'{"dt": NaN}\n') +
            [("an arg 100,000 deep", b'{"call": "GameLogic.orangeFill", "arg": ' + DEEP + b"}\n")]):
        t.file("script (--script)", form, content, lambda p: ["--script", p], fresh(), "s.jsonl")

    for form, argv in [
            ("--frames negative", ["--frames", "-1"]),
            ("--frames beyond 32 bits", ["--frames", "2147483648"]),
            ("--frames not a number", ["--frames", "ten"]),
            ("--dt 0", ["--dt", "0"]), ("--dt NaN", ["--dt", "nan"]),
            ("--dt huge", ["--dt", "1e999"]),
            ("--seed negative", ["--seed", "-1"]),
            ("--today impossible date", ["--today", "20260230"]),
            ("--today not a date", ["--today", "tomorrow"]),
            ("--set empty PATH", ["--set", "=1"]),
            ("--set unknown field", ["--set", "GameLogic.nope=1"]),
            ("--set wrong type", ["--set", 'GameLogic.orange="x"']),
            ("--set huge number", ["--set", "GameLogic.orange=1e999"]),
            ("--set deep nesting", ["--set", "GameLogic.orange=" + "[" * 50000 + "]" * 50000]),
            ("--watch unknown class", ["--watch", "Nope.x"]),
            ("--prefs a folder", ["--prefs", fresh()]),
            ("unknown option", ["--nope"])]:
        t.run("command line", form, argv)

    print("| input | bad form | exit | what the game says |")
    print("|---|---|---|---|")
    for what, form, status, message in t.rows:
        cell = short(message.replace(top + "/", "").replace(top, "")).replace(ROOT + "/", "")
        cell = cell.replace("|", "\\|")
        print(f"| {what} | {form} | {status} | {cell} |")
    shutil.rmtree(top, ignore_errors=True)
    for f in t.faults:
        print(f, file=sys.stderr)
    return 1 if t.faults else 0


def json_equal(content, kept):
    try:
        want = json.loads(content)
    except ValueError:
        return False
    for k in kept:
        try:
            if json.loads(k) == want:
                return True
        except ValueError:
            pass
    return False


if __name__ == "__main__":
    sys.exit(main())
