// Drawing the field: the tiles around the leader, the warp transition, the objects and the party.
#pragma once

int draw_map();
int draw_map_event();
int draw_sprites();
