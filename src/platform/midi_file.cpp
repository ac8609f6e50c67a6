// Standard MIDI Files read into one time-ordered list of channel events, timed in sample frames.
#include "platform/midi_file.h"

#include <algorithm>

namespace {

// Turns the bytes of a MIDI file into events stamped with sample frames. parse_midi checks the
// header and has read_track append each track's events, stamped in ticks, to one shared list; it
// then sorts that list by tick and walks it once, converting ticks to frames under the tempo in
// force. Reads go through a bounds-checked cursor whose failure flag stays set, so callers can
// make several reads and test once.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool failed = false;

    uint8_t byte() {
        if (at >= size) {
            failed = true;
            return 0;
        }
        return data[at++];
    }
    uint32_t big_endian(int bytes) {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | byte();
        return value;
    }
    // Each byte gives seven bits, high group first, and a clear top bit ends the number: 0x81 0x48
    // is 1 << 7 | 0x48, or 200. A fourth byte that still asks for more is a failure.
    uint32_t variable_length() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b = byte();
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80)) return value;
        }
        failed = true;
        return value;
    }
    void skip(uint32_t count) {
        // Compared with what is left rather than by adding to the position, which could wrap; the
        // position never passes size, so the subtraction cannot.
        if (count > size - at) {
            failed = true;
            at = size;
        } else {
            at += count;
        }
    }
};

struct TimedEvent {
    uint64_t tick;
    uint32_t order;      // file order, so events at one tick keep their sequence
    uint32_t tempo;      // microseconds per quarter note, for tempo changes; 0 otherwise
    MidiEvent event;
};

// Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other channel
// messages two.
int data_bytes(uint8_t status) {
    uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

bool read_track(Reader& file, uint32_t length, std::vector<TimedEvent>& out, uint64_t& end_tick) {
    if (length > file.size - file.at) return false;
    Reader track{file.data + file.at, length};
    // The outer cursor moves past the whole chunk now, so a track that ends early still leaves it
    // at the next chunk.
    file.at += length;
    uint64_t tick = 0;
    uint8_t running = 0;
    while (track.at < track.size && !track.failed) {
        tick += track.variable_length();
        uint8_t status = track.byte();
        if (track.failed) break;
        if (status < 0x80) {  // running status: this byte is already data
            if (running == 0) return false;
            // Steps back so the byte is read again as data. After 90 3C 40, the bytes 00 3E 40
            // mean a delta of 0 and another 0x90 with data 3E 40.
            track.at -= 1;
            status = running;
        }
        if (status == 0xFF) {
            uint8_t type = track.byte();
            uint32_t size = track.variable_length();
            if (type == 0x51 && size == 3) {
                uint32_t tempo = track.big_endian(3);
                // A tempo of 0 is stored as 1, because 0 in this field marks a channel event.
                out.push_back(TimedEvent{tick, uint32_t(out.size()), tempo == 0 ? 1 : tempo, {}});
            } else {
                track.skip(size);
            }
            if (type == 0x2F) break;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            track.skip(track.variable_length());
            continue;
        }
        if (status >= 0xF0) return false;
        running = status;
        MidiEvent event{0, status, track.byte(), 0};
        if (data_bytes(status) == 2) event.data2 = track.byte();
        event.data1 &= 0x7F;
        event.data2 &= 0x7F;
        out.push_back(TimedEvent{tick, uint32_t(out.size()), 0, event});
    }
    // The longest track sets the song's end, even when its last tick carries no channel event.
    end_tick = std::max(end_tick, tick);
    return !track.failed;
}

}  // namespace

bool parse_midi(const uint8_t* data, size_t size, MidiSong& song) {
    // Events are added only after the last check, so a false return leaves the song empty.
    song = MidiSong{};
    Reader file{data, size};
    if (file.big_endian(4) != 0x4D546864 /* MThd */) return false;
    uint32_t header_length = file.big_endian(4);
    uint16_t format = uint16_t(file.big_endian(2));
    uint16_t tracks = uint16_t(file.big_endian(2));
    uint16_t division = uint16_t(file.big_endian(2));
    if (file.failed || header_length < 6 || format > 1 || tracks == 0 || division == 0) return false;
    file.skip(header_length - 6);
    std::vector<TimedEvent> timed;
    uint64_t end_tick = 0;
    for (uint16_t t = 0; t < tracks; ++t) {
        uint32_t id = file.big_endian(4);
        uint32_t length = file.big_endian(4);
        if (file.failed) return false;
        if (id != 0x4D54726B /* MTrk */) {
            file.skip(length);
            continue;
        }
        if (!read_track(file, length, timed, end_tick)) return false;
    }
    // Tracks were appended one after another; a stable sort keeps that order within a tick, so a
    // tempo change in the first track precedes later tracks' notes at the same tick.
    std::stable_sort(timed.begin(), timed.end(), [](const TimedEvent& a, const TimedEvent& b) { return a.tick < b.tick; });

    // Ticks to frames through the tempo map (or a fixed SMPTE rate).
    bool smpte = division & 0x8000;
    double seconds_per_tick_smpte = 0;
    if (smpte) {
        // The high byte is a negative frame rate: 0xE728 gives 25 frames of 40 ticks, so a tick
        // lasts 0.001 s and tempo events have no effect.
        int frames_per_second = -int8_t(division >> 8);
        int ticks_per_frame = division & 0xFF;
        if (frames_per_second <= 0 || ticks_per_frame == 0) return false;
        seconds_per_tick_smpte = 1.0 / (double(frames_per_second) * ticks_per_frame);
    }
    double seconds = 0;
    uint64_t last_tick = 0;
    uint32_t tempo = 500000;
    // Has to run before tempo changes, so that the elapsed ticks are charged at the old tempo.
    // With division 480 and the default tempo, 480 ticks add 0.5 s, which is frame 22050.
    auto advance = [&](uint64_t tick) {
        double per_tick = smpte ? seconds_per_tick_smpte : tempo / 1e6 / division;
        seconds += double(tick - last_tick) * per_tick;
        last_tick = tick;
    };
    for (const TimedEvent& timed_event : timed) {
        advance(timed_event.tick);
        if (timed_event.tempo != 0) {
            tempo = timed_event.tempo;
            continue;
        }
        MidiEvent event = timed_event.event;
        // The cap keeps the value below 2^32, where the conversion to uint32_t is still defined.
        event.frame = uint32_t(std::min(seconds * music_sample_rate, 4.0e9));
        song.events.push_back(event);
    }
    advance(end_tick);
    song.length_frames = uint32_t(std::min(seconds * music_sample_rate, 4.0e9));
    return true;
}
