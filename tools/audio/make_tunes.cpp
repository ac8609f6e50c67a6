// Writes the game's eleven tunes as General MIDI files: make_tunes FOLDER
//
// Every tune is written out below as text, one string per voice and section, and the small engine
// at the top turns that text into notes and the notes into a Standard MIDI File (format 1, one track
// per voice after a tempo track).
//
// Melody lines: notes like "C5q", "F#4e.", "Bb3h", rests "rq", chords "[C4E4G4]h"; durations
// w h q e s t (whole .. 32nd), "." dots, "3" makes a triplet; after the duration "~" ties into the
// next note of the same pitch, "!" accents, "?" softens, "'" shortens (staccato). "|" is a bar line
// and must fall on one. A leading "*" marks a note that is meant to leave the key or clash with the
// chord; every other note must be in the key and, on the strong beats, belong to the chord.
// "pp p mp mf f ff" set the loudness from there on.
//
// Accompaniment patterns are played over each chord of a section: the same durations and marks,
// with the pitch replaced by 0..9 (the n-th chord tone upwards from the pattern's floor), A (the
// whole chord), R (the bass note, within one octave above the floor), V (the fifth above R),
// U (R an octave up), L (the fifth below R), T (the third above R), W (a scale step leading to the
// next chord's bass), "-" (a rest); "[012]" sounds several at once. The pattern starts again on
// every chord and is cut where the chord ends.
//
// Chord lines: "C | Am F | G7 | *Bb" — bars split evenly between their chords; "*" marks a chord
// that leaves the key, "N" is no chord (patterns rest).
//
// Drums: one groove per bar, each a grid per instrument ("x" hit, "X" accent, "o" ghost).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Turns tunes written as text into MIDI files, with all times counted in ticks, 480 to a quarter
// note. Each tune function builds a Song: first its sections, whose chords are parsed and checked
// against the key at once, then its form, then its tracks, which hold one part per section name.
// midi_file calls render for each track; render walks the form and hands each part to the renderer
// for lines, patterns or drums, which append notes to one list. Those notes become events, the
// events chunks, and main writes the bytes. A mistake in the text throws and ends the run.
constexpr int ppq = 480;

// Throws instead of returning an error, so a slip deep in a tune's text reaches the catch in main,
// which prints the message and exits with 1. As it never returns, functions such as Song::find may
// end on it without a return value.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// Empty parts are kept: "a||b" gives three parts, and a text that ends in the separator gets an
// empty last one. Song::section counts bars this way, so a stray bar line shows up as a bar
// without chords and is refused there.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

// Runs of blanks count as one and no empty word comes out, so callers may look at the first
// character of a word without a test. It splits melodies, patterns and chords, and also lists of
// section names such as "A A2 B".
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::string current;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t') {
            if (!current.empty()) out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

// The remainder of a negative number is negative in C++, hence the second step: -1 gives -1, then
// 11. Differences of pitches can therefore be passed in as they are.
int mod12(int v) { return ((v % 12) + 12) % 12; }

// ---------------------------------------------------------------- pitches, durations, chords

// "C" "F#" "Bb" at the front of text; returns the pitch class and how many characters it used.
bool read_pitch_class(std::string_view text, int& pc, size_t& used) {
    // Indexed by the letter's distance from A, so C, at index 2, is pitch class 0.
    static const int letters[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    // On failure pc and used keep the values they had.
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return false;
    pc = letters[text[0] - 'A'];
    used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pc += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Cb comes to -1 and B# to 12 before this; wrapped, they are 11 and 0.
    pc = mod12(pc);
    return true;
}

// "F#4" -> 66 (C4 is middle C, 60).
int note_number(std::string_view text) {
    int pc = 0;
    size_t used = 0;
    // A name whose octave is missing, such as "F#", has used up the whole text here and is refused
    // before the digit is read.
    if (!read_pitch_class(text, pc, used) || used >= text.size()) fail("bad note '" + std::string(text) + "'");
    int octave = text[used] - '0';
    if (octave < 0 || octave > 9 || used + 1 != text.size()) fail("bad octave in '" + std::string(text) + "'");
    // The accidental moves the note, not the octave: B#3 is C4, Cb4 is B3.
    int natural = 0;
    read_pitch_class(text.substr(0, 1), natural, used);
    // Both pitch classes are already wrapped, so the difference may be off by an octave and is
    // brought back to -1, 0 or +1. For B#3 it is 0 - 11 = -11, which becomes 1, and the result is
    // 48 + 11 + 1 = 60. For Cb4 it is 11 - 0 = 11, which becomes -1, giving 59.
    int shift = pc - natural;
    if (shift > 6) shift -= 12;
    if (shift < -6) shift += 12;
    // Octave 9 can pass 127 here, as A9 gives 129. The range is not tested until render has
    // collected the whole track, after any transposing.
    return 12 * (octave + 1) + natural + shift;
}

// What follows the pitch in a token. Lines and patterns share it, so a mark means the same in
// both, except that render_pattern makes no use of the tie.
struct Marks {
    int ticks = 0;
    bool tie = false;
    int accent = 0;  // +1 accented, -1 softened
    bool staccato = false;
};

// A duration with its marks, the tail of a note or pattern token.
Marks read_duration(std::string_view text, const std::string& token) {
    Marks m;
    if (text.empty()) fail("no duration in '" + token + "'");
    switch (text[0]) {
        case 'w': m.ticks = 4 * ppq; break;
        case 'h': m.ticks = 2 * ppq; break;
        case 'q': m.ticks = ppq; break;
        case 'e': m.ticks = ppq / 2; break;
        case 's': m.ticks = ppq / 4; break;
        case 't': m.ticks = ppq / 8; break;
        default: fail("bad duration in '" + token + "'");
    }
    // The order is fixed: the letter, then a dot, then the triplet digit, then the marks. A dot
    // after the 3 would be read as a bad mark.
    size_t i = 1;
    if (i < text.size() && text[i] == '.') {
        // Dots and triplets stay exact whole numbers at 480 ticks a quarter: even the 32nd, 60
        // ticks, gives 90 dotted and 40 as a triplet. Changing ppq to a value that divides less
        // well would round here, and bars would no longer add up.
        m.ticks = m.ticks * 3 / 2;
        ++i;
    }
    if (i < text.size() && text[i] == '3') {
        m.ticks = m.ticks * 2 / 3;
        ++i;
    }
    // Marks may come in any order and number; of "!" and "?" the later one wins.
    for (; i < text.size(); ++i) {
        switch (text[i]) {
            case '~': m.tie = true; break;
            case '!': m.accent = 1; break;
            case '?': m.accent = -1; break;
            case '\'': m.staccato = true; break;
            default: fail("bad mark in '" + token + "'");
        }
    }
    return m;
}

// The whole token must match, so a note is not mistaken for a loudness: the marks are lower case
// and the note letters upper case. When it returns false, velocity is unchanged and the caller
// goes on to read the token as a note.
bool read_dynamic(const std::string& token, int& velocity) {
    static const std::map<std::string, int> levels = {{"pp", 40}, {"p", 54}, {"mp", 68}, {"mf", 82}, {"f", 98}, {"ff", 114}};
    auto found = levels.find(token);
    if (found == levels.end()) return false;
    velocity = found->second;
    return true;
}

// Root and bass are pitch classes from 0 to 11, without an octave; voicing and bass_note place
// them above a floor later. A chord made by default has none set, which makes patterns rest and
// lets melodies play freely over it.
struct Chord {
    bool none = true;
    bool marked = false;
    int root = 0;
    int bass = 0;               // pitch class under the chord (the slash note, else the root)
    std::vector<int> intervals;  // from the root, third first and fifth second
    std::string name;

    // Compares pitch classes, so the ninth, written as 14, matches the note two semitones above
    // the root in whatever octave it lies.
    bool tone(int pc) const {
        if (none) return false;
        for (int iv : intervals)
            if (mod12(root + iv) == mod12(pc)) return true;
        return false;
    }
    // Also accepts the slash note, even if it is foreign to the chord. Melodies are tested with
    // this one, while voicing uses tone, so a foreign bass is not doubled in the upper voices.
    bool has(int pc) const { return tone(pc) || (!none && mod12(pc) == bass); }
};

Chord parse_chord(const std::string& token) {
    // Entry 0 is the root itself. render_pattern takes entry 1 as the third and entry 2 as the
    // fifth without a test, so a new quality needs at least three intervals in this order. In the
    // suspended chords entry 1 is the fourth or second instead.
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},           {"7", {0, 4, 7, 10}},       {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},     {"dim", {0, 3, 6}},         {"m7b5", {0, 3, 6, 10}},    {"dim7", {0, 3, 6, 9}},
        {"aug", {0, 4, 8}},        {"sus4", {0, 5, 7}},        {"sus2", {0, 2, 7}},        {"7sus4", {0, 5, 7, 10}},
        {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},   {"6", {0, 4, 7, 9}},        {"m6", {0, 3, 7, 9}},
        {"9", {0, 4, 7, 10, 14}},  {"m9", {0, 3, 7, 10, 14}},  {"maj9", {0, 4, 7, 11, 14}}};
    Chord chord;
    chord.name = token;
    std::string_view text = token;
    if (text == "N") return chord;
    chord.none = false;
    // The star must go before the root is read. It only sets the flag; the chord is parsed like
    // the others, so "*Db" has root 1 and a major triad.
    if (!text.empty() && text[0] == '*') {
        chord.marked = true;
        text.remove_prefix(1);
    }
    size_t used = 0;
    if (!read_pitch_class(text, chord.root, used)) fail("bad chord '" + token + "'");
    text.remove_prefix(used);
    // The bass is the root unless a slash follows. For "Cm/Eb" the root is 0, the bass becomes 3,
    // and the text is cut back to "m" before the quality is looked up.
    chord.bass = chord.root;
    size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        if (!read_pitch_class(text.substr(slash + 1), chord.bass, used) || slash + 1 + used != text.size())
            fail("bad bass in chord '" + token + "'");
        text = text.substr(0, slash);
    }
    auto quality = qualities.find(std::string(text));
    if (quality == qualities.end()) fail("unknown chord quality in '" + token + "'");
    chord.intervals = quality->second;
    return chord;
}

