"""Tests of the real program, as a player's desktop runs it. BUILD_DIR names the build; CTest provides the display."""

import json
import os
import pathlib
import resource
import signal
import subprocess
import tempfile
import unittest

from running_game import FIRST_CHECKPOINT, PLAY, POPUP_ACCEPT, RunningGame, xdotool

BUILD = pathlib.Path(os.environ["BUILD_DIR"])
PROGRAM = BUILD / "bin/kovrelandine"


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"

    def start(self, *options, program=PROGRAM, **popen_options):
        return self.enterContext(RunningGame(program, self.data, *options, **popen_options))

    def install(self):
        """Installs the game, moves it, and returns where it now is."""
        prefix = self.folder / "first"
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, capture_output=True)
        return prefix.rename(self.folder / "moved here")

    def assert_refuses(self, message, *arguments, **environment):
        environment = {**os.environ, **environment}
        run = subprocess.run([PROGRAM, *arguments], env=environment, capture_output=True, text=True, timeout=60)
        self.assertGreater(run.returncode, 0)
        self.assertRegex(run.stderr, rf"\Akovrelandine: .*{message}.*\n\Z")

    def test_win_survives_quitting(self):
        game = self.start()
        game.reach("Home Screen")
        game.reach("Map Screen", by=lambda: game.tap(PLAY))
        game.start_checkpoint(FIRST_CHECKPOINT)
        game.win_first_checkpoint()
        won = game.checkpoints()
        game.go_back_to("Map Screen")
        game.go_back_to("Home Screen")
        game.press_escape()
        self.assertEqual(game.exit_status(by=lambda: game.tap(POPUP_ACCEPT)), 0)
        self.assertEqual(game.log(), "")

        again = self.start()
        again.reach("Home Screen")
        self.assertEqual(again.checkpoints(), won)
        self.assertEqual(json.loads((self.data / "settings.json").read_text())["lifes"], 9)
        # The game itself has read the lives: the heart's report carries them.
        again.tap((61, 448))
        heart_click = ["event", "Common Category", "Home Heart Click", "Item Selected", "9"]
        again.until("nine lives", lambda: heart_click in again.reports())

    def test_achievement_is_kept_when_the_game_is_closed_before_the_map(self):
        game = self.start()
        game.reach("Home Screen")
        game.reach("Map Screen", by=lambda: game.tap(PLAY))
        game.start_checkpoint(FIRST_CHECKPOINT)
        game.win_first_checkpoint()
        game.process.terminate()
        self.assertEqual(game.exit_status(), 0)
        self.assertIn("first-win", (self.data / "game-services.json").read_text())

    def test_what_cannot_start_says_why_and_writes_nothing(self):
        data = ("--data-dir", self.data)
        self.assert_refuses("--frob", "--frob", *data)
        for size in ("640", "0x0", "640x960x1", "99999999999x1"):
            self.assert_refuses("--size", "--size", size, *data)
        self.assert_refuses("no display", *data, DISPLAY="", WAYLAND_DISPLAY="", SDL_VIDEODRIVER="")
        self.assert_refuses("cannot write", "--data-dir", "/proc/kovrelandine")
        self.assert_refuses("cannot write", "--data-dir", "/proc")
        self.assertFalse(self.data.exists())

        self.start().reach("Home Screen")
        self.assert_refuses("already running", *data)

    def test_signals_end_it_cleanly_even_without_a_sound_device(self):
        for stop in (signal.SIGINT, signal.SIGTERM):
            game = self.start(env={"SDL_AUDIODRIVER": "none-such"})
            game.reach("Home Screen")
            game.process.send_signal(stop)
            self.assertEqual((game.exit_status(), game.log()), (0, ""))

    def test_clicks_stay_true_in_a_resized_window_and_after_the_background(self):
        game = self.start()
        game.reach("Home Screen")
        xdotool("windowsize", "--sync", game.window, 900, 600)
        game.scale, game.left = 1.25, 250
        xdotool("windowunmap", "--sync", game.window, "windowmap", "--sync", game.window)
        game.reach("Map Screen", by=lambda: game.tap(PLAY))
        game.start_checkpoint(FIRST_CHECKPOINT)

    def test_installed_copy_runs_from_anywhere(self):
        home = self.install()
        for file in (
            "applications/kovrelandine.desktop",
            "icons/hicolor/256x256/apps/kovrelandine.png",
            *(
                f"kovrelandine/fonts/{work}-LICENSE.txt"
                for work in ("Skranji", "LiberationSans", "TimGM6mb", "CLI11", "GLM", "RapidJSON", "utfcpp")
            ),
            "kovrelandine/fonts/GPL-2.txt",
        ):
            self.assertTrue((home / "share" / file).is_file(), file)
        game = self.start(program=home / "bin/kovrelandine", cwd="/")
        game.reach("Home Screen")
        self.assertNotIn(str(BUILD), pathlib.Path(f"/proc/{game.process.pid}/maps").read_text())
        game.process.terminate()
        self.assertEqual((game.exit_status(), game.log()), (0, ""))

    def test_missing_resources_are_named_and_the_game_plays_on(self):
        home = self.install()
        missing = ("home_tree.png", "map_bg.mp3", "Skranji-Regular.ttf")
        for file in missing:
            next((home / "share/kovrelandine").rglob(file)).unlink()
        game = self.start(program=home / "bin/kovrelandine")
        game.reach("Home Screen")
        game.reach("Map Screen", by=lambda: game.tap(PLAY))
        game.start_checkpoint(FIRST_CHECKPOINT)
        for file in missing:
            self.assertIn(file, game.log())

    def test_without_java_it_says_so_once_and_plays_on(self):
        home = self.install()
        (home / "share/kovrelandine/kovrelandine.jar").unlink()
        game = self.start(program=home / "bin/kovrelandine")
        game.find_window()
        settings = self.data / "settings.json"
        game.until(
            "a checkpoint to be chosen",
            lambda: settings.exists() and "map-point-selected" in settings.read_text(),
            lambda: game.tap(PLAY, FIRST_CHECKPOINT),
        )
        game.process.terminate()
        self.assertEqual(game.exit_status(), 0)
        self.assertRegex(game.log(), r"\Akovrelandine: no usable Java.*\n\Z")

    def test_full_disk_is_reported_and_loses_nothing(self):
        first = self.start()
        first.reach("Home Screen")
        first.process.terminate()
        first.exit_status()
        before = {file.name: file.read_bytes() for file in self.data.iterdir()}

        def fill_disk():
            resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))

        game = self.start(preexec_fn=fill_disk)
        game.find_window()
        game.until("a complaint", lambda: "cannot save" in game.log(), lambda: game.tap(PLAY, FIRST_CHECKPOINT))
        game.process.terminate()
        self.assertEqual(game.exit_status(), 0)
        self.assertEqual({file.name: file.read_bytes() for file in self.data.iterdir()}, before)


if __name__ == "__main__":
    unittest.main()
