// Getting about: the ways out of every map, the world's entrances, the inns and the shops, and the walks between them.
#include "playthrough/travel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

using nlohmann::json;

namespace {

constexpr int world = 0, castle_town = 4, ending_map = 18, secret_dungeon = 19;
constexpr int throne_way = 29;  // the king's castle's secret way, to the dungeon behind the throne

// The objects that lead out of each map to the world (map 19's leads back to the castle town).
const std::map<int, std::vector<int>> ways_out = {
    {1, {1, 2, 3, 4}}, {2, {0, 1, 2, 3}}, {3, {0, 1, 2, 3}}, {4, {0, 1, 2, 3, 4, 5, 6}}, {5, {0, 1}}, {6, {0, 1, 2}},
    {7, {0}},          {8, {0}},          {9, {0}},          {10, {0, 2, 7}},             {11, {0}},   {12, {0}},
    {13, {0, 6}},      {14, {0, 1}},      {15, {0, 1}},      {16, {0, 1}},                {17, {0, 1}}, {19, {0}},
};

// The maps that join the lands of the world, crossed from one side to the other, and the flag that opens
// the way through each (0: always open).
const std::map<int, int> passage_opened_by = {{10, 0}, {14, 0}, {15, 517}, {16, 511}, {17, 515}};

// The mouths of passages within a map, for a goal that lies past one of them.
const std::map<int, std::vector<int>> passages = {{10, {3, 5}}};

struct Inn {
    int map, object, price;
};
const Inn inns[] = {{1, 21, 5}, {2, 14, 5}, {3, 10, 5}, {4, 25, 5}, {6, 14, 5}, {13, 4, 1000}, {17, 12, 5000}};

struct Shop {
    int map, object, price, flag;
};
const Shop shops[] = {{1, 22, 100, 62},  {3, 11, 500, 68},    {4, 27, 1000, 66},
                      {4, 26, 1500, 63}, {6, 15, 10000, 64}, {6, 16, 24000, 70}};

// The world-map object that leads into a map.
int entrance_of(int map) { return map == secret_dungeon ? castle_town - 1 : map - 1; }

// Maps with a second door, into a part the first does not reach.
const std::map<int, int> back_doors = {{13, 18}};

json read_map(Player& player) { return json::parse(player.game.send("map")); }

const json* find_object(const json& map, int index) {
    for (const json& object : map["objects"])
        if (object["index"] == index) return &object;
    return nullptr;
}

bool shown(const json& state, const json& object) {
    return object["show_flag"] == 0 || has_flag(state, object["show_flag"]);
}

bool stands_on(const json& state, int x, int y) { return state["trail"][0][0] == x && state["trail"][0][1] == y; }

// Walks to a tile next to (x, y) that holds nothing of `taken`, without setting off any touch object on the way;
// failing that, over hidden ones (a cave's one-time remarks often lie across the only way in), never over
// (x, y) itself or anything shown.
bool step_beside(Player& player, int x, int y, const std::set<std::pair<int, int>>& taken = {}) {
    int map = refresh(player)["map"];
    WalkRules careful = walk_rules(player);
    careful.cross_touch_objects = false;
    WalkRules over_remarks = walk_rules(player);
    over_remarks.walls.insert({x, y});
    json on_map = read_map(player);  // named: a loop over a part of a temporary would read freed memory
    for (const json& object : on_map["objects"])
        if (object["visible"] == 1) over_remarks.walls.insert({int(object["x"]), int(object["y"])});
    for (const WalkRules* around : {&careful, &over_remarks})
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int nx = (x + dx + 64) % 64, ny = (y + dy + 64) % 64;
                if ((dx || dy) && !taken.count({nx, ny}) && walk_to(player.game, nx, ny, *around))
                    return refresh(player)["map"] == map;
            }
    return false;
}

// Walks onto (x, y), through a passage of the map when the goal lies past one.
bool walk_onto(Player& player, int x, int y) {
    int map = refresh(player)["map"];
    if (stands_on(player.state, x, y)) {  // a touch fires on stepping on, so off first (a way out lands on the door)
        step_beside(player, x, y);
        if (refresh(player)["map"] != map) return true;
    }
    if (walk_to(player.game, x, y, walk_rules(player))) return true;
    auto mouths = passages.find(map);
    if (mouths == passages.end()) return false;
    json objects = read_map(player);
    for (int mouth : mouths->second) {
        const json* object = find_object(objects, mouth);
        if (object && walk_to(player.game, (*object)["x"], (*object)["y"], walk_rules(player))) {
            see_through(player);
            return refresh(player)["map"] == map && walk_to(player.game, x, y, walk_rules(player));
        }
    }
    return false;
}

