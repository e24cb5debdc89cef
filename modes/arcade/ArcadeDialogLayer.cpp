/*
 * Supplies the parts from which a dialog's build() puts itself together while make() runs. The
 * background comes first, the other pieces are placed against it, and addPiece() then drops those
 * whose picture is missing. Pieces become children of the layer, not of the background, so their
 * positions are in the layer's coordinates. The class keeps no fields of its own.
 */
#include "modes/arcade/ArcadeDialogLayer.h"

#include <utility>

#include "core/AssetsHelper.h"
#include "core/Config.h"
#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "core/ScreenParts.h"
#include "core/TextFactory.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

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
    // A negative tag, the default, means none is wanted; 0 is passed on as a real tag.
    if (tag >= 0) {
        addChild(child, z, tag);
    } else {
        addChild(child, z);
    }
}

engine::Sprite* ArcadeDialogLayer::addTitle(engine::Node* background, const char* frame) {
    engine::Sprite* title = ScreenParts::sprite(frame);
    LayoutUtils::inCentreTop(background, title, Layout::LEVEL_LAYER_TOP_GAP, 0);
    addPiece(title, 1);
    return title;
}

engine::Sprite* ArcadeDialogLayer::addNewRecordMark(engine::Node* background, int tag) {
    engine::Sprite* mark = ScreenParts::sprite("new_highscore.png");
    LayoutUtils::onCentreTop(background, mark, 0, Layout::NEW_HIGH_SCORE);
    // Hidden on its own account: make() hides the whole layer, and showing that later would
    // otherwise reveal the mark too.
    if (mark) mark->setVisible(false);
    addPiece(mark, 3, tag);
    return mark;
}

engine::MenuItemSprite* ArcadeDialogLayer::soundButton(Callback callback) {
    // Config is read once, when the button is made, so a later switch does not change this picture
    // by itself.
    return ScreenParts::button(Config::isSoundOn() ? "sound_normal.png" : "sound_disable.png", "sound_selected.png",
                               std::move(callback));
}

engine::MenuItemSprite* ArcadeDialogLayer::musicButton(Callback callback) {
    return ScreenParts::button(Config::isMusicOn() ? "music_normal.png" : "music_disable.png", "music_selected.png",
                               std::move(callback));
}

void ArcadeDialogLayer::placeBottomRow(engine::Node* background, engine::Node* left, engine::Node* centre,
                                       engine::Node* right) {
    LayoutUtils::inLeftBottom(background, left, Layout::LEVEL_LAYER_LEFT_GAP, Layout::LEVEL_LAYER_BOTTOM_GAP);
    // The centred call takes its bottom gap first, where the corner calls take the side gap first.
    LayoutUtils::inCentreBottom(background, centre, Layout::LEVEL_LAYER_BOTTOM_GAP, 0);
    LayoutUtils::inRightBottom(background, right, Layout::LEVEL_LAYER_RIGHT_GAP, Layout::LEVEL_LAYER_BOTTOM_GAP);
}

void ArcadeDialogLayer::showStarExploading(const engine::Vec2& position, int z) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create("effects/star_exploding.plist");
    if (!burst) return;
    // No pointer to the burst is kept, so it has to remove itself or finished bursts would pile up
    // as children.
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(position);
    addChild(burst, z);
}
