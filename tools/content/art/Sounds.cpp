/*
 * Synthesises the game's sound effects and two music loops from tones, sweeps and noise, and
 * writes them as audio files. An effect function returns one buffer, mostly layered onto silence,
 * which writeAll() then levels and saves. For music, a melody string and one chord per bar go to
 * renderSong(), which mixes five voices into left and right channels that loop. Random generators
 * are local and have fixed seeds, so changing one effect or song leaves the noise of the others as
 * it was.
 */
#include "tools/content/art/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace art {

namespace {

// Relative strengths of the partials handed to Synth::tone. kBell has zero in each second place,
// which makes it hollow; kPluck falls roughly as 1/n (1, 0.5, 0.33, 0.25), which makes it
// brighter; kSine is a single partial.
const std::vector<double> kBell = {1.0, 0.0, 0.45, 0.0, 0.25, 0.0, 0.12};
const std::vector<double> kPluck = {1.0, 0.5, 0.33, 0.25, 0.2, 0.16};
const std::vector<double> kSoft = {1.0, 0.25, 0.08};
const std::vector<double> kSine = {1.0};

Samples silence(double seconds) { return Samples(static_cast<size_t>(Synth::samples(seconds)), 0.f); }

// Adds the wet signal on top of the unchanged dry one. The length of s stays the same, so whatever
// would ring past its end is dropped; a longer tail needs a longer buffer from the caller.
void addReverb(Samples& s, double room, double damp, double mix) {
    Samples wet = Synth::reverb(s, room, damp);
    for (size_t i = 0; i < s.size(); ++i) s[i] += static_cast<float>(wet[i] * mix);
}

// A glassy chime: bell partials plus a slightly detuned twin, for shimmer.
void chime(Samples& s, double start, double note, double gain, double decay) {
    // The twin at 1.003 times the pitch beats slowly against the main tone: for note 96, about
    // 2093 Hz, the two lie some 6 Hz apart. The third tone, at 2.76 times the pitch, is no whole
    // multiple and so sounds glassy rather than harmonic; it is the quietest and decays fastest.
    const double hz = Synth::midiHz(note);
    Synth::tone(s, start, decay * 4, hz, gain, 0.002, decay, kBell);
    Synth::tone(s, start, decay * 4, hz * 1.003, gain * 0.5, 0.002, decay * 0.8, kSine);
    Synth::tone(s, start, decay * 2, hz * 2.76, gain * 0.18, 0.001, decay * 0.3, kSine);
}

Samples button() {
    Samples s = silence(0.08);
    Random rnd(1);
    Synth::noise(s, rnd, 0, 0.02, 0.5, 0.0005, 0.004, 2500, 9000);
    Synth::tone(s, 0, 0.05, 1750, 0.35, 0.0005, 0.012, kSine);
    return s;
}

Samples shoot() {
    Samples s = silence(0.22);
    Random rnd(2);
    Synth::sweep(s, 0, 0.2, 620, 170, 0.8, 0.06);
    Synth::noise(s, rnd, 0, 0.03, 0.35, 0.0005, 0.008, 800, 5000);
    return s;
}

Samples collision() {
    Samples s = silence(0.2);
    Random rnd(3);
    for (double hz : {2350.0, 3870.0, 5620.0}) Synth::tone(s, 0, 0.18, hz, 0.25, 0.0005, 0.035, kSine);
    Synth::noise(s, rnd, 0, 0.01, 0.4, 0.0002, 0.002, 3000, 12000);
    return s;
}

Samples bomb() {
    Samples s = silence(1.2);
    Random rnd(4);
    Synth::sweep(s, 0, 1.0, 95, 32, 1.0, 0.35);
    Synth::noise(s, rnd, 0, 1.1, 0.9, 0.003, 0.25, 30, 900);
    Synth::noise(s, rnd, 0, 0.15, 0.4, 0.001, 0.04, 1000, 6000);
    // Soft clipping: tanh keeps the sum of the layers within -1 to 1 and squeezes the loud start
    // more than the quiet tail.
    for (float& v : s) v = static_cast<float>(std::tanh(v * 1.6));
    return s;
}

Samples stop() {
    Samples s = silence(1.4);
    const double notes[] = {91, 96, 98};  // G6, C7, D7
    for (int i = 0; i < 3; ++i) chime(s, i * 0.035, notes[i], 0.35, 0.35);
    Random rnd(5);
    Synth::noise(s, rnd, 0, 0.6, 0.06, 0.05, 0.2, 6000, 14000);
    addReverb(s, 0.8, 0.3, 0.5);
    return s;
}

Samples back() {
    // A whoosh played backwards: it swells, then stops short.
    Samples s = silence(0.6);
    Random rnd(6);
    Synth::noise(s, rnd, 0, 0.6, 0.8, 0.002, 0.18, 300, 3000);
    Synth::sweep(s, 0, 0.5, 900, 250, 0.2, 0.2);
    // The reversal has to come last. It turns the fast attack and slow decay above into the swell
    // and sudden stop, and the sweep from 900 down to 250 into a rising one.
    std::reverse(s.begin(), s.end());
    return s;
}

Samples star() {
    Samples s = silence(0.9);
    const double notes[] = {96, 100, 103, 108};  // C7 E7 G7 C8
    for (int i = 0; i < 4; ++i) chime(s, i * 0.06, notes[i], 0.3, 0.18);
    addReverb(s, 0.75, 0.35, 0.45);
    return s;
}

Samples win() {
    Samples s = silence(1.8);
    const double notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        // The last note of the arpeggio is held longer than the three before it.
        const double held = i == 3 ? 0.7 : 0.3;
        Synth::tone(s, i * 0.13, held * 2.2, Synth::midiHz(notes[i]), 0.4, 0.004, held, kPluck);
        Synth::tone(s, i * 0.13, held * 2.2, Synth::midiHz(notes[i] + 12), 0.12, 0.004, held * 0.6, kSine);
    }
    // One step after the last note (4 * 0.13 = 0.52 s) E4 and G4 come in softly below it and fill
    // out the C major chord.
    Synth::tone(s, 0.52, 1.2, Synth::midiHz(64), 0.2, 0.01, 0.5, kSoft);
    Synth::tone(s, 0.52, 1.2, Synth::midiHz(67), 0.2, 0.01, 0.5, kSoft);
    addReverb(s, 0.78, 0.3, 0.4);
    return s;
}

