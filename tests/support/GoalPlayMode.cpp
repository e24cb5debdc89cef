// The scripted player's view of Challenge: one level in a GoalScene, which
// ends with its cleared or failed dialog popped in. The player aims first
// at the goal colours still short of their target.
#include "engine/scene/Scene.h"
#include "modes/challenge/GoalClearedLayer.h"
#include "modes/challenge/GoalFailedLayer.h"
#include "modes/challenge/GoalGameLayer.h"
#include "modes/challenge/GoalScene.h"
#include "modes/challenge/PlayInfo.h"
#include "model/Level.h"
#include "model/TypeNums.h"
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

private:
    static GoalScene* of(engine::Node* scene) { return static_cast<GoalScene*>(scene); }
};

}  // namespace

const ScriptedPlay::PlayMode& ScriptedPlay::challenge() {
    static const GoalPlayMode mode;
    return mode;
}

}  // namespace testing_support
