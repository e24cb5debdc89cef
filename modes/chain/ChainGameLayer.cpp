/*
 * Builds a play layer from a Level and a ChainRules value, and provides the pause clock and track
 * look-ups that the running game relies on. Set-up has a fixed order: initBatches supplies the
 * batch that holds the balls, layTracks the map and paths, initPlayPieces the parameters, effects,
 * shooter and first balls, and startPlay the scheduled callbacks. Tracks are known by the names
 * PATH_ONE and PATH_TWO, which key the path manager and the maps of chains, steps and drivers. A
 * level that lacks a needed part ends in initGameCantStartLayer.
 */
#include "modes/chain/ChainGameLayer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/AnimationFactory.h"
#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/GameModes.h"
#include "core/GameModule.h"
#include "core/GameUtils.h"
#include "core/Layout.h"
#include "core/SpriteHelper.h"
#include "core/U.h"
#include "engine/base/Log.h"
#include "engine/resources/Animation.h"
#include "engine/resources/AnimationCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ParticleBatchNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/services/Clock.h"
#include "model/MapWidget.h"
#include "model/PathFactoryRapid.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// Shortest track the layer can run: new balls appear at point 3, the exit
// hole stands 6 points before the end, and two touching balls must fit.
int minimumTrackLength() { return 2 * Layout::BALL_RADIUS + 6; }

// Valid for colours 1 to 7, which give a to g, the letters used in effect files and animation
// names.
char colourLetter(int colour) { return static_cast<char>('a' + colour - 1); }

engine::AnimationCache& animationCache() { return engine::Context::current().animations(); }

// w / 2 and h / 2 of a sprite's content size, each truncated to an integer
// first: the level files give top-left corners and the sprites are centred.
void halfSize(const engine::Node* node, int& halfW, int& halfH) {
    // A width of 45 gives 22, not 22.5, so centred sprites keep whole-number offsets.
    const engine::Size& size = node->getContentSize();
    halfW = static_cast<int>(size.width) / 2;
    halfH = static_cast<int>(size.height) / 2;
}

}  // namespace

// The shooter starts at a quarter turn, pi / 2. Both spacings start at one ball radius, and the
// layer begins in the roll-in phase.
ChainGameLayer::ChainGameLayer(const ChainRules& rules)
    : m_rules(rules),
      m_shooterAngle(kPi / 2.f),
      m_ballSpacing(Layout::BALL_RADIUS),
      m_feedSpacing(Layout::BALL_RADIUS) {
    m_shootBalls = BallArray::create();
    m_insertingBalls = BallArray::create();
    setIsRollIn(true);
}

ChainGameLayer::~ChainGameLayer() {
    // The balls leave the batch while the arrays below still hold them.
    if (m_ballBatch) m_ballBatch->removeAllChildren(true);
    m_pathBalls.clear();
    m_pushPairs.clear();
    m_attractedBalls.clear();
    m_backIndexes.clear();
    m_pathSteps.clear();
}

// ---- set-up -------------------------------------------------------------------

bool ChainGameLayer::initBatches(Level* level) {
    m_level = level;
    m_ballBatch = AssetsHelper::getSBN();
    if (!m_ballBatch) {
        // Without the ball sheet nothing of the level can be shown.
        engine::log("[%s] no ball batch; the level cannot start", m_rules.layerName);
        initGameCantStartLayer();
        return false;
    }
    addChild(m_ballBatch, m_rules.ballBatchZ);
    m_particleBatch = engine::ParticleBatchNode::create(m_rules.particleCapacity);
    addChild(m_particleBatch, 25);
    return true;
}

// A null level is named 0, which keeps the log lines usable.
std::string ChainGameLayer::openedLevelName(Level* level) const { return std::to_string(level ? level->getId() : 0); }

