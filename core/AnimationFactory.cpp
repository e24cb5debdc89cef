/*
 * Turns a name pattern and a range of numbers into an animation by formatting each number into the
 * pattern and looking the name up in the current context's sprite frame cache. create and
 * createReverse both end in build, which checks the pattern before anything is formatted with it.
 * The named factories choose the pattern, range, delay and restore flag. An unusable pattern, list
 * or frame name is logged, and the caller still gets an animation, possibly without frames.
 */
#include "core/AnimationFactory.h"

#include <cstdio>
#include <mutex>
#include <set>

#include "core/AssetsHelper.h"
#include "engine/base/Log.h"
#include "engine/resources/Animation.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"

namespace {

// Frame names are short; a longer one is cut at 99 characters.
constexpr size_t kNameBuffer = 100;

// True when pattern holds exactly one integer conversion ("%d", "%03d",
// "%i"...) and otherwise only literal text or "%%", so formatting it with
// one int is safe whatever the pattern is.
bool isFramePattern(const char* pattern) {
    if (!pattern) return false;
    int conversions = 0;
    for (const char* p = pattern; *p; ++p) {
        if (*p != '%') continue;
        // Moves on to the character after the percent sign. If the pattern ends there, p stands on
        // the terminator, which fails the test for d or i below, so the scan never runs past the
        // end.
        ++p;
        if (*p == '%') continue;
        while (*p == '0' || *p == '-' || *p == '+' || *p == ' ') ++p;
        while (*p >= '0' && *p <= '9') ++p;
        // "%03d" arrives here with p on the d. "%ld", "%.3d" and "%s" stop at the l, the dot and
        // the s and are refused, since only a plain int is passed to the formatting.
        if (*p != 'd' && *p != 'i') return false;
        ++conversions;
    }
    // Two conversions would read an argument that addFrame does not pass, and none would give the
    // same name for every number.
    return conversions == 1;
}

// The set lasts as long as the process, so a name missing from many animations is logged a single
// time, even if it is looked up again much later. The lock keeps the set intact when several
// threads build animations.
void logMissingOnce(const std::string& name) {
    static std::mutex guard;
    static std::set<std::string> reported;
    std::lock_guard<std::mutex> lock(guard);
    if (reported.insert(name).second) engine::log("[AnimationFactory] no sprite frame %s", name.c_str());
}

void addFrame(engine::Animation* animation, const char* pattern, int number) {
    char name[kNameBuffer];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // With "a_%03d.png" and 7 the name becomes "a_007.png". The size argument bounds the write and
    // leaves the name terminated even when it is cut.
    std::snprintf(name, sizeof(name), pattern, number);  // checked by isFramePattern
#pragma GCC diagnostic pop
    if (!animation->addSpriteFrameByName(engine::Context::current().spriteFrames(), name)) logMissingOnce(name);
}

// Also serves the failure paths, so an animation without frames still carries the delay and
// restore flag that were asked for.
engine::Animation* emptyAnimation(float delay, bool restore) {
    engine::Animation* animation = engine::Animation::create();
    animation->setDelayPerUnit(delay);
    animation->setRestoreOriginalFrame(restore);
    return animation;
}

// Frames from .. to, stepping by +1 or -1; none when the range runs the
// other way.
engine::Animation* build(const char* pattern, int from, int to, int stepSign, float delay, bool restore) {
    engine::Animation* animation = emptyAnimation(delay, restore);
    // This check has to stay ahead of the loops, because addFrame hands the pattern to snprintf
    // unchecked.
    if (!isFramePattern(pattern)) {
        engine::log("[AnimationFactory] not a frame pattern: %s", pattern ? pattern : "(null)");
        return animation;
    }
    if (stepSign > 0) {
        // The counter is wider than int so that a range ending at the largest int can finish: n
        // must go one past to before the test fails. A range such as 1 to 0 adds nothing.
        for (long long n = from; n <= to; ++n) addFrame(animation, pattern, static_cast<int>(n));
    } else {
        // The same holds downwards, where n must go one below to.
        for (long long n = from; n >= to; --n) addFrame(animation, pattern, static_cast<int>(n));
    }
    return animation;
}

// Splits "pattern,count" at its last comma. False without a comma or
// without a count.
bool splitFrameList(const std::string& frameList, std::string& pattern, int& count) {
    // Searching from the end lets the pattern contain commas itself. "die_%03d.png,11" splits into
    // "die_%03d.png" and 11.
    const size_t comma = frameList.rfind(',');
    if (comma == std::string::npos) return false;
    pattern = frameList.substr(0, comma);
    const std::string digits = frameList.substr(comma + 1);
    long long n = 0;
    bool any = false;
    for (char c : digits) {
        // Reading stops at the first character that is not a digit, so "11 x" counts as 11, while
        // " 11" has no leading digit and is refused.
        if (c < '0' || c > '9') break;
        any = true;
        n = n * 10 + (c - '0');
        // Capping inside the loop keeps n at or below 1,000,009 at every step, so a digit string
        // of any length cannot overflow.
        if (n > 100000) n = 100000;  // a frame count, never this large
    }
    count = static_cast<int>(n);
    // A count of 0 passes as a valid count and leads to an animation without frames.
    return any;
}

// The exit-hole frame list, or false (logged) when it cannot be read.
bool defendFlagFrames(std::string& pattern, int& count) {
    const char* frameList = AssetsHelper::TEXTURE_NAME_GUI_DEFEND_FLAG;
    // The null test comes first because splitFrameList takes a std::string, which must not be
    // built from a null pointer.
    if (!frameList || !splitFrameList(frameList, pattern, count)) {
        engine::log("[AnimationFactory] exit-hole frame list unreadable: %s", frameList ? frameList : "(null)");
        return false;
    }
    return true;
}

// Indexed by type - 1, so the order must follow the colours from BUBBLE_TYPE_A to BUBBLE_TYPE_G.
const char* const kRollPatterns[] = {"a_%03d.png", "b_%03d.png", "c_%03d.png", "d_%03d.png",
                                     "e_%03d.png", "f_%03d.png", "g_%03d.png"};

// The roll delay: factor × 1.3 in double precision, stored as a float.
float rollDelay(float factor) { return static_cast<float>(static_cast<double>(factor) * 1.3); }

}  // namespace

