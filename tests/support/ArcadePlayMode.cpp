// The scripted player's view of Arcade: a run that goes from scene to
// scene (every level and every restart after a lost life is a new
// ArcadeScene) and ends with the game-over dialog.
#include "engine/scene/Scene.h"
#include "modes/arcade/ArcadeFailedLayer.h"
#include "modes/arcade/ArcadeGameLayer.h"
#include "modes/arcade/ArcadeScene.h"
#include "tests/support/ScriptedPlay.h"

namespace testing_support {

namespace {

class ArcadePlayMode : public ScriptedPlay::PlayMode {
public:
    engine::Node* playScene(engine::Scene* running) const override {
        if (!running || running->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<ArcadeScene*>(running->getChildren()[0]);
    }
    ChainGameLayer* chainLayer(engine::Node* scene) const override { return of(scene)->getGameLayer(); }
    engine::Scene* makeScene() const override { return ArcadeScene::scene(); }
    bool inPlay(engine::Node* scene) const override {
        ArcadeScene* play = of(scene);
        return play->getGameState() == ArcadeScene::STATE_PLAYING && !play->isLeaving();
    }
    ScriptedPlay::Outcome ended(engine::Node* scene) const override {
        ArcadeScene* play = of(scene);
        if (play->getGameState() != ArcadeScene::STATE_GAME_OVER) return ScriptedPlay::Outcome::Unfinished;
        engine::Node* dialog = play->getFailedLayer();
        if (!dialog->isVisible() || dialog->getScale() != 1.f || dialog->runningActionCount() != 0)
            return ScriptedPlay::Outcome::Unfinished;
        return ScriptedPlay::Outcome::Failed;
    }
    int score(engine::Node* scene) const override { return of(scene)->getFinalScore(); }
    bool spansScenes() const override { return true; }

private:
    static ArcadeScene* of(engine::Node* scene) { return static_cast<ArcadeScene*>(scene); }
};

}  // namespace

const ScriptedPlay::PlayMode& ScriptedPlay::arcade() {
    static const ArcadePlayMode mode;
    return mode;
}

}  // namespace testing_support
