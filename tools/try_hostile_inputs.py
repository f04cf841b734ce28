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
import time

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

    def run(self, what, form, args, env=None, stdin=b"", taken=None, measure=False):
        """`taken`, given the output lines (and with `measure` the most resident kB), says what a
        run without a message did."""
        timed = ["/usr/bin/time", "-f", "maxrss %M"] if measure else []
        proc = subprocess.run(timed + [self.binary, "sim"] + args, input=stdin,
                              capture_output=True, env=env, timeout=300)
        err = proc.stderr.decode("utf-8", "replace").strip()
        resident = None
        if measure:
            err, _, last = err.rpartition("maxrss ")
            err = err.strip()
            resident = int(last)
        message = err.splitlines()[0] if err else ""
        lines = []
        for line in proc.stdout.decode("utf-8", "replace").splitlines():
            try:
                lines.append(json.loads(line))
            except ValueError:
                pass
        if not message:
            for line in lines:
                logs = [e["text"] for e in line.get("log", []) if e["level"] != "info"]
                if logs:
                    message = logs[0]
                    break
        status = proc.returncode
        if status not in (0, 1, 2) or (status != 0 and not message):
            self.faults.append(f"{what}, {form}: exit {status}")
        if len(message) > 1000 or "\x1b" in message:
            self.faults.append(f"{what}, {form}: a message of {len(message)} characters")
        if not message:
            said = (taken(lines, resident) if measure else taken(lines)) if taken else "no message"
            message = "(taken: " + said + ")"
        self.rows.append((what, form, status, message))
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
             ("another class", b'{"class": "GameLogic"}'),
             ("an unknown detector", b'{"class": "StepCounterConfig", "detector": "peaks"}'),
             ("a 5 MB detector name with escape codes",
              b'{"class": "StepCounterConfig", "detector": "' + b"\\u001b]0;owned\\u0007" * 300000 + b'"}')]):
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

    # The walking detector's settings, counted on ten seconds of a recorded walk.
    walk = os.path.join(top, "walk.csv")
    with open(walk, "wb") as f:
        f.write(b"\n".join(TRACE.split(b"\n")[:1001]) + b"\n")

    def steps_counted(lines):
        steps = lines[-1]["watch"]["GameLogic.Steps"] if lines else None
        return f"{steps} steps counted in 10 s of a recorded walk"

    for form, fields in [("the class's own values", ""), ("gravityTime 0", ', "gravityTime": 0'),
                         ("gravityTime -1", ', "gravityTime": -1'),
                         ("maxStepInterval 0", ', "maxStepInterval": 0'),
                         ("peakSmoothingTime 1e308", ', "peakSmoothingTime": 1e308'),
                         ("minStepInterval 1e308", ', "minStepInterval": 1e308'),
                         ("stepIntervalRate -1", ', "stepIntervalRate": -1')]:
        with open(settings, "wb") as f:
            f.write(b'{"class": "StepCounterConfig", "detector": "peak"' + fields.encode() + b"}")
        t.run("walking detector (StepCounterConfig.json)", form,
              ["--accel-trace", walk, "--frames", "600", "--watch", "GameLogic.Steps"], env=env,
              taken=steps_counted)
    shutil.copy(os.path.join(ROOT, "Assets", "Settings", "StepCounterConfig.json"), settings)

    # Pictures, checked when a frame is to be drawn: one of the main scene's drawings, and a PNG
    # shown by a scene of its own.
    drawing = os.path.join(assets, "Art", "trash-can.svg")
    kept_drawing = open(drawing, "rb").read()
    for form, content in [
            ("empty", b""), ("truncated", kept_drawing[: len(kept_drawing) // 2]),
            ("not a drawing", b"not a drawing\n"),
            ("600,000 paths", b"<svg>" + b'<path d="M1 1 L2 2 L3 1 Z"/>' * 600000 + b"</svg>"),
            ("100,000 gradient stops", b'<svg><linearGradient id="g">' +
             b'<stop offset="0" stop-color="#0f0"/>' * 100000 +
             b'</linearGradient><rect width="9" height="9" fill="url(#g)"/></svg>'),
            ("400 shapes", b"<svg>" + b'<rect width="1" height="1"/>' * 400 + b"</svg>")]:
        with open(drawing, "wb") as f:
            f.write(content)
        folder = fresh()
        t.run("picture (a drawing of the scene, --render)", form,
              ["--render", os.path.join(folder, "frame.png"), "--render-size", "54x96"], env=env)
    with open(drawing, "wb") as f:
        f.write(kept_drawing)
    picture = os.path.join(assets, "Art", "picture.png")
    png_scene = os.path.join(assets, "Scenes", "png.scene.json")
    with open(png_scene, "w") as f:
        f.write('{"objects": [{"name": "A", "rect": {"anchor": [0.5, 0.5], "position": [0, 0], '
                '"size": [100, 100]}, "components": {"Image": {"sprite": "Art/picture.png"}}}]}')
    header = b"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"
    for form, content in [
            ("empty", b""), ("truncated", header + b"\0\0\0\x10"),
            ("30000 x 30000 pixels", header + b"\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0"),
            ("a drawing named .png", kept_drawing), ("binary noise", NOISE)]:
        with open(picture, "wb") as f:
            f.write(content)
        folder = fresh()
        t.run("picture (a PNG of a scene, --render)", form,
              ["--scene", png_scene, "--render", os.path.join(folder, "frame.png")], env=env)
    # The store: whatever it held must still be there (in place or set aside) afterwards.
    for form, content in file_forms(json_forms(
            STORE, b'{"DailySteps": [1, 2]}', b'{"DailySteps": 1e999}', b'{"DailySteps": NaN}') +
            [("beyond 32 bits", b'{"DailySteps": 99999999999}'),
             ("negative count", b'{"DailySteps": -5}'),
             ("one wrong value among good ones",
              b'{"DailySteps": 1234, "LastRecordedDate": "20261223", "Step_Tutorial": [1, 2]}')]):
        folder = fresh()
        if content == "/proc/self/mem":
            content = "/dev/null"
            form = "a device (/dev/null)"
        proc, path = t.file("store (--prefs)", form, content,
                            lambda p: ["--prefs", p, "--frames", "1", "--today", "20261223"],
                            folder, "prefs.json")
        # A store set aside must still be there, whole; one that was read is saved as usual.
        if isinstance(content, bytes) and ("cannot read" in t.rows[-1][3] or
                                           "left out" in t.rows[-1][3]):
            kept = [open(os.path.join(folder, n), "rb").read() for n in os.listdir(folder)
                    if os.path.isfile(os.path.join(folder, n))]
            if content not in kept and not json_equal(content, kept):
                t.faults.append(f"store, {form}: the old file is gone")
    yesterday = b'"LastRecordedDate": "20261222", "DailySteps": 50'
    for form, history in [
            ("unreadable", b"yesterday"),
            ("a 5 MB line with escape codes", b"\\u001b]0;owned\\u0007" * 300000),
            ("a day a year ahead", b"20261221:5230,20270601:40"),
            ("the closed day already there (the clock set back)", b"20261222:8000")]:
        folder = fresh()
        store = os.path.join(folder, "prefs.json")
        with open(store, "wb") as f:
            f.write(b'{"StepHistory": "' + history + b'", ' + yesterday + b"}")
        t.run("step history (the store's StepHistory)", form,
              ["--prefs", store, "--today", "20261223", "--frames", "1"],
              taken=lambda lines, store=store: "kept " + json.load(open(store))["StepHistory"])

    folder = fresh()
    store = os.path.join(folder, "prefs.json")
    owner = subprocess.Popen([args.binary, "sim", "--prefs", store, "--frames", "2000000000"],
                             stdout=subprocess.DEVNULL)
    for _ in range(500):
        if os.path.exists(store + ".lock") and open(store + ".lock").read() == str(owner.pid):
            break
        time.sleep(0.01)
    t.run("store (--prefs)", "in use by another run", ["--prefs", store, "--frames", "1"])
    owner.kill()
    owner.wait()
    t.rows[-1] = t.rows[-1][:3] + (t.rows[-1][3].replace(str(owner.pid), "PID"),)

    fifo = os.path.join(fresh(), "fifo")
    os.mkfifo(fifo)
    for option in ["--scene", "--accel-trace", "--script", "--prefs"]:
        t.run("a FIFO", option, [option, fifo])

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
            ("--render a folder", ["--render", fresh()]),
            ("--render in a missing folder", ["--render", os.path.join(fresh(), "no", "a.png")]),
            ("--render /dev/full", ["--render", "/dev/full", "--render-size", "54x96"]),
            ("--render-size 0x10", ["--render", os.path.join(fresh(), "a.png"),
                                    "--render-size", "0x10"]),
            ("unknown option", ["--nope"])]:
        t.run("command line", form, argv)

    disk = fresh()
    if os.geteuid() == 0 and subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "wanderpet",
                                             disk], capture_output=True).returncode == 0:
        try:
            t.run("command line", "--render onto a full disk",
                  ["--render", os.path.join(disk, "a.png")])
        finally:
            subprocess.run(["umount", disk])

    third_round(t, fresh, env, settings, drawing, kept_drawing)

    # A trace of ten million readings: what it holds resident.
    long_trace = os.path.join(fresh(), "long.csv")
    with open(long_trace, "w") as f:
        f.write("t,x,y,z\n")
        f.writelines(f"{i * 0.01:.2f},0.1,0.2,-1\n" for i in range(10 ** 7))
    size_mb = os.path.getsize(long_trace) / 1e6
    t.run("trace (--accel-trace)", f"10^7 readings, {size_mb:.0f} MB",
          ["--accel-trace", long_trace, "--frames", "60"], measure=True,
          taken=lambda lines, kb: f"{kb / 1000:.0f} MB resident at most")
    os.remove(long_trace)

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


