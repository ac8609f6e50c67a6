// A member's status page: level, experience, what the next level needs, the three strengths with the
// key-item bonuses on top, and the face.
#include "app/config.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "gfx/text.h"
#include "menu/field_menu.h"
#include "menu/menu_pages.h"

#include <cstdio>

namespace {

// Logical columns; the box starts at 110, right where the face (10 + 100) ends, so the two never
// overlap.
constexpr int32_t label_x = 120, value_x = 180, plus_x = 210, bonus_x = 230;
// Width and height are also the size of one cell in a face sheet, so they serve both as the target
// size and as the step between cells.
constexpr int32_t face_x = 10, face_y = 30, face_width = 100, face_height = 120;
constexpr int faces_per_sheet = 6, face_columns = 3;
constexpr int16_t face_sheets = 5;  // KAO001..KAO005

struct FlagBonus {
    int16_t flag, amount;
};
// The amounts add up instead of replacing each other: flags 62 and 63 together give 15, all three
// give 35.
constexpr FlagBonus attack_bonuses[] = {{62, 5}, {63, 10}, {64, 20}};
constexpr FlagBonus defence_bonuses[] = {{68, 3}, {69, 8}, {70, 15}};
constexpr FlagBonus speed_bonuses[] = {{65, 5}, {66, 10}, {67, 20}};
constexpr int16_t rosalien_flag = 60, rosalien_bonus = 35;      // every fighter
constexpr int16_t legend_sword_flag = 59, legend_sword_bonus = 30;  // character 0 alone, replaced by 60

// The array length is deduced, so a row added to a bonus table is counted without further change.
template <int n>
int16_t sum_of(const FlagBonus (&bonuses)[n]) {
    int16_t sum = 0;
    for (const FlagBonus& bonus : bonuses)
        if (flag_is_set(bonus.flag)) sum = int16_t(sum + bonus.amount);
    return sum;
}

// Loads the sheet and its mask afresh on each build of the page and releases both before
// returning.
void draw_face(int16_t graphic) {
    // Only graphics 1..30 have a face; anything else (a damaged save) shows none.
    if (graphic < 1 || graphic > face_sheets * faces_per_sheet) return;
    // Graphics count from 1. Graphic 14 gives cell 13 % 6 = 1 on sheet 13 / 6 + 1 = 3, so KAO003
    // and KAO003MASK are loaded and the cell is column 1, row 0.
    int cell = (graphic - 1) % faces_per_sheet;
    char name[16], mask_name[24];
    std::snprintf(name, sizeof name, "KAO%03d", (graphic - 1) / faces_per_sheet + 1);
    std::snprintf(mask_name, sizeof mask_name, "%sMASK", name);
    Surface face{}, mask{};
    load_sheet_scaled(face, name);
    load_sheet_scaled(mask, mask_name);
    // The sheets are loaded already scaled, so the source offsets are multiplied by scale like the
    // target.
    draw_masked(work_surface.dc, scale * face_x, scale * face_y, scale * face_width, scale * face_height, face, mask,
                scale * face_width * (cell % face_columns), scale * face_height * (cell / face_columns));
    release_surface(face);
    release_surface(mask);
}

// Shows the bonus beside the stored value; the two are not summed here.
void draw_strength(ContextHandle work, int32_t y, const char* label, int16_t value, int16_t bonus) {
    draw_text_plain(work, label_x, y, menu_text_size, label);
    draw_number(work, value_x, y, menu_text_size, value, 3);
    draw_text_plain(work, plus_x, y, menu_text_size, "+");
    draw_number(work, bonus_x, y, menu_text_size, bonus, 3);
}

}  // namespace

StatusBonus key_item_bonus(int character) {
    // The initialisers follow the field order of StatusBonus: attack, defence, speed.
    StatusBonus bonus{sum_of(attack_bonuses), sum_of(defence_bonuses), sum_of(speed_bonuses)};
    // As in battle: ロザリエン lifts everyone, and only without it does 伝説の剣 help character 0.
    if (flag_is_set(rosalien_flag))
        bonus.attack = int16_t(bonus.attack + rosalien_bonus);
    else if (flag_is_set(legend_sword_flag) && character == 0)
        bonus.attack = int16_t(bonus.attack + legend_sword_bonus);
    return bonus;
}

// Looks up the growth row one level above the stored one. If that row needs 500 and the record has
// 120, the text is 380, right-aligned in ten columns. The subtraction is done in long long, and
// snprintf cuts the text to capacity, terminator included.
void next_level_text(const CharacterRecord& record, char* text, int capacity) {
    GrowthRow row{};
    growth_row(record.growth_class, int16_t(record.level + 1), row);
    if (row.experience_needed == -1)
        std::snprintf(text, size_t(capacity), "%10s", "----");  // the top level: nothing left to earn
    else
        std::snprintf(text, size_t(capacity), "%10lld", static_cast<long long>(row.experience_needed) - record.experience);
}

void draw_status_page() {
    FieldMenu& m = field_menu;
    int character = menu_member(m.menu_cursor[1]);
    if (character < 0) return;
    const CharacterRecord& member = roster[character];
    // go_deeper has just set this cursor to 0, so it is brought back to the member shown. Up and
    // down then step from that member, and move_cursor copies the new row back to menu_cursor[1]
    // before the page is rebuilt.
    m.menu_cursor[2] = m.menu_cursor[1];
    // The page steps through the party, so its row count is the party size.
    m.menu_count[2] = int16_t(menu_party_size());
    ContextHandle work = menu_compose();
    draw_menu_box(110, 30, 170, 180);
    draw_text_plain(work, label_x, 40, menu_text_size, "なまえ");
    draw_text_plain(work, value_x, 40, menu_text_size, character_name(member.name_number));
    draw_text_plain(work, label_x, 70, menu_text_size, "レベル");
    draw_number(work, value_x, 70, menu_text_size, member.level + 1, 10);
    draw_text_plain(work, label_x, 100, menu_text_size, "経験値");
    draw_number(work, value_x, 100, menu_text_size, member.experience, 10);
    char next[32];
    next_level_text(member, next, sizeof next);
    draw_text_plain(work, label_x, 120, menu_text_size, "NEXT");
    draw_text_plain(work, value_x, 120, menu_text_size, next);
    StatusBonus bonus = key_item_bonus(character);
    draw_strength(work, 150, "攻撃力", member.attack, bonus.attack);
    draw_strength(work, 170, "守備力", member.defence, bonus.defence);
    draw_strength(work, 190, "素早さ", member.speed, bonus.speed);
    show_menu_box(110, 30, 170, 180);
    // The face skips the compose surface and goes straight onto work_surface, over the lists
    // already drawn on the left.
    draw_face(member.graphic);
}
