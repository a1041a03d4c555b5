#!/usr/bin/env python3
"""Copies the Tahoma clone of Debian's fonts-wine with its capital I with dot
above (U+0130) made of the capital I and the dot accent.

The clone draws that letter as a bare stroke at the left of its cell, so
every Turkish word with it shows a gap ("Zİ HİNDEN"). The copies keep the
family name, metrics and every other glyph; the fonts are LGPL-2.1+, as the
original (see /usr/share/doc/fonts-wine/copyright).

usage: patch_tahoma.py SOURCE_DIR OUTPUT_DIR
"""
import os
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphComponent


def bounds(font, name):
    pen = BoundsPen(font.getGlyphSet())
    font.getGlyphSet()[name].draw(pen)
    return pen.bounds


def patch(source, target):
    font = TTFont(source)
    cmap = font.getBestCmap()
    dotted, capital, dot = cmap[0x130], cmap[0x49], "dotaccent"
    # Where the dot stands over a capital: as over the capital Z with dot.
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
    # Hinting instructions of the old outline would act on the wrong points.
    if hasattr(font["glyf"][dotted], "program"):
        del font["glyf"][dotted].program
    font.save(target)


def main():
    source_dir, output_dir = sys.argv[1], sys.argv[2]
    os.makedirs(output_dir, exist_ok=True)
    for name in ("tahoma.ttf", "tahomabd.ttf"):
        patch(os.path.join(source_dir, name), os.path.join(output_dir, name))


if __name__ == "__main__":
    main()
