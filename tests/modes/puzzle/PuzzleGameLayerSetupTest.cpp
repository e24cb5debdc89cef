// Set-up of the Puzzle play layer: map, tracks, shooter, first balls, and
// the level that cannot start.
#include "tests/modes/puzzle/PuzzleLayerTestKit.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/AchivementManager.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/SpriteBatchNode.h"

using testing_support::LevelPlan;
using testing_support::TrackPlan;

namespace {

// The tests use these names as map keys and trace labels. They are character pointers, so telling
// them apart needs a std::string on one side; a plain == would compare addresses.
const char* P1 = PuzzleGameLayer::PATH_ONE;
const char* P2 = PuzzleGameLayer::PATH_TWO;

// The scheduler's key of a layer callback, reached the way a derived class may.
struct CallbackKey : PuzzleGameLayer {
    // Nothing of this type is ever created. It derives from the layer only so that a static
    // function may call keyOf, and it returns the very key under which the layer schedules that
    // member function.
    template <class F>
    static std::string of(F fn) {
        return keyOf(fn);
    }
};

// A straight track down from (120, 1060) of the given length in units
// (about two units per track point).
TrackPlan straightOfLength(float length) {
    // The middle point halves the way, so the three points stay on one vertical line. A length of
    // 120 gives y 1060, 1000 and 940.
    return {"path1", {{120.f, 1060.f}, {120.f, 1060.f - length / 2.f}, {120.f, 1060.f - length}}};
}

}  // namespace

// Both tracks get the same checks, with positions read back through the layer's own point lookup
// so that they hold for whatever length the track comes out at.
TEST_F(PuzzleLayerTest, EachTrackGetsItsFirstBallAndAnExitHoleSixPointsBeforeItsEnd) {
    PuzzleGameLayer* layer = start(LevelPlan{}, testing_support::twoTracks());
    ASSERT_TRUE(layer->canStart());
    for (const char* t : {P1, P2}) {
        SCOPED_TRACE(t);
        Ball* first = Access::chain(layer, t)->last();
        ASSERT_NE(first, nullptr);
        // The roll-in moves the first ball in steps of 8 from its own track.
        EXPECT_EQ(first->pathIndex % Layout::ROLL_IN_SPEED, 0);
        // A ball still at index 0 is drawn at point 3 while its index stays 0. From its first step
        // on, position and index agree, so both states have to be accepted here.
        EXPECT_EQ(first->getPosition(), Access::point(layer, t, first->pathIndex == 0 ? 3 : first->pathIndex));
        const int n = Access::trackLength(layer, t);
        // The loop variable is a character pointer, so the std::string makes this a comparison of
        // text.
        engine::Sprite* exit = t == std::string(P1) ? Access::exitOne(layer) : Access::exitTwo(layer);
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->getPosition(), Access::point(layer, t, n - 6));
        // The hole is turned half a circle from the direction of the track at its own point.
        EXPECT_FLOAT_EQ(exit->getRotation(), Access::track(layer, t)->get(n - 6)->angle + 180.f);
        EXPECT_EQ(exit->getTag(), t == std::string(P1) ? 1 : 2);
    }
    // A literal x on purpose: the checks above take both sides from the layer, so a lookup that
    // mixed up the tracks could satisfy them, but not this one.
    EXPECT_EQ(Access::chain(layer, P2)->last()->getPositionX(), 520.f);
}

TEST_F(PuzzleLayerTest, FreshLayerPutsTheNewBallAtPointThreeBeforeAnyFrame) {
    // Set up by hand instead of through start(), which runs the scene and plays a frame; that
    // frame could already move the ball off index 0.
    ASSERT_TRUE(testing_support::writePathFile(m_root, "1", {testing_support::straightTrack()}));
    ASSERT_TRUE(testing_support::writeLevelFile(m_root, LevelPlan{}));
    // The fixture's pointer keeps the level alive, since the layer is handed only a raw pointer to
    // it.
    m_level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, 1);
    PuzzleGameLayer* layer = PuzzleGameLayer::create(m_level.get());
    ASSERT_NE(layer, nullptr);
    Ball* first = Access::chain(layer, P1)->first();
    EXPECT_EQ(first->pathIndex, 0);
    EXPECT_EQ(first->getPosition(), Access::point(layer, P1, 3));
    // The ball carries its own coordinates beside the node's position, and placing it must set
    // both.
    EXPECT_EQ(engine::Vec2(first->mX, first->mY), Access::point(layer, P1, 3));
    // One track: nothing for a second.
    EXPECT_EQ(Access::chain(layer, P2), nullptr);
    EXPECT_EQ(Access::exitTwo(layer), nullptr);
    EXPECT_EQ(Access::backIndexes(layer).count(P2), 0u);
    EXPECT_EQ(Access::pathSteps(layer).at(P1), 1);
    // 454 points or so: (N / 48) * 0.9, integer division first.
    const int n = Access::trackLength(layer, P1);
    // With 454 points, 454 / 48 gives 9, and 9 x 0.9 = 8.1 is cut to 8.
    EXPECT_EQ(Access::rollInCount(layer), static_cast<int>((n / 48) * 0.9f));
}

