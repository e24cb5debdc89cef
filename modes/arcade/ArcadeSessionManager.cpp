#include "modes/arcade/ArcadeSessionManager.h"

namespace {
ArcadeSessionManager* s_sharedSession = nullptr;
}  // namespace

ArcadeSessionManager* ArcadeSessionManager::sharedArcadeSessionManager() {
    if (!s_sharedSession) s_sharedSession = new ArcadeSessionManager();
    return s_sharedSession;
}

void ArcadeSessionManager::purgeArcadeSessionManager() {
    ArcadeSessionManager* session = s_sharedSession;
    s_sharedSession = nullptr;
    if (session) session->release();
}

ArcadeSessionManager::~ArcadeSessionManager() = default;
