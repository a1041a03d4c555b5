#!/usr/bin/env python3
"""Makes the fonts the program carries inside itself from Debian's font files.

The windows were laid out for Windows' Tahoma, Arial and Verdana and their
text heights (ascent + descent of the fonts' Windows metrics). Made here:

- tahoma.ttf, tahomabd.ttf: the Tahoma clone of fonts-wine as the family
  "Talvendo Tahoma". Its bold face has the regular's outlines with wider
  spacing only, so the bold outlines are made here: the regular's glyphs
  widened by 184 units (twice the regular's 184-unit stems), thickened by
  less across (horizontal strokes about 1.6 times), kept on the baseline and
  the capital height, centred in the bold's own advance widths. The clone
  also asks for its typographic line metrics (0.97 em); both faces are given
  the Windows line height (1.207 em) instead, and lose the embedded bitmaps
  and device metrics that would override it. Its capital I with dot above
  is a bare stroke at the left of its cell; it becomes the capital I with
  the dot accent over it.
- verdana.ttf, verdanab.ttf: DejaVu Sans (Book and Bold) as the family
  "Talvendo Verdana", with Verdana's Windows line metrics (2059 and 430 of
  2048 units, 1.215 em, where DejaVu has 1.164 em).
- Liberation Sans (Arial's widths and line metrics) and WenQuanYi Micro Hei
  (the Chinese characters), copied as they are.

The fonts-wine fonts are LGPL-2.1+, DejaVu is under the Bitstream Vera
licence (a changed copy may not be named Bitstream or Vera), Liberation under
the OFL and WenQuanYi Micro Hei under Apache 2.0 or GPL-3 with the font
exception; see /usr/share/doc/fonts-*/copyright.

usage: make_fonts.py OUTPUT_DIR TAHOMA TAHOMA_BOLD DEJAVU DEJAVU_BOLD COPIED...
"""
import copy
import math
import os
import shutil
import sys

import numpy

from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphComponent, GlyphCoordinates
from fontTools.ttLib.tables.ttProgram import Program

USE_TYPO_METRICS = 1 << 7

# How much the bold outlines grow, in units of the 2048-unit em: across the
# stems (the regular's are 184) and along them (its bars are 176).
BOLD_GROWTH_X = 184
BOLD_GROWTH_Y = 120

# Verdana's Windows ascent and descent, 2048 units to the em as DejaVu Sans.
VERDANA_ASCENT = 2059
VERDANA_DESCENT = 430


def windows_line_metrics(font, ascent, descent):
    """Every metrics table gives Windows' line height: ascent + descent, no
    gap, whichever table a renderer reads."""
    os2, hhea = font["OS/2"], font["hhea"]
    os2.fsSelection &= ~USE_TYPO_METRICS
    os2.usWinAscent, os2.usWinDescent = ascent, descent
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -descent, 0
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, -descent, 0


def rename(font, family, bold):
    style = "Bold" if bold else "Regular"
    names = {
        1: family,
        2: style,
        3: f"{family} {style}",
        4: f"{family} Bold" if bold else family,
        6: f"{family.replace(' ', '')}-{style}",
    }
    table = font["name"]
    for name_id in (1, 2, 3, 4, 6, 16, 17):
        table.removeNames(nameID=name_id)
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)


def bounds(font, name):
    pen = BoundsPen(font.getGlyphSet())
    font.getGlyphSet()[name].draw(pen)
    return pen.bounds


def mend_dotted_capital(font):
    """The capital I with dot above made of the capital I and the dot accent,
    the dot as high as over the capital Z with dot."""
    cmap = font.getBestCmap()
    dotted, capital, dot = cmap[0x130], cmap[0x49], "dotaccent"
    lift = next(c.y for c in font["glyf"][cmap[0x17B]].components if c.glyphName == dot)
    i_min, _, i_max, _ = bounds(font, capital)
    d_min, _, d_max, _ = bounds(font, dot)
    shift = round((i_min + i_max) / 2 - (d_min + d_max) / 2)

    glyph = Glyph()
    glyph.numberOfContours = -1
    glyph.components = []
    for name, x, y in ((capital, 0, 0), (dot, shift, lift)):
        component = GlyphComponent()
        component.glyphName, component.x, component.y, component.flags = name, x, y, 0x4
        glyph.components.append(component)
    glyph.components[0].flags |= 0x200  # the composite takes the capital's metrics
    font["glyf"][dotted] = glyph
    font["hmtx"][dotted] = font["hmtx"][capital]


