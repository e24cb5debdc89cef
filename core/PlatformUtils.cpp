#include "core/PlatformUtils.h"

#include "core/ActivityCall.h"

int PlatformUtils::mPlatformVersion = -1;

void PlatformUtils::init() {
    mPlatformVersion = -1;
    if (auto version = ActivityCall::callInt("getPlatformVersion", "(I)I", 0)) mPlatformVersion = *version;
}

int PlatformUtils::getPlatformVersion() { return mPlatformVersion; }
