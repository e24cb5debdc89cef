/*
 * Builds the level-cleared dialog of a goal level and later plays its star show. create makes the
 * layer and has build lay out everything once, hidden: background, grey star slots, score lines,
 * limit line and buttons. Most pieces are placed relative to an earlier one, so the order of the
 * steps in build is part of the layout. startStarShow then finds the slots and the record mark
 * again by the tags that build gave them.
 */
#include "modes/challenge/GoalClearedLayer.h"

#include <utility>
#include <vector>

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "core/ScreenParts.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "modes/chain/ClearedScoreColumn.h"
#include "modes/chain/ClearedStarShow.h"
#include "modes/challenge/GoalResult.h"

GoalClearedLayer* GoalClearedLayer::create(int levelId, int maxTime, int maxShoots, Buttons buttons) {
    auto* layer = new GoalClearedLayer();
    // Not yet autoreleased at this point, so a failed init deletes the layer directly and the
    // caller gets null.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    // The caller gets an autoreleased layer and must add it to a parent or retain it to keep it.
    layer->autorelease();
    layer->build(levelId, maxTime, maxShoots, buttons);
    return layer;
}

void GoalClearedLayer::build(int levelId, int maxTime, int maxShoots, const Buttons& buttons) {
    const char* font = AssetsHelper::getPauseFont();
    const int itemGap = Layout::LEVEL_LAYER_ITEM_GAP;
    engine::Sprite* background = makeBackground();
    addPiece(background, 0);
    addNewRecordMark(background, kNewRecordTag);
    addTitle(background, "level_cleared.png");

    engine::Sprite* middle = ScreenParts::sprite("large_star_black.png");
    // Placed before the side stars, which take their positions from it.
    if (middle)
        middle->setPosition(static_cast<float>(Layout::LEVEL_CLEARD_MID_STAR_X),
                            static_cast<float>(Layout::LEVEL_CLEARD_MID_STAR_Y));
    engine::Sprite* left = ScreenParts::sprite("large_star_black.png");
    LayoutUtils::outCentreLeft(middle, left, Layout::LEVEL_CLEARD_STAR_GAP, 0);
    engine::Sprite* right = ScreenParts::sprite("large_star_black.png");
    LayoutUtils::outCentreRight(middle, right, Layout::LEVEL_CLEARD_STAR_GAP, 0);
    // The tags rise from left to right, matching the show's rule of first tag + k - 1: star 1
    // flies to the left slot, star 2 to the middle and star 3 to the right.
    addPiece(left, 2, kFirstSlotTag);
    addPiece(middle, 2, kFirstSlotTag + 1);
    addPiece(right, 2, kFirstSlotTag + 2);

    engine::LabelBMFont* recordCaption = ScreenParts::label(text("history_high_score"), font, this, 2);
    // The text hangs in a chain: this caption from the left star, the result caption from this
    // one, the limit caption from the result caption. A changed offset here moves the lines below
    // as well.
    LayoutUtils::inCentreBottom(left, recordCaption, -itemGap - 10, 59);
    // Empty for now; the column placing further down does not mind, as it measures with its own
    // digits.
    m_historyScoreLabel = ScreenParts::label("", AssetsHelper::FONT_TOP_SCORE, this, 2);
    LayoutUtils::outCentreRight(recordCaption, m_historyScoreLabel, 28, 0);

    engine::LabelBMFont* resultCaption = ScreenParts::label(text("final_score_name"), font, this, 2);
    resultCaption->setScale(0.91f);
    LayoutUtils::inCentreBottom(recordCaption, resultCaption, -itemGap - 2, -43);
    m_clearedScoreLabel = ScreenParts::label("0", AssetsHelper::FONT_TOP_SCORE, this, 2);
    LayoutUtils::outCentreRight(resultCaption, m_clearedScoreLabel, 8, -2);
    // Overrides just the x that outCentreRight gave the two values and keeps their heights, so it
    // has to follow both placements.
    ClearedScoreColumn::place(recordCaption, m_historyScoreLabel, resultCaption, m_clearedScoreLabel);

    // A time limit of at least 1 wins over the shot limit: maxTime 60 with maxShoots 20 shows 60
    // under the time caption, maxTime 0 shows 20 under the shot caption.
    const bool timed = maxTime >= 1;
    m_limitCaption = ScreenParts::label(text(timed ? "goal_max_time" : "goal_max_shoot"), font, this, 2);
    LayoutUtils::inCentreBottom(resultCaption, m_limitCaption, -itemGap, 6);
    m_limitNumber = ScreenParts::label(ScreenParts::format("%d", timed ? maxTime : maxShoots),
                                       AssetsHelper::FONT_TOP_SCORE, this, 2);
    LayoutUtils::outCentreRight(m_limitCaption, m_limitNumber, 14, -2);

    std::vector<engine::MenuItem*> items;
    engine::MenuItemSprite* select =
        ScreenParts::button("select_level_normal.png", "select_level_selected.png", buttons.selectLevel);
    engine::MenuItemSprite* replay = ScreenParts::button("replay_normal.png", "replay_selected.png", buttons.replay);
    // The last level of a pack has no next level here.
    engine::MenuItemSprite* next =
        GoalResult::hasNextAfterCleared(levelId)
            ? ScreenParts::button("next_level_normal.png", "next_level_selected.png", buttons.nextLevel)
            : nullptr;
    // next may be null here, on the last level of a pack.
    placeBottomRow(background, select, replay, next);
    // Only buttons that exist go into the menu, so a missing one leaves no null entry in the
    // array.
    for (engine::MenuItemSprite* item : {select, replay, next}) {
        if (item) items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(0.f, 0.f);
    addChild(menu, 0);
    // startStarShow does not make the dialog visible; whoever opens it has to.
    setVisible(false);
}

void GoalClearedLayer::startStarShow(std::map<int, bool> collected, int stars, bool isNewRecord,
                                     std::function<void()> ended) {
    // burstZ and starZ keep their defaults of 100 and 2, so bursts are drawn above the flying
    // stars.
    ClearedStarShow::Dialog dialog;
    dialog.layer = this;
    dialog.firstSlotTag = kFirstSlotTag;
    // The same tag that build handed to addNewRecordMark; if the two differed, the show would not
    // find the mark and would leave it out.
    dialog.markTag = kNewRecordTag;
    ClearedStarShow::start(dialog, std::move(collected), stars, isNewRecord, std::move(ended));
}
