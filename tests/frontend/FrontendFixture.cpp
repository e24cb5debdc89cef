/*
 * Builds the small game world that the front-end tests run in and offers helpers to steer and
 * inspect it. SetUp resets the services, writes sheets, fonts and texts below the driver's
 * writable path, starts the layout and asset helpers, and swaps the play scenes for recording
 * ones. From then on log lines and built scene ids collect in the fixture, where the counting
 * helpers read them. TearDown detaches the log sink and resets the services again, because both
 * the sink and the builders point back into the fixture.
 */
#include "tests/frontend/FrontendFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/AchivementManager.h"
#include "core/ArcadeAchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/Layout.h"
#include "core/PlatformUtils.h"
#include "core/Season.h"
#include "core/TextFactory.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/Sprite.h"
#include "engine/services/NullAudioEngine.h"
#include "frontend/TargetSceneBuilders.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/ServiceReset.h"

namespace frontend_testing {

namespace {

// Does nothing when the directories already exist and throws when they cannot be created.
void makeParent(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
}

// Both ends are included: 1 to 3 with "goal_world_select_%02d.png" gives the names ending in 01,
// 02 and 03. The pattern must take exactly one int, and a name is cut off after 63 characters.
std::vector<Frame> numbered(const char* pattern, int from, int to, float w, float h) {
    std::vector<Frame> frames;
    for (int i = from; i <= to; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, i);
        frames.push_back({name, w, h});
    }
    return frames;
}

// Takes the left side by value, so a chain of sums grows a single list. A braced list cannot be an
// operand, which is why callers spell out std::vector<Frame>. Duplicates are kept.
std::vector<Frame> operator+(std::vector<Frame> a, const std::vector<Frame>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Frame> kDots = {{"page_dot_black.png", 20, 20}, {"page_dot_white.png", 20, 20}};
const std::vector<Frame> kDialog = {{"game_dialog.png", 600, 900},
                                    {"black.png", 640, 1136},
                                    {"back_normal.png", 160, 70},
                                    {"back_selected.png", 160, 70}};
// Shared by the menu_common and arcade_achivement sheets, so both offer the same switch pictures
// under the same names.
const std::vector<Frame> kSwitches = {{"music_normal.png", 80, 80},   {"music_disable.png", 80, 80},
                                      {"music_selected.png", 80, 80}, {"sound_normal.png", 80, 80},
                                      {"sound_disable.png", 80, 80},  {"sound_selected.png", 80, 80}};

// The sizes matter as much as the names: they become the content sizes that taps and layout checks
// work with. A 500 by 600 world picture, for example, reaches 250 to each side of its centre. A
// screen that asks for a new frame needs it added to the matching sheet here.
void writeGameSheets(const std::string& root) {
    writeSheet(root, "splash", {{"splash_logo.png", 8, 8}});
    writeSheet(root, "menu_bg", {{"menu_bg.png", 640, 1136}});
    writeSheet(root, "menu",
               {{"continue_normal.png", 300, 90},    {"continue_selected.png", 300, 90},
                {"puzzle_normal.png", 300, 90},      {"puzzle_selected.png", 300, 90},
                {"arcade_normal.png", 300, 90},      {"arcade_selected.png", 300, 90},
                {"challenge_normal.png", 300, 90},   {"challenge_selected.png", 300, 90},
                {"achi_normal.png", 80, 80},         {"achi_selected.png", 80, 80},
                {"help_normal.png", 80, 80},         {"help_selected.png", 80, 80},
                {"achievement_normal.png", 80, 80},  {"achievement_selected.png", 80, 80},
                {"exit_bg.png", 500, 300},           {"yes_normal.png", 120, 60},
                {"yes_selected.png", 120, 60},       {"no_normal.png", 120, 60},
                {"no_selected.png", 120, 60},        {"rateme_normal.png", 120, 60},
                {"rateme_selected.png", 120, 60}});
    writeSheet(root, "menu_common", kSwitches);
    writeSheet(root, "worlds",
               numbered("world_select_%02d.png", 1, 6, 500, 600) + numbered("collect_en_%02d.png", 1, 5, 300, 60) +
                   std::vector<Frame>{{"world_coming.png", 500, 600}, {"season_lock.png", 100, 100}});
    writeSheet(root, "level_common",
               numbered("level_star_%03d.png", 0, 3, 90, 30) + kDots +
                   std::vector<Frame>{{"level_block.png", 90, 90},
                                      {"level_lock.png", 90, 90},
                                      {"star.png", 40, 40},
                                      {"season_lock.png", 100, 100}});
    writeSheet(root, "game_dialog", kDialog + kDots);
    writeSheet(root, "goal",
               numbered("goal_world_select_%02d.png", 1, 3, 500, 600) +
                   numbered("goal_collect_en_%02d.png", 1, 2, 300, 60) +
                   std::vector<Frame>{{"goal_world_coming.png", 500, 600}, {"season_lock.png", 100, 100}});
    writeSheet(root, "achivement",
               {{"leaderboard_normal.png", 100, 60},
                {"leaderboard_selected.png", 100, 60},
                {"achievements_normal.png", 100, 60},
                {"achievements_selected.png", 100, 60}});
    writeSheet(root, "arcade_achivement",
               kSwitches + std::vector<Frame>{{"top_one.png", 50, 50},
                                              {"top_two.png", 50, 50},
                                              {"top_three.png", 50, 50},
                                              {"scoring.png", 300, 80},
                                              {"play_normal.png", 160, 80},
                                              {"play_selected.png", 160, 80}});
    writeSheet(root, "help", {{"help2.png", 600, 1000}, {"back_normal.png", 160, 70}, {"back_selected.png", 160, 70}});
    writeSheet(root, "preload",
               {{"loading_icon.png", 100, 100},
                {"preload_desc_en.png", 300, 40},
                {"progress_empty.png", 400, 40},
                {"progress_full.png", 400, 40},
                {"loading_tag.png", 60, 40}});
    testing_support::writeTexture(root, "images/loading.webp", 64, 32);
    writeFont(root, "fonts/default.fnt");
    writeFont(root, "fonts/comb.fnt");
}

}  // namespace

// Frame names go into the XML unescaped, so they must not contain markup characters. The frame
// rectangle is 8 by 8 and has to fit the texture written at the end.
void writeSheet(const std::string& root, const std::string& sheet, const std::vector<Frame>& frames) {
    const std::string plist = root + "/images/" + sheet + ".plist";
    makeParent(plist);
    std::ofstream out(plist);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    // Every frame trims down to the same small corner of the texture and
    // keeps its full size as its source size.
    for (const Frame& f : frames) {
        out << "<key>" << f.name << "</key>\n<dict>\n<key>frame</key><string>{{0,0},{8,8}}</string>\n"
            << "<key>offset</key><string>{0,0}</string>\n<key>rotated</key><false/>\n"
            << "<key>sourceSize</key><string>{" << f.w << "," << f.h << "}</string>\n</dict>\n";
    }
    out << "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n</dict>\n</dict>\n</plist>\n";
    out.close();
    testing_support::writeTexture(root, "images/" + sheet + ".webp", 8, 8);
}

// Writes the text form of a bitmap font description and the texture it names. Fonts in the same
// directory share one font.png, which each call writes again.
void writeFont(const std::string& root, const std::string& relative) {
    const std::string path = root + "/" + relative;
    makeParent(path);
    std::ofstream out(path);
    out << "info face=\"Test\" size=24 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
           "padding=0,0,0,0 spacing=1,1\n"
        << "common lineHeight=30 base=24 scaleW=8 scaleH=8 pages=1 packed=0\n"
        << "page id=0 file=\"font.png\"\n"
        << "chars count=95\n";
    for (int c = 32; c <= 126; ++c) {
        // The space has no picture but still advances by 12, so text width is 12 per character
        // throughout.
        out << "char id=" << c << " x=0 y=0 width=" << (c == 32 ? 0 : 10) << " height=" << (c == 32 ? 0 : 20)
            << " xoffset=1 yoffset=4 xadvance=12 page=0 chnl=15\n";
    }
    out.close();
    // The page file is looked up beside the font description, so the font's own directory is
    // passed as the root.
    testing_support::writeTexture(std::filesystem::path(path).parent_path().string(), "font.png", 8, 8);
}

void writeTexts(const std::string& root, const std::vector<std::pair<std::string, std::string>>& entries) {
    testing_support::writeTextDictionary(root, entries);
}

// Finds the name by comparing frame pointers with those in the cache, as the sprite is only asked
// for its frame. A null sprite, or one without a frame, gives an empty string; a frame outside the
// list gives "?". A test that checks another picture must first add its name here.
std::string frameNameOf(engine::Sprite* sprite) {
    if (!sprite || !sprite->getSpriteFrame()) return "";
    // The sheets of the fixture hold few enough frames to look them up.
    static const char* const kCandidates[] = {
        "music_normal.png", "music_disable.png", "music_selected.png", "sound_normal.png", "sound_disable.png",
        "sound_selected.png", "level_star_000.png", "level_star_001.png", "level_star_002.png",
        "level_star_003.png", "level_block.png", "level_lock.png", "season_lock.png", "world_coming.png",
        "goal_world_coming.png", "star.png", "top_one.png", "top_two.png", "top_three.png"};
    const engine::SpriteFrameCache& frames = engine::Context::current().spriteFrames();
    for (const char* name : kCandidates) {
        if (frames.spriteFrameByName(name) == sprite->getSpriteFrame()) return name;
    }
    return "?";
}

// Multiplies size by anchor to get the anchor point in the node's own coordinates: an 80 by 80
// node anchored at its middle gives (40, 40), which is then converted to world space. A null node
// gives a default Vec2, so tapAt on null still sends a tap.
engine::Vec2 worldPositionOf(engine::Node* node) {
    if (!node) return {};
    const engine::Size& s = node->getContentSize();
    const engine::Vec2& a = node->getAnchorPoint();
    return node->convertToWorldSpace({s.width * a.x, s.height * a.y});
}

void FrontendTest::SetUp() {
    // Settings and services left by an earlier test go first, before anything below is registered.
    testing_support::resetGameServices();
    root = driver.writablePath() + "assets";
    // The files are written and the search root is known before the init calls, so that assets can
    // be found from then on.
    engine::Context::current().files().addSearchRoot(root, true);
    writeGameSheets(root);
    writeTexts(root, {{"test", "test"}, {"my_achivement", "Statistics"}});
    Layout::init();
    AssetsHelper::init();
    for (int id : {SCENE_PUZZLE, SCENE_GOAL, SCENE_ARCADE}) {
        // id is captured by value, as the loop variable is gone when the builder runs. playBuilt
        // records every build in order, so a double start shows up as two entries.
        TargetSceneBuilders::setBuilder(id, [this, id] {
            playBuilt.push_back(id);
            return testing_support::recordingScene(&journal, "play" + std::to_string(id));
        });
    }
    // The audio list is emptied and the sink attached last, so tests count only what happens after
    // set-up.
    audio().clearCalls();
    engine::setLogSink([this](const std::string& line) { log.push_back(line); });
}

void FrontendTest::TearDown() {
    // The sink writes to log through this. Members are destroyed in reverse order, so log dies
    // before driver, and a sink still attached could then write to a dead vector.
    engine::setLogSink({});
    testing_support::resetGameServices();
}

engine::NullAudioEngine& FrontendTest::audio() {
    // The reference cast throws std::bad_cast if the context runs another audio engine.
    return dynamic_cast<engine::NullAudioEngine&>(engine::Context::current().audio());
}

int FrontendTest::countStartingWith(const std::string& prefix) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
        // A line shorter than the prefix compares unequal, and an empty prefix matches every line.
        return l.compare(0, prefix.size(), prefix) == 0;
    }));
}