// The map goes first because initPath reads m_isSingleTexture, which initMap sets. When the
// shooter point is missing, the path step is skipped and the warning stands on the finished map.
void ChainGameLayer::layTracks(Level* level) {
    initMap(level);
    if (level->getShooter().empty()) {
        // The shooter stands on the level's first shooter point.
        engine::log("[%s] level %s has no shooter point; it cannot start", m_rules.layerName,
                    openedLevelName(level).c_str());
        initGameCantStartLayer();
        return;
    }
    initPath(level->getPathId(), level->getReverse());
}

// The parameters must come first: initParticleEffect needs the speed for its rolling animations,
// and initShooter and initBall draw their colours from the level's probabilities.
void ChainGameLayer::initPlayPieces(Level* level) {
    initLevelParams(level);
    initParticleEffect();
    initShooter(level);
    initBall();
}

void ChainGameLayer::addHud(engine::Layer* hud) {
    if (!hud) return;
    hud->setPosition(0.f, 0.f);
    addChild(hud, 5);
}

void ChainGameLayer::startPlay() {
    // The statistics exist before the first scheduled callback can run.
    m_statisticsData = StatisticsData::make();
    schedulePlayCallbacks();
}

// Whichever end comes first counts: after a win or an earlier loss nothing happens. The flag is
// set before the pending scores are credited, so a repeated call during that step returns at once.
void ChainGameLayer::loseOnce() {
    if (m_isCleared || m_isFailed) return;
    m_isFailed = true;
    unschedule(&ChainGameLayer::checkStar);
    creditPendingScores();
}

// An empty slot counts as serving this layer; only a slot holding another layer refuses, with a
// log line.
bool ChainGameLayer::servesThis(const ChainGameLayer* slot) const {
    if (!slot || slot == this) return true;
    engine::log("[%s] level end of a layer the relay no longer serves", m_rules.layerName);
    return false;
}

// Both ball and star must exist. The burst is the one for the ball's colour; if its effect could
// not be loaded, the sound still plays.
void ChainGameLayer::starTaken(Ball* ball, const engine::Node* star) {
    AudioManager::playStar();
    stopTrail(ball);
    if (engine::ParticleSystem* burst = getClearParticle(ball->type)) {
        // Moved before the restart, so the particles start at the star and not where the last
        // burst took place.
        burst->setPosition(star->getPosition());
        burst->resetSystem();
    }
}

// Starts the callbacks that drive the level. Those without an interval run on every update; the
// exit animation runs once a second and the back step at the interval set by the rules.
void ChainGameLayer::schedulePlayCallbacks() {
    schedule(&ChainGameLayer::runMapExitAnimation, 1.0f);
    schedule(&ChainGameLayer::attractPath);
    schedule(&ChainGameLayer::cheackPushCollisionPath);
    schedule(&ChainGameLayer::shootBall);
    schedule(&ChainGameLayer::goBackSomeStepsPath, m_rules.backStepInterval);
    // The rules choose just the order in which these two are scheduled; both run either way.
    if (m_rules.checkBeforeCover) {
        schedule(&ChainGameLayer::checkStar);
        schedule(&ChainGameLayer::collision);
    } else {
        schedule(&ChainGameLayer::collision);
        schedule(&ChainGameLayer::checkStar);
    }
}

// Clears both end flags and copies the level's figures. A null level leaves everything as it was.
void ChainGameLayer::initLevelParams(Level* level) {
    if (!level) return;
    m_isCleared = false;
    m_isFailed = false;
    m_bubbleProbability = level->getBubbleProbability();
    m_skillProbability = level->getSkillProbability();
    // Both speeds start from the level's single value.
    setSpeedOne(level->getSpeed());
    setSpeedTwo(level->getSpeed());
    m_levelScore = level->getLevelScore();
}

