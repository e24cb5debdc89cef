/*
 * Builds sounds sample by sample in float buffers and encodes them to disk through libsndfile.
 * Tones, sweeps and noise are added on top of what a buffer already holds, so the caller sizes and
 * zeroes it first and may layer as many as it likes. Filtering, levelling and fading then work on
 * the whole buffer, and a writer saves it last. Ogg files take one more pass after the encoder has
 * closed them, which rewrites the page headers so that the bytes repeat from run to run.
 */
#include "tools/content/art/Synth.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace art {

namespace {

constexpr double kTau = 6.28318530717958647692;

// With wrap, an index past either end is folded back into the buffer, so a note's tail at the end
// of a loop sounds at its start: in 100 samples, index 105 lands on 5. Without wrap such samples
// are dropped. A wrapped buffer must not be empty, because the remainder divides by its size.
void addAt(Samples& out, long index, double v, bool wrap) {
    const long n = static_cast<long>(out.size());
    if (wrap) {
        index %= n;
        // The remainder keeps the sign of the index in C++, so -3 in a buffer of 100 stays -3
        // until this turns it into 97.
        if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    out[static_cast<size_t>(index)] += static_cast<float>(v);
}

// Rises in a straight line from 0 to 1 over attack seconds, then falls to 1/e of its value every
// decay seconds. With an attack of 0 the first branch is not taken for t from 0 up, so nothing is
// divided by zero.
double envelope(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Ogg pages carry a stream serial number that libsndfile picks at random;
// the pack must come out the same on every run, so each page gets a fixed
// serial and its checksum is computed again.
uint32_t oggCrc(const uint8_t* data, size_t size) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            // The Ogg checksum shifts the highest bit out first, starts from 0 and has no final
            // inversion, so the reflected CRC-32 found in zlib would not match it.
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            table[i] = r;
        }
        ready = true;
    }
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    return crc;
}

