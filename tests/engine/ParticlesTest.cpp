// Particle systems: emission against the rate and the limit, the life
// cycle (duration, stop, reset, auto-remove), pausing, repeatable random
// draws, the batch node and the description file's failure paths.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Renderer.h"
#include "engine/scene/ParticleBatchNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "tests/engine/DrawCapture.h"
#include "tests/engine/ResourceTestSupport.h"

using namespace engine;
using resource_tests::writeFile;

namespace {

// effects/emitter.plist: 100 particles, life 2 s ± 0.25, so 50 born a second.
const char* const kEmitter = "effects/emitter.plist";

// Fixture for the particle tests. The base set-up has to run first, because it installs the log
// sink and the search roots. The emitter's picture is written to the scratch folder under the same
// relative path as its description, so the lookup beside the description finds it there.
struct ParticlesTest : resource_tests::ResourceTest {
    void SetUp() override {
        ResourceTest::SetUp();
        std::filesystem::create_directories(scratch() + "effects");
        writePng("effects/dot.png", 4, 4);
        scene = Scene::create();
        m_driver.runScene(scene.get());
    }
    // A system from the fixture, running in the scene (or under parent).
    ParticleSystem* emitter(Node* parent = nullptr) {
        ParticleSystem* ps = ParticleSystem::create(kEmitter);
        // Not an ASSERT, because that needs a function returning void. On failure the caller gets
        // null.
        EXPECT_NE(ps, nullptr);
        if (ps) (parent ? parent : scene.get())->addChild(ps);
        return ps;
    }
    // Holds a reference of its own, so the scene lives on when frames drain the autorelease pool.
    // As a member of the derived fixture it is released before the driver in the base is
    // destroyed.
    Ptr<Scene> scene;
};

TEST_F(ParticlesTest, DescriptionKeysAreRead) {
    ParticleSystem* ps = ParticleSystem::create(kEmitter);
    ASSERT_NE(ps, nullptr);
    const EmitterConfig& c = ps->getConfig();
    EXPECT_EQ(ps->getTotalParticles(), 100);
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 50.f);
    EXPECT_EQ(ps->getDuration(), EmitterConfig::DURATION_FOREVER);
    EXPECT_EQ(c.gravity, Vec2(0.f, -40.f));
    EXPECT_EQ(c.sourcePositionVariance, Vec2(5.f, 5.f));
    EXPECT_EQ(c.startColor, Color4F(1.f, 0.5f, 0.25f, 1.f));
    // Finish colour channels left out follow the start colour.
    EXPECT_EQ(c.endColor, Color4F(1.f, 0.5f, 0.25f, 0.f));
    EXPECT_EQ(ps->getBlendFunc(), BlendFunc::ADDITIVE);
    ASSERT_NE(ps->getTexture(), nullptr);  // found beside the description
    EXPECT_EQ(ps->getTexture(), ctx().textures().find("effects/dot.png"));
}

TEST_F(ParticlesTest, CountFollowsTheRateAndStaysUnderTheLimit) {
    ParticleSystem* ps = emitter();
    // 30 frames of 1/60 s are half a second, so 50 births a second give 25 particles. The
    // tolerance of one allows for rounding in the emission count.
    m_driver.step(30);
    EXPECT_NEAR(ps->getParticleCount(), 25, 1);
    m_driver.step(30);
    EXPECT_NEAR(ps->getParticleCount(), 50, 1);
    // Now 3 s have passed, longer than the longest life of 2.25 s, so particles die as well as
    // being born and the count settles near rate times life, 50 × 2 = 100.
    m_driver.step(120);  // births and deaths balance below the limit
    EXPECT_LE(ps->getParticleCount(), 100);
    EXPECT_GE(ps->getParticleCount(), 90);

    // Lowering the limit cuts the living particles at once, before any frame is played, and later
    // births may not lift the count above it.
    ps->setTotalParticles(20);
    EXPECT_EQ(ps->getParticleCount(), 20);
    m_driver.step(30);
    EXPECT_EQ(ps->getParticleCount(), 20);
}

