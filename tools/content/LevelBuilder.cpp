/*
 * Turns a level plan into the JSON text of a level file, placing everything so that it fits the
 * map's real track points. build() gets the measured map from map(), settles the roll speed, then
 * places shooters, stars, covers and widgets in that order, each kept off what came before. Only
 * after that does it write the JSON, so a map without room fails with an error and no partial
 * text. Random-looking choices come from hashes of the level's mode and id, so the same plan gives
 * the same file. The path files must already be readable when build() is called.
 */
#include "tools/content/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/Layout.h"
#include "engine/base/AutoreleasePool.h"
#include "model/PathFactoryRapid.h"
#include "tools/content/DecorationFrames.h"
#include "tools/content/MapTextures.h"
#include "tools/content/ScreenLimits.h"
#include "tools/content/TrackDesigns.h"

namespace {

using engine::Vec2;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Turns widths in units into counts of track indices, so it has to match the spacing of the points
// the path reader delivers.
constexpr float TRACK_SPACING = 1.98f;  // units between sampled points
constexpr float SHOOTER_HALF = DecorationFrames::SHOOTER_SIZE / 2.f;
constexpr float STAR_HALF = DecorationFrames::STAR_SIZE / 2.f;

// Room already given away, as a centre and radius.
struct Circle {
    Vec2 c;
    float r;
};

// Circles that keep exactly the gap pass; only a smaller distance is refused.
bool clearOf(const std::vector<Circle>& taken, const Vec2& c, float r, float gap) {
    for (const Circle& t : taken) {
        if (t.c.distance(c) < t.r + r + gap) return false;
    }
    return true;
}

// The lower bound for y is HUD_TOP, not 0, so nothing lands on that strip.
bool insidePlayArea(const Vec2& c, float r) {
    return c.x - r >= 0.f && c.x + r <= ScreenLimits::WIDTH && c.y + r <= ScreenLimits::HEIGHT &&
           c.y - r >= ScreenLimits::HUD_TOP;
}

// Corners of a w x h box centred at c and turned by degrees (clockwise).
bool boxInsidePlayArea(const Vec2& c, float w, float h, float degrees) {
    // Undoes the minus sign placeCover() puts on the angle: a track direction of 30 degrees is
    // stored as -30 and becomes 30 again here, so u runs along the track and v across it.
    float a = -degrees * static_cast<float>(M_PI) / 180.f;
    Vec2 u = Vec2(std::cos(a), std::sin(a)) * (w / 2.f);
    Vec2 v = Vec2(-std::sin(a), std::cos(a)) * (h / 2.f);
    for (const Vec2& corner : {c + u + v, c + u - v, c - u + v, c - u - v}) {
        if (corner.x < 0.f || corner.x > ScreenLimits::WIDTH || corner.y > ScreenLimits::HEIGHT ||
            corner.y < ScreenLimits::HUD_TOP) {
            return false;
        }
    }
    return true;
}

// down and up are the first and last covered index of the track, in the path file's own order;
// build() mirrors them when the level runs reversed.
struct Cover {
    std::string frame;
    std::string track;
    Vec2 centre;
    int angle;
    int down;
    int up;
};

// A cover over the stretch around index mid of points, aligned with it.
bool placeCover(const std::vector<Vec2>& points, int mid, const DecorationFrame& frame, Cover& out) {
    const int n = static_cast<int>(points.size());
    // The covered stretch ends 12 units inside each short edge of the frame. For the 168 wide
    // tunnel this is (84 - 12) / 1.98 = 36 points to each side of mid.
    const int half = static_cast<int>((frame.width / 2.f - 12.f) / TRACK_SPACING);
    // Refuses stretches that run off the track, which also keeps the indices used by turning() in
    // range.
    if (mid - half < 0 || mid + half >= n) return false;
    Vec2 dir = points[static_cast<size_t>(std::min(n - 1, mid + 6))] - points[static_cast<size_t>(std::max(0, mid - 6))];
    float degrees = -std::atan2(dir.y, dir.x) * 180.f / static_cast<float>(M_PI);
    // The frames look the same both ways along the track.
    if (degrees > 90.f) degrees -= 180.f;
    // Together with the line above this brings the angle into the range above -90 up to 90: 170
    // becomes -10 and -120 becomes 60.
    if (degrees <= -90.f) degrees += 180.f;
    out.frame = frame.name;
    out.centre = points[static_cast<size_t>(mid)];
    out.angle = static_cast<int>(std::lround(degrees));
    out.down = mid - half;
    out.up = mid + half;
    // out is already filled when this check fails, so callers must drop it on false. The test uses
    // the rounded angle because that is the one written to the file.
    return boxInsidePlayArea(out.centre, static_cast<float>(frame.width), static_cast<float>(frame.height),
                             static_cast<float>(out.angle));
}

// How far the track turns over the stretch, in degrees.
float turning(const std::vector<Vec2>& points, int from, int to) {
    // Compares the direction of the first four steps with that of the last four. The stretch must
    // be at least four points long.
    Vec2 a = points[static_cast<size_t>(from + 4)] - points[static_cast<size_t>(from)];
    Vec2 b = points[static_cast<size_t>(to)] - points[static_cast<size_t>(to - 4)];
    float d = std::fabs(std::atan2(a.cross(b), a.dot(b)));
    return d * 180.f / static_cast<float>(M_PI);
}

void writePoint(Writer& w, const Vec2& p) {
    w.StartObject();
    w.Key("x");
    w.Int(static_cast<int>(std::lround(p.x)));
    w.Key("y");
    w.Int(static_cast<int>(std::lround(p.y)));
    w.EndObject();
}

}  // namespace

