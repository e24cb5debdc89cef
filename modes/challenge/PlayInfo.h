#pragma once
// The tally of one Challenge level: seconds and shots counted against the
// limits, the current combo, balls removed per colour and chain reactions
// per exact length. The play layer writes it, the HUD compares it with the
// level's goals, the play scene reads it at the level's end.
#include "engine/base/Object.h"
#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"
#include "model/TypeNums.h"

class PlayInfo : public engine::Object {
public:
    using Tally = engine::RefArray<TypeNums>;

    // Colours 1 to 7 and chain lengths 1 to 7 (every length a chain goal
    // can name, so no goal is out of reach).
    static constexpr int kColours = 7;
    static constexpr int kChainLengths = 7;

    // A tally after its set-up, autoreleased; null when the set-up fails.
    static PlayInfo* create();
    PlayInfo();
    ~PlayInfo() override;

    // One zero entry per colour and per chain length, in order.
    virtual bool init();
    virtual int getPlayTime() const { return playTime; }
    virtual void setPlayTime(int v) { playTime = v; }
    virtual int getPlayShoots() const { return playShoots; }
    virtual void setPlayShoots(int v) { playShoots = v; }
    virtual int getPlayComb() const { return playComb; }
    virtual void setPlayComb(int v) { playComb = v; }
    // The arrays themselves: callers change the counts in place.
    virtual Tally* getPlayChains() const { return playChains.get(); }
    virtual Tally* getPlayBubbles() const { return playBubbles.get(); }

    // Not called by the game.
    void addPlayBubbles(TypeNums* entry);
    void addPlayChains(TypeNums* entry);

    // One more of type in the tally; nothing for a type it has no entry for.
    static void countType(Tally* tally, int type);
    // The count of type, 0 when the tally has no entry for it.
    static int countOf(const Tally* tally, int type);

private:
    int playTime = 0;
    int playShoots = 0;
    int playComb = 0;
    engine::Ptr<Tally> playChains;
    engine::Ptr<Tally> playBubbles;
};