void leave_map(Player& player, bool passing_through);
void enter_by(Player& player, int map, int door);

// Onto an object of the current map (after it, if it wanders) and through whatever it starts.
bool step_on_here(Player& player, int index) {
    int here = refresh(player)["map"];
    for (int chase = 0; chase < 10; ++chase) {
        json map = read_map(player);
        const json* object = find_object(map, index);
        if (!object || !shown(refresh(player), *object)) return chase > 0;  // gone, or never there
        if (!walk_onto(player, (*object)["x"], (*object)["y"])) stuck(player, "no way to object " + std::to_string(index));
        see_through(player);
        if (refresh(player)["map"] != here) return true;
        map = read_map(player);
        object = find_object(map, index);
        if (!object) return true;  // it did its part on the way
        if (stands_on(player.state, (*object)["x"], (*object)["y"])) {
            tap(player, "decide");
            see_through(player);
            return true;
        }
    }
    stuck(player, "object " + std::to_string(index) + " keeps walking off");
}

// On a map with a second door, goes round by the other one when only a way out leads to the object from here.
void come_in_reach_of(Player& player, int index) {
    int here = refresh(player)["map"];
    auto back_door = back_doors.find(here);
    if (back_door == back_doors.end()) return;
    const std::vector<int>& exits = ways_out.at(here);
    json map = read_map(player);
    const json* object = find_object(map, index);
    if (!object || std::find(exits.begin(), exits.end(), index) != exits.end()) return;
    WalkRules within = walk_rules(player);
    for (int exit : exits)
        if (const json* sign = find_object(map, exit)) within.walls.insert({int((*sign)["x"]), int((*sign)["y"])});
    if (path_cost(player.game, (*object)["x"], (*object)["y"], within) >= 0) return;
    say(player, "going round by the other door");
    leave_map(player, false);
    enter_by(player, here, player.door == back_door->second ? entrance_of(here) : back_door->second);
}

bool step_on(Player& player, int index) {
    come_in_reach_of(player, index);
    return step_on_here(player, index);
}

// Out to the world: by the nearest way, or through a fortress by the way farthest from where the party came in.
void leave_map(Player& player, bool passing_through) {
    const json& s = refresh(player);
    int map = s["map"];
    auto exits = ways_out.find(map);
    if (exits == ways_out.end()) stuck(player, "no way out of this map");
    int from_x = passing_through ? player.arrived_x : int(s["trail"][0][0]);
    int from_y = passing_through ? player.arrived_y : int(s["trail"][0][1]);
    json objects = read_map(player);
    auto distance = [&](int index) {
        const json* object = find_object(objects, index);
        if (!object) return 0;
        int d = std::abs(int((*object)["x"]) - from_x) + std::abs(int((*object)["y"]) - from_y);
        return passing_through ? -d : d;
    };
    std::vector<int> order = exits->second;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return distance(a) < distance(b); });
    for (int index : order) {
        step_on(player, index);
        if (refresh(player)["map"] != map) return;
    }
    stuck(player, "every way out is barred");
}

// The world map as the driver gives it, read once on the world: its tiles and doors never change.
const json& world_map_objects(Player& player) {
    static json objects;
    static const json none = {{"objects", json::array()}};
    if (objects.is_null()) {
        if (refresh(player)["map"] != world) return none;
        objects = read_map(player);
    }
    return objects;
}

// Onto the world-map door `door` of `map`, and in.
void enter_by(Player& player, int map, int door) {
    const json& objects = world_map_objects(player);
    const json* entrance = find_object(objects, door);
    if (!entrance || !walk_onto(player, (*entrance)["x"], (*entrance)["y"])) stuck(player, "no way to map " + std::to_string(map));
    see_through(player);
    player.door = door;
}

