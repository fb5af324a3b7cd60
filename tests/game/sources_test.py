"""What can be read off the sources: the assets they name, and what they include."""

import os
import re
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
PACK = Path(os.environ["TORTELANE_PACK"])

FLOORS = ["engine", "platform", "app", "kit", "menus", "levels/common"]
NOT_ASSETS = {"/Image_Save.png", "/store.plist"}


def sources():
    for path in sorted(SOURCES.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            yield path.relative_to(SOURCES).as_posix(), re.sub(r"//.*", "", path.read_text())


def floor_of(path):
    """Its height in the house, and its room on that floor."""
    for height, floor in enumerate(FLOORS):
        if path.startswith(floor + "/"):
            return height, floor
    if path.startswith("levels/"):
        return len(FLOORS), path.split("/")[1]
    return len(FLOORS) + 1, ""


class Sources(unittest.TestCase):
    def test_every_asset_they_name_is_in_the_pack(self):
        """A pattern must match something; playthroughs find a number that it lacks."""
        pack = "\n".join(os.listdir(PACK))
        absent = []
        for path, text in sources():
            text = re.sub(r'"\s*\n\s*"', "", text)
            for name in re.findall(r'"([^"\n]+\.(?:png|jpg|mp3|plist|ttf))"', text):
                pattern = ".*".join(map(re.escape, re.split(r"\{+[^{}]*\}+", name)))
                if name not in NOT_ASSETS and not re.search(f"^{pattern}$", pack, re.MULTILINE):
                    absent.append(f"{path}: {name}")
        self.assertEqual(absent, [])

    def test_no_include_points_up_the_house_or_into_another_recipe(self):
        wrong = []
        for path, text in sources():
            for included in re.findall(r'#include "(.+)"', text):
                ours, theirs = floor_of(path), floor_of(included)
                if theirs != ours and theirs[0] >= ours[0]:
                    wrong.append(f"{path}: {included}")
            if path.startswith("engine/") and re.search(r"#include <(SDL|jni)", text):
                wrong.append(f"{path}: a platform header")
        self.assertEqual(wrong, [])


unittest.main()
