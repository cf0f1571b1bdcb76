"""Measures the game beside a bare window, on the X display of the environment, and prints a table."""

import contextlib
import json
import os
import pathlib
import re
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests/program"))
from running_game import PLAY, RunningGame, xdotool  # noqa: E402

BUILD = ROOT / "build/release"
GAME = BUILD / "bin/kovrelandine"
BARE_WINDOW = BUILD / "bench/bare_window"
STARTS = 11
RUNS = 5
# Checkpoint 25 has an 8 x 8 board. It lies too near the map's corner to come to the middle of the screen.
LARGE_BOARD, LARGE_BOARD_PLACE = 25, (147, 412)


def memory(process, field):
    """In megabytes."""
    return int(re.search(field + r":\s*(\d+)", pathlib.Path(f"/proc/{process.pid}/status").read_text())[1]) / 1024


def cpu_percent(process, seconds=5):
    def used():
        fields = pathlib.Path(f"/proc/{process.pid}/stat").read_text().split()
        return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")

    before = used()
    time.sleep(seconds)
    return 100 * (used() - before) / seconds


def start(*command):
    """The seconds to the first frame, and the peak memory by then."""
    began = time.monotonic()
    with subprocess.Popen(command, stderr=subprocess.PIPE, text=True) as process:
        if "first frame drawn\n" not in process.stderr:
            sys.exit(f"{command[0]} drew nothing")
        result = time.monotonic() - began, memory(process, "VmHWM")
        process.kill()
    return result


@contextlib.contextmanager
def game_on_large_board(lives=5):
    with tempfile.TemporaryDirectory() as data:
        with contextlib.closing(sqlite3.connect(f"{data}/save.db3")) as database, database:
            database.execute("CREATE TABLE kovrelandine_map (pindex integer PRIMARY KEY, scores, stars, passed)")
            database.execute("INSERT INTO kovrelandine_map VALUES (?, 0, 0, 1)", [LARGE_BOARD])
        pathlib.Path(data, "settings.json").write_text(json.dumps({"map-point-selected": LARGE_BOARD, "lifes": lives}))
        with RunningGame(GAME, data) as game:
            game.reach("Home Screen")
            time.sleep(2)
            go_from_home_to_board(game)
            yield game


def go_from_home_to_board(game):
    game.reach("Map Screen", by=lambda: game.tap(PLAY))
    game.start_checkpoint(LARGE_BOARD_PLACE)


def change_screens(game, count):
    for _ in range(count // 4):
        game.go_back_to("Map Screen")
        game.go_back_to("Home Screen")
        go_from_home_to_board(game)
    time.sleep(1)
    return memory(game.process, "VmRSS")


def measure_play():
    with game_on_large_board() as game:
        game.tap((20 + 17, 217))
        time.sleep(1)
        figures = {"waiting": cpu_percent(game.process), "peak": memory(game.process, "VmHWM")}
        xdotool("windowunmap", "--sync", game.window)
        return figures | {"background": cpu_percent(game.process)}


def measure_frames():
    lines = subprocess.run([BUILD / "bench/frames"], check=True, stdout=subprocess.PIPE, text=True).stdout.splitlines()
    return {name: float(value) for name, value in map(str.split, lines)}


def medians(measure):
    runs = [measure() for _ in range(RUNS)]
    return {name: statistics.median(run[name] for run in runs) for name in runs[0]}


def row(figure, measured, goal):
    print(f"| {figure} | {measured} | {goal} |", flush=True)


def ratio(value, yardstick, unit):
    return f"{value / yardstick:.2f} times ({value:.1f} {unit} against {yardstick:.1f} {unit})"


def main():
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    print("| figure | measured | goal |\n|---|---|---|")

    with tempfile.TemporaryDirectory() as data:
        starts = [start(BARE_WINDOW) + start(GAME, "--verbose", "--data-dir", data) for _ in range(STARTS)]
    bare_seconds, bare_memory, seconds, _ = map(statistics.median, zip(*starts))
    measured = ratio(1000 * seconds, 1000 * bare_seconds, "ms")
    row("start to the first drawn frame, Java VM included", measured, "2.5 times the bare window")

    play = medians(measure_play)
    measured = ratio(play["peak"], bare_memory, "MB")
    row("peak memory over home, map and an 8 x 8 board", measured, "2 times the bare window")
    row("CPU on a board that waits for a tap", f"{play['waiting']:.1f}%", "3% of one core")
    row("CPU in the background", f"{play['background']:.1f}%", "about none")

    frames = medians(measure_frames)
    for name, what in (("home", "home"), ("map", "the dragged map"), ("board", "an 8 x 8 board ending")):
        measured = ratio(frames[f"{name}_frame_ms"], frames["picture_frame_ms"], "ms")
        measured += f", {frames[f'{name}_fps']:.0f} a second"
        row(f"one frame of {what}", measured, "3 times one picture, 60 a second")
    row("slowest tap on a square, saved and drawn", f"{frames['slowest_tap_ms']:.1f} ms", "the next frame (16.7 ms)")
    for name, what in (("map", "the map"), ("board", "a game screen")):
        row(f"building and drawing {what}", f"{frames[f'{name}_build_ms']:.0f} ms", "250 ms")

    if "--quick" not in sys.argv:
        # A tap that was meant for the map can land on the board, and costs a life.
        with game_on_large_board(lives=100) as game:
            early, late = change_screens(game, 20), change_screens(game, 200)
        measured = f"{100 * (late / early - 1):+.1f}% ({early:.1f} MB after 20)"
        row("memory after 200 more screen changes", measured, "within 2%")


if __name__ == "__main__":
    main()
