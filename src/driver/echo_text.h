// Words of the driver's input repeated in its answers, so an answer is always one line of valid UTF-8.
#pragma once

#include <string>

// The word with every byte that is a control character or not part of a well-formed UTF-8 sequence
// replaced by U+FFFD.
std::string echo_text(const std::string& word);
