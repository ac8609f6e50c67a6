// A small writer of one-line JSON for the driver's answers; game text goes out as UTF-8.
#include "driver/json_writer.h"

#include "platform/platform.h"

#include <cstdio>
#include <cstring>

// Builds one JSON text in out_, with need_comma_ carrying the punctuation from call to call. Each
// value or opening bracket first goes through separate(), which adds the comma and the key, if
// any. An opening clears the flag for its first child and a closing sets it for the next sibling,
// so number("a", 1) followed by an array "b" of 2 and 3 gives "a":1,"b":[2,3]. Callers must pair
// begin and end calls themselves, as nesting is not tracked.
void JsonWriter::separate(const char* key) {
    if (need_comma_) out_ += ',';
    if (key != nullptr) {
        quoted(key);
        out_ += ':';
    }
    need_comma_ = true;
}

void JsonWriter::quoted(const char* utf8) {
    out_ += '"';
    for (const char* c = utf8; *c != '\0'; ++c) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and fall into the
        // control-character branch.
        unsigned char byte = static_cast<unsigned char>(*c);
        if (byte == '"' || byte == '\\') {
            out_ += '\\';
            out_ += char(byte);
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out_ += escaped;
        } else {
            out_ += char(byte);
        }
    }
    out_ += '"';
}

JsonWriter& JsonWriter::begin_object(const char* key) {
    separate(key);
    out_ += '{';
    need_comma_ = false;
    return *this;
}

JsonWriter& JsonWriter::end_object() {
    out_ += '}';
    need_comma_ = true;
    return *this;
}

JsonWriter& JsonWriter::begin_array(const char* key) {
    separate(key);
    out_ += '[';
    need_comma_ = false;
    return *this;
}

JsonWriter& JsonWriter::end_array() {
    out_ += ']';
    need_comma_ = true;
    return *this;
}

JsonWriter& JsonWriter::number(const char* key, int64_t value) {
    separate(key);
    out_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::number(int64_t value) { return number(nullptr, value); }

JsonWriter& JsonWriter::boolean(const char* key, bool value) {
    separate(key);
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::text(const char* key, const char* ascii) {
    separate(key);
    quoted(ascii);
    return *this;
}

JsonWriter& JsonWriter::game_text(const char* key, const char* shift_jis) {
    // The buffer can be local because quoted() copies its bytes into out_ before this returns.
    char utf8[512];
    shift_jis_to_utf8(shift_jis, utf8, sizeof utf8);
    return text(key, utf8);
}

JsonWriter& JsonWriter::game_text(const char* shift_jis) { return game_text(nullptr, shift_jis); }