Samples lose() {
    Samples s = silence(2.0);
    const double notes[] = {67, 63, 62, 60};  // G4 Eb4 D4 C4
    const double at[] = {0, 0.28, 0.56, 0.9};
    for (int i = 0; i < 4; ++i) {
        const double held = i == 3 ? 0.9 : 0.35;
        Synth::tone(s, at[i], held * 2, Synth::midiHz(notes[i]), 0.45, 0.01, held, kSoft);
    }
    // Filtering before the reverb means that the tail too is made from the dulled notes.
    Synth::lowPass(s, 2500);
    addReverb(s, 0.75, 0.4, 0.35);
    return s;
}

// The step indexes the five notes below directly, so it must be 0 to 4. A quieter chime follows
// 0.07 s later, seven semitones up: step 0 plays C6 (84), then G6 (91).
Samples comb(int step) {
    Samples s = silence(1.0);
    // One step higher each on the pentatonic scale: C6 D6 E6 G6 A6.
    const double notes[] = {84, 86, 88, 91, 93};
    chime(s, 0, notes[step], 0.4, 0.22);
    chime(s, 0.07, notes[step] + 7, 0.2, 0.15);
    addReverb(s, 0.7, 0.35, 0.4);
    return s;
}

// A loop: noise low-passed, with a gentle wobble, the ends blended so the
// joint cannot be heard.
Samples loopNoise(double seconds, double lowHz, double wobbleHz, uint32_t seed) {
    const int n = Synth::samples(seconds);
    const int blend = Synth::samples(0.25);
    Samples raw(static_cast<size_t>(n + blend), 0.f);
    Random rnd(seed);
    Synth::noise(raw, rnd, 0, (n + blend) / static_cast<double>(Synth::kRate) + 0.1, 1.0, 0.0001, 1e9, 40, lowHz);
    Samples s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double v = raw[static_cast<size_t>(i)];
        // The noise is drawn a quarter of a second longer than the loop, and that surplus is faded
        // into the beginning. At i = 0 the output is raw[n], the very sample that follows raw[n -
        // 1] at the loop's end, so the joint is continuous; by i = blend only the loop's own noise
        // is left.
        if (i < blend) {
            const double k = static_cast<double>(i) / blend;
            v = v * k + raw[static_cast<size_t>(n + i)] * (1 - k);
        }
        const double t = static_cast<double>(i) / Synth::kRate;
        // The wobble moves the gain between 0.5 and 1. It joins up only when seconds * wobbleHz is
        // a whole number; rolling() uses 2.0 * 2.0, four full cycles.
        s[static_cast<size_t>(i)] = static_cast<float>(v * (0.75 + 0.25 * std::sin(2 * 3.14159265 * wobbleHz * t)));
    }
    return s;
}

