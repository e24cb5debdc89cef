#pragma once
// What the play scenes of the three modes share around their chain layer:
// the touch road to the shooter, the sound and music switches, the pause
// dialog's slide, the pop-in of the result dialogs, the rate prompt, the
// double-speed switch and its word, leaving for another scene once, and
// dropping a finished level's textures. Each mode's scene derives from it,
// hooks its chain layer in and keeps its own flows and dialogs.
//
// States (m_gameState): 0 playing and 1 paused in every mode; the modes
// name their other states. Touches act while takesTouches() holds; the
// switches act outside play only.
#include <cstdint>

#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "model/Level.h"

namespace engine {
class ColorLayer;
class FiniteTimeAction;
class MenuItemSprite;
class Node;
class Object;
class Touch;
}  // namespace engine
class ChainGameLayer;

class ChainPlayScene : public engine::Layer {
public:
    enum SharedState { STATE_PLAYING = 0, STATE_PAUSED = 1 };

    // The scene hooks log their lines under name.
    explicit ChainPlayScene(const char* name) : m_name(name) {}

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // The chain layer's play counters go to the stored totals, then the
    // relays forget this scene.
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    // The back key does nothing here.
    void onKeyReleased(int keyCode) override;

    // sender: the sound / music button, whose face follows the switch.
    void menuSoundCallback(engine::Object* sender);
    void menuMusicCallback(engine::Object* sender);

    int getGameState() const { return m_gameState; }
    Level* getLevel() const { return m_level.get(); }
    int getPlayTime() const { return m_playTime; }
    bool isDoubleSpeed() const { return m_isDoubleSpeed; }
    // A scene change has been asked for.
    bool isLeaving() const { return m_isLeaving; }
    engine::MenuItemSprite* getPauseButton() const { return m_pauseButton; }
    engine::MenuItemSprite* getDoubleButton() const { return m_doubleButton; }

    // Which cache key a level's sprite frames were dropped under.
    enum class FrameKey { TextureName, FileName };
    // Drops the textures of level from the caches (the map on screen keeps
    // its own through the fade).
    static void dropLevelTextures(const Level* level, FrameKey key);

protected:
    // The scene's chain layer; null until init has made it.
    virtual ChainGameLayer* chainLayer() const = 0;
    // Touches aim and shoot only while this holds (playing, by default).
    virtual bool takesTouches() const;
    // The mode's relays let go of this scene and its layers (a newer scene
    // may have taken them over already).
    virtual void forgetRelays() = 0;

    // A new scene holding a new PlayScene layer; when that cannot be made, a
    // loading hop back to the menu (an empty scene would leave the player
    // on a black screen) and why in the log.
    template <class PlayScene>
    static engine::Scene* sceneOrMenu(const char* why) {
        engine::Scene* scene = newScene();
        if (PlayScene* layer = PlayScene::create()) {
            scene->addChild(layer);
            return scene;
        }
        return menuInstead(why);
    }
    static engine::Scene* newScene();
    static engine::Scene* menuInstead(const char* why);
    // Whole seconds of the steady clock: setting the wall clock changes no
    // play time.
    static int64_t now();
    // Seconds since start, never negative.
    static int secondsSince(int64_t start);

    // The 0.2 s poll of the chain layer's flags, and the scene's depths:
    // the play buttons under the dims, the dims under the dialogs, the
    // speed word over them.
    static constexpr float kPollInterval = 0.2f;
    static constexpr int kButtonsZ = 8;
    static constexpr int kDimZ = 11;
    static constexpr int kDialogZ = 12;
    static constexpr int kWordZ = 20;

    // A dim layer of that opacity over the whole scene at z, hidden.
    engine::ColorLayer* addDim(int opacity, int z);
    // The pause button (inset from the right edge) and the hidden
    // double-speed button (scaled), in one menu at z; false when the pause
    // button cannot be made.
    bool addPlayButtons(engine::MenuItem::Callback pause, engine::MenuItem::Callback doubleSpeed, float pauseInset,
                        float doubleScale, int z);

    // Everything under the chain layer stops where it is until resumePlay.
    void freezeChains();
    // The level's play stops where it is (the chains, by default), and goes
    // on as it was (each roll driver as it was at the pause, by default).
    virtual void freezePlay();
    virtual void thawPlay();
    // The pause button's act once the mode lets it act: the button sound,
    // play freezes, the pause dialog slides up over dim; paused.
    void pauseInto(engine::Layer* pause, engine::Node* dim);
    // The play button's act once the mode lets it act: the button sound,
    // playing, play goes on, dim hides and the pause dialog slides away.
    void resumeFrom(engine::Layer* pause, engine::Node* dim);
    // The pause dialog slides up over the dim (0.2 s) and takes touches.
    void openPauseDialog(engine::Layer* pause, engine::Node* dim);
    // The pause dialog slides back down and hides.
    void closePauseDialog(engine::Layer* pause);
    // Leaves the pause when the level ended under it: the dialog goes, the
    // chain layer runs again for the end of the level.
    void leavePauseFor(engine::Layer* pause, engine::Node* dim);
    // The dialog shows over the dim and pops in (1.2 in 0.3 s, 1.0 in
    // 0.2 s), then then.
    void showResultDialog(engine::Node* dim, engine::Node* dialog, engine::FiniteTimeAction* then);
    void popIn(engine::Node* dialog, engine::FiniteTimeAction* then);
    // The rate prompt rises over its dim in 1 s and takes touches.
    void openRatePrompt(engine::Layer* prompt, engine::Node* dim);
    void closeRatePrompt(engine::Node* prompt, engine::Node* dim);

    // The roll drivers at double or normal speed, the button's face
    // follows; the speed word is added centred at wordY and z and returned
    // (null when its frame is missing) for the scene's word show.
    engine::Node* switchDoubleSpeed(engine::Object* sender, float wordY, int wordZ);
    // The word fades in, then out over seconds while it pops and rises
    // 70; remove ends it.
    void popWord(engine::Node* node, float seconds, engine::FiniteTimeAction* remove);

    // Replaces the running scene inside a fade, once per scene.
    void leaveTo(engine::Scene* next, float fadeSeconds);

    int m_playTime = 0;
    bool m_isDoubleSpeed = false;
    int m_gameState = STATE_PLAYING;
    engine::Ptr<Level> m_level;
    // Children of this layer, so weak.
    engine::MenuItemSprite* m_pauseButton = nullptr;
    engine::MenuItemSprite* m_doubleButton = nullptr;
    // The cleared dialog has been asked for (acts once).
    bool m_isClearedShown = false;
    bool m_isLeaving = false;

private:
    const char* m_name;
};