TEST_F(PuzzleLayerTest, ShooterStandsOnTheFirstPointWithBothBallsOnTheUpwardAim) {
    LevelPlan plan;
    // Corner (272, 560) becomes centre (320, 500): half the width of 96 is added to x, and half
    // the height of 120 is taken from y because y grows upwards. The second point must not move
    // the shooter.
    plan.shooters = {{272.f, 560.f}, {400.f, 300.f}};
    PuzzleGameLayer* layer = start(plan);
    engine::Sprite* shooter = Access::shooter(layer);
    ASSERT_NE(shooter, nullptr);
    // The points are top-left corners of the 96 x 120 shooter.
    EXPECT_EQ(shooter->getPosition(), engine::Vec2(320.f, 500.f));
    Ball* current = Access::current(layer);
    Ball* next = Access::next(layer);
    // Straight up, the aim changes only y: the current ball sits 48 above the shooter's centre at
    // 500 and the next ball 31 below it.
    EXPECT_EQ(current->getPosition(), engine::Vec2(320.f, 548.f));
    EXPECT_EQ(next->getPosition(), engine::Vec2(320.f, 469.f));
    EXPECT_FLOAT_EQ(next->getScale(), 0.55f);
    EXPECT_FLOAT_EQ(current->getScale(), 1.f);
    int bases = 0;
    for (engine::Node* child : layer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // Bases have no accessor, so they are recognised by z order 17 and the width of 96. The
        // shooter itself is left out so that it cannot be counted as a base.
        if (sprite && sprite != shooter && sprite->getLocalZOrder() == 17 && sprite->getContentSize().width == 96.f) {
            ++bases;
        }
    }
    // Every shooter point gets a base, including the one where the shooter does not stand.
    EXPECT_EQ(bases, 2);
}

TEST_F(PuzzleLayerTest, MapIndexComesFromASingleTexturesName) {
    struct Case {
        std::vector<std::string> textures;
        int mapIndex;
        bool single;
    };
    // "puzzle_map__" is exactly 12 characters long, so the rest of the name is "7b" and its
    // leading digit gives 7. With two textures the names are not read: the index is 1 although the
    // second name alone would give 7.
    const Case cases[] = {
        {{"map_bg_01"}, 0, true},            // 12 characters or fewer
        {{"puzzle_map__7b"}, 7, true},       // "7b" after the 12th character
        {{"puzzle_map__x"}, 0, true},        // no digit there
        {{"map_bg_01", "puzzle_map__7b"}, 1, false},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textures.front());
        LevelPlan plan;
        // A separate id gives each case a level file of its own.
        plan.id = id++;
        plan.textures = c.textures;
        PuzzleGameLayer* layer = start(plan);
        EXPECT_EQ(Access::mapIndex(layer), c.mapIndex);
        EXPECT_EQ(Access::singleTexture(layer), c.single);
    }
}

TEST_F(PuzzleLayerTest, ReversedLevelEntersAtTheFormerEnd) {
    LevelPlan plan;
    plan.reverse = 1;
    PuzzleGameLayer* layer = start(plan);
    // The fixture track runs top to bottom; reversed, balls enter at the bottom.
    EXPECT_LT(Access::point(layer, P1, 3).y, 200.f);
    // The exit hole's point has to change ends together with the entry, so the point six before
    // the end now lies near the top.
    EXPECT_GT(Access::point(layer, P1, Access::trackLength(layer, P1) - 6).y, 1000.f);
}

TEST_F(PuzzleLayerTest, CallbacksOfTheLevelAreRegisteredAndDriversWaitForTheRollIn) {
    PuzzleGameLayer* layer = start(LevelPlan{});
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::ballRollIn));
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::runMapExitAnimation));
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::attractPath));
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::cheackPushCollisionPath));
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::shootBall));
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::goBackSomeStepsPath));
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::collision));
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::checkStar));
    // Until the roll-in ends, ballRollIn alone feeds the chain; a driver running beside it would
    // move the same balls as well.
    EXPECT_FALSE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
    finishRollIn(layer);
    EXPECT_FALSE(layer->isScheduled(&PuzzleGameLayer::ballRollIn));
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
    // The fixture level has one track, so the second driver must stay off even after the roll-in.
    EXPECT_FALSE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathTwo));
}

