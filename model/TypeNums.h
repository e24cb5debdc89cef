#pragma once
// A (type, count) pair: a Challenge goal or a running tally.
#include "engine/base/Object.h"

class TypeNums : public engine::Object {
public:
    TypeNums() = default;

    virtual int getType() const { return type; }
    virtual void setType(int v) { type = v; }
    virtual int getNums() const { return nums; }
    virtual void setNums(int v) { nums = v; }

private:
    int type = 0;
    int nums = 0;
};
