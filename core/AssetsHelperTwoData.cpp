/*
 * Mirrors AssetsHelper with its own name fields, which init() fills along with the device
 * language. Scene loaders mostly go through addSheet to addImage and addImageWebp, and from there
 * into AssetsHelper::addImage, so both classes build the same WebP paths and fill the same cache.
 * addImagePng is the one route that takes a texture from the writable folder. File-name lookups
 * are also handed to AssetsHelper, including its name check. The fields are separate storage, so
 * AssetsHelper::init() does not set them.
 */
#include "core/AssetsHelperTwoData.h"

#include <cstring>

#include "core/AssetsHelper.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Context.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

// Until init() runs, this start value cannot be told apart from a device really set to English.
int AssetsHelperTwoData::Language = AssetsHelperTwoData::LANGUAGE_ENGLISH;
bool AssetsHelperTwoData::isRetina = false;

const char* AssetsHelperTwoData::ACHIVEMENT_PLIST = nullptr;
const char* AssetsHelperTwoData::BUBBLES_PLIST = nullptr;
const char* AssetsHelperTwoData::GAME_COMMON_PLIST = nullptr;
const char* AssetsHelperTwoData::GAME_UI_PLIST = nullptr;
const char* AssetsHelperTwoData::LEVEL_COMMON_PLIST = nullptr;
const char* AssetsHelperTwoData::MENU_PLIST = nullptr;
const char* AssetsHelperTwoData::MENU_BG_PLIST = nullptr;
const char* AssetsHelperTwoData::MENU_COMMON_PLIST = nullptr;
const char* AssetsHelperTwoData::SPLASH_PLIST = nullptr;
const char* AssetsHelperTwoData::WORLDS_PLIST = nullptr;
const char* AssetsHelperTwoData::BUBBLES_IMAGE = nullptr;
const char* AssetsHelperTwoData::LEVEL_COMMON_IMAGE = nullptr;
const char* AssetsHelperTwoData::ARCADE_ACHIVEMENT_PLIST = nullptr;
const char* AssetsHelperTwoData::GAME_DIALOG_PLIST = nullptr;
const char* AssetsHelperTwoData::FONT_TOP_SCORE = nullptr;
const char* AssetsHelperTwoData::FONT_SCORE = nullptr;
const char* AssetsHelperTwoData::FONT_COMB = nullptr;
const char* AssetsHelperTwoData::FONT_DEFAULT = nullptr;
const char* AssetsHelperTwoData::FONT_DEFAULT_SMALL = nullptr;
const char* AssetsHelperTwoData::FONT_PAUSE_FONT = nullptr;
const char* AssetsHelperTwoData::TEXTURE_NAME_GUI_DEFEND_FLAG = nullptr;
const char* AssetsHelperTwoData::MENU_CN_PLIST = nullptr;
const char* AssetsHelperTwoData::PRELOAD_PLIST = nullptr;
const char* AssetsHelperTwoData::FONT_LOADING = nullptr;
const char* AssetsHelperTwoData::FONT_PROMPT = nullptr;
const char* AssetsHelperTwoData::FONT_DEFAULT_SMALL_CN = nullptr;
const char* AssetsHelperTwoData::FONT_PAUSE_FONT_CN = nullptr;

namespace {

// Smaller than the 220 in AssetsHelper; the two getSBN methods request the same texture but a
// different capacity.
const int kBallBatchCapacity = 100;

// Compares just the first two characters, so a region suffix does not matter: "zh-Hant" and
// "zh_CN" give Chinese, "en-GB" English. Case does matter: "EN" gives LANGUAGE_OTHER, as does "fr"
// or a one-letter code.
int languageOf(const char* code) {
    // strncmp must not be given a null pointer, so this case is settled first.
    if (!code) return AssetsHelperTwoData::LANGUAGE_OTHER;
    if (std::strncmp(code, "en", 2) == 0) return AssetsHelperTwoData::LANGUAGE_ENGLISH;
    if (std::strncmp(code, "zh", 2) == 0) return AssetsHelperTwoData::LANGUAGE_CHINESE;
    return AssetsHelperTwoData::LANGUAGE_OTHER;
}

// Same null filter as in AssetsHelper, but the log line names this class, which tells whose init()
// has not run.
void addSheet(const char* name) {
    if (!name) {
        engine::log("AssetsHelperTwoData: a sheet was asked for before init");
        return;
    }
    AssetsHelperTwoData::addImage(name);
}

}  // namespace

