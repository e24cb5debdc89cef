/*
 * Counts plays and asks the delegate for an advertisement once enough have gathered, with a random
 * draw choosing the threshold. The rate prompt bypasses the delegate and calls the host activity
 * directly.
 */
#include "core/GamePlatform.h"

#include <cstdlib>

#include "core/ActivityCall.h"
#include "core/AndroidPlatformDelegate.h"

namespace {

GamePlatform* s_platform = nullptr;

uint32_t systemRandom() { return arc4random(); }

// Kept outside the instance, so a scripted source can be set before first use and survives init.
GamePlatform::RandomSource s_random = &systemRandom;

}  // namespace

GamePlatform* GamePlatform::sharedInstance() {
    if (!s_platform) s_platform = new GamePlatform();
    return s_platform;
}

GamePlatform::GamePlatform() : m_delegate(new AndroidPlatformDelegate()) {}

GamePlatform::~GamePlatform() { delete m_delegate; }

void GamePlatform::addPlayTimes(GameModes) { ++m_playTimes; }

void GamePlatform::showSpotAD() {
    // Drawn on each call, even with no plays counted, so a scripted source advances every time.
    const uint32_t r = s_random();
    // After one play, a draw of 7 shows the advertisement and a draw of 8 waits for a second play.
    const bool due = (r % 2 == 1) ? m_playTimes >= 1 : m_playTimes >= 2;
    // Returning here keeps the count, so plays go on adding up.
    if (!due) return;
    m_delegate->showSpotAD();
    m_playTimes = 0;
}

void GamePlatform::rateMe() { ActivityCall::callVoid("rateMe", "()V"); }

void GamePlatform::showSpotAdDirect() { m_delegate->showSpotAD(); }

void GamePlatform::init() {
    m_playTimes = 0;
    m_gamePlayTimes = 0;
    // The constructor already made a delegate, which would leak if it were only replaced.
    delete m_delegate;
    m_delegate = new AndroidPlatformDelegate();
}

void GamePlatform::addGamePlayTimes() { ++m_gamePlayTimes; }

void GamePlatform::setRandomSource(RandomSource source) { s_random = source ? source : &systemRandom; }
