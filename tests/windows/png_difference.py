#!/usr/bin/env python3
"""Compares two 8-bit RGB PNG pictures pixel by pixel: prints the count of pixels that differ and
the rectangle holding them, and exits with 1 when any differ."""
import struct
import sys
import zlib


def rows(path):
    data = open(path, 'rb').read()
    at, packed = 8, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height = struct.unpack('>II', body[:8])
        elif kind == b'IDAT':
            packed += body
        at += 12 + length
    raw, stride, previous, result = zlib.decompress(packed), width * 3, bytearray(width * 3), []
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - 3] if x >= 3 else 0
            up, corner = previous[x], previous[x - 3] if x >= 3 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 255
        result.append(bytes(line))
        previous = line
    return width, height, result


def main():
    first, second = rows(sys.argv[1]), rows(sys.argv[2])
    if first[:2] != second[:2]:
        print(f'sizes differ: {first[:2]} and {second[:2]}')
        return 1
    width, height = first[:2]
    spots = [(x, y) for y in range(height) if first[2][y] != second[2][y]
             for x in range(width) if first[2][y][x * 3:x * 3 + 3] != second[2][y][x * 3:x * 3 + 3]]
    if not spots:
        print('same')
        return 0
    xs, ys = [x for x, _ in spots], [y for _, y in spots]
    print(f'{len(spots)} pixels differ, within x {min(xs)}..{max(xs)}, y {min(ys)}..{max(ys)}')
    return 1


if __name__ == '__main__':
    sys.exit(main())
