"""The board: square tops per district and kind with a white glyph, vote-bank buildings that
grow with the level in the owner's colour, owner badges (a shield for the user, a pennant
for the opponent), landmarks of the district cores and the headquarters, and the markers.
Square tops are laid on the tilted square; buildings and landmarks stand upright on it.
"""

from svg import (BRASS, INK, circle, dark, doc, ellipse, light, line, linear, path, radial, rect,
                 stroke_path)
from ui import star_path

# The district colours, in the order of the game's regions.
REGIONS = [("Village", "#7fb65a"), ("Commerce", "#e0a838"), ("Koyale", "#cf7048"),
           ("Guild", "#5a86c8"), ("Upper", "#9a6ac8")]
KINDS = {"HQ": "#e8b730", "Destiny": "#2aa69a", "Supervisor": "#66707e",
         "DragonValley": "#a8302a", "None": "#cfc8b6"}
OWNERS = {"User": "#1e63d6", "Opponent": "#d6312b"}
W = "#fffaf0"


def glyph(kind):
    """A white glyph in a 160 box, centred on (80, 80)."""
    sw = 0
    if kind == "Village":
        return (path("M30 86 L54 64 L78 86 L78 118 L30 118 Z", W) +
                path("M70 72 L100 44 L130 72 L130 118 L70 118 Z", W) +
                rect(92, 92, 16, 26, "#00000000") + rect(44, 98, 14, 20, dark(REGIONS[0][1], 0.1)) +
                rect(94, 90, 14, 28, dark(REGIONS[0][1], 0.1)) + rect(108, 60, 10, 14, W))
    if kind == "Commerce":
        return (path("M32 58 L128 58 L136 80 L24 80 Z", W) +
                "".join(circle(34 + i * 22.4, 82, 11.2, W) for i in range(5)) +
                rect(36, 90, 88, 36, W) + rect(48, 98, 30, 28, dark(REGIONS[1][1], 0.05)) +
                circle(104, 108, 10, dark(REGIONS[1][1], 0.05)))
    if kind == "Koyale":
        return (rect(74, 40, 12, 88, W) + path("M40 48 L112 48 L124 62 L112 76 L40 76 Z", W) +
                path("M120 84 L48 84 L36 98 L48 112 L120 112 Z", W))
    if kind == "Guild":
        return (f'<g transform="rotate(40 80 80)">{rect(74, 26, 12, 96, W)}{rect(58, 104, 44, 10, W)}'
                f'{rect(74, 112, 12, 20, W)}</g>'
                f'<g transform="rotate(-40 80 80)">{rect(74, 26, 12, 96, W)}{rect(58, 104, 44, 10, W)}'
                f'{rect(74, 112, 12, 20, W)}</g>' +
                path("M80 62 C94 70 104 70 110 70 C110 100 98 116 80 126 C62 116 50 100 50 70 "
                     "C56 70 66 70 80 62 Z", W, 0, stroke=REGIONS[3][1], stroke_width="5"))
    if kind == "Upper":
        return (path("M36 124 L36 76 L48 60 L60 76 L60 90 L70 90 L70 60 L80 38 L90 60 L90 90 L100 90 "
                     "L100 76 L112 60 L124 76 L124 124 Z", W) +
                path("M70 124 L70 106 C70 96 90 96 90 106 L90 124 Z", dark(REGIONS[4][1], 0.05)))
    if kind == "HQ":
        return (rect(50, 34, 8, 96, W) + path("M58 38 L122 50 L58 84 Z", W) +
                path(star_path(80, 58, 11, 5), dark(KINDS["HQ"], 0.15)) + rect(36, 122, 36, 10, W, 0, 4))
    if kind == "Destiny":
        return (circle(80, 70, 36, W) + circle(68, 58, 9, light(KINDS["Destiny"], 0.5)) +
                path("M50 106 L110 106 L120 126 L40 126 Z", W))
    if kind == "Supervisor":
        return (path("M24 80 C50 44 110 44 136 80 C110 116 50 116 24 80 Z", W) +
                circle(80, 80, 20, dark(KINDS["Supervisor"], 0.1)) + circle(80, 80, 8, W))
    if kind == "DragonValley":
        return (path("M20 124 L58 56 L78 88 L100 46 L140 124 Z", W) +
                path("M100 46 L112 70 L100 64 L90 72 Z", dark(KINDS["DragonValley"], 0.05)))
    return ""


