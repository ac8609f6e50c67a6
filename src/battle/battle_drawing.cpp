// Drawing the battlefield: the background, the combatants at their HP positions, arrows, icons and numbers.
#include "battle/battle_drawing.h"

#include "app/config.h"
#include "app/random.h"
#include "app/scene.h"
#include "battle/battle_state.h"
#include "battle/battle_windows.h"
#include "data/saved_state.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Draws the battle record onto the back buffer in logical pixels, which are multiplied by scale
// when a picture is copied. The opening wipes the background into work_surface; later frames copy
// it back from there, and combatants, cursors, arrows and numbers go on top. Places come from
// row_of and stand_x, so marks and icons follow a combatant as its HP changes. The draw functions
// leave the phase alone; opening_step advances it and also chooses the background, and
// battle_frame runs it ahead of draw_opening.
constexpr int32_t cell = 32, background_cell = 64;
constexpr int32_t row_top = 60;   // position 0's row
constexpr int32_t stage = 112;    // how far a combatant at full HP stands from its edge
constexpr int16_t slide_phases = 20;
constexpr int32_t banner_x = 128;
constexpr int32_t party_slash_x = 80, enemy_slash_x = 240;

struct Column {
    int16_t phase;
    int32_t x;
};
constexpr Column wipe_columns[] = {{1, 128}, {8, 64}, {8, 192}, {15, 0}, {15, 256}};

void masked(const Surface& sheet, const Surface& mask, int32_t sx, int32_t sy, int32_t width, int32_t height, int32_t x, int32_t y) {
    draw_masked(back_buffer.dc, scale * x, scale * y, scale * width, scale * height, sheet, mask, scale * sx, scale * sy);
}

void etc_cell(int32_t sx, int32_t sy, int32_t width, int32_t height, int32_t x, int32_t y) {
    masked(battle_surfaces.etc_sheet, battle_surfaces.etc_mask, sx, sy, width, height, x, y);
}

// size packs the width in cells in its upper four bits and the height in the lower four: 0x23 is
// 64 by 96 pixels. A size of 0 counts as one cell.
int32_t picture_width(const Combatant& who) { return who.size ? cell * ((who.size >> 4) & 15) : cell; }
int32_t picture_height(const Combatant& who) { return who.size ? cell * (who.size & 15) : cell; }
int32_t row_of(int p) { return row_top + cell * p; }

// A max_hp of 0, as in an empty slot, divides by 1 instead of by zero.
double health(const Combatant& who, int32_t hp) { return double(hp) / double(who.max_hp != 0 ? who.max_hp : 1); }

// Where a combatant stands now: nearer its own edge the more HP it has lost.
int32_t stand_x(int16_t side, const Combatant& who) {
    // At full HP a party member stands at x 112 and an enemy at 320 - 112 - 32 = 176; with nothing
    // left they reach 0 and 288, the outer edges. The share uses hp less shown_amount, so the
    // figure moves as that amount changes.
    double share = health(who, who.hp - who.shown_amount);
    return side == PartySide ? int32_t(share * stage) : int32_t(320 - share * stage - cell);
}

// Keeps the bottom cell of a tall picture in the combatant's own row: three cells at position 2
// start at 124 - 64 = 60.
int32_t picture_y(const Combatant& who, int p) { return row_of(p) - cell * (picture_height(who) / cell - 1); }

void draw_picture(int16_t side, int p, const Combatant& who, int32_t x) {
    const BattleSurfaces& s = battle_surfaces;
    if (side == PartySide)
        masked(s.party_strip, s.party_strip_mask, 0, cell * p, cell, cell, x, row_of(p));
    else  // the strip holds each picture where its row is, taller ones reaching up into the rows above
        masked(s.enemy_strip, s.enemy_strip_mask, 0, picture_y(who, p) - row_top, picture_width(who), picture_height(who), x,
               picture_y(who, p));
}

// Clamping to 0..9999 keeps the text within four digits. The digit cells start at x 32 on the
// sheet, so 7 is read from x 88. Right-aligned, x is where the number ends: 123 ending at 80
// starts at 56.
void small_digits(int32_t value, int32_t x, int32_t y, bool right_aligned) {
    char text[8];
    int length = std::snprintf(text, sizeof text, "%d", int(std::clamp(value, 0, 9999)));
    int32_t start = right_aligned ? x - 8 * length : x;
    for (int i = 0; i < length; ++i) etc_cell(8 * (text[i] - '0' + 4), 16, 8, 16, start + 8 * i, y);
}

