#!/usr/bin/python3
"""Build the four Lirvano script fonts from their map files.

Reads every map file beside this script (orvik05r.tsv, orvik05x.tsv, ...) and
writes its font beside it (Orvik05r.ttf, Orvik05x.ttf, ...).

Each font covers U+0020..U+007E and U+00A0..U+00FF, plus any other code point
its map names (as a source, or shown in a source's stead).  A code point listed
in the map is drawn with the glyph of its target letter; every other code point
is drawn with its own Latin-1 glyph.

Glyph sources:
  * DejaVu Sans (Latin, Greek, Cyrillic, Latin Extended).  Its glyphs are
    copied unchanged, with their hinting instructions, composite structure,
    advance widths and side bearings; its hinting programs (fpgm, prep, cvt,
    gasp) come along, so the letters render exactly as in DejaVu Sans.
  * Droid Sans Fallback (the kanji of Orvik08b).  Its units per em (256)
    divide the new fonts' 2048, so its outlines are copied point by point and
    multiplied by 8, which keeps every coordinate exact.  Its hinting cannot
    be carried over (it belongs to another font program), so these glyphs are
    left unhinted.

Usage: /usr/bin/python3 build_fonts.py [--dejavu PATH] [--droid PATH] [--out DIR]
Needs: python3-fonttools, fonts-dejavu-core, fonts-droid-fallback.
The output is deterministic: the same inputs give the same bytes.
"""

import argparse
import array
import calendar
import copy
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphCoordinates
from fontTools.ttLib.tables.ttProgram import Program

HERE = os.path.dirname(os.path.abspath(__file__))

DEJAVU_CANDIDATES = [
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
]
DROID_CANDIDATES = [
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/droid/DroidSansFallback.ttf",
]


def fonts():
    """(family name, map file) for every map file beside this script: a font
    is its map, orvik05x.tsv makes Orvik05x.ttf."""
    maps = sorted(name for name in os.listdir(HERE) if name.endswith(".tsv"))
    return [(name[:-4].capitalize(), name) for name in maps]

UNITS_PER_EM = 2048
VERSION = "1.000"
# head.created / head.modified (seconds since 1904-01-01): 2024-01-01 00:00 UTC,
# fixed so that the output is the same on every run.
FIXED_TIMESTAMP = calendar.timegm((2024, 1, 1, 0, 0, 0)) + 2082844800

BASE_RANGE = list(range(0x20, 0x7F)) + list(range(0xA0, 0x100))

# Tables that carry DejaVu's hinting, copied as they are.
HINTING_TABLES = ["fpgm", "prep", "cvt ", "gasp"]
# maxp fields that describe the hinting programs' needs.
HINTING_MAXP_FIELDS = [
    "maxZones",
    "maxTwilightPoints",
    "maxStorage",
    "maxFunctionDefs",
    "maxInstructionDefs",
    "maxStackElements",
]


def first_existing(paths, what):
    for p in paths:
        if os.path.isfile(p):
            return p
    sys.exit("build_fonts.py: %s not found (tried %s)" % (what, ", ".join(paths)))


def read_map(path):
    """Return {code point: target code point} from a map file.

    Format: a header line "source_hex<TAB>target_hex<TAB>languages", then one
    line per code point with the same three TAB-separated columns (hex numbers
    without prefix; languages is free text), and a fourth, shown_hex, where Qt
    does not draw the stored code point as a glyph (U+00AD, the soft hyphen):
    the code point the program hands Qt in its stead, which the font draws as
    the same letter.  Empty lines and lines starting with '#' are skipped.
    """
    result = {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    if not lines or lines[0].split("\t")[:2] != ["source_hex", "target_hex"]:
        sys.exit("%s: missing header line" % path)
    for number, line in enumerate(lines[1:], start=2):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) not in (3, 4):
            sys.exit("%s:%d: expected 3 or 4 TAB-separated columns" % (path, number))
        try:
            source, target = int(fields[0], 16), int(fields[1], 16)
            drawn = [source] + ([int(fields[3], 16)] if len(fields) == 4 else [])
        except ValueError:
            sys.exit("%s:%d: bad hex number" % (path, number))
        for cp in drawn:
            if cp in result:
                sys.exit("%s:%d: U+%04X listed twice" % (path, number, cp))
            if not 0 < cp <= 0xFFFF or not 0 < target <= 0x10FFFF:
                sys.exit("%s:%d: code point out of range" % (path, number))
            result[cp] = target
    return result


