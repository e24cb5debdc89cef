// Matching and its consequences: measuring the run through a ball that has
// come to rest, removing and scoring it (jump score, links, combos), the
// gap that a removal leaves, the skills of the removed balls (stop, back,
// bomb, slow, laser) and the laser beam.
//
// The counters are per layer, not per shot: a late chain reaction of an
// earlier shot is judged with the current shot's flags.
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/IntersectionUtil.h"
#include "core/Layout.h"
#include "core/SpriteFactory.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallbackActions.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/resources/AnimationCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "modes/chain/ChainGameLayer.h"

namespace {

// Builds the letter in the explosion animation names: type 1 gives 'a', type 3 gives 'c'. Both
// callers test isColour first, so other ball types never reach this arithmetic.
char colourLetter(int colour) { return static_cast<char>('a' + colour - 1); }

// Relies on the colour types forming one unbroken range. It guards the steps that turn a type into
// a letter or into an index of m_ringParticles.
bool isColour(int type) { return type >= BUBBLE_TYPE_A && type <= BUBBLE_TYPE_G; }

// Keeps a score text inside the screen: a text whose x is closer than edge
// to a side moves to inset from that side.
int clampTextX(float x, int edge, int inset) {
    // The fraction is dropped before the tests, and both tests are strict. With edge 170 and inset
    // 180, an x of 100 becomes 180, 170 stays, and WIDTH - 100 becomes WIDTH - 180.
    int at = static_cast<int>(x);
    if (at < edge) at = inset;
    if (Layout::WIDTH - at < edge) at = Layout::WIDTH - inset;
    return at;
}

bool runHasSkill(ChainGameLayer::BallArray* run, BubbleSkills skill) {
    // A null run counts as a run without the skill, so clearBall can ask about skills without
    // testing its list first.
    if (!run) return false;
    for (Ball* ball : *run) {
        if (ball->getSkill() == skill) return true;
    }
    return false;
}

}  // namespace

// ---- the run check --------------------------------------------------------------------

int ChainGameLayer::clearCheack(const std::string& track, int index, bool allowClear) {
    // Grows a run of equal type outwards from the ball at index and returns its length, the pivot
    // included, whether or not it was removed. In a chain A B B B C with index 2, the upward loop
    // adds ball 3, the downward loop adds ball 1, start ends at 1 and the result is 3.
    BallArray* chain = chainOf(track);
    Ball* pivot = chain ? chain->at(index) : nullptr;
    if (!pivot) {
        engine::log("[%s] run check at %d of %s: no such ball", m_rules.layerName, index, track.c_str());
        return 0;
    }
    // The run is a list of its own that holds its balls, so it can still be walked and counted
    // after clearBall has taken them out of the chain.
    engine::Ptr<BallArray> run(BallArray::create());
    run->append(pivot);
    const int colour = pivot->type;
    int start = index;

    for (int i = index + 1; i < chain->count(); ++i) {
        Ball* ball = chain->at(i);
        if (!ball || ball->type != colour) break;
        run->append(ball);
    }
    // This loop also moves start down to the lowest index of the run. clearBall needs that index,
    // not the pivot's, to find the two balls beside the gap.
    for (int i = index - 1; i >= 0; --i) {
        Ball* ball = chain->at(i);
        if (!ball || ball->type != colour) break;
        run->append(ball);
        start = i;
        if (i == 0) {
            // A run that reaches back to the newest ball starts a new link.
            if (m_rules.linkEndsAtChainStart) m_linkCount = 0;
            break;
        }
    }

    // With allowClear false a long run is measured but stays on the track, and the call then
    // counts as one that removed nothing.
    if (run->count() >= 3 && allowClear) {
        clearBall(track, start, run.get());
        m_isShotCleared = true;
    } else if (m_rules.scoreTexts) {
        showPraiseWord(SpriteFactory::productPraiseWord(m_shotRemoved), pivot->getPosition());
    }
    // A shot whose ball joins the chain without removing anything breaks
    // the combo.
    if (!m_isShotCleared && !m_isLaserFlying) {
        // m_isShotCleared outlasts this call, so once a removal has set it, a later check that
        // finds a short run leaves the combo alone until the flag is reset.
        m_combCount = 0;
        onComboChanged();
    }
    return run->count();
}

