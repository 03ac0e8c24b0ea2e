#!/usr/bin/python3
"""Writes a Windows icon file from PNG pictures of the program icon.

Since Windows Vista an icon file may hold each size as a PNG stream as it is,
so the pictures go in unchanged: no image library is needed and nothing is
re-encoded. The sizes are read from each PNG's header.
"""

import argparse
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
ICON_TYPE = 1
HEADER_BYTES = 6
ENTRY_BYTES = 16
LARGEST_SIZE = 256  # written as 0 in its one-byte field


def png_size(data, path):
    if not data.startswith(PNG_SIGNATURE) or data[12:16] != b"IHDR":
        sys.exit(f"make_icon.py: {path} is not a PNG file")
    width, height = struct.unpack(">II", data[16:24])
    if width != height or not 1 <= width <= LARGEST_SIZE:
        sys.exit(f"make_icon.py: {path} is {width}x{height}; an icon is square, 1 to 256 px")
    return width


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", required=True)
    parser.add_argument("pictures", nargs="+", help="PNG files, one per size")
    args = parser.parse_args()

    images = []
    for path in args.pictures:
        with open(path, "rb") as file:
            data = file.read()
        images.append((png_size(data, path), data))
    images.sort(key=lambda image: image[0])

    header = struct.pack("<HHH", 0, ICON_TYPE, len(images))
    offset = HEADER_BYTES + ENTRY_BYTES * len(images)
    entries = b""
    for size, data in images:
        side = size % LARGEST_SIZE
        # width, height, colours (0: no palette), reserved, planes, bits per pixel, bytes, offset
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(args.output, "wb") as file:
        file.write(header + entries + b"".join(data for _, data in images))


if __name__ == "__main__":
    main()
