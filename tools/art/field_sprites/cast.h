// The story's people and the extras drawn onto them.
#pragma once

#include "art/canvas.h"
#include "art/field_sprites/person.h"

namespace field_art {

Person hero();
Person melena();
Person win();
Person hermit();
Person god();
Person slayer();
Person rozal();
Person alsia();
Person shadow_of(Person p);

// The legendary sword, stuck point-first in the top of a head.
void sword_in_head(const Pen& pen, const Frame& f);

void bandage(const Pen& pen, const Frame& f);

// アルシア's round pale collar with its red brooch, and the red tie of her bun.
void collar_and_hair_tie(const Pen& pen, const Frame& f);

// ゴッド's laurel, a row of leaves across the front of his perm.
void laurel(const Pen& pen, const Frame& f);

// The old master's handsome twinkle.
void twinkle(const Pen& pen, int frame);

}  // namespace field_art
