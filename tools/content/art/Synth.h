#pragma once
// Small synthesis kit for the pack's sounds: oscillators, envelopes, noise,
// filters, a room reverb, and writing through libsndfile.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/art/Random.h"

namespace art {

using Samples = std::vector<float>;

class Synth {
public:
    static constexpr int kRate = 44100;

    static double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
    static int samples(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }

    // Adds a tone to out from start: partials (multiples of hz, amplitudes
    // given) under an attack / exponential decay envelope.
    static void tone(Samples& out, double start, double seconds, double hz, double gain, double attack, double decay,
                     const std::vector<double>& partials, bool wrap = false);
    // Adds a sine sweeping from hz0 to hz1 (exponentially) over its length.
    static void sweep(Samples& out, double start, double seconds, double hz0, double hz1, double gain, double decay);
    // Adds filtered noise: a one-pole low pass at lowHz after a high pass at highHz.
    static void noise(Samples& out, Random& rnd, double start, double seconds, double gain, double attack, double decay,
                      double highHz, double lowHz, bool wrap = false);

    static void lowPass(Samples& s, double hz);
    // A Schroeder room: four combs and two all-passes; mix of wet into dry.
    static Samples reverb(const Samples& dry, double room, double damp);
    // Scales to peak at level, softly limiting anything above.
    static void finish(Samples& s, double level);
    // Short fades at both ends, so effects start and stop without a click.
    static void fadeEnds(Samples& s, double seconds);

    // Writes mono or interleaved stereo through libsndfile.
    static bool writeOgg(const std::string& path, const Samples& mono, double quality);
    static bool writeMp3(const std::string& path, const Samples& left, const Samples& right);
    // 16-bit PCM WAV; right may be empty for a mono file.
    static bool writeWav(const std::string& path, const Samples& left, const Samples& right = {});
};

}  // namespace art
