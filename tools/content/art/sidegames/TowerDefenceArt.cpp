// The tower-defence kit's sounds: two music loops and seven short effects,
// 16-bit WAV under the kit's pack folder ("Audio/<name>.wav" there).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/content/art/Output.h"
#include "tools/content/art/Random.h"
#include "tools/content/art/SideGameArt.h"
#include "tools/content/art/Synth.h"

namespace art {

namespace {

// Each sound is built from nothing: a function takes a silent buffer, layers tones, sweeps and
// noise from Synth into it and returns the samples. writeTowerDefence walks a table of these
// functions, fades the ends of the short effects, brings each sound to its level and writes it
// out. The two loops are not faded; what runs past their end is carried round to their start.
// Noise is seeded from fixed texts, mostly the sound's own name.
constexpr double kTau = 6.28318530717958647692;
// These lists give the strength of a tone's partials, the fundamental first. kSine has nothing
// else, kOdd leaves out the even ones, and kGrowl keeps both kinds.
const std::vector<double> kSine = {1.0};
const std::vector<double> kOdd = {1.0, 0.0, 0.4, 0.0, 0.25, 0.0, 0.15, 0.0, 0.1};  // square-ish buzz
const std::vector<double> kGrowl = {1.0, 0.7, 0.5, 0.4, 0.3, 0.25, 0.2};

Samples silence(double seconds) { return Samples(static_cast<size_t>(Synth::samples(seconds)), 0.f); }

// Adds src into out from start, wrapping past the end (for loops).
void mixWrapped(Samples& out, const Samples& src, double start) {
    const size_t first = static_cast<size_t>(Synth::samples(start));
    // With 10 samples in out and a start at 8, four samples of src land on 8, 9, 0 and 1. out must
    // not be empty when src has samples, as the remainder would divide by zero.
    for (size_t i = 0; i < src.size(); ++i) out[(first + i) % out.size()] += src[i];
}

Samples click() {
    Samples s = silence(0.06);
    Random rnd(Random::seedOf("click"));
    // The noise gives the 15 ms tick and the tone below a short pitch; both end before the
    // buffer's 60 ms are over.
    Synth::noise(s, rnd, 0, 0.015, 0.5, 0.0003, 0.003, 3000, 10000);
    Synth::tone(s, 0, 0.04, 1400, 0.4, 0.0005, 0.01, kSine);
    return s;
}

Samples click1() {
    Samples s = silence(0.09);
    Random rnd(Random::seedOf("click1"));
    Synth::noise(s, rnd, 0, 0.02, 0.35, 0.0003, 0.004, 1200, 6000);
    // Lower and longer than click: 720 Hz for 70 ms against 1400 Hz for 40 ms.
    Synth::tone(s, 0, 0.07, 720, 0.45, 0.0008, 0.02, {1.0, 0.3, 0.1});
    return s;
}

// An electric zap: a buzzing tone under crackling noise that flickers on
// and off at a few tens of hertz.
Samples zap(const char* seed, double hz, double seconds) {
    Samples s = silence(seconds);
    Synth::tone(s, 0, seconds, hz, 0.5, 0.002, seconds * 0.45, kOdd);
    Synth::tone(s, 0, seconds, hz * 1.51, 0.2, 0.002, seconds * 0.3, kOdd);
    // The crackle has a buffer of its own so that the gate below cuts only the noise while the
    // buzz goes on.
    Samples crackle = silence(seconds);
    Random rnd(Random::seedOf(seed));
    Synth::noise(crackle, rnd, 0, seconds, 0.7, 0.001, seconds * 0.4, 2500, 9000);
    for (size_t i = 0; i < crackle.size(); ++i) {
        const double t = static_cast<double>(i) / Synth::kRate;
        // Two sines at unrelated rates make bursts of uneven length. At t = 0 the sum is 0, above
        // -0.2, so the zap starts with its crackle on.
        const bool on = std::sin(kTau * 38.0 * t) + 0.4 * std::sin(kTau * 91.0 * t) > -0.2;
        s[i] += on ? crackle[i] : 0.f;
    }
    return s;
}

Samples fire() {
    Samples s = silence(0.5);
    Random rnd(Random::seedOf("fire"));
    Synth::sweep(s, 0, 0.35, 160, 42, 0.9, 0.1);
    Synth::noise(s, rnd, 0, 0.45, 0.8, 0.001, 0.09, 150, 3500);
    Synth::noise(s, rnd, 0, 0.05, 0.35, 0.0005, 0.012, 2000, 9000);
    // The layers can add up to more than 1; tanh bends them back under 1 and roughens the sound. A
    // sample of 1.0 becomes 0.91, while quiet ones grow by about half.
    for (float& v : s) v = static_cast<float>(std::tanh(v * 1.5));
    return s;
}

// A shock wave: a rising whoom with a ringing tail.
Samples wave() {
    Samples s = silence(0.8);
    Random rnd(Random::seedOf("wave"));
    Synth::sweep(s, 0, 0.55, 180, 720, 0.6, 0.25);
    // This sweep runs an octave below the first, and both climb two octaves.
    Synth::sweep(s, 0, 0.55, 90, 360, 0.4, 0.3);
    Synth::noise(s, rnd, 0, 0.6, 0.3, 0.08, 0.15, 400, 2500);
    Samples wet = Synth::reverb(s, 0.75, 0.4);
    // Only the first 0.8 s of the reverb are used. The sweeps stop at 0.55 s, which leaves the
    // tail a quarter of a second to be heard.
    for (size_t i = 0; i < s.size(); ++i) s[i] += wet[i] * 0.4f;
    return s;
}

// A growl: a low rough tone wobbling in pitch and loudness.
Samples monster() {
    const double seconds = 0.75;
    Samples s = silence(seconds);
    // Tones of 0.25 s start every 0.1 s, so they overlap; the last ends at 0.75 s, just where the
    // buffer does. The pitch stays within 6 % of 78 Hz.
    for (int i = 0; i < 6; ++i) {
        const double hz = 78.0 * (1.0 + 0.06 * std::sin(i * 1.7));
        Synth::tone(s, i * 0.1, 0.25, hz, 0.45, 0.02, 0.12, kGrowl);
    }
    Random rnd(Random::seedOf("monster"));
    Synth::noise(s, rnd, 0, seconds, 0.35, 0.05, 0.3, 60, 700);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Synth::kRate;
        // The loudness swings between 0.4 and 1 eleven times a second. It comes before the tanh,
        // so loud moments are also the roughest.
        s[i] *= static_cast<float>(0.7 + 0.3 * std::sin(kTau * 11.0 * t));
        s[i] = static_cast<float>(std::tanh(s[i] * 2.0));
    }
    return s;
}

// A slow pad over two chords, 8 seconds, seamless when looped.
Samples space() {
    const double bar = 4.0;
    Samples s = silence(2 * bar);
    const std::vector<std::vector<double>> chords = {{57, 64, 67, 71, 74}, {53, 60, 64, 69, 72}};  // Am9, Fmaj9
    for (size_t c = 0; c < chords.size(); ++c) {
        for (double note : chords[c]) {
            const double hz = Synth::midiHz(note);
            // Each note lasts 5.5 s in a bar of 4, so the chords melt into each other. The second
            // one ends at 9.5 s and wraps into the loop's first 1.5 s.
            Synth::tone(s, c * bar, bar + 1.5, hz, 0.16, 1.2, 2.5, {1.0, 0.15}, true);
            // A copy 0.4 % sharp beats slowly against the note: 220 Hz and 220.88 Hz swell a
            // little less than once a second.
            Synth::tone(s, c * bar, bar + 1.5, hz * 1.004, 0.1, 1.4, 2.2, kSine, true);
        }
        Synth::tone(s, c * bar, bar, Synth::midiHz(chords[c][0] - 24), 0.25, 0.5, 3.0, kSine, true);
    }
    Random rnd(Random::seedOf("space"));
    Synth::noise(s, rnd, 0, 2 * bar, 0.05, 2.0, 6.0, 3000, 9000, true);
    // Reverb over the loop twice so the end's tail flows into the start.
    Samples twice(s);
    twice.insert(twice.end(), s.begin(), s.end());
    const Samples wet = Synth::reverb(twice, 0.85, 0.3);
    // The index reads the second pass, which begins with the first pass's tail already sounding.
    // The first pass starts from silence and would make the loop's start audible.
    for (size_t i = 0; i < s.size(); ++i) s[i] += wet[i + s.size()] * 0.5f;
    return s;
}

// A driving loop at 120 beats a minute: two bars of drums and a bass line.
Samples battle() {
    const double beat = 0.5;
    Samples s = silence(8 * beat);
    Random rnd(Random::seedOf("battle"));
    const double bassNotes[] = {33, 33, 40, 33, 36, 36, 38, 40};  // A1 ... E2
    for (int b = 0; b < 8; ++b) {
        const double t = b * beat;
        Samples kick = silence(0.3);
        // The kick is made in a buffer of its own and then laid in with mixWrapped, the other
        // parts go straight into the loop.
        Synth::sweep(kick, 0, 0.28, 130, 45, 0.7, 0.07);
        mixWrapped(s, kick, t);
        // Odd values of b are the second and fourth beats of each bar, where the snare falls. It
        // shares rnd with the hats below, so the order of these calls shapes the noise.
        if (b % 2 == 1) {
            Synth::noise(s, rnd, t, 0.2, 0.45, 0.001, 0.06, 900, 7000, true);
            Synth::tone(s, t, 0.1, 190, 0.2, 0.001, 0.03, kSine, true);
        }
        for (int half = 0; half < 2; ++half)
            Synth::noise(s, rnd, t + half * beat / 2, 0.05, half ? 0.08 : 0.12, 0.001, 0.015, 6000, 15000, true);
        // The beat's bass note is played twice, a quarter of a second each time.
        for (int half = 0; half < 2; ++half)
            Synth::tone(s, t + half * beat / 2, beat / 2, Synth::midiHz(bassNotes[b]), 0.3, 0.004, 0.1, kOdd, true);
    }
    return s;
}

bool writeTowerDefence(Output& out, const std::string& folder) {
    struct Sound {
        const char* name;
        // A std::function lets plain functions and the lambdas that fill in zap's arguments stand
        // in one table.
        std::function<Samples()> make;
        double level;
        bool loop;
    };
    const Sound sounds[] = {
        {"space", space, 0.8, true},
        {"battle", battle, 0.85, true},
        {"click", click, 0.5, false},
        {"click1", click1, 0.5, false},
        {"zizi", [] { return zap("zizi", 110, 0.35); }, 0.6, false},
        {"zizi1", [] { return zap("zizi1", 185, 0.25); }, 0.6, false},
        {"fire", fire, 0.75, false},
        {"wave", wave, 0.7, false},
        {"monster", monster, 0.7, false},
    };
    bool ok = true;
    for (const Sound& sound : sounds) {
        Samples s = sound.make();
        // A fade would put a short dip at the seam of a loop, so only the effects get one; there
        // it keeps the ends from clicking.
        if (!sound.loop) Synth::fadeEnds(s, 0.003);
        Synth::finish(s, sound.level);
        // The write stands before ok, so one failure doesn't keep the remaining sounds from being
        // written.
        ok = Synth::writeWav(out.prepare(folder + "Audio/" + sound.name + ".wav"), s) && ok;
    }
    return ok;
}

// Built at program start, this hands over the kit's name and its writer.
const SideGameArt kTowerDefence("towerdefence", &writeTowerDefence);

}  // namespace

}  // namespace art