// ---- removal and score ------------------------------------------------------------------

void ChainGameLayer::clearBall(const std::string& track, int startIndex, BallArray* run) {
    // Removes a run and settles all that follows from it: jump score, link score, combo, the gap,
    // then the skills. startIndex must be the run's lowest chain index and the run must be
    // contiguous, because the gap is later looked up at that index. A bomb re-enters this method
    // through bombSkill for its blast.
    BallArray* chain = chainOf(track);
    const int n = run ? run->count() : 0;
    // The run's first ball, taken before anything leaves the chain.
    engine::Ptr<Ball> first(chain ? chain->at(startIndex) : nullptr);
    if (!first && n > 0) {
        engine::log("[%s] run start %d of %s: no such ball", m_rules.layerName, startIndex, track.c_str());
        first = run->at(0);
    }
    const engine::Vec2 firstAt = first ? first->getPosition() : engine::Vec2();

    if (n >= 1) {
        for (Ball* ball : *run) {
            countRemovedBall(ball);
            // Stops the ball's movement before removeJumpBubble starts the explosion; done
            // afterwards, it would cancel the explosion and the callback that takes the ball off
            // the map.
            ball->stopAllActions();
        }

        engine::Vec2 middle;
        int sumX = 0;
        int sumY = 0;
        const bool one = track == PATH_ONE;
        const int length = trackLength(one ? PATH_ONE : PATH_TWO);
        // The list holds its balls while they leave the chain.
        engine::Ptr<BallArray> balls(run);
        for (int j = 0; j < n; ++j) {
            Ball* ball = balls->at(j);
            // This is the middle of the list, not of the track: clearCheack lists the pivot, then
            // the balls ahead, then those behind. For three balls it is entry 1. The test comes
            // before the scoring one because a run of one ball meets both in the same pass.
            if (j == n / 2) middle = ball->getPosition();
            if (j == n - 1) {
                if (m_rules.scoreTexts) {
                    showScore(jumpScore(n), middle);
                } else {
                    addToScore(jumpScore(n));
                }
            }
            removeJumpBubble(track, ball);
            // The remaining-score show of a cleared level starts where the
            // last ball of the last removal stood.
            (one ? m_restIndexOne : m_restIndexTwo) = ball->pathIndex;
            (one ? m_restLengthOne : m_restLengthTwo) = length - ball->pathIndex;
            // The running sum is cut to a whole number at each step: 10.6 and 10.6 add up to 20,
            // not 21. The burst is then placed at the whole-number average of these sums.
            sumX = static_cast<int>(static_cast<float>(sumX) + ball->mX);
            sumY = static_cast<int>(static_cast<float>(sumY) + ball->mY);
        }

        const int colour = first ? first->type : BUBBLE_TYPE_A;
        // The run's first ball picks the burst: a colour has its own particle system at type minus
        // one, while other types share m_ringParticle.
        engine::ParticleSystem* burst = isColour(colour) ? m_ringParticles[static_cast<size_t>(colour - 1)] : m_ringParticle;
        if (burst) {
            burst->setPosition(static_cast<float>(sumX / n), static_cast<float>(sumY / n));
            burst->resetSystem();
        }

        // The count is read before this removal raises it. The first removal sees 0 and gets no
        // link score; the next sees 1, plays the first link sound and scores linkScore(1). Blasts
        // are left out, as the bomb flag is up while they are removed.
        if (m_linkCount >= 1 && !m_isBombSkill) {
            // A further removal caused by the same shot.
            switch (m_linkCount) {
                case 1: AudioManager::playComb1(); break;
                case 2: AudioManager::playComb2(); break;
                case 3: AudioManager::playComb3(); break;
                default: AudioManager::playComb4(); break;
            }
            const int link = linkScore(m_linkCount);
            if (m_rules.scoreTexts)
                showLinkScore(link, m_rules.clampScoreTexts
                                        ? engine::Vec2(static_cast<float>(clampTextX(firstAt.x, 170, 180)),
                                                       static_cast<float>(static_cast<int>(firstAt.y)))
                                        : firstAt);
            addToScore(link);
            reportScore(middle);
        }

        // The old count decides whether a combo is due, the raised one how much it is worth. With
        // comboAfter at 2, the third removal without a break has before at 2, so k is 1 and the
        // score is comboScore(1).
        const int before = m_combCount;
        m_combCount += 1;
        onComboChanged();
        if (before >= m_rules.comboAfter) {
            const int k = m_combCount - m_rules.comboAfter;
            if (m_statisticsData) {
                m_statisticsData->setBestCombCount(k);
                m_statisticsData->combCount += 1;
            }
            const int combo = comboScore(m_combCount - 2);
            const float drop = static_cast<float>(m_rules.comboTextDrop);
            showCombScore(combo, m_rules.clampScoreTexts
                                     ? engine::Vec2(static_cast<float>(clampTextX(firstAt.x, 190, 200)),
                                                    static_cast<float>(static_cast<int>(firstAt.y)) - drop)
                                     : engine::Vec2(firstAt.x, firstAt.y - drop));
            addToScore(combo);
            reportScore(engine::Vec2(middle.x, middle.y - 50.f));
        }

        // A bomb's blast raises the combo count but not the link count, so it does not pass for a
        // further link of the shot.
        if (!m_isBombSkill) {
            m_linkCount += 1;
            if (m_statisticsData && m_rules.linkRaisesBestCombo) {
                m_statisticsData->setBestCombCount(m_linkCount);
                m_statisticsData->combCount += 1;
            } else if (m_statisticsData) {
                m_statisticsData->setBestLinkCount(m_linkCount);
                m_statisticsData->linkCount += 1;
            }
        }
    }

    // Adds up over removals, so the praise word reflects the running total and not just the latest
    // run.
    m_shotRemoved += n;
    if (m_statisticsData) m_statisticsData->clearBubbleCount += n;
    if (n > 0) onRunRemoved(track, n);

    // The two balls now on either side of the gap: same colour, and the gap
    // closes (the ends that meet may form the next run).
    Ball* behind = chain ? chain->at(startIndex - 1) : nullptr;
    // The run has already left the chain, so its old start index now belongs to the ball that
    // stood ahead of it. After removing balls 4 to 6, index 3 is behind the gap and the former
    // ball 7 sits at index 4. A gap at the chain's start has nothing behind it and is ruled out by
    // startIndex >= 1.
    Ball* ahead = chain ? chain->at(startIndex) : nullptr;
    if (startIndex >= 1 && behind && ahead && behind->type == ahead->type) {
        addToBallAttracted(track, ahead);
    } else if (!m_isLaserShowing && first && m_rules.scoreTexts) {
        showPraiseWord(SpriteFactory::productPraiseWord(m_shotRemoved), firstAt);
    }

    // hasBombBall raises m_isBombSkill when it finds a bomb, so the inner test is reached just
    // when this run holds none; a raised flag there comes from an enclosing blast. Further links
    // have played their own sound above and are kept out by the count, which is already 1 after a
    // first removal.
    if (!hasBombBall(run) && m_linkCount <= 1) {
        if (m_isBombSkill) {
            AudioManager::playBomb();
        } else {
            AudioManager::playComb0();
        }
    }
    // Lowers the flag so that later removals count as links again. The bomb check further down
    // raises it anew for this run's own blast.
    m_isBombSkill = false;

    // The skills are read from run, which still holds the balls that have left the chain. Stop is
    // handled before back, so when a run holds both, the back driver is scheduled after the roll
    // driver was stopped.
    if (hasStopBall(run)) stopSkill(track);
    if (hasBackBall(run)) {
        AudioManager::playPropBack();
        stopAllBallActions(track);
        if (track == PATH_ONE) {
            // Each track has its own tick count and back driver, so the two tracks can roll back
            // independently. hasBackBall has already raised the shared m_isBackSkill, which
            // checkStar reads when the tracks are empty.
            m_backSkillTicksOne = m_rules.backSkillTicks;
            schedule(&ChainGameLayer::backSkillPathOne);
        } else {
            m_backSkillTicksTwo = m_rules.backSkillTicks;
            schedule(&ChainGameLayer::backSkillPathTwo);
        }
    }
    // The blast is removed in full inside this call, including the skills of its own balls, before
    // the slow and laser skills of the present run are looked at.
    if (hasBombBall(run)) bombSkill(track, engine::Vec2(), startIndex);
    if (hasSlowlyBall(run)) slowSkill(track);
    if (hasLaserBall(run)) m_isLaserSkill = true;
    // A colour ball (hasColorBall) has no further effect here.
}

