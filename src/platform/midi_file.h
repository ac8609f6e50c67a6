// Standard MIDI Files read into one time-ordered list of channel events, timed in sample frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr uint32_t music_sample_rate = 44100;

struct MidiEvent {
    uint32_t frame;  // when, in frames of music_sample_rate from the start
    uint8_t status;  // channel message status byte (0x80..0xEF)
    uint8_t data1;
    uint8_t data2;
};

struct MidiSong {
    std::vector<MidiEvent> events;
    uint32_t length_frames = 0;  // the end of the longest track
};

// Reads a format 0 or 1 file; false when it is not one or is cut short. Never reads past size.
bool parse_midi(const uint8_t* data, size_t size, MidiSong& song);
