// Writes the game's six sound effects as 16-bit mono PCM WAV files: make_effects FOLDER
//
// Each effect is built from sine oscillators, filtered noise and envelopes, then faded at both ends
// (so it starts and stops on silence, without a click) and scaled to peak at -3 dBFS.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr double pi = 3.14159265358979323846;

using Sound = std::vector<double>;

Sound silence(double seconds) { return Sound(size_t(seconds * rate + 0.5), 0.0); }

double seconds_at(size_t i) { return double(i) / rate; }

// A sine whose frequency may change per sample; the phase runs on, so a glide never jumps.
struct Sine {
    double phase = 0;
    double next(double hz) {
        double v = std::sin(phase);
        phase += 2 * pi * hz / rate;
        if (phase > 2 * pi) phase -= 2 * pi;
        return v;
    }
};

// Repeatable white noise, so every build writes the same files.
struct Noise {
    uint32_t state = 0x2545F491u;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 2147483648.0 - 1.0;
    }
};

// A state-variable filter: band-pass and low-pass outputs with a centre that may move per sample.
struct Filter {
    double low = 0, band = 0;
    void run(double in, double hz, double q) {
        double f = 2 * std::sin(pi * std::min(hz, rate / 6.0) / rate);
        double high = in - low - band / q;
        band += f * high;
        low += f * band;
    }
};

// Rises over `attack` seconds, then falls by exp(-t / decay).
double strike(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return std::sin(0.5 * pi * t / attack);
    return std::exp(-(t - attack) / decay);
}

// One note of a sequence: struck at `start`, released smoothly over its last 3 ms so the next can follow.
double note(double t, double start, double length, double decay) {
    double u = t - start;
    if (u < 0 || u >= length) return 0;
    double release = std::min(1.0, (length - u) / 0.003);
    return strike(u, 0.002, decay) * std::sin(0.5 * pi * release);
}

// A bell: a few inharmonic partials, the higher ones dying sooner.
void add_bell(Sound& s, double start, double hz, double level, double decay) {
    static const double ratios[] = {1.0, 2.76, 5.40, 8.93};
    static const double levels[] = {1.0, 0.45, 0.22, 0.10};
    for (int p = 0; p < 4; ++p) {
        Sine osc;
        for (size_t i = size_t(start * rate); i < s.size(); ++i) {
            double t = seconds_at(i) - start;
            s[i] += level * levels[p] * strike(t, 0.002, decay / (1 + p)) * osc.next(hz * ratios[p]);
        }
    }
}

// Rounds off the rare tall spikes of filtered noise, so its body is not quiet next to its peak.
void soften(Sound& s, double drive) {
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    if (peak > 0)
        for (double& v : s) v = std::tanh(drive * v / peak);
}

// Half-cosine fades at both ends, then the peak scaled to -3 dBFS.
void finish(Sound& s, double fade_in, double fade_out) {
    size_t in = size_t(fade_in * rate), out = size_t(fade_out * rate);
    for (size_t i = 0; i < in && i < s.size(); ++i) s[i] *= 0.5 - 0.5 * std::cos(pi * double(i) / double(in));
    for (size_t i = 0; i < out && i < s.size(); ++i) s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(pi * double(i) / double(out));
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    if (peak > 0)
        for (double& v : s) v *= std::pow(10.0, -3.0 / 20.0) / peak;
}

// ---------------------------------------------------------------- the effects

// Decide: two quick bright tones a fourth apart.
Sound decide() {
    Sound s = silence(0.10);
    Sine a, b;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = seconds_at(i);
        double hz = t < 0.035 ? 1318.5 : 1760.0;
        double env = note(t, 0.0, 0.035, 0.03) + note(t, 0.035, 0.065, 0.035);
        s[i] = env * (a.next(hz) + 0.25 * b.next(hz * 3));  // a touch of the third harmonic for brightness
    }
    finish(s, 0.002, 0.012);
    return s;
}

// Cancel: two softer tones stepping down, an octave below decide.
Sound cancel() {
    Sound s = silence(0.11);
    Sine a, b;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = seconds_at(i);
        double hz = t < 0.04 ? 659.3 : 493.9;
        double env = note(t, 0.0, 0.04, 0.035) + note(t, 0.04, 0.07, 0.04);
        s[i] = env * (a.next(hz) + 0.12 * b.next(hz * 2));
    }
    finish(s, 0.003, 0.015);
    return s;
}

