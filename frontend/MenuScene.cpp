/*
 * Runs the main menu: a column of mode buttons, corner buttons, music and sound switches, and an
 * exit dialog on the back key. Most buttons share menuTouchCallback, which slides the items off
 * the screen and, after the same half second, runs the callback picked by the tapped item's tag.
 * Play scenes open through LoadingScene, other screens directly. Two flags order the input:
 * m_exitDialogShown blocks the shared buttons while the dialog is open, and m_leaving blocks the
 * back key once a choice is made.
 */
#include "frontend/MenuScene.h"

#include <vector>

#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/BallUtils.h"
#include "core/Config.h"
#include "core/GameCenterUtils.h"
#include "core/GameConfig.h"
#include "core/GameModule.h"
#include "core/GameUtils.h"
#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "core/MusicTypes.h"
#include "core/ScreenParts.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/AchivementScene.h"
#include "frontend/ArcadeAchivementScene.h"
#include "frontend/GoalPackSelectScene.h"
#include "frontend/HelpScene.h"
#include "frontend/LoadingScene.h"
#include "frontend/WorldSelectScene.h"
#include "sidegames/SideGames.h"

namespace {

// Used for both the slides and the wait before the chosen action, so the items are off the screen
// when the scene changes.
const float kLeaveTime = 0.5f;
const int kPendingActionTag = 0x6d656e75;  // the wait before the chosen screen opens
const int kBigButtonGap = 20;
const int kSideGameGap = 25;

// Does nothing when either node is missing, so a button whose upper neighbour has no picture keeps
// its default position.
void placeBelow(engine::Node* ref, engine::Node* node, int gap) {
    if (ref && node) LayoutUtils::outCentreBottom(ref, node, gap, 0);
}

void replaceScene(engine::Scene* scene) {
    if (scene) engine::Director::instance()->replaceScene(scene);
}

// For play scenes, which load their own sheets after LoadingScene has dropped the menu's.
void hopTo(TargetScenes id) {
    engine::Director::instance()->replaceScene(engine::FadeTransition::create(0.1f, LoadingScene::scene(id)));
}

}  // namespace

engine::Scene* MenuScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new MenuScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}

MenuScene::~MenuScene() {
    engine::log("MenuScene deconstructor begin");
    engine::log("MenuScene deconstructor end");
}

bool MenuScene::init() {
    engine::log("MenuScene init");
    if (!engine::Layer::init()) return false;
    AssetsHelper::loadMenuScene();

    // Every entry into the menu starts the menu track from its beginning.
    AudioManager::stopMusic();
    AudioManager::setMusicType(MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();

    ScreenParts::addCentred(this, "menu_bg.png");
    m_exitDialogShown = false;
    // Runs before the dialog is built, and fills m_mainMenu, m_musicItem and m_soundItem for the
    // callbacks.
    buildMainItems();

    // Order 19 puts the shade above the main menu at 10 and below the dialog at 20; alpha 100 of
    // 255 lets the menu show through.
    m_dimLayer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 100));
    addChild(m_dimLayer, 19);
    m_dimLayer->setVisible(false);

    buildExitDialog();
    setKeyboardEnabled(true);
    return true;
}

