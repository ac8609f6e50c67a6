#!/usr/bin/env python3
"""Finds a picture inside a larger one (a screenshot of the whole display): prints where its top-left
corner is and exits with 0, or says it is not there and exits with 1. Both are 8-bit RGB PNG files; a
third argument looks for the picture's rows from that one down only."""
import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_difference import rows  # noqa: E402


def main():
    try:
        _, _, screen = rows(sys.argv[1])
    except (OSError, ValueError, IndexError, UnboundLocalError, zlib.error):  # a screen caught mid-change
        print('no picture of the screen')
        return 1
    width, height, picture = rows(sys.argv[2])
    first_row = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    picture = picture[first_row:]
    height -= first_row
    for top in range(len(screen) - height + 1):
        at = screen[top].find(picture[0])
        while at >= 0:
            if at % 3 == 0 and all(screen[top + y][at:at + width * 3] == picture[y] for y in range(height)):
                print(f'found at {at // 3}, {top}')
                return 0
            at = screen[top].find(picture[0], at + 1)
    print('not found')
    return 1


if __name__ == '__main__':
    sys.exit(main())
