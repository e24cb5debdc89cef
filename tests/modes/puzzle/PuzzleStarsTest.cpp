// The per-frame level check of a Puzzle level: map stars at a quarter, a
// half and three quarters of the target and their break, the fast feed,
// the failed and cleared cases it finds, the remaining-score show, the
// cover depth of balls and the statistics save.
#include "tests/modes/puzzle/PuzzleRulesKit.h"

#include <algorithm>
#include <set>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/StatisticsData.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "modes/puzzle/PuzzleScene.h"

using testing_support::LevelPlan;

namespace {

const char* P1 = PuzzleGameLayer::PATH_ONE;
const char* P2 = PuzzleGameLayer::PATH_TWO;

// Track indices start at from and lie 24 apart, and the first value cycles through 1, 2, 3, so no
// two neighbours share it: touching(3) gives {1, 100}, {2, 124}, {3, 148}, and touching(18)
// reaches index 508.
std::vector<std::pair<int, int>> touching(int n, int from = 100) {
    std::vector<std::pair<int, int>> balls;
    for (int i = 0; i < n; ++i) balls.emplace_back(1 + i % 3, from + 24 * i);
    return balls;
}

// The score, with the HUD bar following it as the relay makes it.
void setScore(PuzzleGameLayer* layer, int score) {
    Access::score(layer) = score;
    PuzzleSceneBridge::sharedInstance()->updateFrameLayer(engine::Vec2(), score, Access::levelScore(layer));
}

// Counts filled slots, not sprites on screen. A star that breaks leaves its slot at once, while
// its sprite still flies to the grey star.
int starsShown(PuzzleGameLayer* layer) {
    int n = 0;
    for (engine::Sprite* star : Access::mapStars(layer)) n += star != nullptr;
    return n;
}

// Compares frame pointers, so it relies on the cache handing out the same frame object for a name
// each time. A null sprite counts as not showing the frame.
bool shows(engine::Sprite* sprite, const char* frame) {
    return sprite && sprite->getSpriteFrame() == engine::Context::current().spriteFrames().spriteFrameByName(frame);
}

}  // namespace

class PuzzleStarsTest : public PuzzleRulesTest {
protected:
    // As ready(), with the level check running.
    PuzzleGameLayer* checking(const LevelPlan& plan = LevelPlan{},
                              const std::vector<testing_support::TrackPlan>& tracks = {testing_support::straightTrack()}) {
        PuzzleGameLayer* layer = ready(plan, tracks);
        // No interval is given, so the check runs every frame and a single driver.step() is enough
        // for it to see a changed score or chain.
        layer->schedule(&PuzzleGameLayer::checkStar);
        return layer;
    }
};

TEST_F(PuzzleStarsTest, StarsComeUpAboveAQuarterAHalfAndThreeQuartersOfTheTarget) {
    struct Case {
        const char* name;
        int score;  // of 5000
        bool rollIn;
        int stars;
    };
    // With a target of 5000 the marks lie at 1250, 2500 and 3750. 1300 and 2600 are just past one
    // mark, and 4000 passes all three within one frame, which must bring up three stars together.
    // The same 4000 during the roll-in brings up none.
    const Case cases[] = {
        {"20 %", 1000, false, 0},         {"26 %", 1300, false, 1}, {"52 %", 2600, false, 2},
        {"0 to 80 % at once", 4000, false, 3}, {"during the roll-in", 4000, true, 0},
    };
    // The star points' top-left corners, as centres of the 64 × 64 star.
    const std::set<std::pair<float, float>> targets{{132.f, 868.f}, {532.f, 868.f}, {332.f, 268.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleGameLayer* layer = nullptr;
        if (c.rollIn) {
            layer = start(LevelPlan{});
            // This layer comes straight from start(), so it is handed to the relay here, before
            // setScore() goes through the relay.
            PuzzleSceneBridge::sharedInstance()->m_gameLayer = layer;
            ASSERT_TRUE(layer->getIsRollIn());
        } else {
            layer = checking();
        }
        setScore(layer, c.score);
        driver.step();
        EXPECT_EQ(starsShown(layer), c.stars);
        // Gives the stars time to finish coming up. Scale, ready flag and final position are only
        // checked after this.
        driver.stepSeconds(0.8f);
        std::set<std::pair<float, float>> at;
        for (int k = 1; k <= c.stars; ++k) {
            // Star k sits in slot k - 1 and carries k as its tag.
            engine::Sprite* star = Access::mapStars(layer)[static_cast<size_t>(k - 1)];
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->getTag(), k);
            EXPECT_FLOAT_EQ(star->getScale(), 1.f);
            EXPECT_TRUE(Access::starReady(layer)[static_cast<size_t>(k - 1)]);
            // The test does not fix which star lands on which point. It gathers the positions in a
            // set, where two stars on one point would collapse into one entry and make the size
            // fall short of the star count.
            at.insert({star->getPositionX(), star->getPositionY()});
        }
        // Each on a point of its own.
        EXPECT_EQ(static_cast<int>(at.size()), c.stars);
        for (const auto& p : at) EXPECT_EQ(targets.count(p), 1u) << p.first << "," << p.second;
    }
}

