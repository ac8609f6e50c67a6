// A small writer of one-line JSON for the driver's answers; game text goes out as UTF-8.
#pragma once

#include <cstdint>
#include <string>

class JsonWriter {
public:
    JsonWriter& begin_object(const char* key = nullptr);
    JsonWriter& end_object();
    JsonWriter& begin_array(const char* key = nullptr);
    JsonWriter& end_array();
    JsonWriter& number(const char* key, int64_t value);
    JsonWriter& number(int64_t value);
    JsonWriter& boolean(const char* key, bool value);
    JsonWriter& text(const char* key, const char* ascii);
    // Shift-JIS game text, written as UTF-8.
    JsonWriter& game_text(const char* key, const char* shift_jis);
    JsonWriter& game_text(const char* shift_jis);
    const std::string& result() const { return out_; }

private:
    void separate(const char* key);
    void quoted(const char* utf8);
    std::string out_;
    bool need_comma_ = false;
};
