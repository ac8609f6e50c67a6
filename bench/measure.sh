#!/bin/bash
# The performance figures of docs/performance.md: the drawing benchmark (every frame kind at scale 2 and 4, as ratios
# to a memory copy of one back buffer), start-up to the first frame, and peak resident memory over a
# headless session of title, town, menu and battle at each scale; then the same in a real window
# (measure_window.sh). Run after ./test.sh has built.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/build/bench/rozal_bench" --benchmark_counters_tabular=true
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$ROOT/build/game/." "$folder"
cd "$folder"
# A new game through the opening, the menu opened and closed, and a battle played for ten seconds.
session=("run 2" "hold decide" "run 1" "hold" "run 300" "hold cancel" "run 1" "hold" "run 60" "hold cancel"
         "run 1" "hold" "run 20" "fight 12" "run 600" "state")
for scale in 2 4; do
    printf '[Game]\nBai=%s\n' "$scale" > rozal.ini
    start=$(date +%s%N)
    printf 'run 1\nquit\n' | ./rozal --headless --seed 1 > /dev/null
    end=$(date +%s%N)
    coproc game { exec ./rozal --headless --seed 1; }
    for line in "${session[@]}"; do
        echo "$line" >&"${game[1]}"
        read -r answer <&"${game[0]}"
    done
    peak=$(awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$game_PID/status")
    echo quit >&"${game[1]}"
    wait "$game_PID"
    echo "scale $scale: start-up to the first frame $(( (end - start) / 1000000 )) ms, peak resident memory $peak MB"
done
"$ROOT/bench/measure_window.sh"
