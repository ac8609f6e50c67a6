// Healing skills used from the field menu.
#include "menu/field_menu.h"

#include "app/random.h"
#include "data/saved_state.h"
#include "data/skills.h"

namespace {
constexpr int16_t courage_flag = 57;  // 勇気の心: healing doubled
}  // namespace

// Reads the member, skill and target from the menu cursors, so they must still hold the choice
// when the message is dismissed. The checks of choose_skill are repeated before the roster is
// changed.
void apply_menu_skill() {
    const FieldMenu& m = field_menu;
    int member = menu_member(m.menu_cursor[1]);
    int slot = first_listed_skill_slot + m.menu_cursor[2];
    if (member < 0 || slot < first_listed_skill_slot || slot >= skill_slots) return;
    CharacterRecord& user = roster[member];
    SkillRecord skill;
    lookup_skill(user.skills[slot], skill);
    int members = menu_party_size();
    if (skill.kind != healing_kind || user.skill_uses[slot] == 0 || members == 0) return;
    bool healed = false;
    for (int row = 0; row < members; ++row) {
        if (m.menu_cursor[3] != whole_party && m.menu_cursor[3] != row) continue;
        CharacterRecord& target = roster[menu_member(row)];
        if (target.hp >= target.max_hp) continue;
        // A fallen member is healed like anyone else: field heals revive.
        int32_t heal = int32_t(skill.power) * (80 + random_number() % 40) / 100;
        // Doubling follows the rounding: power 50 with a random part of 19 gives 50 * 99 / 100 =
        // 49, then 98.
        if (flag_is_set(courage_flag)) heal *= 2;
        int32_t hp = target.hp + heal;
        // The sum is capped while still 32 bits wide, so the narrowing cannot wrap.
        target.hp = int16_t(hp > target.max_hp ? target.max_hp : hp);
        healed = true;
    }
    // One use pays for the whole cast, however many members it healed.
    if (healed) user.skill_uses[slot] = int16_t(user.skill_uses[slot] - 1);
}
