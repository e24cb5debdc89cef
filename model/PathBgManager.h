#pragma once
// The background lines of a level's tracks by name ("pathM", "pathR1" ..
// "pathR22", "pathL1" .. "pathL22"; "pathII..." for the second track) and
// the geometry that makes them: offset polylines at a distance from the
// control polyline, folded at sharp bends. It also keeps an older line map
// of Path objects, which only the file-reading builders fill.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"
#include "model/KeyPoint.h"
#include "model/LineSegment.h"
#include "model/Path.h"
#include "model/PathBackGround.h"
#include "model/PathBgParams.h"

class PathBgManager : public engine::Object {
public:
    static PathBgManager* create();
    virtual bool init();

    // A name keeps its first line.
    void addBgPath(const std::string& name, PathBackGround* line);
    // The line stored under name, or null (a plain lookup).
    PathBackGround* randomBgPath(const std::string& name) const;

    // Appends the segment lengths of points to distVectorOne (track 0) or
    // distVectorTwo (any other track).
    void buildDistVector2(std::vector<engine::Vec2> points, int track);
    // The polyline at distance d beside points, on the R side (true) or the
    // L side (false); as many points as points has (none below two). From
    // the third point on, a point whose connecting line would cross the
    // previous one repeats the previous point, so the line folds at a bend.
    std::vector<engine::Vec2> createEqDistPathPoints2(const std::vector<engine::Vec2>& points, bool side, float d,
                                                      int track);

    static bool isCrossLienSegment(const engine::Vec2& p1, const engine::Vec2& q1, const engine::Vec2& p2,
                                   const engine::Vec2& q2);
    static bool isCrossLienSegment(const LineSegment* a, const LineSegment* b);
    // 0 collinear, 1 clockwise, 2 counter-clockwise.
    static int orientation(const engine::Vec2& p, const engine::Vec2& q, const engine::Vec2& r);
    // Whether q lies within the bounding box of p and r (edges included).
    static bool onSegment(const engine::Vec2& p, const engine::Vec2& q, const engine::Vec2& r);

    // --- the older line map and geometry ------------------------------------
    void addPath(const std::string& name, Path* path);
    Path* randomPath(const std::string& name) const;
    void reversePath();
    engine::RefArray<KeyPoint>* createEqDistPathPoints(engine::RefArray<KeyPoint>* points, bool side, float d,
                                                       int track);
    void buildDistVector(engine::RefArray<KeyPoint>* points, int track);
    // b or c, whichever lies on the requested side of the segment p -> a.
    static engine::Vec2 getOneDirectionPoint(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b,
                                             const engine::Vec2& c, bool side);
    // One point beside the midpoint of each segment (by middlePointMode).
    engine::RefArray<KeyPoint>* createPathMiddlePoints(engine::RefArray<KeyPoint>* points, bool side, float d);
    static void addStartExtPoint(engine::RefArray<KeyPoint>* points);
    static void addEndExtPoint(engine::RefArray<KeyPoint>* points);
    // a reflected through b, in whole numbers.
    static KeyPoint* getEaxyPoint(const KeyPoint* a, const KeyPoint* b);

    void setPathBgParams(engine::RefArray<PathBgParams>* params) { pathBgParams = params; }
    engine::RefArray<PathBgParams>* getPathBgParams() const { return pathBgParams.get(); }

    engine::Ptr<engine::RefArray<PathBgParams>> pathBgParams;
    std::map<std::string, engine::Ptr<Path>> pathMap;
    std::map<std::string, engine::Ptr<PathBackGround>> bgPathMap;
    std::vector<float> distVectorOne;
    std::vector<float> distVectorTwo;
    int middlePointMode = 0;

private:
    float segmentLength(const std::vector<engine::Vec2>& points, int j, int track);
    bool m_loggedMissingLength = false;
};