// Each callback keeps its slot; swapping a recording probe into every slot
// and playing one frame shows the order the scheduler runs them in.
TEST_F(PuzzleLayerTest, CallbacksRunInRegistrationOrderWithTheRollDriversLast) {
    PuzzleGameLayer* layer = start(LevelPlan{}, testing_support::twoTracks());
    // The drivers are scheduled only when the roll-in ends, so it has to finish before their slots
    // can be tested.
    finishRollIn(layer);
    // A restarted driver keeps its place.
    layer->stopSagaRollDriver(P1);
    layer->startSagaRollDriver(P1);
    struct Slot {
        const char* name;
        std::string key;
    };
    // Listed out of order: a probe takes over its callback's slot.
    const Slot slots[] = {
        {"checkStar", CallbackKey::of(&PuzzleGameLayer::checkStar)},
        {"ballRollDriverPathTwo", CallbackKey::of(&PuzzleGameLayer::ballRollDriverPathTwo)},
        {"shootBall", CallbackKey::of(&PuzzleGameLayer::shootBall)},
        {"ballRollIn", CallbackKey::of(&PuzzleGameLayer::ballRollIn)},
        {"collision", CallbackKey::of(&PuzzleGameLayer::collision)},
        {"goBackSomeStepsPath", CallbackKey::of(&PuzzleGameLayer::goBackSomeStepsPath)},
        {"cheackPushCollisionPath", CallbackKey::of(&PuzzleGameLayer::cheackPushCollisionPath)},
        {"ballRollDriverPathOne", CallbackKey::of(&PuzzleGameLayer::ballRollDriverPathOne)},
        {"attractPath", CallbackKey::of(&PuzzleGameLayer::attractPath)},
        {"runMapExitAnimation", CallbackKey::of(&PuzzleGameLayer::runMapExitAnimation)},
    };
    // Replacing a function under an existing key leaves its slot where it was. ballRollIn has
    // already been unscheduled here, yet its probe is still expected first, so a slot also
    // outlasts unscheduling.
    engine::Scheduler& scheduler = engine::Context::current().scheduler();
    std::vector<std::string> ran;
    for (const Slot& slot : slots) {
        const std::string name = slot.name;
        // Interval 0 runs the probe on every frame, and false leaves it unpaused. The name is
        // captured by value because it ends with the loop pass; ran is captured by reference, so
        // no frame may be played once it is gone.
        scheduler.schedule(layer, slot.key, [&ran, name](float) { ran.push_back(name); }, 0.f, false);
    }
    // One frame calls each probe once, so the list holds ten names in running order. The probes
    // have replaced the real callbacks, so none of those moves a ball.
    driver.step();
    const std::vector<std::string> expected{
        "ballRollIn", "runMapExitAnimation", "attractPath", "cheackPushCollisionPath", "shootBall",
        "goBackSomeStepsPath", "collision", "checkStar", "ballRollDriverPathOne", "ballRollDriverPathTwo"};
    EXPECT_EQ(ran, expected);
}

// The 60-point case tells the two divisions apart: 60 / 48 is 1 and 1 x 0.9 is cut to 0, while
// 1.25 x 0.9 = 1.125 would be cut to 1.
TEST_F(PuzzleLayerTest, RollInCountIsTheTracksBallSpacingsTimesNineTenthsAfterIntegerDivision) {
    struct Case {
        float length;  // units
        int points;
        bool starts;
        int rollInCount;
    };
    const Case cases[] = {
        {1980.f, 1000, true, 18},  // 1000 / 48 = 20, x 0.9
        {120.f, 60, true, 0},      // 60 / 48 = 1, x 0.9 (not 1.25 x 0.9)
        // Shorter than two balls and the exit hole: the level does not start.
        {40.f, 20, false, 0},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        LevelPlan plan;
        plan.id = id;
        plan.pathId = std::to_string(id++);
        PuzzleGameLayer* layer = start(plan, {straightOfLength(c.length)});
        EXPECT_EQ(layer->canStart(), c.starts);
        // A level that does not start has no chain, so the checks below would have nothing to
        // read.
        if (!c.starts) continue;
        // Pins the number of points first, because the expected counts hold only for that length.
        ASSERT_EQ(Access::trackLength(layer, P1), c.points);
        EXPECT_EQ(Access::rollInCount(layer), c.rollInCount);
        finishRollIn(layer);
        // Set-up places one ball before the roll-in begins, so a count of 0 still leaves a chain
        // of one.
        EXPECT_EQ(Access::chain(layer, P1)->count(), std::max(1, c.rollInCount));
    }
}