def top(colour, kind, core=False):
    """A square's top: the colour with a soft light, a rim, and the glyph."""
    defs = linear("rim", light(colour, 0.15), dark(colour, 0.3))
    body = rect(2, 2, 156, 156, "url(#rim)", 5, 22)
    body += rect(12, 12, 136, 136, colour, 0, 16)
    body += rect(16, 14, 128, 40, "#ffffff", 0, 14, opacity="0.16")
    if core:
        body += rect(12, 12, 136, 136, "none", 0, 16, stroke=BRASS, stroke_width="7")
        body += "".join(circle(x, y, 5, "#fff0a8", 2) for x in (20, 140) for y in (20, 140))
    g = glyph(kind)
    body += f'<g opacity="0.95">{g}</g>'
    return doc(160, 160, body, defs)


def house(roof, level):
    """A vote bank's building at a level (1 to 4), roof and banner in the owner's colour."""
    wall, wood = "#f6ead0", "#a8703a"
    defs = linear("roof", light(roof, 0.2), dark(roof, 0.25)) + linear("wall", "#fffaf0", "#e6d4b0")
    out = ellipse(80, 150, 64, 9, "#000000", opacity="0.25")
    if level == 1:
        out += rect(44, 96, 72, 52, "url(#wall)", 4, 3)
        out += path("M34 100 L80 62 L126 100 Z", "url(#roof)", 4)
        out += rect(72, 118, 16, 30, wood, 3, 2)
    elif level == 2:
        out += rect(40, 78, 80, 70, "url(#wall)", 4, 3)
        out += path("M30 82 L80 40 L130 82 Z", "url(#roof)", 4)
        out += rect(72, 118, 16, 30, wood, 3, 2)
        out += rect(50, 92, 16, 16, "#8ac8e8", 3) + rect(94, 92, 16, 16, "#8ac8e8", 3)
    elif level == 3:
        out += rect(24, 86, 64, 62, "url(#wall)", 4, 3) + rect(84, 58, 52, 90, "url(#wall)", 4, 3)
        out += path("M16 90 L56 56 L96 90 Z", "url(#roof)", 4)
        out += path("M78 62 L110 22 L142 62 Z", "url(#roof)", 4)
        out += rect(48, 120, 16, 28, wood, 3, 2) + rect(102, 76, 16, 18, "#8ac8e8", 3)
        out += rect(102, 106, 16, 18, "#8ac8e8", 3)
    else:
        out += rect(18, 84, 124, 64, "url(#wall)", 4, 3) + rect(56, 44, 48, 104, "url(#wall)", 4, 3)
        out += path("M10 88 L40 64 L120 64 L150 88 Z", "url(#roof)", 4)
        out += path("M50 48 L80 10 L110 48 Z", "url(#roof)", 4)
        out += rect(70, 120, 20, 28, wood, 3, 2)
        for x in (28, 116):
            out += rect(x, 100, 16, 16, "#8ac8e8", 3)
        out += rect(72, 64, 16, 20, "#8ac8e8", 3)
        out += line(80, 10, 80, -2, 3) + path("M80 -2 L96 3 L80 8 Z", roof, 2)
    return doc(160, 160, f'<g transform="translate(0 8)">{out}</g>', defs)


def badge(owner):
    """The owner's badge: a shield for the user, a pennant on a pole for the opponent."""
    colour = OWNERS[owner]
    defs = linear("b", light(colour, 0.25), dark(colour, 0.2))
    if owner == "User":
        body = path("M40 8 C52 16 64 18 72 18 C72 50 60 68 40 78 C20 68 8 50 8 18 C16 18 28 16 40 8 Z",
                    "url(#b)", 5)
        body += path(star_path(40, 42, 14, 6), "#fffaf0")
    else:
        body = line(16, 6, 16, 76, 6) + line(16, 6, 16, 76, 2.5, "#e2b54a")
        body += path("M18 10 L74 26 L18 46 Z", "url(#b)", 5)
        body += circle(36, 28, 6, "#fffaf0")
    return doc(80, 80, body, defs)


