// The driver's state report for the page, so that a test in the browser reads where the game is rather
// than guessing it from the picture.
#include "driver/state_report.h"

#include <emscripten.h>

#include <string>

extern "C" EMSCRIPTEN_KEEPALIVE const char* rozal_state() {
    static std::string report;
    report = state_report();
    return report.c_str();
}
