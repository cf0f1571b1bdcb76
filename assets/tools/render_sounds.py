#!/usr/bin/env python3
"""Renders the scores of assets/sounds to MP3 and WAV files.

A score is an ABC file, and its sound is named after it. Its first line says how to finish it:

    % render: format=mp3 loudness=-20 reverb=50 loop=yes

format    mp3 or wav
loudness  the RMS level of the whole sound, in dB below full scale
reverb    the reverberance, from 0 (dry) to 100
loop=yes  lasts exactly as long as the score; what rings on after the end is heard under the start
seconds   in place of loop: starts with the first note, and fades out to end after this time
"""

import argparse
import array
import concurrent.futures
import hashlib
import json
import math
import operator
import os
import pathlib
import re
import subprocess
import sys
import tempfile

SCORES = pathlib.Path(__file__).resolve().parent.parent / "sounds"
SOUND_FONT = pathlib.Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
RATE = 44100
CHANNELS = 2
RAW = ["-t", "f32", "-r", RATE, "-c", CHANNELS]
TAIL_SECONDS = 4
LONGEST_FADE_SECONDS = 0.4
ONSET_SHARE_OF_PEAK = 0.005
PEAK_LIMIT_DB = -1
MP3_FRAME = 1152
LOOP_MARGIN = 2 * MP3_FRAME
SETTINGS = re.compile(
    r"% render: format=(?P<format>mp3|wav) loudness=(?P<loudness>-[\d.]+) reverb=(?P<reverb>\d+) "
    r"(?:loop=yes|seconds=(?P<seconds>[\d.]+))\n"
)


class RenderError(Exception):
    pass


def run(*command, feed=b""):
    try:
        result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    except FileNotFoundError:
        raise RenderError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise RenderError(f"{command[0]} failed:\n{(result.stderr or result.stdout).decode(errors='replace')}")
    return result.stdout


def sample_count(seconds):
    return round(seconds * RATE) * CHANNELS


def write_midi(score, midi):
    # abc2midi reports a wrong note or a short bar, and then succeeds all the same.
    report = run("abc2midi", score, "-o", midi).decode()
    complaints = re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE)
    if complaints:
        raise RenderError("\n".join(complaints))


def score_seconds(midi):
    """Returns the length of a score in one tempo, without the few ticks that abc2midi adds to it."""
    events = run("mftext", midi).decode()
    tempos = set(re.findall(r"microseconds-per-MIDI-quarter-note=(\d+)", events))
    if len(tempos) != 1:
        raise RenderError("a loop must keep one tempo")
    ticks_per_quarter = int(re.search(r"division=(\d+)", events)[1])
    last_tick = max(map(int, re.findall(r"Time=(\d+)", events)))
    eighths = round(2 * last_tick / ticks_per_quarter)
    return eighths / 2 * int(tempos.pop()) / 1e6


def perform(midi, reverb):
    """Returns the interleaved samples of a MIDI file, with time for the last notes to die away."""
    dry = midi.with_suffix(".raw")
    # An empty command file keeps the user's own synthesiser settings out of the game's sound.
    run("fluidsynth", "-niq", "-f", os.devnull, "--reverb=0", "--chorus=0", "--gain=0.4", "--sample-rate", RATE,
        "-T", "raw", "-O", "float", "--fast-render", dry, SOUND_FONT, midi)
    room = ["reverb", reverb, 60, 80, 100, 12, -3] if reverb else []
    tone = ["highpass", 40, "treble", -3, 6000]
    return array.array("f", run("sox", *RAW, dry, *RAW, "-", "pad", 0, TAIL_SECONDS, *tone, *room))


def peak_of(samples):
    return max(max(samples), -min(samples))


def as_loop(samples, seconds):
    length = sample_count(seconds)
    loop = samples[:length]
    for index in range(length, len(samples)):
        loop[index % length] += samples[index]
    return loop


def as_one_shot(samples, seconds):
    threshold = peak_of(samples) * ONSET_SHARE_OF_PEAK
    onset = next(index for index, sample in enumerate(samples) if abs(sample) >= threshold)
    shot = samples[onset - onset % CHANNELS :][: sample_count(seconds)]
    fade = sample_count(min(seconds / 2, LONGEST_FADE_SECONDS))
    for from_end in range(fade):
        shot[-1 - from_end] *= math.sin(from_end / fade * math.pi / 2) ** 2
    return shot


