#pragma once
// Asks the host activity for an interstitial advertisement.
#include "core/PlatformDelegate.h"

class AndroidPlatformDelegate : public PlatformDelegate {
public:
    void showSpotAD() override;
};
