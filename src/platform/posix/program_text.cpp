// The program's own text on hosts where standard output is always where the player looks.
#include "platform/platform.h"

FILE* open_program_text() { return stdout; }

void close_program_text(FILE* text) { std::fflush(text); }
