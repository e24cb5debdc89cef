/*
 * Plays a game by itself on a headless driver. Each step() looks at the running scene, makes one
 * decision and sends it as touches through the driver. A PlayMode answers what differs between
 * game modes, while PlayerView reads the chain layer's state for the aiming code. start() or
 * attach() comes first, since they clear the result and pin the sources of chance. From then on
 * time passes through frames(), which keeps the frame count, the wall clock and the scene count in
 * step.
 */
#include "tests/support/ScriptedPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/AchivementManager.h"
#include "core/ArcadeAchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/GamePlatform.h"
#include "core/Layout.h"
#include "core/TextFactory.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Clock.h"
#include "model/Ball.h"
#include "model/BubbleTypes.h"
#include "model/Level.h"
#include "model/MapNPC.h"
#include "model/PathBgColorManager.h"
#include "modes/arcade/ArcadeSceneBridge.h"
#include "modes/challenge/GoalSceneBridge.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "modes/chain/ChainGameLayer.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleScene.h"
#include "modes/puzzle/PuzzleSceneBridge.h"
#include "tests/support/ServiceReset.h"

namespace testing_support {

namespace {

// The layer's state the player looks at, read the way a derived class may.
struct PlayerView : ChainGameLayer {
    // A derived class may name a protected member of its base only through itself, hence
    // &PlayerView::. The resulting pointer belongs to ChainGameLayer, so it can be applied to any
    // layer, and no PlayerView object is needed.
    static const TrackBalls& chains(const ChainGameLayer* l) { return l->*(&PlayerView::m_pathBalls); }
    static Ball* current(const ChainGameLayer* l) { return l->*(&PlayerView::m_currentBall); }
    static Ball* next(const ChainGameLayer* l) { return l->*(&PlayerView::m_nextBall); }
    static engine::Sprite* shooter(const ChainGameLayer* l) { return l->*(&PlayerView::m_shooter); }
    static Level* level(const ChainGameLayer* l) { return l->*(&PlayerView::m_level); }
    static bool rollingOut(const ChainGameLayer* l) { return l->*(&PlayerView::m_isRollOut); }
    static int lengthOf(const ChainGameLayer* l, const std::string& track) {
        return (l->*(&PlayerView::trackLength))(track);
    }
    static bool flying(const ChainGameLayer* l) {
        const engine::Ptr<BallArray>& balls = l->*(&PlayerView::m_shootBalls);
        return balls && !balls->empty();
    }
    // The list may hold tracks whose array is null or empty; one non-empty array is enough to say
    // that a gap is still closing.
    static bool closingGaps(const ChainGameLayer* l) {
        for (const auto& entry : l->*(&PlayerView::m_attractedBalls)) {
            if (entry.second && !entry.second->empty()) return true;
        }
        return false;
    }
    static const engine::Ptr<BallArray>& shots(const ChainGameLayer* l) { return l->*(&PlayerView::m_shootBalls); }
    // While one of these flags is set, step() lets a frame pass and sends no touch.
    static bool busy(const ChainGameLayer* l) {
        return l->*(&PlayerView::m_isShotLocked) || l->*(&PlayerView::m_isSwapping) ||
               l->*(&PlayerView::m_isLaserShowing);
    }
};

// touchPointToward keeps touches within this size, and wayOut measures its ways up to its edges.
constexpr float kWidth = 640.f;
constexpr float kHeight = 1136.f;
// Chain balls this close to the track start cannot be hit yet.
constexpr int kFirstHittableIndex = 12;
constexpr int kFramesPerSecond = 60;
constexpr float kBallDiameter = 48.f;
// A ball that hits moves into its chain over 0.16 s.
constexpr int kInsertFrames = 12;
// Below this many chain balls a wanted chain reaction seldom has the runs
// it needs: the player grows the chain first.
constexpr int kLinkBuildUp = 20;

// The index is a ball's pathIndex, not its place in the chain. Both ends of a range count: with
// npc_down 30 and npc_up 40, balls at 30 and 40 are covered and one at 41 is not. Without a level
// or its list nothing is covered.
bool covered(const Level* level, const std::string& track, int index) {
    if (!level || !level->getMapNPC()) return false;
    for (MapNPC* npc : *level->getMapNPC()) {
        if (npc->beCoveredPathName == track && index >= npc->npc_down && index <= npc->npc_up) return true;
    }
    return false;
}

// Needs the types from A to G to be consecutive. The 0 that reactionAt uses for a missing ball,
// and that step() passes to aimFor for any ball, has to lie outside this range.
bool isColour(int type) { return type >= BUBBLE_TYPE_A && type <= BUBBLE_TYPE_G; }

// The run of one colour through ball i meets, once removed, two balls of
// one colour.
bool bringsTogether(const ChainGameLayer::BallArray& balls, int i) {
    // Ball i must exist. The walks have no index tests and rely on at() giving null past either
    // end. In the chain A B B A with i = 1 the run is 1 to 2, and the two A balls around it make
    // the answer true.
    const int colour = balls.at(i)->type;
    int first = i, last = i;
    while (balls.at(first - 1) && balls.at(first - 1)->type == colour) --first;
    while (balls.at(last + 1) && balls.at(last + 1)->type == colour) ++last;
    const Ball* before = balls.at(first - 1);
    const Ball* after = balls.at(last + 1);
    return before && after && isColour(before->type) && before->type == after->type;
}

// How close a thrown-away ball may pass a chain ball: a hit is two radii
// away; the rest leaves room for the chain to move during the flight.
constexpr float kClearWay = 72.f;

// The removals a ball of colour shot beside ball i sets off: the run it
// makes, then each closing gap whose two ends together make a run of three
// (0 when the shot makes no run). Gaps already open in the chain are not
// looked at.
int reactionAt(const ChainGameLayer::BallArray& balls, int i, int colour) {
    const int n = balls.count();
    const auto typeAt = [&balls](int k) { return balls.at(k) ? balls.at(k)->type : 0; };
    // Ball i itself is counted as one of the colour without a test; aimFor checks its type before
    // it calls a filter.
    int first = i, last = i;
    while (first > 0 && typeAt(first - 1) == colour) --first;
    while (last + 1 < n && typeAt(last + 1) == colour) ++last;
    // The run holds last - first + 1 balls and the shot adds one, so two balls in the chain are
    // enough.
    if (last - first + 2 < 3) return 0;
    int removals = 1;
    int before = first - 1, after = last + 1;
    // For A A B B C C B A and a shot C, the C run goes first. The ends B B and B make three, then
    // A A and A make three, so the result is 3. Had the last ball been missing, the walk would
    // stop at 2.
    while (before >= 0 && after < n && isColour(typeAt(before)) && typeAt(before) == typeAt(after)) {
        const int c = typeAt(before);
        int a = before, b = after;
        while (a > 0 && typeAt(a - 1) == c) --a;
        while (b + 1 < n && typeAt(b + 1) == c) ++b;
        if ((before - a + 1) + (b - after + 1) < 3) break;
        ++removals;
        before = a - 1;
        after = b + 1;
    }
    return removals;
}

// A Puzzle play is one level, ended by its cleared or failed dialog.
class PuzzlePlayMode : public ScriptedPlay::PlayMode {
public:
    engine::Node* playScene(engine::Scene* running) const override {
        if (!running || running->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<PuzzleScene*>(running->getChildren()[0]);
    }
    ChainGameLayer* chainLayer(engine::Node* scene) const override { return of(scene)->getGameLayer(); }
    engine::Scene* makeScene() const override { return PuzzleScene::scene(); }
    bool inPlay(engine::Node* scene) const override {
        PuzzleScene* play = of(scene);
        return play->getGameState() == PuzzleScene::STATE_PLAYING && play->getGameLayer()->canStart();
    }
    ScriptedPlay::Outcome ended(engine::Node* scene) const override {
        PuzzleScene* play = of(scene);
        const int state = play->getGameState();
        if (state != PuzzleScene::STATE_CLEARED && state != PuzzleScene::STATE_FAILED)
            return ScriptedPlay::Outcome::Unfinished;
        // The dialog has popped in and done its work (the record, the
        // failed score).
        engine::Layer* dialog =
            state == PuzzleScene::STATE_CLEARED ? play->getLevelClearedLayer() : play->getLevelFailedLayer();
        // A dialog that is hidden, still scaling or still running an action leaves the play
        // Unfinished, so step() goes on running frames until it has settled.
        if (!dialog->isVisible() || dialog->getScale() != 1.f || dialog->runningActionCount() != 0)
            return ScriptedPlay::Outcome::Unfinished;
        return state == PuzzleScene::STATE_CLEARED ? ScriptedPlay::Outcome::Cleared : ScriptedPlay::Outcome::Failed;
    }
    int score(engine::Node* scene) const override { return of(scene)->getGameLayer()->getScore(); }
    // With false, step() ends the play as soon as its scene is gone and does not wait for another.
    bool spansScenes() const override { return false; }

private:
    // The cast is unchecked, so pass only a node that playScene has already tested.
    static PuzzleScene* of(engine::Node* scene) { return static_cast<PuzzleScene*>(scene); }
};

// Frames a run may spend between two play scenes (fades, the loading hop)
// before the player gives up.
constexpr int kMaxFramesBetweenScenes = 600;

}  // namespace

const ScriptedPlay::PlayMode& ScriptedPlay::puzzle() {
    // The mode holds no state, so one object serves all plays.
    static const PuzzlePlayMode mode;
    return mode;
}

// The added 1 makes seed 0 start the generator at 1. From 0 a xorshift generator would yield
// nothing but zeros.
ScriptedPlay::ScriptedPlay(engine::HeadlessDriver& driver, const Options& options, const PlayMode& mode)
    : m_driver(driver), m_options(options), m_mode(mode), m_aimDraw(options.seed * 2654435761u + 1u) {}

ScriptedPlay::Options ScriptedPlay::humanLike(unsigned seed) {
    Options options;
    options.seed = seed;
    options.framesPerShot = 48;  // 0.8 s
    options.swaps = false;
    options.aimErrorDegrees = 3.f;
    return options;
}

float ScriptedPlay::drawAimError() {
    if (m_options.aimErrorDegrees <= 0.f) return 0.f;
    // xorshift32: the same misses for the same seed on every platform.
    m_aimDraw ^= m_aimDraw << 13;
    m_aimDraw ^= m_aimDraw >> 17;
    m_aimDraw ^= m_aimDraw << 5;
    // The upper 24 bits fit a float exactly, so unit cannot round up to 1. With a limit of 3
    // degrees, a unit of 0.75 gives a miss of 1.5 and a unit of 0 gives -3.
    const float unit = static_cast<float>(m_aimDraw >> 8) / static_cast<float>(1u << 24);  // [0, 1)
    return (unit * 2.f - 1.f) * m_options.aimErrorDegrees;
}

void ScriptedPlay::prepareServices(engine::HeadlessDriver& driver, const std::string& packRoot) {
    (void)driver;
    // The words come from this pack's dictionary, the records from its store.
    resetGameServices();
    // The root is added before the two init calls, so that they run with the pack's files within
    // reach.
    engine::Context::current().files().addSearchRoot(packRoot, true);
    Layout::init();
    AssetsHelper::init();
}

void ScriptedPlay::releaseServices(engine::HeadlessDriver& driver) {
    // Pending call-backs hold their scene; stop them as a scene change would.
    if (engine::Scene* running = driver.director().getRunningScene()) running->cleanup();
    // The scenes go before the services are reset, so that anything a scene does while it is torn
    // down still finds them.
    driver.director().purge();
    resetGameServices();
}

// Ties the services to a scope: they are prepared here and released in the destructor, so the
// driver must live longer than this object.
ScriptedPlay::Services::Services(engine::HeadlessDriver& driver, const std::string& packRoot) : m_driver(driver) {
    prepareServices(driver, packRoot);
}

ScriptedPlay::Services::~Services() { releaseServices(m_driver); }

// Called at the beginning of each play. The aim generator is not touched here but seeded in the
// constructor, so repeating the same misses takes a new ScriptedPlay with the same seed.
void ScriptedPlay::pinChance() {
    std::srand(m_options.seed);
    engine::setWallClockOverride(m_options.clockStart);
    // The advert draw at a level's end comes from the system's random source;
    // a play must not depend on it.
    GamePlatform::setRandomSource([]() -> uint32_t { return 2u; });
    m_result = Result();
    // -1 means that no end has been seen; from 0 on it counts the frames since then.
    m_framesSinceEnd = -1;
    m_lastScene = 0;
    m_framesWithoutScene = 0;
}

bool ScriptedPlay::start() {
    pinChance();
    // Every play enters the same way, as the scene after another one: an
    // empty stand-in first, gone before the play scene comes.
    m_driver.runScene(engine::Scene::create());
    // Stepped through the driver and not through frames(), so this frame is missing from the
    // result's count.
    m_driver.step(1);
    m_driver.runScene(m_mode.makeScene());
    return playScene() != nullptr;
}

// For a play that is already on the screen: the same reset as start(), but the running scene
// stays. False means that the mode does not recognise it.
bool ScriptedPlay::attach() {
    pinChance();
    return playScene() != nullptr;
}

// Looked up anew on each call, because a scene may be replaced during a frame. Don't keep the
// pointer across a call to frames().
engine::Node* ScriptedPlay::playScene() const {
    return m_mode.playScene(m_driver.director().getRunningScene());
}

PuzzleScene* ScriptedPlay::scene() const { return dynamic_cast<PuzzleScene*>(playScene()); }

ChainGameLayer* ScriptedPlay::layer() const {
    engine::Node* play = playScene();
    return play ? m_mode.chainLayer(play) : nullptr;
}

void ScriptedPlay::wait(int n) { frames(n); }

// Counts each new scene once and forgets the end of the one before, so that a later scene waits
// for its own dialog.
void ScriptedPlay::noteScene(const engine::Node* play) {
    // By serial: a new scene may be given the address of the one it replaced.
    if (!play || play->serial() == m_lastScene) return;
    m_lastScene = play->serial();
    m_framesSinceEnd = -1;
    ++m_result.scenes;
}

void ScriptedPlay::frames(int n) {
    for (int i = 0; i < n; ++i) {
        m_driver.step(1);
        ++m_result.frames;
        // The remainder is taken from the whole play's count, not from this call's, so two calls
        // of 30 frames move the clock by a second just as one of 60 does.
        if (m_result.frames % kFramesPerSecond == 0) engine::advanceWallClock(1);
        if (m_options.afterFrame) m_options.afterFrame();
    }
    // A scene that came during these frames counts from now on.
    noteScene(playScene());
}

// Reduces the chains, the shooter's two balls, the shots in flight and the score to one number, so
// two plays can be compared frame by frame. Without a chain layer it is 0.
uint64_t ScriptedPlay::chainHash() const {
    const ChainGameLayer* chain = layer();
    if (!chain) return 0;
    // FNV-1a over the state's bytes, floats by their bits.
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    };
    auto mixInt = [&](int64_t v) { mix(&v, sizeof v); };
    auto mixBall = [&](const Ball* ball) {
        // An empty place adds -1, so it still leaves a mark in the hash.
        if (!ball) return mixInt(-1);
        mixInt(ball->type);
        mixInt(ball->getSkill());
        mixInt(ball->pathIndex);
        mix(&ball->mX, sizeof ball->mX);
        mix(&ball->mY, sizeof ball->mY);
        mixInt(ball->isVisible());
    };
    for (const auto& [track, balls] : PlayerView::chains(chain)) {
        mix(track.data(), track.size());
        // The count goes in before the balls and marks where a track's list ends, so a ball that
        // moves from one track to the next changes the input.
        mixInt(balls ? balls->count() : -1);
        if (balls)
            for (int i = 0; i < balls->count(); ++i) mixBall(balls->at(i));
    }
    mixBall(PlayerView::current(chain));
    mixBall(PlayerView::next(chain));
    if (const auto& shots = PlayerView::shots(chain)) {
        mixInt(shots->count());
        for (int i = 0; i < shots->count(); ++i) mixBall(shots->at(i));
    }
    mixInt(chain->getScore());
    return h;
}

// Finds the best chain ball to shoot at: the highest rank wins, and among equal ranks the one
// nearest to the shooter. A colour outside A to G stands for any ball. If found is still false, no
// ball passed the tests or there is no shooter.
ScriptedPlay::Aim ScriptedPlay::aimFor(int colour, const AimFilter& only) const {
    Aim best;
    const ChainGameLayer* chain = layer();
    engine::Sprite* shooter = chain ? PlayerView::shooter(chain) : nullptr;
    if (!shooter) return best;
    const engine::Vec2 p = shooter->getPosition();
    const Level* level = PlayerView::level(chain);
    const bool anyColour = !isColour(colour);
    // Every chain ball a shot could meet on its way.
    std::vector<engine::Vec2> obstacles;
    for (const auto& [track, balls] : PlayerView::chains(chain)) {
        if (!balls) continue;
        for (int i = 0; i < balls->count(); ++i) {
            Ball* ball = balls->at(i);
            // Balls near the track start are no targets below, but they are kept here because they
            // can still block a shot.
            if (ball && ball->isVisible() && !covered(level, track, ball->pathIndex)) obstacles.emplace_back(ball->mX, ball->mY);
        }
    }
    // A ball is in sight when no other ball lies across the straight way to it.
    auto inSight = [&](const engine::Vec2& target) {
        const engine::Vec2 way = target - p;
        const float length = way.length();
        if (length < 1.f) return true;
        const engine::Vec2 dir = way / length;
        for (const engine::Vec2& q : obstacles) {
            const engine::Vec2 to = q - p;
            const float along = to.x * dir.x + to.y * dir.y;
            // Skips balls behind the shooter and those from 24 units before the target onward. The
            // target is itself in the list and would otherwise block the way to itself.
            if (along <= 0.f || along >= length - kBallDiameter * 0.5f) continue;
            // As dir has length one, the cross product is the ball's distance from the line. Below
            // 43.2 units (48 * 0.9) it blocks the way.
            const float across = std::fabs(to.x * dir.y - to.y * dir.x);
            if (across < kBallDiameter * 0.9f) return false;
        }
        return true;
    };
    // The patient player's runs go first to the track whose chain is
    // nearest its exit (of two or more tracks).
    const std::string urgent = m_options.patient ? nearestToExit(chain) : std::string();
    for (const auto& [track, balls] : PlayerView::chains(chain)) {
        if (!balls) continue;
        const int n = balls->count();
        for (int i = 0; i < n; ++i) {
            Ball* ball = balls->at(i);
            if (!ball || !ball->isVisible() || ball->pathIndex < kFirstHittableIndex) continue;
            if (covered(level, track, ball->pathIndex)) continue;
            if (!anyColour && ball->type != colour) continue;
            if (only && !only(*balls, i)) continue;
            int quality = 0;
            if (!anyColour) {
                Ball* before = balls->at(i - 1);
                Ball* after = balls->at(i + 1);
                const bool pair = (before && before->type == colour) || (after && after->type == colour);
                // 1 is a lone ball of the colour, 2 has a neighbour of its colour, so the shot
                // makes three, and 3 also brings two equal balls together behind the run. A shot
                // at any ball stays at 0.
                quality = pair ? 2 : 1;
                if (pair && m_options.patient && bringsTogether(*balls, i)) quality = 3;
            }
            // The 10 puts a run on the urgent track above those elsewhere: quality 2 there ranks
            // 12, while quality 3 on another track ranks 3. Shots that make no run get no bonus.
            const int rank = quality + (quality >= 2 && track == urgent ? 10 : 0);
            if (!inSight(engine::Vec2(ball->mX, ball->mY))) continue;
            const float d = engine::Vec2(ball->mX, ball->mY).distance(p);
            if (!best.found || rank > best.rank || (rank == best.rank && d < best.distance)) {
                best.found = true;
                best.quality = quality;
                best.rank = rank;
                best.distance = d;
                best.x = ball->mX;
                best.y = ball->mY;
            }
        }
    }
    return best;
}

// Finds a point on the line from the shooter through (x, y) where a finger can let go without
// hitting a control. It needs a running layer with a shooter. On false, tx and ty are unchanged.
bool ScriptedPlay::touchPointToward(float x, float y, float& tx, float& ty) const {
    const ChainGameLayer* chain = layer();
    engine::Sprite* shooter = PlayerView::shooter(chain);
    const engine::Vec2 p = shooter->getPosition();
    const engine::Size size = shooter->getContentSize();
    const engine::Vec2 to(x - p.x, y - p.y);
    const float length = std::sqrt(to.x * to.x + to.y * to.y);
    if (length < 1.f) return false;
    const engine::Vec2 dir = to / length;

    // Boxes a touch end must avoid: every shooter point (a touch there moves
    // the shooter), the shooter itself (it swaps) and the pause button's
    // corner.
    std::vector<engine::Rect> avoid;
    const float margin = 12.f;
    for (const engine::Vec2& q : PlayerView::level(chain)->getShooter()) {
        // The box of a shooter point reaches from the point to higher x and lower y, whereas the
        // shooter's own position is the middle of its box.
        avoid.emplace_back(q.x - margin, q.y - size.height - margin, size.width + 2 * margin, size.height + 2 * margin);
    }
    avoid.emplace_back(p.x - size.width / 2 - margin, p.y - size.height / 2 - margin, size.width + 2 * margin,
                       size.height + 2 * margin);
    avoid.emplace_back(kWidth - 140.f, 0.f, 140.f, 200.f);

    // Tried in this order, the target itself first. For a target 400 units away that means 400,
    // 300, 500 and then the fixed distances, until one lies on the screen and outside the boxes.
    for (float reach : {length, length * 0.75f, length * 1.25f, 160.f, 240.f, 360.f, 520.f, 700.f, 900.f}) {
        const engine::Vec2 at = p + dir * reach;
        if (at.x < 1.f || at.y < 1.f || at.x > kWidth - 1.f || at.y > kHeight - 1.f) continue;
        bool free = true;
        for (const engine::Rect& box : avoid) free = free && !box.containsPoint(at);
        if (!free) continue;
        tx = at.x;
        ty = at.y;
        return true;
    }
    return false;
}

void ScriptedPlay::shootAt(float x, float y) {
    // Drawn before a touch point is looked for, so a call that finds none still uses up one
    // number.
    const float miss = drawAimError();
    if (miss != 0.f) {
        // Turn the aim point about the shooter.
        const engine::Vec2 p = PlayerView::shooter(layer())->getPosition();
        const float a = miss * 3.14159265f / 180.f;
        const float dx = x - p.x, dy = y - p.y;
        // Turning keeps the distance to the shooter. A miss of 3 degrees at 600 units moves the
        // aim point by about 31 units, more than half a ball.
        x = p.x + dx * std::cos(a) - dy * std::sin(a);
        y = p.y + dx * std::sin(a) + dy * std::cos(a);
    }
    float tx = 0.f, ty = 0.f;
    // Without a touch point nothing is sent, no frame runs and no shot is counted.
    if (!touchPointToward(x, y, tx, ty)) return;
    m_driver.touchBegan({tx, ty});
    m_driver.touchMoved({tx, ty});
    // The press lasts one frame and the release takes another. Callers therefore wait
    // framesPerShot - 2 afterwards: with 48 frames per shot, 46 remain.
    frames(1);
    m_driver.touchEnded({tx, ty});
    frames(1);
    ++m_result.shots;
}

// Makes one decision and runs the frames that belong to it; false means that the play is over. The
// order of the checks matters: the time limit, the scene, an ended play and an awaited tap come
// before the chain layer is asked for a shot.
bool ScriptedPlay::step() {
    // Stopping here leaves the outcome and the score as pinChance set them. A limit of 90 seconds
    // is 5400 frames.
    if (static_cast<float>(m_result.frames) >= m_options.maxSeconds * kFramesPerSecond) return false;
    engine::Node* play = playScene();
    if (!play) {
        // A run waits through the fades and the hop for its next scene.
        if (!m_mode.spansScenes() || m_framesWithoutScene >= kMaxFramesBetweenScenes) return false;
        ++m_framesWithoutScene;
        frames(1);
        return true;
    }
    // Starting anew at each scene makes the limit of 600 frames, ten seconds, hold for one gap and
    // not for the whole run.
    m_framesWithoutScene = 0;
    noteScene(play);

    const Outcome outcome = m_mode.ended(play);
    if (outcome != Outcome::Unfinished) {
        // The play has ended: a second more after its dialog's work.
        if (m_framesSinceEnd < 0) m_framesSinceEnd = 0;
        // Each call adds one frame, so the outcome and the score are read 60 frames after the end
        // was first seen.
        if (m_framesSinceEnd >= kFramesPerSecond) {
            m_result.outcome = outcome;
            m_result.score = m_mode.score(play);
            return false;
        }
        frames(1);
        ++m_framesSinceEnd;
        return true;
    }

    float tapX = 0.f, tapY = 0.f;
    if (m_mode.waitsForTap(play, tapX, tapY)) {
        frames(kFramesPerSecond);
        m_driver.tap({tapX, tapY});
        frames(1);
        return true;
    }

    ChainGameLayer* layer = m_mode.chainLayer(play);
    // A negative value means that no roll-out has been seen yet, so only the first one is
    // recorded: at frame 90 it is 1.5.
    if (m_result.exitSeconds < 0.f && PlayerView::rollingOut(layer))
        m_result.exitSeconds = static_cast<float>(m_result.frames) / kFramesPerSecond;
    if (!m_options.shoot || !m_mode.inPlay(play) || layer->getIsRollIn() || PlayerView::busy(layer)) {
        frames(1);
        return true;
    }

    Ball* current = PlayerView::current(layer);
    Ball* next = PlayerView::next(layer);
    if (!current) {
        frames(1);
        return true;
    }
    if (!m_options.aim) {
        const engine::Vec2 at = PlayerView::shooter(layer)->getPosition();
        // Without aiming the shot goes straight along y. The point one screen height away lies off
        // the screen, and touchPointToward picks a nearer one on the same line.
        shootAt(at.x, at.y + kHeight);
        frames(m_options.framesPerShot - 2);
        return true;
    }
    // The mode's wishes go before the player's own choice, and reactions before colours. A helper
    // that returns true has already shot or swapped, which ends this step.
    if (m_options.wantedFirst && playWantedLinks(m_mode.wantedLinks(play))) return true;
    if (m_options.wantedFirst && playWanted(m_mode.wantedColours(play))) return true;
    Aim aim = aimFor(current->type);
    if (m_options.swaps && next && isColour(current->type) && isColour(next->type) && next->type != current->type) {
        const Aim other = aimFor(next->type);
        // The next ball must rank strictly higher. If equal ranks were enough, the two balls could
        // be swapped to and fro without a shot.
        if (other.found && (!aim.found || other.rank > aim.rank)) {
            swap();
            return true;
        }
    }
    // With no ball of the held colour in sight, any visible target will do. Its quality of 0 still
    // lets the patient player throw the ball away below.
    if (!aim.found && isColour(current->type)) aim = aimFor(0);
    float outX = 0.f, outY = 0.f;
    // The patient player throws a ball past the chain when it makes no run, but only while some
    // colour in the chain has one in sight. The two searches stand last because they are the
    // costly tests.
    if (m_options.patient && isColour(current->type) && aim.quality < 2 && anyRunInSight() && wayOut(outX, outY)) {
        shootAt(outX, outY);
        frames(m_options.framesPerShot - 2);
        return true;
    }
    if (aim.found) {
        shootAt(aim.x, aim.y);
        frames(m_options.framesPerShot - 2);
    } else {
        frames(1);
    }
    return true;
}

// Compares the tracks by how much of their length the foremost ball has covered: 300 of 400 (0.75)
// is more urgent than 500 of 1000 (0.5). With balls on fewer than two tracks the name stays empty,
// and aimFor gives no bonus.
std::string ScriptedPlay::nearestToExit(const ChainGameLayer* chain) {
    std::string nearest;
    float most = -1.f;
    int tracks = 0;
    for (const auto& [track, balls] : PlayerView::chains(chain)) {
        const int length = PlayerView::lengthOf(chain, track);
        if (!balls || balls->empty() || length <= 0) continue;
        ++tracks;
        int head = 0;
        for (int i = 0; i < balls->count(); ++i) head = std::max(head, balls->at(i)->pathIndex);
        const float share = static_cast<float>(head) / static_cast<float>(length);
        if (share > most) {
            most = share;
            nearest = track;
        }
    }
    return tracks > 1 ? nearest : std::string();
}

bool ScriptedPlay::anyRunInSight() const {
    std::vector<int> colours;
    for (const auto& entry : PlayerView::chains(layer())) {
        if (!entry.second) continue;
        for (int i = 0; i < entry.second->count(); ++i) {
            const Ball* ball = entry.second->at(i);
            // Each colour is kept once, since aimFor walks through all chains on every call.
            if (ball && isColour(ball->type) && std::find(colours.begin(), colours.end(), ball->type) == colours.end())
                colours.push_back(ball->type);
        }
    }
    for (int colour : colours) {
        // Quality 2 or more means that a pair is in reach for a ball of that colour, whether or
        // not the shooter holds one.
        if (aimFor(colour).quality >= 2) return true;
    }
    return false;
}

// Looks for a direction in which a ball leaves the screen without touching the chain. It has to
// pass farther than kClearWay from the balls' centres; x and y are written only when such a way is
// found.
bool ScriptedPlay::wayOut(float& x, float& y) const {
    const ChainGameLayer* chain = layer();
    const engine::Vec2 p = PlayerView::shooter(chain)->getPosition();
    std::vector<engine::Vec2> balls;
    for (const auto& entry : PlayerView::chains(chain)) {
        if (!entry.second) continue;
        for (int i = 0; i < entry.second->count(); ++i) {
            const Ball* ball = entry.second->at(i);
            // Unlike the obstacles in aimFor, covered balls are kept here too.
            if (ball && ball->isVisible()) balls.emplace_back(ball->mX, ball->mY);
        }
    }
    // Of every 5 degrees, the way that passes farthest from the balls.
    float bestClearance = kClearWay;
    bool found = false;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const float a = static_cast<float>(degrees) * 3.14159265f / 180.f;
        const engine::Vec2 dir(std::cos(a), std::sin(a));
        // Where the way leaves the screen.
        float length = std::numeric_limits<float>::max();
        // The nearest edge ends the way: from (320, 136) at 45 degrees the right edge is about 453
        // units away and the upper one about 1414, so 453 holds. The thresholds leave out edges
        // that the way runs almost parallel to, where the division would have a divisor near zero.
        if (dir.x > 1e-4f) length = std::min(length, (kWidth - p.x) / dir.x);
        if (dir.x < -1e-4f) length = std::min(length, -p.x / dir.x);
        if (dir.y > 1e-4f) length = std::min(length, (kHeight - p.y) / dir.y);
        if (dir.y < -1e-4f) length = std::min(length, -p.y / dir.y);
        float clearance = std::numeric_limits<float>::max();
        for (const engine::Vec2& q : balls) {
            const engine::Vec2 to = q - p;
            // The clamp measures a ball behind the shooter from the shooter itself, and one beyond
            // the edge from the point where the way ends.
            const float along = std::clamp(to.x * dir.x + to.y * dir.y, 0.f, length);
            clearance = std::min(clearance, q.distance(p + dir * along));
        }
        float tx = 0.f, ty = 0.f;
        const engine::Vec2 target = p + dir * 300.f;
        // A touch point is looked for only when the way beats the best so far. On equal clearance
        // the earlier angle stays.
        if (clearance > bestClearance && touchPointToward(target.x, target.y, tx, ty)) {
            bestClearance = clearance;
            x = target.x;
            y = target.y;
            found = true;
        }
    }
    return found;
}

