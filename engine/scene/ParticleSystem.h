#pragma once
// A particle emitter described by a property list, simulated in the node's
// own per-frame update (so a paused node, or one under a paused ancestor,
// neither emits nor moves its particles) and drawn as one batch of
// textured quads.
//
// Description keys (a dict; numbers may be integer or real). A key that is
// missing takes the neutral value in brackets; unknown keys are ignored.
//   maxParticles              particle limit [0: the file is refused]
//   duration                  seconds of emission, -1 = forever [-1]
//   emissionRate              particles per second [maxParticles / particleLifespan]
//   emitterType               0 gravity, 1 radius [0]
//   positionType              0 free: born particles stay where they were born in
//                             the parent's space while the emitter moves;
//                             1 or 2: particles move with the emitter [0]
//   sourcePositionx/y         emission point in the node [0]
//   sourcePositionVariancex/y [0]
//   angle, angleVariance      degrees, counter-clockwise from +x [0]
//   particleLifespan, particleLifespanVariance   seconds [0]
//   startParticleSize, startParticleSizeVariance [0]
//   finishParticleSize, finishParticleSizeVariance   -1 = the start size [-1]
//   startColorRed/Green/Blue/Alpha, startColorVarianceRed/...   0..1 [1 / 0]
//   finishColorRed/Green/Blue/Alpha, finishColorVarianceRed/... [the start colour / 0]
//   rotationStart, rotationStartVariance   degrees, clockwise [0]
//   rotationEnd, rotationEndVariance       [the start rotation / 0]
//   blendFuncSource, blendFuncDestination  GL factor codes [0x302 / 0x303]
//   textureFileName           looked up next to the description first, then as
//                             given; none or a missing one draws untextured [""]
// Gravity type only:
//   speed, speedVariance      units per second [0]
//   gravityx, gravityy        units per second² [0]
//   radialAcceleration, radialAccelVariance          away from the source [0]
//   tangentialAcceleration, tangentialAccelVariance  counter-clockwise [0]
// Radius type only (particles circle the source):
//   maxRadius, maxRadiusVariance   start radius [0]
//   minRadius, minRadiusVariance   end radius [0]
//   rotatePerSecond, rotatePerSecondVariance   degrees per second [0]
//
// A description that cannot be read, is malformed or has no particles logs
// one line and gives null. Random values come from a small generator seeded
// per system (from the file name unless setRandomSeed is called), so a run
// with the same frame times is repeatable.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/base/Ptr.h"
#include "engine/base/Value.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct EmitterConfig {
    enum class Type { Gravity = 0, Radius = 1 };
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };
    static constexpr float DURATION_FOREVER = -1.f;
    static constexpr float SIZE_OF_START = -1.f;

    int maxParticles = 0;
    float duration = DURATION_FOREVER;
    float emissionRate = 0.f;  // 0: maxParticles / life
    Type type = Type::Gravity;
    PositionType positionType = PositionType::Free;
    Vec2 sourcePosition, sourcePositionVariance;
    float angle = 0.f, angleVariance = 0.f;
    float life = 0.f, lifeVariance = 0.f;
    float startSize = 0.f, startSizeVariance = 0.f;
    float endSize = SIZE_OF_START, endSizeVariance = 0.f;
    Color4F startColor{1.f, 1.f, 1.f, 1.f}, startColorVariance{0.f, 0.f, 0.f, 0.f};
    Color4F endColor{1.f, 1.f, 1.f, 1.f}, endColorVariance{0.f, 0.f, 0.f, 0.f};
    float startSpin = 0.f, startSpinVariance = 0.f;
    float endSpin = 0.f, endSpinVariance = 0.f;
    // Gravity type.
    float speed = 0.f, speedVariance = 0.f;
    Vec2 gravity;
    float radialAccel = 0.f, radialAccelVariance = 0.f;
    float tangentialAccel = 0.f, tangentialAccelVariance = 0.f;
    // Radius type.
    float startRadius = 0.f, startRadiusVariance = 0.f;
    float endRadius = 0.f, endRadiusVariance = 0.f;
    float rotatePerSecond = 0.f, rotatePerSecondVariance = 0.f;

    BlendFunc blend = BlendFunc::ALPHA;
    std::string textureFile;

    // Reads the keys above; unknown ones are ignored.
    static EmitterConfig fromValueMap(const ValueMap& map);
};