TEST_F(ParticlesTest, FiniteSystemFinishesThenRemovesItselfWhenAsked) {
    for (bool autoRemove : {true, false}) {
        Node* parent = Node::create();
        scene->addChild(parent);
        // With auto-remove the parent lets go of the system during a step. This reference keeps it
        // alive for the checks that follow.
        Ptr<ParticleSystem> ps(emitter(parent));
        ps->setDuration(0.25f);
        ps->setAutoRemoveOnFinish(autoRemove);

        // The duration ends halfway through this step. Emission stops at about 0.25 × 50 = 12
        // births, and finished stays false until the last of them has died.
        m_driver.stepSeconds(0.5f);
        EXPECT_FALSE(ps->isEmitting());
        EXPECT_FALSE(ps->isFinished());  // the born ones live on
        EXPECT_EQ(ps->getParent(), parent);
        const int born = ps->getParticleCount();
        EXPECT_NEAR(born, 12, 1);

        // The time is now 3 s. The last birth came at about 0.25 s and lives at most 2.25 s, so
        // all are gone by 2.5 s.
        m_driver.stepSeconds(2.5f);
        EXPECT_TRUE(ps->isFinished());
        EXPECT_EQ(ps->getParticleCount(), 0);
        EXPECT_EQ(ps->getParent(), autoRemove ? nullptr : parent) << autoRemove;
        EXPECT_EQ(parent->getChildrenCount(), autoRemove ? 0 : 1);
    }
}

TEST_F(ParticlesTest, StopEndsBirthsAndResetStartsOver) {
    ParticleSystem* ps = emitter();
    // Both steps together take 40 frames, about 0.67 s, well below the shortest life of 1.75 s.
    // That is why the count can be compared exactly after the stop.
    m_driver.step(20);
    ps->stopSystem();
    const int alive = ps->getParticleCount();
    EXPECT_GT(alive, 0);
    m_driver.step(20);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->getParticleCount(), alive);  // none born, none old enough to die

    // A reset also clears the particles still alive, so the count drops to 0 at once and then
    // climbs at the usual rate.
    ps->resetSystem();
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_EQ(ps->getParticleCount(), 0);
    m_driver.step(30);
    EXPECT_NEAR(ps->getParticleCount(), 25, 1);
}

TEST_F(ParticlesTest, PausedSystemNeitherEmitsNorMoves) {
    Node* parent = Node::create();
    scene->addChild(parent);
    ParticleSystem* ps = emitter(parent);
    m_driver.step(10);
    // The pause is set on the parent, not on the system, so this also checks that it reaches the
    // children.
    parent->pause();
    const int count = ps->getParticleCount();
    // A copy, since the particle itself would change if the system went on moving it.
    const Vec2 first = ps->getParticles().at(0).pos;
    m_driver.step(30);
    EXPECT_EQ(ps->getParticleCount(), count);
    EXPECT_EQ(ps->getParticles().at(0).pos, first);
    parent->resume();
    m_driver.step(30);
    EXPECT_GT(ps->getParticleCount(), count);
}

TEST_F(ParticlesTest, SameSeedGivesTheSameParticles) {
    ParticleSystem* a = emitter();
    ParticleSystem* b = emitter();
    ParticleSystem* c = emitter();
    // Only c gets a seed. Systems a and b keep the default one, which has to be the same for every
    // system.
    c->setRandomSeed(7);
    m_driver.step(20);
    // Fatal, because the loop below indexes both lists with one counter.
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    ASSERT_GT(a->getParticleCount(), 0);
    bool differs = false;
    for (int i = 0; i < a->getParticleCount(); ++i) {
        EXPECT_EQ(a->getParticles()[i].pos, b->getParticles()[i].pos) << i;
        differs = differs || a->getParticles()[i].pos != c->getParticles()[i].pos;
    }
    EXPECT_TRUE(differs);
}

TEST_F(ParticlesTest, SystemDrawsItsParticlesInOneCall) {
    ParticleSystem* ps = emitter();
    ps->setPosition(100.f, 200.f);
    m_driver.step(10);
    const auto& records = m_driver.director().renderer().lastFrame();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].node, ps);
    EXPECT_EQ(records[0].texture, ps->getTexture()->handle());
    // Each particle is a quad of two triangles, hence six vertices.
    EXPECT_EQ(records[0].vertexCount, 6u * static_cast<size_t>(ps->getParticleCount()));

    // Free particles stay where they were born when the emitter moves on;
    // fading the system fades them.
    const auto before = draw_capture::capture(scene.get());
    ps->setPosition(300.f, 200.f);
    ps->setOpacity(0);
    const auto after = draw_capture::capture(scene.get());
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(after.size(), 1u);
    ASSERT_EQ(before[0].vertices.size(), after[0].vertices.size());
    for (size_t i = 0; i < before[0].vertices.size(); ++i) {
        EXPECT_NEAR(before[0].vertices[i].x, after[0].vertices[i].x, 1e-3f);
        EXPECT_EQ(after[0].vertices[i].color.a, 0);
    }
}

