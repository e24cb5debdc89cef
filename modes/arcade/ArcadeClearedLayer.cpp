#include "modes/arcade/ArcadeClearedLayer.h"

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "frontend/ScreenParts.h"

ArcadeClearedLayer* ArcadeClearedLayer::create() { return make<ArcadeClearedLayer>(); }

void ArcadeClearedLayer::build() {
    engine::Sprite* background = makeBackground();
    addPiece(background, 0);

    engine::Sprite* mark = ScreenParts::sprite("new_highscore.png");
    LayoutUtils::onCentreTop(background, mark, 0, -55);
    if (mark) mark->setVisible(false);
    addPiece(mark, 3, kHighScoreMarkTag);

    engine::Sprite* title = ScreenParts::sprite("level_cleared.png");
    LayoutUtils::inCentreTop(background, title, Layout::LEVEL_LAYER_TOP_GAP, 0);
    addPiece(title, 1);

    engine::LabelBMFont* caption = createWordLabel(text("final_score_name"));
    caption->setPosition(static_cast<float>(Layout::LEVEL_CLEARD_MID_STAR_X),
                         static_cast<float>(Layout::LEVEL_CLEARD_MID_STAR_Y));
    addChild(caption, 2);
    m_clearedScoreLabel = ScreenParts::label("0", AssetsHelper::FONT_TOP_SCORE, this, 2);
    LayoutUtils::outCentreBottom(caption, m_clearedScoreLabel, 0, 0);
}
