#pragma once
// A second asset namer with the same operations as AssetsHelper, made for
// builds that choose between Chinese and PNG assets. This build never
// chooses them: every choice takes the default WebP sheet. Nothing in the
// running game calls it.
#include <string>

namespace engine {
class Sprite;
class SpriteBatchNode;
}

class AssetsHelperTwoData {
public:
    // The device language at init: LANGUAGE_ENGLISH, LANGUAGE_CHINESE or
    // LANGUAGE_OTHER.
    static int Language;
    static bool isRetina;  // never set

    static constexpr int LANGUAGE_ENGLISH = 0;
    static constexpr int LANGUAGE_CHINESE = 1;
    static constexpr int LANGUAGE_OTHER = 2;

    static const char* ACHIVEMENT_PLIST;
    static const char* BUBBLES_PLIST;
    static const char* GAME_COMMON_PLIST;
    static const char* GAME_UI_PLIST;
    static const char* LEVEL_COMMON_PLIST;
    static const char* MENU_PLIST;
    static const char* MENU_BG_PLIST;
    static const char* MENU_COMMON_PLIST;
    static const char* SPLASH_PLIST;
    static const char* WORLDS_PLIST;
    static const char* BUBBLES_IMAGE;
    static const char* LEVEL_COMMON_IMAGE;
    static const char* ARCADE_ACHIVEMENT_PLIST;
    static const char* GAME_DIALOG_PLIST;
    static const char* FONT_TOP_SCORE;
    static const char* FONT_SCORE;
    static const char* FONT_COMB;
    static const char* FONT_DEFAULT;
    static const char* FONT_DEFAULT_SMALL;
    static const char* FONT_PAUSE_FONT;
    static const char* TEXTURE_NAME_GUI_DEFEND_FLAG;
    static const char* MENU_CN_PLIST;
    static const char* PRELOAD_PLIST;
    static const char* FONT_LOADING;
    static const char* FONT_PROMPT;
    static const char* FONT_DEFAULT_SMALL_CN;
    static const char* FONT_PAUSE_FONT_CN;

    static void init();

    static bool isChinese();
    static bool isReleasePngExist(const char* name);

    static void addImage(const std::string& name);
    static void addImageWebp(const std::string& name);
    // The sheet with its texture taken from the writable folder as
    // <writable>/<name>.png.
    static void addImagePng(const std::string& name);
    static std::string getImageFileName(const std::string& name);
    static std::string getGameFileName(const std::string& name);
    static const char* getPauseFont();
    static engine::Sprite* getLoadingSprite();
    // A batch node on the ball texture with room for 100 balls.
    static engine::SpriteBatchNode* getSBN();

    static void loadSplashScene();
    static void loadMenuScene();
    static void loadWorldSelectScene();
    static void loadGoalWorldSelectScene();
    static void loadLevelScene();
    static void loadPreLoadScene();
    static void loadGameScene();
    static void loadAchivementScene();
    static void loadArcadeAchivementScene();
    static void loadHelpScene();
};