// ---------------------------------------------------------------- keys and metres

struct Key {
    // A pitch class, with C as 0; D major is therefore 2, false, 2. The signature is not worked
    // out from the tonic, so both have to be changed together.
    int tonic;
    bool minor;
    int signature;  // sharps (+) or flats (-) for the key-signature event

    // The seven notes the bass walks on.
    std::vector<int> scale() const {
        // In minor this is the natural scale. approach walks on it, so the bass steps do not use
        // the raised sixth and seventh that allows() admits.
        std::vector<int> steps = minor ? std::vector<int>{0, 2, 3, 5, 7, 8, 10} : std::vector<int>{0, 2, 4, 5, 7, 9, 11};
        for (int& s : steps) s = mod12(s + tonic);
        return steps;
    }
    // What a melody may use unmarked: in minor also the raised sixth and seventh.
    bool allows(int pc) const {
        // Song::section tests chords with this as well as melodies. In A minor the two extra notes
        // are F# (9 + 9 wraps to 6) and G# (9 + 11 wraps to 8), which is why an E major chord
        // needs no star there.
        std::vector<int> steps = scale();
        if (minor) {
            steps.push_back(mod12(tonic + 9));
            steps.push_back(mod12(tonic + 11));
        }
        return std::find(steps.begin(), steps.end(), mod12(pc)) != steps.end();
    }
};

// The bar length and the strong beats, both in ticks, follow from these two numbers, and the
// renderers and checks take them from here.
struct Meter {
    int beats;
    int unit;
    // 4/4 gives 4 * 4 * 480 / 4 = 1920 ticks; 3/4 and 6/8 both give 1440.
    int bar() const { return beats * 4 * ppq / unit; }
    // Where the melody has to agree with the harmony: each half of a 4/4 or 6/8 bar, else the downbeat.
    int strong() const {
        // Compound time is tested first. In 6/8 the step is a dotted quarter, 720 ticks; in 4/4 it
        // is a half, 960; in 3/4 it is the whole bar, 1440, so only downbeats count there.
        if (unit == 8 && beats % 3 == 0) return 3 * ppq / 2;
        if (beats == 4) return 2 * ppq;
        return bar();
    }
};

// ---------------------------------------------------------------- instruments and drums

namespace gm {
// These values go out unchanged in the program-change message, which counts from 0. Printed
// General MIDI lists usually count from 1, so the flute, 73 here, is number 74 in them.
enum Program {
    piano = 0, harpsichord = 6, celesta = 8, glockenspiel = 9, xylophone = 13, tubular_bells = 14,
    drawbar_organ = 16, church_organ = 19, nylon_guitar = 24, overdriven_guitar = 29, acoustic_bass = 32,
    finger_bass = 33, picked_bass = 34, fretless_bass = 35, violin = 40, contrabass = 43, tremolo_strings = 44,
    pizzicato = 45, harp = 46, timpani = 47, strings = 48, slow_strings = 49, choir = 52, voice_oohs = 53,
    orchestra_hit = 55, trumpet = 56, french_horn = 60, brass = 61, oboe = 68, english_horn = 69, bassoon = 70,
    clarinet = 71, flute = 73, pan_flute = 75,
};
}

// The keys of the General MIDI percussion map, which apply on channel index 9; the drum tracks
// below are given that channel. The lookup happens at each hit of a grid.
int drum_note(const std::string& name) {
    static const std::map<std::string, int> kit = {
        {"kick", 36},  {"stick", 37},  {"snare", 38}, {"clap", 39},  {"tom4", 41},  {"hat", 42},   {"tom3", 45},
        {"pedal", 44}, {"open", 46},   {"tom2", 47},  {"tom1", 50},  {"crash", 49}, {"ride", 51},  {"bell", 53},
        {"tamb", 54},  {"splash", 55}, {"crash2", 57}, {"wood", 76}, {"lowwood", 77}, {"mtri", 80}, {"tri", 81}};
    auto found = kit.find(name);
    if (found == kit.end()) fail("unknown drum '" + name + "'");
    return found->second;
}

// One bar of drums: instrument name and its grid, spread evenly over the bar.
using Groove = std::vector<std::pair<std::string, std::string>>;

// Lays two bars on top of each other. The grids need not have the same number of steps, as each is
// spread over the bar by itself, and midi_file merges two hits of one drum at the same tick into
// the louder.
Groove with(const Groove& a, const Groove& b) {
    Groove both = a;
    both.insert(both.end(), b.begin(), b.end());
    return both;
}

// A phrase of drums: its first bar, the body, and the bar that leads into whatever comes next.
std::vector<Groove> phrase(int bars, const Groove& first, const Groove& body, const Groove& last) {
    std::vector<Groove> out;
    // The first bar is tested before the last, so a phrase of one bar gets the opening and not the
    // lead-out. For 8 bars the result is the opening, six times the body, then the lead-out.
    for (int i = 0; i < bars; ++i) out.push_back(i == 0 ? first : i == bars - 1 ? last : body);
    return out;
}

// ---------------------------------------------------------------- songs

struct Note {
    // Ticks from the beginning of the tune, as the renderers add the section's offset before
    // storing a note. The length is what sounds, already shortened by the gate.
    int start;
    int length;
    int pitch;
    int velocity;
};

// The stretch of a section in which one chord holds. Song::section lays the slots end to end from
// tick 0 until the section is full, so each tick of it belongs to exactly one slot; the chord
// check of a melody depends on that.
struct Slot {
    int start;  // from the start of the section
    int length;
    Chord chord;
};

struct Section {
    std::string name;
    int bars = 0;
    std::vector<Slot> slots;
};

// What one track plays in one section. The kind decides which of the fields are read: a line uses
// text and transpose, a pattern uses text, last and floor, drums use the grooves alone.
struct Part {
    enum Kind { Line, Pattern, Drums } kind = Line;
    std::string text;          // the line, or the pattern for every chord
    std::string last;          // pattern for the section's final chord, if different
    // A MIDI note number; the lowest chord tone a pattern may take with a digit or A, and the
    // lowest place for the bass note.
    int floor = 0;             // pattern register
    // Added before the checks, so it is the moved notes that must fit the key and chords of the
    // section.
    int transpose = 0;         // semitones added to a line
    std::vector<Groove> grooves;
};

// Sent once at the start of the track as controller values, so each belongs in 0 to 127, and 64 is
// the middle for pan. The tunes fill it by position: volume, pan, reverb, chorus.
struct Mix {
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    int chorus = 0;
};

// One voice of the tune. Parts are kept by section name, so a section that returns in the form
// plays the same part again, and one without an entry is silent for this voice. The builder
// methods return the track itself so that calls can be chained.
struct Track {
    std::string name;
    int channel = 0;
    int program = 0;
    Mix mix;
    // Applies to unmarked lengths; a staccato note uses 0.5 in its place.
    double gate = 0.95;  // how much of its written length a note sounds
    std::map<std::string, Part> parts;

    Track& gated(double g) {
        gate = g;
        return *this;
    }
    // Gives the same text to each section named. A later call for a section, of whatever kind,
    // replaces the part set before, so one track can play a line in one section and a pattern in
    // another.
    Track& line(const std::string& sections, const std::string& text, int transpose = 0) {
        for (const std::string& s : words(sections)) parts[s] = Part{Part::Line, text, "", 0, transpose, {}};
        return *this;
    }
    // The floor is written as a note name and converted at once, so a bad name fails while the
    // tune is being built, before rendering starts.
    Track& pattern(const std::string& sections, const std::string& floor, const std::string& text,
                   const std::string& last = "") {
        for (const std::string& s : words(sections)) parts[s] = Part{Part::Pattern, text, last, note_number(floor), 0, {}};
        return *this;
    }
    // One groove for each bar of the section is needed; render_drums compares the counts when the
    // track is rendered.
    Track& beat(const std::string& sections, const std::vector<Groove>& grooves) {
        for (const std::string& s : words(sections)) parts[s] = Part{Part::Drums, "", "", 0, 0, grooves};
        return *this;
    }
};

// The tunes fill the first members by position and leave sections, form and tracks empty. File,
// meter and key must be set before section() is called, because it uses them straight away for
// lengths, checks and messages.
struct Song {
    std::string file;
    int tempo;  // quarter notes per minute
    Meter meter;
    Key key;
    std::vector<Section> sections;
    // Section names in playing order; a name may come more than once.
    std::vector<std::string> form;
    std::deque<Track> tracks;  // stable references while a tune is being written

