/*
 * Pages lie side by side in a page layer inside the sliding front layer, and their dots stand in
 * the back layer. A touch records its start and drags the page layer; the release changes
 * m_currentPage or goes to tapAction(). The snap places page layer and marker from m_currentPage
 * alone, which drops any drag offset. createSideLayers() must have run before the page and dot
 * layers are built, as they attach to its layers.
 */
#include "frontend/PagedScreen.h"

#include <algorithm>

#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/BallUtils.h"
#include "core/Layout.h"
#include "core/GameUtils.h"
#include "core/LayoutUtils.h"
#include "core/ScreenParts.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "frontend/BTouchHelper.h"

void PagedScreen::createPageLayer(int z) {
    m_pageLayer = engine::Layer::create();
    m_frontLayer->addChild(m_pageLayer, z);
}

void PagedScreen::createDotLayer(float x) {
    m_dotLayer = engine::Layer::create();
    m_dotLayer->setPosition(x, 0.f);
    m_backLayer->addChild(m_dotLayer, 5);
    m_pageMarker = ScreenParts::addSprite(m_dotLayer, "page_dot_white.png", 0.f,
                                          static_cast<float>(Layout::PAGE_DOT_Y), 1);
}

// The dots span pages - 1 gaps, and half that span is taken off the middle. Five pages put the
// layer two gaps left of it, so dot 2 stands on the middle.
float PagedScreen::dotLayerX(int pages) {
    return static_cast<float>(Layout::HALF_WIDTH - (Layout::PAGE_DOT_GAP * (pages - 1)) / 2);
}

void PagedScreen::addPageDot(int i, int z) {
    ScreenParts::addSprite(m_dotLayer, "page_dot_black.png", static_cast<float>(i * Layout::PAGE_DOT_GAP),
                           static_cast<float>(Layout::PAGE_DOT_Y), z);
}

void PagedScreen::enablePaging() { registerTouchHooks(true); }

bool PagedScreen::onTouchBegan(engine::Touch* touch) {
    if (isLeaving()) return false;
    m_touchStart = touch->getLocation();
    return true;
}

// Follows the finger's sideways steps without a limit, so the outer pages can be dragged past
// their edge until the release snaps them back.
void PagedScreen::onTouchMoved(engine::Touch* touch) {
    if (!m_pageLayer) return;
    m_pageLayer->setPositionX(m_pageLayer->getPositionX() + touch->getLocation().x - touch->getPreviousLocation().x);
}

void PagedScreen::onTouchEnded(engine::Touch* touch) {
    if (isLeaving()) return;
    const engine::Vec2 end = touch->getLocation();
    beforePageDecision();
    const float distance = m_touchStart.distance(end);
    const float dx = m_touchStart.x - end.x;
    if (distance > static_cast<float>(Layout::WORLD_GESTURE_LENGTH)) {
        // A leftward drag makes dx positive and goes forward. With lastPage() 3, a long leftward
        // drag on page 3 stays at 3 and only snaps back.
        m_currentPage = dx > 0.f ? std::min(m_currentPage + 1, lastPage()) : std::max(m_currentPage - 1, 0);
    } else if (distance <= static_cast<float>(Layout::WORLD_CLICK_MOVE_LENGTH) && takesTaps()) {
        // Where the touch lies in the page layer when it stands snapped.
        const engine::Vec2 point(end.x + static_cast<float>(m_currentPage) * pageWidth(), end.y);
        // On page 2 with a page width of 480, a tap at x 100 is tested at 1060. The first match in
        // list order wins, and its return skips both afterPageDecision() and the snap.
        for (engine::Sprite* sprite : m_tapList) {
            if (BTouchHelper::isTouch(sprite, point)) {
                tapAction(sprite);
                return;
            }
        }
    }
    afterPageDecision();
    snapToCurrentPage();
}

// Layer and marker move in opposite directions: page 2 gives -2 page widths for the layer and 2
// dot gaps for the marker, the x that addPageDot(2) uses.
void PagedScreen::snapToCurrentPage() {
    if (m_pageLayer) {
        m_pageLayer->runAction(
            engine::MoveTo::create(kSnapTime, {-static_cast<float>(m_currentPage) * pageWidth(), 0.f}));
    }
    if (m_pageMarker) {
        m_pageMarker->runAction(engine::MoveTo::create(
            kSnapTime, {static_cast<float>(m_currentPage * Layout::PAGE_DOT_GAP), static_cast<float>(Layout::PAGE_DOT_Y)}));
    }
}

// The ray hangs by its top middle from the screen's top edge and swings about that point. It
// starts its successor after 10 s and turns 5 s more, so two overlap before it is removed. A
// missing frame ends the chain.
void PagedScreen::sunLightingCallback() {
    engine::Sprite* sun = ScreenParts::sprite(ScreenParts::format("sun_lighting_%03d.png", GameUtils::random(1, 3)));
    if (!sun) return;
    sun->setAnchorPoint({0.5f, 1.0f});
    sun->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HEIGHT));
    addChild(sun, 1);
    sun->runAction(engine::Sequence::create(engine::RotateBy::create(10.f, -15.f),
                                            engine::CallFunc::create(this, &PagedScreen::sunLightingCallback),
                                            engine::RotateBy::create(5.f, -5.f),
                                            engine::CallFuncN::create(this, &PagedScreen::spriteMoveFinished)));
}

