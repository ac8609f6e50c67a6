// The guardians that stand on the maps, drawn as the creatures they are fought as.
#pragma once

#include "art/field_sprites/frame.h"
#include "art/picture.h"

namespace field_art {

// An enemy's battle picture and its size in battle cells.
struct BattlePicture {
    void (*draw)(Pic&);
    int columns, rows;
};

// The battle picture shrunk to fit the frame, standing on its floor; it rises a pixel in frame 1.
void draw_guardian(const Pen& pen, int frame, const BattlePicture& picture);

}  // namespace field_art