void ChainGameLayer::removeJumpBubble(const std::string& track, Ball* ball) {
    // The ball leaves the chain at once, so matching no longer sees it, but its sprite stays on
    // the map until the explosion ends and deleJumpFinsihed detaches it.
    if (!ball) return;
    // Keeps the ball alive to the end of the method: without an explosion it is taken off its node
    // first and off the chain afterwards.
    engine::Ptr<Ball> keep(ball);
    engine::Animate* explode = nullptr;
    if (isColour(ball->type)) {
        engine::Animation* animation = engine::Context::current().animations().animationByName(
            std::string("bubble_") + colourLetter(ball->type) + "_explode");
        explode = animation ? engine::Animate::create(animation) : nullptr;
    }
    if (explode) {
        ball->runAction(engine::Sequence::create(
            explode, engine::CallFuncN::create([this](engine::Node* node) { deleJumpFinsihed(node); })));
    } else {
        // No explosion to show (a laser ball, or a missing animation): the
        // ball goes at once rather than staying on the map.
        deleJumpFinsihed(ball);
    }
    if (BallArray* chain = chainOf(track)) chain->removeObject(ball);
}

void ChainGameLayer::deleJumpFinsihed(engine::Node* node) {
    auto* ball = dynamic_cast<Ball*>(node);
    if (!ball) return;
    ball->stopAllActions();
    ball->removeFromNode(m_ballBatch, true);
}

