// Every order of the story that the maps allow, searched over the real maps and scripts. From a new game,
// each state is a set of the flags that steer the story with the places the party can walk to (the tiles
// its key items let it onto, split by doorways and by whatever puts it back); each event it can set off
// there is played by its map's own script, with the scenes its pending check sets off after it, and fights
// are won. People stand where their map puts them; an automatic scene that steers the story holds its map
// until it has played. No state before ゴッド falls may shut out anything a new game can still reach, the
// two endings included.
#include "app/config.h"
#include "app/scene.h"
#include "battle/battle_scene.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "field/map_table.h"
#include "field/tile_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Flags = std::array<uint8_t, flag_count / 8>;

bool has(const Flags& flags, int n) { return (flags[n / 8] >> (n % 8)) & 1; }
void put(Flags& flags, int n) { flags[n / 8] = uint8_t(flags[n / 8] | (1 << (n % 8))); }
Flags united(const Flags& a, const Flags& b) {
    Flags f;
    for (size_t i = 0; i < f.size(); ++i) f[i] = uint8_t(a[i] | b[i]);
    return f;
}
Flags common(const Flags& a, const Flags& b) {
    Flags f;
    for (size_t i = 0; i < f.size(); ++i) f[i] = uint8_t(a[i] & b[i]);
    return f;
}

// The flags the scripts and the terrain read to decide what may happen next. The rest only mark a talk,
// a chest, a power-up or an epilogue done, or are bonuses for battle: the states leave them out, so those
// scenes stay on offer, which is all the search needs of them.
constexpr int steering_flags[] = {11,  12,  13,  51,  53,  54,  57,  59,  60,  61,  71,  500, 501,
                                  502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514,
                                  515, 516, 517, 518, 519, 520, 521, 522, 560, 561, 568, 569, 570};
constexpr int gods_defeat = 560, ending_reached = 561;
// Not flags of the game: the search marks with them that each ending can be walked to.
constexpr int home_ending_open = 1000, melena_ending_open = 1001;
constexpr int ending_map = 18, home_ending = 6, melena_ending = 7;

Flags steering_part(const Flags& all) {
    Flags f{};
    for (int n : steering_flags)
        if (has(all, n)) put(f, n);
    return f;
}

constexpr int tile_count = map_size * map_size;
int tile_index(int x, int y) { return wrap_coordinate(y) * map_size + wrap_coordinate(x); }

struct Spot {
    int16_t map, x, y;
};

const MapSource& source_of(int map) { return *map_loader_set.sources[map]; }

const std::array<uint8_t, tile_count>& tiles_of(int map) {
    static std::map<int, std::array<uint8_t, tile_count>> cache;
    auto found = cache.find(map);
    if (found != cache.end()) return found->second;
    load_map_tiles(source_of(map));
    std::array<uint8_t, tile_count>& codes = cache[map];
    std::memcpy(codes.data(), tile_grid.codes, tile_count);
    return codes;
}

bool inside(const MapHeader& header, int x, int y) {
    return header.map_kind == OpenMap ||
           (header.min_x < x && x < header.max_x && header.min_y < y && y < header.max_y);
}

// ---- playing the scripts ----

// The saved state as the scripts find it in a state of the search.
void set_up_world(const Flags& flags) {
    std::memcpy(event_flags.bytes, flags.data(), flags.size());
    world_state = WorldState{};
    world_state.party_visible = 1;
    world_state.gold = 1000000;  // shops and inns are no part of the story's order
    for (int16_t& slot : world_state.party) slot = empty_slot;
    world_state.party[0] = 0;
    int slot = 1;
    for (int member = 1; member <= 3; ++member)
        if (has(flags, 10 + member)) world_state.party[slot++] = int16_t(member);
    for (int c = 0; c < character_count; ++c) init_character(c, roster[c]);
    clear_command();
    current_scene = Scene::Field;
}

Flags current_flags() {
    Flags f;
    std::memcpy(f.data(), event_flags.bytes, f.size());
    return f;
}

void stand(Spot at, int16_t from_x, int16_t from_y) {
    world_state.map_number = at.map;
    for (int i = 0; i < trail_length; ++i) world_state.trail_x[i] = at.x, world_state.trail_y[i] = at.y;
    world_state.previous_x = from_x;
    world_state.previous_y = from_y;
}

Spot party_spot() { return {world_state.map_number, world_state.trail_x[0], world_state.trail_y[0]}; }

