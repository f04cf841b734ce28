#!/usr/bin/env python3
"""Wires every sound of the main scene: the clips that tools/make_sounds.py writes into the
AudioManager, one effect player a clip under Audio/SFX, a Play binding on each button by what the
button does, the AR theme on the AR screen, the pickup sound on the trash template. Run it again
after the screens or the clips change: it replaces what it wired before and leaves the rest of
the scene as it was.

    python3 tools/wire-sounds.py [Assets/Scenes/Main.scene.json]
"""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCENE = ROOT / "Assets/Scenes/Main.scene.json"

# AudioManager clip field -> the clip tools/make_sounds.py writes, under Assets/.
CLIPS = {
    "mainTheme": "Audio/main-theme.ogg",
    "arTheme": "Audio/ar-theme.ogg",
    "SmallButtons": "Audio/small-button.ogg",
    "MediumButtons": "Audio/medium-button.ogg",
    "BottomButtons": "Audio/bottom-button.ogg",
    "skinsSwap": "Audio/skins-swap.ogg",
    "open": "Audio/open.ogg",
    "close": "Audio/close.ogg",
    "trashPickup": "Audio/trash-pickup.ogg",
    "qwack": "Audio/qwack.ogg",
}

# Effect player name -> (AudioManager clip field, volume).
EFFECTS = {
    "SmallButtons": ("SmallButtons", 0.7),
    "MediumButtons": ("MediumButtons", 0.8),
    "BottomButtons": ("BottomButtons", 0.8),
    "SkinsSwap": ("skinsSwap", 0.9),
    "Open": ("open", 0.8),
    "Close": ("close", 0.8),
    "Qwack": ("qwack", 1.0),
}
OPENS = {"InfoState", "htpState", "quorvaleState", "creditsState", "CustomSkinsButton"}
PAGES = {"StepState", "ARState", "ExploreState", "PrevousPage", "NextPage"}
MENU = {"HomeState", "BackButton"}


def effect_for(name, calls):
    """Which effect a button plays, from its name and the operations it calls."""
    if calls & {"SkinSelect", "ChangeLeafColor"}:
        return "SkinsSwap"
    if "npcTalk" in calls and "Done" not in name:
        return "Qwack"  # opening the talk: meeting the companion
    if "Close" in name:
        return "Close"
    if calls & OPENS:
        return "Open"
    if calls & PAGES:
        return "BottomButtons"
    if calls & MENU:
        return "SmallButtons"
    return "MediumButtons"


def child(parent, name):
    for c in parent.setdefault("children", []):
        if c["name"] == name:
            return c
    c = {"name": name}
    parent["children"].append(c)
    return c


def find(objects, path):
    head, _, rest = path.partition("/")
    for o in objects:
        if o["name"] == head:
            return find(o.get("children", []), rest) if rest else o
    raise SystemExit(f"wire-sounds: the scene has no object {path}")


def find_component(objects, name):
    for o in objects:
        found = o.get("components", {}).get(name) or find_component(o.get("children", []), name)
        if found:
            return found
    return None


def wire_buttons(objects, prefix=""):
    for o in objects:
        path = f"{prefix}/{o['name']}" if prefix else o["name"]
        button = o.get("components", {}).get("Button")
        if button is not None:
            bindings = [b for b in button.get("onClick", []) if not is_ours(b)]
            calls = {b.get("call") for b in bindings}
            bindings.append(play(f"Audio/SFX/{effect_for(o['name'], calls)}"))
            button["onClick"] = bindings
        wire_buttons(o.get("children", []), path)


def play(path):
    return {"target": path, "component": "AudioSource", "call": "Play"}


def is_ours(binding):
    return binding.get("component") == "AudioSource" and binding.get("target", "").startswith(
        "Audio/"
    )


def main():
    file = Path(sys.argv[1]) if len(sys.argv) > 1 else SCENE
    scene = json.loads(file.read_text())
    objects = scene["objects"]
    audio = find(objects, "Audio")
    clips = audio["components"]["AudioManager"]
    for field, clip in CLIPS.items():
        if not (ROOT / "Assets" / clip).is_file():
            raise SystemExit(f"wire-sounds: no {clip} under Assets/: run tools/make_sounds.py")
        clips[field] = clip

    music = find(objects, "Audio/Music")["components"]["AudioSource"]
    music.update({"clip": clips["mainTheme"], "loop": True, "playOnStart": True})

    sfx = find(objects, "Audio/SFX")
    sfx["children"] = []
    for name, (field, volume) in EFFECTS.items():
        child(sfx, name)["components"] = {
            "AudioSource": {"clip": clips[field], "volume": volume, "loop": False}
        }

    # The AR screen group's objects are live while the AR screen shows: its music with them.
    ar = find(objects, find_component(objects, "GameLogic")["arObjects"][0])
    child(ar, "ARTheme")["components"] = {
        "AudioSource": {"clip": clips["arTheme"], "volume": 0.6, "loop": True, "playOnStart": True}
    }

    for template in scene.get("templates", []):
        if "TrashBehavior" in template.get("components", {}):
            template["components"]["AudioSource"] = {
                "clip": clips["trashPickup"],
                "volume": 1,
                "loop": False,
                "playOnTap": True,
            }

    wire_buttons(objects)
    file.write_text(json.dumps(scene, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