void hp_figures(int16_t side, int p, const Combatant& who) {
    int32_t slash = side == PartySide ? party_slash_x : enemy_slash_x;
    int32_t y = row_of(p) + 16;
    small_digits(who.hp - who.shown_amount, slash, y, true);
    etc_cell(120, 16, 8, 16, slash, y);
    small_digits(who.max_hp, slash + 8, y, false);
}

void for_each_present(void (*draw)(int16_t side, int p, const Combatant& who)) {
    for (int16_t side : {int16_t(PartySide), int16_t(EnemySide)})
        for (int p = 0; p < side_positions; ++p) {
            const Combatant& who = combatant(side, int16_t(p));
            if (who.present) draw(side, p, who);
        }
}

void draw_standing(int16_t side, int p, const Combatant& who) {
    int32_t x = stand_x(side, who);
    if (who.hp <= 0)
        etc_cell(208, 0, cell, cell, x, row_of(p));
    else
        draw_picture(side, p, who, x);
    hp_figures(side, p, who);
}

void amount_digits(int16_t amount, int32_t x, int32_t y) {
    char text[8];
    int value = std::min(std::abs(int(amount)), 9999);
    int length = std::snprintf(text, sizeof text, "%d", value);
    // The sign only picks the row of digits: 45 is read at sheet y 0 and -45 at y 16, with no
    // minus drawn.
    int32_t sy = amount > 0 ? 0 : 16;
    for (int i = 0; i < length; ++i) etc_cell(8 * (text[i] - '0' + 16), sy, 8, 16, x + 8 + 8 * i, y);
}

}  // namespace

void opening_step() {
    if (battle.phase == 0) {
        if (battle.scripted) {
            battle.background_x = 64;
            battle.background_y = 64;
        } else {
            struct Cell {
                int16_t x, y;
            } candidates[4] = {{0, 0}};
            int count = 1;
            if (flag_is_set(11)) candidates[count++] = {64, 0};
            if (flag_is_set(12)) candidates[count++] = {128, 0};
            if (flag_is_set(13)) candidates[count++] = {0, 64};
            Cell chosen = candidates[random_number() % count];
            battle.background_x = chosen.x;
            battle.background_y = chosen.y;
        }
        // Keeps the picture still in the back buffer as the ground that the columns wipe over in
        // later phases.
        copy_rect(work_surface.dc, 0, 0, scale * logical_width, scale * logical_height, back_buffer.dc, 0, 0, RasterOp::Copy);
    }
    for (const Column& column : wipe_columns) {
        if (column.phase != battle.phase) continue;
        for (int32_t y = 0; y < logical_height; y += background_cell)
            copy_rect(work_surface.dc, scale * column.x, scale * y, scale * background_cell, scale * background_cell,
                      battle_surfaces.background_sheet.dc, scale * battle.background_x, scale * battle.background_y,
                      RasterOp::Copy);
    }
    battle.phase = int16_t(battle.phase + 1);
}

void draw_opening() {
    double t = std::min<int16_t>(battle.phase, slide_phases) / double(slide_phases);
    for (int16_t side : {int16_t(PartySide), int16_t(EnemySide)}) {
        for (int p = 0; p < side_positions; ++p) {
            const Combatant& who = combatant(side, int16_t(p));
            if (!living(who)) continue;
            // The path runs from just outside the edge to the place stand_x gives when
            // shown_amount is 0, so nothing jumps when draw_standing takes over. At full HP reach
            // is 144: halfway, at phase 10, a party member is at 72 - 32 = 40.
            double reach = health(who, who.hp) * stage + cell;
            int32_t x = side == PartySide ? int32_t(reach * t - cell) : int32_t(320 - reach * t);
            draw_picture(side, p, who, x);
        }
    }
    if (battle.phase < 50) {
        // The banner falls 16 pixels a phase, rests at 80 from phase 30 to 40 and then falls on;
        // both slopes meet 80 there. At phase 21 it is at -64, just above the screen, and at 49 it
        // is at 224.
        int32_t y = battle.phase < 30 ? 16 * (battle.phase - 25) : battle.phase < 40 ? 80 : 16 * (battle.phase - 35);
        etc_cell(0, 32, 64, 64, banner_x, y);
    }
}

void draw_battle_background(bool windows_cover) {
    if (frame_phase != 0) return;
    int32_t width = windows_cover ? 192 : logical_width, height = windows_cover ? 176 : logical_height;
    copy_rect(back_buffer.dc, 0, 0, scale * width, scale * height, work_surface.dc, 0, 0, RasterOp::Copy);
}

