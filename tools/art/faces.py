"""The one face template of the cast: portraits, HUD heads and board chibis.

A character is data (tools/art/data/cast.json): skin, hair colour and style, eyes, hat,
costume and extras. An expression is data too: brows, eyes, mouth, blush. The head is drawn
in its own space (centre 0,0, about 100 units to the cheek) and placed by each picture.
"""

import json
import os

from svg import (INK, circle, dark, doc, ellipse, light, line, linear, mix, path, radial, rect,
                 stroke_path, text)

HERE = os.path.dirname(__file__)
CAST = json.load(open(os.path.join(HERE, "data", "cast.json"), encoding="utf-8"))


# ---- hair -------------------------------------------------------------------------------

def hair_back(c, sw):
    h, style = c["hair"], c["style"]
    fill = "url(#hair)"
    if style == "long":
        return path("M-112 -20 C-130 -140 130 -140 112 -20 L128 190 C60 215 -60 215 -128 190 Z",
                    fill, sw)
    if style == "messy":
        return path("M-112 -20 C-130 -140 130 -140 112 -20 L134 150 L110 135 L120 185 L80 160 "
                    "L60 200 L30 170 L-30 170 L-60 200 L-80 160 L-120 185 L-110 135 L-134 150 Z",
                    fill, sw)
    if style == "bob":
        return path("M-114 -10 C-132 -150 132 -150 114 -10 L120 70 C80 86 -80 86 -120 70 Z",
                    fill, sw)
    if style == "twin":
        return (path("M-110 -20 C-126 -140 126 -140 110 -20 L108 40 L-108 40 Z", fill, sw) +
                path("M-104 -40 C-170 -30 -178 90 -150 170 C-130 120 -112 60 -96 20 Z", fill, sw) +
                path("M104 -40 C170 -30 178 90 150 170 C130 120 112 60 96 20 Z", fill, sw))
    if style == "bald":
        return ""
    return path("M-108 -6 C-124 -140 124 -140 108 -6 L104 20 L-104 20 Z", fill, sw)


def hair_front(c, sw):
    style = c["style"]
    fill = "url(#hair)"
    shine = stroke_path("M-50 -96 C-20 -110 20 -110 50 -96", sw * 1.4, light(c["hair"], 0.45),
                        opacity="0.6")
    if style == "spiky":
        return path("M-106 -10 L-112 -60 L-126 -76 L-96 -92 L-100 -126 L-60 -112 L-44 -146 "
                    "L-12 -118 L14 -150 L30 -116 L66 -138 L66 -104 L104 -108 L96 -76 L120 -56 "
                    "L100 -34 L104 -6 L78 -40 L50 -54 L28 -40 L0 -60 L-26 -42 L-56 -56 L-84 -36 Z",
                    fill, sw) + shine
    if style == "slick":
        return path("M-104 -2 C-118 -120 100 -140 110 -20 C96 -60 60 -82 20 -84 "
                    "C-20 -86 -60 -70 -80 -40 C-92 -24 -98 -12 -104 -2 Z", fill, sw) + shine
    if style == "bald":
        return (path("M-100 -10 C-112 -36 -106 -60 -92 -70 C-90 -50 -86 -30 -84 -10 Z", fill, sw) +
                path("M100 -10 C112 -36 106 -60 92 -70 C90 -50 86 -30 84 -10 Z", fill, sw))
    if style in ("long", "messy", "twin"):
        return path("M-108 20 C-124 -140 124 -140 108 20 C96 -24 84 -44 70 -54 "
                    "C56 -40 30 -44 14 -60 C-4 -40 -40 -40 -54 -58 C-74 -40 -96 -20 -108 20 Z",
                    fill, sw) + shine
    if style == "bob":
        return path("M-112 30 C-130 -140 130 -140 112 30 C104 -10 96 -30 84 -46 "
                    "C40 -36 -40 -36 -84 -46 C-96 -30 -104 -10 -112 30 Z", fill, sw) + shine
    return path("M-106 -4 C-120 -136 120 -136 106 -4 C98 -30 88 -44 74 -52 C60 -38 38 -40 24 -56 "
                "C8 -38 -30 -38 -44 -56 C-62 -40 -86 -30 -106 -4 Z", fill, sw) + shine