def gain_for(samples, loudness):
    """Returns the gain in dB that brings the samples to the loudness."""
    power = sum(map(operator.mul, samples, samples)) / len(samples)
    if power == 0:
        raise RenderError("the score is silent")
    gain = loudness - 10 * math.log10(power)
    excess = 20 * math.log10(peak_of(samples)) + gain - PEAK_LIMIT_DB
    if excess > 0:
        raise RenderError(f"too close to clipping: lower its loudness by {excess:.1f} dB")
    return gain


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def hide_margins(mp3, margin):
    """Tells decoders to drop that many more samples at each end, through the header of the file."""
    data = bytearray(mp3.read_bytes())
    tag = data.index(b"LAME")
    # Twelve bits for the start, then twelve for the end.
    lengths, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    start, end = divmod(int.from_bytes(data[lengths], "big"), 1 << 12)
    data[lengths] = ((start + margin) << 12 | (end + margin)).to_bytes(3, "big")
    data[checksum] = crc16(data[: checksum.start]).to_bytes(2, "big")
    mp3.write_bytes(data)


def write_wav(samples, gain, wav):
    run("sox", "--no-dither", *RAW, "-", "-b", 16, wav, "gain", f"{gain:.2f}", feed=samples.tobytes())


def write_mp3(samples, gain, mp3, loops):
    # An MP3 blurs the step from silence at each of its ends, which clicks where a loop joins. So a loop
    # is encoded with a margin of its own end before it and of its own start after it.
    margin = LOOP_MARGIN if loops else 0
    before, after = samples[len(samples) - margin * CHANNELS :], samples[: margin * CHANNELS]
    wav = mp3.with_suffix(".wav")
    write_wav(before + samples + after, gain, wav)
    run("lame", "--quiet", "--noreplaygain", "-V", 2, wav, mp3)
    hide_margins(mp3, margin)


def render(score, settings, target, work):
    with tempfile.TemporaryDirectory(dir=work) as folder:
        midi, sound = pathlib.Path(folder, "score.mid"), pathlib.Path(folder, target.name)
        write_midi(score, midi)
        samples = perform(midi, int(settings["reverb"]))
        loops = settings["seconds"] is None
        samples = as_loop(samples, score_seconds(midi)) if loops else as_one_shot(samples, float(settings["seconds"]))
        gain = gain_for(samples, float(settings["loudness"]))
        if settings["format"] == "mp3":
            write_mp3(samples, gain, sound, loops)
        else:
            write_wav(samples, gain, sound)
        target.write_bytes(sound.read_bytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--work", type=pathlib.Path, required=True, help="where to note what is up to date")
    parser.add_argument("--output", type=pathlib.Path, required=True, help="where the folder of sounds goes")
    options = parser.parse_args()

    if not SOUND_FONT.exists():
        sys.exit(f"{SOUND_FONT} is missing: install timgm6mb-soundfont")
    sounds = options.output / "sounds"
    sounds.mkdir(parents=True, exist_ok=True)
    options.work.mkdir(parents=True, exist_ok=True)
    record = options.work / "rendered_sounds.json"
    rendered = json.loads(record.read_text()) if record.exists() else {}
    record.unlink(missing_ok=True)
    recipe = pathlib.Path(__file__).read_bytes()

    def update(score):
        settings = SETTINGS.match(score.read_text())
        if not settings:
            sys.exit(f"{score}: the first line is not a '% render:' line (see --help)")
        target = sounds / f"{score.stem}.{settings['format']}"
        digest = hashlib.sha256(recipe + score.read_bytes()).hexdigest()
        if rendered.get(target.name) != digest or not target.exists():
            try:
                render(score, settings, target, options.work)
            except RenderError as error:
                sys.exit(f"{score}: {error}")
        return target.name, digest

    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        record.write_text(json.dumps(dict(pool.map(update, sorted(SCORES.glob("*.abc"))))))


if __name__ == "__main__":
    main()
