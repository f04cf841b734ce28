#!/usr/bin/env python3
"""The layer check on small trees of its own, held to the repository's own table of layers: one
where every include and link keeps to its layer, and one broken include or link of each kind,
each of which it must name by file and line."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "..", "..", "tools", "check_layers.py")
with open(os.path.join(HERE, "..", "..", "docs", "design.md"), encoding="utf-8") as design:
    DESIGN = design.read()

# A build whose links keep to the layers; each broken link below is one line added to it.
CMAKE = """add_library(wp_core STATIC core.cpp)
target_link_libraries(wp_core PUBLIC glm::glm PRIVATE wanderpet_warnings)
add_library(wp_widgets STATIC widgets.cpp)
target_link_libraries(wp_widgets PUBLIC wp_core)
add_library(wp_sdl STATIC sdl.cpp)
target_link_libraries(wp_sdl PUBLIC wp_widgets PkgConfig::SDL)  # the window
add_library(wp_gst STATIC gst.cpp)
target_link_libraries(wp_gst PUBLIC wp_core
  PRIVATE PkgConfig::GST)
set(PLATFORM_LIBRARY wp_gst)
add_library(wp_game STATIC game.cpp)
target_link_libraries(wp_game PUBLIC wp_widgets)
add_library(wp_soak STATIC soak.cpp)
target_link_libraries(wp_soak PUBLIC wp_game wp_sdl)
add_library(wp_app STATIC app.cpp)
target_link_libraries(wp_app PUBLIC wp_game ${PLATFORM_LIBRARY} wp_sdl)
"""
LAST = len(CMAKE.splitlines()) + 1

# Files every tree has, so that the includes below name real files.
BASE = {
    "docs/design.md": DESIGN,
    "CMakeLists.txt": CMAKE,
    "engine/core/Runtime.h": "#include <vector>\n#include <glm/vec3.hpp>\n",
    "engine/widgets/Bar.h": '#include "engine/core/Runtime.h"\n',
    "engine/platform/sdl/GameWindow.h": '#include <SDL.h>\n#include "engine/widgets/Bar.h"\n',
    "engine/platform/gst/CameraPipeline.h": "#include <gst/gst.h>\n",
    "Assets/Scripts/GameLogic.h": '#include "engine/widgets/Bar.h"\n',
    "app/Paths.h": '#include <SDL.h>\n#include "Assets/Scripts/GameLogic.h"\n',
    "web/WebGame.h": '#include <emscripten.h>\n#include "app/Paths.h"\n',
    "tests/AnythingTest.cpp": '#include <SDL.h>\n#include "web/WebGame.h"\n',
}

# One broken include a case: the file that has it, its text, and what the report must say.
BROKEN = [
    ("engine/core/Up.cpp", '#include <string>\n#include "engine/widgets/Bar.h"\n',
     'engine/core/Up.cpp:2: engine/core may not include "engine/widgets/Bar.h"'),
    ("engine/core/Window.cpp", "#include <SDL.h>\n",
     "engine/core/Window.cpp:1: engine/core may not include <SDL.h>: SDL is a platform library"),
    ("engine/widgets/Home.cpp", '#include "app/Paths.h"\n',
     'engine/widgets/Home.cpp:1: engine/widgets may not include "app/Paths.h" (app)'),
    ("Assets/Scripts/Draw.cpp", '#include "engine/platform/sdl/GameWindow.h"\n',
     "Assets/Scripts/Draw.cpp:1: Assets/Scripts may not include "
     '"engine/platform/sdl/GameWindow.h" (engine/platform/sdl)'),
    ("Assets/Scripts/Feed.cpp", "#  include <gst/gst.h>\n",
     "Assets/Scripts/Feed.cpp:1: Assets/Scripts may not include <gst/gst.h>: GStreamer"),
    ("Assets/Scripts/Page.cpp", "#include <emscripten.h>\n",
     "Assets/Scripts/Page.cpp:1: Assets/Scripts may not include <emscripten.h>: emscripten"),
    ("engine/platform/gst/Drawn.cpp", '#include "engine/platform/sdl/GameWindow.h"\n',
     'engine/platform/gst/Drawn.cpp:1: engine/platform/gst may not include '
     '"engine/platform/sdl/GameWindow.h"'),
    ("app/Tested.cpp", '#include "tests/AnythingTest.cpp"\n',
     'app/Tested.cpp:1: app may not include "tests/AnythingTest.cpp" (tests)'),
    ("engine/scene/Near.cpp", '#include "Near.h"\n',
     'engine/scene/Near.cpp:1: engine/scene includes "Near.h", which is no file of the tree'),
    ("engine/core/Angled.cpp", "#include <engine/widgets/Bar.h>\n",
     "engine/core/Angled.cpp:1: engine/core may not include <engine/widgets/Bar.h> "
     "(engine/widgets)"),
]

# One broken link a case: the line added to the build, and what the report must say.
BROKEN_LINKS = [
    ("target_link_libraries(wp_widgets PRIVATE wp_game)",
     f"CMakeLists.txt:{LAST}: wp_widgets (engine/widgets) may not link wp_game (Assets/Scripts)"),
    ("target_link_libraries(wp_game PRIVATE PkgConfig::SDL)",
     f"CMakeLists.txt:{LAST}: wp_game (Assets/Scripts) may not link PkgConfig::SDL: SDL is a "
     "platform library"),
    ("set(PLATFORM_LIBRARY wp_soak)",
     "wp_app (app) may not link wp_soak (tools)"),
    ("add_library(wp_extra STATIC extra.cpp)",
     f"CMakeLists.txt:{LAST}: the library wp_extra is in no row of docs/design.md's layers"),
]


def make_tree(root, files):
    for path, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as out:
            out.write(text)


def check(root):
    return subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True,
                          check=False)


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_its_layers_passes(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, BASE)
            run = check(root)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
            self.assertEqual(run.stdout, "")

    def test_each_broken_include_is_named_by_file_and_line(self):
        for path, text, report in BROKEN:
            with self.subTest(path), tempfile.TemporaryDirectory() as root:
                make_tree(root, {**BASE, path: text})
                run = check(root)
                self.assertEqual(run.returncode, 1, run.stdout)
                self.assertEqual(len(run.stdout.splitlines()), 1, run.stdout)
                self.assertIn(report, run.stdout)

    def test_each_broken_link_is_named_by_its_line(self):
        for line, report in BROKEN_LINKS:
            with self.subTest(line), tempfile.TemporaryDirectory() as root:
                make_tree(root, {**BASE, "CMakeLists.txt": CMAKE + line + "\n"})
                run = check(root)
                self.assertEqual(run.returncode, 1, run.stdout)
                self.assertEqual(len(run.stdout.splitlines()), 1, run.stdout)
                self.assertIn(report, run.stdout)

    def test_a_design_without_the_table_is_told(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {**BASE, "docs/design.md": "# Design\n\nNo layers here.\n"})
            run = check(root)
            self.assertEqual(run.returncode, 1)
            self.assertIn("docs/design.md: no table of layers", run.stdout)

    def test_every_broken_include_is_reported_at_once(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {**BASE, **{path: text for path, text, _ in BROKEN}})
            run = check(root)
            self.assertEqual(run.returncode, 1)
            self.assertEqual(len(run.stdout.splitlines()), len(BROKEN), run.stdout)
            self.assertIn(f"{len(BROKEN)} break(s) of the layers", run.stderr)


if __name__ == "__main__":
    unittest.main()