int FrontendTest::buttonSounds() const {
    // Repeats the cast because audio() is not const and this method is.
    const auto& calls =
        dynamic_cast<engine::NullAudioEngine&>(engine::Context::current().audio()).calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
        // Only the start of the call is compared, so whatever follows the file name does not
        // matter.
        return c.rfind("playEffect sounds/button.ogg", 0) == 0;
    }));
}

engine::FadeTransition* FrontendTest::runningFade() const {
    // Looks only at the outermost scene, so the result turns null once the fade has handed over to
    // its target.
    return dynamic_cast<engine::FadeTransition*>(engine::Director::instance()->getRunningScene());
}

int FrontendTest::hopTarget() const {
    // layerOf looks inside a transition, so the hop is already found while it fades in.
    LoadingScene* hop = layerOf<LoadingScene>(engine::Director::instance()->getRunningScene());
    return hop ? static_cast<int>(hop->getTarget()) : 0;
}

// Each touch event gets a frame of its own. From (500, 600) to (300, 600) the finger passes (400,
// 600), reaches the end, and lifts there.
void FrontendTest::drag(engine::Vec2 from, engine::Vec2 to) {
    driver.touchBegan(from);
    driver.step(1);
    driver.touchMoved((from + to) * 0.5f);
    driver.step(1);
    driver.touchMoved(to);
    driver.step(1);
    driver.touchEnded(to);
    driver.step(1);
}

void FrontendTest::storeStars(int mode, int stars, int season) {
    std::ostringstream text;
    text << "[";
    int id = Season::getBaseNumber(season) + 1;
    bool first = true;
    // Fills levels with three stars and gives the rest to the last one: 50 stars make sixteen
    // levels with 3 and a seventeenth with 2. Zero stars leave an empty list.
    for (int left = stars; left > 0; left -= 3, ++id) {
        text << (first ? "" : ",") << "{\"id\":" << id << ",\"stars\":" << std::min(left, 3) << ",\"score\":100}";
        first = false;
    }
    text << "]";
    // The text replaces the whole stored list of that mode; every mode other than Puzzle goes to
    // the Challenge records.
    if (mode == GAME_MODE_PUZZLE) {
        GameConfig::setPuzzleAchivement(text.str());
    } else {
        GameConfig::setClassicalAchivement(text.str());
    }
    // Drops the manager so that its next use starts from the new text rather than from records it
    // already holds.
    AchivementManager::purgeAchivementManager();
}

}  // namespace frontend_testing
