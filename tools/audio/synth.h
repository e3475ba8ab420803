#pragma once
// A small synthesiser for the game's sounds: effect recipes and tunes rendered to 16-bit samples.
#include <cstdint>
#include <string>
#include <vector>

#include "tune.h"

// One sound effect: a list of voices, each a tone sweep or a burst of noise.
struct EffectVoice {
    std::string wave;   // sine, square, saw, tri, noise
    double f0 = 440;    // start frequency (for noise: the colour, higher is brighter)
    double f1 = 440;    // end frequency
    double start = 0;   // seconds
    double length = 0.1;
    double amp = 0.5;
    double decay = 3;   // how fast the voice fades (0: flat)
    double vibrato = 0; // depth of a pitch wobble in semitones
};

struct Effect {
    int number = 0;
    std::string name;
    std::vector<EffectVoice> voices;
};

// Reads the effect recipes: "NN Name" lines followed by indented voice lines.
std::vector<Effect> ParseEffects(const std::string& text);

// Renders an effect at rate samples per second, its pitch scaled by pitch.
std::vector<int16_t> RenderEffect(const Effect& e, int rate, double pitch);

// Renders a whole tune at rate samples per second, mono.
std::vector<int16_t> RenderTune(const Tune& t, int rate);