class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 pos;        // from the emission point, in the node's space
        Vec2 bornAt;     // the emitter's position (parent's space) at birth
        Color4F color, deltaColor;
        float size = 0.f, deltaSize = 0.f;
        float rotation = 0.f, deltaRotation = 0.f;
        float timeToLive = 0.f;
        Vec2 dir;                            // gravity type: velocity
        float radialAccel = 0.f, tangentialAccel = 0.f;
        float angle = 0.f, angularSpeed = 0.f;  // radius type, radians (per second)
        float radius = 0.f, deltaRadius = 0.f;
    };

    // From a description file; null (one log line) when it cannot be used.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const EmitterConfig& config);
    // A glowing ball that burns forever, additive; start size 80.
    static ParticleSystem* createSun(const std::string& textureFile = "");

    bool initWithConfig(const EmitterConfig& config, const std::string& source);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform2D& world) override;

    // Ends emission; living particles run out their lives.
    void stopSystem();
    // Starts over: particles gone, emission and duration from the start.
    void resetSystem();
    // Still emitting (Node::isActive is the node's running state).
    bool isEmitting() const { return m_emitting; }
    // Emission over and the last particle gone.
    bool isFinished() const { return !m_emitting && m_particles.empty(); }
    // Once finished, the system removes itself from its parent with cleanup.
    void setAutoRemoveOnFinish(bool on) { m_autoRemove = on; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }

    int getParticleCount() const { return static_cast<int>(m_particles.size()); }
    int getTotalParticles() const { return m_config.maxParticles; }
    // A lower limit drops the newest particles beyond it.
    void setTotalParticles(int total);
    const std::vector<Particle>& getParticles() const { return m_particles; }

    void setRandomSeed(uint32_t seed) { m_random = seed ? seed : 1u; }

    const EmitterConfig& getConfig() const { return m_config; }
    float getDuration() const { return m_config.duration; }
    void setDuration(float seconds) { m_config.duration = seconds; }
    float getEmissionRate() const { return m_emissionRate; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    float getStartSize() const { return m_config.startSize; }
    void setStartSize(float size) { m_config.startSize = size; }
    float getEndSize() const { return m_config.endSize; }
    void setEndSize(float size) { m_config.endSize = size; }
    void setPositionType(EmitterConfig::PositionType type) { m_config.positionType = type; }

    Texture* getTexture() const { return m_texture.get(); }
    void setTexture(Texture* texture) { m_texture = texture; }
    BlendFunc getBlendFunc() const { return m_config.blend; }
    void setBlendFunc(BlendFunc blend) { m_config.blend = blend; }

    // Appends two triangles per particle, world is this node's transform
    // (a batch node draws its systems through this).
    void appendQuads(std::vector<Vertex>& out, const Transform2D& world) const;
    // How many vertices appendQuads gives.
    size_t quadVertexCount() const { return m_particles.size() * 6; }

private:
    void emitParticle();
    void advance(Particle& p, float dt) const;
    float random11();  // uniform in [-1, 1]

    EmitterConfig m_config;
    std::vector<Particle> m_particles;
    std::vector<Vertex> m_vertices;  // reused each frame
    Ptr<Texture> m_texture;
    float m_emissionRate = 0.f;
    double m_emitCounter = 0.0;
    double m_elapsed = 0.0;
    bool m_emitting = true;
    bool m_autoRemove = false;
    uint32_t m_random = 1u;
};

}  // namespace engine