engine::Animation* AnimationFactory::create(const char* pattern, int from, int to, float delay, bool restore) {
    return build(pattern, from, to, +1, delay, restore);
}

engine::Animation* AnimationFactory::createReverse(const char* pattern, int from, int to, float delay,
                                                   bool restore) {
    return build(pattern, from, to, -1, delay, restore);
}

engine::Animation* AnimationFactory::createWithFormat(const std::string& frameList, float delay, bool restore) {
    std::string pattern;
    int count = 0;
    if (!splitFrameList(frameList, pattern, count)) {
        engine::log("[AnimationFactory] frame list without a count: %s", frameList.c_str());
        return emptyAnimation(delay, restore);
    }
    // Numbering starts at 1, so the count is also the number of the last frame.
    return create(pattern.c_str(), 1, count, delay, restore);
}

engine::Animation* AnimationFactory::createLaserAnimation() { return create("dian_%03d.png", 1, 2, 0.1f, true); }

engine::Animation* AnimationFactory::createLiveBrokenAnimation() {
    return create("live_broken_%03d.png", 1, 5, 0.1f, false);
}

engine::Animation* AnimationFactory::createLiveAddAnimation() { return emptyAnimation(0.1f, false); }

engine::Animation* AnimationFactory::createCoinAnimation() { return create("star_%03d.png", 1, 4, 0.1f, true); }

engine::Animation* AnimationFactory::createShooterAnimation() {
    return create("shooter_%03d.png", 1, 3, 0.1f, false);
}

engine::Animation* AnimationFactory::createDeadline() { return create("deadline_%03d.png", 1, 10, 0.2f, false); }