void ChainGameLayer::initMap(Level* level) {
    for (const std::string& name : level->textures) {
        const std::string file = AssetsHelper::getGameFileName(name);
        // A texture whose file is not found is left out, but the flags below are still set from
        // the number of names.
        engine::Sprite* background = file.empty() ? nullptr : engine::Sprite::create(file);
        if (background) {
            background->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT));
            addChild(background, 1);
        }
        // With a single picture initPath later draws a path background over it. With two or more
        // the flag ends up false and no such background is made.
        if (level->textures.size() < 2) {
            m_isSingleTexture = true;
            // The map's colour index is the number after the first 12
            // characters of its picture's name.
            m_mapIndex = name.size() > 12 ? std::atoi(U::subString(name, 12, static_cast<int>(name.size())).c_str()) : 0;
        } else {
            m_isSingleTexture = false;
        }
    }

    if (engine::RefArray<MapNPC>* npcs = level->getMapNPC()) {
        for (MapNPC* npc : *npcs) {
            // The cover indices keep the decoration order even when a
            // picture is missing: the cover test indexes them by position.
            m_npcUpIndexes.push_back(npc->npc_up);
            m_npcDownIndexes.push_back(npc->npc_down);
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(npc->name);
            if (!sprite) continue;
            int hw = 0, hh = 0;
            halfSize(sprite, hw, hh);
            // Turns the top-left corner into the centre, with y growing upwards. A corner at 100,
            // 400 and a 45 by 31 picture give half sizes 22 and 15, so the centre is 122, 385.
            sprite->setPosition(npc->position.x + static_cast<float>(hw), npc->position.y - static_cast<float>(hh));
            sprite->setRotation(static_cast<float>(npc->angle));
            // Decorations are children of the ball batch, so their z of 20 is weighed against that
            // of the balls; widgets below go on the layer itself.
            m_ballBatch->addChild(sprite, 20);
        }
    }

    if (engine::RefArray<MapWidget>* widgets = level->getMapWidget()) {
        for (MapWidget* widget : *widgets) {
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(widget->name);
            if (!sprite) continue;
            int hw = 0, hh = 0;
            halfSize(sprite, hw, hh);
            sprite->setPosition(widget->position.x + static_cast<float>(hw), widget->position.y - static_cast<float>(hh));
            // The angle and flip from the level are used only when the rules ask for them.
            if (m_rules.widgetsTurnAndFlip) {
                sprite->setRotation(static_cast<float>(widget->angle));
                sprite->setFlipX(widget->flipX == 1);
            }
            addChild(sprite, 17);
        }
    }
}