void PagedScreen::spriteMoveFinished(engine::Node* node) {
    if (node) node->removeFromParent(true);
}

void PagedScreen::showWord(engine::Node* node) {
    if (!node) return;
    // The three actions run side by side. This one lasts 2.2 s, longer than the 0.4 s pulse and
    // the 2 s rise, so the removal at its end cuts neither short.
    node->runAction(engine::Sequence::create(engine::FadeIn::create(0.2f), engine::FadeOut::create(2.f),
                                             engine::CallFuncN::create(this, &PagedScreen::spriteMoveFinished)));
    engine::ScaleBy* pulse = engine::ScaleBy::create(0.2f, 0.8f);
    node->runAction(engine::Sequence::create(pulse, pulse->reverse()));
    node->runAction(engine::MoveTo::create(2.f, {node->getPositionX(), node->getPositionY() + 70.f}));
}

namespace {
// How far below its card's top a lock hint's top stands: under the lock,
// over the card's lower band, clear of the rim.
const int kLockHintDepth = 364;
}  // namespace

// pulseLockHint() finds the hint by its tag, so the card on page 2 needs tag 1003. Without the
// hint frame the result is null, though the lock is already in place.
engine::Sprite* PagedScreen::addLockedCard(engine::Sprite* picture, const std::string& hintFrame, int tag) {
    if (engine::Sprite* lock = ScreenParts::sprite("season_lock.png")) {
        LayoutUtils::inCentreTop(picture, lock, 0, 0);
        m_pageLayer->addChild(lock, 1);
    }
    engine::Sprite* hint = ScreenParts::sprite(hintFrame);
    if (!hint) return nullptr;
    LayoutUtils::inCentreTop(picture, hint, kLockHintDepth, 0);
    m_pageLayer->addChild(hint, 2, tag);
    return hint;
}

void PagedScreen::pulseLockHint(const char* screen) {
    if (m_hintPulsing) return;
    engine::Node* hint = m_pageLayer->getChildByTag(m_currentPage + 1001);
    if (!hint) {
        engine::log("[%s] no hint on page %d", screen, m_currentPage);
        return;
    }
    // Set only once a hint is found, as challegenTouchState() clears it at the end of the pulse;
    // set earlier, it would stay on after a page without a hint.
    m_hintPulsing = true;
    engine::ScaleBy* pulse = engine::ScaleBy::create(0.2f, 0.8f);
    hint->runAction(engine::Sequence::create(pulse, pulse->reverse(),
                                             engine::CallFuncN::create(this, &PagedScreen::challegenTouchState)));
}

void PagedScreen::challegenTouchState(engine::Node*) { m_hintPulsing = false; }

// ---- card screens -----------------------------------------------------------------------

std::string PagedScreen::cardPicture(const char* prefix, int n) {
    const engine::SpriteFrameCache& frames = engine::Context::current().spriteFrames();
    const std::string own = ScreenParts::format("%s_%02d.png", prefix, n);
    if (frames.spriteFrameByName(own)) return own;
    const std::string first = ScreenParts::format("%s_01.png", prefix);
    if (frames.spriteFrameByName(first)) return first;
    return ScreenParts::format("%s_default.png", prefix);
}

void PagedScreen::addStarTotal(int collected, int all) {
    engine::LabelBMFont* total = ScreenParts::label(ScreenParts::format("%d/%d", collected, all),
                                                    AssetsHelper::FONT_DEFAULT, m_frontLayer, 1);
    total->setPosition(static_cast<float>(Layout::TOTAL_STAR_X), static_cast<float>(Layout::TOTAL_STAR_Y));
    ScreenParts::addSprite(m_frontLayer, "star.png",
                           total->getPositionX() + total->getContentSize().width / 2.f +
                               static_cast<float>(Layout::TOTAL_STAR_GAP),
                           total->getPositionY(), 1);
}

void PagedScreen::addShakingBackButton(engine::MenuItem::Callback callback) {
    if (engine::MenuItemSprite* back =
            ScreenParts::addBackButton(m_backLayer, static_cast<float>(Layout::BACK_LEVEL_X),
                                       static_cast<float>(Layout::BACK_LEVEL_Y), std::move(callback))) {
        BallUtils::shake(back, Layout::SHAKE_MIN, Layout::SHAKE_MAX);
    }
}

// The card number is the sprite's tag: with maxOpen 3, tag 3 opens and tag 4 pulses the hint. The
// sound comes before the check, so a locked card clicks too.
bool PagedScreen::opensCard(engine::Sprite* hit, int maxOpen, const char* screen) {
    const int card = hit->getTag();
    AudioManager::playButton();
    engine::log("pTarget:%d", card);
    if (card <= maxOpen) return true;
    pulseLockHint(screen);
    return false;
}

// With pages WIDTH wide, page 2 leaves the page layer at -2 widths; a front layer at 3 widths then
// puts even page 0 just off the right edge.
void PagedScreen::slideOutPastPage() {
    slideOut({static_cast<float>(Layout::WIDTH + Layout::WIDTH * m_currentPage), 0.f});
}
