/*
 * Turns each hook call on a layer into a journal line, then lets the base class do its part where
 * the hook has one. The journal is borrowed, so it must outlive the layers.
 */
#include "tests/support/Recorder.h"

#include "engine/base/Object.h"

namespace testing_support {

RecordingLayer* RecordingLayer::create(Journal* journal, const std::string& name, bool claims) {
    return engine::makeAutoreleased<RecordingLayer>(journal, name, claims);
}

// Writes to the journal even during teardown, so the journal has to be destroyed last.
RecordingLayer::~RecordingLayer() { note("destroyed"); }

void RecordingLayer::onEnter() {
    note("enter");
    Layer::onEnter();
}
void RecordingLayer::onEnterTransitionDidFinish() {
    note("enterDone");
    Layer::onEnterTransitionDidFinish();
}
void RecordingLayer::onExit() {
    // Noted after the base call, while "enter" is noted before it, so whatever the base hooks
    // record falls between the two.
    Layer::onExit();
    note("exit");
}
bool RecordingLayer::onTouchBegan(engine::Touch*) {
    note("began");
    return m_claims;
}
void RecordingLayer::onTouchMoved(engine::Touch*) { note("moved"); }
void RecordingLayer::onTouchEnded(engine::Touch*) { note("ended"); }
void RecordingLayer::onKeyReleased(int keyCode) { note("key" + std::to_string(keyCode)); }

engine::Scene* recordingScene(Journal* journal, const std::string& name, RecordingLayer** layerOut) {
    engine::Scene* scene = engine::Scene::create();
    RecordingLayer* layer = RecordingLayer::create(journal, name);
    layer->registerTouchHooks(true);
    scene->addChild(layer);
    if (layerOut) *layerOut = layer;
    return scene;
}

// The prefix "a" also matches "ab.enter"; pass "a." for one layer.
Journal entriesWith(const Journal& journal, const std::string& prefix) {
    Journal out;
    for (const auto& e : journal)
        if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
    return out;
}

}  // namespace testing_support