class SourceFont:
    def __init__(self, path, prefix):
        self.path = path
        self.prefix = prefix  # prepended to glyph names taken from this font
        self.font = TTFont(path, lazy=True)
        if "glyf" not in self.font:
            sys.exit("%s: not a TrueType-outline font" % path)
        upem = self.font["head"].unitsPerEm
        if UNITS_PER_EM % upem:
            sys.exit("%s: unitsPerEm %d does not divide %d" % (path, upem, UNITS_PER_EM))
        self.scale = UNITS_PER_EM // upem
        self.cmap = self.font.getBestCmap()
        self.glyf = self.font["glyf"]
        self.hmtx = self.font["hmtx"]

    def has(self, cp):
        return cp in self.cmap

    def component_closure(self, names):
        """The given glyph names plus every glyph their composites use."""
        result = set()
        todo = list(names)
        while todo:
            name = todo.pop()
            if name in result:
                continue
            result.add(name)
            glyph = self.glyf[name]
            if glyph.isComposite():
                todo.extend(c.glyphName for c in glyph.components)
        return result

    def copied_glyph(self, name):
        """The glyph unchanged (instructions and components included)."""
        glyph = copy.deepcopy(self.glyf[name])
        glyph.expand(self.glyf)
        if glyph.isComposite():
            for c in glyph.components:
                c.glyphName = self.prefix + c.glyphName
        return glyph, self.hmtx[name]

    def flattened_glyph(self, name):
        """The outline as one simple glyph without instructions, scaled."""
        src = self.glyf[name]
        advance = self.hmtx[name][0] * self.scale
        new = Glyph()
        if src.numberOfContours == 0:
            new.numberOfContours = 0
            return new, (advance, 0)
        coords, end_pts, flags = src.getCoordinates(self.glyf)
        coords = GlyphCoordinates(coords)
        coords.toInt()
        if self.scale != 1:
            coords.scale((self.scale, self.scale))
        new.numberOfContours = len(end_pts)
        new.coordinates = coords
        new.endPtsOfContours = list(end_pts)
        new.flags = array.array("B", [fl & 0x01 for fl in flags])  # on-curve bit only
        new.program = Program()
        new.program.fromBytecode(b"")
        new.recalcBounds(None)
        return new, (advance, new.xMin)