# ---- hats -------------------------------------------------------------------------------

def hat_back(c, sw):
    if c.get("hat") == "hood":
        return path("M-132 60 C-150 -160 150 -160 132 60 C110 90 -110 90 -132 60 Z",
                    "url(#costume)", sw)
    if c.get("hat") == "veil":
        return path("M-126 -10 C-140 -160 140 -160 126 -10 L140 200 L-140 200 Z",
                    light(c["accent"], 0.2), sw)
    return ""


def hat_front(c, sw):
    hat, accent = c.get("hat"), c["accent"]
    if hat == "hood":
        return path("M-118 20 C-126 -130 126 -130 118 20 C112 -40 80 -96 0 -96 "
                    "C-80 -96 -112 -40 -118 20 Z", "url(#costume)", sw)
    if hat == "veil":
        return path("M-112 -40 C-100 -130 100 -130 112 -40 C80 -84 -80 -84 -112 -40 Z",
                    light(c["accent"], 0.2), sw) + circle(0, -92, 9, c["eyes"], sw * 0.7)
    if hat == "bandana":
        colour = c.get("bandana", accent)
        return (path("M-110 -40 C-100 -130 100 -130 110 -40 C60 -60 -60 -60 -110 -40 Z", colour, sw) +
                path("M100 -54 L150 -30 L134 -6 L96 -34 Z", colour, sw) +
                circle(-40, -88, 5, light(colour, 0.6)) + circle(20, -100, 5, light(colour, 0.6)))
    if hat == "tophat":
        return (rect(-62, -210, 124, 110, "#2a2430", sw, 8) +
                rect(-62, -132, 124, 18, accent, sw) +
                ellipse(0, -100, 112, 18, "#2a2430", sw))
    if hat == "beret":
        return (path("M-106 -56 C-110 -130 90 -150 118 -70 C80 -84 -60 -86 -106 -56 Z",
                     dark(accent, 0.1) if accent != "#f6ead0" else "#3a3a4a", sw) +
                circle(10, -128, 7, "#3a3a4a", sw * 0.7))
    if hat == "circlet":
        return (stroke_path("M-96 -56 C-50 -80 50 -80 96 -56", sw * 2.6, INK) +
                stroke_path("M-96 -56 C-50 -80 50 -80 96 -56", sw * 1.6, "#e2b54a") +
                path("M0 -92 L12 -72 L0 -60 L-12 -72 Z", c["eyes"], sw * 0.8))
    if hat == "ribbon":
        col = "#d84a6a"
        return (path("M60 -100 L100 -130 L104 -84 Z", col, sw) +
                path("M60 -100 L30 -138 L20 -96 Z", col, sw) + circle(60, -100, 10, col, sw))
    return ""


# ---- face ---------------------------------------------------------------------------------

def brows(c, e, sw):
    col = dark(c["hair"], 0.45) if c["hair"] not in ("#e6e8f2", "#dfe2ee", "#eeeeea") else "#8a8aa0"
    w = sw * 1.6
    shapes = {
        "flat": [(-58, -26, -22, -28), (22, -28, 58, -26)],
        "up": [(-58, -34, -22, -40), (22, -40, 58, -34)],
        "angry": [(-60, -40, -20, -22), (20, -22, 60, -40)],
        "worried": [(-58, -28, -22, -42), (22, -42, 58, -28)],
    }[e["brows"]]
    if "sewn" in c.get("extras", []):
        shapes = [(x1, y1 + 4, x2, y2 + 4) for x1, y1, x2, y2 in shapes]
    return "".join(line(*s, w, col) for s in shapes)


