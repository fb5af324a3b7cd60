"""Reads the art folders: their manifests, the palette and the templates the manifests name."""

import itertools
import math
import random
import re
import tomllib
import zlib
from dataclasses import dataclass
from pathlib import Path

import jinja2

SECTIONS = {"pictures", "voices", "effects", "music", "particles", "shapes", "texts", "fonts"}


class SourceError(Exception):
    """A broken source. The message starts with the file at fault."""


@dataclass
class Entry:
    """One file of the pack, as a manifest describes it."""

    name: str
    manifest: Path
    values: dict

    def fail(self, reason):
        raise SourceError(f'{self.manifest}: "{self.name}": {reason}')

    def need(self, key):
        if key not in self.values:
            self.fail(f"needs a value for {key}")
        return self.values[key]

    def pair(self, key):
        match self.need(key):
            case [int() | float() as x, int() | float() as y]:
                return x, y
        self.fail(f"{key} must be two numbers")


def read_toml(path):
    try:
        return tomllib.loads(path.read_text())
    except (OSError, ValueError) as error:
        raise SourceError(f"{path}: {error}") from None


def read_manifest(path):
    manifest = read_toml(path)
    for section, entries in manifest.items():
        if section not in SECTIONS or not isinstance(entries, dict):
            raise SourceError(f"{path}: there is no section [{section}]")
    return manifest


def numbered(table):
    """TOML's keys are all text; drawings want to say fruits[n]."""
    if not isinstance(table, dict):
        return table
    return {int(key) if key.isdigit() else key: numbered(value) for key, value in table.items()}


def choices(value):
    """The values a placeholder takes: "1..5", a list, or a single value."""
    if isinstance(value, str) and (span := re.fullmatch(r"(\d+)\.\.(\d+)", value)):
        return range(int(span[1]), int(span[2]) + 1)
    return value if isinstance(value, list) else [value]


def expand(pattern, manifest, values):
    """One entry for each combination of the {placeholders} in a file name."""
    whole = Entry(pattern, manifest, values)
    keys = list(dict.fromkeys(re.findall(r"\{(\w+)[^}]*\}", pattern)))
    for picked in itertools.product(*(choices(whole.need(key)) for key in keys)):
        bound = dict(zip(keys, picked))
        try:
            name = pattern.format(**bound)
        except (LookupError, ValueError) as error:
            whole.fail(error)
        yield Entry(name, manifest, values | bound)


def mix(colour, other, share):
    ends = [[int(c[i:i + 2], 16) for i in (1, 3, 5)] for c in (colour, other)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in zip(*ends))


def scatter(count, seed=0):
    """Points spread evenly but irregularly over the unit disc, each with a spare number in 0..1."""
    dice = random.Random(seed)
    points = []
    for i in range(count):
        radius = math.sqrt((i + dice.uniform(0.2, 0.8)) / count)
        angle = seed + i * 2.39996 + dice.uniform(-0.3, 0.3)
        points.append((radius * math.cos(angle), radius * math.sin(angle), dice.random()))
    return points


class Art:
    """The art/ folder."""

    def __init__(self, root):
        self.root = root
        self.manifests = {path: read_manifest(path) for path in sorted(root.glob("*/*.toml"))}
        self.templates = jinja2.Environment(
            loader=jinja2.FileSystemLoader(root), undefined=jinja2.StrictUndefined)
        self.templates.globals.update(
            numbered(read_toml(root / "palette.toml")), scatter=scatter, mix=mix,
            sin=lambda degrees: math.sin(math.radians(degrees)),
            cos=lambda degrees: math.cos(math.radians(degrees)),
            lerp=lambda a, b, t: a + (b - a) * t)
        self.templates.filters.update(
            fingerprint=lambda text: f"{zlib.crc32(str(text).encode()):08x}",
            light=lambda colour, share=0.35: mix(colour, "#fffdf2", share),
            dark=lambda colour, share=0.22: mix(colour, "#5a2412", share))

    def entries(self, section, shorthand=None):
        """Every entry of one section of the manifests; a bare value stands for `shorthand`."""
        for path, manifest in self.manifests.items():
            for pattern, values in manifest.get(section, {}).items():
                if not isinstance(values, dict):
                    values = {shorthand: values}
                yield from expand(pattern, path, values)

    def find(self, entry, relative):
        """A source file in the entry's own folder, or else in common/."""
        for folder in (entry.manifest.parent, self.root / "common"):
            if (folder / relative).is_file():
                return folder / relative
        entry.fail(f"there is no {relative}")

    def render(self, entry, source, **extra):
        try:
            template = self.templates.get_template(source.relative_to(self.root).as_posix())
            return template.render(entry.values | extra)
        except jinja2.TemplateSyntaxError as error:
            raise SourceError(f"{error.filename}:{error.lineno}: {error.message}") from None
        except (jinja2.TemplateError, ArithmeticError, LookupError, TypeError, ValueError) as error:
            raise SourceError(f'{source}: "{entry.name}": {error}') from None