TEST_F(PuzzleLayerTest, LevelWithoutAPositiveSpeedPushesItsChainEveryFrame) {
    int id = 1;
    for (int speed : {0, -40}) {
        SCOPED_TRACE(speed);
        LevelPlan plan;
        plan.id = id++;
        plan.speed = speed;
        PuzzleGameLayer* layer = start(plan, {testing_support::uTurnTrack()});
        finishRollIn(layer);
        ASSERT_TRUE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
        PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
        const int before = chain->last()->pathIndex;
        driver.step(30);
        // Thirty frames move the ball thirty indices, one point per frame, for zero and negative
        // speed alike. The difference is taken because the roll-in leaves the ball at an index
        // that does not matter here.
        EXPECT_EQ(chain->last()->pathIndex - before, 30);
    }
}

TEST_F(PuzzleLayerTest, ColoursAndSkillsOutsideTheirRangesGivePlainBallsOfTheFirstColour) {
    struct Case {
        const char* name;
        int colour, skill;           // the level file's only entries (skill 0: none)
        int chainColour, shotSkill;  // what the chain and the shooter then draw
    };
    const Case cases[] = {
        {"colour 9", 9, 0, BUBBLE_TYPE_A, 0},
        {"colour 0", 0, 0, BUBBLE_TYPE_A, 0},
        {"colour -2", -2, 0, BUBBLE_TYPE_A, 0},
        {"skill 6", 2, 6, BUBBLE_TYPE_B, 0},
        {"skill -1", 2, -1, BUBBLE_TYPE_B, 0},
        {"skill 3 has a picture", 2, 3, BUBBLE_TYPE_B, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelPlan plan;
        // With a single entry in the list, every random draw has the same outcome, so the test
        // does not depend on the seed.
        plan.colours = {{c.colour, 100}};
        if (c.skill != 0) plan.skills = {{c.skill, 100}};
        PuzzleGameLayer* layer = start(plan);
        finishRollIn(layer);
        const std::vector<int> colours = coloursOf(Access::chain(layer, P1));
        // An empty chain would equal the empty expected list below and pass without testing
        // anything.
        ASSERT_FALSE(colours.empty());
        EXPECT_EQ(colours, std::vector<int>(colours.size(), c.chainColour));
        // The shooter's next ball.
        EXPECT_EQ(layer->randomBall(0.f, 0.f)->getSkill(), c.shotSkill);
    }
}

class PuzzleCannotStartTest : public PuzzleLayerTest {
protected:
    // The warning sprite is the layer's child at z 20.
    static bool showsWarning(PuzzleGameLayer* layer) {
        // The sprite has no accessor, so it is told from the layer's other direct children by z
        // order and its width of 500.
        for (engine::Node* child : layer->getChildren()) {
            if (child->getLocalZOrder() == 20 && child->getContentSize().width == 500.f) return true;
        }
        return false;
    }
};

TEST_F(PuzzleCannotStartTest, BrokenOrUnusableLevelsShowTheWarningAndRunNoChain) {
    struct Case {
        const char* what;
        LevelPlan plan;
        std::vector<TrackPlan> tracks;
        // False leaves path file 33 unwritten, so the level names a track file that does not
        // exist.
        bool writePath;
    };
    LevelPlan noShooter;
    noShooter.id = 2;
    noShooter.shooters.clear();
    LevelPlan missingPath;
    missingPath.id = 3;
    missingPath.pathId = "33";
    LevelPlan shortTrack;
    shortTrack.id = 4;
    shortTrack.pathId = "4";
    const Case cases[] = {
        {"no shooter point", noShooter, {testing_support::straightTrack()}, true},
        {"missing path file", missingPath, {}, false},
        {"track shorter than two balls and the exit", shortTrack,
         {{"path1", {{120.f, 1000.f}, {120.f, 950.f}, {120.f, 900.f}}}}, true},
    };
    // start() is not used because it always writes the path file, which would spoil the
    // missing-file case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.writePath) {
            ASSERT_TRUE(testing_support::writePathFile(m_root, c.plan.pathId, c.tracks));
        }
        ASSERT_TRUE(testing_support::writeLevelFile(m_root, c.plan));
        m_level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, c.plan.id);
        engine::Scene* scene = engine::Scene::create();
        PuzzleGameLayer* layer = PuzzleGameLayer::create(m_level.get());
        // An unusable level still yields a layer; the refusal shows in canStart() and in the
        // warning, not in a null result.
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        driver.runScene(scene);
        // Thirty frames give the callbacks that remain scheduled time to run without a chain.
        driver.step(30);
        EXPECT_FALSE(layer->canStart());
        EXPECT_TRUE(showsWarning(layer));
        EXPECT_EQ(Access::chain(layer, P1), nullptr);
        // The roll-in callback stays registered even though there is nothing to feed, while
        // shooting is never registered.
        EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::ballRollIn));
        EXPECT_FALSE(layer->isScheduled(&PuzzleGameLayer::shootBall));
        // The level is neither won nor lost, so code that waits for one of these flags gets no
        // result from it.
        EXPECT_FALSE(layer->isCleared());
        EXPECT_FALSE(layer->isFailed());
    }
}

