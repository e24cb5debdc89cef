#pragma once
// Every sound the game plays: short effects (".ogg") and the two music
// loops (".mp3"), synthesised from oscillators, noise and envelopes.
#include "tools/content/art/Output.h"
#include "tools/content/art/Synth.h"

namespace art {

class Sounds {
public:
    static bool writeAll(Output& out);

    // The music loops as stereo pairs, exactly a whole number of bars long
    // and seamless at the loop point.
    static void menuMusic(Samples& left, Samples& right);
    static void gameMusic(Samples& left, Samples& right);
};

}  // namespace art
