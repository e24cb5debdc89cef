/*
 * Builds one colour's draw range and hands its creation reference to autorelease; the bounds are
 * stored exactly as given.
 */
#include "model/BubbleProbability.h"

BubbleProbability* BubbleProbability::make(BubbleTypes type, int start, int end) {
    auto* p = new BubbleProbability();
    p->initWithParams(type, start, end);
    p->autorelease();
    return p;
}

bool BubbleProbability::initWithParams(BubbleTypes type, int s, int e) {
    bubbleType = type;
    start = s;
    end = e;
    return true;
}