// Loads the tracks, checks their length, and sets the start points, entrances and exits. Track one
// is required; track two may be missing or too short, and the level then runs with one.
void ChainGameLayer::initPath(const std::string& pathId, int reverse) {
    if (m_rules.trackLoadLogged) engine::log("%s::initPath start!!!!", m_rules.layerName);
    PathManager* manager = PathFactoryRapid::create(pathId);
    if (m_rules.trackLoadLogged) engine::log("%s::initPath end!!!!", m_rules.layerName);

    Path* one = manager ? manager->randomPath(PATH_ONE) : nullptr;
    if (one && one->points->count() < minimumTrackLength()) {
        engine::log("[%s] track %s of \"%s\" has %d points, fewer than %d", m_rules.layerName, PATH_ONE, pathId.c_str(),
                    one->points->count(), minimumTrackLength());
        // A track that is too short is treated like a missing one and leads to the same warning.
        one = nullptr;
    }
    if (!one) {
        initGameCantStartLayer();
        return;
    }
    if (Path* two = manager->randomPath(PATH_TWO); two && two->points->count() < minimumTrackLength()) {
        engine::log("[%s] track %s of \"%s\" has %d points, fewer than %d; left out", m_rules.layerName, PATH_TWO,
                    pathId.c_str(), two->points->count(), minimumTrackLength());
        // Erased from the map, so that later look-ups by name find no second track and the loops
        // below skip it.
        manager->pathMap.erase(PATH_TWO);
    }
    // Must come before the start and exit points are read below, otherwise entrance and exit would
    // stand at the wrong ends.
    if (reverse == 1) manager->reversePath();
    // Stored only once track one has passed its checks, so trackOf does not hand out tracks of a
    // refused level.
    m_pathManager = manager;

    // For example, a distance of 30 in steps of 4 leaves 2, so the newest ball would jump from 28
    // to 32 past the feed point. The level is logged but still starts.
    if ((m_feedSpacing - m_startIndex) % Layout::ROLL_IN_SPEED != 0) {
        // The roll-in feeds a ball when the newest one stands exactly on the
        // feed point; with this spacing it never would.
        engine::log("[%s] feed spacing %d is not reached in steps of %d", m_rules.layerName, m_feedSpacing,
                    Layout::ROLL_IN_SPEED);
    }

    // With a start index of 0 the entrance and the first ball stand on point 3.
    const int s = m_startIndex + 3;
    for (const char* name : {PATH_ONE, PATH_TWO}) {
        Path* track = m_pathManager->randomPath(name);
        if (!track) continue;
        const bool first = std::string(name) == PATH_ONE;
        const int count = track->points->count();
        PathPoint* start = track->get(s);
        if (first) {
            m_startPointOne = start->position;
            // Nine tenths of the balls that fit on track one, rounded down twice. If BALL_DISTANCE
            // were 40, 1000 points would give 25 balls, and 22.5 would become 22. Track two does
            // not change the figure.
            m_rollInCount = static_cast<int>(static_cast<float>(count / Layout::BALL_DISTANCE) * 0.9f);
        } else {
            m_startPointTwo = start->position;
        }
        m_backIndexes[name] = -1;
        m_pathSteps[name] = 1;

        if (engine::Sprite* entrance = engine::Sprite::createWithSpriteFrameName("game_enter.png")) {
            entrance->setPosition(start->position);
            entrance->setRotation(start->angle);
            addChild(entrance, 25);
        }
        engine::Sprite* exit = SpriteHelper::createWithAnimation(AnimationFactory::createDieAnimation());
        if (exit) {
            // The hole stands some points before the end, as the rules say; the length check above
            // makes sure the track reaches that far back.
            PathPoint* hole = track->get(count - m_rules.exitHoleFromEnd);
            exit->setPosition(hole->position);
            if (m_rules.exitHoleTurned) exit->setRotation(hole->angle + 180.f);
            // The tags 1 and 2 tell the exits of the two tracks apart.
            addChild(exit, 14, first ? 1 : 2);
        }
        (first ? m_exitOne : m_exitTwo) = exit;
    }

    if (m_isSingleTexture) {
        // Key points of both tracks are gathered first, so one call draws the background for all
        // of them.
        std::vector<engine::RefArray<KeyPoint>*> keyPoints;
        for (const char* name : {PATH_ONE, PATH_TWO}) {
            if (Path* track = m_pathManager->randomPath(name)) keyPoints.push_back(track->getKeyPoints());
        }
        initFullPathBgOnly2(keyPoints);
    }
}

// Creates the effects up front and keeps them stopped, so that play only has to move and restart
// them.
void ChainGameLayer::initParticleEffect() {
    // A file that cannot be loaded gives null, which is stored as it is; users of these effects
    // must test for it, as starTaken does.
    auto load = [this](const std::string& file) {
        engine::ParticleSystem* system = engine::ParticleSystem::create(file);
        if (!system) return system;
        addChild(system, 25);
        system->stopSystem();
        return system;
    };
    // Colours count from 1 and the array from 0: colour 3 is letter c at index 2.
    for (int c = 1; c <= 7; ++c) {
        engine::ParticleSystem* trail = load(std::string("effects/track_") + colourLetter(c) + ".plist");
        if (trail) trail->setPosition(100.f, 100.f);
        m_trackParticles[static_cast<size_t>(c - 1)] = trail;
    }
    m_laserParticle = load("effects/laser_track.plist");
    m_ringParticle = load(m_rules.otherBurstFile);
    for (int c = 1; c <= 7; ++c) {
        m_ringParticles[static_cast<size_t>(c - 1)] =
            load(std::string("effects/exploding_ring_") + colourLetter(c) + ".plist");
    }

    engine::AnimationCache& cache = animationCache();
    cache.addAnimation(AnimationFactory::createABubbleExplode(), "bubble_a_explode");
    cache.addAnimation(AnimationFactory::createBBubbleExplode(), "bubble_b_explode");
    cache.addAnimation(AnimationFactory::createCBubbleExplode(), "bubble_c_explode");
    cache.addAnimation(AnimationFactory::createDBubbleExplode(), "bubble_d_explode");
    cache.addAnimation(AnimationFactory::createEBubbleExplode(), "bubble_e_explode");
    cache.addAnimation(AnimationFactory::createFBubbleExplode(), "bubble_f_explode");
    cache.addAnimation(AnimationFactory::createGBubbleExplode(), "bubble_g_explode");
    // The speed is given in thousandths here: 40 becomes a factor of 0.04. It must already have
    // been set by initLevelParams.
    createAnimationCache(static_cast<float>(m_speedOne) / 1000.f);
}