Samples rolling() { return loopNoise(2.0, 180, 2.0, 7); }

// A tick of 0.06 s followed by silence up to half a second. writeAll() treats it as a loop, and
// repeated end to end it ticks twice a second, so the buffer's length sets the pace.
Samples pathPoint() {
    Samples s = silence(0.5);
    Synth::tone(s, 0, 0.06, 2200, 0.3, 0.0005, 0.015, kSine);
    return s;
}

// ---- Music ---------------------------------------------------------------

struct Note {
    double beat;  // from the start of the loop
    double beats;
    double midi;
};

// "E5:2 G5:1 -:1 ..." with lengths in beats; "-" is a rest.
std::vector<Note> parseMelody(const std::string& text, double& beat) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        // A token without a colon lasts one beat. The pitch is a capital letter A to G, an
        // optional # or b, and an octave number that must be there, since std::stoi throws without
        // digits.
        const size_t colon = token.find(':');
        const std::string pitch = token.substr(0, colon);
        const double beats = colon == std::string::npos ? 1.0 : std::stod(token.substr(colon + 1));
        if (pitch != "-") {
            static const int steps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
            int semis = steps[pitch[0] - 'A'];
            size_t i = 1;
            if (i < pitch.size() && pitch[i] == '#') {
                ++semis;
                ++i;
            } else if (i < pitch.size() && pitch[i] == 'b') {
                --semis;
                ++i;
            }
            const int octave = std::stoi(pitch.substr(i));
            // Octaves start at C, with C4 as 60. A4 gives 12 * 5 + 9 = 69, and Eb4 gives 12 * 5 +
            // 4 - 1 = 63.
            notes.push_back({beat, beats, static_cast<double>(12 * (octave + 1) + semis)});
        }
        // Rests advance the beat as well. The caller's counter is updated, so the next section
        // starts where this one ends.
        beat += beats;
    }
    return notes;
}

struct Chord {
    int root;  // midi of the root in octave 3
    bool minor;
};

// Reads just the first letter and a closing m: "Am" gives root 48 + 9 = 57 and minor, "F" gives 53
// and major.
Chord chordOf(const std::string& name) {
    static const int steps[7] = {9, 11, 0, 2, 4, 5, 7};
    const bool minor = name.size() > 1 && name.back() == 'm';
    return {48 + steps[name[0] - 'A'], minor};
}

// The loop's length comes from the chords alone, so the melody sections must add up to four beats
// for each chord. The bright flag chooses the voices, the bass pattern, the percussion and the
// noise seed.
struct Song {
    double bpm;
    std::vector<std::string> melody;  // sections, in play order
    std::vector<std::string> chords;  // one chord per bar, in play order
    bool bright;
};

