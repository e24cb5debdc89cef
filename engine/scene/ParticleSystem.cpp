/*
 * Simulates a particle emitter and turns its living particles into textured quads. A
 * configuration, read from a property list or filled in by code, passes through initWithConfig,
 * which settles the emission rate and seeds the random state. Once the node enters a running tree,
 * update emits, ages, moves and drops particles each frame. The particle list it leaves behind is
 * read by appendQuads, either for the node's own draw or for a batch that gathers several systems.
 * Particle positions are held in node space, and the random state advances with each draw, so the
 * order of draws decides how an effect looks.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Renderer.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

using FloatField = float& (*)(EmitterConfig&);

// One description key: where it goes, and (for the "finish" keys) which
// field it copies when absent; otherwise the field keeps its default.
struct FloatKey {
    const char* key;
    FloatField field;
    FloatField fallback;
};

// A lambda without captures converts to a plain function pointer, so the table can also reach
// nested members such as sourcePosition.x.
#define FIELD(member) [](EmitterConfig& c) -> float& { return c.member; }
// Rows are applied from top to bottom, and a fallback reads what the configuration holds at that
// moment. The start rows must therefore stay above the finish rows that copy them: with
// startColorRed 0.8 and no finishColorRed, the end red becomes 0.8.
const FloatKey kFloatKeys[] = {
    {"duration", FIELD(duration), nullptr},
    {"emissionRate", FIELD(emissionRate), nullptr},
    {"sourcePositionx", FIELD(sourcePosition.x), nullptr},
    {"sourcePositiony", FIELD(sourcePosition.y), nullptr},
    {"sourcePositionVariancex", FIELD(sourcePositionVariance.x), nullptr},
    {"sourcePositionVariancey", FIELD(sourcePositionVariance.y), nullptr},
    {"angle", FIELD(angle), nullptr},
    {"angleVariance", FIELD(angleVariance), nullptr},
    {"particleLifespan", FIELD(life), nullptr},
    {"particleLifespanVariance", FIELD(lifeVariance), nullptr},
    {"startParticleSize", FIELD(startSize), nullptr},
    {"startParticleSizeVariance", FIELD(startSizeVariance), nullptr},
    {"finishParticleSize", FIELD(endSize), nullptr},
    {"finishParticleSizeVariance", FIELD(endSizeVariance), nullptr},
    {"startColorRed", FIELD(startColor.r), nullptr},
    {"startColorGreen", FIELD(startColor.g), nullptr},
    {"startColorBlue", FIELD(startColor.b), nullptr},
    {"startColorAlpha", FIELD(startColor.a), nullptr},
    {"startColorVarianceRed", FIELD(startColorVariance.r), nullptr},
    {"startColorVarianceGreen", FIELD(startColorVariance.g), nullptr},
    {"startColorVarianceBlue", FIELD(startColorVariance.b), nullptr},
    {"startColorVarianceAlpha", FIELD(startColorVariance.a), nullptr},
    {"finishColorRed", FIELD(endColor.r), FIELD(startColor.r)},
    {"finishColorGreen", FIELD(endColor.g), FIELD(startColor.g)},
    {"finishColorBlue", FIELD(endColor.b), FIELD(startColor.b)},
    {"finishColorAlpha", FIELD(endColor.a), FIELD(startColor.a)},
    {"finishColorVarianceRed", FIELD(endColorVariance.r), nullptr},
    {"finishColorVarianceGreen", FIELD(endColorVariance.g), nullptr},
    {"finishColorVarianceBlue", FIELD(endColorVariance.b), nullptr},
    {"finishColorVarianceAlpha", FIELD(endColorVariance.a), nullptr},
    {"rotationStart", FIELD(startSpin), nullptr},
    {"rotationStartVariance", FIELD(startSpinVariance), nullptr},
    {"rotationEnd", FIELD(endSpin), FIELD(startSpin)},
    {"rotationEndVariance", FIELD(endSpinVariance), nullptr},
    {"speed", FIELD(speed), nullptr},
    {"speedVariance", FIELD(speedVariance), nullptr},
    {"gravityx", FIELD(gravity.x), nullptr},
    {"gravityy", FIELD(gravity.y), nullptr},
    {"radialAcceleration", FIELD(radialAccel), nullptr},
    {"radialAccelVariance", FIELD(radialAccelVariance), nullptr},
    {"tangentialAcceleration", FIELD(tangentialAccel), nullptr},
    {"tangentialAccelVariance", FIELD(tangentialAccelVariance), nullptr},
    {"maxRadius", FIELD(startRadius), nullptr},
    {"maxRadiusVariance", FIELD(startRadiusVariance), nullptr},
    {"minRadius", FIELD(endRadius), nullptr},
    {"minRadiusVariance", FIELD(endRadiusVariance), nullptr},
    {"rotatePerSecond", FIELD(rotatePerSecond), nullptr},
    {"rotatePerSecondVariance", FIELD(rotatePerSecondVariance), nullptr},
};
#undef FIELD

float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

// Scales a 0..1 channel by a byte and rounds to nearest, so the result never exceeds the scale:
// 0.5 with scale 255 gives 128, and 1.7 with scale 200 gives 200.
uint8_t toByte(float unit, uint8_t scale) {
    return static_cast<uint8_t>(std::lround(clamp01(unit) * static_cast<float>(scale)));
}

// Hashes the name into a start state for random11, so the same name gives the same sequence of
// draws.
uint32_t seedFor(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char ch : name) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    // Zero must not get through: xorshift maps 0 to 0, and each later draw would then return -1.
    return h ? h : 1u;
}

}  // namespace

EmitterConfig EmitterConfig::fromValueMap(const ValueMap& map) {
    EmitterConfig c;
    for (const FloatKey& k : kFloatKeys) {
        const Value& v = valueAt(map, k.key);
        if (!v.isNull()) {
            k.field(c) = v.asFloat();
        } else if (k.fallback) {
            k.field(c) = k.fallback(c);
        }
    }
    c.maxParticles = valueAt(map, "maxParticles").asInt();
    // Codes outside the known ones are not rejected: any emitterType but 1 means Gravity, and any
    // positionType but 1 or 2 means Free.
    c.type = valueAt(map, "emitterType").asInt() == 1 ? Type::Radius : Type::Gravity;
    const int position = valueAt(map, "positionType").asInt();
    c.positionType = position == 1   ? PositionType::Relative
                     : position == 2 ? PositionType::Grouped
                                     : PositionType::Free;
    const Value& src = valueAt(map, "blendFuncSource");
    const Value& dst = valueAt(map, "blendFuncDestination");
    if (!src.isNull()) c.blend.src = BlendFunc::factorFromCode(src.asInt());
    if (!dst.isNull()) c.blend.dst = BlendFunc::factorFromCode(dst.asInt());
    c.textureFile = valueAt(map, "textureFileName").asString();
    return c;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    Context& ctx = Context::current();
    // The reader logs a missing or malformed file itself.
    const ValueMap map = PropertyList::readFile(ctx.files(), plistFile);
    if (map.empty()) return nullptr;
    EmitterConfig config = EmitterConfig::fromValueMap(map);
    if (config.maxParticles <= 0) {
        log("ParticleSystem: %s describes no particles", plistFile.c_str());
        return nullptr;
    }
    // A texture name that is not absolute is first tried next to the description: "fx/fire.plist"
    // with "spark.png" tries "fx/spark.png". If nothing exists there, the name stays as written
    // for the texture cache to resolve.
    if (!config.textureFile.empty() && config.textureFile.front() != '/') {
        const size_t slash = plistFile.rfind('/');
        if (slash != std::string::npos) {
            const std::string beside = plistFile.substr(0, slash + 1) + config.textureFile;
            if (ctx.files().exists(beside)) config.textureFile = beside;
        }
    }
    auto* system = new ParticleSystem();
    if (!system->initWithConfig(config, plistFile)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const EmitterConfig& config) {
    auto* system = new ParticleSystem();
    // The fixed source name gives all systems made here the same seed, so equal configurations
    // stepped with equal frame times emit the same particles.
    if (!system->initWithConfig(config, "config")) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createSun(const std::string& textureFile) {
    EmitterConfig c;
    c.maxParticles = 350;
    c.duration = EmitterConfig::DURATION_FOREVER;
    c.angle = 90.f;
    // The variance is applied to both sides, so 90 plus or minus 360 degrees covers every
    // direction.
    c.angleVariance = 360.f;
    c.speed = 20.f;
    c.speedVariance = 5.f;
    c.life = 1.f;
    c.lifeVariance = 0.5f;
    c.startSize = 80.f;
    c.startSizeVariance = 10.f;
    // Each particle keeps the size it was born with, between 70 and 90.
    c.endSize = EmitterConfig::SIZE_OF_START;
    c.startColor = Color4F(0.76f, 0.25f, 0.12f, 1.f);
    c.endColor = Color4F(0.f, 0.f, 0.f, 1.f);
    c.blend = BlendFunc::ADDITIVE;
    c.textureFile = textureFile;
    auto* system = new ParticleSystem();
    if (!system->initWithConfig(c, "sun")) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithConfig(const EmitterConfig& config, const std::string& source) {
    if (!Node::init() || config.maxParticles <= 0) return false;
    setAnchorPoint({0.5f, 0.5f});
    m_config = config;
    // An explicit rate wins. Otherwise the rate is the one that fills the system within one
    // average lifetime: 350 particles with a life of 1 second give 350 per second. With neither
    // value positive the rate is 0 and update emits nothing.
    m_emissionRate = config.emissionRate > 0.f ? config.emissionRate
                     : config.life > 0.f      ? static_cast<float>(config.maxParticles) / config.life
                                              : 0.f;
    m_particles.reserve(static_cast<size_t>(config.maxParticles));
    m_random = seedFor(source);
    if (!config.textureFile.empty()) m_texture = Context::current().textures().addImage(config.textureFile);
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Advances the shared state by one step and maps it to about -1..1: a state near 2147483648 gives
// roughly 0, the largest 32-bit value gives 1.
float ParticleSystem::random11() {
    // xorshift32: small, fast and the same on every platform.
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    return static_cast<float>(m_random) / 2147483647.5f - 1.f;
}

void ParticleSystem::emitParticle() {
    const EmitterConfig& c = m_config;
    Particle p;
    p.timeToLive = std::max(0.f, c.life + c.lifeVariance * random11());
    // Must come before the divisions by the lifetime below. A life of 0.2 with variance 0.5 and a
    // draw of -0.6 gives -0.1, clamped to 0, so no particle is added, though update still spends
    // its interval.
    if (p.timeToLive <= 0.f) return;
    // One draw per statement: argument order is unspecified, and the
    // sequence of draws must not depend on the compiler.
    p.pos.x = c.sourcePosition.x + c.sourcePositionVariance.x * random11();
    p.pos.y = c.sourcePosition.y + c.sourcePositionVariance.y * random11();
    // Kept in the parent's space, so that appendQuads can undo the emitter's later movement for
    // Free particles.
    p.bornAt = getPosition();

    const auto colour = [this](const Color4F& base, const Color4F& var) {
        const float r = base.r + var.r * random11();
        const float g = base.g + var.g * random11();
        const float b = base.b + var.b * random11();
        const float a = base.a + var.a * random11();
        return Color4F(clamp01(r), clamp01(g), clamp01(b), clamp01(a));
    };
    p.color = colour(c.startColor, c.startColorVariance);
    const Color4F end = colour(c.endColor, c.endColorVariance);
    const float life = p.timeToLive;
    // Changes are stored per second: alpha going from 1 to 0 over 2 seconds gives -0.5. Both ends
    // are already clamped, so the values between them stay in range too, apart from rounding.
    p.deltaColor = Color4F((end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                           (end.a - p.color.a) / life);

    p.size = std::max(0.f, c.startSize + c.startSizeVariance * random11());
    // SIZE_OF_START is a marker, not a size. It skips the end-size draw as well, which shifts all
    // draws that follow.
    if (c.endSize != EmitterConfig::SIZE_OF_START) {
        const float endSize = std::max(0.f, c.endSize + c.endSizeVariance * random11());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = c.startSpin + c.startSpinVariance * random11();
    const float endSpin = c.endSpin + c.endSpinVariance * random11();
    p.deltaRotation = (endSpin - p.rotation) / life;

    // Gravity uses this angle as the direction of flight, Radius as the starting place on the
    // circle.
    const float angle = (c.angle + c.angleVariance * random11()) * kDegToRad;
    if (c.type == EmitterConfig::Type::Gravity) {
        const float speed = c.speed + c.speedVariance * random11();
        p.dir = Vec2::forAngle(angle) * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVariance * random11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * random11();
    } else {
        p.radius = c.startRadius + c.startRadiusVariance * random11();
        const float endRadius = c.endRadius + c.endRadiusVariance * random11();
        p.deltaRadius = (endRadius - p.radius) / life;
        p.angle = angle;
        p.angularSpeed = (c.rotatePerSecond + c.rotatePerSecondVariance * random11()) * kDegToRad;
    }
    m_particles.push_back(p);
}

// Moves one living particle by dt. The caller has already reduced its lifetime and removed it if
// that ran out.
void ParticleSystem::advance(Particle& p, float dt) const {
    if (m_config.type == EmitterConfig::Type::Gravity) {
        // Radial and tangential pulls are taken about the emission point.
        const Vec2 radial = (p.pos - m_config.sourcePosition).normalized();
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + m_config.gravity;
        // Velocity changes before position, so the step already moves with the new velocity.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.angularSpeed * dt;
        p.radius += p.deltaRadius * dt;
        // The position is rebuilt from angle and radius around the source, replacing the scattered
        // position set at emission.
        p.pos = m_config.sourcePosition + Vec2::forAngle(p.angle) * p.radius;
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

// Emission comes first, then the duration check, then ageing. The frame that reaches the duration
// therefore still emits, and new particles age by the full dt in the frame of their birth.
void ParticleSystem::update(float dt) {
    if (m_emitting && m_emissionRate > 0.f) {
        const double interval = 1.0 / m_emissionRate;
        // Time is banked only while there is room; otherwise a full system would release a burst
        // as soon as places came free. At 60 per second, a frame of 1/30 second pays for two
        // particles.
        if (getParticleCount() < m_config.maxParticles) m_emitCounter += dt;
        // The margin keeps a rate that divides the frame time from losing
        // a particle to rounding.
        while (getParticleCount() < m_config.maxParticles && m_emitCounter + 1e-9 >= interval) {
            emitParticle();
            m_emitCounter -= interval;
        }
        // The margin can let a particle out slightly early, which leaves a tiny negative
        // remainder.
        if (m_emitCounter < 0.0) m_emitCounter = 0.0;
    }
    if (m_emitting) {
        m_elapsed += dt;
        // A negative duration never ends the emission; a duration of 0 ends it in the first
        // update.
        if (m_config.duration >= 0.f && m_elapsed >= m_config.duration) stopSystem();
    }

    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        // The index moves on only for a survivor. After a removal the former last particle sits at
        // i and still needs its own step.
        if (p.timeToLive > 0.f) {
            advance(p, dt);
            ++i;
        } else {
            // Order is not drawn on; swap-remove keeps this linear.
            p = m_particles.back();
            m_particles.pop_back();
        }
    }

    if (m_autoRemove && isFinished() && getParent()) {
        // The scheduler holds this node through the call.
        removeFromParent(true);
    }
}

// Ends emission only: living particles go on in update until their time runs out.
void ParticleSystem::stopSystem() {
    m_emitting = false;
    m_emitCounter = 0.0;
}

// Starts the emission over with an empty list. The random state is not seeded again, so the new
// run continues the sequence instead of repeating the first one.
void ParticleSystem::resetSystem() {
    m_emitting = true;
    m_elapsed = 0.0;
    m_emitCounter = 0.0;
    m_particles.clear();
}

// Lowering the limit cuts particles from the end of the list, which after swap-removes need not be
// the youngest. The emission rate keeps the value settled at initialisation.
void ParticleSystem::setTotalParticles(int total) {
    m_config.maxParticles = std::max(0, total);
    if (getParticleCount() > m_config.maxParticles) m_particles.resize(static_cast<size_t>(m_config.maxParticles));
}

// Appends without clearing, so several systems can share one buffer; the transform given must lead
// from this node's space to the world.
void ParticleSystem::appendQuads(std::vector<Vertex>& out, const Transform2D& world) const {
    if (m_particles.empty()) return;
    const Color3B& tint = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    // Free particles stay where they were born in the parent's space: shift
    // each by the emitter's move since, taken into the node's space.
    const bool free = m_config.positionType == EmitterConfig::PositionType::Free;
    const Transform2D toNode = nodeToParentTransform().inverse();
    const Vec2 here = toNode.apply(getPosition());
    out.reserve(out.size() + m_particles.size() * 6);
    for (const Particle& p : m_particles) {
        // Taking the difference of two mapped points cancels the translation. For an unscaled,
        // unrotated emitter that went from x 100 to 130, the shift is -30, which balances the 30
        // that the world transform adds.
        const Vec2 centre = free ? p.pos + (toNode.apply(p.bornAt) - here) : p.pos;
        const float half = p.size * 0.5f;
        const float rad = -p.rotation * kDegToRad;  // clockwise degrees
        // The node's displayed colour and opacity act as the scale: a red of 0.5 under a tint of
        // 200 gives 100.
        const Color4B colour(toByte(p.color.r, tint.r), toByte(p.color.g, tint.g), toByte(p.color.b, tint.b),
                             toByte(p.color.a, opacity));
        const Vec2 offsets[4] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}};
        // The corners run bottom-left, bottom-right, top-left, top-right, and v is 1 at the bottom
        // edge.
        const Vec2 uvs[4] = {{0.f, 1.f}, {1.f, 1.f}, {0.f, 0.f}, {1.f, 0.f}};
        Vertex quad[4];
        for (int k = 0; k < 4; ++k) {
            const Vec2 at = world.apply(centre + (rad != 0.f ? offsets[k].rotated(rad) : offsets[k]));
            quad[k] = Vertex{at.x, at.y, uvs[k].x, uvs[k].y, colour};
        }
        // Two triangles share the edge between corners 1 and 2, which makes the six vertices
        // reserved per particle.
        for (int k : {0, 1, 2, 2, 1, 3}) out.push_back(quad[k]);
    }
}

void ParticleSystem::draw(Renderer& renderer, const Transform2D& world) {
    const TextureHandle texture = m_texture ? m_texture->handle() : 0;
    if (!renderer.wantsVertices()) {
        renderer.drawTriangles(this, texture, m_config.blend, nullptr, quadVertexCount());
        return;
    }
    // Clearing keeps the memory, so the buffer is reused from frame to frame.
    m_vertices.clear();
    appendQuads(m_vertices, world);
    if (m_vertices.empty()) return;
    renderer.drawTriangles(this, texture, m_config.blend, m_vertices.data(), m_vertices.size());
}

}  // namespace engine
