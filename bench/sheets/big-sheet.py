#!/usr/bin/env python3
"""Writes a size sheet of N items (20,000 by default: about 2.8 MB, under the
4 MiB a sheet may weigh) for timing by hand: the window's opening, nox --pdf.

    bench/sheets/big-sheet.py [N] > big.noxsheet
"""
import json
import sys

# Objects of the catalogue with the lengths they are entered with.
OBJECTS = [
    ("door", [810.0, 2120.0]),
    ("window", [1000.0, 1270.0]),
    ("main-door", [1260.0, 2360.0]),
    ("step", [150.0]),
    ("desk", [750.0, 1270.0]),
    ("bed", [1600.0, 2000.0]),
    ("hanging-altar", [810.0, 610.0]),
]


def item(i):
    key, lengths = OBJECTS[i % len(OBJECTS)]
    return {
        "label": f"Hạng mục số {i + 1} tầng {i % 7 + 1}",
        "object": key,
        "lengths_mm": [length + i % 97 for length in lengths],
        "rough": False,
        "frame_mm": 40.0,
        "slack_mm": 5.0,
    }


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 20000
    sheet = {
        "format": "nox-sheet",
        "version": 1,
        "title": f"Bảng lớn {count} hạng mục",
        "margin_mm": 5.0,
        "items": [item(i) for i in range(count)],
    }
    json.dump(sheet, sys.stdout, ensure_ascii=False, separators=(",", ":"))
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