TEST_F(PuzzleStarsTest, AStarNotHitBreaksSixteenClockSecondsAfterItCameUp) {
    engine::setWallClockOverride(1700000000);
    PuzzleGameLayer* layer = checking();
    // Holding a reference keeps the grey star alive after the layer drops it, so its parent can
    // still be asked for at the end.
    engine::Ptr<engine::Sprite> grey(RulesPeek::blackStars(layer)[0]);
    setScore(layer, 1300);
    driver.step();
    // The slot becomes null when the star breaks, so this reference is what lets the test follow
    // the sprite to its broken frame.
    engine::Ptr<engine::Sprite> star(Access::mapStars(layer)[0]);
    ASSERT_TRUE(star);
    // A wall clock set a day on is no time played.
    engine::setWallClockOverride(1700000000 + 86400);
    driver.step();
    EXPECT_EQ(Access::mapStars(layer)[0], star.get());
    // Brings the played time to 15 seconds, one short of the limit, so the star must stay. The
    // next single second makes 16 and breaks it. Had the jump of a day counted, the star would
    // have gone already.
    engine::advanceWallClock(15);
    driver.step();
    EXPECT_EQ(Access::mapStars(layer)[0], star.get());
    engine::advanceWallClock(1);
    driver.step();
    EXPECT_EQ(Access::mapStars(layer)[0], nullptr);
    // The broken star is entered as not collected. Stars 2 and 3 have no entry, since 1300 points
    // never made them due.
    EXPECT_EQ(layer->getCollectStarMap(), (std::map<int, bool>{{1, false}}));
    // It flies to its grey star, which it then replaces, broken.
    driver.stepSeconds(1.1f);
    EXPECT_TRUE(shows(star.get(), "star_broken.png"));
    EXPECT_EQ(RulesPeek::blackStars(layer)[0], nullptr);
    EXPECT_EQ(grey->getParent(), nullptr);
    // It never comes up again.
    driver.stepSeconds(1.0f);
    // The score is still 1300, above the first mark, so only the record that star 1 is done keeps
    // it from coming up anew.
    EXPECT_EQ(starsShown(layer), 0);
    EXPECT_EQ(layer->getStars(), 0);
}

TEST_F(PuzzleStarsTest, FastFeedOfAOneTrackLevelFollowsItsBallCount) {
    struct Step {
        int balls;
        bool targetMet;
        bool fast;
    };
    // On at 8 or fewer, off at 18 or more or once the target is met; in
    // between the mode stays.
    const Step steps[] = {{8, false, true},   {12, false, true}, {18, false, false},
                          {12, false, false}, {8, false, true},  {12, true, false}};
    // One layer goes through all the steps, because the result depends on the mode left by the
    // step before. Twelve balls appear three times: fast after 8, normal after 18, and normal
    // again when the target is met although the mode was on.
    PuzzleGameLayer* layer = checking(LevelPlan{}, {testing_support::uTurnTrack()});
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(++n);
        // A score exactly equal to the target already counts as met.
        Access::score(layer) = s.targetMet ? Access::levelScore(layer) : 0;
        Access::setChain(layer, P1, touching(s.balls));
        driver.step();
        EXPECT_EQ(layer->isFastFeed(), s.fast);
        EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
        // Switching the mode keeps the driver scheduled and changes only its interval: 0.04 s
        // against 0.0111 s, so the fast feed runs it 3.6 times as often.
        EXPECT_FLOAT_EQ(RulesPeek::driverInterval(layer, P1), s.fast ? 0.011111111f : 0.04f);
    }
}

