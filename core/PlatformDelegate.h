#pragma once
// Shows interstitial advertisements for GamePlatform; the base shows none.
class PlatformDelegate {
public:
    virtual ~PlatformDelegate();
    virtual void showSpotAD();
};