// Puts all the buttons in one menu. Their tags matter later: menuTouchCallback finds the items to
// slide by tag and picks the action by the tag of the tapped one.
void MenuScene::buildMainItems() {
    std::vector<engine::MenuItem*> items;
    // Makes a button of the shared callback and adds it to the list. It returns null when the
    // button cannot be made, so each caller checks before placing it.
    auto make = [&](const char* normal, const char* selected, int tag) {
        engine::MenuItemSprite* item = ScreenParts::button(normal, selected, this, &MenuScene::menuTouchCallback);
        if (item) {
            item->setTag(tag);
            items.push_back(item);
        }
        return item;
    };

    // Only the continue button has a fixed place; puzzle, arcade and challenge each hang 20 below
    // the one before, so moving this one moves the whole column.
    engine::MenuItemSprite* continueItem = make("continue_normal.png", "continue_selected.png", TAG_CONTINUE);
    if (continueItem) {
        continueItem->setPosition(static_cast<float>(Layout::MENU_BUTTON_TOP_X),
                                  static_cast<float>(Layout::MENU_BUTTON_TOP_Y));
    }
    engine::MenuItemSprite* puzzle = make("puzzle_normal.png", "puzzle_selected.png", TAG_PUZZLE);
    placeBelow(continueItem, puzzle, kBigButtonGap);
    engine::MenuItemSprite* arcade = make("arcade_normal.png", "arcade_selected.png", TAG_ARCADE);
    placeBelow(puzzle, arcade, kBigButtonGap);
    engine::MenuItemSprite* challenge = make("challenge_normal.png", "challenge_selected.png", TAG_CHALLENGE);
    placeBelow(arcade, challenge, kBigButtonGap);

    engine::MenuItemSprite* achi = make("achi_normal.png", "achi_selected.png", TAG_ACHI);
    if (achi) achi->setPosition(static_cast<float>(Layout::MENU_ACHI_X), static_cast<float>(Layout::MENU_ACHI_Y));
    engine::MenuItemSprite* help = make("help_normal.png", "help_selected.png", TAG_HELP);
    if (help) help->setPosition(static_cast<float>(Layout::MENU_HELP_X), static_cast<float>(Layout::MENU_HELP_Y));

    // The first picture follows the stored setting, and menuMusicCallback swaps the same picture
    // names later. The switch has its own callback, so a tap on it does not leave the menu; its
    // tag only lets the leaving slides find it.
    m_musicItem = ScreenParts::button(Config::isMusicOn() ? "music_normal.png" : "music_disable.png",
                                      "music_selected.png", this, &MenuScene::menuMusicCallback);
    if (m_musicItem) {
        m_musicItem->setPosition(static_cast<float>(Layout::MENU_RANK_X), static_cast<float>(Layout::MENU_RANK_Y));
        m_musicItem->setTag(TAG_MUSIC);
        items.push_back(m_musicItem);
    }
    engine::log("MenuScene add music");
    m_soundItem = ScreenParts::button(Config::isSoundOn() ? "sound_normal.png" : "sound_disable.png",
                                      "sound_selected.png", this, &MenuScene::menuSoundCallback);
    if (m_soundItem) {
        m_soundItem->setPosition(static_cast<float>(Layout::MENU_SOUND_X), static_cast<float>(Layout::MENU_SOUND_Y));
        m_soundItem->setTag(TAG_SOUND);
        items.push_back(m_soundItem);
    }

    // The side-game entries: present, but hidden for good.
    engine::Node* above = achi;
    // Walks the tag values as numbers, so a tag inserted between these two in the enum would get a
    // button here as well. The variable above moves on only when an item was made, so a missing
    // one leaves no gap.
    for (int tag = TAG_R_BUBBLE; tag <= TAG_R_VORN; ++tag) {
        engine::MenuItemSprite* item = make("achievement_normal.png", "achievement_selected.png", tag);
        if (!item) continue;
        item->setVisible(false);
        placeBelow(above, item, kSideGameGap);
        above = item;
    }

    m_mainMenu = engine::Menu::createWithArray(items);
    // At the origin, item positions are the same as positions in the layer.
    m_mainMenu->setPosition(0.f, 0.f);
    addChild(m_mainMenu, 10);
}

// Builds the dialog once, hidden, for showExitDialog and hideExitDialog to open and close as often
// as needed.
void MenuScene::buildExitDialog() {
    m_exitLayer = engine::Layer::create();
    // Scaled about the screen centre, so the dialog pops in from the middle;
    // at scale 1 its children stand where they would at the origin.
    m_exitLayer->setAnchorPoint({0.5f, 0.5f});
    m_exitLayer->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT));
    addChild(m_exitLayer, 20);

    engine::Sprite* bg = ScreenParts::sprite("exit_bg.png");
    if (bg) {
        LayoutUtils::toCentre(bg, 0, 0);
        m_exitLayer->addChild(bg);
    }
    engine::MenuItemSprite* yes =
        ScreenParts::button("yes_normal.png", "yes_selected.png", this, &MenuScene::menuCloseCallback);
    engine::MenuItemSprite* no = ScreenParts::button("no_normal.png", "no_selected.png", this, &MenuScene::menuCancelCallback);
    engine::MenuItemSprite* rate =
        ScreenParts::button("rateme_normal.png", "rateme_selected.png", this, &MenuScene::menuRateMeCallback);
    // The buttons are placed by the background's edges; without the background they keep their
    // default positions.
    if (bg) {
        if (yes) LayoutUtils::inLeftBottom(bg, yes, Layout::EXIT_LAYER_LEFT_GAP, Layout::EXIT_LAYER_BOTTOM_GAP);
        if (no) LayoutUtils::inRightBottom(bg, no, Layout::EXIT_LAYER_RIGHT_GAP, Layout::EXIT_LAYER_BOTTOM_GAP);
        if (rate) LayoutUtils::inRightTop(bg, rate, Layout::EXIT_LAYER_RIGHT_GAP, Layout::EXIT_LAYER_TOP_GAP);
    }
    // Placed like the others but kept hidden, so the dialog offers only yes and no.
    if (rate) rate->setVisible(false);
    engine::Menu* menu = engine::Menu::create(yes, no, rate);
    menu->setPosition(0.f, 0.f);
    m_exitLayer->addChild(menu, 1);
    // The same small scale at which hideExitDialog ends, so the first opening grows just like
    // later ones.
    m_exitLayer->setScale(0.2f);
    m_exitLayer->setVisible(false);
}

