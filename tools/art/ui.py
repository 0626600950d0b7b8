"""The UI kit: wooden panels with parchment and brass rivets, glossy pill buttons, round icon
buttons, icons, digits and dice faces. Panels and pills are drawn small and stretched by
their nine-slice borders (written to assets/Sprites/slices.json).
"""

import math

from svg import (BRASS, INK, PAPER, WOOD, circle, dark, doc, ellipse, light, line, linear,
                 paper_filter, path, radial, rect, stroke_path, text)

AMBER, RED, GREEN, TEAL, VIOLET, SLATE, BLUE = ("#f0a830", "#d0583e", "#6aaa48", "#2a9a8e",
                                                "#9a62c0", "#6a7488", "#4a7ac0")
GOLD = linear("gold", "#ffe27a", "#e89a20")


def brass_defs():
    return radial("brass", "#fff0a8", BRASS)


def rivets(w, h, m, r=7):
    return "".join(circle(x, y, r, "url(#brass)", 2.5) + circle(x - 2, y - 2, r * 0.35, "#fff6c8")
                   for x in (m, w - m) for y in (m, h - m))


def panel(w, h, trim=WOOD, fill=PAPER, frame=26, radius=26, rivet=True):
    """A framed board: a wooden (or coloured) rim round a parchment field."""
    defs = (linear("rim", light(trim, 0.18), dark(trim, 0.3)) + brass_defs() +
            linear("field", light(fill, 0.25), fill) + paper_filter())
    body = rect(4, 4, w - 8, h - 8, "url(#rim)", 6, radius)
    body += rect(frame, frame, w - 2 * frame, h - 2 * frame, "url(#field)", 4, radius * 0.45,
                 filter="url(#paper)")
    body += stroke_path(f"M{radius} 11 L{w - radius} 11", 3, light(trim, 0.4), opacity="0.55")
    if rivet:
        body += rivets(w, h, frame / 2 + 3)
    return doc(w, h, body, defs), [frame + 14] * 4


def card(w, h, trim=BRASS, fill=PAPER):
    """A playing card: parchment with a brass edge and a thin dashed inner line."""
    defs = linear("edge", light(trim, 0.3), dark(trim, 0.25)) + linear("field", light(fill, 0.3), fill)
    body = rect(4, 4, w - 8, h - 8, "url(#edge)", 5, 22)
    body += rect(16, 16, w - 32, h - 32, "url(#field)", 3, 14)
    body += rect(26, 26, w - 52, h - 52, "none", 0, 10, stroke=dark(trim, 0.1), stroke_width="2",
                 stroke_dasharray="6 5")
    return doc(w, h, body, defs), [40] * 4


