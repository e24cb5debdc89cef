/*
 * Turns an Arcade session into JSON text held by GameConfig and rebuilds the fields and balls from
 * such text. Writing goes through ballObject and trackBall into compact; reading goes through
 * checking helpers, so a damaged ball entry is left out while the rest still loads. The writers
 * and readers share key names and the meaning of type 0, so a change on one side needs the same
 * change on the other. The score factor is not part of the text.
 */
#include "modes/arcade/ArcadeSessionManager.h"

#include <json/value.h>
#include <json/writer.h>

#include <memory>
#include <sstream>

#include "core/GameConfig.h"
#include "engine/base/Log.h"
#include "model/Ball.h"
#include "model/JsonCppRead.h"
#include "modes/chain/SharedSlot.h"

namespace {

// A missing ball is written with type 0, a value no real colour has; shooterBall turns it back
// into null.
Json::Value ballObject(const Ball* ball) {
    Json::Value out(Json::objectValue);
    out["type"] = ball ? static_cast<int>(ball->type) : 0;
    out["skill_type"] = ball ? static_cast<int>(ball->getSkill()) : 0;
    return out;
}

Json::Value trackBall(const Ball* ball) {
    Json::Value out = ballObject(ball);
    // A null ball leaves an entry without position or index. Its type 0 fails knownBall, so
    // loadBalls skips it.
    if (!ball) return out;
    out["positionX"] = static_cast<double>(ball->getPositionX());
    out["positionY"] = static_cast<double>(ball->getPositionY());
    out["pos"] = ball->pathIndex;
    return out;
}

// Compact, members in key order, one closing line feed.
std::string compact(const Json::Value& root) {
    Json::StreamWriterBuilder builder;
    // An empty indentation makes the JsonCpp writer leave out line breaks and indents.
    builder["indentation"] = "";
    // newStreamWriter hands the writer to its caller, so the unique_ptr is what frees it.
    std::unique_ptr<Json::StreamWriter> writer(builder.newStreamWriter());
    std::ostringstream out;
    writer->write(root, &out);
    out << '\n';
    return out.str();
}

unsigned int unsignedMember(const Json::Value& obj, const char* key) {
    const Json::Value& v = JsonCppRead::member(obj, key);
    // asUInt throws on a value it cannot convert, so the type is tested first. A stored 870 reads
    // as 870; -5, a text or a missing member reads as 0.
    return v.isUInt() ? v.asUInt() : 0u;
}

float realMember(const Json::Value& obj, const char* key) {
    const Json::Value& v = JsonCppRead::member(obj, key);
    // Accepts whole numbers and fractions alike, so 120 and 120.0 give the same position.
    return v.isNumeric() ? static_cast<float>(v.asDouble()) : 0.f;
}

// Colour and skill in the game's ranges; anything else would name frames
// and skills that do not exist.
bool knownBall(int type, int skill) { return type >= 1 && type <= 8 && skill >= 0 && skill <= 6; }

// The shooter ball stored under key, or null.
Ball* shooterBall(const Json::Value& root, const char* key) {
    const Json::Value& obj = JsonCppRead::member(root, key);
    const int type = JsonCppRead::integer(obj, "type");
    const int skill = JsonCppRead::integer(obj, "skill_type");
    if (type == 0 || !knownBall(type, skill)) return nullptr;
    // Made at 0, 0 because the text holds no position for shooter balls; whoever takes the ball
    // has to place it.
    return Ball::randomSkillBall(static_cast<BubbleSkills>(skill), static_cast<BubbleTypes>(type), 0.f, 0.f);
}

}  // namespace

namespace {
using Slot = SharedSlot<ArcadeSessionManager>;
}  // namespace

ArcadeSessionManager* ArcadeSessionManager::sharedArcadeSessionManager() { return Slot::get(); }

void ArcadeSessionManager::purgeArcadeSessionManager() { Slot::purge(); }

void ArcadeSessionManager::sceneDestroyed(ArcadeScene* scene) {
    Slot::forget(&ArcadeSessionManager::m_sessionScene, scene);
}

ArcadeSessionManager::~ArcadeSessionManager() = default;

bool ArcadeSessionManager::init() {
    resetCounters();
    m_sessionScene = nullptr;
    return true;
}

// Repeats the in-class starting values from the header, so that a reset session equals a new one;
// the two lists must be changed together. The scene pointer and the track map are left to the
// callers.
void ArcadeSessionManager::resetCounters() {
    m_scoreFactor = 1;
    m_levelId = 1;
    m_sessionScore = 0;
    m_shootCount = 0;
    m_combCount = 0;
    m_expendTime = 0;
    m_currentBall.reset();
    m_nextBall.reset();
}