// A file that does not read leaves the level without an id: the line names
// the level the scene opened, and its file.
TEST_F(PuzzleCannotStartTest, TheLineNamesTheLevelOpenedAndItsFile) {
    // The file yields no id, so this setting is the only place from which the layer can learn that
    // level 3 was opened.
    Config::setCurrentLevel(3);
    std::filesystem::create_directories(m_root + "/level/puzzle");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the level is read.
    std::ofstream(m_root + "/level/puzzle/3.dqv", std::ios::binary | std::ios::trunc) << "not a level";
    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    ::testing::internal::CaptureStderr();
    m_level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, 3);
    ::testing::internal::GetCapturedStderr();
    ASSERT_NE(PuzzleGameLayer::create(m_level.get()), nullptr);
    // The sink holds a reference to the local lines, so it has to be taken off before they go out
    // of scope.
    engine::setLogSink({});
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "[PuzzleGameLayer] level 3 (level/puzzle/3.dqv) has no shooter point; it cannot start"),
              lines.end());
}

// A file that does not read has no id of its own: the level the scene opened
// is recorded as played and the next one opens, and no record goes under id 0.
TEST_F(PuzzleCannotStartTest, AnUnreadableFileIsRecordedUnderTheLevelTheSceneOpened) {
    Config::setCurrentLevel(3);
    std::filesystem::create_directories(m_root + "/level/puzzle");
    std::ofstream(m_root + "/level/puzzle/3.dqv", std::ios::binary | std::ios::trunc) << "not a level";
    ::testing::internal::CaptureStderr();
    m_level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, 3);
    ::testing::internal::GetCapturedStderr();
    ASSERT_NE(PuzzleGameLayer::create(m_level.get()), nullptr);
    // No frame has been played: create() itself records the level and moves the current level from
    // 3 to 4.
    EXPECT_EQ(Config::getCurrentLevel(), 4);
    EXPECT_GE(GameConfig::getPuzzleSeasonMaxLevel(1), 4);
    const std::string stored = GameConfig::getPuzzleAchivement();
    // The closing comma belongs to the match: without it, id 3 would also be found in 30 or 31.
    EXPECT_NE(stored.find("\"id\":3,"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("\"id\":0,"), std::string::npos) << stored;
}

TEST_F(PuzzleCannotStartTest, ABrokenLevelIsRecordedAsPlayedAndOpensTheNextOneUpTo600) {
    struct Case {
        int id;
        int currentAfter;
        // Levels 501 to 600 form world 6, so opening level 600 counts as 600 - 500 = 100 within
        // it.
        int worldMaxAfter;  // within the level's world
    };
    // 600 first: the 599 case raises world 6.
    const Case cases[] = {{600, 7, 1}, {599, 600, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Set again for each case, so that a current level left alone shows as 7. That is what
        // level 600 must do, as no level follows it.
        Config::setCurrentLevel(7);
        LevelPlan plan;
        plan.id = c.id;
        plan.pathId = "missing";
        ASSERT_TRUE(testing_support::writeLevelFile(m_root, plan));
        m_level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, c.id);
        PuzzleGameLayer* layer = PuzzleGameLayer::create(m_level.get());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(Config::getCurrentLevel(), c.currentAfter);
        // Both ids lie in world 6, so one query serves both cases: level 600 leaves its maximum at
        // 1, and 599 raises it to 100.
        EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(6), c.worldMaxAfter);
        EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(GAME_MODE_PUZZLE, c.id), 0);
        EXPECT_EQ(AchivementManager::sharedAchivementManager()->getStar(GAME_MODE_PUZZLE, c.id), 0);
    }
}
