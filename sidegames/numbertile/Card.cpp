/*
 * Builds a number tile from nested nodes and keeps its picture in step with its value. The label
 * sits inside the colour layer, so one scale action on the layer pulses both, while the tile node
 * itself carries the grid position. Later changes find the two children again by tag, so init must
 * attach them under those tags before applyColors runs.
 */
#include "sidegames/numbertile/Card.h"

#include <cstdlib>
#include <string>

#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Object.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"

namespace {

struct TileLook {
    int value;
    engine::Color3B layer;
    engine::Color3B label;
    float labelScale;
};

const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kWhite(255, 255, 255);

// The look for each value up to 2048; the four-digit numbers are drawn at 0.7 scale. applyColors
// searches by value, so the order of the rows does not matter.
const TileLook kLooks[] = {
    {2, {230, 220, 210}, kBlack, 1.f},    {4, {205, 190, 70}, kBlack, 1.f},
    {8, {230, 150, 100}, kWhite, 1.f},    {16, {230, 120, 80}, kWhite, 1.f},
    {32, {230, 100, 90}, kWhite, 1.f},    {64, {230, 70, 60}, kWhite, 1.f},
    {128, {230, 190, 60}, kWhite, 1.f},   {256, {230, 190, 60}, kWhite, 1.f},
    {512, {230, 190, 60}, kWhite, 1.f},   {1024, {210, 180, 30}, kWhite, 0.7f},
    {2048, {210, 180, 30}, kWhite, 0.7f},
};

}  // namespace

Card* Card::create() { return engine::makeAutoreleased<Card>(); }

bool Card::init() {
    if (!Node::init()) return false;
    // Remainders 0 to 59 give 2, and 60 to 99 give 4.
    m_num = std::rand() % 100 < 60 ? 2 : 4;

    auto* layer = engine::ColorLayer::create(engine::Color4B(205, 190, 70, 255), SIZE, SIZE);
    if (!layer) return false;
    // Anchored at its centre so the pulse shrinks it about the middle; it
    // still covers (0, 0)..(140, 140) of the tile.
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(SIZE / 2.f, SIZE / 2.f);
    addChild(layer, 0, COLOR_LAYER_TAG);

    auto* label = engine::LabelTTF::createWithSystemFont(std::to_string(m_num), "Consolas", 60);
    if (!label) return false;
    label->setColor(kBlack);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(SIZE / 2.f, SIZE / 2.f);
    layer->addChild(label, 0, LABEL_TAG);

    // Replaces the provisional colours set above with those of the drawn value.
    applyColors();
    return true;
}

void Card::placeAt(int first, int second) {
    m_first = first;
    m_second = second;
    // The first index is the row (y) and the second the column (x): placeAt(1, 2) gives x = 148 *
    // 2 + 8 = 304 and y = 148 + 8 = 156.
    setPosition(PITCH * static_cast<float>(second) + OFFSET, PITCH * static_cast<float>(first) + OFFSET);
}

void Card::show(int first, int second) {
    placeAt(first, second);
    pulse();
}

void Card::move(int first, int second) { placeAt(first, second); }

void Card::doubleNum() {
    // Doubling stops at the largest int instead of overflowing.
    if (m_num <= 0x3fffffff) m_num *= 2;
    Node* layer = getChildByTag(COLOR_LAYER_TAG);
    if (auto* label = dynamic_cast<engine::LabelTTF*>(layer ? layer->getChildByTag(LABEL_TAG) : nullptr))
        label->setString(std::to_string(m_num));
    pulse();
    applyColors();
}

void Card::pulse() {
    Node* layer = getChildByTag(COLOR_LAYER_TAG);
    if (!layer) return;
    // Both targets are absolute scales, so the pulse ends at full size after 0.4 s whatever scale
    // it began from.
    layer->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.85f), engine::ScaleTo::create(0.2f, 1.f)));
}

void Card::applyColors() {
    Node* layer = getChildByTag(COLOR_LAYER_TAG);
    if (!layer) return;
    for (const TileLook& look : kLooks) {
        if (look.value != m_num) continue;
        layer->setColor(look.layer);
        if (Node* label = layer->getChildByTag(LABEL_TAG)) {
            label->setColor(look.label);
            label->setScale(look.labelScale);
        }
        return;
    }
}
