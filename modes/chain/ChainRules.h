#pragma once
// The numbers in which the chain modes differ: each mode's layer hands the
// core one table of them. What a mode does differently beyond a number is
// a hook of ChainGameLayer that the mode's class fills.

struct ChainRules {
    // The name the layer's log lines carry.
    const char* layerName;

    // ---- set-up ------------------------------------------------------------------
    // Depth of the ball batch in the layer, and of the balls in the batch.
    int ballBatchZ;
    int ballZ;
    // Capacity of the particle batch for the trails and bursts.
    int particleCapacity;
    // The burst of a removed ball outside the seven colours.
    const char* otherBurstFile;
    // The exit hole stands this many points before a track's end, and is
    // turned to face back along the track when set.
    int exitHoleFromEnd;
    bool exitHoleTurned;
    // Map widgets take the angle and mirror flag their level gives them.
    bool widgetsTurnAndFlip;

    // ---- level check -------------------------------------------------------------
    // The level check runs before the cover depths in each frame.
    bool checkBeforeCover;
    // Balls under a map decoration and the others.
    int coveredZ;
    int uncoveredZ;
    // Fast feed of a one-track level: on at this many balls or fewer, off
    // at this many or more, the driver's interval meanwhile.
    int fastFeedOn;
    int fastFeedOff;
    float fastFeedInterval;
    // The laser ball that replaces the current ball after a laser skill.
    int laserBallZ;

    // ---- skills ------------------------------------------------------------------
    // A stop or slow skill holds its track this long.
    float skillSeconds;
    // The back skill runs this many frames.
    int backSkillTicks;
    // A bomb blast reaches this many track indices ahead of the gap and
    // behind it.
    int blastAhead;
    int blastBehind;
    // Each ball the laser beam removes is worth this much, once there are
    // enough of them for a praise word.
    int laserHitPoints;

    // ---- score texts -------------------------------------------------------------
    int scoreTextZ;
    int wordTextZ;
    int praiseZ;
    // The remaining-score show of a cleared level: one label per this many
    // track points, each this much later than the one before, worth this
    // much; the level's end comes this long after the last label's delay.
    int restStep;
    float restDelay;
    int restPoints;
    float restEndWait;

    // ---- later entries: their defaults are the first mode's -------------------
    // The recoil after a closed gap steps at this interval (0: every frame).
    float backStepInterval = 0.02f;
    // Run and link points fly as "+points" texts and praise words follow
    // removals; without them the points count at once and the link text
    // waits for the end of the chain reaction (onLinkEnded).
    bool scoreTexts = true;
    // The combo text stands this far below the run's first ball.
    int comboTextDrop = 50;
    // A shot ball settling into a chain drops the pending gap closings of
    // its own track.
    bool landingDropsTrackGaps = false;
};
