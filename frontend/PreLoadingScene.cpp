/*
 * Turns a fixed list of sheets into PNG files, one per scheduled call, and then replaces itself
 * with the splash. init() compares the stored platform version with the current one and picks the
 * path: equal versions go straight to update(), others build the progress display and wait for the
 * transition to end before decoding starts. m_nextIndex carries the progress between calls, and
 * both paths leave through update().
 */
#include "frontend/PreLoadingScene.h"

#include <sys/stat.h>

#include <vector>

#include "core/AssetsHelper.h"
#include "core/GameConfig.h"
#include "core/Layout.h"
#include "core/PlatformUtils.h"
#include "core/ScreenParts.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/SplashScene.h"

engine::Scene* PreLoadingScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new PreLoadingScene();
    layer->m_sheetNames.clear();
    // The layer is handed to autorelease only after a successful init(), so the failure branch can
    // delete it directly and return a scene without children.
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}

PreLoadingScene::~PreLoadingScene() = default;

bool PreLoadingScene::init() {
    if (!engine::Layer::init()) return false;
    for (const char* name : {"menu_bg", "loading", "menu_cn", "menu_common", "menu", "worlds", "achivement",
                             "arcade_achivement", "level_common", "bubbles", "game_common", "game_ui", "game_dialog",
                             "goal", "help"}) {
        m_sheetNames.emplace_back(name);
    }
    if (GameConfig::getPlatformVersion() == PlatformUtils::getPlatformVersion()) {
        m_decoding = false;
        scheduleUpdate();
        return true;
    }
    m_decoding = true;
    m_nextIndex = 0;
    AssetsHelper::loadPreLoadScene();
    buildProgressDisplay();
    return true;
}

// Bar and caption hang from the icon, 60 below its lower edge, or from this layer with a width of
// 0 when the icon is missing. Each part may be absent; the full bar takes the empty bar's place at
// a higher z.
void PreLoadingScene::buildProgressDisplay() {
    engine::Node* holder = this;
    if (engine::Sprite* icon = ScreenParts::addSprite(this, "loading_icon.png", static_cast<float>(Layout::HALF_WIDTH),
                                                      static_cast<float>(Layout::HALF_HEIGHT + 100), 1)) {
        holder = icon;
    }
    const float holderWidth = holder == this ? 0.f : holder->getContentSize().width;
    m_emptyBar = ScreenParts::addSprite(holder, "progress_empty.png", holderWidth / 2.f, -60.f);
    const engine::Size barSize = m_emptyBar ? m_emptyBar->getContentSize() : engine::Size();
    const engine::Vec2 barAt = m_emptyBar ? m_emptyBar->getPosition() : engine::Vec2(holderWidth / 2.f, -60.f);
    if (m_emptyBar) {
        ScreenParts::addSprite(m_emptyBar, "preload_desc_en.png", barSize.width / 2.f, barSize.height / 2.f - 50.f);
    }
    if (engine::Sprite* full = ScreenParts::sprite("progress_full.png")) {
        m_progressBar = engine::ProgressBar::create(full);
    }
    if (m_progressBar) {
        m_progressBar->setType(engine::ProgressBar::Type::Bar);
        // A midpoint at the left edge and a change rate in x alone make the bar grow from left to
        // right at full height.
        m_progressBar->setMidpoint({0.f, 0.f});
        m_progressBar->setBarChangeRate({1.f, 0.f});
        m_progressBar->setPosition(barAt);
        holder->addChild(m_progressBar, 2);
        ScreenParts::addSprite(m_progressBar, "loading_tag.png", barSize.width / 2.f, barSize.height / 2.f);
    }
}

void PreLoadingScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (m_decoding) schedule(&PreLoadingScene::decodeImgage);
}

void PreLoadingScene::decodeImgage(float) {
    // decodeWebp() raises m_nextIndex first, so the percentage counts finished sheets: of 15, the
    // first call shows 100 / 15 = 6 and the last shows 100.
    decodeWebp(m_nextIndex);
    const int total = static_cast<int>(m_sheetNames.size());
    changeProgress(total > 0 ? m_nextIndex * 100 / total : 100);
    if (m_nextIndex >= total) {
        unschedule(&PreLoadingScene::decodeImgage);
        // Stored only after the last sheet, so a run that is cut short decodes from the start the
        // next time.
        GameConfig::setPlatformVersion(PlatformUtils::getPlatformVersion());
        scheduleUpdate();
    }
}

void PreLoadingScene::decodeWebp(int index) {
    if (index >= 0 && index < static_cast<int>(m_sheetNames.size())) {
        engine::Files& files = engine::Context::current().files();
        const std::string& name = m_sheetNames[static_cast<size_t>(index)];
        const std::string target = files.writablePath() + name + ".png";
        // Decoded again even when the file is there: it may be stale.
        isReleasePngExist(files.writablePath(), (name + ".png").c_str());
        const std::string source = files.fullPath(AssetsHelper::getImageFileName(name));
        std::vector<uint8_t> data;
        if (!source.empty()) data = files.readData(source);
        engine::Image image;
        // The checks run left to right, so empty data is not decoded and a failed decode is not
        // saved. The index moves on in either case, which lets the run reach its end.
        if (!data.empty() && image.decode(data.data(), data.size()) && image.savePng(target)) {
            engine::log("writePath:%s", target.c_str());
        }
    }
    ++m_nextIndex;
}

// The two parts are joined without a separator, so dir must end with one.
bool PreLoadingScene::isReleasePngExist(const std::string& dir, const char* name) {
    if (!name) return false;
    struct stat info;
    return ::stat((dir + name).c_str(), &info) == 0;
}

void PreLoadingScene::changeProgress(int percent) {
    if (m_progressBar) m_progressBar->setPercentage(static_cast<float>(percent));
}

void PreLoadingScene::update(float) {
    // Clearing the schedules first keeps the hand-over to a single try. A splash scene without
    // children is not shown, and this scene then stays up.
    unscheduleAllCallbacks();
    engine::Scene* splash = SplashScene::scene();
    if (splash && splash->getChildrenCount() > 0) {
        engine::Director::instance()->replaceScene(splash);
    } else {
        engine::log("Error: MainGameScene init failed.");
    }
}