def eye(c, e, x, sw):
    y = 12
    if "sewn" in c.get("extras", []):
        # Sewn shut: a closed lid and three stitches, whatever the face.
        curve = f"M{x - 18} {y} Q{x} {y + 8} {x + 18} {y}"
        ticks = "".join(line(x + dx, y - 4 + abs(dx) * 0.1, x + dx, y + 10 - abs(dx) * 0.15,
                             sw * 0.8, "#8a3a3a") for dx in (-10, 0, 10))
        return stroke_path(curve, sw * 1.3) + ticks
    kind = e["eyes"]
    if kind == "happy":
        return stroke_path(f"M{x - 16} {y + 6} Q{x} {y - 12} {x + 16} {y + 6}", sw * 1.4)
    ry = {"open": 17, "narrow": 12, "wide": 20}[kind]
    iris = {"open": 11, "narrow": 10, "wide": 8}[kind]
    out = ellipse(x, y, 14, ry, "#ffffff", sw)
    out += circle(x, y + 2, iris, c["eyes"]) + circle(x, y + 2, iris * 0.48, dark(c["eyes"], 0.6))
    out += circle(x + 4, y - 4, 3.6, "#ffffff")
    if kind == "narrow":
        # The upper lid pressed down in anger.
        out += path(f"M{x - 18} {y - 16} L{x + 18} {y - 16} L{x + 18} {y - 6} "
                    f"Q{x} {y - 11} {x - 18} {y - 4} Z", "url(#skin)")
        out += stroke_path(f"M{x - 16} {y - 5} Q{x} {y - 11} {x + 16} {y - 6}", sw * 1.2)
    return out


def mouth(e, sw):
    kind = e["mouth"]
    if kind == "smile":
        return stroke_path("M-16 52 Q0 62 16 52", sw * 1.1)
    if kind == "grin":
        return (path("M-24 46 Q0 50 24 46 Q20 76 0 76 Q-20 76 -24 46 Z", "#8a2a2a", sw) +
                path("M-12 68 Q0 62 12 68 Q6 75 0 75 Q-6 75 -12 68 Z", "#e0707a"))
    if kind == "frown":
        return path("M-18 62 Q0 46 18 62 Q0 56 -18 62 Z", "#8a2a2a", sw)
    return ellipse(0, 58, 9, 12, "#8a2a2a", sw)


def extras(c, e, sw):
    out = ""
    ex = c.get("extras", [])
    h = c["hair"]
    if "freckles" in ex:
        for x, y in ((-60, 34), (-50, 40), (-66, 42), (60, 34), (50, 40), (66, 42)):
            out += circle(x, y, 2.4, "#b8704a")
    if "wrinkles" in ex:
        out += stroke_path("M-70 -4 Q-62 2 -70 8", sw * 0.7, dark("#e6c2a2", 0.3))
        out += stroke_path("M70 -4 Q62 2 70 8", sw * 0.7, dark("#e6c2a2", 0.3))
    if "stubble" in ex:
        out += path("M-70 56 C-60 100 60 100 70 56 C50 86 -50 86 -70 56 Z", mix(h, c["skin"], 0.55))
    if "beard" in ex:
        out += path("M-94 20 C-100 120 -40 150 0 150 C40 150 100 120 94 20 C80 60 60 80 40 72 "
                    "C20 80 -20 80 -40 72 C-60 80 -80 60 -94 20 Z", "url(#hair)", sw)
        out += mouth(e, sw)
    if "mustache" in ex:
        out += path("M0 40 C-14 34 -34 36 -44 50 C-30 46 -14 48 0 46 C14 48 30 46 44 50 "
                    "C34 36 14 34 0 40 Z", "url(#hair)", sw * 0.8)
    if "scar" in ex:
        out += line(44, -6, 66, 32, sw * 1.1, "#a8564a")
        for t in (0.3, 0.6):
            x, y = 44 + 22 * t, -6 + 38 * t
            out += line(x - 6, y + 3, x + 6, y - 3, sw * 0.7, "#a8564a")
    if "glasses" in ex:
        out += circle(-38, 12, 24, "#ffffff", sw * 1.1, fill_opacity="0.18")
        out += circle(38, 12, 24, "#ffffff", sw * 1.1, fill_opacity="0.18")
        out += line(-14, 10, 14, 10, sw * 1.1)
    if "monocle" in ex:
        out += circle(38, 12, 25, "#ffffff", sw * 1.1, fill_opacity="0.15")
        out += stroke_path("M62 18 C80 60 70 110 60 140", sw * 0.6, "#e2b54a")
    return out