bool ChainGameLayer::hasStopBall(BallArray* run) { return runHasSkill(run, SKILL_STOP); }

bool ChainGameLayer::hasBackBall(BallArray* run) {
    // Not a plain query: finding a back ball also raises m_isBackSkill. The flag is left as it was
    // when none is found.
    if (!runHasSkill(run, SKILL_BACK)) return false;
    m_isBackSkill = true;
    return true;
}

bool ChainGameLayer::hasBombBall(BallArray* run) {
    // Also raises m_isBombSkill on a find, which makes the order of the calls in clearBall matter:
    // each call that finds a bomb puts the flag up again.
    if (!runHasSkill(run, SKILL_BOMB)) return false;
    m_isBombSkill = true;
    return true;
}

bool ChainGameLayer::hasSlowlyBall(BallArray* run) { return runHasSkill(run, SKILL_SLOW); }

bool ChainGameLayer::hasLaserBall(BallArray* run) { return runHasSkill(run, SKILL_LASER); }

bool ChainGameLayer::hasColorBall(BallArray* run) { return runHasSkill(run, SKILL_COLOR); }

// ---- skills ------------------------------------------------------------------------------

void ChainGameLayer::armSkillEnd(const std::string& track, bool stop) {
    // A stop ends through the restore callbacks and a slow-down through the recover ones, with a
    // separate pair per track. A name other than PATH_ONE is treated as the second track.
    if (track == PATH_ONE) {
        if (stop) {
            scheduleOnce(&ChainGameLayer::restorePathOneSpeed, m_rules.skillSeconds);
        } else {
            scheduleOnce(&ChainGameLayer::recoverPathOneSpeed, m_rules.skillSeconds);
        }
    } else if (stop) {
        scheduleOnce(&ChainGameLayer::restorePathTwoSpeed, m_rules.skillSeconds);
    } else {
        scheduleOnce(&ChainGameLayer::recoverPathTwoSpeed, m_rules.skillSeconds);
    }
}

void ChainGameLayer::stopSkill(const std::string& track) {
    if (m_isCleared) return;
    // One flag serves both tracks. While it is up, checkStar may declare an emptied level cleared,
    // and updateFastFeed does not begin a fast feed.
    m_isStopSkill = true;
    stopSagaRollDriver(track);
    armSkillEnd(track, true);
    stopAllBallActions(track);
}

void ChainGameLayer::slowSkill(const std::string& track) {
    if (m_isCleared) return;
    AudioManager::playPropStop();
    m_isSlowSkill = true;
    // The slow pace takes over whatever drove the track, a stop included.
    if (trackOf(track)) {
        // The track's speed is a tick interval in milliseconds, so doubling it halves the pace: a
        // speed of 30 gives a driver interval of 0.06 seconds.
        const int speed = track == PATH_ONE ? m_speedOne : m_speedTwo;
        scheduleRollDriver(track, static_cast<float>(2 * speed) / 1000.f, true);
    }
    armSkillEnd(track, false);
}

