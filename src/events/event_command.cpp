// The one record every event command passes through.
#include "events/event_command.h"

EventCommand event_command;

void clear_command() { event_command = EventCommand{}; }
