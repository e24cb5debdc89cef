/*
 * Builds the level-up dialog as a column and animates the score in it. build() puts the banner at
 * the centre, the caption 16 below it and the score label 16 below that, each placed from the
 * piece before. countTo() uses the label directly, so build() must have run first.
 */
#include "modes/arcade/ArcadeLevelUpLayer.h"

#include "core/AssetsHelper.h"
#include "core/LayoutUtils.h"
#include "core/OLabelGrowTo.h"
#include "core/ScreenParts.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

ArcadeLevelUpLayer* ArcadeLevelUpLayer::create() { return make<ArcadeLevelUpLayer>(); }

void ArcadeLevelUpLayer::build() {
    m_levelUpBanner = ScreenParts::sprite("level_up.png");
    LayoutUtils::toCentre(m_levelUpBanner, 0, 0);
    addPiece(m_levelUpBanner, 0);

    m_caption = ScreenParts::label(text("current_score"), AssetsHelper::FONT_PAUSE_FONT, this, 2);
    LayoutUtils::outCentreBottom(m_levelUpBanner, m_caption, 16, 0);

    m_levelUpScoreLabel = ScreenParts::label("0", AssetsHelper::FONT_TOP_SCORE, this, 2);
    LayoutUtils::outCentreBottom(m_caption, m_levelUpScoreLabel, 16, 0);
}

void ArcadeLevelUpLayer::hideBanner() {
    // Only visibility changes, so the caption and score stay where build() placed them.
    if (m_levelUpBanner) m_levelUpBanner->setVisible(false);
}

void ArcadeLevelUpLayer::countTo(unsigned int score) {
    // The label counts in ints; a run score past their range shows the top.
    const int target = score > 2147483647u ? 2147483647 : static_cast<int>(score);
    // A score of 3000000000 arrives here as 2147483647 instead of wrapping to a negative number.
    m_levelUpScoreLabel->runAction(orrery2d::OLabelGrowTo::actionWithDuration(0.5f, target));
}