// Registers forward and reverse rolling for the seven colours at the given speed factor. Names are
// put together from the colour letter, so colour 3 gives bubble_c_rotation and
// bubble_c_reverse_rotation.
void ChainGameLayer::createAnimationCache(float factor) {
    engine::AnimationCache& cache = animationCache();
    for (int c = 1; c <= 7; ++c) {
        cache.addAnimation(AnimationFactory::createBallRotate(static_cast<BubbleTypes>(c), factor),
                           std::string("bubble_") + colourLetter(c) + "_rotation");
    }
    for (int c = 1; c <= 7; ++c) {
        cache.addAnimation(AnimationFactory::createBallReverseRotate(static_cast<BubbleTypes>(c), factor),
                           std::string("bubble_") + colourLetter(c) + "_reverse_rotation");
    }
    cache.addAnimation(AnimationFactory::createLaserAnimation(), "laser_animation");
}

void ChainGameLayer::initShooter(Level* level) {
    const std::vector<engine::Vec2> points = level->getShooter();
    // Returning here leaves no shooter and no shooter balls; shooterPosition allows for that.
    if (points.empty()) return;
    const engine::Vec2 p = points.front();

    // The level's own picture needs both the rule and a named texture; otherwise one of four
    // common pictures is drawn at random.
    const bool ownFrame = m_rules.ownShooterFrame && !level->shooterTextures.empty();
    std::string frame;
    if (ownFrame) {
        frame = level->shooterTextures.front();
    } else {
        const int n = GameUtils::random(1, 4);
        char name[32];
        // The first picture's name carries no number, while 3 gives shooter3.png.
        if (n == 1) {
            std::snprintf(name, sizeof name, "shooter.png");
        } else {
            std::snprintf(name, sizeof name, "shooter%d.png", n);
        }
        frame = name;
    }
    m_shooter = engine::Sprite::createWithSpriteFrameName(frame);
    // A missing frame still gives a shooter to aim with; it draws nothing.
    if (!m_shooter) m_shooter = engine::Sprite::create();

    int hw = 0, hh = 0;
    halfSize(m_shooter, hw, hh);
    const engine::Vec2 at(p.x + static_cast<float>(hw), p.y - static_cast<float>(hh));
    if (!ownFrame) {
        // Each shooter point gets a base, although the shooter itself stands on the first. The
        // offset uses the shooter's half size, not the base's, so base and shooter share a centre.
        for (const engine::Vec2& q : points) {
            if (engine::Sprite* base = engine::Sprite::createWithSpriteFrameName("shooter_bg.png")) {
                base->setPosition(q.x + static_cast<float>(hw), q.y - static_cast<float>(hh));
                addChild(base, 17);
            }
        }
    }
    m_shooter->setPosition(at);
    addChild(m_shooter, 17);

    // The ball to shoot stands BALL_DISTANCE above the shooter's centre. The next one gets its own
    // distance and a scale, so the two can be told apart.
    m_currentBall = Ball::randomBall(static_cast<BubbleTypes>(drawLevelColor()), at.x,
                                     at.y + static_cast<float>(Layout::BALL_DISTANCE));
    m_currentBall->attachToNode(m_ballBatch, m_rules.ballZ);
    m_nextBall = Ball::randomBall(static_cast<BubbleTypes>(drawLevelColor()), at.x,
                                  at.y + static_cast<float>(Layout::NEXT_BALL_DISTANCE));
    m_nextBall->attachToNode(m_ballBatch, m_rules.ballZ);
    m_nextBall->setScale(m_nextBallScale);
}

