/*
 * Turns short sheet names into paths under images/ and hands the sheets to the sprite-frame cache
 * of the current engine context. init() fills the static name fields; the scene loaders pass those
 * fields through addSheet, which stops nulls, to addImage, which builds the plist and texture
 * paths. Loaders therefore need init() first, except loadPreLoadScene, which uses literal paths.
 * Single textures take another route: getImageFileName checks the name and returns only a path,
 * loading nothing.
 */
#include "core/AssetsHelper.h"

#include "engine/base/Log.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

// Null marks that init() has not run: addSheet, getPauseFont and getSBN test for it and log. Code
// that reads a field directly gets the null itself.
const char* AssetsHelper::HELP_PLIST = nullptr;
const char* AssetsHelper::GOAL_PLIST = nullptr;
const char* AssetsHelper::ACHIEVEMENT_PLIST = nullptr;
const char* AssetsHelper::BUBBLES_PLIST = nullptr;
const char* AssetsHelper::GAME_COMMON_PLIST = nullptr;
const char* AssetsHelper::GAME_UI_PLIST = nullptr;
const char* AssetsHelper::LEVEL_COMMON_PLIST = nullptr;
const char* AssetsHelper::MENU_PLIST = nullptr;
const char* AssetsHelper::MENU_BG_PLIST = nullptr;
const char* AssetsHelper::MENU_COMMON_PLIST = nullptr;
const char* AssetsHelper::SPLASH_PLIST = nullptr;
const char* AssetsHelper::WORLDS_PLIST = nullptr;
const char* AssetsHelper::BUBBLES_IMAGE = nullptr;
const char* AssetsHelper::LEVEL_COMMON_IMAGE = nullptr;
const char* AssetsHelper::ARCADE_ACHIEVEMENT_PLIST = nullptr;
const char* AssetsHelper::GAME_DIALOG_PLIST = nullptr;
const char* AssetsHelper::FONT_TOP_SCORE = nullptr;
const char* AssetsHelper::FONT_SCORE = nullptr;
const char* AssetsHelper::FONT_COMB = nullptr;
const char* AssetsHelper::FONT_DEFAULT = nullptr;
const char* AssetsHelper::FONT_DEFAULT_SMALL = nullptr;
const char* AssetsHelper::FONT_PAUSE_FONT = nullptr;
const char* AssetsHelper::TEXTURE_NAME_GUI_DEFEND_FLAG = nullptr;

namespace {

const int kBallBatchCapacity = 220;

// A missing field (a loader run before init) would build the path of a
// sheet called "(null)"; say so instead.
void addSheet(const char* name) {
    // The test has to come before the call: addImage takes a std::string, and building one from a
    // null pointer is undefined behaviour.
    if (!name) {
        engine::log("AssetsHelper: a sheet was asked for before init");
        return;
    }
    AssetsHelper::addImage(name);
}

}  // namespace

void AssetsHelper::init() {
    HELP_PLIST = "help";
    GOAL_PLIST = "goal";
    // The string becomes part of the path images/achivement.plist, so its spelling can change only
    // together with the files.
    ACHIEVEMENT_PLIST = "achivement";
    BUBBLES_PLIST = "bubbles";
    GAME_COMMON_PLIST = "game_common";
    GAME_UI_PLIST = "game_ui";
    LEVEL_COMMON_PLIST = "level_common";
    MENU_PLIST = "menu";
    MENU_BG_PLIST = "menu_bg";
    MENU_COMMON_PLIST = "menu_common";
    SPLASH_PLIST = "splash";
    WORLDS_PLIST = "worlds";
    // Same base name as BUBBLES_PLIST, so the batch node from getSBN and the sheet from
    // loadGameScene both use images/bubbles.webp.
    BUBBLES_IMAGE = "bubbles";
    LEVEL_COMMON_IMAGE = "level_common";
    ARCADE_ACHIEVEMENT_PLIST = "arcade_achivement";
    GAME_DIALOG_PLIST = "game_dialog";
    FONT_TOP_SCORE = "fonts/top_score.fnt";
    FONT_SCORE = "fonts/score.fnt";
    FONT_COMB = "fonts/comb.fnt";
    FONT_DEFAULT = "fonts/default.fnt";
    FONT_DEFAULT_SMALL = "fonts/default_small.fnt";
    FONT_PAUSE_FONT = "fonts/default.fnt";
    // A reader has to split at the comma before formatting; frame 3 then gives die_003.png.
    TEXTURE_NAME_GUI_DEFEND_FLAG = "die_%03d.png,11";
}

