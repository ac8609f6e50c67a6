// The field menu. Its pages arrive with the menu's own work; until then it closes at once.
#include "menu/field_menu.h"

void open_field_menu(const Surface&, const Surface&, const Surface&, const Surface&, const Surface&) {}

int run_field_menu_frame() { return -1; }