void ChainGameLayer::bombSkill(const std::string& track, const engine::Vec2&, int startIndex) {
    BallArray* chain = chainOf(track);
    // The removed run held the lead ball: nothing ahead of the gap to blast.
    if (!chain || startIndex < 0 || startIndex >= chain->count()) return;
    // clearBall has already removed the bomb's run, so startIndex now names the ball just ahead of
    // the gap. Its path index is the centre from which both distances are measured.
    const int e = chain->at(startIndex)->pathIndex;
    engine::Ptr<BallArray> blast(BallArray::create());
    for (int i = startIndex; i < chain->count(); ++i) {
        Ball* ball = chain->at(i);
        // Stops at the first ball out of reach instead of skipping it, which keeps the blast
        // contiguous as clearBall requires. With e at 300 and blastAhead at 100, a ball at path
        // index 400 is still hit and one at 401 ends the loop.
        if (!ball || ball->pathIndex - e > m_rules.blastAhead) break;
        blast->append(ball);
    }
    int blastStart = startIndex;
    for (int i = startIndex - 1; i >= 0; --i) {
        Ball* ball = chain->at(i);
        if (!ball || e - ball->pathIndex > m_rules.blastBehind) break;
        blast->append(ball);
        blastStart = i;
    }
    // The caller raised m_isBombSkill through hasBombBall, so this removal scores no link. A bomb
    // caught in the blast sets off its own in turn; the chain shrinks with every round, so the
    // recursion ends.
    clearBall(track, blastStart, blast.get());
}

// ---- the laser beam --------------------------------------------------------------------------

void ChainGameLayer::showLaser(engine::Sprite* beam) {
    if (!beam) return;
    std::vector<std::string> tracks;
    // The names are copied first, so the removals below do not run inside an iteration over
    // m_pathBalls.
    for (const auto& entry : m_pathBalls) tracks.push_back(entry.first);
    for (const std::string& track : tracks) {
        stopAllBallActions(track);
        BallArray* chain = chainOf(track);
        if (!chain) continue;
        // Each track's hits on their own: a ball explodes and scores once.
        engine::Ptr<BallArray> hits(BallArray::create());
        // Has no other bound than the null ball, so it relies on at() giving null past the end.
        // Hits are gathered first and removed later, because removing them here would shift the
        // indices still to be visited.
        for (int i = 0;; ++i) {
            Ball* ball = chain->at(i);
            if (!ball) break;
            if (IntersectionUtil::IsNodeOverlapsToNode(beam, ball)) hits->append(ball);
        }
        if (hits->empty()) continue;

        // The praise word goes midway between the first and last hit: (100, 200) and (140, 260)
        // give (120, 230).
        const engine::Vec2 a = hits->first()->getPosition();
        const engine::Vec2 b = hits->last()->getPosition();
        for (Ball* ball : *hits) chain->removeObject(ball);
        removeLaserArray(hits.get());
        if (engine::Sprite* praise = SpriteFactory::productPraiseWord(hits->count())) {
            praise->setPosition((a.x + b.x) / 2.f, (a.y + b.y) / 2.f);
            addChild(praise, 25);
            showLaserScore(praise, hits->count());
        }
        // The beam can leave several gaps, so the whole chain is scanned, unlike in clearBall,
        // which knows its one gap. With a spacing of 40, equal neighbours 46 apart are attracted
        // and those 45 apart are not. An empty chain skips the loop.
        for (int i = 0; i + 1 < chain->count(); ++i) {
            Ball* one = chain->at(i);
            Ball* two = chain->at(i + 1);
            if (one->type == two->type && two->pathIndex - one->pathIndex > m_ballSpacing + 5) {
                addToBallAttracted(track, two);
            }
        }
    }
}

