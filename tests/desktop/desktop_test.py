"""The desktop game: its flags, and its real window on a virtual X server."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

BIN = Path(os.environ["TORTELANE_BIN"])
PLAY_BUTTON = (610, 274)
PATIENCE = 60

NO_DISPLAY = {name: value for name, value in os.environ.items()
              if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
# The graphics drivers keep memory to the end, and are not ours to mend.
NO_DISPLAY["ASAN_OPTIONS"] = "detect_leaks=0"


class Flags(unittest.TestCase):
    def run_game(self, *flags):
        return subprocess.run([BIN / "tortelane", *flags], env=NO_DISPLAY, capture_output=True,
                              text=True, timeout=PATIENCE)

    def test_bad_input_gives_one_line_and_fails(self):
        for flags, clue in [(["--what"], "--what"), (["--assets"], "--assets"),
                            (["--assets", "/no/such"], "/no/such"), ([], "display")]:
            with self.subTest(flags):
                done = self.run_game(*flags)
                self.assertEqual(done.returncode, 1)
                self.assertRegex(done.stderr, rf"\Atortelane: .*{clue}.*\n\Z")

    def test_help_and_version_need_no_display(self):
        for flag, text in [("--help", "--fullscreen"), ("--version", r"tortelane \d+\.\d+")]:
            done = self.run_game(flag)
            self.assertEqual(done.returncode, 0)
            self.assertRegex(done.stdout, text)


def thumbnail(picture):
    """Small enough that idle animations hardly show."""
    return picture.convert("RGB").resize((40, 24), Image.BOX)


class Window(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x768x24", "-noreset"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.display = f":{int(server.stdout.readline())}"
        self.env = NO_DISPLAY | {"DISPLAY": self.display, "XDG_DATA_HOME": str(self.folder),
                                 "SDL_AUDIODRIVER": "no such driver"}
        self.game = self.start([BIN / "tortelane"], env=self.env, cwd=self.folder)
        self.size = (1280, 768)

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words):
        return subprocess.check_output(["xdotool", *map(str, words)], env=self.env, text=True,
                                       timeout=PATIENCE).strip()

    def click(self, x, y):
        self.xdotool("mousemove", x * self.size[0] // 1024, (768 - y) * self.size[1] // 768,
                     "click", 1)

    def headless_view(self, commands):
        shot = self.folder / "expected.png"
        subprocess.run([BIN / "tortelane-drive"], input=f"{commands}\nshot {shot}\n", text=True,
                       stdout=subprocess.DEVNULL, check=True)
        with Image.open(shot) as picture:
            return thumbnail(picture)

    def wait_until(self, what, done, meanwhile=lambda: None):
        end = time.monotonic() + PATIENCE
        while not done():
            self.assertIsNone(self.game.poll(), "the game has ended")
            self.assertLess(time.monotonic(), end, f"waited in vain for {what}")
            meanwhile()
            time.sleep(0.3)

    def shows(self, view):
        screen = thumbnail(ImageGrab.grab((0, 0, *self.size), xdisplay=self.display))
        return max(ImageStat.Stat(ImageChops.difference(screen, view)).mean) < 5

    def is_idle(self):
        def ticks():
            return Path(f"/proc/{self.game.pid}/stat").read_text().split()[13:15]

        before = ticks()
        time.sleep(1)
        return ticks() == before

    def test_click_escape_resize_and_minimise(self):
        title = self.headless_view("wait 4")
        level_map = self.headless_view("wait 4\ndown {} {}\nup\nwait 6".format(*PLAY_BUTTON))

        self.wait_until("the title", lambda: self.shows(title))
        window = self.xdotool("search", "--onlyvisible", "--name", "Tortelane")
        self.size = (900, 700)
        self.xdotool("windowsize", window, *self.size, "windowfocus", window)
        self.wait_until("the stretched title", lambda: self.shows(title))

        self.click(*PLAY_BUTTON)
        self.wait_until("the map", lambda: self.shows(level_map))

        self.xdotool("windowunmap", window)
        self.wait_until("the game to rest", self.is_idle)
        self.xdotool("windowmap", "--sync", window, "windowfocus", window)
        self.wait_until("the map again", lambda: self.shows(level_map))

        # The map hears the key only once it has opened.
        self.wait_until("the title again", lambda: self.shows(title),
                        meanwhile=lambda: self.xdotool("key", "Escape"))

        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0)
        self.assertTrue((self.folder / "tortelane/store.plist").is_file())


unittest.main()