def landmark(kind):
    """The district cores' and the headquarters' buildings, upright, 200 wide."""
    out = ellipse(100, 188, 86, 10, "#000000", opacity="0.25")
    stone, wall = "#e8dcc4", "url(#wall)"
    defs = linear("wall", "#fffaf0", "#e0cca6")
    col = dict(REGIONS).get(kind) or KINDS.get(kind, "#888888")
    defs += linear("roof", light(col, 0.2), dark(col, 0.3))
    if kind == "Village":  # a windmill
        out += path("M70 186 L80 80 L120 80 L130 186 Z", wall, 4)
        out += path("M72 86 L100 56 L128 86 Z", "url(#roof)", 4)
        for rot in (20, 110, 200, 290):
            out += (f'<g transform="rotate({rot} 100 84)">' + rect(96, 10, 10, 70, "#c8a070", 3) +
                    rect(106, 14, 18, 56, "#f6ead0", 3) + "</g>")
        out += circle(100, 84, 9, "#a8703a", 3) + rect(90, 150, 20, 36, "#a8703a", 3, 2)
    elif kind == "Commerce":  # the chamber's market hall
        out += rect(24, 100, 152, 86, wall, 4, 3)
        out += path("M14 104 L100 50 L186 104 Z", "url(#roof)", 4)
        out += "".join(rect(36 + i * 34, 120, 18, 66, stone, 3) for i in range(5))
        out += circle(100, 82, 12, "#ffe27a", 3)
    elif kind == "Koyale":  # the newspaper's clock tower
        out += rect(30, 120, 140, 66, wall, 4, 3) + rect(74, 40, 52, 146, wall, 4, 3)
        out += path("M66 44 L100 8 L134 44 Z", "url(#roof)", 4)
        out += circle(100, 70, 16, "#fffaf0", 3) + line(100, 70, 100, 60, 3) + line(100, 70, 108, 72, 3)
        out += path("M24 124 L76 124 L76 110 L24 110 Z", "url(#roof)", 4)
        out += path("M124 124 L176 124 L176 110 L124 110 Z", "url(#roof)", 4)
        out += rect(88, 150, 24, 36, "#a8703a", 3, 2)
    elif kind == "Guild":  # the guild's keep
        out += rect(40, 60, 120, 126, wall, 4, 3)
        out += "".join(rect(40 + i * 26, 44, 16, 20, wall, 4) for i in range(5))
        out += path("M76 186 L76 140 C76 118 124 118 124 140 L124 186 Z", "#6a4a2a", 4)
        out += rect(60, 80, 80, 34, "url(#roof)", 4, 4)
        out += line(86, 84, 114, 110, 4, "#fffaf0") + line(114, 84, 86, 110, 4, "#fffaf0")
    elif kind == "Upper":  # the council hall on the hill
        out += rect(20, 110, 160, 76, wall, 4, 3)
        for x in (20, 150):
            out += rect(x, 64, 30, 122, wall, 4, 3) + path(f"M{x - 6} 68 L{x + 15} 30 L{x + 36} 68 Z",
                                                           "url(#roof)", 4)
        out += path("M60 112 C60 60 140 60 140 112 Z", "url(#roof)", 4)
        out += rect(86, 146, 28, 40, "#6a4a2a", 3, 3)
    else:  # the campaign headquarters: a hall with the banner
        out += rect(26, 96, 148, 90, wall, 4, 3)
        out += path("M16 100 L100 56 L184 100 Z", "url(#roof)", 4)
        out += rect(50, 112, 100, 34, "#d6382e", 4, 4) + path(star_path(100, 129, 13, 6), "#fffaf0")
        out += rect(88, 152, 24, 34, "#a8703a", 3, 2)
        out += line(100, 56, 100, 14, 4) + path("M100 14 L130 22 L100 32 Z", "#2e6ad8", 3)
    return doc(200, 200, out, defs)


