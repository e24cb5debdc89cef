#pragma once
// The tower-defence scene switches. The kit has no scenes, so each does
// nothing.
class SceneManager {
public:
    static void ToSceneGame() {}
    static void ToSceneStart() {}
    static void BeginWithSceneStart() {}
};
