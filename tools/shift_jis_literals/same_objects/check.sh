#!/bin/sh
# Builds the game's sources both ways (see CMakeLists.txt) in FOLDER and compares every object.
# Usage: tools/shift_jis_literals/same_objects/check.sh [FOLDER], after the host build in build/.
set -e
here=$(dirname "$0")
folder=${1:-/tmp/shift_jis_same_objects}
cmake -S "$here" -B "$folder" > /dev/null
cmake --build "$folder" -j 8 > /dev/null
objects=$folder/CMakeFiles
originals=$(find "$objects/originals.dir" -name '*.o' -path '*/src/*')
count=0
for original in $originals; do
    relative=${original#*/src/}
    cmp "$original" "$objects/rewritten.dir/shift_jis/$relative"
    count=$((count + 1))
done
[ "$count" -gt 0 ]
echo "$count objects, each the same byte for byte"