void MenuScene::onEnter() {
    engine::log("MenuScene onEnter");
    engine::Layer::onEnter();
}

void MenuScene::onEnterTransitionDidFinish() {
    engine::log("MenuScene: transition did finish");
    engine::Layer::onEnterTransitionDidFinish();
}

void MenuScene::onExit() {
    engine::log("MenuScene onExit");
    engine::Layer::onExit();
}

void MenuScene::menuTouchCallback(engine::Object* sender) {
    if (m_exitDialogShown) return;
    // A later tap while the menu leaves replaces the pending choice: the
    // slides restart and only the last tapped item's action runs.
    auto* tapped = dynamic_cast<engine::Node*>(sender);
    // Returns before m_leaving is set, so a call that starts nothing leaves the back key working.
    if (!tapped || !m_mainMenu) return;
    // From here on onKeyReleased ignores the back key.
    m_leaving = true;
    AudioManager::playButton();

    const float width = static_cast<float>(Layout::WIDTH);
    struct Slide {
        int tag;
        enum { Right, Left, Down } way;
        float x;  // for Down
    };
    const Slide slides[] = {
        {TAG_CONTINUE, Slide::Right, 0.f},  {TAG_PUZZLE, Slide::Left, 0.f},
        {TAG_ARCADE, Slide::Right, 0.f},    {TAG_CHALLENGE, Slide::Left, 0.f},
        {TAG_ACHI, Slide::Left, 0.f},       {TAG_HELP, Slide::Right, 0.f},
        {TAG_MUSIC, Slide::Down, static_cast<float>(Layout::MENU_RANK_X)},
        {TAG_SOUND, Slide::Down, static_cast<float>(Layout::MENU_SOUND_X)},
    };
    for (const Slide& slide : slides) {
        engine::Node* item = m_mainMenu->getChildByTag(slide.tag);
        // Hidden items are left alone: nobody would see them move.
        if (!item || !item->isVisible()) continue;
        // Ends a slide still running from an earlier tap. On the continue item it also ends the
        // wait of that tap, so the earlier choice is dropped.
        item->stopAllActions();
        const engine::Size& size = item->getContentSize();
        engine::Vec2 target;
        switch (slide.way) {
            // Half the item's width past the edge hides it whole. On a screen 480 wide, an item
            // 200 wide goes to x = 580 on the right or x = -100 on the left, its near edge just
            // touching the screen's.
            case Slide::Right: target = {width + size.width / 2.f, item->getPositionY()}; break;
            case Slide::Left: target = {-size.width / 2.f, item->getPositionY()}; break;
            // The two switches drop straight down from their layout x until their top edge is at
            // the bottom of the screen.
            case Slide::Down: target = {slide.x, -size.height / 2.f}; break;
        }
        item->runAction(engine::MoveTo::create(kLeaveTime, target));
    }

    // The starting value serves the continue button, whose tag has no case below; a tag without a
    // case would continue the game too.
    void (MenuScene::*action)() = &MenuScene::menuContinueCallback;
    switch (tapped->getTag()) {
        case TAG_PUZZLE: action = &MenuScene::menuPuzzleCallback; break;
        case TAG_CHALLENGE: action = &MenuScene::menuChallengeCallback; break;
        case TAG_ARCADE: action = &MenuScene::menuArcadeCallback; break;
        case TAG_ACHI: action = &MenuScene::menuAchivementCallback; break;
        case TAG_HELP: action = &MenuScene::menuHelpCallback; break;
        case TAG_R_BUBBLE: action = &MenuScene::menuRBubbleCallback; break;
        case TAG_R_TOVEL: action = &MenuScene::menuRtovelCallback; break;
        case TAG_R_CHESS: action = &MenuScene::menuRChessCallback; break;
        case TAG_R_DIZHU: action = &MenuScene::menuRDizhuCallback; break;
        case TAG_R_VORN: action = &MenuScene::menuRVornCallback; break;
        case TAG_T_DEF: action = &MenuScene::menuTDefCallback; break;
        default: break;
    }
    // The continue item carries the wait; without it the layer does.
    engine::Node* carrier = m_mainMenu->getChildByTag(TAG_CONTINUE);
    if (!carrier) carrier = this;
    // Needed when the layer carries the wait, since the loop above stops actions on the items
    // only. Without it, two taps would run two actions.
    carrier->stopActionByTag(kPendingActionTag);
    // The fade serves as the timer. It runs beside the slide on the continue item, which therefore
    // also fades while it moves, and the chosen callback follows when both have ended.
    engine::Action* pending =
        engine::Sequence::create(engine::FadeOut::create(kLeaveTime), engine::CallFunc::create(this, action));
    pending->setTag(kPendingActionTag);
    carrier->runAction(pending);
}