// Whether the party can walk from where it is to the world-map door of `map`: the lands of the world are
// parted by the doors of its fortresses, and a fortress joins the lands on its sides once its way is open.
bool within_reach(Player& player, int map) {
    const json& world_map = world_map_objects(player);
    const json& s = refresh(player);
    if (world_map["objects"].empty() || map == s["map"]) return true;
    int limit = walk_rules(player).walk_limit;
    std::set<std::pair<int, int>> doors;
    for (const json& object : world_map["objects"])
        if (object["trigger"] == 3 && object["visible"] == 1) doors.insert({int(object["x"]), int(object["y"])});
    std::vector<int> land(64 * 64, -1);  // tile: its land, joined through open fortresses by `owner`
    int lands = 0;
    for (int start = 0; start < 64 * 64; ++start) {
        if (land[start] >= 0 || int(world_map["tiles"][start / 64][start % 64]) >= limit || doors.count({start % 64, start / 64})) continue;
        std::vector<int> open = {start};
        land[start] = lands;
        while (!open.empty()) {
            int at = open.back();
            open.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int x = (at % 64 + dx + 64) % 64, y = (at / 64 + dy + 64) % 64, next = 64 * y + x;
                    if (land[next] < 0 && int(world_map["tiles"][y][x]) < limit && !doors.count({x, y})) land[next] = lands, open.push_back(next);
                }
        }
        ++lands;
    }
    std::vector<int> owner(lands);
    for (int i = 0; i < lands; ++i) owner[i] = i;
    std::function<int(int)> root = [&](int i) { return owner[i] == i ? i : owner[i] = root(owner[i]); };
    auto lands_beside = [&](int x, int y) {
        std::set<int> found;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int l = land[64 * ((y + dy + 64) % 64) + (x + dx + 64) % 64];
                if (l >= 0) found.insert(root(l));
            }
        return found;
    };
    auto door_of = [&](int m) { return find_object(world_map, entrance_of(m)); };
    for (auto [passage, flag] : passage_opened_by) {
        if (flag != 0 && !has_flag(s, flag)) continue;
        std::set<int> sides = lands_beside((*door_of(passage))["x"], (*door_of(passage))["y"]);
        for (int side : sides) owner[root(side)] = root(*sides.begin());
    }
    std::set<int> here, there = lands_beside((*door_of(map))["x"], (*door_of(map))["y"]);
    if (s["map"] == world)
        here = lands_beside(s["trail"][0][0], s["trail"][0][1]);
    else if (const json* door = door_of(s["map"]))
        here = lands_beside((*door)["x"], (*door)["y"]);
    for (int l : here)
        if (there.count(root(l))) return true;
    return false;
}

int party_size(const json& state) {
    int count = 0;
    for (const json& member : state["party"]) count += member >= 0;
    return count;
}

// Someone below `health` of their hit points, or with a skill down to a third of its uses (all of them for `health` 1).
bool tired(Player& player, double health = 0.6) {
    const json& s = refresh(player);
    for (const json& member : s["party"]) {
        if (member < 0) continue;
        const json& c = s["roster"][int(member)];
        if (int(c["hp"]) < health * int(c["max_hp"])) return true;
        for (int slot = 0; slot < 10; ++slot) {
            int uses = c["skill_uses"][slot], most = c["skill_uses_max"][slot];
            if (most > 0 && (health >= 1 ? uses < most : uses * 3 < most)) return true;
        }
    }
    return false;
}

}  // namespace

void go_to_map(Player& player, int map) {
    std::string way;
    for (int leg = 0; leg < 12; ++leg) {
        const json& s = refresh(player);
        int here = s["map"];
        way += " " + std::to_string(here) + "(" + std::to_string(int(s["trail"][0][0])) + "," + std::to_string(int(s["trail"][0][1])) + ")";
        if (here != player.map_arrived) player.map_arrived = here, player.arrived_x = s["trail"][0][0], player.arrived_y = s["trail"][0][1];
        if (here == map) return;
        if (here == ending_map) stuck(player, "there is no way back from the ending");
        if (here == castle_town && map == secret_dungeon) {
            step_on(player, throne_way);
        } else if (here != world) {
            leave_map(player, passage_opened_by.count(here) && leg > 0);
        } else {
            enter_by(player, map, entrance_of(map));
        }
    }
    stuck(player, "map " + std::to_string(map) + " is never reached, by way of" + way);
}

bool visit(Player& player, int map, int index) {
    go_to_map(player, map);
    return step_on(player, index);
}

void approach(Player& player, int map, int index) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        rest_if_tired(player, true);
        go_to_map(player, map);
        come_in_reach_of(player, index);
        json objects = read_map(player);
        const json* object = find_object(objects, index);
        if (!object) return;
        std::set<std::pair<int, int>> taken;  // tiles with something on them
        for (const json& other : objects["objects"]) taken.insert({int(other["x"]), int(other["y"])});
        // The fight begins when the party is ready, not on the way.
        bool beside = step_beside(player, (*object)["x"], (*object)["y"], taken);
        if (!beside || !tired(player, 0.9)) return;  // there and fresh, or no way but through: go on as we are
    }
}

