/*
 * Renders sounds additively into a buffer of doubles, then normalises that buffer into 16-bit
 * samples. Effects are parsed from recipe text into voices, and AddVoice adds each voice as an
 * exponential frequency sweep or as low-passed noise, under a decay envelope with short fades.
 * Tunes are rendered note by note: drum notes on channel 9 become preset voices through AddDrum,
 * and every other note becomes two detuned oscillators shaped by an instrument chosen from its
 * General MIDI program. Noise seeds come from fixed counters, so rendering the same input gives
 * the same samples.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {

constexpr double Pi = 3.14159265358979323846;

// The generator's own noise, the same on every run and every machine.
class Noise {
public:
    // A zero seed is replaced by 1.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    double Next()
    {
        // A 32-bit linear congruential step; unsigned arithmetic wraps modulo 2^32.
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^23 lie in [0, 2); subtracting 1 shifts them to [-1, 1).
        return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
    }

private:
    uint32_t state_;
};

// Phase counts cycles, so only its fractional part matters. Unknown names fall back to sine,
// square is held at plus or minus 0.8, and tri rises from -1 to 1 over the first half and falls
// back over the second.
double Wave(const std::string& wave, double phase)
{
    double p = phase - std::floor(phase);
    if (wave == "square") return p < 0.5 ? 0.8 : -0.8;
    if (wave == "saw") return 2.0 * p - 1.0;
    if (wave == "tri") return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    return std::sin(2 * Pi * p);
}

// Scales a mix to a peak of the given share of full scale and turns it into 16-bit samples.
std::vector<int16_t> ToSamples(const std::vector<double>& mix, double loudest)
{
    // The tiny floor stops an empty or silent mix from dividing by zero; such a mix stays all
    // zero.
    double peak = 1e-9;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    // For example, a peak of 2.0 with loudest 0.55 gives a gain of 0.275.
    double gain = loudest / peak;
    std::vector<int16_t> out(mix.size());
    // After scaling, the largest magnitude is loudest times 32767, which fits in int16_t for
    // loudest up to 1.
    for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<int16_t>(std::lround(mix[i] * gain * 32767.0));
    return out;
}

// Adds one voice into mix: a sweep from f0 to f1 (or coloured noise) under a fading envelope.
void AddVoice(std::vector<double>& mix, int rate, const EffectVoice& v, double pitch, uint32_t seed)
{
    size_t first = static_cast<size_t>(v.start * rate);
    size_t count = static_cast<size_t>(v.length * rate);
    // The mix grows so this voice fits; voices may reach past what earlier voices filled.
    if (mix.size() < first + count) mix.resize(first + count, 0.0);
    Noise noise(seed);
    double phase = 0, low = 0;
    // A fade-in of up to 4 ms and a fade-out of up to 12 ms, each capped at a quarter of the
    // voice's length.
    double attack = std::min(0.004, v.length / 4), release = std::min(0.012, v.length / 4);
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate;
        double k = t / v.length;
        // An exponential sweep: at k = 0.5, a sweep from 200 Hz to 800 Hz stands at 400 Hz before
        // pitch scaling.
        double f = v.f0 * std::pow(v.f1 / v.f0, k) * pitch;
        // A 7 Hz wobble of up to vibrato semitones either way.
        if (v.vibrato > 0) f *= std::pow(2.0, v.vibrato * std::sin(2 * Pi * 7 * t) / 12.0);
        double s;
        if (v.wave == "noise") {
            // For noise, f sets a one-pole low-pass coefficient f/rate, clamped to [0.01, 1]; at
            // 44100 Hz, 16000 gives about 0.36, and a coefficient of 1 passes the raw noise.
            double a = std::clamp(f / rate, 0.01, 1.0);
            low += a * (noise.Next() - low);
            s = low * 1.5;
        } else {
            phase += f / rate;
            s = Wave(v.wave, phase);
        }
        // Decay is measured over the voice's whole length: a decay of 3 leaves e^-3, about 5%, at
        // the end.
        double env = std::exp(-v.decay * k);
        if (t < attack) env *= t / attack;
        if (t > v.length - release) env *= std::max(0.0, (v.length - t) / release);
        mix[first + i] += s * env * v.amp;
    }
}

// One instrument voice of a tune: its wave, fading and brightness by General MIDI family.
struct Instrument {
    const char* wave;
    // attack is in seconds; decay sets how fast the level falls from 1 toward sustain, which is a
    // level between 0 and 1.
    double attack, decay, sustain;
    // The fraction by which the two oscillators are pulled apart, one up and one down.
    double detune;
};

// Programs map to families in blocks of the General MIDI numbering; 88 and above get the pad
// sound, and anything below 8 gets the piano sound.
Instrument InstrumentOf(int program)
{
    if (program < 8) return {"sine", 0.002, 3.0, 0.25, 0.0};      // pianos
    if (program < 24) return {"tri", 0.002, 2.0, 0.35, 0.0};      // bells, organs
    if (program < 32) return {"saw", 0.003, 1.5, 0.5, 0.003};     // guitars
    if (program < 40) return {"tri", 0.003, 1.2, 0.6, 0.0};       // basses
    if (program < 56) return {"saw", 0.060, 0.3, 0.8, 0.004};     // strings, choirs
    if (program < 64) return {"saw", 0.020, 0.6, 0.7, 0.002};     // brass
    if (program < 80) return {"tri", 0.030, 0.5, 0.7, 0.0};       // reeds, pipes
    if (program < 88) return {"square", 0.005, 0.8, 0.6, 0.002};  // leads
    return {"saw", 0.120, 0.2, 0.9, 0.006};                       // pads
}

// Maps a percussion key to preset voices, given as wave, f0, f1, start, length, amp and decay,
// scaled by velocity and moved to time at. Key 38 layers noise over a tone. Keys without a case
// get a sine drop, pitched higher for key 50, and each part takes the next seed.
void AddDrum(std::vector<double>& mix, int rate, const TuneNote& n, double at, uint32_t seed)
{
    double amp = n.velocity / 127.0;
    std::vector<EffectVoice> parts;
    switch (n.key) {
    case 36: parts = {{"sine", 130, 42, 0, 0.28, 1.2 * amp, 4}}; break;                          // kick
    case 38: parts = {{"noise", 6000, 3000, 0, 0.18, 0.7 * amp, 5}, {"tri", 190, 150, 0, 0.1, 0.5 * amp, 6}}; break;
    case 39: parts = {{"noise", 9000, 9000, 0, 0.12, 0.6 * amp, 6}}; break;                     // clap
    case 42: parts = {{"noise", 16000, 16000, 0, 0.05, 0.25 * amp, 6}}; break;                  // closed hat
    case 46: parts = {{"noise", 16000, 16000, 0, 0.22, 0.25 * amp, 3}}; break;                  // open hat
    case 49: parts = {{"noise", 14000, 9000, 0, 0.9, 0.35 * amp, 3}}; break;                    // crash
    case 51: parts = {{"noise", 18000, 18000, 0, 0.3, 0.15 * amp, 4}}; break;                   // ride
    default: parts = {{"sine", n.key == 50 ? 220.0 : 150.0, n.key == 50 ? 140.0 : 90.0, 0, 0.25, 0.8 * amp, 4}}; break;
    }
    for (auto& p : parts) {
        p.start += at;
        AddVoice(mix, rate, p, 1.0, seed++);
    }
}

} // namespace

// A line whose first word starts with a digit opens a new effect with that number and name. Any
// other non-empty line is a voice of the latest effect: wave, f0, f1, start, length and amp, then
// an optional decay and vibrato, which keep their defaults when absent.
std::vector<Effect> ParseEffects(const std::string& text)
{
    std::vector<Effect> effects;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = WithoutComment(raw);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        if (std::isdigit(static_cast<unsigned char>(first[0]))) {
            Effect e;
            e.number = std::stoi(first);
            words >> e.name;
            effects.push_back(e);
            continue;
        }
        if (effects.empty()) throw std::runtime_error("line " + std::to_string(lineNo) + ": voice before an effect");
        EffectVoice v;
        v.wave = first;
        if (!(words >> v.f0 >> v.f1 >> v.start >> v.length >> v.amp))
            throw std::runtime_error("line " + std::to_string(lineNo) + ": voice needs f0 f1 start length amp");
        words >> v.decay >> v.vibrato;
        effects.back().voices.push_back(v);
    }
    return effects;
}

std::vector<int16_t> RenderEffect(const Effect& e, int rate, double pitch)
{
    std::vector<double> mix;
    // Seeds start at 7 plus the effect number modulo 20 and go up by one per voice.
    uint32_t seed = 7 + static_cast<uint32_t>(e.number % 20);
    for (const auto& v : e.voices) AddVoice(mix, rate, v, pitch, seed++);
    // Effects leave headroom: two players' sounds often play at once.
    return ToSamples(mix, 0.55);
}

std::vector<int16_t> RenderTune(const Tune& t, int rate)
{
    // Seconds per sixteenth: a quarter lasts 60/tempo seconds and a sixteenth a quarter of that,
    // so 0.125 s at tempo 120.
    double sixteenth = 15.0 / t.tempo;
    // The extra 1.5 s leaves room for release tails; the buffer still grows if a note reaches
    // further.
    std::vector<double> mix(static_cast<size_t>((TuneSeconds(t) + 1.5) * rate), 0.0);
    uint32_t seed = 1;
    for (const TuneNote& n : t.notes) {
        double at = n.start * sixteenth;
        if (n.channel == 9) {
            AddDrum(mix, rate, n, at, seed);
            // Each drum note reserves three seeds, more than any drum's parts use.
            seed += 3;
            continue;
        }
        auto prog = t.programs.find(n.channel);
        // A channel with no program is played as program 0, and one with no volume as 100.
        Instrument ins = InstrumentOf(prog == t.programs.end() ? 0 : prog->second);
        double volume = (t.volumes.count(n.channel) ? t.volumes.at(n.channel) : 100) / 127.0;
        // Equal temperament with key 69 at 440 Hz; key 60 gives about 261.6 Hz.
        double freq = 440.0 * std::pow(2.0, (n.key - 69) / 12.0);
        double len = n.length * sixteenth;
        // A 0.12 s linear release follows the note's written length.
        double tail = 0.12;
        size_t first = static_cast<size_t>(at * rate);
        size_t count = static_cast<size_t>((len + tail) * rate);
        if (mix.size() < first + count) mix.resize(first + count, 0.0);
        // The two oscillators start a quarter cycle apart.
        double phase1 = 0, phase2 = 0.25;
        // For example, volume 100 and velocity 96 give 0.22 × 100/127 × 0.96, about 0.166.
        double amp = 0.22 * volume * n.velocity / 100.0;
        for (size_t i = 0; i < count; ++i) {
            double tt = static_cast<double>(i) / rate;
            double env;
            // A linear attack, then a fall from 1 toward sustain; the factor 4 quickens the decay
            // rate.
            if (tt < ins.attack) env = tt / ins.attack;
            else env = ins.sustain + (1 - ins.sustain) * std::exp(-ins.decay * (tt - ins.attack) * 4);
            if (tt > len) env *= std::max(0.0, 1 - (tt - len) / tail);
            phase1 += freq * (1 + ins.detune) / rate;
            phase2 += freq * (1 - ins.detune) / rate;
            double s = 0.5 * (Wave(ins.wave, phase1) + Wave(ins.wave, phase2));
            mix[first + i] += s * env * amp;
        }
    }
    // Tunes are normalised to a peak of 0.85 of full scale.
    return ToSamples(mix, 0.85);
}
