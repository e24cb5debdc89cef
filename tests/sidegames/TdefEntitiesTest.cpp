/*
 * Checks the pieces of the tower defence game: grid cells, the entity base with its sprite,
 * animation and dying timer, the shots, and the towers with their bases. A base gives its tower a
 * place, the tower's fire adds time up and creates an Ammo there from bound value lists, and the
 * shot then flies and ages through updateAmmo. Time is passed in by hand, except for sprite
 * animations, which need a running scene and a stepped driver. Pictures are written under the
 * fixture's root before anything binds them.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/RepeatForever.h"
#include "engine/base/RefArray.h"
#include "engine/scene/Scene.h"
#include "sidegames/towerdefence/Ammo.h"
#include "sidegames/towerdefence/Entity.h"
#include "sidegames/towerdefence/Pos.h"
#include "sidegames/towerdefence/Tower.h"
#include "sidegames/towerdefence/TowerBase.h"
#include "tests/sidegames/TdefFixture.h"
#include "tests/support/AssetFixture.h"

namespace {

using engine::Value;
using engine::ValueVector;
using engine::Vec2;

class TdefEntitiesTest : public TdefFixture {
protected:
    // ASSERT leaves only this helper when the file cannot be written; the test that called it goes
    // on.
    void picture(const std::string& name, int w = 20, int h = 10) {
        ASSERT_TRUE(testing_support::writeTexture(root(), name, w, h)) << name;
    }
    // A running scene, so actions on its children step.
    engine::Scene* stage() {
        engine::Scene* scene = engine::Scene::create();
        m_driver.runScene(scene);
        return scene;
    }
    // Keeps only the calls that play an effect, so other audio calls, such as volume changes, do
    // not disturb the comparison.
    std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (const std::string& call : audio().calls())
            if (call.rfind("playEffect", 0) == 0) out.push_back(call);
        return out;
    }
};

TEST_F(TdefEntitiesTest, CellsFromPointsAndEntitiesOnCells) {
    struct Case {
        float x, y;
        int cx, cy;
    };
    // Floats are points and are divided by 40, then cut towards zero: 95 gives 2, -39 gives 0 and
    // -41 gives -1. Casting a float that does not fit an int is undefined in C++, so 1e30 must be
    // held at INT_MAX and NaN become 0.
    for (const Case& c : std::vector<Case>{{95.f, 41.f, 2, 1}, {0.f, 39.9f, 0, 0}, {40.f, 80.f, 1, 2},
                                           {-39.f, -41.f, 0, -1}, {1e30f, NAN, INT_MAX, 0}}) {
        Pos* p = Pos::create(c.x, c.y);
        EXPECT_EQ(p->GetPosx(), c.cx) << c.x;
        EXPECT_EQ(p->GetPosy(), c.cy) << c.y;
    }
    // Whole numbers are taken as cells, not points, so (2, 1) stands at (80, 40).
    Entity* e = Entity::create(Pos::create(2, 1));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getPosition(), Vec2(80.f, 40.f));
    EXPECT_TRUE(e->GetActive());
    EXPECT_EQ(Entity::create(nullptr), nullptr);
    // The first argument is a velocity: half a second of (10, -4) moves the entity by (5, -2).
    e->move({10.f, -4.f}, 0.5f);
    EXPECT_EQ(e->getPosition(), Vec2(85.f, 38.f));
}

TEST_F(TdefEntitiesTest, SpriteAndContainsTestAroundThePositionOffset) {
    picture("tower.png", 20, 10);
    Entity* e = Entity::create(Pos::create(2, 1));
    EXPECT_FALSE(e->IsContains({80.f, 40.f}));  // no sprite yet
    // A picture that cannot be loaded leaves the sprite null, and a later call can still bind one.
    e->BindSprite("missing.png");
    EXPECT_EQ(e->GetSprite(), nullptr);
    e->BindSprite("tower.png");
    ASSERT_NE(e->GetSprite(), nullptr);
    EXPECT_EQ(e->GetSprite()->getParent(), e);
    EXPECT_EQ(e->GetSprite()->getContentSize(), engine::Size(20.f, 10.f));
    // The set size replaces the picture's width of 20, which would reach only from 80 to 100 and
    // miss the points at 104.9 and 75.1.
    e->SetSpriteSize({30.f, 10.f});
    e->SetPosFather({10.f, 0.f});
    // Box 30 x 10 centred on (90, 40), edges outside.
    struct Case {
        Vec2 p;
        bool inside;
    };
    for (const Case& c : std::vector<Case>{{{90.f, 40.f}, true},
                                           {{104.9f, 44.9f}, true},
                                           {{75.1f, 35.1f}, true},
                                           {{105.f, 40.f}, false},
                                           {{90.f, 45.f}, false},
                                           {{74.f, 40.f}, false}})
        EXPECT_EQ(e->IsContains(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST_F(TdefEntitiesTest, AnimationBindingAndPlayModes) {
    for (const char* name : {"walk0.png", "walk1.png", "walk2.png"}) picture(name, 32, 32);
    engine::Scene* scene = stage();

    Entity* idle = Entity::create(Pos::create(0, 0));
    // Playing before an animation is bound only logs the message. The count at the end shows that
    // the bound entities did not add another.
    idle->SetAnimationPlay(true, false);
    EXPECT_EQ(m_log, std::vector<std::string>{"not bind animation yet!"});

    Entity* looping = Entity::create(Pos::create(1, 1));
    Entity* once = Entity::create(Pos::create(2, 2));
    for (Entity* e : {looping, once}) {
        scene->addChild(e);
        e->BindSprite("walk0.png");
        // walk3.png is missing and left out.
        e->BindAnimation("walk", 4, {16.f, 8.f}, 0.1f);
        ASSERT_NE(e->GetAnimation(), nullptr);
        EXPECT_EQ(e->GetAnimation()->frameCount(), 3);
        EXPECT_EQ(e->GetAnimation()->loops(), 1);
        EXPECT_FLOAT_EQ(e->GetAnimation()->delayPerUnit(), 0.1f);
        EXPECT_EQ(e->GetAnimation()->frameAt(1)->rect(), engine::Rect(0.f, 0.f, 16.f, 8.f));
        e->SetAnimationPlay(false, false);
        EXPECT_EQ(e->GetSprite()->runningActionCount(), 0);
    }
    looping->SetAnimationPlay(true, false);
    // With the second argument true the animation runs once and the sprite is then taken off its
    // parent. Three frames of 0.1 s end well within the second stepped below.
    once->SetAnimationPlay(true, true);
    m_driver.stepSeconds(1.f);
    EXPECT_EQ(looping->GetSprite()->getParent(), looping);
    EXPECT_EQ(looping->GetSprite()->runningActionCount(), 1);
    // The entity still returns its sprite after the sprite has left the tree, so a caller must not
    // take a sprite that is set for one that is shown.
    EXPECT_EQ(once->GetSprite()->getParent(), nullptr);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "not bind animation yet!"), 1);
}

TEST_F(TdefEntitiesTest, DyingEndsOnceMoreThanTheLifeTimeHasPassed) {
    Entity* e = Entity::create(Pos::create(0, 0));
    e->updateLife(5.f);
    EXPECT_TRUE(e->GetActive());  // not dying: nothing counts
    e->Destroy(1.f);
    EXPECT_TRUE(e->IsDying());
    // Two halves add up to exactly 1, which floats hold without rounding, so this tests the limit
    // itself: at 1 the entity is still active, and only time beyond it ends the entity.
    e->updateLife(0.5f);
    e->updateLife(0.5f);
    EXPECT_TRUE(e->GetActive());
    e->updateLife(0.01f);
    EXPECT_FALSE(e->GetActive());
}

TEST_F(TdefEntitiesTest, ShotFlightAndLife) {
    Ammo* shot = Ammo::create({10.f, 20.f});
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getPosition(), Vec2(10.f, 20.f));
    // Only the direction counts, not its length: (3, 4) becomes (0.6, 0.8), and half a second at
    // the default speed of 100 moves the shot by (30, 40).
    shot->SetDir({3.f, 4.f});
    shot->updateAmmo(0.5f);
    EXPECT_EQ(shot->getPosition(), Vec2(40.f, 60.f));
    // A zero direction has no length to divide by. The shot must stay where it is instead of
    // getting a NaN position.
    shot->SetDir({0.f, 0.f});
    shot->updateAmmo(0.5f);
    EXPECT_EQ(shot->getPosition(), Vec2(40.f, 60.f));

    // The 15 s cap holds over a longer life; a shorter life ends first.
    struct Case {
        float life;
        int lastActiveSecond;
    };
    for (const Case& c : std::vector<Case>{{60.f, 15}, {2.f, 2}}) {
        Ammo* a = Ammo::create({0.f, 0.f});
        a->SetValuesByInfo({false, 10, 100, 0, c.life});
        // Whole seconds bring the age exactly to the limit, where the shot is still active; the
        // extra 0.001 s takes it over.
        for (int s = 1; s <= c.lastActiveSecond; ++s) a->updateAmmo(1.f);
        EXPECT_TRUE(a->GetActive()) << c.life;
        a->updateAmmo(0.001f);
        EXPECT_FALSE(a->GetActive()) << c.life;
    }
}

TEST_F(TdefEntitiesTest, HitsAndDamageOfNormalAndDelayShots) {
    Ammo* normal = Ammo::create({0.f, 0.f});
    EXPECT_EQ(normal->GetDamage(), 10);
    // coled reports whether the hit counts. A normal shot is used up by its first hit, so the
    // second call returns false, while a delay shot stays active and can hit again.
    EXPECT_TRUE(normal->coled());
    EXPECT_FALSE(normal->GetActive());
    EXPECT_FALSE(normal->coled());

    Ammo* lingering = Ammo::create({0.f, 0.f});
    lingering->SetValuesByInfo({true, 3});
    EXPECT_TRUE(lingering->IsDelay());
    EXPECT_TRUE(lingering->coled());
    EXPECT_TRUE(lingering->GetActive());

    // One call in 60 deals damage: fractions below 1/60 hit.
    int next = 0;
    // The source reads next by reference, so each row below sets the draw that the following
    // GetDamage call sees.
    tdef::setRandomSource([&next] { return next; });
    struct Draw {
        int rand;
        int damage;
    };
    // RAND_MAX / 59 is a fraction just above 1/60 and misses, while RAND_MAX / 61 is just below
    // and hits. From a damage of 3 the hits give 2, then 1, and stay at 1. A miss returns 0 and
    // does not change what the next hit gives.
    const std::vector<Draw> draws = {
        {RAND_MAX, 0}, {RAND_MAX / 59, 0}, {0, 2}, {RAND_MAX / 61, 1}, {0, 1}, {RAND_MAX / 2, 0}, {0, 1},
    };
    for (const Draw& d : draws) {
        next = d.rand;
        EXPECT_EQ(lingering->GetDamage(), d.damage) << d.rand;
    }
    EXPECT_TRUE(lingering->GetActive());
}

TEST_F(TdefEntitiesTest, AddedDamageEndsTheShotOnceItReachesTheDamage) {
    Ammo* shot = Ammo::create({0.f, 0.f});
    // Despite its name, AddDamage takes away from what the shot can still deal: 10 - 3 leaves 7,
    // and 7 more leaves nothing and ends the shot.
    shot->AddDamage(3);
    EXPECT_TRUE(shot->GetActive());
    EXPECT_EQ(shot->GetDamage(), 7);
    shot->AddDamage(7);
    EXPECT_FALSE(shot->GetActive());
    Ammo* extreme = Ammo::create({0.f, 0.f});
    // Subtracting INT_MIN from 10 would overflow an int, so the result is held at INT_MAX.
    extreme->AddDamage(INT_MIN);
    EXPECT_EQ(extreme->GetDamage(), INT_MAX);
}

TEST_F(TdefEntitiesTest, ShotValuesInOrderAndShortListsKeepDefaults) {
    struct Case {
        ValueVector values;
        int damage, extraType;
        bool wave;
        int waveRange;
        float xAfterHalfASecond;
        bool activeAfterFourSeconds;  // life 3 s against the default 15 s
    };
    // The list is read in the order delay, damage, speed, extra type, life, wave, wave range, and
    // may stop early. Speed shows in the distance: 200 for half a second gives 100, the default
    // gives 50.
    const std::vector<Case> cases = {
        {{false, 25, 200, 4, 3, true, 60}, 25, 4, true, 60, 100.f, false},
        {{false, 25}, 25, 0, false, 0, 50.f, true},
        {{}, 10, 0, false, 0, 50.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.size());
        // No direction is set, so the movement along x also shows that a new shot flies to the
        // right.
        Ammo* shot = Ammo::create({0.f, 0.f});
        shot->SetValuesByInfo(c.values);
        EXPECT_EQ(shot->GetDamage(), c.damage);
        EXPECT_EQ(shot->GetExtraType(), c.extraType);
        EXPECT_EQ(shot->IsWave(), c.wave);
        EXPECT_EQ(shot->GetWaveRange(), c.waveRange);
        shot->updateAmmo(0.5f);
        EXPECT_EQ(shot->getPosition(), Vec2(c.xAfterHalfASecond, 0.f));
        shot->updateAmmo(3.5f);
        EXPECT_EQ(shot->GetActive(), c.activeAfterFourSeconds);
    }
}

TEST_F(TdefEntitiesTest, TowerFiresOnItsTimerFromItsPlace) {
    picture("bullet.png", 8, 8);
    picture("spark0.png", 8, 8);
    picture("spark1.png", 8, 8);
    engine::Scene* scene = stage();
    TowerBase* base = TowerBase::create(Pos::create(3, 2));
    Tower* tower = Tower::create();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->getPosition(), Vec2(0.f, 0.f));
    tower->SetType(1);
    // The values are the firing interval in milliseconds, the cost, and the shot's offset from the
    // tower's place.
    tower->SetValuesByInfo({500, 150, 5, 6});
    EXPECT_EQ(tower->GetCost(), 150);
    EXPECT_FLOAT_EQ(tower->GetFireInterval(), 0.5f);
    // The first list holds the shot's values, in the same order as for SetValuesByInfo. The second
    // describes its look: width, height, picture, whether it is animated, frame count,
    // milliseconds per frame and the name of the frames.
    tower->BindAmmoByInfo({false, 30, 200, 2, 3, true, 40}, {12, 14, "bullet.png", true, 2, 100, "spark"});
    // The base must take the tower before it fires, since the place (3 * 40, 2 * 40) comes from
    // the base and the shot starts from there.
    base->SetTower(tower, 4);
    EXPECT_EQ(tower->GetPlace(), Vec2(120.f, 80.f));

    auto* shots = engine::RefArray<Ammo>::create();
    tower->fire(0.3f, {0.f, 1.f}, shots, scene, 7);
    tower->fire(0.2f, {0.f, 1.f}, shots, scene, 7);  // at the interval, not past it
    EXPECT_EQ(shots->count(), 0);
    EXPECT_TRUE(effects().empty());
    tower->fire(0.01f, {0.f, 1.f}, shots, scene, 7);
    ASSERT_EQ(shots->count(), 1);
    EXPECT_EQ(effects(), std::vector<std::string>{"playEffect Audio/zizi1.wav loop=0 pitch=1 pan=0 gain=1"});
    EXPECT_EQ(audio().effectsVolume(), 1.f);

    Ammo* shot = shots->at(0);
    // The place (120, 80) plus the offset (5, 6).
    EXPECT_EQ(shot->getPosition(), Vec2(125.f, 86.f));
    EXPECT_EQ(shot->getParent(), scene);
    EXPECT_EQ(shot->getLocalZOrder(), 7);
    ASSERT_NE(shot->GetSprite(), nullptr);
    EXPECT_EQ(shot->GetSprite()->getContentSize(), engine::Size(12.f, 14.f));
    ASSERT_NE(shot->GetAnimation(), nullptr);
    EXPECT_EQ(shot->GetAnimation()->frameCount(), 2);
    EXPECT_FLOAT_EQ(shot->GetAnimation()->delayPerUnit(), 0.1f);
    EXPECT_EQ(shot->GetSprite()->runningActionCount(), 1);
    EXPECT_EQ(shot->GetExtraType(), 2);
    EXPECT_TRUE(shot->IsWave());
    EXPECT_EQ(shot->GetWaveRange(), 40);
    EXPECT_EQ(shot->GetDamage(), 30);
    shot->updateAmmo(0.5f);
    // Half a second upwards at the bound speed of 200 adds 100 to y.
    EXPECT_EQ(shot->getPosition(), Vec2(125.f, 186.f));

    // The timer starts again from zero.
    tower->fire(0.5f, {0.f, 1.f}, shots, scene, 7);
    EXPECT_EQ(shots->count(), 1);
    // A shot is due here, but without a list or a parent node. The call must get through that, and
    // the earlier list stays as it was.
    tower->fire(0.01f, {0.f, 1.f}, nullptr, nullptr, 7);
    EXPECT_EQ(shots->count(), 1);
}

TEST_F(TdefEntitiesTest, FireSoundByTowerTypeAndTheSoundSwitch) {
    const std::vector<const char*> sounds = {"zizi", "zizi1", "zizi", "fire", "fire",
                                             "fire", "wave",  "wave", "wave", nullptr};
    // Runs from -1 to 9 to take in a type below the sounds and one past them. Both still fire a
    // shot, only without a sound.
    for (int type = -1; type < static_cast<int>(sounds.size()); ++type) {
        audio().clearCalls();
        Tower* tower = Tower::create();
        tower->SetType(type);
        auto* shots = engine::RefArray<Ammo>::create();
        // One call of 2.5 s is longer than a new tower's default interval, so it fires at once.
        tower->fire(2.5f, {1.f, 0.f}, shots, nullptr, 0);
        EXPECT_EQ(shots->count(), 1) << type;  // no look values: a shot without a picture
        const char* sound = type < 0 ? nullptr : sounds[static_cast<size_t>(type)];
        const std::vector<std::string> expected =
            sound ? std::vector<std::string>{"playEffect Audio/" + std::string(sound) +
                                             ".wav loop=0 pitch=1 pan=0 gain=1"}
                  : std::vector<std::string>{};
        EXPECT_EQ(effects(), expected) << type;
    }
    audio().clearCalls();
    // The switch silences the sound only; the shot is still made and added to the list.
    DataManager::is_audio = false;
    Tower* quiet = Tower::create();
    auto* shots = engine::RefArray<Ammo>::create();
    quiet->fire(2.5f, {1.f, 0.f}, shots, nullptr, 0);
    EXPECT_EQ(shots->count(), 1);
    EXPECT_TRUE(audio().calls().empty());
}

TEST_F(TdefEntitiesTest, BaseHoldsAndDropsItsTower) {
    TowerBase* base = TowerBase::create(Pos::create(1, 2));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getPosition(), Vec2(40.f, 80.f));
    EXPECT_EQ(TowerBase::create(nullptr), nullptr);
    base->DestroyTower();  // nothing to drop
    EXPECT_FALSE(base->HasTower());
    // A null tower leaves the base empty instead of counting as one.
    base->SetTower(nullptr, 3);
    EXPECT_FALSE(base->HasTower());

    Tower* tower = Tower::create();
    tower->setPosition(99.f, 99.f);
    base->SetTower(tower, 3);
    EXPECT_TRUE(base->HasTower());
    EXPECT_EQ(base->GetTower(), tower);
    EXPECT_EQ(base->GetTypeIndex(), 3);
    EXPECT_EQ(tower->getParent(), base);
    // The tower becomes a child of the base, so its own position is set back to zero, while
    // GetPlace returns where the base stands.
    EXPECT_EQ(tower->getPosition(), Vec2(0.f, 0.f));
    EXPECT_EQ(tower->GetPlace(), Vec2(40.f, 80.f));
    base->DestroyTower();
    EXPECT_FALSE(base->HasTower());
    // Dropping the tower also makes it inactive, so code that still holds the pointer can tell
    // that it is gone.
    EXPECT_FALSE(tower->GetActive());
}

}  // namespace
