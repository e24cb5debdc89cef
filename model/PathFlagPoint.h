#pragma once
// Where a flying ball hit a chain: the hit ball's index in its chain, the
// track index at which the shot ball goes in, and the track. A plain value:
// the hit test returns it and the shot ball keeps a copy.
#include <string>

struct PathFlagPoint {
    PathFlagPoint() = default;
    PathFlagPoint(int ball, int index, std::string name)
        : ballIndex(ball), pathIndex(index), pathName(std::move(name)) {}

    int ballIndex = 0;
    int pathIndex = 0;
    std::string pathName;
};