    void section(const std::string& name, const std::string& chords) {
        Section s;
        s.name = name;
        std::vector<std::string> bars = split(chords, '|');
        s.bars = int(bars.size());
        // Lives across bar lines, so "%" at the start of a bar repeats the last chord of the bar
        // before. At the very start of a section it is still a chord with none set, and "%" there
        // means a rest.
        Chord previous;
        for (int b = 0; b < s.bars; ++b) {
            std::vector<std::string> names = words(bars[size_t(b)]);
            // Each chord of a bar gets the same share, and that share must be a whole number of
            // ticks. Two chords in a 4/4 bar get 960 each. An empty bar fails here too, before the
            // division.
            if (names.empty() || meter.bar() % int(names.size()) != 0)
                fail(file + " " + name + ": bar " + std::to_string(b + 1) + " cannot share its chords evenly");
            int length = meter.bar() / int(names.size());
            for (size_t i = 0; i < names.size(); ++i) {
                Chord chord = names[i] == "%" ? previous : parse_chord(names[i]);
                // Chord tones and bass must all be in the key unless the chord is starred. The
                // test uses allows(), so the raised sixth and seventh of a minor key pass.
                if (!chord.none && !chord.marked) {
                    for (int iv : chord.intervals)
                        if (!key.allows(chord.root + iv) || !key.allows(chord.bass))
                            fail(file + " " + name + ": chord " + chord.name + " leaves the key unmarked");
                }
                s.slots.push_back(Slot{b * meter.bar() + int(i) * length, length, chord});
                previous = chord;
            }
        }
        sections.push_back(s);
    }
    // The tracks are written to the file in the order of these calls. The channel should differ
    // between the tracks of a tune, since program and volume are set per channel and not per
    // track.
    Track& track(const std::string& name, int program, Mix mix, int channel) {
        tracks.push_back(Track{name, channel, program, mix, 0.95, {}});
        return tracks.back();
    }
    // Returns a reference into the vector, which stays valid only while no section is added;
    // rendering starts after the tune is complete. If a name were used twice, the first section
    // would be found.
    const Section& find(const std::string& name) const {
        for (const Section& s : sections)
            if (s.name == name) return s;
        fail(file + ": no section " + name);
    }
    // Counts a section as often as the form names it. Three sections of 8 bars in 4/4 make 24 *
    // 1920 = 46080 ticks, the place where midi_file ends each track.
    int length() const {
        int bars = 0;
        for (const std::string& name : form) bars += find(name).bars;
        return bars * meter.bar();
    }
};

// ---------------------------------------------------------------- from text to notes

struct Where {
    // References, not copies: a Where is made for one section in render and used only during that
    // call.
    const Song& song;
    const Track& track;
    const Section& section;
    std::string context() const { return song.file + " " + track.name + " " + section.name; }
};

// The pitches of a chord upwards from floor: index 0 is the lowest chord tone at or above it.
std::vector<int> voicing(const Chord& chord, int floor, int count) {
    std::vector<int> out;
    // Takes chord tones only, not a foreign slash note. From A3, 57, the chord Fmaj7 gives 57, 60,
    // 64, that is A, C and E. The stop at 128 means that fewer than count may come back for a high
    // floor.
    for (int p = floor; int(out.size()) < count && p < 128; ++p)
        if (chord.tone(p)) out.push_back(p);
    return out;
}

// The number of different pitch classes, which tells the pattern letter A how far up to go so that
// each tone sounds once: 3 for a triad, 5 for a ninth chord.
int distinct_tones(const Chord& chord) {
    std::vector<int> pcs;
    for (int iv : chord.intervals)
        if (std::find(pcs.begin(), pcs.end(), mod12(chord.root + iv)) == pcs.end()) pcs.push_back(mod12(chord.root + iv));
    return int(pcs.size());
}

// The lowest place for the bass at or above the floor, at most 11 semitones up. With the floor
// C#2, 37, a D is 37 + mod12(2 - 37) = 38, while a C# stays on 37.
int bass_note(const Chord& chord, int floor) { return floor + mod12(chord.bass - floor); }

// A note a scale step beside the next bass note, on the side the bass is coming from.
int approach(const Key& key, int from, int next) {
    std::vector<int> scale = key.scale();
    auto in_scale = [&](int p) { return std::find(scale.begin(), scale.end(), mod12(p)) != scale.end(); };
    // In D major, going from E2 (40) up to A2 (45), 44 is not in the scale, so the step is 43.
    // Going from B2 (47) down to F#2 (42), it is 43 from above. If both chords share the bass
    // note, the step comes from below.
    int below = next - 1, above = next + 1;
    while (!in_scale(below)) --below;
    while (!in_scale(above)) ++above;
    return from <= next ? below : above;
}

// Makes loudness a little uneven, but the same on each run, as the numbers follow from the seed
// alone. One object serves a whole track, so adding or removing a note changes the small variation
// of the notes rendered after it.
struct Velocity {
    uint32_t seed;
    int shape(int base, int accent, int start, const Meter& meter) {
        seed = seed * 1103515245u + 12345u;
        // Picks one of 0 to 6 from the upper bits and shifts it to -3 to 3.
        int jitter = int((seed >> 16) % 7) - 3;
        // Start is counted from the section, and sections begin on a bar line, so this finds the
        // true downbeats. A downbeat gains 6, another strong beat 3.
        int metric = start % meter.bar() == 0 ? 6 : start % meter.strong() == 0 ? 3 : 0;
        // An accented mf note on a downbeat gets 82 + 14 + 6 = 102, give or take 3. The lower
        // limit is 1 because a note-on with velocity 0 means note-off in MIDI.
        return std::clamp(base + accent * 14 + metric + jitter, 1, 127);
    }
};

// A quarter at the usual gate sounds for 456 of its 480 ticks. No note gets shorter than 30 ticks,
// so even the briefest has some time between its on and off.
int sounding(int ticks, double gate) { return std::max(ppq / 16, int(ticks * gate)); }

// Works in three passes: read the text into written notes, check these against key and chords,
// then append them to out. Notes cannot go out while reading, because a tie may still lengthen
// one, and the checks need the written length rather than the gated one.
void render_line(const Where& at, const Part& part, int offset, Velocity& vel, std::vector<Note>& out) {
    const Meter& meter = at.song.meter;
    const int end = at.section.bars * meter.bar();
    // Starts at the value of mf in each section, so a loudness set in one section does not carry
    // over to the next.
    int base = 82;
    int time = 0;
    struct Written {
        int start, length, pitch, accent, base;
        bool marked;
        double gate;
    };
    std::vector<Written> notes;
    // Indexes are used because notes may move in memory when the vector grows.
    std::vector<int> open_ties;  // index into notes of a note tied into the next
    for (const std::string& token : words(part.text)) {
        if (token == "|") {
            // A bar line takes no time; it only proves that the notes so far fill whole bars, so a
            // wrong duration is reported near the spot where it was written.
            if (time % meter.bar() != 0) fail(at.context() + ": bar line off the bar at tick " + std::to_string(time));
            continue;
        }
        if (read_dynamic(token, base)) continue;
        std::string_view text = token;
        bool marked = false;
        if (text[0] == '*') {
            marked = true;
            text.remove_prefix(1);
        }
        // Stays empty for a rest, which then adds no note but still moves time on.
        std::vector<int> pitches;
        if (text[0] == 'r') {
            text.remove_prefix(1);
        } else if (text[0] == '[') {
            size_t close = text.find(']');
            if (close == std::string_view::npos) fail(at.context() + ": unclosed chord '" + token + "'");
            std::string_view inside = text.substr(1, close - 1);
            while (!inside.empty()) {
                // A note has at least a letter and an octave, so the search for the next capital
                // starts at 2. "C4Eb4G4" is cut into C4, Eb4 and G4.
                size_t n = 2;
                while (n < inside.size() && !(inside[n] >= 'A' && inside[n] <= 'G')) ++n;
                pitches.push_back(note_number(inside.substr(0, n)));
                inside.remove_prefix(n);
            }
            text.remove_prefix(close + 1);
        } else {
            // The pitch runs up to the first duration letter. These are all lower case and none is
            // "b", so they cannot be confused with note names or flats.
            size_t n = 0;
            while (n < text.size() && std::string_view("whqest").find(text[n]) == std::string_view::npos) ++n;
            pitches.push_back(note_number(text.substr(0, n)));
            text.remove_prefix(n);
        }
        Marks m = read_duration(text, token);
        std::vector<int> still_open;
        for (int pitch : pitches) {
            pitch += part.transpose;
            // The second note of a tie is not stored; its ticks go to the first one, which keeps
            // its own accent and loudness. "D5h~ D5q" becomes a single note of 1440 ticks. The
            // comparison is made after transposing, as the stored pitches are transposed too.
            auto tied = std::find_if(open_ties.begin(), open_ties.end(), [&](int index) { return notes[size_t(index)].pitch == pitch; });
            if (tied != open_ties.end()) {
                notes[size_t(*tied)].length += m.ticks;
                // The index has to be saved before the erase, which makes the iterator invalid.
                // This keeps a tie open over three or more notes.
                if (m.tie) still_open.push_back(*tied);
                open_ties.erase(tied);
                continue;
            }
            notes.push_back(Written{time, m.ticks, pitch, m.accent, base, marked, m.staccato ? 0.5 : at.track.gate});
            if (m.tie) still_open.push_back(int(notes.size()) - 1);
        }
        // Ties that were met have been erased, so whatever is left found no partner in this token.
        // A tie into a rest ends here as well.
        if (!open_ties.empty()) fail(at.context() + ": a tie does not reach the same pitch at '" + token + "'");
        open_ties = still_open;
        // Once per token: the notes of a chord begin together and last equally long.
        time += m.ticks;
    }
    if (!open_ties.empty()) fail(at.context() + ": a tie runs off the end of the section");
    // The line must fill its section exactly. The section's length comes from its chords, so this
    // keeps melody and accompaniment together.
    if (time != end)
        fail(at.context() + ": the line lasts " + std::to_string(time) + " ticks, the section " + std::to_string(end));

    // In the key, and on the chord where the harmony is heard.
    for (const Written& n : notes) {
        // The star excuses a note from both the key check and the chord check.
        if (n.marked) continue;
        if (!at.song.key.allows(n.pitch))
            fail(at.context() + ": note " + std::to_string(n.pitch) + " at tick " + std::to_string(n.start) + " leaves the key");
        // Starts at the first strong beat at or after the note's start and visits each one it
        // lasts through. In 4/4 a note at tick 720 rounds up to 960: a quarter reaches past that
        // and is checked, while an eighth ends on 960 and is not.
        for (int t = (n.start + meter.strong() - 1) / meter.strong() * meter.strong(); t < n.start + n.length; t += meter.strong()) {
            for (const Slot& slot : at.section.slots) {
                if (t < slot.start || t >= slot.start + slot.length || slot.chord.none) continue;
                if (!slot.chord.has(n.pitch))
                    fail(at.context() + ": note " + std::to_string(n.pitch) + " is not in " + slot.chord.name +
                         " at bar " + std::to_string(t / meter.bar() + 1));
            }
        }
    }
    // The loudness is shaped by the place within the section, while the stored start includes the
    // offset. The gate is applied only now, after the checks.
    for (const Written& n : notes)
        out.push_back(Note{offset + n.start, sounding(n.length, n.gate), n.pitch, vel.shape(n.base, n.accent, n.start, meter)});
}