void ScriptedPlay::swap() {
    const engine::Vec2 at = PlayerView::shooter(layer())->getPosition();
    // Pressing and letting go on the shooter itself swaps the balls, which is why touchPointToward
    // keeps shots out of that box.
    m_driver.touchBegan(at);
    frames(1);
    m_driver.touchEnded(at);
    frames(1);
    ++m_result.swaps;
    // Eight frames are about 0.13 s, so the swap is over before the next decision.
    frames(8);  // the swap takes 0.1 s
}

// Tries to shoot at one of the colours the mode asks for. False means that nothing was done, and
// step() goes on to its ordinary choice.
bool ScriptedPlay::playWanted(const std::vector<int>& wanted) {
    if (wanted.empty()) return false;
    const ChainGameLayer* chain = layer();
    const auto isWanted = [&wanted](const Ball* ball) {
        return ball && isColour(ball->type) && std::find(wanted.begin(), wanted.end(), ball->type) != wanted.end();
    };
    Ball* current = PlayerView::current(chain);
    Ball* next = PlayerView::next(chain);
    const Aim mine = isWanted(current) ? aimFor(current->type) : Aim();
    // A ball that is not wanted, or is of the same colour, gets an empty Aim, whose found is
    // false, and so drops out of the comparison.
    const Aim other =
        m_options.swaps && isWanted(next) && next->type != current->type ? aimFor(next->type) : Aim();
    // The better of the two wanted shots; the current ball on a tie.
    if (other.found && (!mine.found || other.rank > mine.rank)) {
        swap();
        return true;
    }
    if (!mine.found) return false;
    shootAt(mine.x, mine.y);
    frames(m_options.framesPerShot - 2);
    return true;
}