// The reversed path file has its own id, so the level is measured on the same file it will name in
// "path_id".
int LevelBuilder::pathId(const LevelPlan& plan) {
    return plan.designId + (plan.reversedFile ? TrackDesigns::REVERSED : 0);
}

// Each map is read and measured once and then shared by all levels that use it. The returned
// pointer stays good while m_maps keeps the entry, because the map info sits behind a unique_ptr.
const MapInfo* LevelBuilder::map(int id) {
    auto it = m_maps.find(id);
    if (it != m_maps.end()) return it->second.get();
    auto info = std::make_unique<MapInfo>(PathFactoryRapid::create(std::to_string(id)));
    info->crossings = TrackAnalysis::crossings(
        info->analysis.closePairs(ScreenLimits::CROSSING_DISTANCE, ScreenLimits::SAME_STRETCH));
    // Candidate places on a 20 unit grid, each with its distance to the tracks worked out once.
    // Stars and widgets both pick from this list by index, so a change to the grid moves them in
    // every level.
    for (float y = ScreenLimits::HUD_TOP + 30.f; y <= ScreenLimits::HEIGHT - 30.f; y += 20.f) {
        for (float x = 30.f; x <= ScreenLimits::WIDTH - 30.f; x += 20.f) {
            info->spots.push_back({Vec2(x, y), info->analysis.clearance(Vec2(x, y))});
        }
    }
    // Drained per map, after the measuring is done, so that pooled objects do not pile up over the
    // whole run.
    engine::AutoreleasePool::current().drain();
    const MapInfo* out = info.get();
    m_maps.emplace(id, std::move(info));
    return out;
}

int LevelBuilder::rollInBalls(const TrackAnalysis& tracks) {
    int balls = 0;
    for (const auto& entry : tracks.tracks()) {
        const int n = static_cast<int>(entry.second.size());
        // Rounded down per track: one that is 100 ball distances long counts 90 balls.
        balls += static_cast<int>((n / Layout::BALL_DISTANCE) * 0.9);
    }
    return balls;
}

int LevelBuilder::fedWithinLimit(const TrackAnalysis& tracks, int speed, bool timeLimit, int limit) {
    int fed = rollInBalls(tracks);
    // Under a time limit each track takes in one ball per BALL_RADIUS roll steps of speed
    // milliseconds. The test for a positive speed also prevents a division by zero.
    if (timeLimit && speed > 0) fed += static_cast<int>(tracks.tracks().size()) * (limit * 1000 / (speed * Layout::BALL_RADIUS));
    // Under a shot limit each shot counts as one more ball.
    if (!timeLimit) fed += limit;
    return fed;
}

