#!/usr/bin/env python3
"""Checks every #include of the project's C++ against its layers (design.md's Layers): which
folders a folder may include, and which platform libraries. Prints one line a broken include,
FILE:LINE and what is wrong, and exits 1 when there is any.

    python3 tools/check_layers.py [ROOT]      (the repository by default)
"""
import os
import re
import sys

# The folders whose code is checked, and the other folders each one may include. A folder is
# the longest of these that a path starts with; it always sees itself.
ENGINE = ["engine/core", "engine/widgets", "engine/scene", "engine/platform",
          "engine/platform/headless", "engine/platform/gst", "engine/platform/sdl",
          "engine/platform/web"]
SEES = {
    "engine/core": [],
    "engine/widgets": ["engine/core"],
    "engine/scene": ["engine/core", "engine/widgets"],
    # Declarations every platform defines in its own way (the camera factory).
    "engine/platform": ["engine/core"],
    "engine/platform/headless": ["engine/core", "engine/platform"],
    "engine/platform/gst": ["engine/core", "engine/platform", "engine/platform/headless"],
    "engine/platform/sdl": ["engine/core", "engine/widgets", "engine/platform",
                            "engine/platform/headless"],
    "engine/platform/web": ["engine/core", "engine/widgets", "engine/platform",
                            "engine/platform/headless", "engine/platform/sdl"],
    "Assets/Scripts": ["engine/core", "engine/widgets"],
    "app": ENGINE + ["Assets/Scripts"],
    "web": ENGINE + ["Assets/Scripts", "app"],
}
# Tests, benchmarks, fuzz targets and tools reach into whatever they exercise.
ANYTHING = ["tests", "bench", "fuzz", "tools"]

# Platform libraries by the headers that bring them, and the folders that may use each.
PLATFORMS = {
    "SDL": (re.compile(r"SDL(_\w+)?\.h$"),
            ["engine/platform/sdl", "engine/platform/web", "app", "web"]),
    "GStreamer": (re.compile(r"(gst|glib|gio|gobject)/|glib(-object)?\.h$"),
                  ["engine/platform/gst"]),
    "emscripten": (re.compile(r"emscripten(\.h$|/)"), ["engine/platform/web", "web"]),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path):
    """The checked folder a path of the tree lies in, or None."""
    best = None
    for folder in list(SEES) + ANYTHING:
        if (path == folder or path.startswith(folder + "/")) and (
                best is None or len(folder) > len(best)):
            best = folder
    return best


def problems_in(root, path):
    """The broken includes of one file, as lines to print."""
    folder = folder_of(path)
    if folder is None or folder in ANYTHING:
        return []
    seen = set(SEES[folder]) | {folder}
    found = []
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, target = match.group(1) == '"', match.group(2)
            where = f"{path}:{number}: {folder}"
            if quoted:
                if not os.path.isfile(os.path.join(root, target)):
                    found.append(f'{where} includes "{target}", which is no file of the tree '
                                 "(project includes are written from the top of the tree)")
                    continue
                other = folder_of(target) or "outside the layers"
                if other not in seen:
                    visible = ", ".join(sorted(seen))
                    found.append(f'{where} may not include "{target}" ({other}); it sees only '
                                 f"{visible}")
                continue
            for library, (header, users) in PLATFORMS.items():
                if header.search(target) and folder not in users:
                    found.append(f"{where} may not include <{target}>: {library} is a platform "
                                 f"library, for {', '.join(users)} only")
    return found


def sources(root):
    """Every C++ file of the checked folders, as paths from the root."""
    for top in sorted({folder.split("/")[0] for folder in list(SEES) + ANYTHING}):
        for directory, subdirectories, files in os.walk(os.path.join(root, top)):
            subdirectories[:] = sorted(d for d in subdirectories if d != "node_modules")
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(directory, name), root)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = [line for path in sources(root) for line in problems_in(root, path)]
    for line in found:
        print(line)
    if found:
        print(f"check_layers: {len(found)} include(s) break the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