void draw_combatants() { for_each_present(draw_standing); }

void draw_command_marks() {
    const CommandWindow& window = battle.window;
    if (battle.phase < 2) return;
    int look = window.animation < 10 ? 0 : 1;
    int32_t y = row_of(window.member) + 20;
    etc_cell(0, 128 + 16 * look, 64, 16, 0, y);
    etc_cell(64, 128 + 16 * look, 32, 16, 64, y);
    etc_cell(96, 128 + 16 * look, 32, 16, 96, y);
    if (battle.phase != 4) return;
    int32_t swing = (window.animation - 10) * (window.animation - 10) / 10;
    for (int16_t side : {int16_t(PartySide), int16_t(EnemySide)}) {
        if (window.target_side != side && window.target_side != BothSides) continue;
        for (int p = 0; p < side_positions; ++p) {
            const Combatant& who = combatant(side, int16_t(p));
            if (!who.present || (window.target_cursor != whole_side && window.target_cursor != p + 1)) continue;
            int32_t x = stand_x(side, who);
            // A party member below half HP stands too near the left edge for a cursor there: at a
            // quarter HP x is 28, and the cursor would begin at -4 or less. It goes to the right
            // instead.
            bool left = side == EnemySide || who.hp * 2 >= who.max_hp;
            draw_battle_cursor(left ? x - cell - swing : x + cell + swing, row_of(p));
        }
    }
}

void draw_turn_effects() {
    if (battle.phase >= 2) {
        const Combatant& who = actor();
        int p = battle.actor_position;
        int32_t x = stand_x(battle.actor_side, who), y = battle.actor_side == PartySide ? row_of(p) : picture_y(who, p);
        int32_t w = battle.actor_side == PartySide ? cell : picture_width(who);
        int32_t h = battle.actor_side == PartySide ? cell : picture_height(who);
        // The arrows close in from 31 to 16 pixels as arrow_counter goes from 0 to 5, centred on
        // the whole picture, which for an enemy may be several cells.
        int32_t distance = 16 + (15 - 3 * battle.arrow_counter);
        etc_cell(128, 32, cell, cell, x + (w - cell) / 2, y - distance);
        etc_cell(128, 64, cell, cell, x - distance, y + (h - cell) / 2);
        etc_cell(160, 32, cell, cell, x + w - cell + distance, y + (h - cell) / 2);
        etc_cell(160, 64, cell, cell, x + (w - cell) / 2, y + h - cell + distance);
    }
    if (battle.phase >= 3 && battle.phase <= 16 && battle.effect_timer > 0) {
        const Combatant& who = actor();
        const SkillRecord& skill = chosen_skill(who);
        int32_t t = battle.effect_timer;
        const BattleSurfaces& s = battle_surfaces;
        auto icon_at = [&](int32_t x, int32_t y) {
            draw_masked(back_buffer.dc, scale * x, scale * y, scale * cell, scale * cell, s.icon, s.icon_mask, 0, 0);
        };
        // With NoSide, is_targeted matches nobody, so the icon is set on the actor here and the
        // loop below adds none.
        if (who.target_side == NoSide) {
            int32_t x = stand_x(battle.actor_side, who);
            icon_at(battle.actor_side == PartySide ? x + 5 : x - 11, row_of(battle.actor_position));
        }
        for (int16_t side : {int16_t(PartySide), int16_t(EnemySide)})
            for (int p = 0; p < side_positions; ++p) {
                const Combatant& target = combatant(side, int16_t(p));
                if (!target.present || !is_targeted(who, side, p) || (target.hp <= 0 && !skill.affects_fallen)) continue;
                int32_t x = stand_x(side, target);
                // As the timer runs down the icon drops onto its target from the middle of the
                // field: at 15 it is 45 pixels inward and 30 up, at 1 only 3 and 2.
                icon_at(side == PartySide ? x + 3 * t : x - 3 * t, row_of(p) - 2 * t);
            }
    }
    if (battle.phase >= 17) {
        for (int16_t side : {int16_t(PartySide), int16_t(EnemySide)})
            for (int p = 0; p < side_positions; ++p) {
                const Combatant& who = combatant(side, int16_t(p));
                if (who.pending_amount == 0) continue;
                int32_t x = stand_x(side, who);
                // The number starts 16 pixels below the row's top and climbs one pixel a phase, on
                // the side facing the opponents.
                amount_digits(who.pending_amount, side == PartySide ? x + 32 : x - 32, row_of(p) + 16 - (battle.phase - 17));
            }
    }
}
