#!/usr/bin/python3
"""Builds "Nox TCVN3 Sans": DejaVu Sans whose character map shows each TCVN3
code U+00xx as the Vietnamese letter that TCVN3 byte 0xxx encodes.

The byte -> letter pairs come from the ruler library's codec: the program
nox_tcvn3_map prints them, one "byte codepoint" pair of hexadecimal numbers per
line, so the font and the codec can never disagree. Codes that are not in the
list keep their glyphs.

Every code from 0x80 up is also shown at U+F000 + code (the private-use area
that symbol fonts use for their bytes): Qt's text layout never draws U+00AD,
the TCVN3 code of "ư", and treats other Latin-1 codes as punctuation,
so the program draws TCVN3 text through these codes (nox::Tcvn3DrawingText).

The Bitstream Vera licence allows changed fonts only under names without
"Bitstream" or "Vera", so every name record that names the font is replaced;
the copyright and licence notices are kept as the licence requires.
"""

import argparse
import subprocess
import sys

from fontTools.ttLib import TTFont

FAMILY = "Nox TCVN3 Sans"
POSTSCRIPT_NAME = "NoxTCVN3Sans"

# Name IDs: 1 family, 3 unique ID, 4 full name, 6 PostScript name and
# 16 typographic family are replaced; 18 (compatible full name) and 21 (WWS
# family) would still name the source, so they go.
RENAMED_NAME_IDS = {
    1: FAMILY,
    3: FAMILY + " (TCVN3 character map over DejaVu Sans)",
    4: FAMILY,
    6: POSTSCRIPT_NAME,
    16: FAMILY,
}
DROPPED_NAME_IDS = (18, 21)

BYTE_LIMIT = 0x100
FIRST_MOVED_CODE = 0x80
DRAWING_AREA = 0xF000
UNICODE_LIMIT = 0x110000


def read_map(tool):
    """The (byte, codepoint) pairs that the map tool prints, checked."""
    listing = subprocess.run([tool], check=True, stdout=subprocess.PIPE, text=True).stdout
    pairs = {}
    for number, line in enumerate(listing.splitlines(), 1):
        fields = line.split()
        if len(fields) != 2:
            sys.exit(f"{tool}, line {number}: expected 'byte codepoint', got {line!r}")
        byte, codepoint = (int(field, 16) for field in fields)
        if not 0 <= byte < BYTE_LIMIT or not 0 <= codepoint < UNICODE_LIMIT:
            sys.exit(f"{tool}, line {number}: value out of range: {line!r}")
        if byte in pairs:
            sys.exit(f"{tool}, line {number}: byte {byte:02X} given twice")
        pairs[byte] = codepoint
    if not pairs:
        sys.exit(f"{tool} listed no TCVN3 letters")
    return pairs


def remap(font, pairs):
    """Points each TCVN3 code at the glyph of its letter in every Unicode cmap."""
    unicode_tables = [table for table in font["cmap"].tables if table.isUnicode()]
    if not unicode_tables:
        sys.exit("source font has no Unicode character map")
    best = font.getBestCmap()
    glyph_of_code = {}
    for byte, codepoint in pairs.items():
        glyph = best.get(codepoint)
        if glyph is None:
            sys.exit(f"source font has no glyph for U+{codepoint:04X} (byte {byte:02X})")
        glyph_of_code[byte] = glyph
    for table in unicode_tables:
        table.cmap.update(glyph_of_code)
        moved = {DRAWING_AREA + code: table.cmap[code]
                 for code in range(FIRST_MOVED_CODE, BYTE_LIMIT) if code in table.cmap}
        table.cmap.update(moved)
    # The Macintosh Roman map indexes by Mac Roman bytes, which mean nothing in
    # TCVN3; leaving it would give a second, different reading of the codes.
    font["cmap"].tables = unicode_tables


def rename(font):
    name_table = font["name"]
    for name_id in DROPPED_NAME_IDS:
        name_table.removeNames(nameID=name_id)
    for name_id, text in RENAMED_NAME_IDS.items():
        name_table.removeNames(nameID=name_id)
        name_table.setName(text, name_id, 3, 1, 0x409)
        name_table.setName(text, name_id, 1, 0, 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="DejaVuSans.ttf")
    parser.add_argument("--map-tool", required=True, help="the nox_tcvn3_map program")
    parser.add_argument("--output", required=True, help="the TTF to write")
    arguments = parser.parse_args()

    pairs = read_map(arguments.map_tool)
    # No time stamp of the build in the font: the same input gives the same bytes.
    font = TTFont(arguments.source, recalcTimestamp=False)
    remap(font, pairs)
    rename(font)
    font.save(arguments.output)


if __name__ == "__main__":
    main()
