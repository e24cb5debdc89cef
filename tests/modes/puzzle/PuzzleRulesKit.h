#pragma once
// Shared set-up of the tests of runs, scoring, score texts, map stars and the
// level's end: the Puzzle layer fixture with the drivers held, the relay
// pointing at the layer (so the HUD follows the score, as in a scene), the
// effect sounds and texts the layer shows, and the layer's counters.
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/ParticleBatchNode.h"
#include "engine/services/Clock.h"
#include "modes/puzzle/PuzzleSceneBridge.h"
#include "tests/modes/puzzle/PuzzleLayerTestKit.h"

namespace {

// The layer's own counters and flags, reached the way a derived class may.
struct RulesPeek : PuzzleGameLayer {
    static int& linkCount(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_linkCount); }
    static int& combCount(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_combCount); }
    static int& shotRemoved(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_shotRemoved); }
    static bool& shotCleared(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_isShotCleared); }
    static bool& bombSkill(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_isBombSkill); }
    static bool& stopSkill(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_isStopSkill); }
    static bool& slowSkill(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_isSlowSkill); }
    static bool& laserSkill(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_isLaserSkill); }
    static bool& laserShowing(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_isLaserShowing); }
    static bool& cleared(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_isCleared); }
    static bool& failed(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_isFailed); }
    static int& restIndexOne(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_restIndexOne); }
    static int& restLengthOne(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_restLengthOne); }
    static int& restIndexTwo(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_restIndexTwo); }
    static int& restLengthTwo(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_restLengthTwo); }
    static std::array<engine::Sprite*, 3>& blackStars(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_blackStars); }
    static std::vector<engine::Vec2>& starPoints(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_starPoints); }
    static engine::ParticleBatchNode* particleBatch(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_particleBatch); }
    static bool& fastFeed(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_isFastFeed); }
    static bool scoreSettled(PuzzleGameLayer* l) { return l->*(&RulesPeek::m_isScoreSettled); }
    static float driverInterval(PuzzleGameLayer* l, const std::string& t) {
        const auto& intervals = l->*(&RulesPeek::m_driverIntervals);
        auto it = intervals.find(t);
        return it == intervals.end() ? -1.f : it->second;
    }
};

// The counters a new shot starts with (as firing resets them).
inline void newShot(PuzzleGameLayer* layer) {
    RulesPeek::shotCleared(layer) = false;
    RulesPeek::linkCount(layer) = 0;
    RulesPeek::shotRemoved(layer) = 0;
}

// Texts of the layer's labels that start with prefix, in child order.
inline std::vector<std::string> textsStartingWith(engine::Node* parent, const std::string& prefix) {
    std::vector<std::string> out;
    for (engine::Node* child : parent->getChildren()) {
        auto* label = dynamic_cast<engine::LabelBMFont*>(child);
        if (label && label->getString().compare(0, prefix.size(), prefix) == 0) out.push_back(label->getString());
    }
    return out;
}

inline engine::LabelBMFont* labelWithText(engine::Node* parent, const std::string& text) {
    for (engine::Node* child : parent->getChildren()) {
        auto* label = dynamic_cast<engine::LabelBMFont*>(child);
        if (label && label->getString() == text) return label;
    }
    return nullptr;
}

class PuzzleRulesTest : public PuzzleLayerTest {
protected:
    void SetUp() override {
        PuzzleLayerTest::SetUp();
        PuzzleSceneBridge::purge();
        engine::setLogSink([this](const std::string& line) {
            if (line.compare(0, 7, "sounds/") == 0) sounds.push_back(line);
        });
    }
    void TearDown() override {
        engine::setLogSink({});
        engine::clearWallClockOverride();
        PuzzleSceneBridge::purge();
    }

    // A level past its roll-in with its drivers and level check held, so
    // that only the test moves balls; the relay serves the layer.
    PuzzleGameLayer* ready(const testing_support::LevelPlan& plan = testing_support::LevelPlan{},
                           const std::vector<testing_support::TrackPlan>& tracks = {testing_support::straightTrack()}) {
        PuzzleGameLayer* layer = start(plan, tracks);
        finishRollIn(layer);
        Access::holdDrivers(layer);
        // The level check would start the fast feed of a short chain; the
        // tests that need it schedule it again.
        layer->unschedule(&PuzzleGameLayer::checkStar);
        RulesPeek::fastFeed(layer) = false;
        PuzzleSceneBridge::sharedInstance()->m_gameLayer = layer;
        sounds.clear();
        return layer;
    }

    // Plays frames until no score text is on its way (at most limit).
    void arrive(PuzzleGameLayer* layer, int limit = 600) {
        for (int i = 0; i < limit && layer->getPendingScore() > 0; ++i) driver.step();
    }

    int countSound(const std::string& name) const {
        int n = 0;
        for (const std::string& s : sounds) n += s == "sounds/" + name + ".ogg";
        return n;
    }

    std::vector<std::string> sounds;
};

}  // namespace