int LevelBuilder::limitOf(const LevelPlan& plan, const TrackAnalysis& tracks) {
    // With 80 balls rolled in, Challenge level 1 gets 150 * 0.5 + 80 = 155 seconds, and level 2
    // gets 60 + 2.25 * 80 = 240 shots.
    double limit = plan.goalWindow * plan.windowShare + plan.perRollInBall * rollInBalls(tracks);
    if (plan.chainGoalType > 0 || plan.combGoal > 0) limit += plan.extraForChainOrCombo;
    return std::max(1, static_cast<int>(std::lround(limit)));
}

// Returns an empty string and sets error when the map lacks path1, has no room for three stars or
// has a crossing the tunnel cannot hide. Optional decoration that finds no place is just left out.
std::string LevelBuilder::build(const LevelPlan& plan, std::string& error) {
    const int id = pathId(plan);
    const MapInfo* info = map(id);
    const TrackDesign* design = TrackDesigns::find(plan.designId);
    const std::vector<Vec2>* path1 = info->analysis.track("path1");
    if (!design || !path1 || path1->empty()) {
        error = "map " + std::to_string(id) + " has no track path1";
        return std::string();
    }
    const bool arcade = plan.mode == GAME_MODE_ARCADE;
    // Two chains at once, or a short track, leave less time per ball: such
    // maps roll a little slower than the curve's speed.
    int speed = plan.speed;
    if (plan.exitSeconds > 0) {
        // The roll-in fills about 45 % of a track (0.9 balls per ball's width
        // of points, Layout::BALL_DISTANCE); the chain then steps one point
        // per tick over the rest. The shortest track reaches its exit first.
        size_t shortest = path1->size();
        for (const auto& entry : info->analysis.tracks()) shortest = std::min(shortest, entry.second.size());
        const double rest = 0.55 * static_cast<double>(shortest);
        // Two chains ask for two aims at once, and a crossing hides balls
        // under its cover: such maps give more time.
        double seconds = plan.exitSeconds;
        if (info->analysis.tracks().size() > 1) seconds *= 1.6;
        if (!info->crossings.empty()) seconds *= 1.3;
        // An 82 second plan on a shortest track of 1000 points gives 82000 / 550 = 149 ms per
        // step. With two tracks it is 239; a crossing as well would make it 310, which is cut to
        // 250.
        speed = std::clamp(static_cast<int>(std::lround(seconds * 1000.0 / rest)), 16, 250);
    } else {
        // Plans without exitSeconds, which are the Arcade ones, come here. A larger number means a
        // slower roll, so both additions make the level easier.
        if (info->analysis.tracks().size() > 1) speed += 6;
        if (path1->size() < 1300) speed += 4;
    }
    const bool reversed = plan.reverseFlag && !arcade;
    // The extra 77 keeps these draws apart from the seed that DifficultyCurve::plan() takes from
    // the same mode and id.
    unsigned salt = DifficultyCurve::hash(static_cast<unsigned>(plan.mode), static_cast<unsigned>(plan.id), 77);

    // Grows as shooters, stars and widgets are placed. Covers are not entered, so widgets test
    // against them separately.
    std::vector<Circle> taken;
    // Shooter bases: the design's open places, first = start.
    std::vector<Vec2> shooters;
    // A design with fewer centres than the plan asks for gives fewer shooters, without an error.
    for (int i = 0; i < plan.shooterCount && i < static_cast<int>(design->shooterCentres.size()); ++i) {
        Vec2 c = design->shooterCentres[static_cast<size_t>(i)];
        shooters.push_back(c);
        taken.push_back({c, SHOOTER_HALF});
    }

    // Map stars in open places (Puzzle and Challenge read them).
    std::vector<Vec2> stars;
    if (!arcade) {
        std::vector<size_t> order(info->spots.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Sorting by hash shuffles the spots the same way on each run for this level.
        std::sort(order.begin(), order.end(), [salt](size_t a, size_t b) {
            return DifficultyCurve::hash(salt, static_cast<unsigned>(a)) <
                   DifficultyCurve::hash(salt, static_cast<unsigned>(b));
        });
        for (size_t i : order) {
            const MapInfo::Spot& s = info->spots[i];
            if (stars.size() == 3) break;
            if (s.clearance < STAR_HALF + ScreenLimits::BALL_MARGIN + 8.f) continue;
            if (!insidePlayArea(s.centre, STAR_HALF) || !clearOf(taken, s.centre, STAR_HALF, 24.f)) continue;
            stars.push_back(s.centre);
            // The extra 20 spreads the stars: two centres are at least 52 + 32 + 24 = 108 units
            // apart, while a star and a shooter need 60 + 32 + 24 = 116.
            taken.push_back({s.centre, STAR_HALF + 20.f});
        }
        if (stars.size() < 3) {
            error = "map " + std::to_string(id) + " leaves room for " + std::to_string(stars.size()) + " of 3 stars";
            return std::string();
        }
    }

    // Covers: one over each crossing (on its earlier stretch), then the
    // plan's decorative ones over straight stretches of path1.
    std::vector<Cover> covers;
    const DecorationFrame& tunnel = DecorationFrames::covers()[0];
    for (const Crossing& c : info->crossings) {
        const std::vector<Vec2>* points = info->analysis.track(c.track);
        Cover cover;
        int mid = (c.first + c.last) / 2;
        // The tunnel must reach at least four points past both ends of the crossing. A crossing at
        // 400..460 gets 394..466 and passes; with 36 points to each side, one that spans more than
        // 64 points fails.
        if (!points || !placeCover(*points, mid, tunnel, cover) || cover.down > c.first - 4 || cover.up < c.last + 4) {
            error = "map " + std::to_string(id) + ": the crossing of " + c.track + " " + std::to_string(c.first) +
                    ".." + std::to_string(c.last) + " does not fit under " + tunnel.name;
            return std::string();
        }
        cover.track = c.track;
        covers.push_back(cover);
    }
    for (int k = 0; k < plan.coverCount; ++k) {
        const auto& frames = DecorationFrames::covers();
        // Starts at 1 because entry 0 is the tunnel, which is kept for crossings.
        const DecorationFrame& frame = frames[1 + (salt + static_cast<unsigned>(k)) % (frames.size() - 1)];
        const int n = static_cast<int>(path1->size());
        for (int attempt = 0; attempt < 24; ++attempt) {
            // Draws from the middle half of the track: with 1200 points, mid lies between 300 and
            // 899, away from entrance and exit. After 24 failed tries the cover is dropped.
            int mid = n / 4 + static_cast<int>(DifficultyCurve::hash(salt, static_cast<unsigned>(k), static_cast<unsigned>(attempt)) %
                                                static_cast<unsigned>(std::max(1, n / 2)));
            Cover cover;
            if (!placeCover(*path1, mid, frame, cover)) continue;
            // The frame is a straight box, so a stretch that bends by more than 10 degrees is
            // passed over.
            if (turning(*path1, cover.down, cover.up) > 10.f) continue;
            bool apart = true;
            for (const Cover& other : covers) {
                // Stretches on path1 need more than 40 free points between them: 300..354 and
                // 390..444 are too close. The distance test below also covers stretches of other
                // tracks.
                if (other.track == "path1" && cover.down <= other.up + 40 && other.down <= cover.up + 40) apart = false;
                if (other.centre.distance(cover.centre) < 180.f) apart = false;
            }
            if (!apart) continue;
            cover.track = "path1";
            covers.push_back(cover);
            break;
        }
    }

    // Widgets in the room left over.
    struct Widget {
        const DecorationFrame* frame;
        Vec2 centre;
        int angle;
        int flipX;
    };
    std::vector<Widget> widgets;
    for (int k = 0; k < plan.widgetCount; ++k) {
        const auto& frames = DecorationFrames::widgets();
        const DecorationFrame& frame = frames[(salt / 3 + static_cast<unsigned>(k)) % frames.size()];
        // Half the diagonal, so the widget fits at whatever angle it gets later: a 72 x 96 frame
        // needs a radius of 60.
        const float r = std::hypot(static_cast<float>(frame.width), static_cast<float>(frame.height)) / 2.f;
        for (size_t a = 0; a < info->spots.size(); ++a) {
            // Starts at a hashed spot and jumps by 7919. As that is a prime, the walk meets each
            // spot once unless the number of spots is a multiple of it.
            size_t i = (DifficultyCurve::hash(salt, 1000u + static_cast<unsigned>(k)) + a * 7919u) % info->spots.size();
            const MapInfo::Spot& s = info->spots[i];
            if (s.clearance < r + ScreenLimits::BALL_MARGIN + 4.f) continue;
            if (!insidePlayArea(s.centre, r) || !clearOf(taken, s.centre, r, 8.f)) continue;
            bool clearOfCovers = true;
            for (const Cover& c : covers) {
                if (c.centre.distance(s.centre) < r + 90.f) clearOfCovers = false;
            }
            if (!clearOfCovers) continue;
            Widget w{&frame, s.centre, 0, 0};
            // Arcade draws widgets unturned and unmirrored.
            if (!arcade) {
                // Gives -30 to 30 degrees. The offsets 1000, 2000 and 3000 keep the draws for
                // place, angle and mirroring apart.
                w.angle = static_cast<int>(DifficultyCurve::hash(salt, 2000u + static_cast<unsigned>(k)) % 61) - 30;
                w.flipX = static_cast<int>(DifficultyCurve::hash(salt, 3000u + static_cast<unsigned>(k)) % 2);
            }
            widgets.push_back(w);
            taken.push_back({s.centre, r});
            break;
        }
    }

    // Colour ranges: the colours share the draws 1..100 evenly.
    std::vector<std::pair<int, int>> props;
    const int colourCount = static_cast<int>(plan.colours.size());
    for (int i = 0; i < colourCount; ++i) {
        // The first colours take the remainder so that the sum is exactly 100: three colours get
        // 34, 33 and 33.
        props.push_back({plan.colours[static_cast<size_t>(i)], 100 / colourCount + (i < 100 % colourCount ? 1 : 0)});
    }

    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("id");
    w.Int(plan.id);
    w.Key("speed");
    w.Int(speed);
    if (!arcade) {
        w.Key("reverse");
        w.Int(reversed ? 1 : 0);
    }
    w.Key("path_id");
    w.Int(id);
    w.Key("level_score");
    w.Int(plan.levelScore);
    w.Key("normal_time");
    w.Int(plan.normalTime);

    w.Key("textures");
    w.StartArray();
    w.StartObject();
    w.Key("name");
    w.String(MapTextures::forTheme(plan.theme, plan.textureVariant).name);
    w.EndObject();
    w.EndArray();

    if (!covers.empty()) {
        w.Key("npc");
        w.StartArray();
        for (const Cover& c : covers) {
            const DecorationFrame* frame = DecorationFrames::find(c.frame);
            int n = static_cast<int>(info->analysis.track(c.track)->size());
            // The play layer counts indices after it reverses the track.
            int down = reversed ? n - 1 - c.up : c.down;
            // The ends swap roles so that down stays the smaller one: on 1000 points, 394..466
            // becomes 533..605. Centre and angle stay, since reversing the order does not move the
            // points.
            int up = reversed ? n - 1 - c.down : c.up;
            w.StartObject();
            w.Key("name");
            w.String(c.frame.c_str());
            w.Key("x");
            // The file holds the corner at low x and high y, not the centre: a tunnel centred at
            // (400, 300) is written as (316, 348). Widgets, shooters and stars follow the same
            // rule.
            w.Int(static_cast<int>(std::lround(c.centre.x)) - frame->width / 2);
            w.Key("y");
            w.Int(static_cast<int>(std::lround(c.centre.y)) + frame->height / 2);
            w.Key("z");
            w.Int(1);
            w.Key("npc_up");
            w.Int(up);
            w.Key("npc_down");
            w.Int(down);
            w.Key("angle");
            w.Int(c.angle);
            w.Key("beCoveredPathName");
            w.String(c.track.c_str());
            w.EndObject();
        }
        w.EndArray();
    }
    if (!widgets.empty()) {
        w.Key("widget");
        w.StartArray();
        for (const Widget& wd : widgets) {
            w.StartObject();
            w.Key("name");
            w.String(wd.frame->name);
            w.Key("x");
            w.Int(static_cast<int>(std::lround(wd.centre.x)) - wd.frame->width / 2);
            w.Key("y");
            w.Int(static_cast<int>(std::lround(wd.centre.y)) + wd.frame->height / 2);
            w.Key("angle");
            w.Int(wd.angle);
            w.Key("flipX");
            w.Int(wd.flipX);
            w.EndObject();
        }
        w.EndArray();
    }

    w.Key("shooter");
    w.StartArray();
    for (const Vec2& c : shooters) writePoint(w, Vec2(c.x - SHOOTER_HALF, c.y + SHOOTER_HALF));
    w.EndArray();
    if (!stars.empty()) {
        w.Key("star");
        w.StartArray();
        for (const Vec2& c : stars) writePoint(w, Vec2(c.x - STAR_HALF, c.y + STAR_HALF));
        w.EndArray();
    }

    w.Key("props");
    w.StartArray();
    for (const auto& [type, percent] : props) {
        w.StartObject();
        w.Key("type");
        w.Int(type);
        w.Key("percent");
        w.Int(percent);
        w.EndObject();
    }
    w.EndArray();
    // The key is left out altogether for early levels whose plan has no skills.
    if (!plan.skills.empty()) {
        w.Key("skills");
        w.StartArray();
        for (const auto& [skill, percent] : plan.skills) {
            w.StartObject();
            w.Key("skill_type");
            w.Int(skill);
            w.Key("percent");
            w.Int(percent);
            w.EndObject();
        }
        w.EndArray();
    }

    if (plan.mode == GAME_MODE_CHALLENGE) {
        // A shot limit is read only beside "max_time", so both are written.
        const int limit = limitOf(plan, info->analysis);
        w.Key("max_time");
        // Exactly one of the two limits is above zero, because limitOf() returns at least 1.
        w.Int(plan.timeLimit ? limit : 0);
        w.Key("max_shoots");
        w.Int(plan.timeLimit ? 0 : limit);
        if (plan.combGoal > 0) {
            w.Key("comb_goal");
            w.Int(plan.combGoal);
        }
        if (plan.chainGoalType > 0) {
            w.Key("chain_goals");
            w.StartArray();
            w.StartObject();
            w.Key("type");
            w.Int(plan.chainGoalType);
            w.Key("nums");
            w.Int(plan.chainGoalNums);
            w.EndObject();
            w.EndArray();
        }
        // Goals are sized from goalWindow, not from the limit just written, and from the speed
        // after the map's adjustments.
        const int fed = fedWithinLimit(info->analysis, speed, plan.timeLimit, plan.goalWindow);
        w.Key("bubble_goals");
        w.StartArray();
        for (int g = 0; g < plan.bubbleGoalColours && g < colourCount; ++g) {
            // Neighbouring entries are taken, wrapping at the end, so two goals never ask for the
            // same colour.
            const auto& [colour, percent] = props[static_cast<size_t>((salt + static_cast<unsigned>(g)) % static_cast<unsigned>(colourCount))];
            // With 200 balls fed, a colour share of 25 percent and a goal share of 0.35 this asks
            // for 17; small results are raised to 3.
            int nums = std::max(3, static_cast<int>(fed * percent / 100.0 * plan.goalShare));
            w.StartObject();
            w.Key("type");
            w.Int(colour);
            w.Key("nums");
            w.Int(nums);
            w.EndObject();
        }
        w.EndArray();
    }
    w.EndObject();
    // The text is copied into the returned string before the local buffer goes away.
    return buffer.GetString();
}