void rest_if_tired(Player& player, bool before_a_fight) {
    if (!tired(player, before_a_fight ? 0.9 : 0.6)) return;
    // The inn the party can pay for that is cheapest to walk to from this map's door, on this land if there is one.
    int here = refresh(player)["map"];
    if (here != world) {
        auto inn = std::find_if(std::begin(inns), std::end(inns), [&](const Inn& i) { return i.map == here; });
        if (inn == std::end(inns)) go_to_map(player, world);
    }
    const json& objects = world_map_objects(player);
    const Inn* nearest = nullptr;
    int best = INT32_MAX;
    const json& s = refresh(player);
    for (const Inn& inn : inns) {
        if (inn.price * party_size(s) > int(s["gold"]) || !within_reach(player, inn.map)) continue;
        const json* entrance = find_object(objects, entrance_of(inn.map));
        int cost = inn.map == s["map"] ? 0 : s["map"] == world && entrance ? path_cost(player.game, (*entrance)["x"], (*entrance)["y"], walk_rules(player)) : -1;
        if (cost >= 0 && cost < best) best = cost, nearest = &inn;
    }
    if (!nearest) return;  // nothing to pay with, or no way: go on and hope
    say(player, "resting at the inn of map " + std::to_string(nearest->map));
    if (!visit(player, nearest->map, nearest->object) || tired(player, 1)) stuck(player, "the inn gave no rest");
}

void note_the_shops(Player& player) {
    for (const Shop& shop : shops) player.purchases.push_back({shop.map, shop.price});
}

void buy_what_we_can(Player& player) {
    for (size_t i = 0; i < std::size(shops); ++i) {
        const Shop& shop = shops[i];
        const json& s = refresh(player);
        if (has_flag(s, shop.flag) || int(s["gold"]) < shop.price || !within_reach(player, shop.map)) continue;
        say(player, "shopping on map " + std::to_string(shop.map) + " for " + std::to_string(shop.price) + "G");
        int gold = s["gold"];
        // A townsperson walking past can stand in front of the counter and be the one spoken to: ask again.
        for (int ask = 0; ask < 3 && !has_flag(refresh(player), shop.flag); ++ask) visit(player, shop.map, shop.object);
        if (!has_flag(refresh(player), shop.flag)) stuck(player, "the shop would not sell");
        if (i < player.purchases.size()) {
            player.purchases[i].bought_frame = player.state["frame"];
            player.purchases[i].gold_on_buying = gold;
        }
    }
}

void train_to(Player& player, int level, int map) {
    if (lowest_level(player) >= level) return;
    say(player, "training to Lv " + std::to_string(level));
    // Out of the map's own door, the party stands on the land it opens onto; it fights there.
    auto go_out_there = [&] {
        go_to_map(player, map);
        go_to_map(player, world);
        const json& s = refresh(player);
        return std::pair<int, int>{s["trail"][0][0], s["trail"][0][1]};
    };
    auto [lx, ly] = go_out_there();
    const std::pair<int, int> spots[] = {{3, 0}, {-3, 0}, {0, 3}, {0, -3}, {3, 3}, {-3, -3}, {3, -3}, {-3, 3}, {2, 0}, {-2, 0}};
    for (int round = 0; round < 400 && lowest_level(player) < level; ++round) {
        int walked = 0;
        for (auto [dx, dy] : spots) {
            int x = (lx + dx + 64) % 64, y = (ly + dy + 64) % 64;
            WalkRules rules = walk_rules(player);
            rules.cross_touch_objects = false;  // on this side of every door
            if (refresh(player)["map"] == world && walk_to(player.game, x, y, rules) && refresh(player)["map"] == world) ++walked;
            if (walked == 2 || tired(player)) break;
        }
        if (walked == 0 && !tired(player)) stuck(player, "no ground to train on");
        if (lowest_level(player) < level && (tired(player) || refresh(player)["map"] != world)) {
            rest_if_tired(player, false);
            buy_what_we_can(player);
            std::tie(lx, ly) = go_out_there();
        }
    }
    if (lowest_level(player) < level) stuck(player, "training never reached Lv " + std::to_string(level));
}
