"""The pack builder, on a tiny art folder with one source of each kind."""

import plistlib
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

PACK = Path(__file__).resolve().parents[2] / "tools/pack"

ART = {
    "palette.toml": 'ink = "#000000"\nline = 0\n[paint]\n1 = "#ff0000"\n2 = "#0000ff"',
    "common/drawings/tile.svg": '<rect width="20" height="10" fill="{{ paint[n] }}"/>',
    "pie/pictures.toml": """
        [pictures]
        "Tile {n} .png" = { drawing = "tile", size = [60, 40], n = "1..2" }
        [shapes]
        tile = { file = "Shapes.plist", picture = "Tile 1 .png" }
        [particles."dust.plist"]
        picture = "Tile 1 .png"
        """,
    "pie/sounds.toml": """
        voices."hello.mp3" = "Hello!"
        effects."hiss.mp3" = { like = "hiss", loop = true }
        music."tune.mp3" = "tune"
        """,
    "pie/effects/hiss.sox": "synth 0.4 pinknoise",
    "pie/tunes/tune.abc": "X:1\nT:Tune\nM:4/4\nL:1/8\nK:C\nCEGc cGEC|\n",
}


class Pack(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in ART.items():
            self.write(name, text)

    def write(self, name, text):
        path = self.root / "art" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def run_builder(self, out, *flags):
        command = [sys.executable, "-B", PACK, "--art", "art", "--out", out, *flags]
        return subprocess.run(command, cwd=self.root, capture_output=True, text=True)

    def build(self, out="out", *flags):
        done = self.run_builder(out, *flags)
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout

    def files(self, out="out"):
        return {path.name: path.read_bytes() for path in (self.root / out).glob("[!.]*")}

    def test_two_builds_from_nothing_give_the_same_bytes(self):
        self.build("one")
        self.build("two")
        self.assertEqual(len(self.files("one")), 7)
        self.assertTrue(self.files("one") == self.files("two"))

    def test_a_shape_is_traced_from_its_picture(self):
        self.build("out", "--sheet", "pie", "sheet.png")
        with Image.open(self.root / "out/Tile 2 .png") as tile:
            self.assertEqual((tile.size, tile.getpixel((40, 25))), ((60, 40), (0, 0, 255, 255)))
        [fixture] = plistlib.loads(self.files()["Shapes.plist"])["bodies"]["tile"]["fixtures"]
        self.assertEqual(fixture["polygons"],
                         [["{0.0, -9.5}", "{20.0, -9.5}", "{20.0, -0.5}", "{0.0, -0.5}"]])
        with Image.open(self.root / "sheet.png") as sheet:
            self.assertLessEqual({(255, 0, 0), (0, 0, 255)}, set(sheet.getdata()))

    def test_a_shrunk_picture_has_fewer_pixels_of_the_same_drawing(self):
        self.write("pie/wide.toml", 'pictures."Wide.png" = '
                   '{ drawing = "tile", size = [4160, 40], shrunk = 4, n = 2 }')
        self.build()
        with Image.open(self.root / "out/Wide.png") as wide:
            # The tile's 20 by 10 from the middle, (2080, 20), are 5 by 2.5 from (520, 5).
            self.assertEqual(wide.size, (1040, 10))
            self.assertEqual(wide.getpixel((522, 6)), (0, 0, 255, 255))
            self.assertEqual([wide.getpixel(at)[3] for at in [(518, 6), (527, 6), (522, 8)]],
                             [0, 0, 0])

    def test_only_what_changed_is_made_again(self):
        self.build()
        before = self.files()
        self.assertIn(" 0 made anew", self.build())

        self.write("palette.toml", ART["palette.toml"].replace("#0000ff", "#00ff00"))
        (self.root / "out/hello.mp3").write_text("damaged")
        self.assertIn(" 1 made anew", self.build())
        self.assertEqual([name for name, now in self.files().items() if now != before[name]],
                         ["Tile 2 .png"])

        (self.root / "art/pie/sounds.toml").unlink()
        (self.root / "out/mine.mp3").touch()
        self.build()
        self.assertEqual([name for name in self.files() if name.endswith(".mp3")], ["mine.mp3"])

    def test_a_broken_source_is_named(self):
        self.build()
        for name, text in [
            ("common/drawings/tile.svg", "<rect"),
            ("common/drawings/tile.svg", "{% if %}"),
            ("common/drawings/tile.svg", "{{ no_such_colour }}"),
            ("pie/effects/hiss.sox", "gargle 3"),
            ("pie/tunes/tune.abc", "not a tune"),
            ("pie/extra.toml", "[pictures"),
            ("pie/extra.toml", 'picture."a.png" = { drawing = "tile", size = [9, 9], n = 1 }'),
            ("pie/extra.toml", 'pictures."a.png" = { drawing = "tile", size = 9, n = 1 }'),
            ("pie/extra.toml", 'pictures."a.png" = { drawing = "nothing", size = [9, 9] }'),
            ("pie/extra.toml", 'pictures."a.png" = { drawing = "tile", size = [2049, 9], n = 1 }'),
            ("pie/extra.toml",
             'pictures."a.png" = { drawing = "tile", size = [9, 9], shrunk = 2, n = 1 }'),
            ("pie/extra.toml", 'voices."{n.mp3" = "Hello!"'),
            ("pie/extra.toml", 'voices."hello.mp3" = "Hello again!"'),
            ("pie/extra.toml", 'voices."a.mp3" = { say = "Far too much to say.", within = 0.2 }'),
            ("pie/extra.toml", 'voices."a.mp3" = { say = "Hello!", within = "soon" }'),
        ]:
            with self.subTest(text):
                self.write(name, text)
                done = self.run_builder("out")
                self.write(name, ART.get(name, ""))
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(name, done.stderr)
                self.assertNotIn("Traceback", done.stderr)


unittest.main()
