// The handler of maps whose scripts are still to be written: every case does nothing.
#include "events/scripts/scripts.h"

#include "events/script_kit.h"

int no_events(int16_t case_number, EventCommand& command) {
    if (case_number < 0) end_script(command);
    return 0;
}
