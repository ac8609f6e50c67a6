// The chosen member's skill list, coloured by what each skill does.
#include "data/saved_state.h"
#include "data/skills.h"
#include "gfx/text.h"
#include "menu/field_menu.h"
#include "menu/menu_pages.h"

namespace {

constexpr Colour healing_colour{255, 255, 127};
constexpr Colour healing_dim_colour{160, 160, 63};
constexpr Colour boost_colour{160, 63, 160};  // kinds 3..7: one-turn boosts
constexpr Colour special_colour{160, 127, 63};
constexpr Colour plain_colour{95, 160, 95};
constexpr int32_t row_spacing = 15;

}  // namespace

// Draws the list and also sets menu_count[2], the row count for the cursor at depth 2. With no
// member behind the cursor it leaves both the count and the picture alone.
void draw_skill_page() {
    FieldMenu& m = field_menu;
    int character = menu_member(m.menu_cursor[1]);
    if (character < 0) return;
    const CharacterRecord& member = roster[character];
    // Counts the filled slots, while the rows below read slots 2, 3, 4 and on without a break. The
    // two agree only if skills are stored without gaps, and choose_skill turns a row into a slot
    // in the same way.
    int16_t listed = 0;
    for (int slot = first_listed_skill_slot; slot < skill_slots; ++slot)
        if (member.skills[slot] != 0) ++listed;
    m.menu_count[2] = listed;
    ContextHandle work = menu_compose();
    draw_menu_box(70, 27, 80, 18);
    draw_text_plain(work, 73, 30, menu_text_size, "どれを？");
    show_menu_box(70, 27, 80, 18);
    int32_t height = 16 * listed;
    draw_menu_box(70, 45, 174, height);
    for (int row = 0; row < listed; ++row) {
        int slot = first_listed_skill_slot + row;
        SkillRecord skill;
        lookup_skill(member.skills[slot], skill);
        // The kind is tested before the special mark, so a healing or boost skill keeps its kind's
        // colour even when special is set.
        Colour colour = plain_colour, slash = plain_colour;
        if (skill.kind == healing_kind) {
            // Usable skills stand out only while the player is choosing among them.
            bool choosing = m.menu_depth == 2;
            colour = choosing ? healing_colour : healing_dim_colour;
            // Once the player has moved on to the targets, the slash turns grey while the name and
            // numbers take the dim healing colour.
            slash = choosing ? healing_colour : menu_grey;
        } else if (skill.kind >= 3 && skill.kind <= 7) {
            colour = slash = boost_colour;
        } else if (skill.special != 0) {
            colour = slash = special_colour;
        }
        int32_t y = 48 + row_spacing * row;
        draw_text(work, 73, y, menu_text_size, skill.name, colour);
        // A maximum of zero means the skill has no counted uses, so its name stands alone.
        if (member.skill_uses_max[slot] != 0) {
            draw_number_coloured(work, 193, y, menu_text_size, member.skill_uses[slot], 2, colour);
            draw_text(work, 213, y, menu_text_size, "/", slash);
            draw_number_coloured(work, 223, y, menu_text_size, member.skill_uses_max[slot], 2, colour);
        }
    }
    show_menu_box(70, 45, 174, height);
}
