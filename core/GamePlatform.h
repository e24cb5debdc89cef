#pragma once
// Interstitial advertisements under a play counter, and the rate prompt.
// A singleton made on first use and kept until the process ends.
#include <cstdint>

#include "core/GameModes.h"

class PlatformDelegate;

class GamePlatform {
public:
    using RandomSource = uint32_t (*)();

    static GamePlatform* sharedInstance();

    // One more play; the mode is not looked at.
    void addPlayTimes(GameModes mode);
    // An advertisement is due after two plays, or after one on an odd draw;
    // when due it is asked for and the count starts again.
    void showSpotAD();
    void rateMe();
    // The advertisement without the counter rule.
    void showSpotAdDirect();
    // Both counters back to 0 and a fresh delegate.
    void init();
    void addGamePlayTimes();

    int getPlayTimes() const { return m_playTimes; }
    // The draw of the advertisement rule (arc4random); tests script it.
    // Null restores arc4random.
    static void setRandomSource(RandomSource source);

    GamePlatform(const GamePlatform&) = delete;
    GamePlatform& operator=(const GamePlatform&) = delete;

private:
    GamePlatform();
    ~GamePlatform();

    PlatformDelegate* m_delegate = nullptr;  // owned
    int m_playTimes = 0;
    int m_gamePlayTimes = 0;
};