// Touches the stored text alone. The fields in memory keep their values until loadBalls finds the
// empty text and resets them.
void ArcadeSessionManager::clear() { GameConfig::setArcadeSession(""); }

void ArcadeSessionManager::save(const SessionPaths& paths) {
    // The stored level number wins over the field, which may be out of date.
    m_levelId = GameConfig::getArcadeCurrentLevel();
    Json::Value root(Json::objectValue);
    root["level_id"] = m_levelId;
    // Kept unsigned so that a score above the int range is written as it is and passes the check
    // in unsignedMember.
    root["score"] = Json::UInt(m_sessionScore);
    root["shoot_count"] = m_shootCount;
    root["comb_count"] = m_combCount;
    root["expend_time"] = m_expendTime;
    root["current_ball"] = ballObject(m_currentBall.get());
    root["next_ball"] = ballObject(m_nextBall.get());
    Json::Value map(Json::arrayValue);
    for (const auto& [name, balls] : paths) {
        Json::Value track(Json::objectValue);
        track["pathType"] = name;
        Json::Value entries(Json::arrayValue);
        // A track without an array is still written, with an empty ball list.
        if (balls) {
            // Walks backwards to put the lead ball first: three balls are written in the order 2,
            // 1, 0.
            for (int i = balls->count() - 1; i >= 0; --i) entries.append(trackBall(balls->at(i)));
        }
        track["balls"] = entries;
        map.append(track);
    }
    root["map"] = map;
    GameConfig::setArcadeSession(compact(root));
}

ArcadeSessionManager::SessionPaths ArcadeSessionManager::loadBalls() {
    const std::string text = GameConfig::getArcadeSession();
    Json::Value root;
    if (text.empty()) {
        reset();
        return m_sessionPaths;
    }
    // Valid JSON that is not an object, such as a list or a bare number, is refused too, because
    // the reads below look up named members.
    if (!JsonCppRead::parse(text, root) || !root.isObject()) {
        engine::log("[ArcadeSessionManager] Stored session cannot be read; starting without it");
        reset();
        return m_sessionPaths;
    }
    m_levelId = JsonCppRead::integer(root, "level_id");
    m_sessionScore = unsignedMember(root, "score");
    m_shootCount = JsonCppRead::integer(root, "shoot_count");
    m_combCount = JsonCppRead::integer(root, "comb_count");
    m_expendTime = JsonCppRead::integer(root, "expend_time");

    const Json::Value& map = JsonCppRead::member(root, "map");
    if (map.isArray()) {
        for (const Json::Value& track : map) {
            const std::string name = JsonCppRead::text(JsonCppRead::member(track, "pathType"));
            engine::Ptr<BallArray> balls(BallArray::create());
            const Json::Value& entries = JsonCppRead::member(track, "balls");
            if (entries.isArray()) {
                for (const Json::Value& entry : entries) {
                    const int type = JsonCppRead::integer(entry, "type");
                    const int skill = JsonCppRead::integer(entry, "skill_type");
                    const int pos = JsonCppRead::integer(entry, "pos");
                    // One bad entry costs one ball, not the track: type 9, skill 7 or index -1 is
                    // skipped and the loop goes on.
                    if (!knownBall(type, skill) || pos < 0) continue;
                    const float x = realMember(entry, "positionX");
                    const float y = realMember(entry, "positionY");
                    Ball* ball = Ball::randomSkillBall(static_cast<BubbleSkills>(skill), static_cast<BubbleTypes>(type), x, y);
                    // The ball needs its index on the path as well as its position; creation
                    // supplies just the position.
                    ball->setPathPosition(engine::Vec2(x, y), pos);
                    // File order is kept, so the lead ball gets index 0 here, and a play layer has
                    // to turn the list round.
                    balls->append(ball);
                }
            }
            // A second track of the same name replaces the first.
            m_sessionPaths[name] = balls;
        }
    }
    if (Ball* ball = shooterBall(root, "current_ball")) setCurrentBall(ball);
    if (Ball* ball = shooterBall(root, "next_ball")) setNextBall(ball);
    // The returned map is a copy, but its Ptr values refer to the same arrays, so a change to an
    // array shows in both.
    return m_sessionPaths;
}

void ArcadeSessionManager::setCurrentBall(Ball* ball) { m_currentBall = ball; }

void ArcadeSessionManager::setNextBall(Ball* ball) { m_nextBall = ball; }

void ArcadeSessionManager::reset() {
    resetCounters();
    m_sessionPaths.clear();
}