bool shown(const ObjectDescription& object) {
    return (object.hide_flag == 0 || !flag_is_set(object.hide_flag)) && (object.show_flag == 0 || flag_is_set(object.show_flag));
}

// Plays one event as the runner does, answering yes, until it ends, warps or goes into battle (which is won).
// True when it fought.
bool play_event(int map, int object) {
    EventHandler handler = map_loader_set.handlers[map];
    clear_command();
    handler(int16_t(object), event_command);
    for (int calls = 0; event_command.active && calls < 200; ++calls) {
        if (event_command.type == CommandType::Warp || event_command.type == CommandType::Save) break;
        if (event_command.type == CommandType::Choice) event_command.choice = ChoiceYes;
        handler(event_command.next_case, event_command);
    }
    bool fought = current_scene == Scene::Battle;
    if (fought) end_battle();
    current_scene = Scene::Field;
    return fought;
}

// The object the field's check fires where the party stands: an automatic or a touch there first, in table
// order, then one to examine there. -1 for none.
int firing_object(Spot at) {
    const MapSource& source = source_of(at.map);
    for (int k = 0; k < source.object_count; ++k) {
        const ObjectDescription& o = source.objects[k];
        if (shown(o) && (o.trigger == Automatic || (o.trigger == Touch && o.x == at.x && o.y == at.y))) return k;
    }
    for (int k = 0; k < source.object_count; ++k) {
        const ObjectDescription& o = source.objects[k];
        if (shown(o) && o.trigger == Examine && o.x == at.x && o.y == at.y) return k;
    }
    return -1;
}

bool is_ending(int map, int object) { return map == ending_map && (object == home_ending || object == melena_ending); }

// An event and the scenes its pending check sets off after it, as the field would play them. True when
// one of them fought.
bool play_chain(int map, int object) {
    bool fought = false;
    for (int events = 0; events < 30; ++events) {
        world_state.check_pending = 0;
        fought = play_event(map, object) || fought;
        if (!world_state.check_pending) break;
        Spot at = party_spot();
        map = at.map;
        object = firing_object(at);
        if (object < 0 || is_ending(map, object)) break;
    }
    return fought;
}

// ---- where the party can walk ----

enum class TouchKind : uint8_t { Passable, Doorway, Barrier };

struct Doorway {
    Spot to;
    bool checks;  // the pending check fires at the far side
    Flags flags;  // what going through sets (a gate's twin)
};

// The places of one map in one state: its walkable areas, split by doorways and by what puts the party back.
struct MapPlaces {
    std::array<int, tile_count> area;  // area id of each tile, -1 where the party cannot stand
    std::array<TouchKind, tile_count> touch;
    std::array<int8_t, tile_count> touch_object;
};

int walk_limit_for(const Flags& flags) { return has(flags, 71) ? 80 : has(flags, 61) ? 40 : 30; }

const int neighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// What a touch object does to a party stepping onto it from (from_x, from_y): takes it elsewhere (its
// first command is a warp), puts it back where it came from (at once or after its words), or lets it by.
// A touch object that fights is let by: the fight is always won, and removes it.
Doorway try_touch(const Flags& flags, int map, int object, int16_t from_x, int16_t from_y, TouchKind& kind) {
    static std::set<std::pair<int, int>> fighters;
    const ObjectDescription& o = source_of(map).objects[object];
    EventHandler handler = map_loader_set.handlers[map];
    set_up_world(flags);
    stand({int16_t(map), o.x, o.y}, from_x, from_y);
    clear_command();
    handler(int16_t(object), event_command);
    Doorway way{party_spot(), world_state.check_pending != 0, current_flags()};
    kind = event_command.active && event_command.type == CommandType::Warp ? TouchKind::Doorway : TouchKind::Passable;
    if (kind == TouchKind::Passable && !fighters.count({map, object})) {
        for (int calls = 0; event_command.active && calls < 200 && current_scene != Scene::Battle; ++calls) {
            if (event_command.type == CommandType::Choice) event_command.choice = ChoiceYes;
            handler(event_command.next_case, event_command);
        }
        Spot now = party_spot();
        if (current_scene == Scene::Battle)
            fighters.insert({map, object});
        else if (now.map == map && now.x == from_x && now.y == from_y)
            kind = TouchKind::Barrier;
    }
    if (current_scene == Scene::Battle) end_battle();
    current_scene = Scene::Field;
    return way;
}

