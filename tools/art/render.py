"""Renders every picture of the game from its sources under tools/art into assets/Sprites.

    /usr/bin/python3 tools/art/render.py [GROUP ...]

Groups: characters, ui, board, scenes (all when none is named). Needs rsvg-convert, PIL with libimagequant
and the LXGW WenKai and Noto CJK fonts (scripts/setup.sh --art installs them). Pictures
stretched by nine-slice borders are listed with their borders in assets/Sprites/slices.json.
"""

import json
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import board  # noqa: E402
import faces  # noqa: E402
import scenes  # noqa: E402
import svg  # noqa: E402
import ui  # noqa: E402

GROUPS = {
    "characters": lambda: ((r, d, None) for r, d in faces.pictures()),
    "ui": lambda: ((r, d, s) for r, (d, s) in ui.pictures().items()),
    "board": lambda: ((r, d, None) for r, d in board.pictures().items()),
    "scenes": lambda: ((r, d, None) for r, d in scenes.pictures().items()),
}
SLICES = os.path.join(svg.ASSETS, "Sprites", "slices.json")


def draw(job):
    resource, document, _ = job
    svg.save(document, resource)
    return resource


def write_slices(jobs):
    slices = {}
    if os.path.exists(SLICES):
        slices = json.load(open(SLICES, encoding="utf-8"))
    for resource, _, borders in jobs:
        slices.pop(resource, None)
        if borders:
            slices[resource] = borders
    with open(SLICES, "w", encoding="utf-8") as out:
        out.write("{\n" + ",\n".join(f'  "{k}": {json.dumps(v)}' for k, v in sorted(slices.items())) +
                  "\n}\n")


def main(names):
    unknown = [n for n in names if n not in GROUPS]
    if unknown:
        sys.exit(f"render.py: unknown group {', '.join(unknown)}; groups: {', '.join(GROUPS)}")
    jobs = [job for name in (names or GROUPS) for job in GROUPS[name]()]
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        done = pool.map(draw, jobs, chunksize=4)
    write_slices(jobs)
    print(f"render.py: {len(done)} pictures")


if __name__ == "__main__":
    main(sys.argv[1:])
