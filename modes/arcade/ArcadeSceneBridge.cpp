#include "modes/arcade/ArcadeSceneBridge.h"

namespace {
ArcadeSceneBridge* s_sharedBridge = nullptr;
}  // namespace

ArcadeSceneBridge* ArcadeSceneBridge::sharedInstance() {
    // Made directly, without init(): every pointer starts null anyway.
    if (!s_sharedBridge) s_sharedBridge = new ArcadeSceneBridge();
    return s_sharedBridge;
}

void ArcadeSceneBridge::purge() {
    ArcadeSceneBridge* bridge = s_sharedBridge;
    s_sharedBridge = nullptr;
    if (bridge) bridge->release();
}

ArcadeSceneBridge::~ArcadeSceneBridge() = default;

bool ArcadeSceneBridge::init() {
    m_scene = nullptr;
    m_gameLayer = nullptr;
    m_frameLayer = nullptr;
    return true;
}
