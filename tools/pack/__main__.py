"""Builds the default asset pack from the sources under art/. See art/README.md."""

import argparse
import sys
from pathlib import Path

import documents
import pictures
import sheet
import sounds
from jobs import run_jobs
from manifest import Art, SourceError

ROOT = Path(__file__).resolve().parents[2]


def all_jobs(art):
    return [*pictures.jobs(art), *sounds.jobs(art), *documents.jobs(art)]


def main():
    flags = argparse.ArgumentParser(prog="tools/pack", description=__doc__)
    flags.add_argument("--art", type=Path, default=ROOT / "art", help="the sources")
    flags.add_argument("--out", type=Path, default=ROOT / "build/assets", help="the pack")
    flags.add_argument("--cache", type=Path, help="finished files by recipe (default: OUT.cache)")
    flags.add_argument("--sheet", nargs=2, metavar=("FOLDER", "PNG"),
                       help="also lay out one art folder's pictures on a contact sheet")
    flags.add_argument("--match", default="", metavar="REGEX",
                       help="put only these file names on the sheet")
    args = flags.parse_args()

    try:
        art = Art(args.art)
        made, total = run_jobs(all_jobs(art), args.out, args.cache or Path(f"{args.out}.cache"))
        print(f"pack: {total} files, {made} made anew")
        if args.sheet:
            sheet.draw(art, args.sheet[0], args.match, args.out, Path(args.sheet[1]))
    except SourceError as error:
        sys.exit(f"pack: {error}")


main()