// Opens the play scene of the mode stored last, without changing it. The play scene itself has to
// find the level or run to go on with, as only the target id is handed over.
void MenuScene::menuContinueCallback() {
    TargetScenes target = SCENE_PUZZLE;
    switch (GameConfig::getGameMode()) {
        case GAME_MODE_ARCADE: target = SCENE_ARCADE; break;
        case GAME_MODE_CHALLENGE: target = SCENE_GOAL; break;
        case GAME_MODE_PUZZLE: break;
        default:
            // Only 1 to 3 are ever stored; anything else plays Puzzle.
            engine::log("[MenuScene] stored game mode %d unknown; continuing Puzzle",
                        static_cast<int>(GameConfig::getGameMode()));
            break;
    }
    hopTo(target);
}

void MenuScene::menuPuzzleCallback() {
    // Stored before the next screen is built; menuContinueCallback later picks the play scene by
    // this value.
    GameConfig::setCurrentGameMode(GAME_MODE_PUZZLE);
    replaceScene(WorldSelectScene::scene());
}

void MenuScene::menuChallengeCallback() {
    GameConfig::setCurrentGameMode(GAME_MODE_CHALLENGE);
    replaceScene(GoalPackSelectScene::scene());
}

void MenuScene::menuArcadeCallback() {
    // Checked before the mode is stored, because a saved run skips the records screen and goes
    // straight to the play scene.
    if (!GameConfig::getArcadeSession().empty()) {
        // A saved run resumes; the chosen mode is left as it was.
        hopTo(SCENE_ARCADE);
        return;
    }
    GameConfig::setCurrentGameMode(GAME_MODE_ARCADE);
    replaceScene(ArcadeAchivementScene::scene());
}

void MenuScene::menuAchivementCallback() { replaceScene(AchivementScene::scene()); }

void MenuScene::menuHelpCallback() { replaceScene(HelpScene::scene()); }

// The side games open through their one table; a game not in yet logs.
void MenuScene::menuRBubbleCallback() { SideGames::open("bubbles"); }
void MenuScene::menuRtovelCallback() { SideGames::open("runner"); }
void MenuScene::menuRChessCallback() { SideGames::open("chess"); }
void MenuScene::menuRDizhuCallback() { SideGames::open("cards"); }
void MenuScene::menuRVornCallback() { SideGames::open("blocks"); }
void MenuScene::menuTDefCallback() {}

// The old state is read before the flip and decides the branch. The new state is stored before a
// track starts, so code that asks Config::isMusicOn() meanwhile gets the new answer.
void MenuScene::menuMusicCallback(engine::Object*) {
    const bool wasOn = Config::isMusicOn();
    Config::setMusic(!wasOn);
    if (wasOn) {
        AudioManager::pauseMusic();
        // Only the normal picture tells on from off; the pressed one is the same in both states.
        ScreenParts::setButtonImages(m_musicItem, "music_disable.png", "music_selected.png");
    } else {
        AudioManager::playButton();
        AudioManager::playMenuMusic();
        ScreenParts::setButtonImages(m_musicItem, "music_normal.png", "music_selected.png");
    }
}

// Works like the music switch, but has no running track to stop. The click is played only when
// sound is switched on, after the setting is stored, and so confirms the change; switching off
// stays silent.
void MenuScene::menuSoundCallback(engine::Object*) {
    const bool wasOn = Config::isSoundOn();
    Config::setSound(!wasOn);
    if (wasOn) {
        ScreenParts::setButtonImages(m_soundItem, "sound_disable.png", "sound_selected.png");
    } else {
        AudioManager::playButton();
        ScreenParts::setButtonImages(m_soundItem, "sound_normal.png", "sound_selected.png");
    }
}

void MenuScene::onKeyReleased(int keyCode) {
    if (keyCode != engine::KeyCode::BACK) return;
    // A chosen screen is about to open; the dialog would only stand in its way.
    if (m_leaving) return;
    // The back key works as a toggle: the first press opens the dialog, the next closes it, just
    // as its no button does.
    if (m_exitDialogShown) {
        hideExitDialog();
    } else {
        showExitDialog();
    }
}

