#!/usr/bin/env python3
"""The game's icon for the desktop: the stage medal with its ballot box, written as
packaging/votebank.svg and drawn at 256 px into packaging/votebank.png (needs the art tools: scripts/setup.sh --art).

    /usr/bin/python3 tools/art/icon.py
"""

import os
import subprocess

from svg import ROOT
from ui import stage_medal


def main():
    folder = os.path.join(ROOT, "packaging")
    svg, _ = stage_medal()
    with open(os.path.join(folder, "votebank.svg"), "w", encoding="utf-8") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "--width=256", "--height=256", "--keep-aspect-ratio",
                    "--output", os.path.join(folder, "votebank.png"),
                    os.path.join(folder, "votebank.svg")], check=True)


if __name__ == "__main__":
    main()
