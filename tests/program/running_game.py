"""Drives the real program from outside, with a real pointer and keyboard, on the X display of the environment."""

import contextlib
import itertools
import os
import pathlib
import sqlite3
import subprocess
import threading
import time

PATIENCE_SECONDS = 60

# Places on a 320 x 480 screen, with y up.
PLAY = (160, 240)
POPUP_ACCEPT = (193, 190.5)
FIRST_CHECKPOINT = (89, 226)
SMALL_BOARD = [(160 + 50 * column, 217 + 50 * row) for row in (-1, 0, 1) for column in (-1, 0, 1)]


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout.strip()


class RunningGame:
    """One run of the program. As a context manager it makes sure that the process is gone afterwards."""

    def __init__(self, program, data, *options, **popen_options):
        self.data = pathlib.Path(data)
        environment = {**os.environ, "SDL_AUDIODRIVER": "dummy", **popen_options.pop("env", {})}
        self.screens_before = len(self.screens())
        self.process = subprocess.Popen(
            [program, "--data-dir", data, *options], stderr=subprocess.PIPE, env=environment, **popen_options
        )
        self.lines = []
        self.reader = threading.Thread(target=lambda: self.lines.extend(self.process.stderr))
        self.reader.start()
        self.window = None
        self.scale, self.left, self.top = 2, 0, 0

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        self.reader.join()
        self.process.stderr.close()

    def log(self):
        return b"".join(self.lines).decode(errors="replace")

    def until(self, what, condition, meanwhile=lambda: None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (result := condition()):
            if time.monotonic() > deadline or (self.process.poll() is not None and not condition()):
                raise AssertionError(f"waited in vain for {what}; status {self.process.poll()}, log:\n{self.log()}")
            meanwhile()
            time.sleep(0.05)
        return result

    def find_window(self):
        self.window = self.until("the window", lambda: xdotool("search", "--onlyvisible", "--name", "^Kovrelandine$"))

    def reports(self):
        """What the Java side has been told, in every run so far: the kind of each report, then its fields."""
        file = self.data / "analytics.log"
        return [line.split("\t")[1:] for line in file.read_text().split("\n")[:-1]] if file.is_file() else []

    def screens(self):
        names = [report[1] for report in self.reports() if report[0] == "screen"]
        return [name.removesuffix(" Land").removesuffix(" Snow") for name in names]

    def reach(self, screen, by=lambda: None):
        """Repeats `by` until the screen is entered anew."""
        self.until(screen, lambda: screen in self.screens()[self.screens_before :], by)
        self.screens_before = len(self.screens())
        if self.window is None:
            self.find_window()

    def tap(self, *places):
        commands = []
        for x, y in places:
            pixel = (round(self.left + x * self.scale), round(self.top + (480 - y) * self.scale))
            commands += ["mousemove", "--window", self.window, *pixel, "mousedown", 1, "mouseup", 1]
        xdotool(*commands)

    def press_escape(self):
        xdotool("windowfocus", self.window, "key", "Escape")

    def go_back_to(self, screen):
        self.press_escape()
        self.reach(screen)

    def start_checkpoint(self, place):
        """`place` is where the checkpoint lies once the map has stopped gliding."""
        before = len(self.reports())
        self.until(
            "the checkpoint to be chosen",
            lambda: any("Check Point Click" in report for report in self.reports()[before:]),
            lambda: self.tap(place),
        )
        self.reach("Main Game", by=lambda: self.tap(POPUP_ACCEPT))

    def checkpoints(self):
        with contextlib.closing(sqlite3.connect(self.data / "save.db3")) as database:
            return database.execute("SELECT pindex, scores, stars FROM kovrelandine_map ORDER BY pindex").fetchall()

    def win_first_checkpoint(self):
        """Without looking: one of the 126 ways to pick four of nine squares is the right one."""
        for squares in itertools.combinations(SMALL_BOARD, 4):
            self.tap(*squares)
            if self.checkpoints()[0][2] > 0:
                break
        self.until("the win to be saved", lambda: self.checkpoints()[0][2] > 0)

    def exit_status(self, by=lambda: None):
        self.until("the program to end", lambda: self.process.poll() is not None, by)
        self.reader.join()
        return self.process.returncode
