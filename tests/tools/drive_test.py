"""tortelane-drive, as a script outside the repository sees it."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

DRIVE = Path(os.environ["TORTELANE_BIN"]) / "tortelane-drive"
TO_THE_MAP = ["wait 3", "down 610 274", "up", "wait 5"]


def run(commands, *flags):
    return subprocess.run([DRIVE, *flags], input="".join(f"{line}\n" for line in commands),
                          capture_output=True, text=True, cwd="/")


class Drive(unittest.TestCase):
    def answers(self, commands, *flags):
        done = run(commands, *flags)
        self.assertEqual(done.returncode, 0, done.stderr)
        answers = [json.loads(line) for line in done.stdout.splitlines()]
        self.assertEqual(len(answers), len(commands))
        return answers

    def test_each_command_takes_its_frames(self):
        frames = {"nodes": 0, "wait 0.26": 3, "wait 0.04": 0, "down 1 2": 1, "move 3.5 4\r": 1,
                  "up": 1, "back": 1, "background": 0, "foreground": 0}
        passed = 0
        for (command, count), answer in zip(frames.items(), self.answers(frames, "--fps", "10")):
            passed += count
            self.assertEqual((answer["t"], answer["scene"]), (passed / 10, "SplashScreen"), command)
            self.assertEqual("nodes" in answer, command == "nodes")

    def test_an_answer_comes_before_the_next_command(self):
        with subprocess.Popen([DRIVE], stdin=subprocess.PIPE, stdout=subprocess.PIPE) as drive:
            os.write(drive.stdin.fileno(), b"wait 0.5\n")
            self.assertEqual(json.loads(drive.stdout.readline())["t"], 0.5)

    def test_events_come_once_with_their_fields(self):
        answers = self.answers(["wait 2.1", "background", "foreground", *TO_THE_MAP, "nodes"])
        events = [event for answer in answers for event in answer["events"]]
        self.assertEqual([event["name"] for event in events if event["type"] == "scene"],
                         ["SplashScreen", "MainScreen", "LevelScreen"])
        self.assertEqual(answers[-1]["events"], [])
        fields = {"scene": "name", "sound": "file id loop", "stop": "id", "pause": "id",
                  "resume": "id", "music": "file", "volume": "of value", "java": "class method args"}
        for kind, names in fields.items():
            event = next(event for event in events if event["type"] == kind)
            self.assertLessEqual({"t", *names.split()}, event.keys())

    def test_nodes_are_in_the_windows_space_and_in_drawing_order(self):
        nodes = self.answers(["wait 1.1", "nodes"])[1]["nodes"]
        backdrop = nodes[0]
        self.assertEqual([round(edge) for edge in backdrop.pop("box")], [0, 0, 1024, 768])
        self.assertLessEqual({"picture": "mainscreen_background.png", "shown": True, "opacity": 255,
                              "rotation": 0, "actions": 0}.items(), backdrop.items())
        self.assertIn("Privacy Policy", [node.get("text") for node in nodes])
        self.assertIn(False, [node["shown"] for node in nodes])

    def test_a_bad_command_gets_an_error_and_changes_nothing(self):
        bad = ["", "jump", "wait", "wait -1", "wait nan", "wait 1s", "wait 1e99", "wait 1 2",
               "down 610", "down 1-2", "down 610 274 3", "up now", "shot", "shot /no/such/x.png"]
        rest = [*TO_THE_MAP, "nodes"]
        answers = self.answers(bad + rest)
        for command, answer in zip(bad, answers):
            self.assertEqual(list(answer), ["error"], command)
        self.assertEqual(answers[len(bad):], self.answers(rest))

    def test_bad_flags_give_one_line(self):
        for flags in (["--what"], ["--assets", "/no/such"], ["--fps", "0"], ["--seed", "x"]):
            done = run([], *flags)
            self.assertEqual((done.returncode, len(done.stderr.splitlines())), (1, 1), done.stderr)

    def test_an_empty_asset_folder_is_reported_and_played_through(self):
        with tempfile.TemporaryDirectory() as empty:
            [answer] = self.answers(["wait 3"], "--assets", empty)
        self.assertEqual(answer["scene"], "MainScreen")
        self.assertIn({"t": 0, "type": "missing", "file": "Splash.png"}, answer["events"])

    def test_the_same_seed_gives_the_same_game(self):
        def play(seed):
            with tempfile.TemporaryDirectory() as folder:
                shot = Path(folder) / "the map.png"
                idle = ["wait 1.7", "nodes"] * 5
                answers = self.answers([*idle, *TO_THE_MAP, f"shot {shot}"], "--seed", seed)
                with Image.open(shot) as picture:
                    self.assertEqual(picture.size, (1280, 768))
                return answers, shot.read_bytes()

        first = play("7")
        self.assertTrue(first == play("7"))
        self.assertTrue(first != play("8"))


unittest.main()
