#pragma once
// The numbers in which the chain modes differ: each mode's layer hands the
// core one table of them. What a mode does differently beyond a number is
// a hook of ChainGameLayer that the mode's class fills.

struct ChainRules {
    // The name the layer's log lines carry.
    const char* layerName;

    // ---- set-up ------------------------------------------------------------------
    // Depth of the balls in the batch.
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
    // The shooter shows the level's own shooter picture when it names one
    // (then without bases); otherwise a random one of four.
    bool ownShooterFrame;
    // Map 5 draws its track-line colour set (2 or 0) instead of always 0.
    bool mapFiveDrawsSet;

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
    // The fast feed's switch-on writes a "speed:%f" log line.
    bool fastFeedLogged;

    // ---- chain motion ------------------------------------------------------------
    // A spinning ball records its direction and the push and back moves turn
    // a ball spinning the other way; without it only a still ball starts.
    bool spinRecords;

    // ---- shot ----------------------------------------------------------------------
    // A ball going in behind the rearmost ball lands this many track indices
    // behind it.
    int rearInsertOffset;
    // Every insertion index is clamped into the track and the ball always
    // goes in; without it an index at a track end drops the ball.
    bool clampInsertion;
    // The laser ball flies on (hidden) after its beam, taking one ball per
    // contact and closing the gap at its last hit when it leaves the screen.
    bool laserBallFlies;

    // ---- matching ------------------------------------------------------------------
    // A run whose backward scan reaches the newest ball starts a new link.
    bool linkEndsAtChainStart;
    // The combo starts once this many removals in a row came before.
    int comboAfter;
    // Links raise the best combo and the combo total (not the link ones).
    bool linkRaisesBestCombo;

    // ---- score texts -------------------------------------------------------------
    int praiseZ;
    // The laser score label inside its praise word.
    int laserScoreLabelZ;
    // Link and combo texts: kept inside the screen; the link text in the
    // default font (else the combo font); their scale.
    bool clampScoreTexts;
    bool linkTextInDefaultFont;
    float wordTextScale;
    // The remaining-score show of a cleared level: one label per this many
    // track points; the level's end comes this long after the last label's
    // delay (see restDelay).
    int restStep;
    float restEndWait;
    // The end waits on the layer itself, not on the longer row's last label.
    bool restEndOnLayer;

    // ---- the same in every mode ----------------------------------------------------
    // Depth of the ball batch in the layer.
    int ballBatchZ = 18;
    // The laser ball that replaces the current ball after a laser skill.
    int laserBallZ = 30;
    // A stop or slow skill holds its track this long.
    float skillSeconds = 6.0f;
    // The back skill runs this many frames.
    int backSkillTicks = 200;
    // A bomb blast reaches this many track indices ahead of the gap and
    // behind it.
    int blastAhead = 50;
    int blastBehind = 100;
    // Each ball the laser beam removes is worth this much, once there are
    // enough of them for a praise word.
    int laserHitPoints = 20;
    // Depths of the score texts and the word texts.
    int scoreTextZ = 25;
    int wordTextZ = 27;
    // Each label of the remaining-score show comes this much later than the
    // one before and is worth this much.
    float restDelay = 0.1f;
    int restPoints = 100;

    // ---- later entries: their defaults are the first mode's -------------------
    // The recoil after a closed gap steps at this interval (0: every frame).
    float backStepInterval = 0.02f;
    // Run and link points fly as "+points" texts, the link and combo texts
    // carry their points, and praise words follow removals; without them
    // the points count at once, the texts show their counts alone and the
    // link text waits for the end of the chain reaction (linkEnded).
    bool scoreTexts = true;
    // The link text's scale; 0: that of the other word texts.
    float linkTextScale = 0.f;
    // Word texts fade out over this long.
    float wordFadeSeconds = 2.0f;
    // The combo text stands this far below the run's first ball.
    int comboTextDrop = 50;
    // A shot ball settling into a chain drops the pending gap closings of
    // its own track.
    bool landingDropsTrackGaps = false;
    // The second track's line colours mirror those of the first.
    bool mirrorSecondTrackLines = true;
    // Loading the track file is logged with an "initPath start!!!!" line
    // before and an "initPath end!!!!" line after.
    bool trackLoadLogged = true;
};