def build_font(family, mapping, dejavu, others, out_path):
    if dejavu.scale != 1:
        sys.exit("%s: DejaVu Sans must have %d units per em" % (dejavu.path, UNITS_PER_EM))

    covered = sorted(set(BASE_RANGE) | set(mapping))
    char_to_target = {cp: mapping.get(cp, cp) for cp in covered}

    # The new font's glyph name for every target letter, and its glyphs.
    target_name = {}
    dejavu_names = set()
    other_glyphs = {}  # new name -> (source font, source name)
    for target in sorted(set(char_to_target.values())):
        if dejavu.has(target):
            target_name[target] = dejavu.prefix + dejavu.cmap[target]
            dejavu_names.add(dejavu.cmap[target])
            continue
        for src in others:
            if src.has(target):
                name = src.prefix + src.cmap[target]
                target_name[target] = name
                other_glyphs[name] = (src, src.cmap[target])
                break
        else:
            sys.exit("%s: no source font has a glyph for U+%04X" % (family, target))

    notdef = dejavu.font.getGlyphOrder()[0]
    dejavu_names = dejavu.component_closure(dejavu_names | {notdef})
    # DejaVu's glyphs keep DejaVu's order (.notdef first), then the others.
    glyph_order = [dejavu.prefix + n for n in dejavu.font.getGlyphOrder() if n in dejavu_names]
    glyph_order += sorted(other_glyphs)

    glyphs, metrics = {}, {}
    for name in dejavu_names:
        glyphs[dejavu.prefix + name], metrics[dejavu.prefix + name] = dejavu.copied_glyph(name)
    for name, (src, src_name) in other_glyphs.items():
        glyphs[name], metrics[name] = src.flattened_glyph(src_name)

    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(glyph_order)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)

    glyf = fb.font["glyf"]
    for name in glyph_order:
        glyf[name].recalcBounds(glyf)
    drawn = [glyf[n] for n in glyph_order if glyf[n].numberOfContours != 0]
    y_max = max(g.yMax for g in drawn)
    y_min = min(g.yMin for g in drawn)

    # Vertical metrics: DejaVu's, widened to the tallest and deepest glyph present.
    d_hhea = dejavu.font["hhea"]
    d_os2 = dejavu.font["OS/2"]
    ascent = max(d_hhea.ascent, y_max)
    descent = min(d_hhea.descent, y_min)
    fb.setupHorizontalHeader(ascent=ascent, descent=descent, lineGap=d_hhea.lineGap)

    fb.setupNameTable(
        {
            "copyright": "Outlines copyright their authors; see the licence texts that accompany this font.",
            "familyName": family,
            "styleName": "Regular",
            "uniqueFontIdentifier": "%s %s" % (family, VERSION),
            "fullName": family,
            "version": "Version %s" % VERSION,
            "psName": family,
            "description": "Lirvano script font: private transliteration drawn as real letters.",
        },
        windows=True,
        mac=False,
    )

    # Exactly one character map subtable: Windows, Unicode BMP, format 4.
    sub = CmapSubtable.newSubtable(4)
    sub.platformID, sub.platEncID, sub.language = 3, 1, 0
    sub.cmap = {cp: target_name[t] for cp, t in char_to_target.items()}
    cmap = newTable("cmap")
    cmap.tableVersion = 0
    cmap.tables = [sub]
    fb.font["cmap"] = cmap

    fb.setupOS2(
        version=4,
        usWeightClass=400,
        usWidthClass=5,
        fsType=0,
        achVendID="NONE",
        fsSelection=0x40,  # REGULAR
        sTypoAscender=d_os2.sTypoAscender,
        sTypoDescender=d_os2.sTypoDescender,
        sTypoLineGap=d_os2.sTypoLineGap,
        usWinAscent=max(ascent, 0),
        usWinDescent=max(-descent, 0),
        sxHeight=dejavu.glyf[dejavu.cmap[ord("x")]].yMax,
        sCapHeight=dejavu.glyf[dejavu.cmap[ord("H")]].yMax,
        ulCodePageRange1=1,  # Latin 1 (cp1252)
        ulCodePageRange2=0,
        usFirstCharIndex=min(covered),
        usLastCharIndex=max(covered),
        panose=d_os2.panose,
    )
    fb.font["OS/2"].recalcUnicodeRanges(fb.font)
    fb.setupPost(keepGlyphNames=False)
    fb.setupHead(
        unitsPerEm=UNITS_PER_EM,
        fontRevision=float(VERSION),
        created=FIXED_TIMESTAMP,
        modified=FIXED_TIMESTAMP,
        macStyle=0,
        flags=dejavu.font["head"].flags,  # the hinting programs rely on these
        lowestRecPPEM=dejavu.font["head"].lowestRecPPEM,
    )

    # DejaVu's hinting programs, and the maxp limits they need.
    for tag in HINTING_TABLES:
        if tag in dejavu.font:
            fb.font[tag] = copy.deepcopy(dejavu.font[tag])
    fb.setupMaxp()
    maxp = fb.font["maxp"]
    for field in HINTING_MAXP_FIELDS:
        setattr(maxp, field, getattr(dejavu.font["maxp"], field))
    maxp.maxSizeOfInstructions = max(
        [len(g.program.getBytecode()) for g in glyf.glyphs.values() if hasattr(g, "program")] + [0]
    )

    fb.save(out_path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dejavu", help="path of DejaVuSans.ttf")
    parser.add_argument("--droid", help="path of DroidSansFallbackFull.ttf")
    parser.add_argument("--out", default=HERE, help="output folder (default: beside this script)")
    args = parser.parse_args()

    dejavu = SourceFont(args.dejavu or first_existing(DEJAVU_CANDIDATES, "DejaVu Sans"), "")
    droid = SourceFont(args.droid or first_existing(DROID_CANDIDATES, "Droid Sans Fallback"), "cjk.")

    for family, map_file in fonts():
        mapping = read_map(os.path.join(HERE, map_file))
        out_path = os.path.join(args.out, family + ".ttf")
        build_font(family, mapping, dejavu, [droid], out_path)
        print("%s: %d bytes" % (out_path, os.path.getsize(out_path)))


if __name__ == "__main__":
    main()