// Renders each voice into a loop-long buffer of its own, because the voices differ in reverb and
// stereo balance, then mixes them and scales both channels. Both outputs are replaced, whatever
// they held before.
void renderSong(const Song& song, Samples& left, Samples& right) {
    const double beat = 60.0 / song.bpm;
    const int bars = static_cast<int>(song.chords.size());
    const double length = bars * 4 * beat;
    const size_t n = static_cast<size_t>(Synth::samples(length));
    Samples lead(n, 0.f), pad(n, 0.f), bass(n, 0.f), drums(n, 0.f), hats(n, 0.f);
    Random rnd(song.bright ? 21 : 12);

    double at = 0;
    std::vector<Note> melody;
    for (const std::string& section : song.melody) {
        std::vector<Note> part = parseMelody(section, at);
        melody.insert(melody.end(), part.begin(), part.end());
    }
    for (const Note& note : melody) {
        const double hz = Synth::midiHz(note.midi);
        const double seconds = note.beats * beat;
        if (song.bright) {
            // The decay follows the note's length, with a floor for very short notes. Half a beat
            // at 120 beats a minute is 0.25 s, which gives 0.15, still above the floor of 0.12.
            Synth::tone(lead, note.beat * beat, seconds + 0.25, hz, 0.22, 0.005, std::max(0.12, seconds * 0.6), kPluck, true);
        } else {
            Synth::tone(lead, note.beat * beat, seconds + 0.6, hz, 0.26, 0.01, std::max(0.25, seconds * 0.8), kBell, true);
        }
    }
    for (int bar = 0; bar < bars; ++bar) {
        // For "Am" the root is 57: the pad plays 69, 72 and 76, an octave up, and the bass 45, an
        // octave down.
        const Chord chord = chordOf(song.chords[static_cast<size_t>(bar)]);
        const double start = bar * 4 * beat;
        const int third = chord.minor ? 3 : 4;
        // Pad: the triad held over the bar, soft attack.
        for (int interval : {0, third, 7}) {
            const double hz = Synth::midiHz(chord.root + 12 + interval);
            Synth::tone(pad, start, 4 * beat + 0.3, hz, 0.06, 0.4, 3.0, kSoft, true);
            Synth::tone(pad, start, 4 * beat + 0.3, hz * 1.004, 0.04, 0.5, 3.0, kSine, true);
        }
        // Bass: root and fifth.
        const double bassHz = Synth::midiHz(chord.root - 12);
        if (song.bright) {
            // Eighth notes, with the fifth (1.5 times the root) on the fourth and eighth of them.
            for (int e = 0; e < 8; ++e) {
                const double hz = e % 4 == 3 ? bassHz * 1.5 : bassHz;
                Synth::tone(bass, start + e * beat / 2, beat / 2, hz, 0.3, 0.004, 0.12, kPluck, true);
            }
        } else {
            Synth::tone(bass, start, 2 * beat, bassHz, 0.35, 0.01, 0.6, kSoft, true);
            Synth::tone(bass, start + 2 * beat, 2 * beat, bassHz * 1.5, 0.28, 0.01, 0.5, kSoft, true);
        }
        // Light percussion.
        for (int b = 0; b < 4; ++b) {
            const double t = start + b * beat;
            if (song.bright || b % 2 == 0) {
                Samples kick(static_cast<size_t>(Synth::samples(0.3)), 0.f);
                Synth::sweep(kick, 0, 0.28, 120, 45, song.bright ? 0.6 : 0.4, 0.08);
                // The kick is made in a small buffer and added by hand; the modulo keeps its index
                // within the loop.
                const size_t first = static_cast<size_t>(Synth::samples(t));
                if (!song.bright || b % 2 == 0)
                    for (size_t i = 0; i < kick.size(); ++i) drums[(first + i) % n] += kick[i];
            }
            if (song.bright && b % 2 == 1) {
                Synth::noise(drums, rnd, t, 0.2, 0.3, 0.001, 0.06, 900, 7000, true);
                Synth::tone(drums, t, 0.1, 185, 0.15, 0.001, 0.03, kSine, true);
            }
            for (int half = 0; half < 2; ++half) {
                const double accent = half == 0 ? 0.12 : 0.07;
                Synth::noise(hats, rnd, t + half * beat / 2, 0.06, accent * (song.bright ? 1.2 : 0.8), 0.001, 0.018,
                             6000, 15000, true);
            }
        }
    }
    // The reverb runs over the loop twice so the tail of the end flows
    // into the start; the second pass is kept.
    Samples send(2 * n);
    // Only lead and pad feed the reverb; bass, drums and hats stay dry.
    for (size_t i = 0; i < n; ++i) send[i] = send[i + n] = lead[i] * 0.8f + pad[i] * 0.6f;
    Samples wet = Synth::reverb(send, 0.82, 0.35);
    left.assign(n, 0.f);
    right.assign(n, 0.f);
    for (size_t i = 0; i < n; ++i) {
        const float w = wet[i + n] * 0.35f;
        // Lead leans to the right, pad and hats to the left. Bass, drums and reverb are equal in
        // both channels and so stay in the centre.
        left[i] = lead[i] * 0.8f + pad[i] * 1.1f + bass[i] + drums[i] + hats[i] * 1.2f + w;
        right[i] = lead[i] * 1.0f + pad[i] * 0.9f + bass[i] + drums[i] + hats[i] * 0.7f + w;
    }
    // One gain for both channels keeps the stereo picture.
    Samples both(left);
    both.insert(both.end(), right.begin(), right.end());
    float peak = 0.f;
    for (float v : both) peak = std::max(peak, std::fabs(v));
    // The loudest sample is brought to 0.85, then tanh(0.85 * 1.05) rounds it to about 0.71. A
    // silent mix keeps a gain of 1 instead of dividing by zero.
    const float k = peak > 0.f ? 0.85f / peak : 1.f;
    for (size_t i = 0; i < n; ++i) {
        left[i] = static_cast<float>(std::tanh(left[i] * k * 1.05));
        right[i] = static_cast<float>(std::tanh(right[i] * k * 1.05));
    }
}

