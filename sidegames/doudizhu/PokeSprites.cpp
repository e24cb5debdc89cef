/*
 * Reduces card sprites to their ranks and hands these to the rank-based rules of the same names.
 */
#include "sidegames/doudizhu/PokeSprites.h"

#include "sidegames/doudizhu/Poke.h"

namespace {

std::vector<int> ranksOfSprites(const engine::RefArray<engine::Object>& sprites) {
    std::vector<int> ranks;
    for (engine::Object* o : sprites) {
        // The array's order is kept, since IsLessTwo judges the last card.
        if (auto* card = dynamic_cast<Poke*>(o)) ranks.push_back(card->info().num);
    }
    return ranks;
}

}  // namespace

CARDS_DATA PanDuanPaiXing(const engine::RefArray<engine::Object>& sprites) {
    return PanDuanPaiXing(ranksOfSprites(sprites));
}

bool IsContinuous(const engine::RefArray<engine::Object>& sprites) { return IsContinuous(ranksOfSprites(sprites)); }

bool IsLessTwo(const engine::RefArray<engine::Object>& sprites) { return IsLessTwo(ranksOfSprites(sprites)); }