MapPlaces places_of(const Flags& flags, int map) {
    const MapSource& source = source_of(map);
    const auto& codes = tiles_of(map);
    int limit = walk_limit_for(flags);
    MapPlaces places;
    places.area.fill(-1);
    places.touch.fill(TouchKind::Passable);
    places.touch_object.fill(-1);
    for (int k = 0; k < source.object_count; ++k) {
        const ObjectDescription& o = source.objects[k];
        set_up_world(flags);  // the touch before may have changed them
        if (o.trigger != Touch || !shown(o)) continue;
        TouchKind kind;
        try_touch(flags, map, k, o.x, int16_t(o.y + 1), kind);
        int t = tile_index(o.x, o.y);
        if (places.touch_object[t] < 0) places.touch_object[t] = k, places.touch[t] = kind;
    }
    auto open = [&](int x, int y) {
        int t = tile_index(x, y);
        return codes[t] < limit && places.touch[t] == TouchKind::Passable && inside(source.header, wrap_coordinate(x), wrap_coordinate(y));
    };
    for (int start = 0; start < tile_count; ++start) {
        if (places.area[start] >= 0 || !open(start % map_size, start / map_size)) continue;
        std::vector<int> todo = {start};
        places.area[start] = map * tile_count + start;
        while (!todo.empty()) {
            int at = todo.back();
            todo.pop_back();
            for (auto [dx, dy] : neighbours) {
                int x = at % map_size + dx, y = at / map_size + dy, next = tile_index(x, y);
                if (places.area[next] < 0 && open(x, y)) places.area[next] = places.area[start], todo.push_back(next);
            }
        }
    }
    return places;
}

// ---- the search ----

struct State {
    Flags flags;
    std::set<int> areas;  // where the party can walk
    Flags produced{};     // every flag some event here sets
    std::vector<std::pair<int, Flags>> children;  // and the flags the event that leads there sets
    int parent = -1;
    std::string how;
};

class StoryOrders {
public:
    std::vector<State> states;

    void search() {
        Flags none{};
        set_up_world(none);
        stand({1, 14, 20}, 14, 20);  // a new game: the opening plays at the first check
        int first = firing_object(party_spot());
        play_chain(1, first);
        add_state(steering_part(current_flags()), party_spot(), -1, "the opening", current_flags());
        for (size_t i = 0; i < states.size(); ++i) expand(int(i));
    }

private:
    std::map<int, std::shared_ptr<const MapPlaces>> places_cache;
    std::map<std::pair<Flags, std::set<int>>, int> known;

    // Cached by map while the flags stay the same; the caller clears the cache when they change.
    const MapPlaces& places(const Flags& flags, int map) { return *shared_places(flags, map); }
    std::shared_ptr<const MapPlaces> shared_places(const Flags& flags, int map) {
        auto found = places_cache.find(map);
        if (found == places_cache.end()) found = places_cache.emplace(map, std::make_shared<MapPlaces>(places_of(flags, map))).first;
        return found->second;
    }

    // The areas where a party that lands on a spot can walk: its own, or those around a doorway it stands on.
    void land(const Flags& flags, Spot at, bool checks, std::set<int>& areas, std::vector<int>& todo, int depth = 0) {
        const MapPlaces& p = places(flags, at.map);
        int t = tile_index(at.x, at.y);
        if (checks && p.touch[t] == TouchKind::Doorway && depth < 3) {
            TouchKind kind;
            Doorway way = try_touch(flags, at.map, p.touch_object[t], at.x, at.y, kind);
            land(flags, way.to, way.checks, areas, todo, depth + 1);
            return;
        }
        auto add = [&](int area) {
            if (area >= 0 && areas.insert(area).second) todo.push_back(area);
        };
        if (p.area[t] >= 0) {
            add(p.area[t]);
            return;
        }
        for (auto [dx, dy] : neighbours) add(p.area[tile_index(at.x + dx, at.y + dy)]);
    }

    // A map is held by an automatic scene that changes the story: nothing else happens there until it plays.
    int holding_scene(const Flags& flags, int map) {
        set_up_world(flags);
        const MapSource& source = source_of(map);
        for (int k = 0; k < source.object_count; ++k) {
            const ObjectDescription& o = source.objects[k];
            if (o.trigger != Automatic || !shown(o)) continue;
            stand({int16_t(map), o.x, o.y}, o.x, o.y);
            play_chain(map, k);
            bool changes = steering_part(current_flags()) != flags || world_state.map_number != map;
            set_up_world(flags);
            if (changes) return k;
        }
        return -1;
    }