def marker(kind):
    if kind == "StrongholdGlow":
        defs = ('<radialGradient id="g" cx="0.5" cy="0.5" r="0.5">'
                '<stop offset="0" stop-color="#fff0a8" stop-opacity="0.9"/>'
                '<stop offset="1" stop-color="#ffd24a" stop-opacity="0"/></radialGradient>')
        return doc(160, 160, circle(80, 80, 78, "url(#g)") +
                   circle(80, 80, 62, "none", 0, stroke="#ffe27a", stroke_width="6", opacity="0.9"), defs)
    if kind == "StrongholdIcon":
        defs = linear("s", "#9aa4b4", "#4a5260")
        body = path("M14 54 L14 20 L22 20 L22 28 L30 28 L30 20 L38 20 L38 28 L46 28 L46 20 L54 20 "
                    "L54 28 L42 28 L42 54 Z", "url(#s)", 0)
        body = path("M10 52 L10 18 L18 18 L18 26 L26 26 L26 18 L34 18 L34 26 L42 26 L42 18 L50 18 "
                    "L50 52 Z", "url(#s)", 4)
        body += path("M24 52 L24 40 C24 34 36 34 36 40 L36 52 Z", INK)
        return doc(60, 60, body, defs)
    if kind == "BrokerFlag":
        defs = linear("bag", "#f0c870", "#b07a2a")
        body = path("M30 18 C14 22 8 40 12 48 C16 56 44 56 48 48 C52 40 46 22 30 18 Z", "url(#bag)", 4)
        body += path("M22 12 L38 12 L32 19 L28 19 Z", "#b07a2a", 3)
        body += path("M25 42 C25 46 35 46 35 41 C35 36 25 38 25 33 C25 28 35 28 35 32", "none", 3,
                     stroke="#fffaf0", stroke_width="3") + line(30, 26, 30, 48, 2.5, "#fffaf0")
        return doc(60, 60, body, defs)
    if kind == "Monster":
        defs = radial("m", "#e0584a", "#7a1a1a", cy=0.35)
        body = path("M30 40 L20 12 L48 34 Z", "#f6ead0", 4) + path("M130 40 L140 12 L112 34 Z", "#f6ead0", 4)
        body += path("M20 80 C20 36 140 36 140 80 C140 124 110 144 80 144 C50 144 20 124 20 80 Z",
                     "url(#m)", 5)
        body += path("M42 70 L70 80 L44 88 Z", "#ffe27a", 3) + path("M118 70 L90 80 L116 88 Z", "#ffe27a", 3)
        body += path("M50 112 L60 100 L70 112 L80 100 L90 112 L100 100 L110 112 Z", "#fffaf0", 3)
        return doc(160, 160, body, defs)
    return None


def owner_frame(owner, level):
    """The label frame of an owned vote bank: the owner's colour, one star per level."""
    colour = "#b8b0a0" if owner is None else OWNERS[owner]
    defs = linear("f", light(colour, 0.35), dark(colour, 0.15)) + linear("p", "#fffaf0", "#efe2c4")
    body = rect(4, 4, 212, 152, "url(#f)", 5, 22) + rect(16, 16, 188, 128, "url(#p)", 3, 14)
    for i in range(level):
        body += path(star_path(30 + i * 22, 150, 10, 4.5), "#ffe27a", 2.5)
    if owner:
        body += f'<g transform="translate(168 -6) scale(0.6)">{badge_body(owner)}</g>'
    return doc(220, 160, body, defs)


def badge_body(owner):
    colour = OWNERS[owner]
    if owner == "User":
        return (path("M40 8 C52 16 64 18 72 18 C72 50 60 68 40 78 C20 68 8 50 8 18 C16 18 28 16 40 8 Z",
                     colour, 6) + path(star_path(40, 42, 14, 6), "#fffaf0"))
    return (line(16, 6, 16, 76, 7) + path("M18 10 L74 26 L18 46 Z", colour, 6) + circle(36, 28, 6, "#fffaf0"))


def pictures():
    b = "Sprites/Board/"
    items = {}
    for name, colour in REGIONS:
        items[b + f"Tile_{name}"] = top(colour, name)
        items[b + f"Tile_Core_{name}"] = top(dark(colour, 0.12), name, core=True)
        items[b + f"Landmark_{name}"] = landmark(name)
    for kind, colour in KINDS.items():
        items[b + f"Tile_{kind}"] = top(colour, kind, core=kind == "HQ")
    items[b + "Landmark_HQ"] = landmark("HQ")
    for owner, colour in OWNERS.items():
        items[b + f"Badge_{owner}"] = badge(owner)
        for level in range(1, 5):
            items[b + f"Building_{owner}_{level}"] = house(colour, level)
        for level in range(5):
            items[b + f"OwnerFrame_{owner}_{level}"] = owner_frame(owner, level)
    items[b + "OwnerFrame_None"] = owner_frame(None, 0)
    for kind in ("StrongholdGlow", "StrongholdIcon", "BrokerFlag", "Monster"):
        items[b + kind] = marker(kind)
    return items