std::vector<std::string> repeatChords(std::initializer_list<const char*> pattern, int times) {
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i)
        for (const char* c : pattern) out.push_back(c);
    return out;
}

void appendChords(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

void Sounds::menuMusic(Samples& left, Samples& right) {
    // Calm, pentatonic, 90 beats a minute: 32 bars, 85 seconds.
    const std::string a =
        "E5:2 G5:1 A5:1  C6:2 A5:1 G5:1  A5:1.5 G5:0.5 E5:2  D5:3 -:1 "
        "E5:1 G5:1 C6:1 D6:1  E6:2 D6:1 C6:1  A5:1 G5:1 E5:1 D5:1  D5:3 -:1";
    const std::string b =
        "A5:1 C6:1 E6:2  D6:1 C6:1 A5:2  G5:1 A5:1 C6:1 E6:1  D6:4 "
        "C6:1 A5:1 G5:1 A5:1  C6:2 A5:2  G5:1 E5:1 D5:1 E5:1  G5:2 D5:2";
    Song song;
    song.bpm = 90;
    song.bright = false;
    // Each section is 32 beats, eight bars, matching the eight chords of its pattern. A section
    // added or reordered here needs the same change in the chords below: 32 bars * 4 beats * 60 /
    // 90 gives the 85.3 s.
    song.melody = {a, b, a, b};
    const auto chordsA = repeatChords({"C", "Am", "F", "G"}, 2);
    const auto chordsB = repeatChords({"Am", "F", "C", "G"}, 2);
    appendChords(song.chords, chordsA);
    appendChords(song.chords, chordsB);
    appendChords(song.chords, chordsA);
    appendChords(song.chords, chordsB);
    renderSong(song, left, right);
}

void Sounds::gameMusic(Samples& left, Samples& right) {
    // Brighter, 120 beats a minute: 40 bars, 80 seconds.
    const std::string a =
        "C5:0.5 E5:0.5 G5:0.5 E5:0.5 C6:1 G5:1  B4:0.5 D5:0.5 G5:0.5 D5:0.5 B5:1 G5:1 "
        "A4:0.5 C5:0.5 E5:0.5 C5:0.5 A5:1 E5:1  F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:2 "
        "E5:1 G5:0.5 A5:0.5 G5:1 E5:1  D5:1 G5:0.5 B5:0.5 D6:2 "
        "C6:1 B5:0.5 A5:0.5 E5:1 C5:1  D5:0.5 E5:0.5 F5:0.5 A5:0.5 G5:2";
    const std::string b =
        "A5:1 C6:1 A5:0.5 G5:0.5 F5:1  G5:1 B5:1 D6:2  E6:1 D6:0.5 B5:0.5 G5:1 E5:1  A5:1.5 G5:0.5 E5:2 "
        "F5:0.5 G5:0.5 A5:0.5 C6:0.5 A5:1 F5:1  G5:0.5 A5:0.5 B5:0.5 D6:0.5 B5:1 G5:1 "
        "C6:1 G5:1 E5:1 G5:1  C6:3 -:1";
    Song song;
    song.bpm = 120;
    song.bright = true;
    song.melody = {a, b, a, b, a};
    const auto chordsA = repeatChords({"C", "G", "Am", "F"}, 2);
    const std::vector<std::string> chordsB = {"F", "G", "Em", "Am", "F", "G", "C", "C"};
    // Even rounds take chordsA and odd ones chordsB, in step with the melody's a, b, a, b, a.
    for (int i = 0; i < 5; ++i) appendChords(song.chords, i % 2 == 0 ? chordsA : chordsB);
    renderSong(song, left, right);
}

bool Sounds::writeAll(Output& out) {
    struct Effect {
        const char* name;
        std::function<Samples()> make;
        double level;  // peak: frequent small sounds sit lower than events
    };
    const Effect effects[] = {
        {"button", button, 0.5},        {"shoot", shoot, 0.7},          {"bomb", bomb, 0.85},
        {"prop_stop", stop, 0.75},      {"prop_back", back, 0.75},      {"win", win, 0.8},
        {"lose", lose, 0.8},            {"star", star, 0.7},            {"collision", collision, 0.55},
        {"rolling", rolling, 0.35},     {"comb0", [] { return comb(0); }, 0.7},
        {"comb1", [] { return comb(1); }, 0.7}, {"comb2", [] { return comb(2); }, 0.7},
        {"comb3", [] { return comb(3); }, 0.7}, {"comb4", [] { return comb(4); }, 0.7},
        {"path_point", pathPoint, 0.4},
    };
    bool ok = true;
    for (const Effect& e : effects) {
        Samples s = e.make();
        // Loops skip the fade, which would leave a dip in the sound at each repeat.
        const bool loop = std::string(e.name) == "rolling" || std::string(e.name) == "path_point";
        if (!loop) Synth::fadeEnds(s, 0.003);
        Synth::finish(s, e.level);
        // The write stands before "&& ok", so one failure does not stop the remaining files from
        // being written; the same holds for the music below.
        ok = Synth::writeOgg(out.prepare(std::string("sounds/") + e.name + ".ogg"), s, 0.5) && ok;
    }
    Samples left, right;
    menuMusic(left, right);
    ok = Synth::writeMp3(out.prepare("sounds/bgm_menu.mp3"), left, right) && ok;
    // The buffers can be reused because renderSong() resizes and clears them; nothing of the
    // longer menu track remains.
    gameMusic(left, right);
    ok = Synth::writeMp3(out.prepare("sounds/bgm_game.mp3"), left, right) && ok;
    return ok;
}

}  // namespace art