// A sword swish: noise through a band-pass that sweeps up and back, with a faint metallic ring.
Sound sword() {
    Sound s = silence(0.26);
    Noise noise;
    Filter band;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = seconds_at(i);
        double sweep = t < 0.09 ? t / 0.09 : 1.0 - (t - 0.09) / 0.17;  // 0 -> 1 -> 0
        double hz = 500 * std::pow(12.0, sweep);                       // 500 Hz up to 6 kHz and down
        band.run(noise.next(), hz, 2.5);
        double env = t < 0.07 ? std::pow(t / 0.07, 1.5) : std::exp(-(t - 0.07) / 0.06);
        s[i] = env * band.band;
    }
    Sound ring = silence(0.26);
    add_bell(ring, 0.06, 2950, 0.05, 0.12);
    soften(s, 1.8);
    for (size_t i = 0; i < s.size(); ++i) s[i] += 4 * ring[i];
    finish(s, 0.004, 0.03);
    return s;
}

// A spell: a rising run of soft bell tones over a gliding, wavering tone and a wisp of bright noise.
Sound spell() {
    Sound s = silence(0.52);
    static const double run[] = {784.0, 987.8, 1174.7, 1568.0, 1975.5, 2349.3};  // G major, climbing
    for (int k = 0; k < 6; ++k) add_bell(s, 0.045 * k, run[k], 0.30, 0.16);
    Sine glide, detuned, wobble;
    Noise noise;
    Filter air;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = seconds_at(i);
        double hz = 392 * std::pow(2.0, t / 0.45) * (1 + 0.012 * wobble.next(7));  // an octave up, with vibrato
        double env = std::sin(pi * std::min(1.0, t / 0.5));
        air.run(noise.next(), 7000, 1.5);
        s[i] += env * (0.22 * glide.next(hz) + 0.22 * detuned.next(hz * 1.004) + 0.05 * air.band);
    }
    finish(s, 0.005, 0.08);
    return s;
}

// An impact: a low thump that drops in pitch, with a short dark burst of noise.
Sound impact() {
    Sound s = silence(0.30);
    Sine body;
    Noise noise;
    Filter dark;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = seconds_at(i);
        double hz = 45 + 115 * std::exp(-t / 0.035);  // 160 Hz falling to 45 Hz
        dark.run(noise.next(), 1400 * std::exp(-t / 0.08) + 150, 0.8);
        s[i] = strike(t, 0.0015, 0.09) * body.next(hz) + 0.8 * strike(t, 0.0015, 0.03) * dark.low;
    }
    soften(s, 1.5);
    finish(s, 0.0015, 0.04);
    return s;
}

// A chime: two bell strikes a fourth apart, the second brighter, with a sparkle of high tones.
Sound chime() {
    Sound s = silence(0.42);
    add_bell(s, 0.0, 1568.0, 0.5, 0.22);
    add_bell(s, 0.07, 2093.0, 0.5, 0.25);
    static const double sparkle[] = {3136.0, 3951.1, 4698.6, 3520.0};
    for (int k = 0; k < 4; ++k) add_bell(s, 0.12 + 0.04 * k, sparkle[k], 0.08, 0.06);
    finish(s, 0.002, 0.06);
    return s;
}

// ---------------------------------------------------------------- the file

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

std::vector<uint8_t> wav_file(const Sound& s) {
    const uint32_t data_size = uint32_t(s.size() * 2);
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(out, 36 + data_size);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);         // PCM
    put16(out, 1);         // mono
    put32(out, rate);
    put32(out, rate * 2);  // bytes per second
    put16(out, 2);         // bytes per frame
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, data_size);
    for (double v : s) put16(out, uint16_t(int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_effects FOLDER\n");
        return 2;
    }
    struct Effect {
        const char* name;
        Sound (*make)();
    };
    const Effect effects[] = {{"Kettei", decide}, {"Cancel", cancel}, {"Ken", sword},
                              {"Maho", spell},    {"Bago", impact},   {"Kyun", chime}};
    for (const Effect& e : effects) {
        std::vector<uint8_t> bytes = wav_file(e.make());
        std::string path = std::string(argv[1]) + "/" + e.name + ".wav";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "make_effects: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
