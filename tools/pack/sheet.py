"""A contact sheet: one art folder's pictures side by side, each with its name, size and canvas."""

import re

from PIL import Image, ImageDraw

from manifest import SourceError

CELL, CAPTION, COLUMNS = 236, 30, 8
PAPER, CANVAS, INK = "#f3e6cf", "#cfdde3", "#40240f"


def draw(art, folder, match, pack, target):
    names = [entry.name for entry in art.entries("pictures")
             if entry.manifest.parent.name == folder and re.search(match, entry.name)]
    if not names:
        raise SourceError(f"{art.root / folder}: no pictures for the sheet")
    rows = -(-len(names) // COLUMNS)
    sheet = Image.new("RGB", (min(len(names), COLUMNS) * CELL, rows * (CELL + CAPTION)), PAPER)
    pen = ImageDraw.Draw(sheet)
    for i, name in enumerate(names):
        left, top = i % COLUMNS * CELL, i // COLUMNS * (CELL + CAPTION)
        picture = Image.open(pack / name).convert("RGBA")
        pen.text((left + 4, top + CELL), f"{name[-38:]}\n{picture.width} x {picture.height}", INK)
        picture.thumbnail((CELL - 8, CELL - 8))
        x, y = left + (CELL - picture.width) // 2, top + (CELL - picture.height) // 2
        pen.rectangle((x, y, x + picture.width - 1, y + picture.height - 1), CANVAS)
        sheet.paste(picture, (x, y), picture)
    sheet.save(target)