def third_round(t, fresh, env, settings, drawing, kept_drawing):
    """Links, locks, dates, readings and failures told."""
    saved = b'{"DailySteps": 5000, "LastRecordedDate": "20261223"}'

    def store_in(folder):
        path = os.path.join(folder, "prefs.json")
        with open(path, "wb") as f:
            f.write(saved)
        return path

    folder = fresh()
    real = store_in(folder)
    os.symlink("prefs.json", os.path.join(folder, "link.json"))
    link = os.path.join(folder, "link.json")
    t.run("store (--prefs)", "a symbolic link to the store", ["--prefs", link, "--today", "20261224"],
          taken=lambda lines: ("still a link" if os.path.islink(link) else "replaced by a file") +
          ", saved into the file it names: " + json.load(open(real))["LastRecordedDate"])
    for form, make in [("its lock file a link to the store", lambda lock, store: os.symlink(store, lock)),
                       ("its lock file a dangling link", lambda lock, store: os.symlink("nowhere", lock)),
                       ("its lock file a hard link to another file",
                        lambda lock, store: os.link(os.path.join(os.path.dirname(store), "other"), lock))]:
        folder = fresh()
        store = store_in(folder)
        open(os.path.join(folder, "other"), "w").write("not ours")
        make(store + ".lock", store)
        t.run("store (--prefs)", form, ["--prefs", store, "--frames", "1"])
    folder = fresh()
    store = store_in(folder)
    os.chmod(store, 0o444)
    t.run("store (--prefs)", "read-only (mode 0444)", ["--prefs", store, "--today", "20261224"])
    t.run("store (--prefs)", "cannot be read (a read error)", ["--prefs", "/proc/self/mem", "--frames", "1"])
    folder = fresh()
    store = os.path.join(folder, "prefs.json")
    with open(store, "wb") as f:
        f.write(b'{"DailySteps": 5000, "DailySteps": 0, "LastRecordedDate": "20261223"}')
    t.run("store (--prefs)", "a key given twice", ["--prefs", store, "--today", "20261223"])
    folder = fresh()
    store = os.path.join(folder, "prefs.json")
    with open(store, "wb") as f:
        f.write(b'{"DailySteps": 5000, "LastRecordedDate": "2026\\u00001222", '
                b'"StepHistory": "20261221:10"}')
    t.run("step history (the store's StepHistory)", "a LastRecordedDate with a NUL inside",
          ["--prefs", store, "--today", "20261223"])
    folder = fresh()
    store = os.path.join(folder, "prefs.json")
    with open(store, "wb") as f:
        f.write(b'{"DailySteps": 30, "LastRecordedDate": "20261223", "StepHistory": "20261222:5000"}')
    t.run("step history (the store's StepHistory)", "a day the history holds comes again",
          ["--prefs", store, "--today", "20261222", "--frames", "1", "--watch", "GameLogic.Steps"],
          taken=lambda lines: f"{lines[-1]['watch']['GameLogic.Steps']} steps at the start")

    folder = fresh()
    scene = os.path.join(folder, "s.scene.json")
    with open(scene, "wb") as f:
        f.write(b'{"objects": [{"name": "A"}],\n "objects": []}')
    t.run("scene (--scene)", "a key given twice", ["--scene", scene])
    with open(scene, "wb") as f:
        f.write(b'{"objects": [{"name": "A", "rect": {"size": [1e300, 10]}}]}')
    t.run("scene (--scene)", "a rect beyond float range", ["--scene", scene])

    for form, fields in [("threshold 0", ', "threshold": 0'),
                         ("maxStepInterval below minStepInterval",
                          ', "minStepInterval": 1, "maxStepInterval": 0.5')]:
        with open(settings, "wb") as f:
            f.write(b'{"class": "StepCounterConfig"' + fields.encode() + b"}")
        t.run("walking detector (StepCounterConfig.json)", form, ["--frames", "1"], env=env)
    shutil.copy(os.path.join(ROOT, "Assets", "Settings", "StepCounterConfig.json"), settings)

    for form, content in [
            ("a dash pattern of 0.0001", b'<svg viewBox="0 0 100 100"><path d="M0 0L100 100L0 100L100 0Z" '
                                         b'fill="none" stroke="#000" stroke-dasharray="0.0001"/></svg>'),
            ("a style sheet imported", b'<svg viewBox="0 0 9 9"><style>@import url(a.css);</style></svg>')]:
        with open(drawing, "wb") as f:
            f.write(content)
        t.run("picture (a drawing of the scene, --render)", form,
              ["--render", os.path.join(fresh(), "frame.png"), "--render-size", "54x96"], env=env)
    with open(drawing, "wb") as f:
        f.write(kept_drawing)

    folder = fresh()
    trace = os.path.join(folder, "trace.csv")
    with open(trace, "wb") as f:
        f.write(TRACE.split(b"\n", 3)[0] + b"\n" + b"0.005,1e20,0,0\n" +
                b"\n".join(TRACE.split(b"\n")[2:]))
    t.run("trace (--accel-trace)", "a reading of 1e20 g", ["--accel-trace", trace, "--frames", "1"])

    for form, line in [("accel 1e308", b'{"accel": [1e308, 0, 0]}'), ("today 20270231", b'{"today": "20270231"}'),
                       ("dt 1e308", b'{"dt": 1e308}'), ("a key given twice", b'{"frames": 1, "frames": 2}')]:
        t.run("script (--script)", form, ["--script", "-"], stdin=line + b"\n")

    folder = fresh()
    store = store_in(folder)
    trace = os.path.join(folder, "trace.csv")
    with open(trace, "wb") as f:
        f.write(TRACE)
    for form, argv in [("--prefs empty", ["--prefs", ""]), ("--render empty", ["--render", ""]),
                       ("--prefs ending in /", ["--prefs", os.path.join(folder, "p.json/")]),
                       ("--render onto --prefs", ["--prefs", store, "--render", store]),
                       ("--render onto --accel-trace", ["--accel-trace", trace, "--render", trace])]:
        t.run("command line", form, argv)
    for form, out in [("standard output full (> /dev/full)", "/dev/full"),
                      ("standard output closed (>&-)", None)]:
        fd = os.open(out, os.O_WRONLY) if out else None
        proc = subprocess.run([t.binary, "sim", "--frames", "3"], stdout=fd if fd else subprocess.DEVNULL,
                              stderr=subprocess.PIPE, close_fds=True,
                              preexec_fn=None if fd else (lambda: os.close(1)))
        if fd:
            os.close(fd)
        message = proc.stderr.decode("utf-8", "replace").strip().splitlines()
        t.rows.append(("command line", form, proc.returncode, message[0] if message else ""))
        if proc.returncode != 1:
            t.faults.append(f"command line, {form}: exit {proc.returncode}")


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