def neighbour(points, i, step):
    """The nearest point before (step -1) or after (step 1) point i that is
    not at the same place; None for a contour shrunk to one place."""
    n = len(points)
    for k in range(1, n):
        p = points[(i + step * k) % n]
        if p != points[i]:
            return p
    return None


def grow_contour(points, half_x, half_y, clockwise):
    """Moves every point (on and off the curve) outwards along the bisector of
    its two sides, so that each side moves half_x across and half_y along
    the vertical; a hole shrinks the same way."""
    grown = []
    for i, (x, y) in enumerate(points):
        before, after = neighbour(points, i, -1), neighbour(points, i, 1)
        if before is None:
            return list(points)
        ax, ay = x - before[0], y - before[1]
        bx, by = after[0] - x, after[1] - y
        la, lb = math.hypot(ax, ay), math.hypot(bx, by)
        ax, ay, bx, by = ax / la, ay / la, bx / lb, by / lb
        # Outwards is left of the direction of travel on a clockwise outline.
        sign = 1 if clockwise else -1
        na = (-ay * sign, ax * sign)
        nb = (-by * sign, bx * sign)
        d = 1 + ax * bx + ay * by  # 1 + cosine of the turn
        if d < 0.0625:
            # A turn back on itself: moving the point would make a spike.
            sx = sy = 0.0
        else:
            sx, sy = (na[0] + nb[0]) / d, (na[1] + nb[1]) / d
            length = math.hypot(sx, sy)
            if length > 2.0:  # sharp corners: no long spikes either
                sx, sy = sx * 2.0 / length, sy * 2.0 / length
        grown.append((x + sx * half_x, y + sy * half_y))
    return grown


def is_clockwise(coordinates, end_points):
    area = 0.0
    start = 0
    for end in end_points:
        contour = coordinates[start:end + 1]
        for i in range(len(contour)):
            x0, y0 = contour[i - 1]
            x1, y1 = contour[i]
            area += x0 * y1 - x1 * y0
        start = end + 1
    return area < 0


def crossings(points, end_points, nearby=6):
    """How many times sides of the outline (taken as straight lines through
    all its points) cross sides that are not among their nearby neighbours:
    a grown corner may cross its own neighbours harmlessly, a closed counter
    or gap crosses the far side."""
    starts, ends, contour_of, position, length = [], [], [], [], []
    start = 0
    for number, end in enumerate(end_points):
        contour = points[start:end + 1]
        starts.extend(contour)
        ends.extend(contour[1:] + contour[:1])
        contour_of.extend([number] * len(contour))
        position.extend(range(len(contour)))
        length.extend([len(contour)] * len(contour))
        start = end + 1
    a, b = numpy.array(starts, dtype=float), numpy.array(ends, dtype=float)
    d = b - a
    # Sides i and j cross where both solve a_i + s d_i = a_j + t d_j with s
    # and t strictly inside (0, 1).
    denominator = d[:, None, 0] * d[None, :, 1] - d[:, None, 1] * d[None, :, 0]
    offset = a[None, :, :] - a[:, None, :]
    with numpy.errstate(divide="ignore", invalid="ignore"):
        s = (offset[..., 0] * d[None, :, 1] - offset[..., 1] * d[None, :, 0]) / denominator
        t = (offset[..., 0] * d[:, None, 1] - offset[..., 1] * d[:, None, 0]) / denominator
    eps = 1e-6
    hit = (numpy.abs(denominator) > eps) & (s > eps) & (s < 1 - eps) & (t > eps) & (t < 1 - eps)
    contour_of, position, length = numpy.array(contour_of), numpy.array(position), numpy.array(length)
    gap = numpy.abs(position[:, None] - position[None, :])
    gap = numpy.minimum(gap, length[:, None] - gap)
    hit &= (contour_of[:, None] != contour_of[None, :]) | (gap > nearby)
    return int(numpy.count_nonzero(numpy.triu(hit, 1)))


def grow_glyph(points, end_points, half_x, half_y):
    """The glyph grown by the full amount where its counters and gaps allow,
    else by less: growth that makes its sides cross more often than a slight
    growth does has closed a counter. (Sides that touch in the design, as the
    bowl of the P and its stem, may cross at any growth.)"""
    clockwise = is_clockwise(points, end_points)

    def grown_by(part):
        grown = []
        start = 0
        for end in end_points:
            grown.extend(grow_contour(points[start:end + 1], half_x * part, half_y * part, clockwise))
            start = end + 1
        return grown

    slight = crossings(grown_by(0.05), end_points)
    for part in (1.0, 0.85, 0.7, 0.55, 0.4):
        grown = grown_by(part)
        if crossings(grown, end_points) <= slight:
            break
    return grown


