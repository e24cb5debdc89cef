#pragma once
// Nodes that write what happens to them into a shared journal, so a test can
// check the order of hooks, callbacks and input across several nodes.
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace testing_support {

using Journal = std::vector<std::string>;

// A layer that records its lifecycle hooks and touches as "<name>.<event>".
class RecordingLayer : public engine::Layer {
public:
    static RecordingLayer* create(Journal* journal, const std::string& name, bool claims = true);
    RecordingLayer(Journal* journal, std::string name, bool claims)
        : m_journal(journal), m_label(std::move(name)), m_claims(claims) {}
    ~RecordingLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onKeyReleased(int keyCode) override;

    void note(const std::string& event) { if (m_journal) m_journal->push_back(m_label + "." + event); }
    const std::string& label() const { return m_label; }

private:
    Journal* m_journal;
    std::string m_label;
    bool m_claims;
};

// A scene holding one recording layer of the same name that claims touches.
engine::Scene* recordingScene(Journal* journal, const std::string& name, RecordingLayer** layerOut = nullptr);

// The entries of journal that start with prefix, in order.
Journal entriesWith(const Journal& journal, const std::string& prefix);

}  // namespace testing_support
