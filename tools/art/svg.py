"""Small SVG helpers shared by every drawing script, and the one way pictures are rasterised.

Every picture is an SVG document built from data, turned into a PNG by rsvg-convert and
stored through PIL with fixed settings, so the same sources give the same bytes.
"""

import io
import os
import subprocess

from PIL import Image, ImageChops

INK = "#3b2416"  # the dark-brown outline of every shape
PAPER = "#f6ead0"
BRASS = "#e2b54a"
WOOD = "#7a4a26"
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


def mix(a, b, t):
    """The colour t of the way from hex a to hex b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.3):
    return mix(c, "#1a0d06", t)


def linear(gid, top, bottom, x2=0, y2=1):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            '</linearGradient>')


def radial(gid, inner, outer, cx=0.5, cy=0.4, r=0.6):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/>'
            '</radialGradient>')


def paper_filter(fid="paper", strength=0.035, seed=3):
    """A light parchment grain laid over a fill."""
    return (f'<filter id="{fid}" x="0" y="0" width="100%" height="100%">'
            f'<feTurbulence type="fractalNoise" baseFrequency="0.06" numOctaves="3" seed="{seed}"/>'
            '<feColorMatrix type="matrix" values="0 0 0 0 0.45  0 0 0 0 0.32  0 0 0 0 0.15  '
            f'0 0 0 {strength * 6:.3f} 0"/>'
            '<feComposite in2="SourceGraphic" operator="in"/>'
            '<feBlend in="SourceGraphic" mode="multiply"/></filter>')


def doc(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>')


def shape(tag, fill, sw, **attrs):
    """An element with the dark-brown outline of width sw, or the stroke its attributes name."""
    if "stroke" not in attrs:
        attrs["stroke"] = INK if sw else "none"
    if sw:
        attrs.setdefault("stroke_width", f"{sw:g}")
    extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<{tag} fill="{fill}" stroke-linejoin="round" stroke-linecap="round" {extra}/>'


def path(d, fill, sw=0, **attrs):
    return shape("path", fill, sw, d=d, **attrs)


def circle(cx, cy, r, fill, sw=0, **attrs):
    return shape("circle", fill, sw, cx=f"{cx:g}", cy=f"{cy:g}", r=f"{r:g}", **attrs)


def ellipse(cx, cy, rx, ry, fill, sw=0, **attrs):
    return shape("ellipse", fill, sw, cx=f"{cx:g}", cy=f"{cy:g}", rx=f"{rx:g}", ry=f"{ry:g}",
                 **attrs)


def rect(x, y, w, h, fill, sw=0, r=0, **attrs):
    return shape("rect", fill, sw, x=f"{x:g}", y=f"{y:g}", width=f"{w:g}", height=f"{h:g}",
                 rx=f"{r:g}", **attrs)


def line(x1, y1, x2, y2, sw, colour=INK):
    return (f'<path d="M{x1:g} {y1:g} L{x2:g} {y2:g}" stroke="{colour}" stroke-width="{sw:g}" '
            'stroke-linecap="round" fill="none"/>')


def stroke_path(d, sw, colour=INK, **attrs):
    extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return (f'<path d="{d}" stroke="{colour}" stroke-width="{sw:g}" stroke-linecap="round" '
            f'stroke-linejoin="round" fill="none" {extra}/>')


def text(x, y, s, size, fill, family="LXGW WenKai", weight="bold", anchor="middle", sw=0):
    stroke = f' stroke="{INK}" stroke-width="{sw:g}" paint-order="stroke" stroke-linejoin="round"' \
        if sw else ""
    return (f'<text x="{x:g}" y="{y:g}" font-family="{family}" font-size="{size:g}" '
            f'font-weight="{weight}" text-anchor="{anchor}" dominant-baseline="central" '
            f'fill="{fill}"{stroke}>{s}</text>')


def rasterise(svg):
    """The PNG rsvg-convert makes of an SVG document, as a PIL image."""
    out = subprocess.run(["rsvg-convert", "--format=png"], input=svg.encode("utf-8"),
                         capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(out))


def quantize(image, colours):
    """The image on a palette of at most colours entries. libimagequant now and then hands out
    a palette entry far from the pixels it stands for (a pink streak across a parchment): such
    a palette is made again with fewer colours."""
    while True:
        palette = image.quantize(colors=colours, method=Image.Quantize.LIBIMAGEQUANT,
                                 dither=Image.Dither.FLOYDSTEINBERG)
        if colours <= 64 or faithful(image, palette.convert("RGBA")):
            return palette
        colours -= 32


def faithful(image, palette):
    """No pixel, as it shows on a grey ground, moved further than dithering would take it."""
    ground = Image.new("RGBA", image.size, (128, 128, 128, 255))
    seen = [Image.alpha_composite(ground, im).convert("RGB") for im in (image, palette)]
    worst = max(high for _, high in ImageChops.difference(*seen).getextrema())
    return worst <= 96


def save(svg, resource, colours=256, keep_svg=False):
    """Renders an SVG into assets/<resource>.png, reduced to a palette to keep the file small."""
    image = rasterise(svg)
    file = os.path.join(ASSETS, resource + ".png")
    os.makedirs(os.path.dirname(file), exist_ok=True)
    if colours:
        image = quantize(image.convert("RGBA"), colours)
    image.save(file, optimize=True)
    return file
