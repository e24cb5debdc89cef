#pragma once
// A first-run scene that decodes the compressed textures of fifteen sprite
// sheets into PNG files under the writable folder, one sheet a frame, with a
// progress bar, and then opens the splash. When the stored platform version
// equals the one the host reported at start, nothing is decoded and the
// splash follows on the next frame. The game starts with the splash, so this
// scene is only reached when something creates it.
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class ProgressBar;
class Scene;
class Sprite;
}

class PreLoadingScene : public engine::Layer {
public:
    static engine::Scene* scene();

    ~PreLoadingScene() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Leaves for the splash.
    void update(float dt) override;

    // One sheet per frame.
    void decodeImgage(float dt);
    void decodeWebp(int index);
    // True when dir + name exists; false for a null name.
    bool isReleasePngExist(const std::string& dir, const char* name);
    void changeProgress(int percent);

    int getNextIndex() const { return m_nextIndex; }
    engine::ProgressBar* getProgressBar() const { return m_progressBar; }
    const std::vector<std::string>& getSheetNames() const { return m_sheetNames; }
    bool isDecoding() const { return m_decoding; }

private:
    PreLoadingScene() = default;
    void buildProgressDisplay();

    int m_nextIndex = 0;
    engine::ProgressBar* m_progressBar = nullptr;
    engine::Sprite* m_emptyBar = nullptr;
    std::vector<std::string> m_sheetNames;
    bool m_decoding = false;
};