def clear_instructions(glyph):
    if hasattr(glyph, "program"):
        glyph.program = Program()
        glyph.program.fromBytecode(b"")


def embolden(regular, bold):
    """Gives the bold face the regular's glyphs, grown, and placed in the
    bold's advance widths with the regular's side bearings shared out."""
    cap_height = regular["OS/2"].sCapHeight
    half_x, half_y = BOLD_GROWTH_X / 2, BOLD_GROWTH_Y / 2
    # The growth along the vertical is taken back by a scale, so that the
    # baseline and the capital height stay where they are.
    scale_y = cap_height / (cap_height + BOLD_GROWTH_Y)
    regular_glyf, bold_glyf = regular["glyf"], bold["glyf"]
    regular_advance = {name: regular["hmtx"][name][0] for name in regular.getGlyphOrder()}

    def usable_from_regular(name):
        if name not in regular_glyf.glyphs:
            return False
        glyph = regular_glyf[name]
        return not glyph.isComposite() or all(c.glyphName in bold_glyf.glyphs for c in glyph.components)

    # How far each glyph moves right beyond its growth: half of what the bold
    # advance adds, so the extra room is shared between both sides.
    shift = {}
    for name in bold.getGlyphOrder():
        if name in regular_advance:
            shift[name] = (bold["hmtx"][name][0] - regular_advance[name]) / 2
        else:
            shift[name] = 0.0

    for name in bold.getGlyphOrder():
        # A copy: the regular face is saved as it is.
        glyph = copy.deepcopy(regular_glyf[name]) if usable_from_regular(name) else bold_glyf[name]
        if glyph.isComposite():
            for component in glyph.components:
                component.x = round(component.x + shift[name] - shift[component.glyphName])
                component.y = round(component.y * scale_y)
        elif glyph.numberOfContours > 0:
            points = [tuple(p) for p in glyph.coordinates]
            grown = grow_glyph(points, glyph.endPtsOfContours, half_x, half_y)
            glyph.coordinates = GlyphCoordinates(
                [(round(x + shift[name]), round((y + half_y) * scale_y)) for x, y in grown])
        clear_instructions(glyph)
        bold_glyf[name] = glyph

    for name in bold.getGlyphOrder():
        glyph = bold_glyf[name]
        glyph.recalcBounds(bold_glyf)
        advance = bold["hmtx"][name][0]
        bold["hmtx"][name] = (advance, glyph.xMin if hasattr(glyph, "xMin") else 0)


def drop_device_tables(font):
    """The clone's bitmaps of 8 to 16 pixels and its device metrics: with
    them the text heights come from the bitmaps (11 pixels high at 8 points,
    where Windows gives Tahoma 13) or the table of maximum heights, not from
    the Windows metrics; in the bold face they were made for thin glyphs."""
    for tag in ("EBDT", "EBLC", "BDF ", "VDMX", "hdmx", "LTSH"):
        if tag in font:
            del font[tag]


def make_tahoma(regular_path, bold_path, output_dir):
    regular, bold = TTFont(regular_path), TTFont(bold_path)
    for font in (regular, bold):
        mend_dotted_capital(font)
        windows_line_metrics(font, font["OS/2"].usWinAscent, font["OS/2"].usWinDescent)
        drop_device_tables(font)
    embolden(regular, bold)
    rename(regular, "Talvendo Tahoma", False)
    rename(bold, "Talvendo Tahoma", True)
    regular.save(os.path.join(output_dir, "tahoma.ttf"))
    bold.save(os.path.join(output_dir, "tahomabd.ttf"))


def make_verdana(path, bold, target):
    font = TTFont(path)
    windows_line_metrics(font, VERDANA_ASCENT, VERDANA_DESCENT)
    rename(font, "Talvendo Verdana", bold)
    font.save(target)


def main():
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    output_dir, tahoma, tahoma_bold, dejavu, dejavu_bold = sys.argv[1:6]
    os.makedirs(output_dir, exist_ok=True)
    make_tahoma(tahoma, tahoma_bold, output_dir)
    make_verdana(dejavu, False, os.path.join(output_dir, "verdana.ttf"))
    make_verdana(dejavu_bold, True, os.path.join(output_dir, "verdanab.ttf"))
    for path in sys.argv[6:]:
        shutil.copyfile(path, os.path.join(output_dir, os.path.basename(path)))


if __name__ == "__main__":
    main()