engine::Animation* AnimationFactory::createBubbleFixed() {
    return create("bubble_fixed_%03d.png", 1, 4, 0.08f, false);
}

engine::Animation* AnimationFactory::createABubbleExplode() {
    return create("a_explode_%03d.png", 1, 5, 0.07f, false);
}
engine::Animation* AnimationFactory::createBBubbleExplode() {
    return create("b_explode_%03d.png", 1, 5, 0.07f, false);
}
engine::Animation* AnimationFactory::createCBubbleExplode() {
    return create("c_explode_%03d.png", 1, 5, 0.07f, false);
}
engine::Animation* AnimationFactory::createDBubbleExplode() {
    return create("d_explode_%03d.png", 1, 5, 0.07f, false);
}
engine::Animation* AnimationFactory::createEBubbleExplode() {
    return create("e_explode_%03d.png", 1, 5, 0.07f, false);
}
engine::Animation* AnimationFactory::createFBubbleExplode() {
    return create("f_explode_%03d.png", 1, 5, 0.07f, false);
}
engine::Animation* AnimationFactory::createGBubbleExplode() {
    return create("g_explode_%03d.png", 1, 5, 0.07f, false);
}

engine::Animation* AnimationFactory::createLevelFailedTortoise() {
    return create("level_failed_tortoise_%03d.png", 1, 2, 0.2f, false);
}

engine::Animation* AnimationFactory::createSleepTortoise() {
    return create("sleep_tortoise_%03d.png", 1, 4, 0.5f, false);
}

engine::Animation* AnimationFactory::createTortoise() { return create("tortoise_%03d.png", 1, 3, 0.5f, false); }

engine::Animation* AnimationFactory::createTortoiseEggBreak() {
    return create("tortoise_egg_%03d.png", 3, 4, 0.5f, false);
}

engine::Animation* AnimationFactory::createBallRotate(BubbleTypes type, float factor) {
    // This test keeps type - 1 inside the pattern table. The fallback delay is fixed and ignores
    // factor.
    if (type < BUBBLE_TYPE_A || type > BUBBLE_TYPE_G) return create(kRollPatterns[0], 1, 15, 4.5f, true);
    // A factor of 0.1 gives 0.13 s per frame, or 1.95 s for a roll with all 15 frames.
    return create(kRollPatterns[type - 1], 1, 15, rollDelay(factor), true);
}

engine::Animation* AnimationFactory::createBallReverseRotate(BubbleTypes type, float factor) {
    if (type < BUBBLE_TYPE_A || type > BUBBLE_TYPE_G) return emptyAnimation(4.5f, true);
    return createReverse(kRollPatterns[type - 1], 15, 1, rollDelay(factor), true);
}

engine::Animation* AnimationFactory::createDieAnimation() {
    std::string pattern;
    int count = 0;
    if (!defendFlagFrames(pattern, count)) return emptyAnimation(0.25f, true);
    engine::Animation* animation = create(pattern.c_str(), 1, count, 0.25f, true);
    // Closing again after opening: count .. 1 appended (the last frame twice).
    engine::Animation* closing = createReverse(pattern.c_str(), count, 1, 0.25f, true);
    // Only the frames are taken from closing. The delay and restore flag of the first animation
    // apply to the whole sequence, so those given to closing have no effect on it.
    for (const auto& frame : closing->frames()) animation->addSpriteFrame(frame.get());
    return animation;
}

engine::Animation* AnimationFactory::createDyingAnimation() {
    std::string pattern;
    int count = 0;
    if (!defendFlagFrames(pattern, count)) return emptyAnimation(0.25f, false);
    return create(pattern.c_str(), 1, count, 0.25f, false);
}

engine::Animation* AnimationFactory::createDiedAnimation() {
    std::string pattern;
    int count = 0;
    if (!defendFlagFrames(pattern, count)) return emptyAnimation(0.1f, false);
    // With 11 frames the closing lasts 1.1 s, against 2.75 s for the opening in
    // createDyingAnimation.
    return createReverse(pattern.c_str(), count, 1, 0.1f, false);
}
