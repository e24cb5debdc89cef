#pragma once
// The hand rules over an object array of card sprites (the table's
// selection): every element that is a Poke gives its rank, others are
// skipped.
#include "engine/base/Object.h"
#include "engine/base/RefArray.h"
#include "sidegames/doudizhu/CardRules.h"

CARDS_DATA PanDuanPaiXing(const engine::RefArray<engine::Object>& sprites);
bool IsContinuous(const engine::RefArray<engine::Object>& sprites);
// True when the array holds no card, else whether its last card is below the 2.
bool IsLessTwo(const engine::RefArray<engine::Object>& sprites);
