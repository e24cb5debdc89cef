#include "modes/arcade/ArcadeDialogLayer.h"

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "core/TextFactory.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "frontend/ScreenParts.h"

engine::LabelBMFont* ArcadeDialogLayer::createWordLabel(const char* text) {
    return ScreenParts::label(text ? text : "", AssetsHelper::FONT_DEFAULT_SMALL);
}

engine::Sprite* ArcadeDialogLayer::makeBackground() {
    engine::Sprite* background = ScreenParts::sprite("level_layer_bg.png");
    if (background)
        background->setPosition(static_cast<float>(Layout::LEVEL_LAYER_BG_X), static_cast<float>(Layout::LEVEL_LAYER_BG_Y));
    return background;
}

const char* ArcadeDialogLayer::text(const char* key) { return TextFactory::sharedInstance()->get(key); }

std::string ArcadeDialogLayer::scoreText(unsigned int score, bool emptyWhenZero) {
    if (score == 0 && emptyWhenZero) return std::string();
    return ScreenParts::format("%u", score);
}

void ArcadeDialogLayer::addPiece(engine::Node* child, int z, int tag) {
    if (!child) return;
    if (tag >= 0) {
        addChild(child, z, tag);
    } else {
        addChild(child, z);
    }
}
