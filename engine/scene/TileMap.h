#pragma once
// Tile maps are not read: only code that no scene runs asks for one, so
// loading always fails (one log line, null) and callers take their failure
// path.
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class TileMap : public Node {
public:
    static TileMap* create(const std::string& file);
    virtual bool initWithFile(const std::string& file);
};

}  // namespace engine
