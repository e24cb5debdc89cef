#pragma once
// The runner's scene changes: a 0.5 s page turn with the depth test turned
// on; each runner scene turns it off when its entering transition ends.
namespace engine {
class Scene;
}

namespace RunnerPages {
void turnTo(engine::Scene* next, bool backwards);
}
