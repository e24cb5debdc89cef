/*
 * Assembles the game-over dialog and animates its result. build() runs once, inside make(), and
 * hangs each label below the one before, so their order is the layout. countTo() and showBadge()
 * then work on the children it left: the first through a kept pointer, the second by tag. A
 * badge's flight ends in showHighScoreCallback(), which sets off the stars.
 */
#include "modes/arcade/ArcadeFailedLayer.h"

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "core/OLabelGrowTo.h"
#include "core/ScreenParts.h"
#include "engine/actions/Actions.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kBadgeFlight = 0.7f;

// The counting action takes an int: 3000000000 is held at 2147483647, where a bare cast would turn
// negative.
int asLabelNumber(unsigned int score) { return score > 2147483647u ? 2147483647 : static_cast<int>(score); }

}  // namespace

ArcadeFailedLayer* ArcadeFailedLayer::create(unsigned int bestScore, Buttons buttons) {
    return make<ArcadeFailedLayer>(bestScore, buttons);
}

void ArcadeFailedLayer::build(unsigned int bestScore, const Buttons& buttons) {
    engine::Sprite* background = makeBackground();
    addPiece(background, 0);

    engine::Sprite* title = addTitle(background, "game_over.png");

    const char* badges[] = {"top_one.png", "top_two.png", "top_three.png"};
    // All three badges share one spot under the title and stay hidden; their order must match the
    // tags, 105 to 107, that showBadge() computes.
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* badge = ScreenParts::sprite(badges[i]);
        LayoutUtils::onCentreBottom(title, badge, 0, 0);
        if (badge) badge->setVisible(false);
        addPiece(badge, 3, kTopOneTag + i);
    }

    m_bestCaption = ScreenParts::label(text("high_score"), AssetsHelper::FONT_TOP_SCORE, this, 1);
    m_bestCaption->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT + 50));
    m_bestNumber = ScreenParts::label(scoreText(bestScore, true), AssetsHelper::FONT_TOP_SCORE, this, 1);
    LayoutUtils::outCentreBottom(m_bestCaption, m_bestNumber, 0, 0);

    m_finalCaption = ScreenParts::label(text("final_score_name"), AssetsHelper::getPauseFont(), this, 0);
    LayoutUtils::outCentreBottom(m_bestNumber, m_finalCaption, 0, 0);
    // Starts at the best score, so the final score counts up from it.
    m_finalScoreLabel = ScreenParts::label(scoreText(bestScore, false), AssetsHelper::FONT_TOP_SCORE, this, 0);
    LayoutUtils::outCentreBottom(m_finalCaption, m_finalScoreLabel, 0, 0);

    engine::MenuItemSprite* home = ScreenParts::button("home_normal.png", "home_selected.png", buttons.home);
    engine::MenuItemSprite* replay = ScreenParts::button("replay_normal.png", "replay_selected.png", buttons.replay);
    engine::MenuItemSprite* rank = ScreenParts::button("rank_normal.png", "rank_selected.png", buttons.rank);
    placeBottomRow(background, home, replay, rank);
    engine::Menu* menu = engine::Menu::create(home, replay, rank);
    // At the origin, so the button positions already set in layer coordinates still hold inside
    // the menu.
    menu->setPosition(0.f, 0.f);
    addChild(menu, 1);
}

void ArcadeFailedLayer::countTo(unsigned int score) {
    m_finalScoreLabel->runAction(orrery2d::OLabelGrowTo::actionWithDuration(0.5f, asLabelNumber(score)));
}

void ArcadeFailedLayer::showBadge(int place) {
    if (place < 1 || place > 3) return;
    engine::Node* badge = getChildByTag(kTopOneTag + place - 1);
    if (!badge) return;
    const float offset = static_cast<float>(Layout::LEVEL_CLEARD_STAR_OFFSET);
    badge->setVisible(true);
    // With the badge at (200, 300) and an offset of 30, it starts at (230, 210) and the move by
    // (-30, 50) ends at (200, 260), 40 below its old place.
    badge->setPosition(badge->getPosition() + engine::Vec2(offset, -90.f));
    badge->setScale(3.f);
    badge->runAction(engine::Spawn::create(
        engine::ScaleTo::create(kBadgeFlight, 1.3f),
        engine::Sequence::create(engine::MoveBy::create(kBadgeFlight, engine::Vec2(-offset, 50.f)),
                                 engine::CallFuncN::create(this, &ArcadeFailedLayer::showHighScoreCallback))));
}

void ArcadeFailedLayer::showHighScoreCallback(engine::Node* badge) {
    if (badge) showStarExploading(badge->getPosition());
}

// The base call is qualified because this one-argument overload hides it; z 1 puts the stars under
// the badge's 3.
void ArcadeFailedLayer::showStarExploading(const engine::Vec2& position) { ArcadeDialogLayer::showStarExploading(position, 1); }
