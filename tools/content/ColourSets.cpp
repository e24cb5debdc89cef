#include "tools/content/ColourSets.h"

#include <cstdio>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

struct Rgb {
    double r, g, b;
};

struct SetRow {
    Rgb core;  // control line
    Rgb edge;  // outermost lines
};

// Set 0 warm sand, 1 sea green, 2 coral, 3 slate blue, 4 violet dusk (never
// chosen by a map, kept complete), 5 moss gold, 6 pearl.
const SetRow ROWS[ColourSets::COUNT] = {
    {{0.98, 0.86, 0.55}, {0.80, 0.52, 0.22}}, {{0.62, 0.95, 0.80}, {0.12, 0.55, 0.50}},
    {{1.00, 0.70, 0.58}, {0.78, 0.30, 0.32}}, {{0.70, 0.84, 1.00}, {0.22, 0.36, 0.70}},
    {{0.88, 0.74, 1.00}, {0.46, 0.28, 0.66}}, {{0.92, 0.92, 0.50}, {0.45, 0.55, 0.20}},
    {{0.97, 0.96, 0.92}, {0.55, 0.62, 0.68}},
};

// The track lines are drawn with premultiplied-alpha blending, so each
// colour is written premultiplied by its alpha.
std::string colour(const Rgb& c, double alpha) {
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%.3f,%.3f,%.3f,%.3f", c.r * alpha, c.g * alpha, c.b * alpha, alpha);
    return buf;
}

Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace

std::string ColourSets::fileJson() {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("bgs");
    w.StartArray();
    for (const SetRow& row : ROWS) {
        w.StartObject();
        w.Key("pathM");
        w.String(colour(row.core, 0.95).c_str());
        // The R side a touch lighter than the L side gives the band some relief.
        for (const char* side : {"pathR", "pathL"}) {
            const bool light = side[4] == 'R';
            for (int k = 1; k <= 22; ++k) {
                double t = k / 22.0;
                Rgb c = mix(row.core, row.edge, t);
                if (!light) c = mix(c, Rgb{0, 0, 0}, 0.12);
                double alpha = 0.85 - 0.65 * t;
                std::string key = std::string(side) + std::to_string(k);
                w.Key(key.c_str());
                w.String(colour(c, alpha).c_str());
            }
        }
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return buffer.GetString();
}
