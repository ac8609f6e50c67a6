// The faces, one function each, and the explosion over the three cells of KAO005.
#pragma once

#include "art/canvas.h"
#include "art/faces/pen.h"

namespace face_art {

void face_hero(Pen& pen);
void face_melena(Pen& pen);
void face_win(Pen& pen);
void face_hermit_ghost(Pen& pen);
void face_hermit(Pen& pen);
void face_mother(Pen& pen);
void face_father_smile(Pen& pen);
void face_father_shout(Pen& pen);
void face_father_startled(Pen& pen);
void face_father_dazed(Pen& pen);
void face_father_wounded(Pen& pen);
void face_slayer_sword(Pen& pen);
void face_slayer_bare(Pen& pen);
void face_hero_light(Pen& pen);
void face_knife_and_spider(Pen& pen);
void face_friend_cap(Pen& pen);
void face_friend_pigtails(Pen& pen);
void face_friend_glasses(Pen& pen);
void face_win_powered(Pen& pen);
void face_hero_awake(Pen& pen);
void face_hero_asleep(Pen& pen);
void face_god_plain(Pen& pen);
void face_god_permed(Pen& pen);
void face_spider_asleep(Pen& pen);
void face_dark_hero(Pen& pen);
void face_dark_melena(Pen& pen);
void face_dark_win(Pen& pen);

// The explosion spans all three cells of a row: one blast, cut by the message window into faces.
void draw_explosion(Pen& pen);

}  // namespace face_art
