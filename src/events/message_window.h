// The message window: three lines wiped in from the top, up to three faces, and the yes/no box with the gold.
#pragma once

int draw_message_window();