    // Every area the party can walk to from where it landed, going through doorways; a gate's flag goes
    // into the state as soon as its gate is in reach, since using a gate changes nothing else.
    std::set<int> walkable_from(Flags& flags, Spot at, bool checks) {
        for (;;) {
            places_cache.clear();
            std::map<int, int> held;
            std::set<int> areas;
            std::vector<int> todo;
            land(flags, at, checks, areas, todo);
            Flags gained = flags;
            while (!todo.empty()) {
                int area = todo.back();
                todo.pop_back();
                int map = area / tile_count;
                if (!held.count(map)) held[map] = holding_scene(flags, map);
                if (held[map] >= 0) continue;
                const MapPlaces& p = places(flags, map);
                const MapHeader& header = source_of(map).header;
                const auto& codes = tiles_of(map);
                int limit = walk_limit_for(flags);
                for (int t = 0; t < tile_count; ++t) {
                    if (p.area[t] != area) continue;
                    for (auto [dx, dy] : neighbours) {
                        int x = t % map_size + dx, y = t / map_size + dy, n = tile_index(x, y);
                        if (codes[n] >= limit) continue;
                        if (!inside(header, wrap_coordinate(x), wrap_coordinate(y))) {
                            land(flags, {header.exit_map, header.exit_x, header.exit_y}, false, areas, todo);
                        } else if (p.touch[n] == TouchKind::Doorway) {
                            TouchKind kind;
                            Doorway way = try_touch(flags, map, p.touch_object[n], int16_t(t % map_size), int16_t(t / map_size), kind);
                            gained = united(gained, steering_part(way.flags));
                            land(flags, way.to, way.checks, areas, todo);
                        }
                    }
                }
            }
            if (gained == flags) return areas;
            flags = gained;
        }
    }

    int add_state(Flags flags, Spot at, int parent, const std::string& how, const Flags& edge) {
        std::set<int> areas = walkable_from(flags, at, false);
        auto key = std::make_pair(flags, areas);
        auto found = known.find(key);
        int index;
        if (found != known.end()) {
            index = found->second;
        } else {
            index = int(states.size());
            known.emplace(key, index);
            State state;
            state.flags = flags;
            state.areas = areas;
            state.parent = parent;
            state.how = how;
            states.push_back(state);
        }
        if (parent >= 0) states[parent].children.push_back({index, edge});
        return index;
    }

    // A fight that steers nothing (an item's guardian, a dark double, a rematch) gives the same each time:
    // it is fought once, and its spoils are counted wherever it is in reach again.
    std::map<std::pair<int, int>, Flags> side_fights;

    void try_event(int index, int map, int object, Spot at, int16_t from_x, int16_t from_y) {
        Flags before = states[index].flags;
        auto fought_before = side_fights.find({map, object});
        if (fought_before != side_fights.end()) {
            states[index].produced = united(states[index].produced, fought_before->second);
            return;
        }
        set_up_world(before);
        stand(at, from_x, from_y);
        bool fought = play_chain(map, object);
        Flags after = current_flags();
        states[index].produced = united(states[index].produced, after);
        Flags steering = steering_part(after);
        if (fought && steering == before) {
            Flags spoils = after;
            for (int n : steering_flags) spoils[n / 8] = uint8_t(spoils[n / 8] & ~(1 << (n % 8)));
            side_fights[{map, object}] = spoils;
        }
        if (steering == before) return;
        if (has(before, gods_defeat) && !has(steering, ending_reached)) return;  // past ゴッド only the ending counts
        add_state(steering, party_spot(), index, "map " + std::to_string(map) + " object " + std::to_string(object), after);
    }

