"""Pictures: SVG drawings, filled in with their parameters and rasterised."""

import io

from PIL import Image

from jobs import Job, tool

# Many phones cannot hold a texture larger than this on a side.
LARGEST = 2048

# Every drawing starts with the house outline, and with (0, 0) at its origin.
CANVAS = """<svg xmlns="http://www.w3.org/2000/svg" width="{pixels[0]}" height="{pixels[1]}" \
viewBox="0 0 {w} {h}">\
<g transform="translate({x} {y})" stroke="{ink}" stroke-width="{line}" \
stroke-linejoin="round" stroke-linecap="round" font-family="Comic Neue" font-weight="bold">{drawing}
</g></svg>"""


def file_size(entry):
    """Its pixels: a soft picture may have `shrunk` times fewer on a side, enlarged in play."""
    shrunk = entry.values.get("shrunk", 1)
    if not isinstance(shrunk, int) or shrunk < 1:
        entry.fail("shrunk must be a whole number")
    pixels = [side / shrunk for side in entry.pair("size")]
    if not all(side.is_integer() for side in pixels):
        entry.fail(f"size must divide by {shrunk}")
    if max(pixels) > LARGEST:
        entry.fail(f"is {pixels[0]:.0f} by {pixels[1]:.0f}, over {LARGEST} on a side")
    return [int(side) for side in pixels]


def compose(art, entry):
    """The entry's drawing file, and the complete SVG document it gives."""
    source = art.find(entry, f"drawings/{entry.need('drawing')}.svg")
    w, h = entry.pair("size")
    pixels = file_size(entry)
    x, y = entry.pair("origin") if "origin" in entry.values else (w / 2, h / 2)
    house = art.templates.globals
    drawing = art.render(entry, source, w=w, h=h)
    return source, CANVAS.format(pixels=pixels, w=w, h=h, x=x, y=y, ink=house["ink"],
                                 line=house["line"], drawing=drawing)


def rasterise(svg):
    return tool("rsvg-convert", feed=svg.encode())


def make_png(_scratch, svg):
    return rasterise(svg)


def make_jpeg(_scratch, svg):
    encoded = io.BytesIO()
    Image.open(io.BytesIO(rasterise(svg))).convert("RGB").save(encoded, "JPEG", quality=92)
    return encoded.getvalue()


def jobs(art):
    for entry in art.entries("pictures"):
        source, svg = compose(art, entry)
        yield Job(entry.name, source, make_jpeg if entry.name.endswith(".jpg") else make_png, (svg,))
