// The field menu's state and keys: the top list, the member, skill and target lists, the status page
// and the item grid.
#include "menu/field_menu.h"

#include "app/config.h"
#include "app/input.h"
#include "audio/effects.h"
#include "data/saved_state.h"
#include "data/skills.h"
#include "menu/key_items.h"

FieldMenu field_menu;

namespace {

constexpr int16_t top_entries = 3;
constexpr int16_t deepest_level[top_entries] = {skill_used_depth, 2, 1};
constexpr int16_t one_ally = target_own_side | target_one, all_allies = target_own_side | target_all;

bool on_status_page() { return field_menu.menu_cursor[0] == MenuStatus && field_menu.menu_depth == 2; }

int16_t entry() {
    int16_t e = field_menu.menu_cursor[0];
    return e >= 0 && e < top_entries ? e : int16_t(MenuSkills);
}

// Moves the current depth's cursor one row with wrap-around; the whole-party cursor stays put.
bool move_cursor(int step) {
    FieldMenu& m = field_menu;
    int16_t& cursor = m.menu_cursor[m.menu_depth];
    int16_t rows = m.menu_count[m.menu_depth];
    // An empty list has no row to land on; wrapping would leave -1, which reads as the whole party.
    if (cursor == whole_party || rows <= 0) return false;
    cursor = int16_t(cursor + step);
    if (cursor < 0) cursor = int16_t(rows - 1);
    if (cursor >= rows) cursor = 0;
    if (!on_status_page()) return false;
    m.menu_cursor[1] = cursor;
    return true;
}

// Decide in the skill list: only a healing skill with a use left leads on to its targets.
bool choose_skill() {
    FieldMenu& m = field_menu;
    int member = menu_member(m.menu_cursor[1]);
    int slot = first_listed_skill_slot + m.menu_cursor[2];
    if (member < 0 || slot < first_listed_skill_slot || slot >= skill_slots) return false;
    const CharacterRecord& user = roster[member];
    SkillRecord skill;
    lookup_skill(user.skills[slot], skill);
    if (skill.kind != healing_kind || user.skill_uses[slot] == 0) return false;
    if (skill.target == one_ally)
        m.menu_cursor[3] = 0;
    else if (skill.target == all_allies)
        m.menu_cursor[3] = whole_party;
    else
        return false;
    m.menu_depth = 3;
    return true;
}

bool go_deeper() {
    FieldMenu& m = field_menu;
    if (m.menu_depth >= deepest_level[entry()]) return false;
    // The skill list and the status page belong to a member; with nobody listed there is none.
    if (m.menu_depth == 1 && menu_member(m.menu_cursor[1]) < 0) return false;
    m.menu_depth = int16_t(m.menu_depth + 1);
    if (m.menu_depth < menu_levels) m.menu_cursor[m.menu_depth] = 0;
    return true;
}

// The message is dismissed: heal, then back to the targets while uses remain, else to the skills.
void dismiss_skill_message() {
    FieldMenu& m = field_menu;
    play_effect(effect(Effect::Kettei));
    apply_menu_skill();
    m.menu_depth = 3;
    int member = menu_member(m.menu_cursor[1]);
    int slot = first_listed_skill_slot + m.menu_cursor[2];
    if (member < 0 || slot >= skill_slots || roster[member].skill_uses[slot] <= 0) m.menu_depth = 2;
    build_field_menu();
}

// Decide and cancel need a fresh press here; only the arrows repeat.
void item_grid_keys() {
    FieldMenu& m = field_menu;
    int16_t& cursor = m.menu_cursor[1];
    if (input_state.pressed[KeyCancel]) {
        play_effect(effect(Effect::Cancel));
        m.menu_depth = 0;
    } else if (input_state.pressed[KeyDecide]) {
        play_effect(effect(Effect::Kettei));  // key items are not used from here
    } else if (key_repeats(KeyLeft)) {
        cursor = int16_t(cursor - 1);
    } else if (key_repeats(KeyRight)) {
        cursor = int16_t(cursor + 1);
    }
    if (key_repeats(KeyUp))
        cursor = int16_t(cursor - key_item_columns);
    else if (key_repeats(KeyDown))
        cursor = int16_t(cursor + key_item_columns);
    cursor = int16_t((cursor + key_item_slots) % key_item_slots);
    build_field_menu();
}

}  // namespace

void open_field_menu(const Surface& window_pieces, const Surface& magnified_work, const Surface& cursor_sheet,
                     const Surface& cursor_mask, const Surface& item_icons) {
    field_menu = FieldMenu{};
    field_menu.window_pieces = &window_pieces;
    field_menu.magnified_work = &magnified_work;
    field_menu.cursor_sheet = &cursor_sheet;
    field_menu.cursor_mask = &cursor_mask;
    field_menu.item_icons = &item_icons;
    copy_rect(screen_copy.dc, 0, 0, scale * logical_width, scale * logical_height, back_buffer.dc, 0, 0, RasterOp::Copy);
    build_field_menu();
}

int run_field_menu_frame() {
    FieldMenu& m = field_menu;
    if (entry() == MenuSkills && m.menu_depth == skill_used_depth) {
        // A fresh press only: a key held on from the target list must not heal before the words are read.
        if (input_state.pressed[KeyDecide] || input_state.pressed[KeyCancel]) dismiss_skill_message();
        show_field_menu();
        return 0;
    }
    if (entry() == MenuItems && m.menu_depth == 1) {
        item_grid_keys();
        show_field_menu();
        return 0;
    }
    bool rebuild = false;
    if (key_repeats(KeyUp) && move_cursor(-1)) rebuild = true;
    if (key_repeats(KeyDown) && move_cursor(1)) rebuild = true;
    if (key_repeats(KeyDecide)) {
        play_effect(effect(Effect::Kettei));
        bool in_skill_list = entry() == MenuSkills && m.menu_depth == 2;
        if (in_skill_list ? choose_skill() : go_deeper()) rebuild = true;
    }
    if (key_repeats(KeyCancel)) {
        play_effect(effect(Effect::Cancel));
        if (m.menu_depth == 0) return field_menu_closed;
        m.menu_depth = int16_t(m.menu_depth - 1);
        rebuild = true;
    }
    if (rebuild) build_field_menu();
    show_field_menu();
    return 0;
}

const char* field_menu_page() {
    switch (field_menu.menu_depth) {
    case 0: return "Top";
    case 1: return entry() == MenuItems ? "Items" : "Members";
    case 2: return entry() == MenuStatus ? "Status" : "Skills";
    case 3: return "Targets";
    default: return "SkillUsed";
    }
}

int field_menu_member() {
    if (field_menu.menu_depth < 1 || entry() == MenuItems) return -1;
    return menu_member(field_menu.menu_cursor[1]);
}
