/*
 * Writes the particle effects: four white textures and a set of emitter descriptions that name
 * them. An emitter is a table of keys and numbers, started by base(), shaped by a preset or by
 * hand, and turned into plist text when it is written. Since a later value replaces an earlier
 * one, an effect can begin as a preset and change just what differs. Texture names are given
 * without the folder, and must match the files written to effects/ at the start of writeAll.
 */
#include "tools/content/art/Particles.h"

#include <cmath>
#include <map>
#include <string>

#include "tools/content/art/Canvas.h"
#include "tools/content/art/Paint.h"
#include "tools/content/art/Palette.h"
#include "tools/content/art/Plist.h"

namespace art {

namespace {

// These are OpenGL's own numbers for the blend factors, stored as such in the plist.
constexpr int kGlSrcAlpha = 0x302;
constexpr int kGlOne = 1;
constexpr int kGlOneMinusSrcAlpha = 0x303;

// The emitter keys the engine reads, with our neutral starting values.
struct Emitter {
    // The map is sorted by key, so the document's order does not depend on the order of the set
    // calls, and setting a key twice keeps the last value.
    std::map<std::string, double> values;
    std::string texture;
    // Returns the emitter itself so that calls can be chained. Keys are not checked, so a misspelt
    // one is simply written out as another entry.
    Emitter& set(const std::string& key, double v) {
        values[key] = v;
        return *this;
    }
    // Builds four keys from the prefix: "start" gives startColorRed, startColorGreen,
    // startColorBlue and startColorAlpha.
    Emitter& color(const char* which, const Color& c, double alpha) {
        const std::string w = which;
        set(w + "ColorRed", c.r);
        set(w + "ColorGreen", c.g);
        set(w + "ColorBlue", c.b);
        set(w + "ColorAlpha", alpha);
        return *this;
    }
    Emitter& colorVariance(const char* which, double r, double g, double b, double a) {
        const std::string w = std::string(which) + "ColorVariance";
        set(w + "Red", r);
        set(w + "Green", g);
        set(w + "Blue", b);
        set(w + "Alpha", a);
        return *this;
    }
    // All values are held as doubles, so the type is chosen here by key. The rfind test with
    // position 0 matches names that begin with blendFunc, which covers both source and
    // destination. A new whole-number key has to be added to this test.
    std::string document() const {
        Plist root = Plist::dict();
        for (const auto& [key, v] : values) {
            // Counts and codes as integers, the rest as reals.
            if (key == "maxParticles" || key == "emitterType" || key == "positionType" || key.rfind("blendFunc", 0) == 0)
                root.set(key, Plist::integer(static_cast<long long>(std::lround(v))));
            else
                root.set(key, Plist::real(v));
        }
        root.set("textureFileName", Plist::string(texture));
        return root.document();
    }
};

// Additive blending makes overlapping particles add up to brighter light; otherwise they cover
// each other by their alpha. No texture is set here, so each user of base() must name one.
Emitter base(int maxParticles, double duration, bool additive) {
    Emitter e;
    e.set("maxParticles", maxParticles).set("duration", duration).set("emitterType", 0).set("positionType", 0);
    e.set("blendFuncSource", kGlSrcAlpha).set("blendFuncDestination", additive ? kGlOne : kGlOneMinusSrcAlpha);
    return e;
}

// A shot's trail: soft dots left where the ball flew.
Emitter trail(const Color& c) {
    Emitter e = base(60, -1, true);
    // At 90 particles a second living 0.35 s, about 32 are alive at once, and about 41 at the
    // longest life of 0.45 s. Both stay under the limit of 60.
    e.set("emissionRate", 90).set("particleLifespan", 0.35).set("particleLifespanVariance", 0.1);
    e.set("angle", 90).set("angleVariance", 360).set("speed", 12).set("speedVariance", 6);
    e.set("sourcePositionVariancex", 5).set("sourcePositionVariancey", 5);
    e.set("startParticleSize", 34).set("startParticleSizeVariance", 6).set("finishParticleSize", 4);
    // Particles start lighter than the ball's colour and end in the colour itself at alpha 0, so
    // they fade out instead of vanishing.
    e.color("start", c.lighter(0.25), 0.85).color("finish", c, 0.0);
    e.texture = "particle.webp";
    return e;
}

// A burst that spreads as a ring: same speed for all, out of one point.
Emitter ring(const Color& c, bool rainbow) {
    // Duration and rate belong together: 0.08 s at 600 a second gives 48 particles, exactly the
    // limit. Change one and the others should follow.
    Emitter e = base(48, 0.08, true);
    e.set("emissionRate", 600).set("particleLifespan", 0.55).set("particleLifespanVariance", 0.1);
    e.set("angle", 90).set("angleVariance", 180).set("speed", 210).set("speedVariance", 18);
    // The negative value pulls particles back towards the centre and slows the ring. From 210 it
    // loses 260 x 0.55 = 143 over an average life, so it is still spreading when it fades.
    e.set("radialAcceleration", -260);
    e.set("startParticleSize", 26).set("startParticleSizeVariance", 6).set("finishParticleSize", 6);
    e.set("rotationStart", 0).set("rotationStartVariance", 180).set("rotationEnd", 0).set("rotationEndVariance", 360);
    e.color("start", c.lighter(0.3), 1.0).color("finish", c, 0.0);
    // Each colour channel varies on its own by up to 0.5, which gives mixed hues. The alpha
    // variance stays 0 so that all start equally opaque.
    if (rainbow) e.colorVariance("start", 0.5, 0.5, 0.5, 0);
    e.texture = "spark.webp";
    return e;
}

CanvasPtr softDot(int size) {
    auto c = std::make_unique<Canvas>(size, size);
    // The gradient ends at the middle of each side. At size 64 the alpha is 0.7 at 11 pixels from
    // the centre and 0 at 32, and the corners beyond stay clear, so no square outline shows.
    cairo_pattern_t* p = cairo_pattern_create_radial(size / 2.0, size / 2.0, 0, size / 2.0, size / 2.0, size / 2.0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(c->cr(), p);
    cairo_paint(c->cr());
    cairo_pattern_destroy(p);
    return c;
}

CanvasPtr sparkle(int size) {
    CanvasPtr c = softDot(size);
    cairo_t* cr = c->cr();
    const double m = size / 2.0;
    // The thin four-pointed star goes over the soft dot, which remains as a halo. At size 64 its
    // tips reach 31 of the 32 pixels available and its notches sit 5 from the centre.
    starPath(cr, m, m, m * 0.98, m * 0.16, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    return c;
}

CanvasPtr starTexture(int size) {
    auto c = std::make_unique<Canvas>(size, size);
    starPath(c->cr(), size / 2.0, size / 2.0 + size * 0.03, size * 0.47, size * 0.22, 5);
    cairo_set_source_rgb(c->cr(), 1, 1, 1);
    cairo_fill(c->cr());
    // The blur works on the whole canvas, so it has to come before the second star. The larger
    // blurred star then forms a soft edge around the smaller sharp one.
    c->blur(2);
    starPath(c->cr(), size / 2.0, size / 2.0 + size * 0.03, size * 0.42, size * 0.19, 5);
    cairo_set_source_rgb(c->cr(), 1, 1, 1);
    cairo_fill(c->cr());
    return c;
}

// A soft flame-like glow, white so the emitter's colours tint it.
CanvasPtr fire(int size) {
    auto c = std::make_unique<Canvas>(size, size);
    cairo_pattern_t* p = cairo_pattern_create_radial(size / 2.0, size / 2.0, 0, size / 2.0, size / 2.0, size / 2.0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    // Falls off sooner than the soft dot, leaving a small bright core in a wide faint glow: at
    // size 128 the alpha is 0.8 at 13 pixels and 0.25 at 35.
    cairo_pattern_add_color_stop_rgba(p, 0.2, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(c->cr(), p);
    cairo_paint(c->cr());
    cairo_pattern_destroy(p);
    return c;
}

}  // namespace

bool Particles::writeAll(Output& out) {
    bool ok = true;
    {
        // One pointer serves all four textures in turn; each assignment releases the picture
        // before it, which has been written by then.
        CanvasPtr t = softDot(64);
        ok = out.writeWebp("effects/particle.webp", *t, true) && ok;
        t = sparkle(64);
        ok = out.writeWebp("effects/spark.webp", *t, true) && ok;
        t = starTexture(64);
        ok = out.writeWebp("effects/star.webp", *t, true) && ok;
        t = fire(128);
        ok = out.writeWebp("effects/fire.webp", *t, true) && ok;
    }
    // Captures ok by reference, so a failed effect is remembered while the remaining ones are
    // still written.
    const auto write = [&](const std::string& name, const Emitter& e) {
        ok = out.writeText("effects/" + name + ".plist", e.document()) && ok;
    };
    // The count must equal the rows of the ballColor table, which does not check its index. The
    // letter ends the file name, giving track_a to track_g and the matching rings.
    for (int i = 0; i < 7; ++i) {
        const BallColor& bc = ballColor(i);
        write(std::string("track_") + bc.letter, trail(bc.base));
        write(std::string("exploding_ring_") + bc.letter, ring(bc.base, false));
    }
    write("track_two", trail(Color::hex(0xFFE9A0)));
    {
        Emitter e = trail(Color::hex(0x8FD8FF));
        // Replaces three of the trail's values. The higher rate gives up to 120 x 0.45 = 54 live
        // particles, within the raised limit of 80.
        e.set("startParticleSize", 40).set("emissionRate", 120).set("maxParticles", 80);
        // Overrides the lightened start colour that trail() derived; the finish colour is kept.
        e.color("start", Color::hex(0xE6F8FF), 1.0);
        write("laser_track", e);
    }
    write("exploding_ring_two", ring(Color::hex(0xFFF0C0), true));
    {
        // Sparks that fly out and fall.
        Emitter e = base(40, 0.1, true);
        // 400 a second for 0.1 s makes 40 sparks, the limit given to base().
        e.set("emissionRate", 400).set("particleLifespan", 0.7).set("particleLifespanVariance", 0.25);
        e.set("angle", 90).set("angleVariance", 180).set("speed", 260).set("speedVariance", 90);
        // Gravity is negative because y points up in the emitter's space. A spark thrown straight
        // up at 260 stops after 260 / 520 = 0.5 s, so within its average life of 0.7 s it is seen
        // to fall.
        e.set("gravityy", -520).set("startParticleSize", 18).set("startParticleSizeVariance", 6);
        e.set("finishParticleSize", 2);
        e.color("start", Color::hex(0xFFF3C4), 1.0).color("finish", Color::hex(0xFF8A3D), 0.0);
        e.texture = "spark.webp";
        write("spark", e);
    }
    {
        // Gold glitter drifting up around a score text.
        Emitter e = base(24, 0.3, true);
        e.set("emissionRate", 80).set("particleLifespan", 0.8).set("particleLifespanVariance", 0.3);
        // A fan from 50 to 130 degrees, centred on straight up. The source is spread 28 to each
        // side and 8 up and down, to suit a wide, low line of text.
        e.set("angle", 90).set("angleVariance", 40).set("speed", 60).set("speedVariance", 25);
        e.set("sourcePositionVariancex", 28).set("sourcePositionVariancey", 8);
        e.set("startParticleSize", 16).set("startParticleSizeVariance", 6).set("finishParticleSize", 2);
        e.color("start", Color::hex(0xFFF1A8), 1.0).color("finish", Color::hex(0xF29A12), 0.0);
        e.texture = "spark.webp";
        write("run_exit", e);
    }
    {
        // Stars bursting from a star that lands.
        Emitter e = base(36, 0.12, false);
        // Alpha blending was chosen above, so overlapping stars keep their gold instead of adding
        // up towards white. The rate again fills the limit: 300 x 0.12 = 36.
        e.set("emissionRate", 300).set("particleLifespan", 0.9).set("particleLifespanVariance", 0.2);
        e.set("angle", 90).set("angleVariance", 180).set("speed", 230).set("speedVariance", 60);
        // Both forces pull a rising star back. One thrown straight up at 230 loses 380 a second
        // and turns after about 0.6 s, before its average life of 0.9 s ends.
        e.set("gravityy", -300).set("radialAcceleration", -80);
        e.set("startParticleSize", 30).set("startParticleSizeVariance", 8).set("finishParticleSize", 10);
        // The end angle lies a full turn after the start on average, so most stars spin the same
        // way, by differing amounts.
        e.set("rotationStart", 0).set("rotationStartVariance", 180).set("rotationEnd", 360).set("rotationEndVariance", 180);
        e.color("start", Color::hex(0xFFE27A), 1.0).color("finish", Color::hex(0xF5A623), 0.0);
        e.texture = "star.webp";
        write("star_exploding", e);
    }
    return ok;
}

}  // namespace art