def head(c, e, sw):
    """The whole head, hair to chin, in head space."""
    blush = e.get("blush", 0)
    out = hat_back(c, sw) + hair_back(c, sw)
    out += ellipse(-94, 10, 15, 22, "url(#skin)", sw) + ellipse(94, 10, 15, 22, "url(#skin)", sw)
    out += path("M-96 -10 C-96 -80 -54 -108 0 -108 C54 -108 96 -80 96 -10 C96 60 56 108 0 108 "
                "C-56 108 -96 60 -96 -10 Z", "url(#skin)", sw)
    if blush:
        out += ellipse(-60, 38, 16, 9, "#f08a8a", opacity=f"{blush * 0.75:.2f}")
        out += ellipse(60, 38, 16, 9, "#f08a8a", opacity=f"{blush * 0.75:.2f}")
    out += stroke_path("M-5 32 Q0 37 5 32", sw * 0.9, dark(c["skin"], 0.35))
    out += eye(c, e, -38, sw) + eye(c, e, 38, sw) + brows(c, e, sw)
    if "beard" not in c.get("extras", []):
        out += mouth(e, sw)
    out += extras(c, e, sw) + hair_front(c, sw) + hat_front(c, sw)
    if e.get("sweat"):
        out += path("M100 -40 C92 -24 90 -14 100 -10 C110 -14 108 -24 100 -40 Z", "#a8dcf0", sw * 0.7)
    return out


# ---- body ---------------------------------------------------------------------------------