// Puts one ball on each track as the start of its chain; a track that is missing is skipped.
void ChainGameLayer::initBall() {
    for (const char* name : {PATH_ONE, PATH_TWO}) {
        Path* track = trackOf(name);
        if (!track || track->points->count() < 1) continue;
        const engine::Vec2 start = std::string(name) == PATH_ONE ? m_startPointOne : m_startPointTwo;
        Ball* ball = Ball::randomBall(static_cast<BubbleTypes>(drawLevelColor()), start.x, start.y);
        ball->setPathPosition(start, m_startIndex);
        addBall(name, ball);
        ball->attachToNode(m_ballBatch, m_rules.ballZ);
    }
}

// Appends to the track's chain and makes the array on first use. An entry holding a null array
// counts as missing and is replaced.
void ChainGameLayer::addBall(const std::string& track, Ball* ball) {
    auto it = m_pathBalls.find(track);
    if (it == m_pathBalls.end() || !it->second) {
        engine::Ptr<BallArray> array(BallArray::create());
        array->append(ball);
        m_pathBalls[track] = array;
        return;
    }
    it->second->append(ball);
}

Ball* ChainGameLayer::createBallByProbalility(float x, float y) {
    return Ball::randomBall(static_cast<BubbleTypes>(drawLevelColor()), x, y);
}

// Draws 1 to 100 and takes the first range that contains the number. With ranges 1 to 60 for
// colour 2 and 61 to 100 for colour 5, a draw of 73 gives 5. A number in no range leaves 0, which
// becomes the first colour below.
int ChainGameLayer::drawLevelColor() const {
    const int r = GameUtils::random(1, 100);
    int colour = 0;
    if (m_bubbleProbability) {
        for (int i = 0; i < m_bubbleProbability->count(); ++i) {
            BubbleProbability* range = m_bubbleProbability->at(i);
            // A null entry ends the search, so ranges after it are not looked at.
            if (!range) break;
            if (range->isInRange(r)) {
                colour = range->getBubbleType();
                break;
            }
        }
    }
    // Only the seven colours roll on a track; anything else from a file
    // becomes the first colour.
    if (colour < BUBBLE_TYPE_A || colour > BUBBLE_TYPE_G) colour = BUBBLE_TYPE_A;
    return colour;
}

// ---- pause ------------------------------------------------------------------------

void ChainGameLayer::pausePlay() {
    // A second pause must not move m_pausedAt forward, or the time already spent paused would
    // count as play.
    if (m_isPlayPaused) return;
    // Noted before pause() acts on the layer, so that resumePlay knows which roll drivers to bring
    // back.
    m_driverWasRunning[PATH_ONE] = isScheduled(&ChainGameLayer::ballRollDriverPathOne);
    m_driverWasRunning[PATH_TWO] = isScheduled(&ChainGameLayer::ballRollDriverPathTwo);
    m_pausedAt = engine::steadySeconds();
    m_isPlayPaused = true;
    pause();
}

