#include "tests/support/ScriptedPlay.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/AchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/GamePlatform.h"
#include "core/Layout.h"
#include "core/TextFactory.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Clock.h"
#include "model/Ball.h"
#include "model/BubbleTypes.h"
#include "model/Level.h"
#include "model/MapNPC.h"
#include "model/PathBgColorManager.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleScene.h"
#include "modes/puzzle/PuzzleSceneBridge.h"

namespace testing_support {

namespace {

// The layer's state the player looks at, read the way a derived class may.
struct PlayerView : PuzzleGameLayer {
    static const TrackBalls& chains(const PuzzleGameLayer* l) { return l->*(&PlayerView::m_pathBalls); }
    static Ball* current(const PuzzleGameLayer* l) { return l->*(&PlayerView::m_currentBall); }
    static Ball* next(const PuzzleGameLayer* l) { return l->*(&PlayerView::m_nextBall); }
    static engine::Sprite* shooter(const PuzzleGameLayer* l) { return l->*(&PlayerView::m_shooter); }
    static Level* level(const PuzzleGameLayer* l) { return l->*(&PlayerView::m_level); }
    static bool busy(const PuzzleGameLayer* l) {
        return l->*(&PlayerView::m_isShotLocked) || l->*(&PlayerView::m_isSwapping) ||
               l->*(&PlayerView::m_isLaserShowing);
    }
};

constexpr float kWidth = 640.f;
constexpr float kHeight = 1136.f;
// Chain balls this close to the track start cannot be hit yet.
constexpr int kFirstHittableIndex = 12;
constexpr int kFramesPerSecond = 60;

bool covered(const Level* level, const std::string& track, int index) {
    if (!level || !level->getMapNPC()) return false;
    for (MapNPC* npc : *level->getMapNPC()) {
        if (npc->beCoveredPathName == track && index >= npc->npc_down && index <= npc->npc_up) return true;
    }
    return false;
}

bool isColour(int type) { return type >= BUBBLE_TYPE_A && type <= BUBBLE_TYPE_G; }

}  // namespace

ScriptedPlay::ScriptedPlay(engine::HeadlessDriver& driver, const Options& options)
    : m_driver(driver), m_options(options) {}

void ScriptedPlay::prepareServices(engine::HeadlessDriver& driver, const std::string& packRoot) {
    (void)driver;
    engine::Context::current().files().addSearchRoot(packRoot, true);
    Layout::init();
    AssetsHelper::init();
    AchivementManager::purgeAchivementManager();
    PuzzleSceneBridge::purge();
    PathBgColorManager::destroyInstance();
    // The words come from this pack's dictionary.
    TextFactory::purge();
    GamePlatform::sharedInstance()->init();
}

void ScriptedPlay::releaseServices(engine::HeadlessDriver& driver) {
    // Pending call-backs hold their scene; stop them as a scene change would.
    if (engine::Scene* running = driver.director().getRunningScene()) running->cleanup();
    driver.director().purge();
    PuzzleSceneBridge::purge();
    AchivementManager::purgeAchivementManager();
    PathBgColorManager::destroyInstance();
    TextFactory::purge();
    engine::clearWallClockOverride();
    GamePlatform::setRandomSource(nullptr);
}

void ScriptedPlay::pinChance() {
    std::srand(m_options.seed);
    engine::setWallClockOverride(m_options.clockStart);
    // The advert draw at a level's end comes from the system's random source;
    // a play must not depend on it.
    GamePlatform::setRandomSource([]() -> uint32_t { return 2u; });
    m_result = Result();
    m_framesSinceEnd = -1;
}

bool ScriptedPlay::start() {
    pinChance();
    // Every play enters the same way, as the scene after another one: an
    // empty stand-in first, gone before the play scene comes.
    m_driver.runScene(engine::Scene::create());
    m_driver.step(1);
    m_driver.runScene(PuzzleScene::scene());
    return scene() != nullptr;
}

bool ScriptedPlay::attach() {
    pinChance();
    return scene() != nullptr;
}

PuzzleScene* ScriptedPlay::scene() const {
    engine::Scene* running = m_driver.director().getRunningScene();
    if (!running || running->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<PuzzleScene*>(running->getChildren()[0]);
}

void ScriptedPlay::frames(int n) {
    for (int i = 0; i < n; ++i) {
        m_driver.step(1);
        ++m_result.frames;
        if (m_result.frames % kFramesPerSecond == 0) engine::advanceWallClock(1);
    }
}

ScriptedPlay::Aim ScriptedPlay::aimFor(int colour) const {
    Aim best;
    PuzzleScene* play = scene();
    const PuzzleGameLayer* layer = play ? play->getGameLayer() : nullptr;
    engine::Sprite* shooter = layer ? PlayerView::shooter(layer) : nullptr;
    if (!shooter) return best;
    const engine::Vec2 p = shooter->getPosition();
    const Level* level = PlayerView::level(layer);
    const bool anyColour = !isColour(colour);
    for (const auto& [track, chain] : PlayerView::chains(layer)) {
        if (!chain) continue;
        const int n = chain->count();
        for (int i = 0; i < n; ++i) {
            Ball* ball = chain->at(i);
            if (!ball || !ball->isVisible() || ball->pathIndex < kFirstHittableIndex) continue;
            if (covered(level, track, ball->pathIndex)) continue;
            if (!anyColour && ball->type != colour) continue;
            int quality = 0;
            if (!anyColour) {
                Ball* before = chain->at(i - 1);
                Ball* after = chain->at(i + 1);
                const bool pair = (before && before->type == colour) || (after && after->type == colour);
                quality = pair ? 2 : 1;
            }
            const float d = engine::Vec2(ball->mX, ball->mY).distance(p);
            if (!best.found || quality > best.quality || (quality == best.quality && d < best.distance)) {
                best.found = true;
                best.quality = quality;
                best.distance = d;
                best.x = ball->mX;
                best.y = ball->mY;
            }
        }
    }
    return best;
}

bool ScriptedPlay::touchPointToward(float x, float y, float& tx, float& ty) const {
    PuzzleScene* play = scene();
    const PuzzleGameLayer* layer = play->getGameLayer();
    engine::Sprite* shooter = PlayerView::shooter(layer);
    const engine::Vec2 p = shooter->getPosition();
    const engine::Size size = shooter->getContentSize();
    const engine::Vec2 to(x - p.x, y - p.y);
    const float length = std::sqrt(to.x * to.x + to.y * to.y);
    if (length < 1.f) return false;
    const engine::Vec2 dir = to / length;

    // Boxes a touch end must avoid: every shooter point (a touch there moves
    // the shooter), the shooter itself (it swaps) and the pause button's
    // corner.
    std::vector<engine::Rect> avoid;
    const float margin = 12.f;
    for (const engine::Vec2& q : PlayerView::level(layer)->getShooter()) {
        avoid.emplace_back(q.x - margin, q.y - size.height - margin, size.width + 2 * margin, size.height + 2 * margin);
    }
    avoid.emplace_back(p.x - size.width / 2 - margin, p.y - size.height / 2 - margin, size.width + 2 * margin,
                       size.height + 2 * margin);
    avoid.emplace_back(kWidth - 140.f, 0.f, 140.f, 200.f);

    for (float reach : {length, length * 0.75f, length * 1.25f, 160.f, 240.f, 360.f, 520.f, 700.f, 900.f}) {
        const engine::Vec2 at = p + dir * reach;
        if (at.x < 1.f || at.y < 1.f || at.x > kWidth - 1.f || at.y > kHeight - 1.f) continue;
        bool free = true;
        for (const engine::Rect& box : avoid) free = free && !box.containsPoint(at);
        if (!free) continue;
        tx = at.x;
        ty = at.y;
        return true;
    }
    return false;
}

void ScriptedPlay::shootAt(float x, float y) {
    float tx = 0.f, ty = 0.f;
    if (!touchPointToward(x, y, tx, ty)) return;
    m_driver.touchBegan({tx, ty});
    m_driver.touchMoved({tx, ty});
    frames(1);
    m_driver.touchEnded({tx, ty});
    frames(1);
    ++m_result.shots;
}

bool ScriptedPlay::step() {
    PuzzleScene* play = scene();
    if (!play) return false;
    PuzzleGameLayer* layer = play->getGameLayer();
    if (static_cast<float>(m_result.frames) >= m_options.maxSeconds * kFramesPerSecond) return false;

    const int state = play->getGameState();
    if (state == PuzzleScene::STATE_CLEARED || state == PuzzleScene::STATE_FAILED) {
        // The level has ended: wait for its dialog to pop in and do its
        // work (the record, the failed score), then a second more.
        engine::Layer* dialog =
            state == PuzzleScene::STATE_CLEARED ? play->getLevelClearedLayer() : play->getLevelFailedLayer();
        if (m_framesSinceEnd < 0 && dialog->isVisible() && dialog->getScale() == 1.f &&
            dialog->runningActionCount() == 0) {
            m_framesSinceEnd = 0;
        }
        if (m_framesSinceEnd >= kFramesPerSecond) {
            m_result.outcome = state == PuzzleScene::STATE_CLEARED ? Outcome::Cleared : Outcome::Failed;
            m_result.score = layer->getScore();
            return false;
        }
        frames(1);
        if (m_framesSinceEnd >= 0) ++m_framesSinceEnd;
        return true;
    }

    if (!m_options.shoot || state != PuzzleScene::STATE_PLAYING || layer->getIsRollIn() || !layer->canStart() ||
        PlayerView::busy(layer)) {
        frames(1);
        return true;
    }

    Ball* current = PlayerView::current(layer);
    Ball* next = PlayerView::next(layer);
    if (!current) {
        frames(1);
        return true;
    }
    Aim aim = aimFor(current->type);
    if (next && isColour(current->type) && isColour(next->type) && next->type != current->type) {
        const Aim other = aimFor(next->type);
        if (other.found && (!aim.found || other.quality > aim.quality)) {
            const engine::Vec2 at = PlayerView::shooter(layer)->getPosition();
            m_driver.touchBegan(at);
            frames(1);
            m_driver.touchEnded(at);
            frames(1);
            ++m_result.swaps;
            frames(8);  // the swap takes 0.1 s
            return true;
        }
    }
    if (!aim.found && isColour(current->type)) aim = aimFor(0);
    if (aim.found) {
        shootAt(aim.x, aim.y);
        frames(m_options.framesPerShot - 2);
    } else {
        frames(1);
    }
    return true;
}

ScriptedPlay::Result ScriptedPlay::playToEnd() {
    while (step()) {
    }
    return m_result;
}

}  // namespace testing_support
