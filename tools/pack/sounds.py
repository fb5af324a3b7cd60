"""Sounds: spoken lines, synthesised effects and tunes, levelled and encoded as MP3."""

import shlex

import numpy as np

from jobs import Job, tool

RATE = 44100
RAW = ("-t", "f32", "-r", RATE, "-c", 1)
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"

# Loudness of the loudest tenth of a second, in dB below full scale.
VOICE_LEVEL, EFFECT_LEVEL, MUSIC_LEVEL = -12, -17, -25
PEAK = 0.8  # The encoder overshoots a little.

ENCODER_PADDING = 0.08
FASTEST_SPEECH = 1.5
LOOP_OVERLAP = 0.15


def sox(source, *effects):
    """Samples from sox. -R makes its noise and dither the same every time."""
    return np.frombuffer(tool("sox", "-R", *source, *RAW, "-", *effects), np.float32)


def encode(scratch, samples, level):
    window = max(1, min(len(samples), RATE // 10))
    energy = np.concatenate(([0], np.cumsum(np.square(samples, dtype=np.float64))))
    if energy[-1] == 0:
        raise ValueError("is silent")
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    gain = min(10 ** (level / 20) / loudest, PEAK / np.abs(samples).max())
    pcm = (samples * gain * 32767).astype("<i2").tobytes()
    # Into a file, not a pipe: only then does lame record its padding, which gapless loops need.
    tool("lame", "--quiet", "-r", "-s", RATE / 1000, "-m", "m", "--resample", RATE / 1000,
         "-b", 80, "-", scratch / "sound.mp3", feed=pcm)
    return (scratch / "sound.mp3").read_bytes()


def make_voice(scratch, line, within, pause):
    spoken = scratch / "line.wav"
    tool("flite", "-voice", "slt", "--setf", "int_f0_target_mean=205",
         "--setf", "int_f0_target_stddev=32", "--setf", "duration_stretch=1.08",
         "-t", line, "-o", spoken)
    trim = ("silence", 1, 0.01, "0.4%", "reverse")
    tidy = ("gain", -6, "highpass", 90, *trim, *trim)
    samples = sox([spoken], *tidy)
    if within and within <= pause + ENCODER_PADDING:
        raise ValueError(f"has no time left to speak within {within} s")
    hurry = len(samples) / RATE / (within - pause - ENCODER_PADDING) if within else 0
    if hurry > FASTEST_SPEECH:
        raise ValueError(f"takes {len(samples) / RATE:.2f} s to say, too long for {within} s")
    if hurry > 1:
        samples = sox([spoken], *tidy, "tempo", "-s", f"{hurry:.3f}")
    return encode(scratch, np.pad(samples, (round(pause * RATE), 0)), VOICE_LEVEL)


def join_ends(samples):
    """Cross-fades the tail into the head, so that the sound loops without a click."""
    overlap = min(int(LOOP_OVERLAP * RATE), len(samples) // 2)
    rise = np.sqrt(np.linspace(0, 1, overlap))
    looped = samples[:-overlap].copy()
    looped[:overlap] = looped[:overlap] * rise + samples[-overlap:] * rise[::-1]
    return looped


def make_effect(scratch, recipe, loop, gain):
    lines = [line.strip() for line in recipe.splitlines()]
    layers = [sox(["-r", RATE, "-n"], *shlex.split(line))
              for line in lines if line and not line.startswith("#")]
    if not layers:
        raise ValueError("has no layers")
    samples = np.zeros(max(map(len, layers)))
    for layer in layers:
        samples[:len(layer)] += layer
    return encode(scratch, join_ends(samples) if loop else samples, EFFECT_LEVEL + gain)


def make_music(scratch, tune):
    (scratch / "tune.abc").write_text(tune)
    report = tool("abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid").decode()
    if "Error" in report:
        raise ValueError(report.strip())
    tool("fluidsynth", "-niq", "-r", RATE, "-F", scratch / "tune.wav", SOUND_FONT,
         scratch / "tune.mid")
    samples = sox([scratch / "tune.wav"], "reverse", "silence", 1, 0.01, "0.05%", "reverse")
    return encode(scratch, samples, MUSIC_LEVEL)


def jobs(art):
    for entry in art.entries("voices", shorthand="say"):
        recipe = (entry.need("say"), entry.values.get("within"), entry.values.get("pause", 0))
        yield Job(entry.name, entry.manifest, make_voice, recipe)
    for entry in art.entries("effects", shorthand="like"):
        source = art.find(entry, f"effects/{entry.need('like')}.sox")
        recipe = (art.render(entry, source), entry.values.get("loop"), entry.values.get("gain", 0))
        yield Job(entry.name, source, make_effect, recipe)
    for entry in art.entries("music", shorthand="tune"):
        source = art.find(entry, f"tunes/{entry.need('tune')}.abc")
        yield Job(entry.name, source, make_music, (source.read_text(),))