void ChainGameLayer::resumePlay() {
    if (!m_isPlayPaused) return;
    const int64_t now = engine::steadySeconds();
    // Only a positive span is added, so the paused total cannot shrink.
    if (now > m_pausedAt) m_pausedSeconds += now - m_pausedAt;
    m_isPlayPaused = false;
    resume();
    // A driver is scheduled again only if it ran before the pause, its interval is known and it is
    // not scheduled now. The last test keeps a driver that survived the pause from being scheduled
    // twice.
    for (const auto& [track, running] : m_driverWasRunning) {
        if (!running) continue;
        auto interval = m_driverIntervals.find(track);
        if (interval == m_driverIntervals.end()) continue;
        const bool scheduled = track == PATH_ONE ? isScheduled(&ChainGameLayer::ballRollDriverPathOne)
                                                 : isScheduled(&ChainGameLayer::ballRollDriverPathTwo);
        if (!scheduled) scheduleRollDriver(track, interval->second, false);
    }
    // Emptied so that the next pause starts from fresh notes.
    m_driverWasRunning.clear();
}

// A clock that stands still during a pause. Paused at 130 and resumed at 150, it reads 130 all
// through the pause and 140 when the steady clock shows 160. Only the difference between two
// readings has a meaning.
int64_t ChainGameLayer::getPlayClock() const {
    const int64_t now = m_isPlayPaused ? m_pausedAt : engine::steadySeconds();
    return now - m_pausedSeconds;
}

// ---- helpers shared by the mechanisms --------------------------------------------------

Path* ChainGameLayer::trackOf(const std::string& track) const {
    return m_pathManager ? m_pathManager->randomPath(track) : nullptr;
}

// 0 stands for a missing track, so index loops over it simply do not run.
int ChainGameLayer::trackLength(const std::string& track) const {
    Path* path = trackOf(track);
    return path && path->points ? path->points->count() : 0;
}

// Uses find, so asking about an unknown track adds no empty entry. The array still belongs to the
// map, and the pointer must not be kept beyond its entry.
ChainGameLayer::BallArray* ChainGameLayer::chainOf(const std::string& track) const {
    auto it = m_pathBalls.find(track);
    return it == m_pathBalls.end() ? nullptr : it->second.get();
}

// A missing track or point gives 0, 0, which cannot be told from a real point there; check the
// index first where that matters.
engine::Vec2 ChainGameLayer::pointAt(const std::string& track, int index) const {
    Path* path = trackOf(track);
    PathPoint* point = path ? path->get(index) : nullptr;
    return point ? point->position : engine::Vec2();
}

engine::Vec2 ChainGameLayer::shooterPosition() const {
    return m_shooter ? m_shooter->getPosition() : engine::Vec2();
}

// Takes the pictures off the batch but leaves the array filled, so the caller still has to drop
// the balls from it.
void ChainGameLayer::removeSpriteArray(BallArray* balls) {
    if (!balls || !m_ballBatch) return;
    for (Ball* ball : *balls) ball->removeFromNode(m_ballBatch, true);
}

// Shows the warning with a back button. The menu is a child of the warning, so its position counts
// from the warning's own origin, and backMenuOffsetY shifts it up or down.
void ChainGameLayer::showCantStartWarning(int backMenuOffsetY) {
    engine::Sprite* warning = engine::Sprite::createWithSpriteFrameName("game_warn.png");
    if (!warning) {
        engine::log("[%s] the cannot-start warning cannot be shown", m_rules.layerName);
        return;
    }
    warning->setPosition(static_cast<float>(Layout::LEVEL_LAYER_BG_X), static_cast<float>(Layout::LEVEL_LAYER_BG_Y));
    addChild(warning, 20);
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName("game_back_normal.png");
    engine::Sprite* selected = engine::Sprite::createWithSpriteFrameName("game_back_selected.png");
    // If either button picture is missing, the warning stays up without a button.
    if (!normal || !selected) return;
    auto* back = engine::MenuItemSprite::create(normal, selected, this, &ChainGameLayer::menuGoToMenuCallback);
    engine::Menu* menu = engine::Menu::create(back);
    menu->setPosition(static_cast<float>(Layout::HALF_WIDTH - 25), static_cast<float>(Layout::HALF_HEIGHT + backMenuOffsetY));
    warning->addChild(menu, 21);
}

void ChainGameLayer::menuGoToMenuCallback(engine::Object*) {
    // The module is ended before the director is told to stop.
    GameModule::end();
    engine::Context::current().director().end();
}