void AssetsHelper::addImage(const std::string& name) {
    engine::Context::current().spriteFrames().addSpriteFramesWithFile("images/" + name + ".plist",
                                                                       "images/" + name + ".webp");
}

bool AssetsHelper::isPlainImageName(const std::string& name) {
    // Dots are allowed one at a time, so the pair needs its own test: "a.b" passes and "a..b"
    // fails. A slash fails in the loop below, so an accepted name has no folder part.
    if (name.empty() || name.size() > 64 || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        // Explicit ranges keep the result independent of the locale, and bytes above 127 fail
        // whether char is signed or not.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '.' || c == '-';
        if (!plain) return false;
    }
    return true;
}

std::string AssetsHelper::getImageFileName(const std::string& name) {
    if (!isPlainImageName(name)) {
        engine::log("AssetsHelper: \"%s\" is not an image name; no texture", name.c_str());
        // An accepted name never gives an empty string, so callers can recognise a refusal with
        // empty().
        return std::string();
    }
    return "images/" + name + ".webp";
}

std::string AssetsHelper::getGameFileName(const std::string& name) { return getImageFileName(name); }

const char* AssetsHelper::getPauseFont() {
    // Logging does not replace the value: before init() the caller still receives null.
    if (!FONT_PAUSE_FONT) engine::log("AssetsHelper: the pause font was asked for before init");
    return FONT_PAUSE_FONT;
}

engine::Sprite* AssetsHelper::getLoadingSprite() { return engine::Sprite::create("images/loading.webp"); }

engine::SpriteBatchNode* AssetsHelper::getSBN() {
    if (!BUBBLES_IMAGE) {
        engine::log("AssetsHelper: the ball batch was asked for before init");
        return nullptr;
    }
    return engine::SpriteBatchNode::create(std::string("images/") + BUBBLES_IMAGE + ".webp", kBallBatchCapacity);
}

void AssetsHelper::loadSplashScene() { addSheet(SPLASH_PLIST); }

void AssetsHelper::loadMenuScene() {
    addSheet(MENU_PLIST);
    addSheet(MENU_BG_PLIST);
    addSheet(MENU_COMMON_PLIST);
}

// Several scenes list the same common and dialog sheets. Repeats change nothing in the cache, so
// each loader can name its full set whatever scene came before.
void AssetsHelper::loadWorldSelectScene() {
    addSheet(WORLDS_PLIST);
    addSheet(LEVEL_COMMON_PLIST);
    addSheet(GAME_DIALOG_PLIST);
}

void AssetsHelper::loadGoalWorldSelectScene() {
    addSheet(GOAL_PLIST);
    addSheet(LEVEL_COMMON_PLIST);
    addSheet(GAME_DIALOG_PLIST);
}

void AssetsHelper::loadLevelScene() {
    addSheet(LEVEL_COMMON_PLIST);
    addSheet(GAME_DIALOG_PLIST);
}

// No name field exists for this sheet, so the literal paths make it loadable before init().
void AssetsHelper::loadPreLoadScene() {
    engine::Context::current().spriteFrames().addSpriteFramesWithFile("images/preload.plist", "images/preload.webp");
}

void AssetsHelper::loadGameScene() {
    addSheet(BUBBLES_PLIST);
    addSheet(GAME_COMMON_PLIST);
    addSheet(GAME_UI_PLIST);
}

void AssetsHelper::loadAchievementScene() {
    addSheet(ACHIEVEMENT_PLIST);
    addSheet(GAME_DIALOG_PLIST);
}

void AssetsHelper::loadArcadeAchievementScene() {
    addSheet(ARCADE_ACHIEVEMENT_PLIST);
    addSheet(GAME_DIALOG_PLIST);
}

void AssetsHelper::loadHelpScene() { addSheet(HELP_PLIST); }
