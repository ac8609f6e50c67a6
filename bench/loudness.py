#!/usr/bin/env python3
# Reads what SDL's disk audio driver wrote (stereo 32-bit floats at 44100 Hz) for a session that played one
# effect alone and then a tune, the two parted by silence, and prints the level of each and their difference.
# Usage: loudness.py RAW_FILE EFFECT_NAME TUNE_NAME
import array
import math
import sys

rate, gap_frames, tune_seconds = 44100, 2048, 10

samples = array.array("f", open(sys.argv[1], "rb").read())
frames = len(samples) // 2
silent = [samples[2 * i] == 0.0 and samples[2 * i + 1] == 0.0 for i in range(frames)]

# The stretches of sound, each ending where a gap of silence begins.
parts, start, quiet = [], None, 0
for i in range(frames):
    if not silent[i]:
        if start is None:
            start = i
        quiet = 0
    elif start is not None:
        quiet += 1
        if quiet >= gap_frames:
            parts.append((start, i - quiet + 1))
            start, quiet = None, 0
if start is not None:
    parts.append((start, frames - quiet))
if len(parts) < 2:
    sys.exit(f"expected an effect and then a tune, found {len(parts)} stretches of sound")


def levels(first, last):
    chunk = samples[2 * first:2 * last]
    energy = sum(x * x for x in chunk) / len(chunk)
    peak = max(abs(x) for x in chunk)
    return 10 * math.log10(energy), 20 * math.log10(peak)


effect_rms, effect_peak = levels(*parts[0])
tune_start = parts[1][0]
tune_rms, tune_peak = levels(tune_start, min(frames, tune_start + tune_seconds * rate))
print(f"{sys.argv[2]}: RMS {effect_rms:.1f} dBFS, peak {effect_peak:.1f} dBFS")
print(f"{sys.argv[3]} (first {tune_seconds} s): RMS {tune_rms:.1f} dBFS, peak {tune_peak:.1f} dBFS")
print(f"the effect is {effect_rms - tune_rms:.1f} dB louder than the tune (RMS), {effect_peak - tune_peak:.1f} dB at the peaks")
