// Maps 2..19 as headers and encounter tables only, every tile their fill, until their grids are drawn.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

//   tileset, kind, min x, min y, max x, max y, exit map, exit x, exit y, animation
const MapSource unbuilt_map_sources[] = {
    {{1, BoundedMap, 1, 1, 14, 31, 0, 36, 32, 0}, "Sound\\Machi03.mid", &town_legend, '.', nullptr, nullptr, 0, no_random_battles(3)},
    {{1, BoundedMap, 1, 1, 20, 20, 0, 17, 29, 0}, "Sound\\Machi02.mid", &town_legend, '.', nullptr, nullptr, 0, no_random_battles(3)},
    {{1, BoundedMap, 2, 2, 22, 44, 0, 48, 23, 0}, "Sound\\Machi03.mid", &town_legend, '.', nullptr, nullptr, 0, no_random_battles(3)},
    {{1, BoundedMap, 1, 1, 15, 23, 0, 48, 3, 0}, "Sound\\Machi01.mid", &town_legend, '.', nullptr, nullptr, 0, no_random_battles(3)},
    {{1, BoundedMap, 1, 1, 19, 32, 0, 27, 49, 0}, "Sound\\Machi02.mid", &town_legend, '.', nullptr, nullptr, 0, no_random_battles(3)},
    {{2, BoundedMap, 0, 0, 32, 32, 0, 26, 25, 0}, "Sound\\Danjon01.mid", &dungeon_legend, '#', nullptr, nullptr, 0,
     with_zone(battles_every(16), 3, 0, 7, 0, 6)},
    {{2, BoundedMap, 0, 0, 32, 32, 0, 35, 20, 0}, "Sound\\Danjon01.mid", &dungeon_legend, 'R', nullptr, nullptr, 0,
     with_zone(battles_every(16), 5, 0, 7, 0, 7)},
    {{2, BoundedMap, 0, 0, 32, 32, 0, 10, 25, 0}, "Sound\\Danjon01.mid", &dungeon_legend, '#', nullptr, nullptr, 0,
     with_zone(battles_every(17), 7, 0, 7, 0, 7)},
    {{2, BoundedMap, 0, 0, 32, 32, 0, 46, 5, 0}, "Sound\\Danjon01.mid", &dungeon_legend, 'I', nullptr, nullptr, 0,
     with_zone(battles_every(14), 10, 0, 7, 0, 7)},
    {{2, BoundedMap, 0, 0, 32, 32, 0, 44, 28, 0}, "Sound\\Danjon01.mid", &dungeon_legend, 'B', nullptr, nullptr, 0,
     with_zone(battles_every(17), 11, 0, 7, 0, 7)},
    {{2, BoundedMap, 0, 0, 32, 64, 0, 24, 43, 0}, "Sound\\Danjon01.mid", &dungeon_legend, 'F', nullptr, nullptr, 0,
     with_zone(battles_every(34), 13, 0, 7, 0, 6)},
    {{1, BoundedMap, 0, 0, 32, 64, 0, 6, 34, 0}, "Sound\\Toride01.mid", &town_legend, '.', nullptr, nullptr, 0,
     with_zone(battles_every(20), 14, 0, 2, 0, 6)},
    {{1, BoundedMap, 1, 1, 21, 11, 0, 32, 36, 0}, "Sound\\Toride01.mid", &town_legend, '.', nullptr, nullptr, 0, no_random_battles(3)},
    {{1, BoundedMap, 0, 0, 16, 10, 0, 23, 36, 0}, "Sound\\Toride01.mid", &town_legend, '.', nullptr, nullptr, 0, no_random_battles(3)},
    {{1, BoundedMap, 1, 1, 17, 32, 0, 31, 12, 0}, "Sound\\Toride01.mid", &town_legend, '.', nullptr, nullptr, 0, no_random_battles(3)},
    {{1, BoundedMap, 0, 0, 32, 32, 0, 47, 26, 0}, "Sound\\Toride01.mid", &town_legend, '.', nullptr, nullptr, 0, no_random_battles(3)},
    {{1, OpenMap, 0, 0, 0, 0, 0, 0, 0, 0}, "Sound\\End01.mid", &town_legend, '%', nullptr, nullptr, 0, battles_every(16)},
    {{1, BoundedMap, 0, 0, 32, 32, 0, 48, 23, 0}, "Sound\\Danjon01.mid", &town_legend, '%', nullptr, nullptr, 0,
     with_zone(with_zone(battles_every(16), 17, 0, 1, 0, 3), 18, 2, 3, 0, 3)},
};
// Holds the table to one row for each of maps 2 to 19, which is 19 - 2 + 1 = 18. Rows carry no map
// number, so position alone tells them apart: map n sits at index n - 2, the northern cave (map 8)
// at 6 and the secret dungeon (map 19) at 17. The array takes its length from its initialisers, so
// a dropped or extra row would shift the rows after it without this check, which stops the build
// instead. It counts only; two rows in the wrong order still pass. Each row pairs its null object
// list with a count of 0, and the two must change together.
static_assert(sizeof unbuilt_map_sources / sizeof unbuilt_map_sources[0] == 18);