def plate(w, h, colour, fill=None, ribbon=False):
    """A signboard plate: a rounded board with a light inner edge, ribbon ends if asked."""
    fill = fill or colour
    defs = linear("plate", light(fill, 0.25), dark(fill, 0.12))
    body = ""
    if ribbon:
        for s in (1, -1):
            x0 = 0 if s == 1 else w
            body += path(f"M{x0 + s * 60} {h * 0.3} L{x0 + s * 4} {h * 0.3} L{x0 + s * 30} {h * 0.6} "
                         f"L{x0 + s * 4} {h * 0.9} L{x0 + s * 60} {h * 0.9} Z", dark(colour, 0.2), 5)
    m = 40 if ribbon else 4
    r = (h - 18) * 0.3
    body += rect(m, 8, w - 2 * m, h - 12, dark(colour, 0.35), 5, r)
    body += rect(m, 4, w - 2 * m, h - 14, "url(#plate)", 5, r)
    body += rect(m + 10, 14, w - 2 * m - 20, h - 34, "none", 0, r * 0.7,
                 stroke=light(fill, 0.55), stroke_width="3", opacity="0.8")
    # The rows kept whole above and below must leave a middle row to stretch.
    v = min(36, h // 2 - 4)
    return doc(w, h, body, defs), [m + 36, v, m + 36, v]


def pill(w, h, colour, state="normal"):
    """A glossy pill button; pressed sits lower and darker, disabled is grey."""
    if state == "disabled":
        colour = "#a8a49c"
    pressed = state == "pressed"
    top = 10 if pressed else 4
    shade = 0.15 if pressed else 0
    defs = linear("pill", light(dark(colour, shade), 0.12), dark(colour, 0.28 + shade))
    r = (h - 16) / 2
    body = rect(4, 12, w - 8, h - 16, dark(colour, 0.45), 5, r)
    body += rect(4, top, w - 8, h - 16, "url(#pill)", 5, r)
    body += rect(4 + r * 0.6, top + 7, w - 8 - r * 1.2, (h - 16) * 0.32, "#ffffff", 0,
                 (h - 16) * 0.16, opacity="0.4")
    return doc(w, h, body, defs), [int(r) + 10, int(h / 2) - 4, int(r) + 10, int(h / 2) - 4]


def round_button(icon, colour=AMBER, size=160):
    c = size / 2
    defs = radial("disc", light(colour, 0.35), dark(colour, 0.2), cy=0.3) + brass_defs()
    body = circle(c, c + 5, c - 8, dark(colour, 0.5), 5) + circle(c, c, c - 8, "url(#brass)", 5)
    body += circle(c, c, c - 20, "url(#disc)", 4)
    body += ellipse(c, c - c * 0.4, c * 0.46, c * 0.18, "#ffffff", opacity="0.3")
    return doc(size, size, body + icon, defs), None


# ---- glyphs --------------------------------------------------------------------------------

def die_glyph(x, y, s, pips, fill="#fffaf0"):
    out = rect(x, y, s, s, fill, max(3, s * 0.05), s * 0.2)
    spots = {1: [(0.5, 0.5)], 2: [(0.28, 0.28), (0.72, 0.72)],
             3: [(0.26, 0.26), (0.5, 0.5), (0.74, 0.74)],
             4: [(0.28, 0.28), (0.72, 0.28), (0.28, 0.72), (0.72, 0.72)],
             5: [(0.26, 0.26), (0.74, 0.26), (0.5, 0.5), (0.26, 0.74), (0.74, 0.74)],
             6: [(0.28, 0.24), (0.72, 0.24), (0.28, 0.5), (0.72, 0.5), (0.28, 0.76), (0.72, 0.76)]}
    for fx, fy in spots[pips]:
        out += circle(x + fx * s, y + fy * s, s * (0.12 if pips == 1 else 0.09),
                      "#c8423a" if pips == 1 else INK)
    return out


def star_path(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def icon_doc(w, h, body, defs=""):
    return doc(w, h, body, defs + brass_defs()), None


def star():
    return icon_doc(160, 160, path(star_path(80, 86, 72, 32), "url(#gold)", 6) +
                    path(star_path(80, 86, 40, 18), "#fff6c8", opacity="0.5"), GOLD)


def crystal(s=1.0):
    body = path(f"M{80*s} {8*s} L{136*s} {60*s} L{80*s} {152*s} L{24*s} {60*s} Z", "url(#gem)", 6 * s)
    body += path(f"M{24*s} {60*s} L{136*s} {60*s} M{80*s} {8*s} L{60*s} {60*s} L{80*s} {152*s} "
                 f"L{100*s} {60*s} Z", "none", 3 * s)
    body += path(f"M{46*s} {52*s} L{70*s} {26*s} L{62*s} {52*s} Z", "#ffffff", opacity="0.7")
    return body


GEM = linear("gem", "#bff4ff", "#2a8ad0")


# rsvg-convert sets these figures' baseline at y whatever the baseline asked for: y puts
# each in the middle of its picture.
def digit(d):
    return icon_doc(60, 76, text(30, 64, str(d), 68, "#ffcf5a", family="Noto Sans CJK TC",
                                 weight="900", sw=8))


def crystal_num(d):
    return icon_doc(32, 44, text(16, 36, str(d), 36, "#e8fbff", family="Noto Sans CJK TC",
                                 weight="900", sw=6))


def arrow(direction, w=90, h=160, colour=AMBER):
    """A chevron arrow pointing left or right."""
    body = path(f"M{w*0.2} {h*0.1} L{w*0.9} {h/2} L{w*0.2} {h*0.9} L{w*0.06} {h*0.74} "
                f"L{w*0.52} {h/2} L{w*0.06} {h*0.26} Z", "url(#fill)", 6)
    flip = f'transform="translate({w} 0) scale(-1 1)"' if direction == "left" else ""
    return doc(w, h, f"<g {flip}>{body}</g>", linear("fill", light(colour, 0.35), dark(colour, 0.2))), None


def big_arrow(size=180, colour=AMBER, direction="up"):
    s = size
    body = path(f"M{s*0.5} {s*0.06} L{s*0.92} {s*0.5} L{s*0.66} {s*0.5} L{s*0.66} {s*0.92} "
                f"L{s*0.34} {s*0.92} L{s*0.34} {s*0.5} L{s*0.08} {s*0.5} Z", "url(#fill)", max(4, s * 0.04))
    body += path(f"M{s*0.5} {s*0.16} L{s*0.78} {s*0.45} L{s*0.5} {s*0.45} Z", "#ffffff", opacity="0.35")
    rot = {"up": 0, "down": 180}[direction]
    return doc(s, s, f'<g transform="rotate({rot} {s/2} {s/2})">{body}</g>',
               linear("fill", light(colour, 0.3), dark(colour, 0.2))), None


def map_glyph(kind):
    """The camera button's picture: the board, the overhead map, or the dragging hand."""
    if kind == "Board":
        out = ""
        for x, y, col in [(38, 46, "#9ccb6b"), (68, 46, "#f2c14e"), (98, 46, "#d88a6a"),
                          (38, 76, "#86a5e8"), (98, 76, "#c7a0da"), (38, 106, "#2a9a8e"),
                          (68, 106, "#9ccb6b"), (98, 106, "#f2c14e")]:
            out += rect(x, y, 26, 26, col, 3.5, 5)
        return out
    if kind == "Map":
        return (path("M34 46 L62 36 L98 48 L126 38 L126 116 L98 126 L62 114 L34 124 Z", PAPER, 5) +
                line(62, 36, 62, 114, 3.5) + line(98, 48, 98, 126, 3.5) +
                circle(80, 80, 9, RED, 3.5))
    return path("M60 124 C44 108 38 94 44 86 C50 80 58 84 64 92 L64 50 C64 42 76 42 76 50 L76 78 "
                "L76 42 C76 34 88 34 88 42 L88 78 L88 46 C88 38 100 38 100 46 L100 80 L100 58 "
                "C100 52 112 52 112 60 L112 98 C112 114 102 126 90 126 L70 126 Z", "#f8dcc6", 5)


def cross(s, c=None):
    c = c or s / 2
    d = s * 0.17
    out = ""
    for w, col in ((s * 0.12, INK), (s * 0.06, "#ffffff")):
        out += line(c - d, c - d, c + d, c + d, w, col) + line(c + d, c - d, c - d, c + d, w, col)
    return out


def notify():
    body = path("M40 30 L160 30 C176 30 186 40 186 56 L186 124 C186 140 176 150 160 150 L96 150 "
                "L60 182 L66 150 L40 150 C24 150 14 140 14 124 L14 56 C14 40 24 30 40 30 Z",
                "url(#bubble)", 7)
    body += rect(88, 48, 24, 64, "#ffffff", 5, 10) + circle(100, 130, 12, "#ffffff", 5)
    return icon_doc(200, 200, body, linear("bubble", "#ff8a6a", "#d0403a"))


def hint_mark():
    """The next-line mark."""
    return icon_doc(48, 48, path("M8 14 L40 14 L24 38 Z", "url(#gold)", 4), GOLD)


def trophy():
    body = stroke_path("M50 44 C24 44 24 78 54 80 M110 44 C136 44 136 78 106 80", 8)
    body += stroke_path("M50 44 C24 44 24 78 54 80 M110 44 C136 44 136 78 106 80", 3.5, "#ffe27a")
    body += path("M48 28 L112 28 L108 80 C104 100 92 108 80 108 C68 108 56 100 52 80 Z", "url(#gold)", 6)
    body += rect(72, 106, 16, 16, "url(#gold)", 5) + rect(48, 120, 64, 20, WOOD, 5, 5)
    body += path(star_path(80, 62, 18, 8), "#fff6c8")
    return icon_doc(160, 160, body, GOLD)


def monster_record(state):
    col = {"None": "#b8b4ac", "Failed": RED, "Success": GREEN}[state]
    body = circle(22, 22, 18, col, 4)
    if state == "Failed":
        body += cross(44)
    elif state == "Success":
        body += stroke_path("M12 23 L19 31 L33 14", 7) + stroke_path("M12 23 L19 31 L33 14", 3.5, "#ffffff")
    return icon_doc(44, 44, body)


def page_dot(current):
    return icon_doc(40, 40, circle(20, 20, 16 if current else 11, BRASS if current else "#d8ccb0", 4))


def highlight():
    glow = ('<filter id="glow" x="-20%" y="-20%" width="140%" height="140%">'
            '<feGaussianBlur stdDeviation="5"/></filter>')
    body = rect(12, 12, 216, 216, "none", 0, 30, stroke="#ffd24a", stroke_width="14",
                filter="url(#glow)")
    body += rect(12, 12, 216, 216, "none", 0, 30, stroke="#fff6c8", stroke_width="5")
    return doc(240, 240, body, glow), [48] * 4


def countdown():
    w, h = 600, 200
    body = path(f"M20 40 L{w - 20} 40 L{w - 50} {h / 2} L{w - 20} {h - 40} L20 {h - 40} L50 {h / 2} Z",
                "url(#warn)", 7)
    body += rect(70, 58, w - 140, h - 116, "none", 0, 12, stroke="#ffd0a0", stroke_width="4",
                 opacity="0.7")
    return doc(w, h, body, linear("warn", "#f07a4a", "#b83a2a")), [90, 70, 90, 70]


def upgrade_fx():
    w, h = 200, 260
    body = ""
    for x, y, s in ((100, 120, 1.0), (44, 170, 0.55), (156, 160, 0.6)):
        body += path(f"M{x} {y - 90*s} L{x + 60*s} {y - 20*s} L{x + 24*s} {y - 20*s} L{x + 24*s} "
                     f"{y + 70*s} L{x - 24*s} {y + 70*s} L{x - 24*s} {y - 20*s} L{x - 60*s} {y - 20*s} Z",
                     "url(#up)", 5, opacity="0.92")
    for x, y in ((40, 60), (166, 70), (100, 236)):
        body += path(star_path(x, y, 16, 6, n=4), "#fff6c8", 3)
    return doc(w, h, body, linear("up", "#a8f07a", "#3a9a3a")), None


def ability(kind):
    colour = {"DoubleDice": AMBER, "FreeDirection": TEAL, "Shield": BLUE}[kind]
    defs = radial("disc", light(colour, 0.4), dark(colour, 0.25), cy=0.3) + brass_defs()
    body = rect(8, 8, 240, 240, "url(#brass)", 7, 48) + rect(22, 22, 212, 212, "url(#disc)", 5, 38)
    if kind == "DoubleDice":
        body += f'<g transform="rotate(-12 96 110)">{die_glyph(40, 54, 100, 5)}</g>'
        body += f'<g transform="rotate(10 160 150)">{die_glyph(112, 104, 100, 2)}</g>'
    elif kind == "Shield":
        body += path("M128 42 C160 60 186 62 204 62 C204 140 176 196 128 220 C80 196 52 140 52 62 "
                     "C70 62 96 60 128 42 Z", "#f6f6f0", 7)
        body += path("M128 70 C148 82 164 84 176 84 C174 138 156 176 128 192 Z", light(colour, 0.4))
    else:
        for rot in (0, 90, 180, 270):
            body += (f'<g transform="rotate({rot} 128 128)">' +
                     path("M128 30 L164 76 L142 76 L142 100 L114 100 L114 76 L92 76 Z", "#f6f6f0", 6) +
                     "</g>")
        body += circle(128, 128, 24, "url(#brass)", 6)
    body += ellipse(128, 50, 80, 20, "#ffffff", opacity="0.25")
    return doc(256, 256, body, defs), None


def coin_icon():
    body = circle(48, 54, 34, dark(BRASS, 0.35), 5) + circle(48, 48, 34, "url(#gold)", 5)
    body += circle(48, 48, 24, "none", 0, stroke="#fff2b0", stroke_width="3")
    body += text(48, 61, "$", 36, "#8a5a10", family="Noto Sans CJK TC", weight="900")
    return icon_doc(96, 96, body, GOLD)


def popularity_icon():
    """A heart with a tick: the voters' favour."""
    body = path("M48 84 C20 64 8 48 8 32 C8 18 20 10 30 10 C40 10 46 16 48 22 C50 16 56 10 66 10 "
                "C76 10 88 18 88 32 C88 48 76 64 48 84 Z", "url(#heart)", 5)
    body += ellipse(30, 28, 10, 6, "#ffffff", opacity="0.45")
    return icon_doc(96, 96, body, linear("heart", "#ff8a8a", "#d0403a"))


def days_icon():
    body = rect(12, 18, 72, 68, "#fffaf0", 5, 10) + rect(12, 18, 72, 22, RED, 5, 10)
    body += rect(26, 8, 8, 20, INK, 0, 3) + rect(62, 8, 8, 20, INK, 0, 3)
    for i in range(3):
        for j in range(2):
            body += rect(22 + i * 20, 48 + j * 18, 12, 10, "#c8b8a0", 0, 2)
    return icon_doc(96, 96, body)


def stage_medal():
    """A stage on the map: a brass medallion with a ballot box."""
    defs = radial("disc", "#fff6dc", "#e8cc98", cy=0.35) + GOLD
    body = circle(180, 188, 164, dark(WOOD, 0.3), 6) + circle(180, 180, 164, "url(#gold)", 7)
    body += circle(180, 180, 136, "url(#disc)", 6)
    for i in range(16):
        body += f'<g transform="rotate({i * 22.5} 180 180)">' + circle(180, 30, 7, "#fff2b0", 3) + "</g>"
    body += rect(100, 170, 160, 110, "#1e63d6", 6, 12) + rect(100, 150, 160, 34, light("#1e63d6", 0.3), 6, 8)
    body += rect(150, 158, 60, 12, INK, 0, 4)
    body += path("M140 150 L146 96 L214 96 L220 150 Z", "#fffaf0", 5)
    body += path(star_path(180, 226, 30, 13), "#ffe27a", 4)
    return doc(360, 360, body, defs), None


def padlock(x, y, s, body="url(#gold)"):
    """A padlock, s wide, its top left at x, y."""
    out = stroke_path(f"M{x + s*0.24} {y + s*0.5} L{x + s*0.24} {y + s*0.34} C{x + s*0.24} {y + s*0.02} "
                      f"{x + s*0.76} {y + s*0.02} {x + s*0.76} {y + s*0.34} L{x + s*0.76} {y + s*0.5}",
                      s * 0.16)
    out += stroke_path(f"M{x + s*0.24} {y + s*0.5} L{x + s*0.24} {y + s*0.34} C{x + s*0.24} {y + s*0.02} "
                       f"{x + s*0.76} {y + s*0.02} {x + s*0.76} {y + s*0.34} L{x + s*0.76} {y + s*0.5}",
                       s * 0.07, "#d8d4cc")
    out += rect(x + s*0.08, y + s*0.44, s*0.84, s*0.56, body, max(3, s*0.06), s*0.12)
    out += circle(x + s*0.5, y + s*0.66, s*0.08, INK) + rect(x + s*0.46, y + s*0.68, s*0.08, s*0.18, INK, 0, 2)
    return out


def book(cx, cy, s):
    """An open storybook with a ribbon, s wide, centred on cx, cy."""
    w, h = s / 2, s * 0.62
    out = path(f"M{cx} {cy - h/2 + 8} L{cx - w} {cy - h/2} L{cx - w} {cy + h/2} L{cx} {cy + h/2 + 8} Z",
               "#fffaf0", 5)
    out += path(f"M{cx} {cy - h/2 + 8} L{cx + w} {cy - h/2} L{cx + w} {cy + h/2} L{cx} {cy + h/2 + 8} Z",
                "#f6ead0", 5)
    for i in range(4):
        y = cy - h/2 + 24 + i * h * 0.2
        out += line(cx - w + 14, y, cx - 14, y + 4, 3, "#c8b08a") + line(cx + 14, y + 4, cx + w - 14, y, 3, "#c8b08a")
    out += path(f"M{cx + w*0.5} {cy - h/2 + 2} L{cx + w*0.5} {cy + h/2 + 26} L{cx + w*0.5 - 9} {cy + h/2 + 16} "
                f"L{cx + w*0.5 - 18} {cy + h/2 + 26} L{cx + w*0.5 - 18} {cy - h/2 + 4} Z", RED, 3.5)
    return out


def chapter_card(locked):
    """A main story on the map: a card with its storybook, or greyed with a padlock."""
    w, h = 260, 200
    trim, fill = ("#8a867e", "#c8c4bc") if locked else ("#c8a050", PAPER)
    defs = linear("edge", light(trim, 0.3), dark(trim, 0.25)) + linear("field", light(fill, 0.3), fill)
    body = rect(4, 4, w - 8, h - 8, "url(#edge)", 5, 22) + rect(16, 16, w - 32, h - 32, "url(#field)", 3, 14)
    if locked:
        body += padlock(w / 2 - 40, h / 2 - 44, 80, "#a8a49c")
    else:
        body += book(w / 2, h / 2 - 4, 150)
    return icon_doc(w, h, body, defs + GOLD)


def star_locked():
    """A stage story not unlocked yet: a grey star under a padlock."""
    body = path(star_path(80, 86, 72, 32), "#b8b4ac", 6) + padlock(52, 62, 56, "#8a867e")
    return icon_doc(160, 160, body)


def video_icon():
    """A rewarded video: a little screen with a play mark."""
    body = rect(8, 16, 80, 60, "#fffaf0", 5, 12)
    body += path("M38 32 L62 46 L38 60 Z", RED, 4)
    return icon_doc(96, 96, body)


def pictures():
    """(resource, (svg, slices or None)) for every UI picture."""
    out = {
        "PanelBG": panel(240, 240),
        "DialogBG": panel(240, 240, trim="#8a5a30"),
        "DestinyBG": panel(240, 240, trim=TEAL),
        "SupervisorBG": panel(240, 240, trim=SLATE, fill="#e8e4dc"),
        "PlayerInfoBG": panel(240, 240, trim="#6a4a2a", fill="#f2e4c4"),
        "DestinyLocked": panel(240, 240, trim="#6a6a72", fill="#c8c4bc", rivet=False),
        "AbilityCard": card(200, 200),
        "LevelCard": card(200, 200, trim="#c8a050"),
        "ChapterCard": chapter_card(False),
        "ChapterLocked": chapter_card(True),
        "StarLocked": star_locked(),
        "Padlock": icon_doc(96, 96, padlock(8, 4, 80), GOLD),
        "CardHighlight": highlight(),
        "TitlePlate": plate(400, 140, WOOD, fill="#ecd4a4", ribbon=True),
        "StoryHintBG": plate(240, 70, "#3a2a1e", fill="#5a4030"),
        "Dialogue/TextBox": panel(240, 240, trim="#6a4424", frame=22),
        "Dialogue/NameBox": plate(240, 84, "#8a5a30", fill="#ecd4a4"),
        "CountdownWarning": countdown(),
        "ButtonConfirm": pill(240, 96, "#d47a1a"),
        "ButtonCancel": pill(240, 96, RED),
        "ButtonAd": pill(240, 96, TEAL),
        "ButtonAlly": pill(240, 96, "#4f9a3a"),
        "ButtonAllyForm": pill(240, 96, "#4f9a3a"),
        "ButtonBonus": pill(240, 96, "#a8680c"),
        "ButtonUpgrade": pill(240, 96, VIOLET),
        "RollDiceBtn": pill(240, 96, "#d8702a"),
        "SkipBtn": pill(240, 96, SLATE),
        "StartStage": pill(240, 96, "#4f9a3a"),
        "Dialogue/End": pill(220, 84, "#8a5a30"),
        "Dialogue/End_Clicked": pill(220, 84, "#8a5a30", "pressed"),
        "Dialogue/Skip_Off": pill(220, 84, "#b8a88a"),
        "Dialogue/Skip_On": pill(220, 84, AMBER, "pressed"),
        "DiceBtn": round_button(f'<g transform="rotate(-8 80 80)">{die_glyph(38, 38, 84, 5)}</g>'),
        "MapBtn_Board": round_button(map_glyph("Board"), TEAL),
        "MapBtn_Map": round_button(map_glyph("Map"), TEAL),
        "MapBtn_Scroll": round_button(map_glyph("Scroll"), TEAL),
        "CloseBtn": round_button(cross(160), RED),
        "Star": star(),
        "Crystal": icon_doc(160, 160, crystal(), GEM),
        "WinIcon": trophy(),
        "NotifySymbol": notify(),
        "Dialogue/Hint": hint_mark(),
        "UpgradeEffect": upgrade_fx(),
        "ArrowLeft": arrow("left"),
        "ArrowRight": arrow("right"),
        "DiceArrow": big_arrow(80, RED, "down"),
        "DirectionArrow": big_arrow(180),
        "IconMoney": coin_icon(),
        "IconPopularity": popularity_icon(),
        "IconDays": days_icon(),
        "IconVideo": video_icon(),
        "HUDPlate": plate(160, 60, "#8a5a30", fill="#f6ead0"),
        "StatusBG": panel(240, 240, trim="#a07a48", frame=14, radius=22, rivet=False),
        "StageMedal": stage_medal(),
        "PageDot": page_dot(False),
        "PageDot_Current": page_dot(True),
    }
    for d in range(10):
        out[f"Digits/{d}"] = digit(d)
        out[f"CrystalNum_{d}"] = crystal_num(d)
    for n in range(1, 7):
        out[f"DiceNum{n}"] = icon_doc(120, 120, die_glyph(8, 8, 104, n))
    for state in ("None", "Failed", "Success"):
        out[f"MonsterRecord_{state}"] = monster_record(state)
    items = {"Sprites/UI/" + k: v for k, v in out.items()}
    for kind in ("DoubleDice", "FreeDirection", "Shield"):
        items["Sprites/Abilities/" + kind] = ability(kind)
    items["Sprites/Pieces/DirectionArrow"] = big_arrow(120)
    return items
