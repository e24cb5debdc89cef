#pragma once
// One inclusive range of the draws 1..100 that yields a ball colour.
#include "engine/base/Object.h"
#include "model/BubbleTypes.h"

class BubbleProbability : public engine::Object {
public:
    static BubbleProbability* make(BubbleTypes type, int start, int end);
    bool initWithParams(BubbleTypes type, int start, int end);
    // Both ends included; a range whose start lies above its end matches nothing.
    bool isInRange(int value) const { return start <= value && value <= end; }

    virtual int getStart() const { return start; }
    virtual void setStart(int v) { start = v; }
    virtual int getEnd() const { return end; }
    virtual void setEnd(int v) { end = v; }
    virtual BubbleTypes getBubbleType() const { return bubbleType; }
    virtual void setBubbleType(BubbleTypes v) { bubbleType = v; }

private:
    int start = 0;
    int end = 0;
    BubbleTypes bubbleType = static_cast<BubbleTypes>(0);
};