void AssetsHelperTwoData::init() {
    // The language is sampled here only; a later change on the device shows after another init().
    Language = languageOf(engine::Application::currentLanguageCode());
    ACHIVEMENT_PLIST = "achivement";
    BUBBLES_PLIST = "bubbles";
    GAME_COMMON_PLIST = "game_common";
    GAME_UI_PLIST = "game_ui";
    LEVEL_COMMON_PLIST = "level_common";
    MENU_PLIST = "menu";
    MENU_BG_PLIST = "menu_bg";
    MENU_COMMON_PLIST = "menu_common";
    SPLASH_PLIST = "splash";
    WORLDS_PLIST = "worlds";
    BUBBLES_IMAGE = "bubbles";
    LEVEL_COMMON_IMAGE = "level_common";
    ARCADE_ACHIVEMENT_PLIST = "arcade_achivement";
    GAME_DIALOG_PLIST = "game_dialog";
    FONT_TOP_SCORE = "fonts/top_score.fnt";
    FONT_SCORE = "fonts/score.fnt";
    FONT_COMB = "fonts/comb.fnt";
    FONT_DEFAULT = "fonts/default.fnt";
    FONT_DEFAULT_SMALL = "fonts/default_small.fnt";
    FONT_PAUSE_FONT = "fonts/default.fnt";
    TEXTURE_NAME_GUI_DEFEND_FLAG = "die_%03d.png,11";
    // The Chinese names are filled in for every language, and no loader or getter in this class
    // selects them.
    MENU_CN_PLIST = "menu_cn";
    PRELOAD_PLIST = "preload";
    // Loading, prompt and comb texts share one font file, so replacing that file changes all
    // three.
    FONT_LOADING = "fonts/comb.fnt";
    FONT_PROMPT = "fonts/comb.fnt";
    FONT_DEFAULT_SMALL_CN = "fonts/default_small_cn.fnt";
    FONT_PAUSE_FONT_CN = "fonts/default_cn.fnt";
}

// A fixed answer that does not consult Language: it stays false even when init() has found
// Chinese.
bool AssetsHelperTwoData::isChinese() { return false; }

bool AssetsHelperTwoData::isReleasePngExist(const char*) { return false; }

// The sheets that pass through addSheet get their format here, so a switch to another format at
// this point would reach them all; loadPreLoadScene goes directly to addImageWebp.
void AssetsHelperTwoData::addImage(const std::string& name) { addImageWebp(name); }

void AssetsHelperTwoData::addImageWebp(const std::string& name) { AssetsHelper::addImage(name); }

void AssetsHelperTwoData::addImagePng(const std::string& name) {
    engine::Context& context = engine::Context::current();
    // No separator is added before the name, so this relies on writablePath() ending in one.
    const std::string pngFile = context.files().writablePath() + name + ".png";
    engine::log("pngFile:%s", pngFile.c_str());
    // The frame rectangles still come from the plist under images/, so the PNG must have the same
    // frame layout as the WebP texture.
    context.spriteFrames().addSpriteFramesWithFile("images/" + name + ".plist", pngFile);
}

std::string AssetsHelperTwoData::getImageFileName(const std::string& name) {
    return AssetsHelper::getImageFileName(name);
}

std::string AssetsHelperTwoData::getGameFileName(const std::string& name) {
    return AssetsHelper::getImageFileName(name);
}

const char* AssetsHelperTwoData::getPauseFont() {
    if (!FONT_PAUSE_FONT) engine::log("AssetsHelperTwoData: the pause font was asked for before init");
    return FONT_PAUSE_FONT;
}

engine::Sprite* AssetsHelperTwoData::getLoadingSprite() {
    // "loading" passes the name check and becomes images/loading.webp, the file AssetsHelper uses
    // too. No name field is involved, so init() is not needed.
    return engine::Sprite::create(getImageFileName("loading"));
}

engine::SpriteBatchNode* AssetsHelperTwoData::getSBN() {
    // Appending a null pointer to the std::string below would be undefined behaviour.
    if (!BUBBLES_IMAGE) {
        engine::log("AssetsHelperTwoData: the ball batch was asked for before init");
        return nullptr;
    }
    return engine::SpriteBatchNode::create(std::string("images/") + BUBBLES_IMAGE + ".webp", kBallBatchCapacity);
}

void AssetsHelperTwoData::loadSplashScene() { addSheet(SPLASH_PLIST); }

void AssetsHelperTwoData::loadMenuScene() {
    addSheet(MENU_PLIST);
    addSheet(MENU_BG_PLIST);
    addSheet(MENU_COMMON_PLIST);
}

void AssetsHelperTwoData::loadWorldSelectScene() {
    addSheet(WORLDS_PLIST);
    addSheet(LEVEL_COMMON_PLIST);
    addSheet(GAME_DIALOG_PLIST);
}

void AssetsHelperTwoData::loadGoalWorldSelectScene() {
    // This class has no field for the goal sheet. As a literal it loads even before init(), while
    // the two sheets below would be skipped with a log line.
    addSheet("goal");
    addSheet(LEVEL_COMMON_PLIST);
    addSheet(GAME_DIALOG_PLIST);
}

void AssetsHelperTwoData::loadLevelScene() {
    addSheet(LEVEL_COMMON_PLIST);
    addSheet(GAME_DIALOG_PLIST);
}

void AssetsHelperTwoData::loadPreLoadScene() { addImageWebp("preload"); }

void AssetsHelperTwoData::loadGameScene() {
    addSheet(BUBBLES_PLIST);
    addSheet(GAME_COMMON_PLIST);
    addSheet(GAME_UI_PLIST);
    // Unlike AssetsHelper::loadGameScene, this also brings in the help frames, so a later
    // loadHelpScene finds the sheet in the cache if it is still held there.
    addSheet("help");
}

void AssetsHelperTwoData::loadAchivementScene() {
    addSheet(ACHIVEMENT_PLIST);
    addSheet(GAME_DIALOG_PLIST);
}

void AssetsHelperTwoData::loadArcadeAchivementScene() {
    addSheet(ARCADE_ACHIVEMENT_PLIST);
    addSheet(GAME_DIALOG_PLIST);
}

void AssetsHelperTwoData::loadHelpScene() { addSheet("help"); }
