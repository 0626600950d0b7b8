"""The story backgrounds: layered scenes (sky, hills, rows of houses, street, props) and rooms
(wall, floor, window, furniture). Each scene is data (tools/art/data/scenes.json); a night or
dusk version is the same scene under another light.
"""

import json
import os
import random

from svg import INK, circle, dark, doc, ellipse, light, line, linear, mix, path, rect, stroke_path

HERE = os.path.dirname(__file__)
SCENES = json.load(open(os.path.join(HERE, "data", "scenes.json"), encoding="utf-8"))

# Sky top, sky bottom, the tint laid over everything, window light, and whether lamps glow.
LIGHTS = {
    "day": ("#7cc0ec", "#d8eef6", None, "#bfe2f2", False),
    "dusk": ("#5a5a9a", "#f6a86a", ("#f08a4a", 0.16), "#ffd27a", True),
    "dawn": ("#8aa6d8", "#f8d0a8", ("#f8b888", 0.12), "#ffe2a8", False),
    "night": ("#101838", "#2e3e6e", ("#1a2650", 0.42), "#ffd66a", True),
}
W, H = 1920, 1080


def shade(colour, light_name):
    tint = LIGHTS[light_name][2]
    return mix(colour, tint[0], tint[1]) if tint else colour


def sky(light_name, width=W, height=H, rng=None):
    top, bottom = LIGHTS[light_name][:2]
    out = rect(0, 0, width, height, "url(#sky)")
    if light_name == "night":
        for _ in range(int(width / 12)):
            x, y = rng.uniform(0, width), rng.uniform(0, height * 0.5)
            out += circle(x, y, rng.choice((1.2, 1.6, 2.2)), "#fff8d8", opacity=f"{rng.uniform(0.4, 0.9):.2f}")
        out += circle(width * 0.8, height * 0.16, 56, "#fff6d0") + circle(width * 0.8 + 22, height * 0.16 - 14, 50, top)
    elif light_name == "day":
        out += circle(width * 0.84, height * 0.15, 60, "#fff6c8", opacity="0.9")
        for cx, cy, s in ((0.2, 0.14, 1.0), (0.55, 0.1, 0.8), (0.75, 0.26, 0.6)):
            out += cloud(width * cx, height * cy, s)
    else:
        out += circle(width * 0.3, height * 0.5, 90, "#fff0c0", opacity="0.85")
        out += cloud(width * 0.62, height * 0.2, 0.9, "#f8c8a8") + cloud(width * 0.15, height * 0.28, 0.7, "#f8c8a8")
    return out, linear("sky", top, bottom)


def cloud(x, y, s, colour="#ffffff"):
    return (ellipse(x, y, 110 * s, 36 * s, colour, opacity="0.85") +
            ellipse(x - 60 * s, y + 8 * s, 70 * s, 28 * s, colour, opacity="0.85") +
            ellipse(x + 60 * s, y + 10 * s, 80 * s, 26 * s, colour, opacity="0.85"))


def hills(y, colour, amp, rng, width=W, n=5):
    pts = [f"M0 {H}", f"L0 {y}"]
    step = width / n
    for i in range(n):
        x0 = i * step
        pts.append(f"Q{x0 + step / 2} {y - rng.uniform(0.4, 1.0) * amp} {x0 + step} {y + rng.uniform(-0.2, 0.2) * amp}")
    pts.append(f"L{width} {H} Z")
    return path(" ".join(pts), colour, 4)