// Loads the whole file, patches it page by page in memory and writes it back. A page without its
// "OggS" mark, or one that runs past the end, returns false before the file is opened for writing,
// so the file on disk is then left as it was.
bool fixOggSerial(const std::string& path, uint32_t serial) {
    std::vector<uint8_t> bytes;
    {
        // The inner scope closes the reader before the same path is opened for truncation below.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    size_t pos = 0;
    while (pos + 27 <= bytes.size()) {
        if (bytes[pos] != 'O' || bytes[pos + 1] != 'g' || bytes[pos + 2] != 'g' || bytes[pos + 3] != 'S') return false;
        // Byte 26 counts the segments, and one length byte for each follows the 27-byte header.
        // Two segments of 255 and 10 give a body of 265 and a page of 27 + 2 + 265 = 294 bytes.
        const size_t segments = bytes[pos + 26];
        if (pos + 27 + segments > bytes.size()) return false;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += bytes[pos + 27 + i];
        const size_t size = 27 + segments + body;
        if (pos + size > bytes.size()) return false;
        for (int i = 0; i < 4; ++i) bytes[pos + 14 + i] = static_cast<uint8_t>(serial >> (8 * i));
        // The checksum is defined over the page with its own field zeroed, and it covers the
        // serial, so the serial goes in first, then the zeros, then the sum.
        for (int i = 0; i < 4; ++i) bytes[pos + 22 + i] = 0;
        const uint32_t crc = oggCrc(&bytes[pos], size);
        for (int i = 0; i < 4; ++i) bytes[pos + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
        pos += size;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

void Synth::tone(Samples& out, double start, double seconds, double hz, double gain, double attack, double decay,
                 const std::vector<double>& partials, bool wrap) {
    const long first = static_cast<long>(start * kRate);
    const int n = samples(seconds);
    // Each partial is a rotating phasor with its own decay factor per sample
    // (higher partials fade faster, as on a struck or plucked string).
    struct Partial {
        double c, s, rc, rs, level, fade;
    };
    std::vector<Partial> ps;
    for (size_t p = 0; p < partials.size(); ++p) {
        const double f = hz * static_cast<double>(p + 1);
        // Stops at 19845 Hz, below half the sample rate, where partials would fold back as false
        // pitches. Frequencies rise with p, so the later ones can be skipped too.
        if (f > kRate * 0.45) break;
        const double w = kTau * f / kRate;
        // The extra fade grows with the partial's number and is 0 for the fundamental. With a
        // decay of 0.25 the second partial gets k = 10, losing a further factor of e every tenth
        // of a second.
        const double k = static_cast<double>(p) * 2.5 / std::max(0.05, decay);
        ps.push_back({1.0, 0.0, std::cos(w), std::sin(w), partials[p], std::exp(-k / kRate)});
    }
    // At least one sample, so the division in the attack is defined and the note starts from 0.
    const double attackSamples = std::max(1.0, attack * kRate);
    const double decayStep = std::exp(-1.0 / (decay * kRate));
    // The last 882 samples ramp down, so a note cut off before its decay has run out does not
    // click.
    const int releaseSamples = static_cast<int>(0.02 * kRate);
    double env = 1.0;
    for (int i = 0; i < n; ++i) {
        double v = 0;
        for (Partial& p : ps) {
            v += p.level * p.s;
            // The new cosine waits in a local because the sine on the next line still needs the
            // old one.
            const double c = p.c * p.rc - p.s * p.rs;
            p.s = p.s * p.rc + p.c * p.rs;
            p.c = c;
            p.level *= p.fade;
        }
        double e;
        if (i < attackSamples) {
            e = i / attackSamples;
        } else {
            e = env;
            env *= decayStep;
        }
        const double release = std::min(1.0, static_cast<double>(n - i) / releaseSamples);
        addAt(out, first + i, v * gain * e * release, wrap);
    }
}

// Adds up the phase step by step, since the frequency changes with each sample and a sine of hz
// times t would drift off pitch. The pitch moves by equal ratios: from 160 to 40 Hz it passes 80
// Hz halfway. Both frequencies must be above 0.
void Synth::sweep(Samples& out, double start, double seconds, double hz0, double hz1, double gain, double decay) {
    const long first = static_cast<long>(start * kRate);
    const int n = samples(seconds);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = hz0 * std::pow(hz1 / hz0, t / seconds);
        phase += kTau * hz / kRate;
        const double release = std::min(1.0, (seconds - t) / 0.01);
        addAt(out, first + i, std::sin(phase) * gain * envelope(t, 0.002, decay) * release, false);
    }
}

void Synth::noise(Samples& out, Random& rnd, double start, double seconds, double gain, double attack, double decay,
                  double highHz, double lowHz, bool wrap) {
    const long first = static_cast<long>(start * kRate);
    const int n = samples(seconds);
    const double aLow = 1.0 - std::exp(-kTau * lowHz / kRate);
    const double aHigh = std::exp(-kTau * highHz / kRate);
    double low = 0, prevIn = 0, high = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double white = rnd.range(-1, 1);
        // Only changes in the input get through, and what is held leaks away by aHigh, so slow
        // movement is removed before the low pass smooths the rest.
        high = aHigh * (high + white - prevIn);
        prevIn = white;
        low += aLow * (high - low);
        const double release = std::min(1.0, (seconds - t) / 0.01);
        addAt(out, first + i, low * gain * envelope(t, attack, decay) * release, wrap);
    }
}

void Synth::lowPass(Samples& s, double hz) {
    const double a = 1.0 - std::exp(-kTau * hz / kRate);
    double y = 0;
    for (float& v : s) {
        y += a * (v - y);
        v = static_cast<float>(y);
    }
}

// Returns the wet signal alone, cut to the length of dry, so room for the tail has to be in dry
// already. Feedback is set by room, which must stay below 1 for the echoes to die away; a higher
// damp dulls each repeat more.
Samples Synth::reverb(const Samples& dry, double room, double damp) {
    // Delays in samples, about 32 to 35 ms at this rate. They differ so that the echoes of the
    // four combs do not pile up on the same instants.
    static const int combs[4] = {1557, 1617, 1491, 1422};
    static const int allpasses[2] = {556, 441};
    Samples wet(dry.size(), 0.f);
    for (int c = 0; c < 4; ++c) {
        std::vector<double> line(static_cast<size_t>(combs[c]), 0.0);
        size_t at = 0;
        double filtered = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            const double out = line[at];
            filtered = out * (1 - damp) + filtered * damp;
            line[at] = dry[i] + filtered * room;
            at = (at + 1) % line.size();
            wet[i] += static_cast<float>(out * 0.25);
        }
    }
    for (int a = 0; a < 2; ++a) {
        std::vector<double> line(static_cast<size_t>(allpasses[a]), 0.0);
        size_t at = 0;
        for (float& v : wet) {
            const double buffered = line[at];
            const double input = v;
            line[at] = input + buffered * 0.5;
            v = static_cast<float>(buffered - input);
            at = (at + 1) % line.size();
        }
    }
    return wet;
}

// Scales the loudest sample to level and then bends it through tanh, normalised so that 1 maps to
// 1. A level of 0.85 therefore comes out near 0.92, and levels up to 1 stay within full scale.
void Synth::finish(Samples& s, double level) {
    float peak = 0.f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // A silent or empty buffer has no peak to divide by.
    if (peak <= 0.f) return;
    const double k = level / peak;
    for (float& v : s) v = static_cast<float>(std::tanh(v * k * 1.1) / std::tanh(1.1));
}

void Synth::fadeEnds(Samples& s, double seconds) {
    // Capped at half the buffer so that the two ramps cannot overlap in a very short sound.
    const size_t n = std::min(s.size() / 2, static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

bool Synth::writeOgg(const std::string& path, const Samples& mono, double quality) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "kesh_art: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    double q = quality;
    // The quality has to be set before the first samples are written, because the encoder is
    // configured then.
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &q, sizeof q);
    const sf_count_t written = sf_writef_float(file, mono.data(), static_cast<sf_count_t>(mono.size()));
    sf_close(file);
    // The serial comes from the file's name alone, wherever the pack is written.
    const std::string name = path.substr(path.rfind('/') + 1);
    // The serial is patched only after a complete write and after the close above has flushed the
    // last page. A path without a slash is used whole as the name, since npos + 1 wraps to 0.
    if (written != static_cast<sf_count_t>(mono.size()) || !fixOggSerial(path, Random::seedOf(name.c_str()) & 0x7FFFFFFF)) {
        std::fprintf(stderr, "kesh_art: writing %s failed\n", path.c_str());
        return false;
    }
    return true;
}

// The length of left sets the number of frames, and right must be at least as long because it is
// read at the same indices.
bool Synth::writeMp3(const std::string& path, const Samples& left, const Samples& right) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "kesh_art: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    int mode = SF_BITRATE_MODE_CONSTANT;
    sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    // 0 is the highest bit rate, 1 the lowest: about 160 kbit/s.
    double level = 0.55;
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    std::vector<float> frames(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        frames[2 * i] = left[i];
        frames[2 * i + 1] = right[i];
    }
    const sf_count_t written = sf_writef_float(file, frames.data(), static_cast<sf_count_t>(left.size()));
    sf_close(file);
    if (written != static_cast<sf_count_t>(left.size())) {
        std::fprintf(stderr, "kesh_art: writing %s failed\n", path.c_str());
        return false;
    }
    return true;
}

// An empty right selects a mono file. Otherwise left sets the length: a shorter right is filled up
// with silence and a longer one is cut.
bool Synth::writeWav(const std::string& path, const Samples& left, const Samples& right) {
    const bool stereo = !right.empty();
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = stereo ? 2 : 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "kesh_art: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    std::vector<float> frames;
    if (stereo) {
        frames.resize(left.size() * 2);
        for (size_t i = 0; i < left.size(); ++i) {
            frames[2 * i] = left[i];
            frames[2 * i + 1] = i < right.size() ? right[i] : 0.f;
        }
    } else {
        frames = left;
    }
    // Counted in frames, not floats, so the same comparison with left holds for mono and stereo.
    const sf_count_t written = sf_writef_float(file, frames.data(), static_cast<sf_count_t>(left.size()));
    sf_close(file);
    if (written != static_cast<sf_count_t>(left.size())) {
        std::fprintf(stderr, "kesh_art: writing %s failed\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace art
