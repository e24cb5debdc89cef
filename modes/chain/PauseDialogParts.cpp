/*
 * Builds the text part of a pause dialog from the top down, placing each label by the one before
 * it. addLevelLine therefore has to run before addBest. The sound and music items are not set
 * here.
 */
#include "modes/chain/PauseDialogParts.h"

#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "core/ScreenParts.h"
#include "engine/scene/LabelBMFont.h"

void PauseDialogParts::addLevelLine(engine::Node* dialog, engine::Node* background, const std::string& line,
                                    const char* font) {
    m_levelLine = ScreenParts::label(line, font);
    m_levelLine->setScale(Layout::FONT_PAUSE_SCALE);
    LayoutUtils::inCentreTop(background, m_levelLine, Layout::PAUSE_PUZZLE_LEVEL_GAP, 0);
    dialog->addChild(m_levelLine, 2);
}

void PauseDialogParts::addBest(engine::Node* dialog, const char* caption, const std::string& number, const char* font,
                               int captionX) {
    m_bestCaption = ScreenParts::label(caption, font);
    m_bestCaption->setScale(0.8f);
    // Hangs from the level line, so that label must exist and be placed by now. The gap is halved
    // as an integer: 25 would give -12.
    LayoutUtils::onCentreBottom(m_levelLine, m_bestCaption, captionX, -(Layout::LAYER_PAUSE_WORD_GAP / 2));
    dialog->addChild(m_bestCaption, 2);

    m_bestNumber = ScreenParts::label(number, font);
    m_bestNumber->setScale(0.8f);
    // Placed by the caption, which is why the caption gets its position first.
    LayoutUtils::outCentreRight(m_bestCaption, m_bestNumber, -10, 0);
    dialog->addChild(m_bestNumber, 2);
}