def house(x, base, w, h, wall, roof, lit, light_name, rng, kind="gable"):
    """One house front: wall, roof, windows (lit at night), door."""
    wall, roof = shade(wall, light_name), shade(roof, light_name)
    out = rect(x, base - h, w, h, wall, 4)
    if kind == "gable":
        out += path(f"M{x - 14} {base - h + 2} L{x + w / 2} {base - h - w * 0.42} L{x + w + 14} {base - h + 2} Z", roof, 4)
    elif kind == "tower":
        out += path(f"M{x - 8} {base - h + 2} L{x + w / 2} {base - h - w * 0.9} L{x + w + 8} {base - h + 2} Z", roof, 4)
    else:
        out += rect(x - 10, base - h - 22, w + 20, 26, roof, 4, 4)
    glow = LIGHTS[light_name][3]
    cols = max(1, int(w // 70))
    rows = max(1, int((h - 70) // 80))
    for r_ in range(rows):
        for c in range(cols):
            wx = x + (c + 0.5) * w / cols - 16
            wy = base - h + 30 + r_ * 80
            on = lit and rng.random() < 0.7
            out += rect(wx, wy, 32, 40, glow if on or light_name == "day" else shade("#6a88a8", light_name), 3.5, 4)
            out += line(wx + 16, wy, wx + 16, wy + 40, 2.5)
    out += rect(x + w / 2 - 20, base - 64, 40, 64, shade("#8a5a34", light_name), 4, 6)
    return out


def street(light_name, rng, y=880, colour="#c8b490", width=W):
    out = rect(0, y, width, H - y, shade(colour, light_name), 4)
    for i in range(int(width / 60)):
        for j in range(4):
            cx = i * 60 + (30 if j % 2 else 0) + rng.uniform(-6, 6)
            cy = y + 30 + j * 50
            out += ellipse(cx, cy, 22, 9, shade(dark(colour, 0.12), light_name), opacity="0.7")
    return out


def lamp(x, base, light_name):
    on = LIGHTS[light_name][4]
    out = rect(x - 5, base - 220, 10, 220, shade("#3a3a44", light_name), 3)
    out += rect(x - 18, base - 264, 36, 44, LIGHTS[light_name][3] if on else "#e8e0c8", 4, 6)
    out += path(f"M{x - 24} {base - 264} L{x} {base - 286} L{x + 24} {base - 264} Z", shade("#3a3a44", light_name), 4)
    if on:
        out += circle(x, base - 242, 70, "#ffd66a", opacity="0.22")
    return out


def poster(x, y, colour, light_name, w=70, h=90):
    """An election poster: a candidate's colour and a star."""
    c = shade(colour, light_name)
    return (rect(x, y, w, h, shade("#f6ead0", light_name), 3, 3) + rect(x + 8, y + 8, w - 16, h * 0.5, c, 0, 3) +
            circle(x + w / 2, y + h * 0.33, h * 0.12, shade("#f6ddcc", light_name)) +
            rect(x + 10, y + h * 0.68, w - 20, 6, c) + rect(x + 10, y + h * 0.8, w - 30, 6, c))


def tree(x, base, s, light_name, colour="#5a9a4a"):
    return (rect(x - 10 * s, base - 90 * s, 20 * s, 90 * s, shade("#7a5030", light_name), 4) +
            circle(x, base - 130 * s, 70 * s, shade(colour, light_name), 4) +
            circle(x - 40 * s, base - 100 * s, 45 * s, shade(dark(colour, 0.1), light_name), 4) +
            circle(x + 44 * s, base - 104 * s, 48 * s, shade(light(colour, 0.1), light_name), 4))


def stall(x, base, colour, light_name):
    c = shade(colour, light_name)
    out = rect(x, base - 110, 180, 110, shade("#c89a64", light_name), 4, 4)
    out += path(f"M{x - 16} {base - 110} L{x + 196} {base - 110} L{x + 180} {base - 170} L{x} {base - 170} Z", c, 4)
    for i in range(6):
        out += path(f"M{x - 16 + i * 35.3} {base - 110} Q{x + 1.6 + i * 35.3} {base - 86} {x + 19.3 + i * 35.3} {base - 110} Z",
                    c if i % 2 else shade("#f6ead0", light_name), 3)
    for i in range(4):
        out += circle(x + 30 + i * 40, base - 60, 14, shade(["#e84a3a", "#f0a830", "#6aaa48", "#e8c040"][i], light_name), 3)
    return out


def exterior(spec, light_name, rng, width=W):
    body, sky_defs = sky(light_name, width, H, rng)
    palette = spec.get("palette", ["#e8d8b8", "#d8b890", "#c8a8c8", "#b8c8d8", "#e8c8a0"])
    roofs = spec.get("roofs", ["#b8563a", "#6a7aa8", "#7a9a4a", "#9a5a8a"])
    horizon = spec.get("horizon", 640)
    body += hills(horizon, shade(spec.get("hill", "#8ab878"), light_name), 120, rng, width)
    if spec.get("far_city", True):
        x = 0
        while x < width:
            w_, h_ = rng.uniform(60, 140), rng.uniform(90, 220)
            body += rect(x, horizon - h_ + 40, w_, h_, shade(mix(spec.get("hill", "#8ab878"), "#5a6a8a", 0.5), light_name), 3)
            x += w_ + rng.uniform(0, 30)
    if spec.get("castle"):
        cx = width * spec["castle"]
        body += rect(cx - 120, horizon - 250, 240, 250, shade("#d8d0e0", light_name), 4)
        for dx in (-140, 100):
            body += rect(cx + dx, horizon - 330, 40, 330, shade("#d8d0e0", light_name), 4)
            body += path(f"M{cx + dx - 10} {horizon - 328} L{cx + dx + 20} {horizon - 400} L{cx + dx + 50} {horizon - 328} Z",
                         shade("#8a5ab0", light_name), 4)
        body += path(f"M{cx - 60} {horizon - 250} C{cx - 60} {horizon - 350} {cx + 60} {horizon - 350} {cx + 60} {horizon - 250} Z",
                     shade("#8a5ab0", light_name), 4)
    kind = spec.get("kind", "town")
    ground = spec.get("ground", 880)
    if kind == "forest" or kind == "valley" or kind == "country":
        body += hills(ground - 120, shade(spec.get("hill2", "#6aa058"), light_name), 80, rng, width, 4)
        if kind == "valley":
            for i in range(5):
                x0 = width * (0.05 + i * 0.22)
                h_ = rng.uniform(300, 460)
                body += path(f"M{x0 - 220} {ground - 60} L{x0} {ground - 60 - h_} L{x0 + 220} {ground - 60} Z",
                             shade("#6a5a6a", light_name), 4)
                body += path(f"M{x0 - 60} {ground - 60 - h_ * 0.72} L{x0} {ground - 60 - h_} L{x0 + 60} {ground - 60 - h_ * 0.72} Z",
                             shade("#f0f0f6", light_name), 3)
            for x0 in (width * 0.3, width * 0.7, width * 0.52):
                body += path(f"M{x0} {ground + 20} L{x0 + 22} {ground - 40} L{x0 + 44} {ground + 20} Z",
                             shade("#8ae0f8", light_name), 4, opacity="0.9")
        body += rect(0, ground, width, H - ground, shade(spec.get("grass", "#7ab060"), light_name), 4)
        body += path(f"M{width * 0.35} {H} C{width * 0.45} {ground + 60} {width * 0.5} {ground + 20} {width * 0.55} {ground}"
                     f" L{width * 0.6} {ground} C{width * 0.58} {ground + 40} {width * 0.62} {ground + 80} {width * 0.75} {H} Z",
                     shade("#d8c098", light_name), 4)
        for i in range(spec.get("trees", 6)):
            x = rng.uniform(0, width)
            if abs(x - width * 0.55) < 160:
                continue
            body += tree(x, ground + rng.uniform(10, 90), rng.uniform(0.9, 1.5), light_name)
    else:
        # Behind a city wall only the upper floors and roofs show over it.
        base = ground - 370 if spec.get("wall") else ground
        x = -40
        while x < width:
            far = 0.55 if spec.get("wall") else 1.0
            w_ = rng.uniform(180, 280) * far
            h_ = rng.uniform(240, 420) * spec.get("tall", 1.0) * far
            body += house(x, base, w_, h_, rng.choice(palette), rng.choice(roofs), LIGHTS[light_name][4], light_name,
                          rng, rng.choice(spec.get("shapes", ["gable", "gable", "flat", "tower"])))
            if spec.get("posters", True) and not spec.get("wall") and rng.random() < 0.6:
                body += poster(x + 20, ground - 190, rng.choice(("#1e63d6", "#d6312b")), light_name)
            x += w_ + rng.uniform(10, 40)
        body += street(light_name, rng, ground, spec.get("street", "#c8b490"), width)
        for i in range(spec.get("stalls", 0)):
            body += stall(160 + i * 560 + rng.uniform(-40, 40), ground + 90, rng.choice(("#d0583e", "#2a9a8e", "#e0a838")), light_name)
        for x in spec.get("lamps", [0.12, 0.88]):
            body += lamp(width * x, ground + 60, light_name)
    if spec.get("wall"):
        body += wall(spec["wall"], ground, light_name, width)
    return body, sky_defs


def wall(kind, ground, light_name, width):
    stone = shade("#cfc4b0", light_name)
    out = rect(0, ground - 380, width, 300, stone, 4)
    for i in range(int(width / 80) + 1):
        out += rect(i * 80, ground - 420, 50, 44, stone, 4)
    for j in range(5):
        for i in range(int(width / 120) + 1):
            out += rect(i * 120 + (60 if j % 2 else 0), ground - 370 + j * 58, 110, 50, "none", 0,
                        stroke=shade("#a89a84", light_name), stroke_width="3")
    if kind == "gate":
        cx = width / 2
        out += rect(cx - 200, ground - 520, 400, 440, stone, 4)
        out += path(f"M{cx - 130} {ground - 80} L{cx - 130} {ground - 300} C{cx - 130} {ground - 420} {cx + 130} {ground - 420} "
                    f"{cx + 130} {ground - 300} L{cx + 130} {ground - 80} Z", shade("#4a3a2e", light_name), 5)
        for i in range(7):
            out += line(cx - 110 + i * 36.6, ground - 330 if 1 < i < 5 else ground - 280, cx - 110 + i * 36.6, ground - 80, 6,
                        shade("#6a6a72", light_name))
        for dx in (-230, 170):
            out += rect(cx + dx, ground - 600, 60, 520, stone, 4)
            out += path(f"M{cx + dx - 12} {ground - 598} L{cx + dx + 30} {ground - 680} L{cx + dx + 72} {ground - 598} Z",
                        shade("#b8563a", light_name), 4)
        out += rect(cx - 120, ground - 500, 240, 60, shade("#1e63d6", light_name), 4, 6)
        out += rect(cx - 110, ground - 490, 220, 40, "none", 0, stroke="#ffe27a", stroke_width="3")
    out += rect(0, ground - 80, width, H - ground + 80, shade("#7ab060", light_name), 4)
    cx = width / 2
    out += path(f"M{cx - 130} {ground - 80} L{cx + 130} {ground - 80} L{cx + 420} {H} L{cx - 420} {H} Z",
                shade("#d8c098", light_name), 4)
    for dx, c in ((-200, "#1e63d6"), (200, "#d6312b")):
        x = cx + dx
        out += line(x, ground - 680, x, ground - 780, 5)
        out += path(f"M{x} {ground - 780} L{x + 70 * (1 if dx > 0 else -1)} {ground - 762} L{x} {ground - 742} Z",
                    shade(c, light_name), 4)
    for x in (cx - 560, cx + 560):
        out += lamp(x, ground + 40, light_name)
    return out


# ---- rooms ----------------------------------------------------------------------------------

def room(spec, light_name, rng):
    wall_c = shade(spec.get("wall", "#e8d4b0"), light_name)
    floor_c = shade(spec.get("floor", "#a8784a"), light_name)
    top, bottom = LIGHTS[light_name][:2]
    body = rect(0, 0, W, H, wall_c)
    body += rect(0, 0, W, 60, shade(dark(spec.get("wall", "#e8d4b0"), 0.25), light_name), 4)
    for i in range(12):
        body += line(i * 170 + 80, 60, i * 170 + 80, 760, 3, shade(dark(spec.get("wall", "#e8d4b0"), 0.08), light_name))
    body += rect(0, 700, W, 60, shade(dark(spec.get("wall", "#e8d4b0"), 0.2), light_name), 4)
    body += rect(0, 760, W, H - 760, floor_c, 4)
    for i in range(10):
        body += line(0, 780 + i * 34, W, 780 + i * 34, 2.5, shade(dark(spec.get("floor", "#a8784a"), 0.2), light_name))
    features = spec.get("features", [])
    if "window" in features or not features:
        for x in spec.get("windows", [0.18]):
            wx = W * x
            body += rect(wx - 150, 150, 300, 380, "url(#sky)", 6, 8)
            if light_name == "night":
                body += circle(wx + 70, 230, 30, "#fff6d0")
            body += line(wx, 150, wx, 530, 6) + line(wx - 150, 340, wx + 150, 340, 6)
            body += rect(wx - 180, 530, 360, 24, shade("#8a5a34", light_name), 4, 4)
            body += path(f"M{wx - 190} 140 L{wx - 120} 140 L{wx - 140} 600 L{wx - 210} 600 Z", shade(spec.get("curtain", "#b8423a"), light_name), 4)
            body += path(f"M{wx + 190} 140 L{wx + 120} 140 L{wx + 140} 600 L{wx + 210} 600 Z", shade(spec.get("curtain", "#b8423a"), light_name), 4)
    if "shelf" in features:
        x = W * 0.72
        body += rect(x, 200, 420, 500, shade("#8a5a34", light_name), 5, 6)
        for j in range(4):
            body += rect(x + 14, 220 + j * 118, 392, 100, shade("#5a3a22", light_name), 3)
            for i in range(9):
                bc = ["#b8423a", "#2a6a9a", "#6aaa48", "#e0a838", "#8a5ab0"][(i + j) % 5]
                body += rect(x + 24 + i * 42, 240 + j * 118 + (i % 3) * 6, 30, 80 - (i % 3) * 6, shade(bc, light_name), 3, 2)
    if "bar" in features:
        body += rect(W * 0.45, 260, 900, 360, shade("#6a4424", light_name), 5, 6)
        for j in range(2):
            for i in range(10):
                bx = W * 0.45 + 40 + i * 86
                body += rect(bx, 290 + j * 170, 36, 110, shade(["#6aaa48", "#b8423a", "#e0a838"][(i + j) % 3], light_name), 3, 8)
        body += rect(0, 640, W, 150, shade("#8a5a34", light_name), 5, 8)
        body += rect(0, 630, W, 30, shade("#a8703a", light_name), 4, 6)
    if "table" in features:
        cx = W * spec.get("table_at", 0.55)
        body += ellipse(cx, 860, 360, 70, shade("#000000", light_name), opacity="0.18")
        body += rect(cx - 340, 760, 680, 40, shade("#a8703a", light_name), 5, 10)
        body += rect(cx - 300, 800, 30, 160, shade("#7a4a26", light_name), 4) + rect(cx + 270, 800, 30, 160, shade("#7a4a26", light_name), 4)
        for dx in (-200, 0, 180):
            body += rect(cx + dx - 24, 720, 48, 40, shade("#f6f6f0", light_name), 3, 4)
    if "desk" in features:
        cx = W * 0.5
        body += rect(cx - 420, 640, 840, 60, shade("#7a4a26", light_name), 5, 6)
        body += rect(cx - 400, 700, 260, 260, shade("#8a5a34", light_name), 5, 4) + rect(cx + 140, 700, 260, 260, shade("#8a5a34", light_name), 5, 4)
        for i in range(4):
            body += rect(cx - 300 + i * 50, 590 + i * 4, 140, 50, shade("#f6ead0", light_name), 3, 2)
        body += rect(cx + 160, 560, 60, 80, shade("#3a3a44", light_name), 4, 6)
    if "posters" in features:
        for i, x in enumerate(spec.get("poster_at", [0.42, 0.5, 0.58])):
            body += poster(W * x - 50, 200, ("#1e63d6", "#d6312b")[i % 2] if i != 1 else "#1e63d6", light_name, 100, 130)
    if "fireplace" in features:
        x = W * 0.78
        body += rect(x - 200, 400, 400, 360, shade("#b8a48a", light_name), 5, 4)
        body += path(f"M{x - 120} 760 L{x - 120} 560 C{x - 120} 480 {x + 120} 480 {x + 120} 560 L{x + 120} 760 Z", shade("#2a1a12", light_name), 5)
        body += path(f"M{x - 60} 760 C{x - 80} 680 {x - 20} 660 {x} 600 C{x + 20} 660 {x + 80} 680 {x + 60} 760 Z", "#f8a830", 4)
        body += path(f"M{x - 30} 760 C{x - 40} 720 {x} 700 {x} 670 C{x + 10} 700 {x + 40} 720 {x + 30} 760 Z", "#ffe27a")
        body += rect(x - 230, 380, 460, 30, shade("#8a5a34", light_name), 4, 4)
    if "bed" in features:
        x = W * 0.62
        body += rect(x - 300, 560, 60, 300, shade("#7a4a26", light_name), 5, 8)
        body += rect(x - 260, 680, 600, 120, shade("#f6ead0", light_name), 5, 12)
        body += rect(x - 250, 640, 150, 60, shade("#fffaf0", light_name), 4, 16)
        body += rect(x - 60, 670, 400, 130, shade(spec.get("blanket", "#6a8ac8"), light_name), 5, 12)
        body += rect(x - 270, 800, 620, 40, shade("#7a4a26", light_name), 5, 6)
    if "bars" in features:
        body = rect(0, 0, W, H, shade("#6a6470", light_name))
        for j in range(9):
            for i in range(11):
                body += rect(i * 180 + (90 if j % 2 else 0) - 80, j * 90, 176, 86, shade(["#7a7480", "#6e6876", "#84808a"][(i + j) % 3], light_name), 3, 6)
        body += rect(0, 820, W, 260, shade("#4a4450", light_name), 4)
        body += rect(W * 0.42, 180, 260, 200, "url(#sky)", 6, 4)
        for i in range(5):
            body += line(W * 0.42 + 26 + i * 52, 180, W * 0.42 + 26 + i * 52, 380, 10)
        for i in range(14):
            body += rect(i * 140 + 30, 0, 22, 1080, shade("#3a3840", light_name), 4, 10)
        body += rect(0, 120, W, 26, shade("#3a3840", light_name), 4) + rect(0, 920, W, 26, shade("#3a3840", light_name), 4)
        body += rect(W * 0.2 - 14, 380, 28, 50, "#f8a830", 3, 6)
    if "chandelier" in features:
        x = W * 0.5
        body += line(x, 0, x, 120, 5) + ellipse(x, 150, 160, 30, shade("#e2b54a", light_name), 4)
        for dx in (-140, -70, 0, 70, 140):
            body += rect(x + dx - 8, 100, 16, 40, "#fffaf0", 3) + ellipse(x + dx, 90, 8, 14, "#ffd24a")
    if "columns" in features:
        for x in (0.08, 0.3, 0.7, 0.92):
            body += rect(W * x - 50, 60, 100, 700, shade("#efe6d4", light_name), 5)
            body += rect(W * x - 70, 60, 140, 40, shade("#d8ccb4", light_name), 4) + rect(W * x - 70, 720, 140, 40, shade("#d8ccb4", light_name), 4)
    if "banner" in features:
        for x, c in ((0.4, "#1e63d6"), (0.6, "#9a62c0")):
            body += path(f"M{W * x - 80} 80 L{W * x + 80} 80 L{W * x + 80} 460 L{W * x} 400 L{W * x - 80} 460 Z", shade(c, light_name), 5)
            body += circle(W * x, 220, 40, shade("#e2b54a", light_name), 4)
    if "plants" in features:
        for x in (0.06, 0.94):
            body += rect(W * x - 50, 640, 100, 120, shade("#b8563a", light_name), 5, 8)
            body += circle(W * x, 560, 90, shade("#5a9a4a", light_name), 4) + circle(W * x - 50, 610, 60, shade("#4a8a3a", light_name), 4)
    if light_name == "night":
        body += rect(0, 0, W, H, "#101838", opacity="0.22")
    return body, linear("sky", top, bottom)


def roofs_cluster(x0, x1, y, colours, walls, rng, light_name, n, scale=1.0):
    """A district seen from above and aside: rows of little houses with roofs."""
    out = ""
    for i in range(n):
        x = rng.uniform(x0, x1)
        yy = y + rng.uniform(-60, 60)
        w = rng.uniform(50, 80) * scale
        h = w * 0.7
        out += rect(x, yy, w, h, shade(rng.choice(walls), light_name), 3.5, 2)
        out += path(f"M{x - 6} {yy + 2} L{x + w / 2} {yy - h * 0.6} L{x + w + 6} {yy + 2} Z",
                    shade(rng.choice(colours), light_name), 3.5)
        out += rect(x + w / 2 - 6, yy + h - 16, 12, 16, shade("#8a5a34", light_name), 2)
    return out


def city_map(spec, light_name, rng):
    """The stage-select map: the village fields, the walled merchants' city, the upper town on
    its hill and the dragon's mountains beyond, left to right."""
    width = spec["width"]
    body, defs = sky(light_name, width, 360, rng)
    for i in range(9):
        x0 = width * (0.55 + i * 0.06)
        h_ = rng.uniform(160, 260)
        body += path(f"M{x0 - 220} 420 L{x0} {420 - h_} L{x0 + 220} 420 Z", shade("#8a7a8a", light_name), 4)
        body += path(f"M{x0 - 60} {420 - h_ * 0.72} L{x0} {420 - h_} L{x0 + 60} {420 - h_ * 0.72} Z",
                     shade("#f6f6fa", light_name), 3)
    body += hills(420, shade("#a8d088", light_name), 60, rng, width, 9)
    body += rect(0, 470, width, H - 470, shade("#9ccb6b", light_name))
    # Fields of the village.
    for i in range(14):
        x, y = rng.uniform(40, 1250), rng.uniform(520, 980)
        body += rect(x, y, rng.uniform(120, 220), rng.uniform(60, 110),
                     shade(rng.choice(["#c8d878", "#e8d088", "#8ab858", "#b8c868"]), light_name), 3, 8)
    # The river.
    body += path(f"M0 640 C400 600 600 760 900 720 C1200 680 1300 820 1500 880 C1700 940 2100 900 2400 1080"
                 f" L2280 1080 C2000 940 1700 990 1480 930 C1280 870 1180 730 900 770 C600 810 400 650 0 690 Z",
                 shade("#6ab8e0", light_name), 4)
    # The roads joining the districts.
    body += stroke_path("M80 900 C500 860 800 600 1300 640 C1800 680 2300 560 2900 600 C3400 640 3700 520 4150 560",
                        30, shade("#e8d4a8", light_name))
    body += stroke_path("M80 900 C500 860 800 600 1300 640 C1800 680 2300 560 2900 600 C3400 640 3700 520 4150 560",
                        4, shade("#b89a6a", light_name), stroke_dasharray="2 26")
    for x, y, s_ in ((260, 700, 1.2), (700, 880, 1.0), (1100, 560, 1.1), (3900, 900, 1.3), (1330, 960, 1.0)):
        body += tree(x, y, s_, light_name)
    body += roofs_cluster(300, 1100, 760, ["#7a9a4a", "#b8563a"], ["#f6ead0", "#e8d8b8"], rng, light_name, 10)
    # The windmill of the village.
    body += f'<g transform="translate(520 560) scale(1.2)">' + windmill(light_name) + "</g>"
    # The walls of the city and its districts.
    stone = shade("#d8ccb4", light_name)
    body += path("M1450 980 L1450 560 C1800 500 2500 500 2800 540 L2800 980 Z", shade("#c8b490", light_name), 5)
    body += stroke_path("M1450 980 L1450 560 C1800 500 2500 500 2800 540 L2800 980", 22, stone)
    for x in (1450, 1800, 2150, 2500, 2800):
        body += rect(x - 30, 480, 60, 100, stone, 4) + path(f"M{x - 40} 484 L{x} 430 L{x + 40} 484 Z",
                                                           shade("#b8563a", light_name), 4)
    body += roofs_cluster(1500, 2100, 680, ["#c98a2a", "#e0a838", "#b8563a"], ["#f6ead0", "#f0dca8"], rng, light_name, 26)
    body += roofs_cluster(2100, 2700, 760, ["#cf7048", "#8a4a2a", "#a8703a"], ["#e8c8a0", "#f0dcc0"], rng, light_name, 24)
    body += roofs_cluster(1550, 2650, 880, ["#5a86c8", "#cf7048", "#c98a2a"], ["#e8dcc4"], rng, light_name, 18)
    # The upper town on its hill, the council hall on top.
    body += path("M2850 1080 C2900 700 3150 520 3450 520 C3750 520 3950 700 4050 1080 Z", shade("#b8d890", light_name), 5)
    body += roofs_cluster(3000, 3850, 760, ["#9a6ac8", "#6a4a9a", "#5a6a9a"], ["#f0e8f4", "#f6f0e4"], rng, light_name, 22, 1.1)
    cx = 3450
    body += rect(cx - 140, 400, 280, 170, shade("#f0e8f4", light_name), 5)
    for dx in (-170, 130):
        body += rect(cx + dx, 340, 40, 230, shade("#f0e8f4", light_name), 5)
        body += path(f"M{cx + dx - 12} 344 L{cx + dx + 20} 270 L{cx + dx + 52} 344 Z", shade("#8a5ab0", light_name), 4)
    body += path(f"M{cx - 70} 402 C{cx - 70} 320 {cx + 70} 320 {cx + 70} 402 Z", shade("#8a5ab0", light_name), 5)
    body += rect(cx - 24, 500, 48, 70, shade("#6a4a2a", light_name), 4, 4)
    # Election banners over the districts.
    for x, c in ((760, "#1e63d6"), (2000, "#d6312b"), (3450, "#1e63d6")):
        body += line(x, 300, x, 420, 5) + path(f"M{x} 300 L{x + 70} 318 L{x} 340 Z", shade(c, light_name), 4)
    return body, defs


def windmill(light_name):
    out = path("M-30 120 L-20 20 L20 20 L30 120 Z", shade("#f6ead0", light_name), 4)
    out += path("M-24 24 L0 -6 L24 24 Z", shade("#b8563a", light_name), 4)
    for rot in (20, 110, 200, 290):
        out += (f'<g transform="rotate({rot} 0 20)">' + rect(-4, -60, 8, 80, shade("#c8a070", light_name), 3) +
                rect(4, -56, 16, 60, shade("#fffaf0", light_name), 3) + "</g>")
    return out + circle(0, 20, 7, shade("#a8703a", light_name), 3)


def scene(name):
    spec = dict(SCENES[name])
    base = spec.pop("base", None)
    if base:
        spec = {**SCENES[base], **spec}
    light_name = spec.get("light", "day")
    rng = random.Random(base or name)
    width = spec.get("width", W)
    if spec.get("room"):
        body, defs = room(spec, light_name, rng)
    elif spec.get("kind") == "map":
        body, defs = city_map(spec, light_name, rng)
    else:
        body, defs = exterior(spec, light_name, rng, width)
    out_w, out_h = spec.get("size", [width, H])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{out_w}" height="{out_h}" '
            f'viewBox="0 0 {width} {H}"><defs>{defs}</defs>{body}</svg>')


def pictures():
    return {f"Sprites/StoryBG/{name}": scene(name) for name in SCENES if not name.startswith("_")}
