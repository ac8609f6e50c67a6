#!/usr/bin/env python3
# Reads what SDL's disk audio driver wrote (stereo 32-bit floats at 44100 Hz) and looks at the loop points of
# the tunes in it: each tune starts after a stretch of silence (the pause of a change of track) and restarts
# at the first audio buffer after its end. For each seam it prints the longest run of exact zeros and the
# largest jump between neighbouring samples, beside the jumps of the tune's own start and of the music before.
# Usage: loop_seams.py RAW_FILE TUNE.mid... (the tunes in the order they play, each looping at least once).
import array
import struct
import sys

rate, buffer_frames, pause_frames = 44100, 1024, 2048


def song_frames(path):
    # The end of the longest track, through the tempo map, as the game's sequencer counts it.
    data = open(path, "rb").read()
    division = struct.unpack(">H", data[12:14])[0]
    position, timed = 14, []
    while position < len(data):
        length = struct.unpack(">I", data[position + 4:position + 8])[0]
        at, end, tick, running = position + 8, position + 8 + length, 0, 0

        def number():
            nonlocal at
            value = 0
            while True:
                byte = data[at]
                at += 1
                value = value << 7 | byte & 0x7F
                if byte < 0x80:
                    return value
        while at < end:
            tick += number()
            status = data[at]
            if status == 0xFF:
                kind = data[at + 1]
                at += 2
                size = number()
                timed.append((tick, int.from_bytes(data[at:at + size], "big") if kind == 0x51 else None))
                at += size
            elif status in (0xF0, 0xF7):
                at += 1
                at += number()
            else:
                if status & 0x80:
                    running = status
                    at += 1
                at += 1 if running & 0xF0 in (0xC0, 0xD0) else 2
                timed.append((tick, None))
        position = end
    timed.sort(key=lambda entry: entry[0])
    seconds, tempo, last = 0.0, 500000, 0
    for tick, new_tempo in timed:
        seconds += (tick - last) * tempo / 1e6 / division
        last = tick
        if new_tempo is not None:
            tempo = new_tempo
    return int(seconds * rate)


samples = array.array("f", open(sys.argv[1], "rb").read())
frames = len(samples) // 2
silent = [samples[2 * i] == 0.0 and samples[2 * i + 1] == 0.0 for i in range(frames)]

# Where each tune starts: the first sound after a pause of a change of track.
starts, run = [], 0
for i in range(frames):
    if silent[i]:
        run += 1
        continue
    if run >= pause_frames:
        starts.append(i - i % buffer_frames)
    run = 0


def largest_jump(first, last):
    left = samples[2 * first:2 * last]
    return max((abs(a - b) for a, b in zip(left[2:], left[:-2])), default=0.0)


def longest_zeros(first, last):
    best = run = 0
    for i in range(first, last):
        run = run + 1 if silent[i] else 0
        best = max(best, run)
    return best


tunes = sys.argv[2:]
starts = starts[-len(tunes):]
for index, (tune, start) in enumerate(zip(tunes, starts)):
    length = song_frames(tune)
    stop = starts[index + 1] if index + 1 < len(starts) else frames
    seams, begin = [], start
    while True:
        end = begin + length
        restart = -(-end // buffer_frames) * buffer_frames
        if restart + buffer_frames > stop:
            break
        seams.append((end, restart))
        begin = restart
    onset = largest_jump(start, start + 2048)
    print(f"{tune.split('/')[-1]}: {len(seams)} loop points; largest jump between neighbouring samples in the tune's "
          f"first 46 ms {100 * onset:.1f} % of full scale, anywhere {100 * largest_jump(start, start + length):.1f} %")
    for end, restart in seams:
        first, last = end - 256, restart + 256
        print(f"  at {end / rate:7.2f} s: longest run of zeros {1000 * longest_zeros(first, last) / rate:.1f} ms, "
              f"largest jump {100 * largest_jump(first, last):.1f} % (in the 100 ms before "
              f"{100 * largest_jump(end - 4410, first):.1f} %), restart {1000 * (restart - end) / rate:.1f} ms after the end")
