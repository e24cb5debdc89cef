/*
 * Fills the dialog while make() runs, working from the background outward, since the mark and the
 * title take their positions from it.
 */
#include "modes/arcade/ArcadeClearedLayer.h"

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "core/ScreenParts.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

ArcadeClearedLayer* ArcadeClearedLayer::create() { return make<ArcadeClearedLayer>(); }

void ArcadeClearedLayer::build() {
    engine::Sprite* background = makeBackground();
    addPiece(background, 0);

    addNewRecordMark(background, kHighScoreMarkTag);
    addTitle(background, "level_cleared.png");

    engine::LabelBMFont* caption = createWordLabel(text("final_score_name"));
    caption->setPosition(static_cast<float>(Layout::LEVEL_CLEARD_MID_STAR_X),
                         static_cast<float>(Layout::LEVEL_CLEARD_MID_STAR_Y));
    addChild(caption, 2);
    m_clearedScoreLabel = ScreenParts::label("0", AssetsHelper::FONT_TOP_SCORE, this, 2);
    // Comes after the caption's setPosition because the number's place is worked out from the
    // caption; swapped, it would follow the caption's initial position.
    LayoutUtils::outCentreBottom(caption, m_clearedScoreLabel, 0, 0);
}
