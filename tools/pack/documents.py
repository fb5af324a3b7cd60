"""The pack's other files: particle definitions, physics shapes, the text table and the fonts."""

import io
import plistlib
from collections import defaultdict
from pathlib import Path

import numpy as np
from PIL import Image

import pictures
from jobs import Job

LANGUAGES = 14
POINTS_PER_METRE = 32.0
MOST_CORNERS = 8  # Box2D's limit.
SOLID_ALPHA = 160  # Contact shadows are fainter than this, and so are not part of a body.

PARTICLE_KEYS = {"picture", "duration", "rate", "burst", "life", "area", "direction", "speed",
                 "gravity", "drag", "startSize", "endSize", "tilt", "spin", "colours", "opacity",
                 "additive"}


def make_plist(_scratch, content):
    return plistlib.dumps(content)


def make_copy(_scratch, path):
    if not Path(path).is_file():
        raise ValueError(f"{path} is not installed")
    return Path(path).read_bytes()


def turn(a, b, c):
    """Twice the area of a triangle, positive when its corners run anticlockwise."""
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def convex_hull(points):
    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) > 1 and turn(chain[-2], chain[-1], point) <= 0:
                chain.pop()
            chain.append(point)
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


def trace(svg):
    """A convex outline of the picture's solid pixels, about its centre, y upwards."""
    alpha = np.asarray(Image.open(io.BytesIO(pictures.rasterise(svg))).convert("RGBA"))[:, :, 3]
    h, w = alpha.shape
    edge = []
    for y, row in enumerate(alpha >= SOLID_ALPHA):
        if len(solid := np.flatnonzero(row)):
            edge += [(float(x) - w / 2, h / 2 - y - 0.5) for x in (solid[0], solid[-1] + 1)]
    hull = convex_hull(edge)
    if len(hull) < 3:
        raise ValueError("a picture has nothing solid to trace")
    while len(hull) > MOST_CORNERS:
        loss = [turn(hull[i - 1], hull[i], hull[(i + 1) % len(hull)]) for i in range(len(hull))]
        del hull[loss.index(min(loss))]
    return hull


def make_shapes(_scratch, shapes):
    bodies = {}
    for name, svg, material in shapes:
        fixture = {
            "density": float(material.get("density", 2)),
            "friction": float(material.get("friction", 0.6)),
            "restitution": float(material.get("restitution", 0.1)),
            "isSensor": 0,
            "filter_categoryBits": 1,
            "filter_maskBits": 65535,
            "filter_groupIndex": material.get("group", 0),
            "fixture_type": "POLYGON",
            "polygons": [[f"{{{x}, {y}}}" for x, y in trace(svg)]],
        }
        bodies[name] = {"anchorpoint": "{0.5, 0.5}", "fixtures": [fixture]}
    return plistlib.dumps(
        {"metadata": {"format": 1, "ptm_ratio": POINTS_PER_METRE}, "bodies": bodies})


def jobs(art):
    drawn = {entry.name: entry for entry in art.entries("pictures")}

    def picture(entry, name):
        return drawn.get(name) or entry.fail(f'there is no picture "{name}"')

    for entry in art.entries("particles"):
        picture(entry, entry.need("picture"))
        if unknown := entry.values.keys() - PARTICLE_KEYS:
            entry.fail(f"unknown keys {sorted(unknown)}")
        yield Job(entry.name, entry.manifest, make_plist, (entry.values,))

    shape_files = defaultdict(list)
    for entry in art.entries("shapes"):
        name = entry.values.get("picture", entry.name + ".png").format(**entry.values)
        _, svg = pictures.compose(art, picture(entry, name))
        shape_files[entry.need("file")].append((entry.name, svg, entry.values))
    for name, shapes in shape_files.items():
        yield Job(name, art.root, make_shapes, (shapes,))

    if texts := {e.name: [e.need("text")] * LANGUAGES for e in art.entries("texts", "text")}:
        yield Job("MultiLanguage.plist", art.root, make_plist, (texts,))

    for entry in art.entries("fonts", shorthand="path"):
        yield Job(entry.name, entry.manifest, make_copy, (entry.need("path"),))
