// Rewrites a C++ source so that every ordinary narrow literal holding non-ASCII text holds its
// Shift-JIS bytes as escapes, for compilers without a Shift-JIS execution character set.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Turns UTF-8 text into the bytes the game stores; nothing when a character has no such bytes.
using TextEncoder = std::function<std::optional<std::string>(std::string_view utf8)>;

struct RewriteResult {
    std::string text;   // the rewritten source, line for line the same as the input
    std::string error;  // "line: message" of the first fault, empty when the rewrite succeeded
};

RewriteResult rewrite_literals(std::string_view source, const TextEncoder& encode);