// Plays the pattern afresh over each chord slot, so the text stays the same while the pitches
// follow the harmony. The chord passed as following is the first one of the next section; it is
// what W aims at from the last slot.
void render_pattern(const Where& at, const Part& part, const Chord& following, int offset, Velocity& vel,
                    std::vector<Note>& out) {
    const Song& song = at.song;
    int base = 82;
    const std::vector<Slot>& slots = at.section.slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        if (slot.chord.none) continue;
        // Only W looks at this chord; other pattern letters stay within the current one.
        const Chord& next = i + 1 < slots.size() ? slots[i + 1].chord : following;
        std::vector<std::string> tokens = words(i + 1 == slots.size() && !part.last.empty() ? part.last : part.text);
        // Despite its name this is the bass note, so for a slash chord it is not the root. Third
        // and fifth are placed above it by pitch class: for A/C# from the floor C#2 the bass is
        // 37, the fifth E is 37 + mod12(9 + 7 - 1) = 40, and the third is the bass itself.
        int root = bass_note(slot.chord, part.floor);
        int third = root + mod12(slot.chord.root + slot.chord.intervals[1] - slot.chord.bass);
        int fifth = root + mod12(slot.chord.root + slot.chord.intervals[2] - slot.chord.bass);
        int time = 0;
        // Repeats the tokens until the slot is full. Only tokens with a duration move time on, so
        // a pattern must hold at least one.
        for (size_t k = 0; time < slot.length; k = (k + 1) % tokens.size()) {
            const std::string& token = tokens[k];
            // A loudness inside a pattern stays for the slots that follow in this section, until
            // another is read.
            if (read_dynamic(token, base)) continue;
            std::string_view what = std::string_view(token).substr(0, 1);
            if (token[0] == '[') {
                size_t close = token.find(']');
                if (close == std::string::npos) fail(at.context() + ": unclosed '" + token + "'");
                // For a group, what holds the characters between the brackets, and the duration
                // starts two characters beyond its length to step over both. Otherwise the pitch
                // is one character and the duration follows at once.
                what = std::string_view(token).substr(1, close - 1);
            }
            Marks m = read_duration(std::string_view(token).substr(token[0] == '[' ? what.size() + 2 : 1), token);
            // Cuts the last token at the chord's end. Over a chord of 960 ticks a whole note
            // becomes a half, and of eight eighths only the first four are played.
            int length = std::min(m.ticks, slot.length - time);
            std::vector<int> pitches;
            for (char c : what) {
                if (c >= '0' && c <= '9') {
                    // Asks for one tone more than the digit and takes the topmost. From D3, 50, a
                    // D major triad runs 50, 54, 57, 62, so the digit 3 is 62, the root an octave
                    // up.
                    pitches.push_back(voicing(slot.chord, part.floor, c - '0' + 1).back());
                    continue;
                }
                switch (c) {
                    case 'A': {
                        std::vector<int> all = voicing(slot.chord, part.floor, distinct_tones(slot.chord));
                        pitches.insert(pitches.end(), all.begin(), all.end());
                        break;
                    }
                    case 'R': pitches.push_back(root); break;
                    case 'V': pitches.push_back(fifth); break;
                    case 'U': pitches.push_back(root + 12); break;
                    case 'L': pitches.push_back(fifth - 12); break;
                    case 'T': pitches.push_back(third); break;
                    case 'W':
                        // Without a chord to aim at, the fifth is played instead of a step.
                        pitches.push_back(next.none ? fifth : approach(song.key, root, bass_note(next, part.floor)));
                        break;
                    case '-': break;
                    default: fail(at.context() + ": bad pattern token '" + token + "'");
                }
            }
            for (int p : pitches)
                out.push_back(Note{offset + slot.start + time, sounding(length, m.staccato ? 0.5 : at.track.gate), p,
                                   vel.shape(base, m.accent, slot.start + time, song.meter)});
            time += length;
        }
    }
}

// The grids carry their own accents, so the shaping gets an accent of 0 and the level as its base.
void render_drums(const Where& at, const Part& part, int offset, Velocity& vel, std::vector<Note>& out) {
    const Meter& meter = at.song.meter;
    if (int(part.grooves.size()) != at.section.bars)
        fail(at.context() + ": " + std::to_string(part.grooves.size()) + " bars of drums for " +
             std::to_string(at.section.bars) + " bars");
    for (size_t b = 0; b < part.grooves.size(); ++b) {
        for (const auto& [name, grid] : part.grooves[b]) {
            // The steps must divide the bar into whole ticks: 16 steps in 4/4 and 12 in 6/8 both
            // come to 120 ticks, a sixteenth.
            if (grid.empty() || meter.bar() % int(grid.size()) != 0) fail(at.context() + ": drum grid of uneven steps");
            int step = meter.bar() / int(grid.size());
            for (size_t s = 0; s < grid.size(); ++s) {
                int level = grid[s] == 'X' ? 112 : grid[s] == 'x' ? 88 : grid[s] == 'o' ? 58 : 0;
                // Only the dot may stand for an empty step; another character without a level is
                // taken for a typing error.
                if (grid[s] != '.' && level == 0) fail(at.context() + ": bad drum mark in " + grid);
                if (level == 0) continue;
                int start = int(b) * meter.bar() + int(s) * step;
                // A hit lasts 60 ticks at most, so it is over before the next sixteenth.
                out.push_back(Note{offset + start, std::min(step, ppq / 8), drum_note(name), vel.shape(level, 0, start, meter)});
            }
        }
    }
}

// Walks the form with one offset and one velocity generator for the whole track. The offset grows
// even where the track has no part, so a voice that rests for a section comes back at the right
// time.
std::vector<Note> render(const Song& song, const Track& track) {
    std::vector<Note> notes;
    // Built from fixed properties of the track and tune, so the same text gives the same file,
    // while tracks that differ in channel or name length start from different seeds.
    Velocity vel{uint32_t(track.name.size() * 7919u + uint32_t(track.channel) * 104729u + uint32_t(song.tempo))};
    int offset = 0;
    for (size_t i = 0; i < song.form.size(); ++i) {
        const Section& section = song.find(song.form[i]);
        // After the last section comes the first again, so the closing bass step leads back to the
        // tune's beginning.
        const Section& next = song.find(song.form[(i + 1) % song.form.size()]);
        auto found = track.parts.find(section.name);
        if (found != track.parts.end()) {
            Where at{song, track, section};
            const Part& part = found->second;
            if (part.kind == Part::Line) render_line(at, part, offset, vel, notes);
            if (part.kind == Part::Pattern) render_pattern(at, part, next.slots.front().chord, offset, vel, notes);
            if (part.kind == Part::Drums) render_drums(at, part, offset, vel, notes);
        }
        offset += section.bars * song.meter.bar();
    }
    // Catches what the single steps cannot see, such as a transposed or stacked pitch above 127.
    // midi_file relies on it when it stores pitches in bytes and when it puts the end of the track
    // after the last event.
    for (const Note& n : notes)
        if (n.pitch < 0 || n.pitch > 127 || n.start + n.length > song.length())
            fail(song.file + " " + track.name + ": a note out of range or past the end");
    return notes;
}

// ---------------------------------------------------------------- the file

struct Event {
    // Absolute, from the start of the tune; chunk turns it into the distance from the event
    // before.
    int tick;
    // A pitch struck again at the tick where its old note ends needs the off first, or the new
    // note would be silenced at once.
    int order;  // settings, then note-offs, then note-ons at one tick
    // A complete message beginning with its status byte, which chunk may leave out when writing.
    std::vector<uint8_t> bytes;
};

// Seven bits to a byte, highest group first, with the top bit set on all but the last byte. The
// groups are found from the low end and so written out in reverse: 480 is 3 * 128 + 96 and becomes
// 83 60 in hex. Five bytes are enough for 32 bits, and 0 still gives one byte.
void put_variable(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t buffer[5];
    int n = 0;
    buffer[n++] = value & 0x7F;
    while (value >>= 7) buffer[n++] = uint8_t(0x80 | (value & 0x7F));
    while (n) out.push_back(buffer[--n]);
}

// MIDI files store numbers with the highest byte first: 480 in two bytes is 01 E0. Bits above the
// given number of bytes are dropped.
void put_big(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(value >> (8 * i)));
}