TEST_F(ParticlesTest, RadiusSystemCirclesItsSource) {
    EmitterConfig c;
    c.type = EmitterConfig::Type::Radius;
    c.maxParticles = 20;
    c.life = 5.f;
    // Plus or minus 180 degrees lets particles start anywhere on the circle.
    c.angleVariance = 180.f;
    // Equal start and end radii keep the distance at 40 for the whole life, so the check holds for
    // particles of any age while they turn.
    c.startRadius = c.endRadius = 40.f;
    c.rotatePerSecond = 90.f;
    c.sourcePosition = Vec2(10.f, 0.f);
    ParticleSystem* ps = ParticleSystem::createWithConfig(c);
    ASSERT_NE(ps, nullptr);
    ps->setPositionType(EmitterConfig::PositionType::Grouped);
    scene->addChild(ps);
    m_driver.step(60);
    ASSERT_GT(ps->getParticleCount(), 0);
    for (const auto& p : ps->getParticles()) EXPECT_NEAR(p.pos.distance(c.sourcePosition), 40.f, 1e-3f);
}

TEST_F(ParticlesTest, SunBurnsForeverWithItsTexture) {
    // The picture has to exist before the system is created, since creation loads it.
    writePng("fire.png", 8, 8);
    ParticleSystem* sun = ParticleSystem::createSun("fire.png");
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->getStartSize(), 80.f);
    EXPECT_EQ(sun->getDuration(), EmitterConfig::DURATION_FOREVER);
    EXPECT_EQ(sun->getTexture(), ctx().textures().find("fire.png"));
    scene->addChild(sun, 0, 110);
    // Ten seconds without emission ending is what tells an endless duration from a merely long
    // one.
    m_driver.stepSeconds(10.f);
    EXPECT_TRUE(sun->isEmitting());
    EXPECT_GT(sun->getParticleCount(), 0);
}

TEST_F(ParticlesTest, BatchTakesTheFirstSystemsTextureAndDrawsAllAtOnce) {
    ParticleBatchNode* batch = ParticleBatchNode::create(180);
    scene->addChild(batch);
    // An empty batch has no texture; it takes one over from the first system added.
    EXPECT_EQ(batch->getTexture(), nullptr);

    EmitterConfig plain;
    plain.maxParticles = 10;
    plain.life = 1.f;
    ParticleSystem* first = emitter(batch);
    ParticleSystem* second = ParticleSystem::createWithConfig(plain);
    // The lower z-order puts this system first in the drawing order. The batch must still go by
    // the order of adding, so its texture and blend mode come from the other system.
    batch->addChild(second, -1);  // drawn first, but added second
    ASSERT_NE(first->getTexture(), nullptr);
    EXPECT_EQ(batch->getTexture(), first->getTexture());
    EXPECT_EQ(batch->getBlendFunc(), BlendFunc::ADDITIVE);

    m_driver.step(20);
    const auto& records = m_driver.director().renderer().lastFrame();
    // One record for the batch, none for the systems inside it, and its vertices are the sum of
    // both.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].node, batch);
    EXPECT_EQ(records[0].texture, first->getTexture()->handle());
    EXPECT_EQ(records[0].vertexCount,
              6u * static_cast<size_t>(first->getParticleCount() + second->getParticleCount()));
}

TEST_F(ParticlesTest, UnusableDescriptionGivesNullAndOneLine) {
    // The two files fail in different ways: this one ends before its tags are closed, while the
    // next is well formed but has no maxParticles.
    writeFile(scratch() + "broken.plist", "<plist><dict><key>maxParticles</key>");
    writeFile(scratch() + "empty.plist", "<plist><dict><key>angle</key><real>3</real></dict></plist>");
    for (const char* file : {"effects/absent.plist", "broken.plist", "empty.plist"}) {
        // Cleared for each file, so that the count of one belongs to that file alone.
        m_log.clear();
        EXPECT_EQ(ParticleSystem::create(file), nullptr) << file;
        EXPECT_EQ(m_log.size(), 1u) << file;
    }
}

}  // namespace