def body(c, sw):
    """Neck, shoulders and the costume's collar, below the head, in head space."""
    wide = 190 if c.get("build") == "broad" else 170
    costume, accent = "url(#costume)", c["accent"]
    neck = rect(-28, 80, 56, 70, "url(#skin)", sw)
    out = path(f"M{-wide} 380 C{-wide} 210 -120 150 0 150 C120 150 {wide} 210 {wide} 380 Z",
                costume, sw)
    kind = c["collar"]
    if kind == "suit":
        out += path("M-46 150 L0 232 L46 150 Z", "#f6f6f0", sw)
        out += path("M-10 168 L10 168 L16 250 L0 270 L-16 250 Z", accent, sw * 0.8)
        out += path("M-60 150 L-4 250 L-40 380 L-90 170 Z", dark(c["costume"], 0.2), sw)
        out += path("M60 150 L4 250 L40 380 L90 170 Z", dark(c["costume"], 0.2), sw)
    elif kind == "vest":
        out += path("M-50 150 L0 220 L50 150 Z", accent, sw)
        out += path("M-54 152 L-10 240 L-24 380 L-80 380 L-96 180 Z", dark(c["costume"], 0.25), sw)
        out += path("M54 152 L10 240 L24 380 L80 380 L96 180 Z", dark(c["costume"], 0.25), sw)
    elif kind == "cravat":
        out += path("M-40 148 L0 200 L40 148 Z", "#f6f6f0", sw)
        out += path("M-20 170 C-30 200 -10 230 0 250 C10 230 30 200 20 170 Z", accent, sw * 0.8)
        for y in (280, 330):
            out += circle(0, y, 7, "#e2b54a", sw * 0.6)
    elif kind == "dress":
        out += path("M-80 162 C-40 210 40 210 80 162 C60 152 -60 152 -80 162 Z", accent, sw)
        out += circle(0, 214, 10, light(c["costume"], 0.4), sw * 0.7)
    elif kind == "armor":
        out += path("M-44 150 L0 196 L44 150 Z", accent, sw)
        out += ellipse(-140, 230, 60, 46, light(accent, 0.2), sw)
        out += ellipse(140, 230, 60, 46, light(accent, 0.2), sw)
        out += rect(-40, 250, 80, 50, dark(c["costume"], 0.2), sw, 10)
        out += circle(0, 275, 12, "#e2b54a", sw * 0.7)
    elif kind == "shirt":
        out += path("M-46 148 L-6 200 L-30 218 Z", accent, sw) + path("M46 148 L6 200 L30 218 Z",
                                                                       accent, sw)
        out += line(0, 200, 0, 380, sw, dark(c["costume"], 0.35))
        out += rect(60, 250, 50, 40, dark(c["costume"], 0.15), sw, 4)
    elif kind == "robe":
        out += path("M-60 150 L30 380 L70 380 L-20 150 Z", accent, sw)
        out += path("M60 150 L-10 300 L10 330 L70 170 Z", light(c["costume"], 0.15), sw)
    elif kind == "sash":
        out += path("M-60 150 L0 220 L60 150 Z", "#f6ead0", sw)
        out += path(f"M{-wide + 30} 230 L{wide - 30} 380 L{wide - 80} 380 L{-wide + 20} 280 Z",
                    accent, sw)
        out += circle(-60, 260, 22, "#d84a4a", sw) + circle(-60, 260, 10, "#f6ead0")
    elif kind == "prisoner":
        out += path("M-44 150 L0 190 L44 150 Z", dark(c["costume"], 0.3), sw)
        out += rect(-120, 250, 40, 30, dark(c["costume"], 0.12), sw * 0.7, 3)
        out += rect(70, 300, 40, 34, dark(c["costume"], 0.12), sw * 0.7, 3)
        out += stroke_path("M-160 360 C-60 330 60 330 160 360", sw * 2.2, "#b89a6a")
    elif kind == "apron":
        out += path("M-44 150 L0 190 L44 150 Z", "#f6f6f0", sw)
        out += path("M-90 230 L90 230 L100 380 L-100 380 Z", accent, sw)
        out += line(-90, 230, -60, 160, sw * 1.4, accent) + line(90, 230, 60, 160, sw * 1.4, accent)
    elif kind == "tailcoat":
        out += path("M-50 150 L0 260 L50 150 Z", accent, sw)
        out += path("M-20 168 L0 178 L20 168 L20 190 L0 180 L-20 190 Z", INK)
        out += path("M-54 150 L0 262 L-30 380 L-90 170 Z", dark(c["costume"], 0.3), sw)
        out += path("M54 150 L0 262 L30 380 L90 170 Z", dark(c["costume"], 0.3), sw)
    elif kind == "leather":
        out += path("M-50 150 L0 200 L50 150 Z", accent, sw)
        out += path(f"M{-wide + 20} 200 L{wide - 40} 380 L{wide - 90} 380 L{-wide + 10} 250 Z",
                    dark(c["costume"], 0.3), sw)
        out += circle(-70, 260, 10, "#c9c9c9", sw * 0.7)
    # The shoulders sit a little higher than the collar shapes are drawn.
    return neck + f'<g transform="translate(0 -14)">{out}</g>'



def defs(c):
    return (radial("skin", light(c["skin"], 0.35), c["skin"], cy=0.35, r=0.7) +
            linear("hair", light(c["hair"], 0.12), dark(c["hair"], 0.18)) +
            linear("costume", light(c["costume"], 0.1), dark(c["costume"], 0.45)))


# ---- pictures -----------------------------------------------------------------------------

