// Walks the party through the driver: finds a path over the map's walkable tiles and holds the keys.
#include "support/walker.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <queue>
#include <set>

namespace {

using nlohmann::json;

struct Step {
    int dx, dy;
};

constexpr std::array<Step, 8> directions = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
// Many tiles round rather than one scene on the way, and rather a talk in the road than a door.
constexpr int hidden_touch_cost = 100;

int wrap(int value) { return (value % 64 + 64) % 64; }

std::string keys_for(Step step) {
    std::string keys;
    if (step.dx < 0) keys += " left";
    if (step.dx > 0) keys += " right";
    if (step.dy < 0) keys += " up";
    if (step.dy > 0) keys += " down";
    return keys;
}

bool walking(const json& state, int map) {
    return state["scene"] == "Field" && state["map"] == map && (state["field_mode"] == "Walk" || state["field_mode"] == "Step");
}

// The cheapest path from the leader's tile to (x, y), as steps, and its cost; -1 when there is none.
std::vector<Step> find_path(const json& map, const json& state, int x, int y, const WalkRules& rules, int& total) {
    int sx = state["trail"][0][0], sy = state["trail"][0][1];
    const json& header = map["header"];
    bool bounded = header["map_kind"] != 1;
    std::set<int> flags;
    for (const json& flag : state["flags"]) flags.insert(int(flag));
    std::map<std::pair<int, int>, int> touch;  // tile: its cost
    for (const json& object : map["objects"]) {
        bool shown = object["show_flag"] == 0 || flags.count(int(object["show_flag"]));
        // Only touch objects fire under a walking party; people are passed with the keys held.
        if (object["trigger"] == 3 && shown)
            touch[{int(object["x"]), int(object["y"])}] = object["visible"] == 1 ? visible_touch_cost : hidden_touch_cost;
    }
    auto inside = [&](int tx, int ty) {
        return !bounded || (int(header["min_x"]) < tx && tx < int(header["max_x"]) && int(header["min_y"]) < ty &&
                            ty < int(header["max_y"]));
    };
    std::array<std::array<int, 64>, 64> from{}, cost{};
    for (auto& row : from) row.fill(-1);
    for (auto& row : cost) row.fill(INT32_MAX);
    using Entry = std::pair<int, std::pair<int, int>>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({0, {sx, sy}});
    cost[sy][sx] = 0;
    from[sy][sx] = 8;
    while (!open.empty()) {
        auto [c, at] = open.top();
        open.pop();
        auto [cx, cy] = at;
        if (c != cost[cy][cx]) continue;
        if (cx == x && cy == y) break;
        for (int d = 0; d < 8; ++d) {
            int nx = wrap(cx + directions[d].dx), ny = wrap(cy + directions[d].dy);
            if (!inside(nx, ny) || int(map["tiles"][ny][nx]) >= rules.walk_limit || rules.walls.count({nx, ny})) continue;
            int step_cost = 1;
            auto scene = touch.find({nx, ny});
            if (scene != touch.end() && !(nx == x && ny == y)) {
                if (!rules.cross_touch_objects) continue;
                step_cost = scene->second;
            }
            if (c + step_cost >= cost[ny][nx]) continue;
            cost[ny][nx] = c + step_cost;
            from[ny][nx] = d;
            open.push({cost[ny][nx], {nx, ny}});
        }
    }
    std::vector<Step> path;
    total = from[y][x] == -1 ? -1 : cost[y][x];
    if (total < 0) return path;
    for (int cx = x, cy = y; from[cy][cx] != 8;) {
        Step step = directions[from[cy][cx]];
        path.insert(path.begin(), step);
        cx = wrap(cx - step.dx);
        cy = wrap(cy - step.dy);
    }
    return path;
}

// One try along a path from where the leader stands; false when no path exists.
bool walk_path(DriverProcess& game, int x, int y, const WalkRules& rules) {
    json map = json::parse(game.send("map"));
    json state = game.state();
    int cost = -1;
    std::vector<Step> path = find_path(map, state, x, y, rules, cost);
    if (cost < 0) return false;
    // Each tile is one frame that starts the step and seven that slide it; the keys stay down between tiles.
    for (size_t i = 0; i < path.size();) {
        size_t run = i;
        while (run < path.size() && path[run].dx == path[i].dx && path[run].dy == path[i].dy) ++run;
        game.send("hold" + keys_for(path[i]));
        game.send("run " + std::to_string(8 * (run - i)));
        i = run;
        if (i < path.size() && !walking(game.state(), state["map"])) break;  // a battle, a scene or a door on the way
    }
    game.send("hold");
    game.send("run 1");
    return true;
}

}  // namespace

int path_cost(DriverProcess& game, int x, int y, const WalkRules& rules) {
    int cost = -1;
    find_path(json::parse(game.send("map")), game.state(), x, y, rules, cost);
    return cost;
}

bool walk_to(DriverProcess& game, int x, int y, const WalkRules& rules) {
    // A random battle or a scene on the way stops the walk; see it through and go on from there.
    int map = game.state()["map"];
    for (int attempt = 0; attempt < rules.attempts; ++attempt) {
        if (!walk_path(game, x, y, rules)) return false;
        json state = game.state();
        bool arrived = state["trail"][0][0] == x && state["trail"][0][1] == y;
        if (arrived || state["map"] != map || state["event"]["silent"] == 1) return true;  // there, or through its door
        if (!rules.see_through(game)) return false;
        state = game.state();
        if (state["map"] != map) return true;
        if (state["trail"][0][0] == x && state["trail"][0][1] == y) return true;
    }
    return false;
}

bool settle(DriverProcess& game, int frames) {
    for (int frame = 0; frame < frames; frame += 2) {
        json state = game.state();
        if (state["scene"] == "Field" && state["field_mode"] == "Walk") return true;
        game.send("hold decide");
        game.send("run 1");
        game.send("hold");
        game.send("run 1");
    }
    return false;
}

void start_walking(DriverProcess& game) {
    game.send("run 2");
    for (const char* flag : {"flag 500", "flag 501", "flag 502"}) game.send(flag);
    game.send("hold decide");
    game.send("run 1");
    game.send("hold");
    game.send("run 42");
    ASSERT_TRUE(settle(game));
}