void MenuScene::showExitDialog() {
    // Set at the start of the pop, not at its end, so the shared buttons are blocked from the
    // first frame.
    m_exitDialogShown = true;
    m_dimLayer->setVisible(true);
    m_exitLayer->setVisible(true);
    // A closing pop still running would hide the dialog at its end.
    m_exitLayer->stopAllActions();
    // Grows from whatever scale the dialog has now, overshoots to 1.2 and settles at 1.0, in 0.5 s
    // altogether. Opened again in the middle of closing, it turns round without a jump.
    m_exitLayer->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f)));
}

// The flag and the shade go at once, so the main menu takes taps again while the dialog still
// shrinks for 0.3 s.
void MenuScene::hideExitDialog() {
    m_exitDialogShown = false;
    m_dimLayer->setVisible(false);
    m_exitLayer->stopAllActions();
    // Hide comes last in the sequence; hiding the layer at once would cut off the shrinking.
    m_exitLayer->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 0.2f), engine::Hide::create()));
}

void MenuScene::menuCancelCallback(engine::Object*) { hideExitDialog(); }

void MenuScene::menuCloseCallback(engine::Object*) {
    // The game module is ended first, while the director has not yet been told to stop.
    GameModule::end();
    engine::Director::instance()->end();
}

void MenuScene::menuRateMeCallback(engine::Object*) { engine::log("rate"); }

// Drops a node in with a fading bounce around p and then starts its shake. For p.y = 300 the
// heights are 250, 340, 270, 340, 280, 320 and 300, reached in 1.25 s. The first move also brings
// x to p.x; after that only y changes.
void MenuScene::goToScreen(engine::Node* node, const engine::Vec2& p) {
    if (!node) return;
    node->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.4f, {p.x, p.y - 50.f}), engine::MoveTo::create(0.2f, {p.x, p.y + 40.f}),
        engine::MoveTo::create(0.15f, {p.x, p.y - 30.f}), engine::MoveTo::create(0.15f, {p.x, p.y + 40.f}),
        engine::MoveTo::create(0.15f, {p.x, p.y - 20.f}), engine::MoveTo::create(0.1f, {p.x, p.y + 20.f}),
        engine::MoveTo::create(0.1f, p), engine::CallFuncN::create(this, &MenuScene::spriteShakeCallback)));
}

void MenuScene::leaveScreen(engine::Node* node, const engine::Vec2& p) {
    if (!node) return;
    // Stops a bounce or shake still running, which would pull the node against the move out.
    node->stopAllActions();
    node->runAction(engine::MoveTo::create(kLeaveTime, p));
}

void MenuScene::shake(engine::Node* node) { BallUtils::shake(node, Layout::SHAKE_MIN, Layout::SHAKE_MAX); }

// The form of shake that an action can call: CallFuncN passes in the node it runs on, here at the
// end of goToScreen.
void MenuScene::spriteShakeCallback(engine::Node* node) {
    BallUtils::shake(node, Layout::SHAKE_MIN, Layout::SHAKE_MAX);
}

void MenuScene::menuMoreGamesCallback(engine::Object*) {
    // The same guard as in menuTouchCallback, but this entry neither slides the items out nor sets
    // m_leaving.
    if (m_exitDialogShown) return;
    AudioManager::playButton();
    GameCenterUtils::doMoreGames();
}

// Adds one sun ray picture and keeps the effect going by calling itself from the action. After 12
// s the next ray is added, while this one turns for 5 s more and is then removed, so two overlap
// for that time. If a picture cannot be made, the chain ends there.
void MenuScene::sunLightingCallback() {
    engine::Sprite* sun = ScreenParts::sprite(ScreenParts::format("sun_lighting_%03d.png", GameUtils::random(1, 3)));
    if (!sun) return;
    // The top centre is the pivot, so the ray swings from the middle of the screen's upper edge.
    sun->setAnchorPoint({0.5f, 1.0f});
    sun->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HEIGHT));
    addChild(sun, 1);
    sun->runAction(engine::Sequence::create(engine::RotateBy::create(12.f, -25.f),
                                            engine::CallFunc::create(this, &MenuScene::sunLightingCallback),
                                            engine::RotateBy::create(5.f, -15.f),
                                            engine::CallFuncN::create(this, &MenuScene::spriteMoveFinished)));
}

// Ends each ray's sequence; without it the spent pictures would pile up on the layer, one every 12
// s.
void MenuScene::spriteMoveFinished(engine::Node* node) {
    if (node) node->removeFromParent(true);
}
