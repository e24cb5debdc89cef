/*
 * Fills a HUD layer with the strip's sprites, its progress bar and two labels. build and addLabels
 * keep no state and do not depend on each other; both hang what they make on the hud passed in and
 * return the raw pointers, so the caller can go on changing the bar's percentage and the labels'
 * text.
 */
#include "modes/chain/ChainHudStrip.h"

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr int kBarZ = 25;
constexpr int kLabelZ = 25;
}  // namespace

engine::ProgressBar* ChainHudStrip::build(engine::Layer* hud, float percent) {
    // A picture that is missing is skipped and the rest is still built. Half the sprite's own
    // height as y rests its lower edge on y 0.
    if (engine::Sprite* bottom = engine::Sprite::createWithSpriteFrameName("bottom_bg.png")) {
        bottom->setPosition(static_cast<float>(Layout::HALF_WIDTH), bottom->getContentSize().height / 2.f);
        hud->addChild(bottom, 1);
    }
    const engine::Vec2 barAt(static_cast<float>(Layout::PROGRESS_BAR_X), static_cast<float>(Layout::PROGRESS_BAR_Y));
    if (engine::Sprite* empty = engine::Sprite::createWithSpriteFrameName("progress_empty.png")) {
        empty->setPosition(barAt);
        hud->addChild(empty, kBarZ);
    }
    engine::ProgressBar* bar = engine::ProgressBar::create(engine::Sprite::createWithSpriteFrameName("progress_full.png"));
    if (!bar) return nullptr;
    bar->setType(engine::ProgressBar::Type::Bar);
    // Midpoint x 0 with a change rate of 1 across and 0 upwards pins the fill to the left edge at
    // full height: at 50 percent the left half of the picture shows.
    bar->setMidpoint({0.f, 0.f});
    bar->setBarChangeRate({1.f, 0.f});
    bar->setPercentage(percent);
    bar->setPosition(barAt);
    hud->addChild(bar, kBarZ);
    return bar;
}

ChainHudStrip::Labels ChainHudStrip::addLabels(engine::Layer* hud, const std::string& score, float scoreY) {
    // The font names are set at start-up; without them the labels measure zero.
    const char* font = AssetsHelper::FONT_DEFAULT ? AssetsHelper::FONT_DEFAULT : "";
    Labels labels{engine::LabelBMFont::create("0", font), engine::LabelBMFont::create(score, font)};
    labels.level->setScale(0.9f);
    labels.level->setAnchorPoint({0.f, 0.5f});
    labels.level->setPosition(static_cast<float>(Layout::TOP_LEVEL_X), Layout::TOP_LEVEL_Y);
    hud->addChild(labels.level, kLabelZ);

    labels.score->setScale(0.9f);
    labels.score->setPosition(static_cast<float>(Layout::TOP_SCORE_X), scoreY);
    hud->addChild(labels.score, kLabelZ);
    return labels;
}