TEST_F(PuzzleStarsTest, FastFeedIgnoresASlowAndItsSwitchBackRunsTheDriverAtTheLevelsSpeed) {
    // A slow skill does not keep the fast feed off.
    PuzzleGameLayer* slowed = checking(LevelPlan{}, {testing_support::uTurnTrack()});
    // Twelve balls lie between the two limits, so the mode stays off as it began and the slow
    // skill acts on a normally running driver. Dropping to 8 then has to turn the fast feed on, at
    // its full rate and not a slowed one.
    Access::setChain(slowed, P1, touching(12));
    slowed->slowSkill(P1);
    driver.step();
    ASSERT_FALSE(slowed->isFastFeed());
    Access::setChain(slowed, P1, touching(8));
    driver.step();
    EXPECT_TRUE(slowed->isFastFeed());
    EXPECT_FLOAT_EQ(RulesPeek::driverInterval(slowed, P1), 0.011111111f);

    // A stop leaves the flag on; the switch back runs the driver once at
    // once and schedules it at the level's speed, the stop's hold included.
    PuzzleGameLayer* layer = checking(LevelPlan{}, {testing_support::uTurnTrack()});
    Access::setChain(layer, P1, touching(8));
    driver.step();
    ASSERT_TRUE(layer->isFastFeed());
    layer->stopSkill(P1);
    EXPECT_TRUE(layer->isFastFeed());
    EXPECT_FALSE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
    // Eighteen balls reach the upper limit, and the met target switches the mode off as well. With
    // no ball fed in, a change in the index list can only come from the chain moving.
    Access::setChain(layer, P1, touching(18));
    Access::score(layer) = Access::levelScore(layer);  // nothing is fed
    // Copied before the frame, as the expected list is built from the old indices.
    const std::vector<int> held = indicesOf(Access::chain(layer, P1));
    driver.step();
    EXPECT_FALSE(layer->isFastFeed());
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
    EXPECT_FLOAT_EQ(RulesPeek::driverInterval(layer, P1), 0.04f);
    std::vector<int> moved = held;
    // One run of the driver moves each ball on by one track index. A second run in the same frame
    // would show up as two.
    for (int& i : moved) ++i;
    EXPECT_EQ(indicesOf(Access::chain(layer, P1)), moved);
}

TEST_F(PuzzleStarsTest, ATwoTrackLevelHasNoFastFeed) {
    PuzzleGameLayer* layer = checking(LevelPlan{}, testing_support::twoTracks());
    // Three balls on each track are far below the limit of 8, so it is the second track that keeps
    // the mode off here.
    Access::setChain(layer, P1, touching(3));
    Access::setChain(layer, P2, touching(3));
    driver.step(3);
    EXPECT_FALSE(layer->isFastFeed());
    EXPECT_FALSE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
}

TEST_F(PuzzleStarsTest, EmptyTracksWithTheExitClosedLoseTheLevelOnceAndKeepItsScore) {
    PuzzleGameLayer* layer = checking();
    // Puts 300 points in flight: they are pending and reach the score only later, or when the
    // level ends.
    layer->showScore(300, engine::Vec2(100.f, 1000.f));
    // The loss needs both this empty chain and the closed exit set next.
    Access::setChain(layer, P1, {});
    layer->setIsExitClosed(true);
    driver.step(2);
    EXPECT_TRUE(layer->isFailed());
    EXPECT_FALSE(layer->isCleared());
    EXPECT_FALSE(layer->isScheduled(&PuzzleGameLayer::checkStar));
    // The text still flying counts now, and only now.
    EXPECT_EQ(layer->getScore(), 300);
    EXPECT_EQ(layer->getPendingScore(), 0);
    // A second report of the end, followed by enough time for the flying text to finish. If either
    // counted the points again, the score would read 600.
    layer->exitFinished(nullptr);
    driver.stepSeconds(3.f);
    EXPECT_EQ(layer->getScore(), 300);

    // A cleared level is not lost afterwards.
    PuzzleGameLayer* cleared = checking();
    // The flag is set directly, without playing a level to its end, so that only the guard in
    // exitFinished() is under test.
    RulesPeek::cleared(cleared) = true;
    cleared->exitFinished(nullptr);
    EXPECT_FALSE(cleared->isFailed());
    EXPECT_TRUE(cleared->isCleared());
}

