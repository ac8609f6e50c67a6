// The end of a won or fled battle: the payout, level-ups, the rising result screen, back to the field.
#include "battle/results.h"

#include "app/config.h"
#include "app/scene.h"
#include "battle/battle_keys.h"
#include "battle/battle_state.h"
#include "battle/battle_windows.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "gfx/text.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr int32_t experience_ceiling = 99999999;
constexpr int16_t rise_frames = 20;
constexpr int32_t rise_step = 12;  // logical lines per frame
constexpr int revived_records = 8;
const Colour highlight = colour_from_ref(0x3FFFBF);

// Builds the format first, then prints with it: width 3 gives "%3d", so 42 becomes " 42" and
// columns line up on the right.
void number_at(int32_t x, int32_t y, int32_t value, int width, Colour colour) {
    char format[8], text[24];
    std::snprintf(format, sizeof format, "%%%dd", width);
    std::snprintf(text, sizeof text, format, int(value));
    compose_text(x, y, 10, text, colour);
}

void text_window(const Rect& area, int32_t x, int32_t y, const char* text) {
    compose_window(area);
    compose_text(x, y, 14, text, standard_text_colour);
}

void compose_member(int i) {
    int32_t y = 80 + 44 * i;
    compose_window(Rect{0, y - 16, 320, 44});
    const Combatant& member = battle.party[i];
    // An absent member still gets an empty frame, so the screen is filled whatever the party size.
    if (!member.present) return;
    const struct {
        int32_t x;
        const char* label;
    } labels[] = {{42, "LV"}, {74, "攻"}, {106, "守"}, {138, "速"}, {178, "HP"}, {234, "経験"}};
    for (const auto& label : labels) compose_text(label.x, y - 12, 10, label.label, standard_text_colour);
    // pay_out saves this copy before it changes the roster, so it must run first for the two rows
    // to differ.
    const CharacterRecord& was = battle.before[i];
    const CharacterRecord& now = roster[member.roster_index];
    // Levels are stored from 0 and shown from 1.
    number_at(32, y, was.level + 1, 3, standard_text_colour);
    number_at(64, y, was.attack, 3, standard_text_colour);
    number_at(96, y, was.defence, 3, standard_text_colour);
    number_at(128, y, was.speed, 3, standard_text_colour);
    number_at(160, y, was.max_hp, 4, standard_text_colour);
    number_at(200, y, was.experience, 8, standard_text_colour);
    // The second row appears only after a level change, and within it only the values that changed
    // are highlighted.
    if (now.level != was.level) {
        auto shade = [](int32_t before, int32_t after) { return before != after ? highlight : standard_text_colour; };
        number_at(32, y + 12, now.level + 1, 3, highlight);
        number_at(64, y + 12, now.attack, 3, shade(was.attack, now.attack));
        number_at(96, y + 12, now.defence, 3, shade(was.defence, now.defence));
        number_at(128, y + 12, now.speed, 3, shade(was.speed, now.speed));
        number_at(160, y + 12, now.max_hp, 4, shade(was.max_hp, now.max_hp));
    }
    // Tested apart from the level, because experience usually grows without a level-up.
    if (now.experience != was.experience) number_at(200, y + 12, now.experience, 8, highlight);
    if (battle.learned[i]) {
        compose_text(270, y, 10, "スキル", colour_from_ref(0x3CD7FF));
        compose_text(270, y + 12, 10, "取得！", colour_from_ref(0xFFDEA0));
    }
}