void ChainGameLayer::removeLaserArray(BallArray* hits) {
    // Expects showLaser to have taken the hits out of the chain already; this part counts them and
    // plays their explosions. It does not go through clearBall, so the link, combo and skill steps
    // there do not run for these balls.
    if (!hits) return;
    for (Ball* ball : *hits) {
        countRemovedBall(ball);
        engine::Animation* animation =
            isColour(ball->type) ? engine::Context::current().animations().animationByName(
                                       std::string("bubble_") + colourLetter(ball->type) + "_explode")
                                 : nullptr;
        engine::Animate* explode = animation ? engine::Animate::create(animation) : nullptr;
        if (explode) {
            ball->runAction(engine::Sequence::create(
                explode, engine::CallFuncN::create([this](engine::Node* node) { deleJumpFinsihed(node); })));
        } else {
            deleJumpFinsihed(ball);
        }
    }
}

void ChainGameLayer::showLaserScore(engine::Sprite* praise, int hits) {
    if (!praise) return;
    const int points = m_rules.laserHitPoints * hits;
    char text[32];
    std::snprintf(text, sizeof text, "+%u", static_cast<unsigned>(points));
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, AssetsHelper::FONT_COMB ? AssetsHelper::FONT_COMB : "");
    if (label) {
        const engine::Size& size = praise->getContentSize();
        // The label is a child of the praise sprite, so these are the sprite's own coordinates:
        // centred across its width and half its height below its lower edge. It moves, scales and
        // disappears together with the word.
        label->setPosition(size.width * 0.5f, -size.height * 0.5f);
        praise->addChild(label, m_rules.laserScoreLabelZ);
    }
    // The two fades last 2.0 seconds together, the same as the upward move, so the word is removed
    // when its motion is done. The growth and its reverse take 0.8 seconds and bring it back to
    // its starting scale.
    praise->runAction(engine::Sequence::create(
        engine::FadeIn::create(0.4f), engine::FadeOut::create(1.6f),
        engine::CallFuncN::create([this](engine::Node* node) { spmFinishedByShowLaserScore(node); })));
    engine::ScaleBy* grow = engine::ScaleBy::create(0.4f, 1.5f);
    praise->runAction(engine::Sequence::create(grow, grow->reverse()));
    praise->runAction(engine::MoveBy::create(2.0f, engine::Vec2(0.f, 35.f)));
    addToScore(points);
    reportScore(praise->getPosition());
}

void ChainGameLayer::spmFinishedByShowLaserScore(engine::Node* praise) {
    if (praise) praise->removeFromParent(true);
}

void ChainGameLayer::removeLaserFinish(engine::Node* beam) {
    if (beam) {
        beam->stopAllActions();
        beam->removeFromParent(true);
    }
    if (m_laserBall) {
        m_laserBall->removeFromParent(true);
        m_laserBall.reset();
    }
    // Lowering the flag lets checkStar show the current ball again, which it keeps hidden while
    // the beam is on.
    m_isLaserShowing = false;
}

void ChainGameLayer::laserSkill(const PathFlagPoint& hit, Ball*) {
    BallArray* chain = chainOf(hit.pathName);
    // The index in hit must still match the chain, since the ball is looked up again here. If none
    // is found, the sound has played but nothing is removed or counted.
    Ball* ball = chain ? chain->at(hit.ballIndex) : nullptr;
    AudioManager::playBomb();
    if (!ball) return;
    m_laserHitPosition = ball->getPosition();
    removeJumpBubble(hit.pathName, ball);
    m_laserRemoved += 1;
}

// ---- look-ups ----------------------------------------------------------------------------------

Ball* ChainGameLayer::getBallFromIndex(const std::string& track, int index) const {
    BallArray* chain = chainOf(track);
    return chain ? chain->at(index) : nullptr;
}

int ChainGameLayer::getPositionByObject(const std::string& track, Ball* ball) const {
    BallArray* chain = chainOf(track);
    return chain ? chain->indexOf(ball) : -1;
}

// ---- score -----------------------------------------------------------------------------------------

void ChainGameLayer::addToScore(long long points) {
    // Added in 64 bits so the sum cannot wrap before it is limited to the int range: 2147483600
    // plus 100 is held at 2147483647. onScoreAdded still receives the full points, not the part
    // that fitted.
    const long long total = static_cast<long long>(m_score) + points;
    m_score = total > INT_MAX ? INT_MAX : (total < INT_MIN ? INT_MIN : static_cast<int>(total));
    onScoreAdded(points);
}