TEST_F(PuzzleStarsTest, TheLevelCheckClearsDuringABackOrStopSkill) {
    struct Case {
        const char* name;
        bool back, stop;
        bool cleared;
        int restIndex, restLength;  // of "path1" afterwards; -1: the whole track
    };
    // Each case starts with 300 and 120 as the remains of the last removal. The back skill must
    // overwrite them with index 0 and the full track length, the stop skill must keep them, and
    // without a skill the level check does nothing and stays scheduled.
    const Case cases[] = {
        {"back skill: the bonus covers the whole track", true, false, true, 0, -1},
        {"stop skill: the bonus starts at the last removal", false, true, true, 300, 120},
        {"no skill: the roll drivers clear", false, false, false, 300, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleGameLayer* layer = checking();
        // Target met and chain empty together are what allows a level to clear. The skill flags
        // are then the only difference between the cases.
        Access::score(layer) = Access::levelScore(layer);
        RulesPeek::restIndexOne(layer) = 300;
        RulesPeek::restLengthOne(layer) = 120;
        Access::backSkill(layer) = c.back;
        RulesPeek::stopSkill(layer) = c.stop;
        Access::setChain(layer, P1, {});
        driver.step();
        EXPECT_EQ(layer->isCleared(), c.cleared);
        EXPECT_EQ(layer->isScheduled(&PuzzleGameLayer::checkStar), !c.cleared);
        EXPECT_EQ(RulesPeek::restIndexOne(layer), c.restIndex);
        EXPECT_EQ(RulesPeek::restLengthOne(layer), c.restLength < 0 ? Access::trackLength(layer, P1) : c.restLength);
    }
}

TEST_F(PuzzleStarsTest, ALevelWithFewerThanThreeStarPointsPlacesWhatItHas) {
    for (size_t points : {2u, 1u, 0u}) {
        SCOPED_TRACE(points);
        LevelPlan plan;
        // Cuts the plan's list of star points down to the first ones, or to none.
        plan.stars.resize(points);
        PuzzleGameLayer* layer = checking(plan);
        // 4000 of 5000 is past all three marks, so three stars fall due in the same frame whatever
        // the number of points.
        setScore(layer, 4000);
        driver.step();
        EXPECT_EQ(starsShown(layer), static_cast<int>(points));
        // Stars with no point left are done and not collected.
        for (size_t k = points + 1; k <= 3; ++k) {
            EXPECT_TRUE(Access::starDone(layer)[k - 1]);
            // With one point, for example, stars 2 and 3 must both be entered as false. A missing
            // entry makes at() throw, so the test also demands that the entry exists.
            EXPECT_EQ(layer->getCollectStarMap().at(static_cast<int>(k)), false);
        }
        driver.stepSeconds(1.f);
        EXPECT_EQ(layer->getStars(), 0);
        EXPECT_EQ(starsShown(layer), static_cast<int>(points));
    }
}

TEST_F(PuzzleStarsTest, ABallStillMovingIntoItsTrackKeepsTheLevelFromClearing) {
    struct Case {
        const char* name;
        bool stop;  // during a stop skill the level check clears, else the roll driver
    };
    const Case cases[] = {{"the roll driver", false}, {"the level check during a stop skill", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleGameLayer* layer = checking();
        Access::score(layer) = Access::levelScore(layer);
        Access::setChain(layer, P1, {{1, 100}});
        // The shot starts away from the track, so moving into the chain takes several frames and
        // leaves a time in which it belongs to no chain.
        Ball* shot = Ball::randomBall(BUBBLE_TYPE_C, 300.f, 800.f);
        shot->attachToNode(Access::batch(layer), 22);
        layer->insertBall(shot, PathFlagPoint(0, 0, P1), 1);
        // The shot is counted as being inserted until it arrives. This count is what has to hold
        // back the clearing, as the chain is emptied next and the target is already met.
        ASSERT_EQ(Access::insertingCount(layer), 1);
        // The ball it hit goes while the shot is still on its way.
        Access::setChain(layer, P1, {});
        RulesPeek::stopSkill(layer) = c.stop;
        // Without a stop skill it is the roll driver that would clear the level, so it has to be
        // running for the case to mean anything.
        if (!c.stop) layer->startSagaRollDriver(P1);
        driver.step();
        EXPECT_FALSE(layer->isCleared());
        // Long enough for the shot to arrive. It then is a ball of the chain, and the level stays
        // open for that reason instead.
        driver.stepSeconds(0.2f);
        EXPECT_EQ(Access::insertingCount(layer), 0);
        EXPECT_EQ(Access::chain(layer, P1)->count(), 1);
        EXPECT_FALSE(layer->isCleared());
    }
}

TEST_F(PuzzleStarsTest, TheRemainingScoreShowPutsALabelEveryFortyPointsAndEndsOnTheLongerTrack) {
    struct Case {
        const char* name;
        int fromEndOne, fromEndTwo;  // rest lengths; the rest runs to the track end
        std::vector<int> labelsOne;  // track indices, counted back from the end
        int labelsTwo;
        float endSeconds;
    };
    // Labels stand every 40 indices from the start of the rest, and none on the end itself: a rest
    // of 100 gives 100, 60, 20, a rest of 200 gives five labels, and a rest of 80 gives 80 and 40.
    // Each label takes 0.1 s, and the end follows 0.5 s after the longer track's last one: 3
    // labels make 0.8 s, 5 make 1.0 s, 2 make 0.7 s.
    const Case cases[] = {
        {"three labels on path1", 100, 0, {100, 60, 20}, 0, 0.8f},
        {"path2 lasts longer", 100, 200, {100, 60, 20}, 5, 1.0f},
        {"equal shows end on path1", 80, 80, {80, 40}, 2, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleGameLayer* layer = ready(LevelPlan{}, testing_support::twoTracks());
        const int n1 = Access::trackLength(layer, P1);
        const int n2 = Access::trackLength(layer, P2);
        // The rest must run to the end of the track, so its start is the track length less the
        // rest length.
        RulesPeek::restIndexOne(layer) = n1 - c.fromEndOne;
        RulesPeek::restLengthOne(layer) = c.fromEndOne;
        RulesPeek::restIndexTwo(layer) = n2 - c.fromEndTwo;
        RulesPeek::restLengthTwo(layer) = c.fromEndTwo;
        layer->showRestScore();

        std::vector<engine::Vec2> expected;
        for (int back : c.labelsOne) expected.push_back(Access::point(layer, P1, n1 - back));
        std::vector<engine::Vec2> onePositions;
        int twoCount = 0;
        for (engine::Node* child : layer->getChildren()) {
            auto* label = dynamic_cast<engine::LabelBMFont*>(child);
            if (!label || label->getString() != "+100") continue;
            // The labels carry no track of their own, so they are told apart by position: those
            // left of x = 320 belong to the first track.
            if (label->getPositionX() < 320.f) {
                onePositions.push_back(label->getPosition());
            } else {
                ++twoCount;
            }
        }
        // Compares the order too, so the labels must have been added from the start of the rest
        // towards the track end.
        EXPECT_EQ(onePositions, expected);
        EXPECT_EQ(twoCount, c.labelsTwo);
        // Each label is worth 100 points, all pending at once: three and five labels make 800.
        const int total = 100 * (static_cast<int>(c.labelsOne.size()) + c.labelsTwo);
        EXPECT_EQ(layer->getPendingScore(), total);
        // The end comes 0.5 s after the longer show, and every label counts
        // by then, the ones still fading too.
        driver.stepSeconds(c.endSeconds - 0.05f);
        // The end is pinned between 0.05 s before and 0.05 s after the expected time.
        EXPECT_FALSE(RulesPeek::scoreSettled(layer));
        driver.stepSeconds(0.1f);
        EXPECT_TRUE(RulesPeek::scoreSettled(layer));
        EXPECT_EQ(layer->getScore(), total);
        // Labels still fading at the end finish in this time and must not add their points a
        // second time.
        driver.stepSeconds(2.0f);
        EXPECT_EQ(layer->getScore(), total);
        // Once per level.
        layer->showRestScore();
        EXPECT_EQ(layer->getPendingScore(), 0);
    }
}

TEST_F(PuzzleStarsTest, BallsInACoveredStretchAreDrawnUnderTheDecoration) {
    LevelPlan plan;
    testing_support::CoverPlan cover;
    cover.topLeft = engine::Vec2(60.f, 800.f);
    // The covered stretch runs from index 150 to 250. Of the balls at 100, 200 and 300 only the
    // middle one lies in it and drops from depth 22 to 19.
    cover.down = 150;
    cover.up = 250;
    plan.covers = {cover};
    PuzzleGameLayer* layer = ready(plan);
    Access::setChain(layer, P1, {{1, 100}, {2, 200}, {3, 300}});
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    driver.step();
    EXPECT_EQ(chain->at(0)->getLocalZOrder(), 22);
    EXPECT_EQ(chain->at(1)->getLocalZOrder(), 19);
    EXPECT_EQ(chain->at(2)->getLocalZOrder(), 22);
    // One index past the upper end is already uncovered, so the ball has to return to 22. Point
    // and index are given together to keep the drawn place and the track place in step.
    chain->at(1)->setPathPosition(Access::point(layer, P1, 251), 251);
    driver.step();
    EXPECT_EQ(chain->at(1)->getLocalZOrder(), 22);
}

TEST_F(PuzzleStarsTest, StatisticsFoldOnceAndOnlyForALevelThatStarted) {
    PuzzleGameLayer* layer = ready();
    layer->getStatisticsData()->clearBubbleCount = 7;
    // The counter lives in GameConfig, outside the layer, so the test compares against its value
    // beforehand and not against zero.
    const int before = GameConfig::getClearBubbleCount();
    layer->saveStatisticsData();
    // The second save must add nothing, else the counter would stand 14 higher instead of 7.
    layer->saveStatisticsData();
    EXPECT_EQ(GameConfig::getClearBubbleCount(), before + 7);

    LevelPlan broken;
    broken.id = 2;
    broken.pathId = "2";
    // An empty list of tracks yields a layer that exists but cannot start, and saving from it must
    // leave the counter as it is.
    PuzzleGameLayer* cannot = start(broken, {});
    ASSERT_FALSE(cannot->canStart());
    cannot->saveStatisticsData();
    EXPECT_EQ(GameConfig::getClearBubbleCount(), before + 7);
}

TEST_F(PuzzleStarsTest, TheLevelEndOfALayerTheRelayNoLongerServesIsIgnored) {
    // The layer of a level left behind, kept alive while a new scene runs.
    engine::Ptr<PuzzleGameLayer> old(ready());
    Config::setCurrentLevel(1);
    driver.runScene(PuzzleScene::scene());
    // Pending call-backs hold their scene; stop them before the context goes.
    struct StopScene {
        engine::HeadlessDriver& driver;
        // As a destructor this also runs when a failed ASSERT leaves the test early. It asks for
        // the running scene only then, and there may be none.
        ~StopScene() {
            if (engine::Scene* s = driver.director().getRunningScene()) s->cleanup();
        }
    } stop{driver};
    engine::Scene* running = driver.director().getRunningScene();
    ASSERT_TRUE(running && running->getChildrenCount() > 0);
    auto* scene = dynamic_cast<PuzzleScene*>(running->getChildren()[0]);
    ASSERT_NE(scene, nullptr);
    PuzzleSceneBridge* relay = PuzzleSceneBridge::sharedInstance();
    // These checks make sure the relay has moved on to the new scene and its layer. Otherwise the
    // call on the old layer below would prove nothing.
    ASSERT_EQ(relay->m_scene, scene);
    ASSERT_EQ(relay->m_gameLayer, scene->getGameLayer());
    ASSERT_NE(relay->m_gameLayer, old.get());
    std::vector<std::string> log;
    engine::setLogSink([&log](const std::string& line) { log.push_back(line); });

    // Noted before the old layer reports its end, to show that the new scene's state is untouched
    // by it.
    const int state = scene->getGameState();
    old->showRestScoreCallback();
    EXPECT_FALSE(scene->getLevelClearedLayer()->isVisible());
    EXPECT_EQ(scene->getGameState(), state);
    EXPECT_EQ(std::count(log.begin(), log.end(), "[PuzzleGameLayer] level end of a layer the relay no longer serves"),
              1);
    // The relay's own layer still ends the level.
    scene->getGameLayer()->showRestScoreCallback();
    // The same call from the served layer does bring up the cleared screen, so the earlier silence
    // came from the check on the layer and not from a call without effect.
    EXPECT_TRUE(scene->getLevelClearedLayer()->isVisible());
}