// Settles the battle into the saved state. It adds to the gold and experience, so it must run once
// per battle; results_step ensures this by leaving phase 0 straight afterwards.
void pay_out() {
    for (const Combatant& enemy : battle.enemies) {
        // Enemies removed by a finishing skill are no longer present and were added to the pools
        // in settle_amounts, so skipping them avoids paying twice.
        if (!enemy.present || enemy.hp > 0) continue;
        battle.exp_pool += enemy.experience;
        battle.gold_pool += enemy.gold;
    }
    // Doubles the whole pool, including what finishing skills put there during the battle. Gold is
    // not affected.
    if (flag_is_set(58)) battle.exp_pool *= 2;
    // The sum is made in 64 bits so that it can be capped at INT32_MAX instead of overflowing.
    int64_t gold = int64_t(world_state.gold) + battle.gold_pool;
    world_state.gold = int32_t(gold > INT32_MAX ? INT32_MAX : gold);
    for (int i = 0; i < side_positions; ++i) {
        const Combatant& member = battle.party[i];
        if (!member.present) continue;
        CharacterRecord& c = roster[member.roster_index];
        // The copy must come before any change to the record, since compose_member compares
        // against it.
        battle.before[i] = c;
        c.hp = member.hp;
        for (int s = 0; s < skill_slots; ++s) c.skill_uses[s] = member.skill_uses[s];
        // Each surviving member receives the full pool, not a share. Fallen members keep their
        // experience and their 0 hp until the screen is left.
        if (member.hp > 0) {
            int64_t experience = int64_t(c.experience) + battle.exp_pool;
            c.experience = int32_t(experience > experience_ceiling ? experience_ceiling : experience);
            battle.learned[i] = int16_t(apply_level_ups(c));
        }
    }
}

void compose_results() {
    char text[48];
    text_window(Rect{0, 0, 160, 32}, 2, 4, "戦闘結果");
    std::snprintf(text, sizeof text, "経験 %8dP", int(battle.exp_pool));
    text_window(Rect{0, 32, 160, 32}, 2, 36, text);
    std::snprintf(text, sizeof text, "取得 %7dG", int(battle.gold_pool));
    text_window(Rect{160, 0, 160, 32}, 162, 4, text);
    std::snprintf(text, sizeof text, "所持 %7dG", int(world_state.gold));
    text_window(Rect{160, 32, 160, 32}, 162, 36, text);
    for (int i = 0; i < side_positions; ++i) compose_member(i);
    // The windows are enlarged first and the pictures drawn on top at screen scale; in the other
    // order the enlarged windows would cover them.
    stretch_to_screen(work_surface.dc, battle_surfaces.compose.dc);
    for (int i = 0; i < side_positions; ++i) {
        const Combatant& member = battle.party[i];
        if (!member.present) continue;
        int32_t x = 2, y = 68 + 44 * i, size = scale * 32;
        // A fallen member is shown with a picture from the shared sheet instead of the member's
        // own.
        if (member.hp <= 0)
            draw_masked(work_surface.dc, scale * x, scale * y, size, size, battle_surfaces.etc_sheet, battle_surfaces.etc_mask,
                        scale * 208, 0);
        else
            draw_masked(work_surface.dc, scale * x, scale * y, size, size, battle_surfaces.party_strip,
                        battle_surfaces.party_strip_mask, 0, scale * 32 * i);
    }
}

}  // namespace

void results_step() {
    if (battle.phase == 0) {
        pay_out();
        compose_results();
        battle.phase = 1;
        return;
    }
    if (battle.phase <= rise_frames) {
        // Shows the top rows of the finished picture at the bottom of the screen, 12 more each
        // frame: 12 at phase 1, 60 at phase 5 and 240 at phase 20. Phase 21 then waits for a key.
        int32_t rows = rise_step * battle.phase;
        copy_rect(back_buffer.dc, 0, scale * (logical_height - rows), scale * logical_width, scale * rows, work_surface.dc, 0, 0,
                  RasterOp::Copy);
        battle.phase = int16_t(battle.phase + 1);
        return;
    }
    if (battle_confirm(KeyDecide) || input_state.pressed[KeyCancel]) {
        // Nobody goes back to the field at 0 hp. This covers the first eight roster records, not
        // only the members who fought.
        for (int c = 0; c < revived_records; ++c)
            if (roster[c].hp < 1) roster[c].hp = 1;
        switch_scene(Scene::Field);
    }
}
