#!/bin/bash
# Builds the fuzz targets of tests/fuzz/ in build-fuzz/ and runs them from their seed corpora.
#   scripts/fuzz.sh                         each target for a short, fixed number of runs (test.sh does this)
#   scripts/fuzz.sh --seconds N [TARGET…]   the targets for N seconds each, up to six at once, keeping what
#                                           they find in build-fuzz/corpus/TARGET/
# A crash, a leak or a hang stops the run and leaves the input in build-fuzz/findings/TARGET/.
set -e
ROZAL_ROOT=$(cd "$(dirname "$0")/.." && pwd)
ROZAL_WITH_FUZZ=1
. "$ROZAL_ROOT/scripts/setup.sh"
fuzz_build="$ROZAL_ROOT/build-fuzz"
targets="save_file rozal_ini midi_file wav_file bmp_file shift_jis_text driver_line"

rozal_build build
cmake -S "$ROZAL_ROOT/tests/fuzz" -B "$fuzz_build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DROZAL_HOST_BUILD="$ROZAL_ROOT/build" > /dev/null
jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6
cmake --build "$fuzz_build" -j "$jobs"

# $1: target, $2: the folder new inputs go to, then libFuzzer's options. It runs in a scratch folder of its
# own, the game's current directory, so the files it writes (its saves, rozal.ini, a tune) stay there; the
# committed seeds are only read.
fuzz_target() {
    name="$1"
    found="$2"
    shift 2
    mkdir -p "$fuzz_build/work/$name" "$found" "$fuzz_build/findings/$name"
    # Inputs may grow past the largest seed: a save's 2500 bytes are followed by the keys played on it.
    [ "$name" != save_file ] || set -- -max_len=4096 "$@"
    # An allocation past 2 GB fails as it would on a player's machine, and the reader must cope with that.
    (cd "$fuzz_build/work/$name" && ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:max_allocation_size_mb=2048 \
        LSAN_OPTIONS=suppressions="$ROZAL_ROOT/tests/fuzz/leaks.supp" UBSAN_OPTIONS=print_stacktrace=1 \
        "$fuzz_build/fuzz_$name" -seed=1 -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$fuzz_build/findings/$name/" "$@" "$found" "$ROZAL_ROOT/tests/fuzz/corpus/$name")
}

# The runs a target made and what it found, from its log.
report() {
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$fuzz_build/$1.log" | grep -o '[0-9]*$' || true)
    if grep -q '^==[0-9]*==ERROR\|^SUMMARY\|runtime error' "$fuzz_build/$1.log"; then
        echo "fuzz_$1: FOUND a fault after ${runs:-?} runs, see build-fuzz/$1.log and build-fuzz/findings/$1/"
    else
        echo "fuzz_$1: ${runs:-?} runs"
    fi
}

if [ "${1:-}" = "--seconds" ]; then
    seconds="$2"
    shift 2
    [ $# -gt 0 ] || set -- $targets
    status=0
    for name in "$@"; do
        [ "$(jobs -pr | wc -l)" -lt "$jobs" ] || wait -n || status=1
        fuzz_target "$name" "$fuzz_build/corpus/$name" -max_total_time="$seconds" > "$fuzz_build/$name.log" 2>&1 &
    done
    while [ "$(jobs -pr | wc -l)" -gt 0 ]; do wait -n || status=1; done
    for name in "$@"; do report "$name"; done
    exit $status
fi

# A few seconds in all, so that every commit has each reader fed its seeds and a few hundred changes of them.
for name in $targets; do
    case "$name" in
        save_file) runs=40 ;;
        driver_line) runs=150 ;;
        *) runs=2000 ;;
    esac
    rm -rf "$fuzz_build/short/$name"
    fuzz_target "$name" "$fuzz_build/short/$name" -runs="$runs" > "$fuzz_build/$name.log" 2>&1 || {
        cat "$fuzz_build/$name.log"
        report "$name"
        exit 1
    }
    report "$name"
done