def portrait(folder, face):
    c, e = CAST["folders"][folder], CAST["expressions"][face]
    sw = 2.8
    body_head = body(c, sw) + head(c, e, sw)
    return doc(600, 900, f'<g transform="translate(300 292) scale(1.86)">{body_head}</g>', defs(c))


def head_icon(folder):
    """A round HUD head: the same head and collar in a brass ring."""
    if folder is None:
        clip = '<clipPath id="round"><circle cx="128" cy="128" r="114"/></clipPath>'
        inner = (circle(128, 128, 116, "url(#bg)") + '<g clip-path="url(#round)">' +
                 path("M128 52 C90 52 70 82 70 112 C70 150 96 170 128 170 C160 170 186 150 186 112 "
                      "C186 82 166 52 128 52 Z M50 250 C60 190 100 176 128 176 C156 176 196 190 206 "
                      "250 Z", "#7a7f8e") + '</g>' +
                 text(128, 118, "?", 84, "#f6ead0", sw=5))
        ring = (circle(128, 128, 116, "none", 8) +
                '<circle cx="128" cy="128" r="110" fill="none" stroke="#e2b54a" stroke-width="4"/>')
        return doc(256, 256, inner + ring, linear("bg", "#cfd3dc", "#8e94a4") + clip)
    c, e = CAST["folders"][folder], CAST["expressions"][0]
    sw = 4.2
    clip = '<clipPath id="round"><circle cx="128" cy="128" r="114"/></clipPath>'
    inner = (circle(128, 128, 116, "url(#bg)") +
             f'<g clip-path="url(#round)"><g transform="translate(128 134) scale(0.86)">'
             f'{body(c, sw)}{head(c, e, sw)}</g></g>')
    ring = (circle(128, 128, 116, "none", 8) +
            '<circle cx="128" cy="128" r="110" fill="none" stroke="#e2b54a" stroke-width="4"/>')
    bg = linear("bg", light(c["costume"], 0.7), light(c["costume"], 0.35))
    return doc(256, 256, inner + ring, defs(c) + bg + clip)


def chibi(folder):
    """A board figure: a big head on a small body, standing on its shadow."""
    c, e = dict(CAST["folders"][folder]), CAST["expressions"][1]
    # Long hair would hide the small body: a figure wears it to the shoulders.
    if c["style"] in ("long", "messy"):
        c["style"] = "bob"
    sw = 4.6
    feet = ellipse(104, 298, 20, 11, dark(c["costume"], 0.5), 3) + \
        ellipse(152, 298, 20, 11, dark(c["costume"], 0.5), 3)
    torso = path("M86 196 C80 240 78 270 82 294 L174 294 C178 270 176 240 170 196 Z",
                 "url(#costume)", 3.5)
    arms = ellipse(78, 238, 16, 30, "url(#costume)", 3.5) + \
        ellipse(178, 238, 16, 30, "url(#costume)", 3.5)
    hands = circle(76, 266, 11, "url(#skin)", 3) + circle(180, 266, 11, "url(#skin)", 3)
    collar = path("M104 196 L128 222 L152 196 Z", c["accent"], 3)
    shadow = ellipse(128, 304, 84, 14, "#000000", opacity="0.22")
    h = f'<g transform="translate(128 112) scale(0.78)">{head(c, e, sw)}</g>'
    return doc(256, 320, shadow + feet + arms + torso + collar + hands + h, defs(c))


def pictures():
    """Every character picture: (resource path, SVG document) pairs."""
    for folder in CAST["folders"]:
        for face in range(len(CAST["expressions"])):
            yield f"Sprites/Characters/Portraits/{folder}/{folder}_{face}", portrait(folder, face)
    for name, folder in CAST["heads"].items():
        yield f"Sprites/Characters/Heads/{name}", head_icon(folder)
    for folder in CAST["chibi"]:
        yield f"Sprites/Characters/Chibi/Chibi_{folder}", chibi(folder)
