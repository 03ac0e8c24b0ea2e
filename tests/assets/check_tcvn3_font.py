#!/usr/bin/python3
"""Checks the generated TCVN3 font against its source: renamed as the Bitstream
Vera and Arev licences ask, their notices kept, the glyphs untouched (so glyph
indexes mean the same in both fonts), and only Unicode character maps left."""

import sys

from fontTools.ttLib import TTFont

FORBIDDEN_WORDS = ("bitstream", "vera", "arev", "tavmjong")
# Name IDs that name the font (family, subfamily, unique ID, full name,
# PostScript name, typographic, compatible, WWS and variations names).
NAMING_IDS = {1, 2, 3, 4, 6, 16, 17, 18, 20, 21, 22, 25}
NOTICE_IDS = (0, 13)
BMP_LAST = 0xFFFF


def problems(generated, source):
    found = []
    names = generated["name"]
    for name_id, expected in ((1, "Nox TCVN3 Sans"), (4, "Nox TCVN3 Sans"), (16, "Nox TCVN3 Sans"),
                              (6, "NoxTCVN3Sans")):
        if names.getDebugName(name_id) != expected:
            found.append(f"name {name_id} is {names.getDebugName(name_id)!r}, not {expected!r}")
    for record in names.names:
        text = record.toUnicode().lower()
        if record.nameID in NAMING_IDS and any(word in text for word in FORBIDDEN_WORDS):
            found.append(f"name {record.nameID} (platform {record.platformID}) is {record.toUnicode()!r}")
    for name_id in NOTICE_IDS:
        if names.getDebugName(name_id) != source["name"].getDebugName(name_id):
            found.append(f"notice {name_id} was not kept")
    if generated.getGlyphOrder() != source.getGlyphOrder():
        found.append("the glyph order differs from the source")
    for table in generated["cmap"].tables:
        if not table.isUnicode():
            found.append(f"character map {table.platformID}/{table.platEncID} is not a Unicode map")
    bmp_maps = [{code: glyph for code, glyph in table.cmap.items() if code <= BMP_LAST}
                for table in generated["cmap"].tables]
    if any(other != bmp_maps[0] for other in bmp_maps[1:]):
        found.append("the Unicode character maps disagree")
    return found


def main():
    generated, source = (TTFont(path) for path in sys.argv[1:3])
    found = problems(generated, source)
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
