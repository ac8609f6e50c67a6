// The title scene.
#pragma once

int title_frame();
int load_title_resources();
int release_title_resources();
