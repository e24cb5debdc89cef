#pragma once
// Names the game's sprite sheets and bitmap fonts, and loads the sheets each
// scene needs into the engine's sprite-frame cache. A sheet is
// "images/<name>.plist" with its texture "images/<name>.webp".
//
// The name fields are null until init() runs; start-up calls it before any
// scene exists.
#include <string>

namespace engine {
class Sprite;
class SpriteBatchNode;
}

class AssetsHelper {
public:
    static const char* HELP_PLIST;
    static const char* GOAL_PLIST;
    static const char* ACHIEVEMENT_PLIST;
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
    static const char* ARCADE_ACHIEVEMENT_PLIST;
    static const char* GAME_DIALOG_PLIST;
    static const char* FONT_TOP_SCORE;
    static const char* FONT_SCORE;
    static const char* FONT_COMB;
    static const char* FONT_DEFAULT;
    static const char* FONT_DEFAULT_SMALL;
    static const char* FONT_PAUSE_FONT;
    // "die_%03d.png,11": the exit-hole frame pattern, a comma, its frame count.
    static const char* TEXTURE_NAME_GUI_DEFEND_FLAG;

    // Sets every field; again harmlessly.
    static void init();

    // Adds the sheet's frames to the cache; a sheet already there changes
    // nothing. A missing sheet is logged by the engine and adds nothing.
    static void addImage(const std::string& name);
    // "images/" + name + ".webp". Names come from level files too, so a name
    // that is not a plain file name (1 to 64 of A-Z a-z 0-9 _ . -, no "..")
    // gives "" and one log line instead of a path.
    static std::string getImageFileName(const std::string& name);
    static std::string getGameFileName(const std::string& name);
    static bool isPlainImageName(const std::string& name);
    static const char* getPauseFont();

    // The loading picture, straight from "images/loading.webp"; null (the
    // engine logs it) when the texture cannot be loaded.
    static engine::Sprite* getLoadingSprite();
    // A new batch node on the ball texture with room for 220 balls; null when
    // the texture cannot be loaded.
    static engine::SpriteBatchNode* getSBN();

    static void loadSplashScene();
    static void loadMenuScene();
    static void loadWorldSelectScene();
    static void loadGoalWorldSelectScene();
    static void loadLevelScene();
    static void loadPreLoadScene();
    static void loadGameScene();
    static void loadAchievementScene();
    static void loadArcadeAchievementScene();
    static void loadHelpScene();
};
