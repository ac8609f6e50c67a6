// Walks the party through the driver: finds a path over the map's walkable tiles and holds the keys.
#include "support/walker.h"

#include <array>
#include <queue>
#include <set>

namespace {

using nlohmann::json;

struct Step {
    int dx, dy;
};

constexpr std::array<Step, 8> directions = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

int wrap(int value) { return (value % 64 + 64) % 64; }

std::string keys_for(Step step) {
    std::string keys;
    if (step.dx < 0) keys += " left";
    if (step.dx > 0) keys += " right";
    if (step.dy < 0) keys += " up";
    if (step.dy > 0) keys += " down";
    return keys;
}

// One try along a path from where the leader stands; false when no path exists.
bool walk_path(DriverProcess& game, int x, int y, int walk_limit) {
    json map = json::parse(game.send("map"));
    json state = game.state();
    int sx = state["trail"][0][0], sy = state["trail"][0][1];
    const json& header = map["header"];
    bool bounded = header["map_kind"] != 1;
    std::set<int> flags;
    for (const json& flag : state["flags"]) flags.insert(int(flag));
    std::set<std::pair<int, int>> avoid;
    for (const json& object : map["objects"]) {
        bool shown = object["show_flag"] == 0 || flags.count(int(object["show_flag"]));
        // Only touch objects fire under a walking party; people are passed with the keys held.
        if (object["trigger"] == 3 && shown) avoid.insert({int(object["x"]), int(object["y"])});
    }
    auto inside = [&](int tx, int ty) {
        return !bounded || (int(header["min_x"]) < tx && tx < int(header["max_x"]) && int(header["min_y"]) < ty &&
                            ty < int(header["max_y"]));
    };
    std::array<std::array<int, 64>, 64> from{};
    for (auto& row : from) row.fill(-1);
    std::queue<std::pair<int, int>> open;
    open.push({sx, sy});
    from[sy][sx] = 8;
    while (!open.empty()) {
        auto [cx, cy] = open.front();
        open.pop();
        if (cx == x && cy == y) break;
        for (int d = 0; d < 8; ++d) {
            int nx = wrap(cx + directions[d].dx), ny = wrap(cy + directions[d].dy);
            if (from[ny][nx] != -1 || !inside(nx, ny) || int(map["tiles"][ny][nx]) >= walk_limit) continue;
            if (avoid.count({nx, ny}) && !(nx == x && ny == y)) continue;
            from[ny][nx] = d;
            open.push({nx, ny});
        }
    }
    if (from[y][x] == -1) return false;
    std::vector<Step> path;
    for (int cx = x, cy = y; from[cy][cx] != 8;) {
        Step step = directions[from[cy][cx]];
        path.insert(path.begin(), step);
        cx = wrap(cx - step.dx);
        cy = wrap(cy - step.dy);
    }
    // Each tile is one frame that starts the step and seven that slide it; the keys stay down between tiles.
    for (size_t i = 0; i < path.size();) {
        size_t run = i;
        while (run < path.size() && path[run].dx == path[i].dx && path[run].dy == path[i].dy) ++run;
        game.send("hold" + keys_for(path[i]));
        game.send("run " + std::to_string(8 * (run - i)));
        i = run;
    }
    game.send("hold");
    game.send("run 1");
    return true;
}

}  // namespace

bool walk_to(DriverProcess& game, int x, int y, int walk_limit) {
    // A random battle or a scene on the way stops the walk; see it through and go on from there.
    int map = game.state()["map"];
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (!walk_path(game, x, y, walk_limit)) return false;
        json state = game.state();
        bool arrived = state["trail"][0][0] == x && state["trail"][0][1] == y;
        if (arrived || state["map"] != map || state["event"]["silent"] == 1) return true;  // there, or through its door
        if (!settle(game, 4000)) return false;
        state = game.state();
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
