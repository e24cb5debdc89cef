#pragma once
// The root the director runs. A scene fills the design area and can also be
// added as a plain child of another node.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
