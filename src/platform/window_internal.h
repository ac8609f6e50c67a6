// What the platform's start-up shares with the window and its message queue.
#pragma once

#include "platform/device.h"

// Puts the chosen devices behind the window, key and clock calls.
void use_device(const Device& chosen);
// Destroys the window without telling its procedure, as the platform stops.
void drop_window();
// How many window pixels the picture presented last gives each pixel of the logical screen.
int32_t picture_magnification();