    void expand(int index) {
        if (has(states[index].flags, ending_reached)) {
            mark_endings(index);
            return;
        }
        Flags flags = states[index].flags;
        std::set<int> maps;
        for (int area : states[index].areas) maps.insert(area / tile_count);
        for (int map : maps) {
            int held = holding_scene(flags, map);
            const MapSource& source = source_of(map);
            places_cache.clear();
            std::shared_ptr<const MapPlaces> kept = shared_places(flags, map);
            const MapPlaces& p = *kept;
            auto spot_in_reach = [&](int x, int y) { return states[index].areas.count(p.area[tile_index(x, y)]) > 0; };
            for (int k = 0; k < source.object_count; ++k) {
                if (held >= 0 && k != held) continue;
                const ObjectDescription& o = source.objects[k];
                set_up_world(flags);
                if (!shown(o) || is_ending(map, k)) continue;
                if (o.trigger == Automatic) {
                    for (int t = 0; t < tile_count; ++t)
                        if (states[index].areas.count(p.area[t])) {
                            Spot at{int16_t(map), int16_t(t % map_size), int16_t(t / map_size)};
                            try_event(index, map, k, at, at.x, at.y);
                            break;
                        }
                    continue;
                }
                if (!spot_in_reach(o.x, o.y)) continue;
                // Stepped onto from a neighbouring tile of the same area, for the scripts that look where it came from.
                int16_t from_x = o.x, from_y = o.y;
                for (auto [dx, dy] : neighbours)
                    if (p.area[tile_index(o.x + dx, o.y + dy)] == p.area[tile_index(o.x, o.y)]) {
                        from_x = wrap_coordinate(o.x + dx), from_y = wrap_coordinate(o.y + dy);
                        break;
                    }
                try_event(index, map, k, {int16_t(map), o.x, o.y}, from_x, from_y);
            }
        }
    }

    void mark_endings(int index) {
        places_cache.clear();
        const MapPlaces& p = places(states[index].flags, ending_map);
        set_up_world(states[index].flags);
        const MapSource& source = source_of(ending_map);
        auto open = [&](int k) {
            const ObjectDescription& o = source.objects[k];
            if (!shown(o)) return false;
            if (states[index].areas.count(p.area[tile_index(o.x, o.y)])) return true;
            for (auto [dx, dy] : neighbours)
                if (states[index].areas.count(p.area[tile_index(o.x + dx, o.y + dy)])) return true;
            return false;
        };
        if (open(home_ending)) put(states[index].produced, home_ending_open);
        if (open(melena_ending)) put(states[index].produced, melena_ending_open);
    }
};

std::string path_to(const StoryOrders& search, int index) {
    std::vector<std::string> steps;
    for (int i = index; i >= 0; i = search.states[i].parent) steps.push_back(search.states[i].how);
    std::string path;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) path += (path.empty() ? "" : ", ") + *step;
    return path;
}

class StoryOrdersTest : public ::testing::Test {
protected:
    int32_t scale_before = scale;
    void SetUp() override { scale = 1; }  // the battles fought on the way need no big pictures
    void TearDown() override {
        scale = scale_before;
        if (current_scene == Scene::Battle) end_battle();
        current_scene = Scene::Field;
        clear_command();
    }
};

TEST_F(StoryOrdersTest, NoOrderTheWorldAllowsShutsOutAPartOfTheStoryOrAnEnding) {
    StoryOrders search;
    search.search();
    std::vector<State>& states = search.states;
    // What each state can still come to, and what every way into it certainly brought.
    std::vector<Flags> future(states.size()), had(states.size());
    for (size_t i = 0; i < states.size(); ++i) future[i] = united(states[i].flags, states[i].produced);
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = states.size(); i-- > 0;)
            for (auto& [child, edge] : states[i].children) {
                Flags more = united(future[i], future[child]);
                if (more != future[i]) future[i] = more, changed = true;
            }
    }
    std::vector<bool> seen(states.size(), false);
    seen[0] = true;
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < states.size(); ++i) {
            if (!seen[i]) continue;
            for (auto& [child, edge] : states[i].children) {
                Flags brought = united(had[i], edge);
                Flags now = seen[child] ? common(had[child], brought) : brought;
                if (!seen[child] || now != had[child]) had[child] = now, seen[child] = true, changed = true;
            }
        }
    }
    EXPECT_TRUE(has(future[0], home_ending_open));
    EXPECT_TRUE(has(future[0], melena_ending_open));
    std::map<int, int> shut_out;  // flag, the first state found without it
    for (size_t i = 0; i < states.size(); ++i) {
        if (has(states[i].flags, gods_defeat)) continue;
        for (int n = 0; n < flag_count; ++n)
            if (has(future[0], n) && !has(future[i], n) && !has(had[i], n) && !shut_out.count(n)) shut_out[n] = int(i);
    }
    for (auto [flag, index] : shut_out) ADD_FAILURE() << "flag " << flag << " is lost after: " << path_to(search, index);
}

}  // namespace