// The links are reaction lengths as reactionAt counts them. It tries a shot that sets off exactly
// one of these, then a swap to a ball that could, and with a short chain a shot that only builds
// it up. False leaves the choice to step().
bool ScriptedPlay::playWantedLinks(const std::vector<int>& links) {
    if (links.empty()) return false;
    const ChainGameLayer* chain = layer();
    Ball* current = PlayerView::current(chain);
    Ball* next = PlayerView::next(chain);
    if (!current || !isColour(current->type)) return false;
    const auto linkFor = [&links](int colour) -> AimFilter {
        // The filter refers to links and does not copy them, so it must not be kept after this
        // call.
        return [&links, colour](const ChainGameLayer::BallArray& balls, int i) {
            return std::find(links.begin(), links.end(), reactionAt(balls, i, colour)) != links.end();
        };
    };
    const Aim mine = aimFor(current->type, linkFor(current->type));
    if (mine.found) {
        shootAt(mine.x, mine.y);
        frames(m_options.framesPerShot - 2);
        // A shot fired before this one's gaps have closed would add its
        // removals to this reaction: wait for the flight, the move into the
        // chain, and the gaps.
        for (int wait = 0; wait < 2 * kFramesPerSecond && layer() && PlayerView::flying(layer()); ++wait) frames(1);
        frames(kInsertFrames);
        // Both waits give up after 120 frames, and layer() is asked again each time because the
        // scene may change while they run.
        for (int wait = 0; wait < 2 * kFramesPerSecond && layer() && PlayerView::closingGaps(layer()); ++wait) frames(1);
        return true;
    }
    if (m_options.swaps && next && isColour(next->type) && next->type != current->type &&
        aimFor(next->type, linkFor(next->type)).found) {
        swap();
        return true;
    }
    int balls = 0;
    for (const auto& entry : PlayerView::chains(chain)) balls += entry.second ? entry.second->count() : 0;
    // From 20 balls on, the held ball goes back to the other choices in step().
    if (balls >= kLinkBuildUp) return false;
    const int colour = current->type;
    // A reaction of 0 means that the shot lands beside a lone ball of its colour and makes a pair,
    // the start of a later run.
    const Aim join = aimFor(colour, [colour](const ChainGameLayer::BallArray& chainBalls, int i) {
        return reactionAt(chainBalls, i, colour) == 0;
    });
    if (!join.found) return false;
    shootAt(join.x, join.y);
    frames(m_options.framesPerShot - 2);
    return true;
}

ScriptedPlay::Result ScriptedPlay::playToEnd() {
    while (step()) {
    }
    return m_result;
}

// The condition is tested between steps, not between frames. One shot can take many frames, so a
// state that passes quickly may be missed.
bool ScriptedPlay::playUntil(const std::function<bool()>& done) {
    while (step()) {
        if (done()) return true;
    }
    // The last step() may set the outcome just before it returns false, so a condition on the
    // result may hold only now.
    return done();
}

}  // namespace testing_support
