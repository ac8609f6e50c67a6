// The title scene. Its picture and choices come with the title's own work; for now it only holds the place.
#include "screens/title_scene.h"

int title_frame() { return 0; }
int load_title_resources() { return 0; }
int release_title_resources() { return 0; }