// A meta event is FF, its type, the length of its data and the data.
std::vector<uint8_t> meta(uint8_t type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out{0xFF, type};
    put_variable(out, uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> text_meta(uint8_t type, const std::string& text) { return meta(type, {text.begin(), text.end()}); }

// One track chunk; the end-of-track event sits exactly at `end`. Channel messages use running status.
std::vector<uint8_t> chunk(std::vector<Event> events, int end) {
    // The sort must be stable: the settings all share tick 0 and order 0, and the bank has to stay
    // ahead of the program change.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
    std::vector<uint8_t> body;
    int time = 0;
    uint8_t running = 0;
    for (const Event& e : events) {
        put_variable(body, uint32_t(e.tick - time));
        time = e.tick;
        uint8_t status = e.bytes[0];
        bool channel_message = status >= 0x80 && status < 0xF0;
        // A message with the same status as the one before leaves that byte out, so a run of
        // note-ons on one channel costs one byte less for each after the first.
        if (channel_message && status == running) {
            body.insert(body.end(), e.bytes.begin() + 1, e.bytes.end());
        } else {
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
            // A meta event ends the running status. The 0 stored here equals no status byte, so
            // the next channel message is written in full.
            running = channel_message ? status : 0;
        }
    }
    put_variable(body, uint32_t(end - time));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> out{'M', 'T', 'r', 'k'};
    // The chunk's length counts the body alone, so the body has to be finished before this header
    // can be written.
    put_big(out, uint32_t(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Writes a header chunk, a conductor chunk with name, metre, key and tempo, then one chunk per
// track. All of them end at the same tick, the full length of the form, even if a voice falls
// silent earlier.
std::vector<uint8_t> midi_file(const Song& song) {
    const int end = song.length();
    std::vector<std::vector<uint8_t>> chunks;

    std::vector<Event> conductor;
    // The file stores the note value of the beat as a power of two, so a unit of 8 becomes 3.
    int unit_power = 0;
    while ((1 << unit_power) < song.meter.unit) ++unit_power;
    // Counted in MIDI clocks, 24 to the quarter. In 6/8 the click falls on the dotted quarter: 720
    // * 24 / 480 = 36.
    int click = song.meter.unit == 8 && song.meter.beats % 3 == 0 ? 3 * ppq / 2 * 24 / ppq : 24;
    conductor.push_back({0, 0, text_meta(0x03, song.file)});
    conductor.push_back({0, 0, meta(0x58, {uint8_t(song.meter.beats), uint8_t(unit_power), uint8_t(click), 8})});
    // Flats are stored as a negative signed byte, so three flats become FD in hex.
    conductor.push_back({0, 0, meta(0x59, {uint8_t(int8_t(song.key.signature)), uint8_t(song.key.minor ? 1 : 0)})});
    std::vector<uint8_t> tempo;
    // The file wants microseconds per quarter note in three bytes: 112 quarters a minute give
    // 535714, with the fraction cut off.
    put_big(tempo, uint32_t(60000000 / song.tempo), 3);
    conductor.push_back({0, 0, meta(0x51, tempo)});
    chunks.push_back(chunk(conductor, end));

    for (const Track& track : song.tracks) {
        std::vector<Event> events;
        // Goes into the low four bits of each status byte, so a channel must lie in 0 to 15.
        uint8_t ch = uint8_t(track.channel);
        events.push_back({0, 0, text_meta(0x03, track.name)});
        events.push_back({0, 0, {uint8_t(0xB0 | ch), 0, 0}});  // bank 0, the General MIDI sounds
        events.push_back({0, 0, {uint8_t(0xB0 | ch), 32, 0}});
        // Follows the two bank messages, because a bank selection takes effect with the next
        // program change.
        events.push_back({0, 0, {uint8_t(0xC0 | ch), uint8_t(track.program)}});
        events.push_back({0, 0, {uint8_t(0xB0 | ch), 7, uint8_t(track.mix.volume)}});
        // Expression at its full value, so the volume above alone sets the level of the track.
        events.push_back({0, 0, {uint8_t(0xB0 | ch), 11, 127}});
        events.push_back({0, 0, {uint8_t(0xB0 | ch), 10, uint8_t(track.mix.pan)}});
        events.push_back({0, 0, {uint8_t(0xB0 | ch), 91, uint8_t(track.mix.reverb)}});
        events.push_back({0, 0, {uint8_t(0xB0 | ch), 93, uint8_t(track.mix.chorus)}});
        std::vector<Note> notes = render(song, track);
        // A voice that strikes a pitch still sounding ends the old note first; two strikes at once are one.
        std::sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.start < b.start; });
        // The notes are sorted by start, so the inner loop can stop at the first one that begins
        // after this note ends. It reads the length anew each time, so once a note has been cut or
        // emptied the scan ends by itself.
        for (size_t i = 0; i < notes.size(); ++i)
            for (size_t j = i + 1; j < notes.size() && notes[j].start < notes[i].start + notes[i].length; ++j) {
                if (notes[j].pitch != notes[i].pitch || notes[i].length == 0) continue;
                // The later entry takes the longer length and the greater loudness, and the
                // earlier one is emptied. With three equal strikes the second passes its values on
                // to the third.
                if (notes[j].start == notes[i].start) {
                    notes[j].length = std::max(notes[j].length, notes[i].length);
                    notes[j].velocity = std::max(notes[j].velocity, notes[i].velocity);
                    notes[i].length = 0;
                } else {
                    // A note from 0 to 456 whose pitch is struck again at 240 now ends at 240, so
                    // each note-on is matched by its own note-off.
                    notes[i].length = notes[j].start - notes[i].start;
                }
            }
        for (const Note& n : notes) {
            // An empty note was merged into another and must not send events.
            if (n.length == 0) continue;
            events.push_back({n.start, 2, {uint8_t(0x90 | ch), uint8_t(n.pitch), uint8_t(n.velocity)}});
            events.push_back({n.start + n.length, 1, {uint8_t(0x80 | ch), uint8_t(n.pitch), 64}});
        }
        chunks.push_back(chunk(events, end));
    }

    // The header has a fixed length of 6 bytes: the format, the number of chunks with the
    // conductor counted in, and the ticks per quarter.
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    put_big(out, uint32_t(chunks.size()), 2);
    put_big(out, ppq, 2);
    for (const auto& c : chunks) out.insert(out.end(), c.begin(), c.end());
    return out;
}

// ---------------------------------------------------------------- what several tunes share

namespace pattern {
// A whole note fits a 4/4 bar exactly and is cut to length in shorter bars or under shorter
// chords.
const char* hold = "Aw";                                   // the chord, held as long as it lasts
const char* flowing = "0e 1e 2e 3e 4e 3e 2e 1e";           // up and down over a bar of four
// Six eighths are 1440 ticks, a full bar in 3/4 as well as in 6/8.
const char* lilting = "0e 1e 2e 3e 2e 1e";                 // the same in threes
const char* ostinato = "0e' 0e' 1e' 0e' 2e' 0e' 1e' 2e'";  // driving staccato strings
const char* octave_drive = "Re Re Ue Re Re Re Ue Re";      // rock bass in eighths
// Adds up to one 4/4 bar, with the step on its last beat. Under a chord of half a bar only the
// first two notes are reached, so the fifth and the step drop out.
const char* walk = "Rq. Re Vq Wq";                         // a bass that steps into the next chord
const char* root = "Rw";
}  // namespace pattern

namespace beat {
// Holds nothing but the cymbal, so that with() can lay it over the first bar of a phrase.
const Groove crash = {{"crash", "X..............."}};
const Groove march = {{"kick", "x.......x......."}, {"snare", "....x......o.x.."}, {"hat", "o.o.o.o.o.o.o.o."}};
const Groove roll = {{"kick", "x.......x......."}, {"snare", "o.o.o.o.xoxoxxXX"}};
const Groove rock = {{"kick", "x......xx.x....."}, {"snare", "....X.......X..."}, {"hat", "x.x.x.x.x.x.x.x."}};
const Groove drive = {{"kick", "x.x...x.x.x...x."}, {"snare", "....X.......X..."}, {"hat", "x.x.x.x.x.x.x.x."}};
const Groove gallop = {{"kick", "x.xxx.xxx.xxx.xx"}, {"snare", "....X.......X..."}, {"ride", "x.x.x.x.x.x.x.x."}};
const Groove ride = {{"kick", "x.........x....."}, {"snare", "....x.......x..."}, {"ride", "x.x.x.x.x.x.x.x."}};
// The accented snare falls once, on step 8 of 16, the middle of the bar, so the beat seems to go
// at half the speed.
const Groove half = {{"kick", "x.....x...x....."}, {"snare", "........X......."}, {"hat", "x.x.x.x.x.x.x.x."}};
const Groove toms = {{"kick", "x..............."}, {"tom1", "XxXx............"}, {"tom2", "....XxXx........"},
                     {"tom3", "........XxXx...."}, {"tom4", "............XxXX"}};
const Groove snares = {{"kick", "x.......x......."}, {"snare", "x.x.x.x.xxxxXXXX"}, {"hat", "x.x.x.x........."}};
const Groove hits = {{"kick", "X.....X.....X..."}, {"snare", "X.....X.....X..."}, {"crash", "X..............."}};
// Six-eight, in sixteenths.
const Groove crash68 = {{"crash", "X..........."}};
// Twelve steps fill a 6/8 bar, and the snare on step 6 marks its second half. A grid of 16 would
// be spread evenly over that bar and miss the eighths.
const Groove rock68 = {{"kick", "x....xx....."}, {"snare", "......X....."}, {"hat", "x.x.x.x.x.x."}};
const Groove toms68 = {{"kick", "x..........."}, {"tom1", "XxX........."}, {"tom2", "...XxX......"},
                       {"tom3", "......XxX..."}, {"tom4", ".........XXX"}};
const Groove chime68 = {{"tri", "o..........."}};
}  // namespace beat

// The world map's theme, which the ending brings back.
const char* hero_theme =
    "mf D4q. A4e A4q B4q | C#5q. D5e E5h | D5q. C#5e B4q D5q | C#5h A4h | "
    "B4q. D5e G4q B4q | A4q. C#5e E5q C#5q | D5q B4q A4q. G4e | F#4q E4q D4h";

// ---------------------------------------------------------------- the tunes

// The world map: open and hopeful, horn over harp and strings, the flute sings the middle.
Song field() {
    // By position: file name, tempo, metre, key as tonic, minor and signature, then the empty
    // sections, form and tracks. The other tunes follow the same order.
    Song s{"Field01", 112, {4, 4}, {2, false, 2}, {}, {}, {}};
    s.section("A", "D | A/C# | Bm | F#m | G | D/F# | Em7 A | A");
    s.section("A2", "D | A/C# | Bm | F#m | G | A | Em7 A7 | D");
    s.section("B", "Bm | G | D | A | Bm | G | Em7 | A7");
    s.form = {"A", "A2", "B"};
    s.track("Horn", gm::french_horn, {104, 56, 50, 0}, 0)
        .line("A", "mf D4q. A4e A4q B4q | C#5h. A4q | B4q. F#4e F#4q G4q | A4h. rq | "
                   "B4q. D5e D5q B4q | A4h. F#4q | G4q B4q E5q. D5e | C#5h. rq")
        .line("A2", hero_theme)
        .line("B", "p D4w | D4w | F#4w | E4w | D4w | B3w | B3w | C#4h E4h");
    s.track("Flute", gm::flute, {96, 72, 55, 0}, 1)
        .line("B", "mf F#5h. E5q | D5h B4q. C#5e | D5h. A4q | C#5h. E5q | "
                   "F#5q. G5e F#5q E5q | D5h. B4q | E5q. F#5e G5q E5q | C#5q. B4e A4h");
    s.track("Harp", gm::harp, {80, 40, 45, 0}, 2).pattern("A A2 B", "D3", pattern::flowing);
    s.track("Strings", gm::strings, {72, 80, 70, 20}, 3).pattern("A A2", "A3", pattern::hold).pattern("B", "D4", "mp Ah Ah");
    // The floor is C#2 so that the bass of A/C# lands right on it, a semitone below the D of the
    // chord before.
    s.track("Bass", gm::acoustic_bass, {96, 64, 20, 0}, 4).pattern("A A2 B", "C#2", pattern::walk);
    s.track("Drums", 0, {84, 64, 30, 0}, 9)
        .beat("A A2", phrase(8, with(beat::crash, beat::march), beat::march, beat::roll))
        .beat("B", phrase(8, with(beat::crash, beat::ride), beat::ride, beat::snares));
    return s;
}

// The home town: bouncy and a little silly, oboe and bassoon with woodblocks.
Song home_town() {
    Song s{"Machi01", 126, {4, 4}, {5, false, -1}, {}, {}, {}};
    // G7 needs its star because its B natural is not in F major; the oboe's B4 over it is starred
    // for the same reason.
    s.section("A", "F | Bb F | Gm7 C7 | F | F | Bb | *G7 | C7");
    s.section("A2", "F | Bb F | Gm7 C7 | F Dm | Bb | C7 | F | F");
    s.section("B", "Bb | F | Gm | C7 | Am | Dm | Gm7 | C7");
    s.form = {"A", "A2", "B"};
    // Kept in one place because the oboe and the glockenspiel play it together, the latter 12
    // semitones higher.
    const char* second =
        "mf C5e. A4s C5e. F5s A5q F5q | F5e. D5s Bb4e. D5s C5h | D5e. C5s Bb4e. A4s G4q C5q | A4q. G4e F4h | "
        "D5e. C5s Bb4e. C5s D5q F5q | E5e. D5s C5e. D5s E5q G5q | A5q. G5e F5q C5q | F5q' rq F4q' rq";
    s.track("Oboe", gm::oboe, {100, 60, 40, 0}, 0)
        .line("A", "mf C5e. A4s C5e. F5s A5q F5q | F5e. D5s Bb4e. D5s C5h | Bb4e. A4s G4e. A4s Bb4q G4q | "
                   "A4e. G4s F4e. G4s A4q rq | C5e. A4s C5e. F5s A5q F5q | D5e. C5s Bb4e. D5s F5h | "
                   "D5e. C5s *B4e. C5s D5q F5q | E5e. D5s C5e. Bb4s C5h")
        .line("A2", second)
        .line("B", "mp D5h. C5q | C5h A4h | Bb4q. A4e G4q Bb4q | C5h G4h | E5h. D5q | D5q. C5e A4h | "
                   "Bb4q. C5e D5q F5q | mf G5q. F5e E5q D5q");
    s.track("Glockenspiel", gm::glockenspiel, {62, 84, 50, 0}, 1).line("A2", second, 12);
    // The chords fall on beats two and four, between the bassoon's notes on one and three. Where a
    // bar has two chords, both patterns begin again on the second, and the alternation holds.
    s.track("Pizzicato", gm::pizzicato, {86, 44, 35, 0}, 2)
        .pattern("A A2", "A3", "-q Aq' -q Aq'")
        .pattern("B", "F3", "mp 0q' 2q' 1q' 2q'");
    s.track("Strings", gm::slow_strings, {70, 84, 70, 0}, 3).pattern("B", "F3", pattern::hold);
    s.track("Bassoon", gm::bassoon, {100, 64, 25, 0}, 4).pattern("A A2", "D2", "Rq' -q Vq' -q").pattern("B", "D2", "Rh Vh");
    const Groove skip = {{"kick", "o.......o......."}, {"tamb", "....x.......x..."}, {"hat", "..o...o...o...o."}};
    const Groove knock = {{"kick", "o.......o......."}, {"tamb", "....x..........."}, {"wood", "........x.x....."},
                          {"lowwood", "............x..."}};
    const Groove soft = {{"kick", "o.......o......."}, {"tamb", "............o..."}};
    s.track("Percussion", 0, {78, 64, 30, 0}, 9)
        .beat("A A2", {skip, skip, skip, knock, skip, skip, skip, knock})
        .beat("B", phrase(8, soft, soft, knock));
    return s;
}

// The quiet town: a clarinet over a nylon guitar, in three.
Song quiet_town() {
    // In 3/4 only the downbeat counts as strong, so the clarinet may pass through other notes of
    // the key on beats two and three.
    Song s{"Machi02", 92, {3, 4}, {7, false, 1}, {}, {}, {}};
    s.section("A", "G | C | G | D | Em | C | Am7 | D");
    s.section("A2", "G | C | G | Em | Am | D | D7 | G");
    s.section("B", "Em | Bm | C | G | Am | Em | C | D7");
    s.form = {"A", "A2", "B"};
    s.track("Clarinet", gm::clarinet, {100, 58, 55, 0}, 0)
        .line("A", "mp D4q G4q A4q | G4h E4q | D4q G4q B4q | A4h. | B4q. A4e G4q | E4h G4q | A4q. G4e E4q | F#4h.")
        .line("A2", "mp D4q G4q A4q | G4h E4q | D4q G4q B4q | B4q. C5e D5q | C5h A4q | A4q. B4e C5q | C5q B4q A4q | G4h.")
        .line("B", "mf E5q. D5e B4q | D5h B4q | C5q. D5e E5q | D5h. | C5q. B4e A4q | B4q. A4e G4q | E4q G4q C5q | A4h F#4q");
    s.track("Guitar", gm::nylon_guitar, {92, 76, 45, 0}, 2).pattern("A A2 B", "G3", pattern::lilting);
    s.track("Strings", gm::slow_strings, {64, 44, 75, 0}, 3).pattern("A2 B", "B3", "mp Aw");
    s.track("Bass", gm::acoustic_bass, {88, 64, 25, 0}, 4).pattern("A", "D2", pattern::root).pattern("A2 B", "D2", "Rh Vq");
    return s;
}

// The magicians' town: pan flute, harp and a wordless choir; celesta sparkles, a triangle now and then.
Song magic_town() {
    Song s{"Machi03", 90, {6, 8}, {9, true, 0}, {}, {}, {}};
    s.section("A", "Am | Fmaj7 | Am | Fmaj7 | Dm7 | Em7 | Fmaj7 | E");
    s.section("A2", "Am | Fmaj7 | Am | Fmaj7 | Dm7 | E7 | Am | Am");
    // The last bar is split into 720 ticks each, and the flute follows it: A over Esus4, then G#
    // over E, the raised seventh that the minor key allows.
    s.section("B", "Fmaj7 | G | Em7 | Am | Dm7 | G | Cmaj7 | Esus4 E");
    s.form = {"A", "A2", "B"};
    s.track("Pan flute", gm::pan_flute, {112, 62, 70, 0}, 0)
        .line("A", "mp E5q. A5e G5e E5e | F5q. E5q. | C5e D5e E5e A5q G5e | E5h. | "
                   "D5e E5e F5e A5q. | G5q. E5e D5e B4e | C5q. A4q. | B4h.")
        .line("A2", "mp E5q. A5e G5e E5e | F5q. E5q. | C5e B4e A4e E5q. | F5q. A5q. | "
                    "C6q. A5e F5e D5e | B5q. G#5q. | A5h. | E5q. C5e B4e A4e")
        .line("B", "mf A4q. C5q. | B4q. D5q. | E5q. G5q. | A5h. | F5e E5e D5e A5q. | G5e F5e E5e D5q. | E5q. G5q. | A5q. G#5q.");
    // The rest lasts half a bar and the three notes fill the other half. In the split last bar of
    // B each chord is as short as the rest, so the celesta is silent there.
    s.track("Celesta", gm::celesta, {74, 90, 80, 0}, 1).pattern("A2 B", "A4", "-q. 3e 4e 5e");
    s.track("Harp", gm::harp, {84, 40, 60, 0}, 2).pattern("A A2 B", "A3", pattern::lilting);
    // The three lowest tones above A3: over F the major seventh is heard without a cluster under it.
    s.track("Voices", gm::voice_oohs, {60, 70, 90, 30}, 3).pattern("A A2 B", "A3", "[012]w");
    s.track("Bass", gm::fretless_bass, {86, 64, 30, 0}, 4).pattern("A A2 B", "E2", "Rq. Vq.");
    std::vector<Groove> chimes(8, beat::chime68);
    s.track("Triangle", 0, {60, 80, 60, 0}, 9).beat("A2 B", chimes);
    return s;
}

// The caves: C minor, an English horn over pizzicato and trembling strings, a slow heartbeat.
Song dungeon() {
    Song s{"Danjon01", 100, {4, 4}, {0, true, -3}, {}, {}, {}};
    // Db lies outside C minor and is starred, as is the horn's Db5 over it. The B natural in G
    // needs no star, being the raised seventh.
    s.section("A", "Cm | Cm | Ab | G | Cm | Fm | *Db | G");
    s.section("A2", "Cm | Bb | Ab | G | Fm | Ab | Dm7b5 G | Cm");
    s.section("B", "Eb | Bb | Cm | Ab | Fm | Cm/Eb | Dm7b5 | G7");
    s.form = {"A", "A2", "B"};
    s.track("English horn", gm::english_horn, {116, 60, 60, 0}, 0)
        .line("A", "mp C4q. D4e Eb4q G4q | G4h. Ab4q | C5h. Bb4e Ab4e | B4h. rq | "
                   "Eb5q. D5e C5q G4q | Ab4q. Bb4e C5h | *Db5h. C5q | B4q. C5e D5h")
        .line("A2", "mf C5q. D5e Eb5q C5q | D5h. Bb4q | C5q. Bb4e Ab4q C5q | B4h. G4q | "
                    "Ab4q. G4e F4q Ab4q | C5h Eb5h | D5q. C5e B4q G4q | C5h. rq")
        .line("B", "mp G4q. Ab4e Bb4h | F4h. D4q | Eb4q. F4e G4q C5q | C5h Ab4h | "
                   "F4q. G4e Ab4q C5q | mf Eb5h. D5q | C5q. Ab4e F4q D4q | G4h F4q D4q");
    s.track("Pizzicato", gm::pizzicato, {84, 44, 45, 0}, 2).pattern("A A2 B", "G2", "0e 2e 1e 2e 0e 2e 1e 2e");
    s.track("Tremolo", gm::tremolo_strings, {56, 84, 70, 0}, 3).pattern("A A2 B", "G3", "mp Aw");
    s.track("Contrabass", gm::contrabass, {92, 64, 40, 0}, 4).pattern("A A2 B", "C2", pattern::root);
    const Groove heart = {{"kick", "x..o............"}, {"pedal", "....o.......o..."}};
    const Groove step = {{"kick", "x..o............"}, {"pedal", "....o.......o..."}, {"tom3", "............o.o."}};
    const Groove tumble = {{"kick", "x..o............"}, {"tom3", "........o.o.x..."}, {"tom4", "............x.xx"}};
    s.track("Drums", 0, {80, 64, 45, 0}, 9)
        .beat("A", phrase(8, heart, heart, step))
        .beat("A2 B", phrase(8, heart, step, tumble));
    return s;
}

// The fortresses: E minor, heavy brass over driving strings, timpani and a rock kit.
Song fortress() {
    Song s{"Toride01", 132, {4, 4}, {4, true, 1}, {}, {}, {}};
    s.section("A", "Em | D | C | B | Em | D | C | B");
    s.section("A2", "Em | D | C | B | Am | Em | B7 | Em");
    s.section("B", "C | D | G | Em | C | D | B | B7");
    s.form = {"A", "A2", "B"};
    s.track("Brass", gm::brass, {106, 58, 45, 0}, 0)
        .line("A", "f E4q. B4e B4h | A4q. F#4e F#4h | G4q. E4e E4q G4q | F#4h D#4h | "
                   "E4q. B4e B4q E5q | D5q. A4e A4q D5q | C5q. B4e G4q E4q | B4h F#4h")
        .line("A2", "f E4q. B4e B4h | A4q. D5e D5h | C5q. B4e G4q E4q | B4h F#4h | "
                    "A4q. C5e C5h | B4q. G4e G4q E4q | F#4q. A4e B4q D#5q | E5h. rq")
        .line("B", "f G4w | F#4h A4h | B4h. A4q | G4h E4h | C5h E5h | D5h. C5q | B4h D#5h | F#5h D#5q B4q");
    s.track("Strings", gm::strings, {84, 80, 45, 0}, 2).pattern("A A2 B", "E3", pattern::ostinato);
    // The other ending applies to the last chord of B alone. The form wraps round, so the step
    // there leads to the Em that opens A: from B2 (47) down to E2 (40), F is not in the scale and
    // F#2 (42) is played.
    s.track("Bass", gm::picked_bass, {100, 64, 15, 0}, 4)
        .pattern("A A2", "E2", pattern::octave_drive)
        .pattern("B", "E2", pattern::octave_drive, "Re Re Re Re Ve Ve We We");
    s.track("Timpani", gm::timpani, {96, 50, 40, 0}, 5)
        .pattern("A A2", "C2", "Rq! -q -h")
        .pattern("B", "C2", "Rq! -q Rq -q", "Re Re Re Re Rq! Vq!");
    s.track("Drums", 0, {96, 64, 25, 0}, 9)
        .beat("A A2", phrase(8, with(beat::crash, beat::drive), beat::drive, beat::toms))
        .beat("B", phrase(8, with(beat::crash, beat::drive), beat::drive, beat::snares));
    return s;
}

// The ending: warm, piano and strings, the flute, then the world map's theme comes home on the violin.
Song ending() {
    Song s{"End01", 80, {4, 4}, {7, false, 1}, {}, {}, {}};
    s.section("A", "Cadd9 | D | Bm7 | Em | Am7 | Bm7 | Cadd9 | D");
    s.section("A2", "Cadd9 | D | Bm7 | Em | Am7 | D | G | G");
    s.section("R", "G | D/F# | Em | Bm | C | D | Am7 D7 | G");  // the theme's chords a fourth up
    s.form = {"A", "A2", "R"};
    s.track("Flute", gm::flute, {98, 56, 65, 0}, 0)
        .line("A", "mp G4q C5q E5q. D5e | D5h. A4q | B4q D5q F#5q. E5e | E5h. B4q | "
                   "C5q. B4e A4q E5q | D5q. E5e F#5h | G5q. F#5e E5q C5q | D5h. rq")
        .line("A2", "mf G4q C5q E5q. D5e | D5h. A4q | B4q D5q F#5q. G5e | G5h. F#5q | "
                    "E5q. D5e C5q E5q | F#5q. E5e D5q A4q | G5h. F#5e E5e | D5h B4q A4q");
    // Moved up 5 semitones, D major becomes G major, and the theme is checked against the chords
    // of R. The gate of 1.0 lets each unmarked note last until the next begins.
    s.track("Violin", gm::violin, {100, 70, 70, 0}, 1).gated(1.0).line("R", hero_theme, 5);
    s.track("Piano", gm::piano, {84, 50, 55, 0}, 2).pattern("A A2 R", "E3", pattern::flowing);
    s.track("Strings", gm::slow_strings, {70, 84, 80, 0}, 3).pattern("A", "D4", "p Aw").pattern("A2 R", "D4", "mp Aw");
    s.track("Bass", gm::acoustic_bass, {88, 64, 30, 0}, 4).pattern("A A2", "D2", "Rh Vh").pattern("R", "D2", pattern::walk);
    // One stroke for the whole section. The rests must be written out, since a line has to fill
    // its section to the last tick.
    s.track("Bells", gm::tubular_bells, {70, 64, 80, 0}, 5).line("R", "mp G5h rh | rw | rw | rw | rw | rw | rw | rw");
    return s;
}

// Random battles: A minor, quick, a trumpet over staccato strings and a rock kit.
Song battle() {
    Song s{"Battle01", 152, {4, 4}, {9, true, 0}, {}, {}, {}};
    // The trumpet has no part for this section, so it waits two bars while the other voices play.
    s.section("I", "Am | Am");
    s.section("A", "Am | F | G | Am | Am | F | G | E");
    s.section("A2", "Am | F | G | C | Dm | F | E | E");
    s.section("B", "F | G | Em | Am | F | G | E | E7");
    s.form = {"I", "A", "A2", "B"};
    s.track("Trumpet", gm::trumpet, {104, 60, 40, 0}, 0)
        .line("A", "f A4q. E5e E5q D5q | C5q. F5e F5q E5q | D5q. B4e G4q D5q | E5h C5e B4e A4e G4e | "
                   "A4q. E5e E5q A5q | A5q. G5e F5q C5q | B4q. C5e D5q G5q | G#5h E5h")
        .line("A2", "f A4q. E5e E5q D5q | C5q. F5e F5q E5q | D5q. G5e G5q F5q | E5h G5q E5q | "
                    "F5q. E5e D5q A4q | C5q. D5e F5q A5q | B5q. A5e G#5h | E5h B4h")
        .line("B", "mf A4h C5h | B4h D5h | E5q. D5e B4q G4q | A4h E5h | "
                   "f F5q. E5e C5q A4q | G5q. F5e D5q B4q | G#5h B5h | G#5q. F#5e E5q D5q");
    s.track("Hits", gm::orchestra_hit, {86, 64, 40, 0}, 1).pattern("I", "A3", "Ae! -e -e Ae! -e -e Aq!");
    s.track("Strings", gm::strings, {82, 84, 40, 0}, 2).pattern("I A A2 B", "A3", pattern::ostinato);
    s.track("Bass", gm::picked_bass, {100, 64, 15, 0}, 4).pattern("I A A2 B", "E2", pattern::octave_drive);
    // Kick and snare strike on steps 0, 6 and 12, that is at ticks 0, 720 and 1440, the same
    // places as the three chords of the orchestra hits.
    const Groove stabs = {{"kick", "x.....x.....x..."}, {"snare", "x.....x.....x..."}, {"hat", "x.x.x.x.x.x.x.x."}};
    s.track("Drums", 0, {96, 64, 25, 0}, 9)
        .beat("I", {with(beat::crash, stabs), beat::roll})
        .beat("A A2", phrase(8, with(beat::crash, beat::rock), beat::rock, beat::toms))
        .beat("B", phrase(8, with(beat::crash, beat::ride), beat::ride, beat::snares));
    return s;
}

// The bosses: G minor, a rock organ and a crunching guitar, the strings take the middle.
Song boss() {
    Song s{"Battle02", 144, {4, 4}, {7, true, -2}, {}, {}, {}};
    s.section("I", "Gm | Gm");
    s.section("A", "Gm | Eb | F | D | Gm | Eb | Cm | D");
    s.section("A2", "Gm | Eb | F | Bb | Eb | F | D | D");
    s.section("B", "Eb | F | Gm | Gm | Cm | D | Eb | D7");
    s.form = {"I", "A", "A2", "B"};
    // The guitar has no part in B, where the strings change from held chords to a line. The star
    // in the opening riff excuses Db, which is foreign to G minor.
    s.track("Guitar", gm::overdriven_guitar, {96, 52, 35, 0}, 0)
        .line("I", "f G3e G3e Bb3e G3e D4e G3e *Db4e C4e | G3e G3e Bb3e G3e D4q F4q")
        .line("A", "f G4q. A4e Bb4q D5q | Eb5q. D5e Bb4h | C5q. Bb4e A4q F4q | F#4h A4h | "
                   "G4q. A4e Bb4q D5q | G5q. F5e Eb5q Bb4q | Eb5q. D5e C5q G4q | D5q. C5e A4q F#4q")
        .line("A2", "f D5q. C5e Bb4q G4q | G5q. F5e Eb5h | F5q. Eb5e C5q A4q | D5h F5h | "
                    "G5q. F5e Eb5q Bb4q | A5q. G5e F5q C5q | F#5h D5q A4q | D5h. rq");
    s.track("Strings", gm::strings, {88, 78, 55, 0}, 1)
        .pattern("I A A2", "G3", "mp Aw")
        .line("B", "f Bb4w | C5h A4h | D5h. C5q | Bb4h G4h | C5h Eb5h | D5h F#5h | G5h. F5e Eb5e | D5h. C5q");
    s.track("Organ", gm::drawbar_organ, {74, 40, 40, 0}, 2)
        .pattern("I A A2", "G3", "Aq' Ae' Ae' -e Ae' Aq'")
        .pattern("B", "G3", pattern::hold);
    s.track("Bass", gm::picked_bass, {100, 64, 15, 0}, 4)
        .pattern("I A A2", "D2", pattern::octave_drive)
        .pattern("B", "D2", "Re Re Re Re Re Re Re Re");
    s.track("Timpani", gm::timpani, {92, 64, 40, 0}, 5).pattern("I B", "C2", "Rq! -q -q Rq");
    s.track("Drums", 0, {96, 64, 25, 0}, 9)
        .beat("I", {beat::hits, beat::toms})
        .beat("A A2", phrase(8, with(beat::crash, beat::gallop), beat::gallop, beat::toms))
        .beat("B", phrase(8, with(beat::crash, beat::half), beat::half, beat::snares));
    return s;
}

// The god himself: D minor, an organ toccata, brass and choir, everything at once and fast.
Song final_battle() {
    Song s{"Battle03", 168, {4, 4}, {2, true, -1}, {}, {}, {}};
    s.section("I", "Dm | Bb | Gm | A");
    s.section("A", "Dm | Bb | C | Dm | Dm | Bb | Gm | A");
    s.section("A2", "Dm | Bb | C | F | Bb | Gm | A | A7");
    // Eb is not in D minor, so the chord is starred, and so is the choir's Eb5 above it; the G
    // that follows is in the key and the chord and needs none.
    s.section("B", "Bb | C | Am | Dm | Gm | C | *Eb | A7");
    s.form = {"I", "A", "A2", "B"};
    // One track with two kinds of part: a written line for the opening, held chords for the rest.
    s.track("Organ", gm::church_organ, {84, 44, 60, 0}, 0)
        .line("I", "f D5e A4e D5e F5e A5q. G5e | F5q. D5e Bb4h | G5e D5e G5e Bb5e D6q. C6e | C#6h A5h")
        .pattern("A A2 B", "D4", pattern::hold);
    s.track("Brass", gm::brass, {108, 60, 45, 0}, 1)
        .line("A", "f D4q. A4e A4h | Bb4q. C5e D5q Bb4q | C5q. D5e E5q G5q | F5h D5h | "
                   "D4q. A4e A4q D5q | F5q. E5e D5q Bb4q | Bb4q. C5e D5q G5q | E5h C#5h")
        .line("A2", "f D5q. E5e F5h | D5q. C5e Bb4h | E5q. D5e C5q G4q | A4h. C5q | "
                    "D5q. C5e Bb4q F5q | G5q. F5e D5q Bb4q | C#5q. D5e E5q A5q | G5q F5q E5q C#5q")
        .pattern("B", "F3", "Aq'! -e Ae' -h");
    s.track("Choir", gm::choir, {90, 76, 80, 0}, 2)
        .pattern("I A A2", "A3", "mp Aw")
        .line("B", "f D5w | E5h C5h | C5h E5h | F5h D5h | Bb4h D5h | C5h E5h | *Eb5h G5h | E5h C#5h");
    s.track("Strings", gm::strings, {82, 86, 40, 0}, 3).pattern("A A2 B", "A3", pattern::ostinato);
    s.track("Tremolo", gm::tremolo_strings, {76, 30, 60, 0}, 6).pattern("I B", "D3", pattern::hold);
    s.track("Bass", gm::finger_bass, {102, 64, 15, 0}, 4)
        .pattern("I", "D2", "Rq Rq Rq Rq")
        .pattern("A A2 B", "D2", pattern::octave_drive);
    // The drum roll in eighths replaces the pattern only on the opening's last chord, just before
    // A begins.
    s.track("Timpani", gm::timpani, {96, 64, 40, 0}, 5)
        .pattern("I", "C2", "Rq! -q Rq! -q", "Re Re Re Re Rq! Vq!")
        .pattern("A A2", "C2", "Rq! -q -h")
        .pattern("B", "C2", "Rq! Rq -h");
    const Groove blast = {{"kick", "x.x.x.x.x.x.x.x."}, {"snare", "....X.......X..."}, {"ride", "x.x.x.x.x.x.x.x."}};
    s.track("Drums", 0, {98, 64, 25, 0}, 9)
        .beat("I", {with(beat::crash, beat::hits), beat::hits, beat::hits, beat::toms})
        .beat("A A2", phrase(8, with(beat::crash, blast), blast, beat::toms))
        .beat("B", phrase(8, with(beat::crash, beat::half), beat::half, beat::snares));
    return s;
}

// The snow guardian: B minor in a galloping six-eight, violin and harpsichord, a xylophone joins in.
Song guardian() {
    Song s{"Battle04", 144, {6, 8}, {11, true, 2}, {}, {}, {}};
    s.section("I", "Bm | Bm | G | F#");
    s.section("A", "Bm | G | A | F# | Bm | G | Em | F#");
    s.section("A2", "Bm | G | A | D | Em | F# | Bm | Bm");
    s.section("B", "G | A | D | Bm | G | A | F# | F#");
    s.form = {"I", "A", "A2", "B"};
    // Violin and xylophone share this text and the next at the same pitch, so a change to either
    // melody reaches both voices.
    const char* answer = "f F#4q. B4q. | D5e E5e D5e B4q. | C#5q. E5q. | F#5q. A5q. | "
                         "G5e F#5e E5e B5q. | A#5q. F#5q. | B5h. | F#5q. D5e C#5e B4e";
    const char* bright = "f D5h. | E5h. | F#5q. A5q. | B5h. | G5e A5e B5e G5q. | A5e G5e F#5e E5q. | F#5q. C#5q. | A#5h.";
    s.track("Violin", gm::violin, {104, 60, 45, 0}, 0)
        .line("I", "f B5e A#5e B5e F#5q. | B5e A#5e B5e D6q. | D6e C#6e B5e G5q. | F#5h.")
        .line("A", "f F#4q. B4q. | D5e E5e D5e B4q. | C#5q. E5q. | F#5h. | "
                   "B5e A5e F#5e D5q. | G5e F#5e E5e D5q. | E5q. G5q. | F#5q. A#5q.")
        .line("A2", answer)
        .line("B", bright);
    s.track("Xylophone", gm::xylophone, {74, 84, 40, 0}, 1).line("A2", answer).line("B", bright);
    s.track("Harpsichord", gm::harpsichord, {80, 40, 35, 0}, 2).pattern("I A A2 B", "B3", pattern::lilting);
    s.track("Brass", gm::brass, {84, 70, 40, 0}, 3).pattern("I B", "F#3", "Ae'! -e -e Ae' -e -e");
    // A quarter and an eighth twice over make 1440 ticks, one 6/8 bar, with the fifth on its
    // second half.
    s.track("Bass", gm::finger_bass, {100, 64, 15, 0}, 4).pattern("I A A2 B", "F#2", "Rq Re Vq Ve");
    s.track("Drums", 0, {92, 64, 25, 0}, 9)
        .beat("I", phrase(4, with(beat::crash68, beat::rock68), beat::rock68, beat::toms68))
        .beat("A A2 B", phrase(8, with(beat::crash68, beat::rock68), beat::rock68, beat::toms68));
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_tunes FOLDER\n");
        return 2;
    }
    // The text is checked while a tune is built and rendered, before its file is opened, so a
    // mistake leaves that file as it was. Tunes earlier in the list have been written by then.
    try {
        for (Song (*tune)() : {field, home_town, quiet_town, magic_town, dungeon, fortress, ending, battle, boss,
                               final_battle, guardian}) {
            Song song = tune();
            std::vector<uint8_t> bytes = midi_file(song);
            std::string path = std::string(argv[1]) + "/" + song.file + ".mid";
            // Binary mode keeps the bytes as they are; text mode on Windows would put an extra
            // byte before each 0A.
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            // A stream that could not be opened also fails the write, so this one test covers both
            // cases.
            if (!out) {
                std::fprintf(stderr, "make_tunes: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_tunes: %s\n", e.what());
        return 1;
    }
    return 0;
}
