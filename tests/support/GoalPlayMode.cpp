// The scripted player's view of Challenge: one level in a GoalScene, which
// ends with its cleared or failed dialog popped in. The player aims first
// at the goal colours still short of their target, and goes on from the
// help picture of levels 1 and 20 by its back button.
#include "engine/scene/Scene.h"
#include "modes/challenge/GoalClearedLayer.h"
#include "modes/challenge/GoalFailedLayer.h"
#include "modes/challenge/GoalGameLayer.h"
#include "modes/challenge/GoalHelpLayer.h"
#include "modes/challenge/GoalScene.h"
#include "modes/challenge/PlayInfo.h"
#include "model/Level.h"
#include "model/TypeNums.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScriptedPlay.h"

namespace testing_support {

namespace {

bool poppedIn(engine::Node* dialog) {
    return dialog->isVisible() && dialog->getScale() == 1.f && dialog->runningActionCount() == 0;
}

class GoalPlayMode : public ScriptedPlay::PlayMode {
public:
    engine::Node* playScene(engine::Scene* running) const override {
        if (!running || running->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<GoalScene*>(running->getChildren()[0]);
    }
    ChainGameLayer* chainLayer(engine::Node* scene) const override { return of(scene)->getGameLayer(); }
    engine::Scene* makeScene() const override { return GoalScene::scene(); }
    bool inPlay(engine::Node* scene) const override {
        GoalScene* play = of(scene);
        return play->getGameState() == GoalScene::STATE_PLAYING && !play->isLeaving();
    }
    ScriptedPlay::Outcome ended(engine::Node* scene) const override {
        GoalScene* play = of(scene);
        if (play->getGameState() == GoalScene::STATE_CLEARED && play->getStarMap().empty() &&
            poppedIn(play->getClearedLayer()))
            return ScriptedPlay::Outcome::Cleared;
        if (play->getGameState() == GoalScene::STATE_FAILED && poppedIn(play->getFailedLayer()))
            return ScriptedPlay::Outcome::Failed;
        return ScriptedPlay::Outcome::Unfinished;
    }
    // The level's result: seconds or shots.
    int score(engine::Node* scene) const override { return of(scene)->getPlayTime(); }
    bool spansScenes() const override { return false; }
    // Goal colours whose tally is still short of the goal.
    std::vector<int> wantedColours(engine::Node* scene) const override {
        std::vector<int> wanted;
        GoalScene* play = of(scene);
        const Level* level = play->getLevel();
        const PlayInfo* info = play->getGameLayer() ? play->getGameLayer()->getPlayInfo() : nullptr;
        if (!level || !info) return wanted;
        for (TypeNums* goal : *level->getBubbleGoals()) {
            if (PlayInfo::countOf(info->getPlayBubbles(), goal->getType()) < goal->getNums())
                wanted.push_back(goal->getType());
        }
        return wanted;
    }

    // Lengths of the chain goals still short of their target.
    std::vector<int> wantedLinks(engine::Node* scene) const override {
        std::vector<int> wanted;
        GoalScene* play = of(scene);
        const Level* level = play->getLevel();
        const PlayInfo* info = play->getGameLayer() ? play->getGameLayer()->getPlayInfo() : nullptr;
        if (!level || !info) return wanted;
        for (TypeNums* goal : *level->getChainGoals()) {
            if (goal->getNums() > 0 && PlayInfo::countOf(info->getPlayChains(), goal->getType()) < goal->getNums())
                wanted.push_back(goal->getType());
        }
        return wanted;
    }
    // The help picture's back button while the picture is up.
    bool waitsForTap(engine::Node* scene, float& x, float& y) const override {
        GoalScene* play = of(scene);
        if (!play->isHelpShown() || play->getGameState() != GoalScene::STATE_PAUSED) return false;
        engine::MenuItemSprite* back = buttonShowing(play->getHelpLayer(), "back_normal.png");
        if (!back || !back->isVisible()) return false;
        const engine::Size& size = back->getContentSize();
        const engine::Vec2 at = back->convertToWorldSpace({size.width / 2, size.height / 2});
        x = at.x;
        y = at.y;
        return true;
    }

private:
    static GoalScene* of(engine::Node* scene) { return static_cast<GoalScene*>(scene); }
};

}  // namespace

const ScriptedPlay::PlayMode& ScriptedPlay::challenge() {
    static const GoalPlayMode mode;
    return mode;
}

}  // namespace testing_support
