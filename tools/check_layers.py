#!/usr/bin/env python3
"""Checks the project against its layers, the table in docs/design.md (## Layers): every
#include of its C++, quoted or in angle brackets, and every target_link_libraries of
CMakeLists.txt. Prints one line a break, FILE:LINE and what is wrong, and exits 1 when there is
any.

    python3 tools/check_layers.py [ROOT]      (the repository by default)
"""
import os
import re
import sys

DESIGN = "docs/design.md"
TABLE_START = "<!-- layers:"
TABLE_END = "<!-- end of layers -->"
ANY = "*"

# Platform libraries by the headers that bring them and the CMake targets that link them; the
# table says which folders may use each.
PLATFORMS = {
    "SDL": (re.compile(r"SDL(_\w+)?\.h$"), {"PkgConfig::SDL"}),
    "GStreamer": (re.compile(r"(gst|glib|gio|gobject)/|glib(-object)?\.h$"), {"PkgConfig::GST"}),
    "emscripten": (re.compile(r"emscripten(\.h$|/)"), set()),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


class Layers:
    """The table: each folder's libraries, the folders it sees and its platform libraries."""

    def __init__(self, rows):
        self.folders = [folder for row in rows for folder in row[0]]
        engine = [f for f in self.folders if f == "engine" or f.startswith("engine/")]
        self.libraries, self.sees, self.platforms = {}, {}, {}
        for folders, libraries, sees, platforms in rows:
            sees = [s for seen in sees for s in (engine if seen == "engine/*" else [seen])]
            for folder in folders:
                self.sees[folder] = sees
                self.platforms[folder] = platforms
                for library in libraries:
                    if library != ANY:
                        self.libraries[library] = folder

    def folder_of(self, path):
        """The folder of the table a path lies in (the longest that holds it), or None."""
        best = None
        for folder in self.folders:
            if (path == folder or path.startswith(folder + "/")) and (
                    best is None or len(folder) > len(best)):
                best = folder
        return best

    def sees_anything(self, folder):
        return ANY in self.sees[folder]

    def seen_by(self, folder):
        return set(self.sees[folder]) | {folder}

    def may_use(self, folder, platform):
        return ANY in self.platforms[folder] or platform in self.platforms[folder]

    def users_of(self, platform):
        return [f for f in self.folders if platform in self.platforms[f]]


def read_layers(root):
    """The table of docs/design.md, or a line saying why there is none."""
    path = os.path.join(root, DESIGN)
    try:
        with open(path, encoding="utf-8") as design:
            text = design.read()
    except OSError as error:
        return None, f"{DESIGN}: cannot be read ({error.strerror}): it holds the table of layers"
    start, end = text.find(TABLE_START), text.find(TABLE_END)
    if start < 0 or end < start:
        return None, f"{DESIGN}: no table of layers between '{TABLE_START}' and '{TABLE_END}'"
    first_line = text.count("\n", 0, start) + 1
    rows = []
    for offset, line in enumerate(text[start:end].splitlines()[1:], first_line + 1):
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if not line.strip().startswith("|") or cells[0] == "folder" or set(cells[0]) <= {"-"}:
            continue
        if len(cells) != 4:
            return None, f"{DESIGN}:{offset}: a row of layers has folder, library, sees, platform"
        rows.append([[item.strip() for item in cell.split(",") if item.strip()] for cell in cells])
    if not rows:
        return None, f"{DESIGN}:{first_line}: the table of layers has no rows"
    return Layers(rows), None


def include_problems(root, layers, path):
    """The broken includes of one file, as lines to print."""
    folder = layers.folder_of(path)
    if folder is None or layers.sees_anything(folder):
        return []
    seen = layers.seen_by(folder)
    found = []
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, target = match.group(1) == '"', match.group(2)
            where = f"{path}:{number}: {folder}"
            shown = f'"{target}"' if quoted else f"<{target}>"
            # A file of the tree, however it is written, is held to the layers.
            ours = os.path.isfile(os.path.join(root, target)) and layers.folder_of(target)
            if quoted and not os.path.isfile(os.path.join(root, target)):
                found.append(f'{where} includes {shown}, which is no file of the tree '
                             "(project includes are written from the top of the tree)")
                continue
            if quoted or ours:
                other = layers.folder_of(target) or "outside the layers"
                if other not in seen:
                    visible = ", ".join(sorted(seen))
                    found.append(f"{where} may not include {shown} ({other}); it sees only "
                                 f"{visible}")
                continue
            for platform, (header, _) in PLATFORMS.items():
                if header.search(target) and not layers.may_use(folder, platform):
                    found.append(f"{where} may not include {shown}: {platform} is a platform "
                                 f"library, for {', '.join(layers.users_of(platform))} only")
    return found


def cmake_problems(root, layers):
    """The links of CMakeLists.txt that break the layers, and its libraries the table lacks."""
    path = os.path.join(root, "CMakeLists.txt")
    if not os.path.isfile(path):
        return []
    with open(path, encoding="utf-8") as cmake:
        text = re.sub(r"#[^\n]*", lambda m: " " * len(m.group(0)), cmake.read())

    def line_of(offset):
        return text.count("\n", 0, offset) + 1

    values = {}
    for match in re.finditer(r"\bset\(\s*(\w+)\s+([^)]*)\)", text):
        values.setdefault(match.group(1), []).extend(match.group(2).split())
    found = []
    for match in re.finditer(r"\badd_library\(\s*(wp_\w+)", text):
        if match.group(1) not in layers.libraries:
            found.append(f"CMakeLists.txt:{line_of(match.start())}: the library {match.group(1)} "
                         f"is in no row of {DESIGN}'s layers")
    for match in re.finditer(r"\btarget_link_libraries\(([^)]*)\)", text):
        target, *linked = match.group(1).split()
        folder = layers.libraries.get(target)
        if folder is None or layers.sees_anything(folder):
            continue
        where = f"CMakeLists.txt:{line_of(match.start())}: {target} ({folder})"
        for name in linked:
            variable = re.fullmatch(r"\$\{(\w+)\}", name)
            for library in values.get(variable.group(1), []) if variable else [name]:
                other = layers.libraries.get(library)
                if other is not None and other not in layers.seen_by(folder):
                    visible = ", ".join(sorted(layers.seen_by(folder)))
                    found.append(f"{where} may not link {library} ({other}); it sees only "
                                 f"{visible}")
                for platform, (_, targets) in PLATFORMS.items():
                    if library in targets and not layers.may_use(folder, platform):
                        found.append(f"{where} may not link {library}: {platform} is a platform "
                                     f"library, for {', '.join(layers.users_of(platform))} only")
    return found


def sources(root, layers):
    """Every C++ file of the table's folders, as paths from the root."""
    for top in sorted({folder.split("/")[0] for folder in layers.folders}):
        for directory, subdirectories, files in os.walk(os.path.join(root, top)):
            subdirectories[:] = sorted(d for d in subdirectories if d != "node_modules")
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(directory, name), root)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    layers, fault = read_layers(root)
    if layers is None:
        print(fault)
        return 1
    found = [line for path in sources(root, layers) for line in include_problems(root, layers, path)]
    found += cmake_problems(root, layers)
    for line in found:
        print(line)
    if found:
        print(f"check_layers: {len(found)} break(s) of the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
