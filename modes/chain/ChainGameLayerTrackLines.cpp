// The coloured lines under the tracks of a map with a single background
// picture: each track's control polyline and its 22 offset lines per side,
// drawn once at set-up as draw nodes at z 4 (over the map at z 1, under the
// exits, the shooter and the balls). The colour set follows the map index,
// partly at random; the second track's bands are mirrored against the
// first's.
//
// What cannot be drawn is left out with one log line per cause and level:
// no colour set at the chosen index, a line the store lacks, a colour text
// that is not four numbers.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/GameUtils.h"
#include "core/U.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "model/PathBgColorManager.h"
#include "model/PathBgFactoryRapid.h"
#include "model/PathFactoryRapid.h"
#include "modes/chain/ChainGameLayer.h"

namespace {

constexpr int kLinesZ = 4;
constexpr int kLinesPerSide = 22;
// The first line of a side's four thin outer lines.
constexpr int kFirstOuterLine = 19;
constexpr unsigned kCurvePieces = 5;

// Causes logged once per layer.
enum TrackLineFault : unsigned {
    FAULT_NO_SET = 1u << 0,
    FAULT_NO_LINE = 1u << 1,
    FAULT_BAD_COLOUR = 1u << 2,
};

// The colour of a "r,g,b,a" text; false when it has fewer than four parts.
// Parts that are no number read 0.
bool readColour(const std::string& text, engine::Color4F& colour) {
    const std::vector<std::string> parts = U::split(text, ",");
    if (parts.size() < 4) return false;
    auto part = [&parts](size_t i) { return static_cast<float>(std::strtod(parts[i].c_str(), nullptr)); };
    colour = engine::Color4F(part(0), part(1), part(2), part(3));
    return true;
}

// The width of every line but the four outermost of a side: one more than
// the view's horizontal scale on large screens, else 4.
float mainLineWidth() {
    float scale = 1.f;
    if (const engine::View* view = engine::Context::current().director().getView()) scale = view->getScaleX();
    return scale > 4.f ? scale + 1.f : 4.f;
}

// The names and widths of one track's lines in drawing order: the R side
// inside out, the control line, the L side inside out.
std::vector<std::pair<std::string, float>> drawingOrder(const std::string& prefix, float width) {
    const float outer[] = {2.f, 2.f, 1.6f, 1.8f};
    std::vector<std::pair<std::string, float>> lines;
    for (const char* side : {"R", "L"}) {
        for (int k = 1; k <= kLinesPerSide; ++k) {
            const float w = k < kFirstOuterLine ? width : outer[k - kFirstOuterLine];
            lines.emplace_back(prefix + side + std::to_string(k), w);
        }
        if (side[0] == 'R') lines.emplace_back(prefix + "M", width);
    }
    return lines;
}

// k when name is prefix followed by a line number 1 to 22 and nothing else.
int lineNumber(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > 2 || digits[0] == '0') return 0;
    int k = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        k = k * 10 + (c - '0');
    }
    return k >= 1 && k <= kLinesPerSide ? k : 0;
}

engine::DrawNode* makeLineNode(float width) {
    engine::DrawNode* node = engine::DrawNode::create();
    node->setLineWidth(width);
    node->setBlendFunc(engine::BlendFunc::PREMULTIPLIED);
    return node;
}

}  // namespace

void ChainGameLayer::logTrackLineFault(unsigned cause, const char* what, const std::string& detail) {
    if (m_trackLineFaults & cause) return;
    m_trackLineFaults |= cause;
    engine::log("[%s] track lines: %s %s", m_rules.layerName, what, detail.c_str());
}

PathBgParams* ChainGameLayer::trackLineColourSet(int index) {
    engine::RefArray<PathBgParams>* sets = PathBgColorManager::getInstance()->getPathBgParams();
    PathBgParams* set = sets && index >= 0 && index < sets->count() ? sets->at(index) : nullptr;
    if (!set) {
        logTrackLineFault(FAULT_NO_SET, "no colour set", std::to_string(index) + ", no lines drawn");
    }
    return set;
}

void ChainGameLayer::initFullPathBgOnly2(const std::vector<engine::RefArray<KeyPoint>*>& keyPoints) {
    engine::log("%s::createFull start!!!", m_rules.layerName);
    m_pathBgManager = PathBgFactoryRapid::createFullUseVector2(keyPoints);
    engine::log("%s::createFull end!!!", m_rules.layerName);

    const int index = getPathBgColorByMapIndex();
    engine::log("%s::drawFullPathBg start!!!", m_rules.layerName);
    if (PathBgParams* set = trackLineColourSet(index)) {
        const float width = mainLineWidth();
        for (const auto& line : drawingOrder("path", width)) drawFullPathBgQuickly(set, line.first, line.second);
        if (m_pathBgManager && m_pathBgManager->randomBgPath("pathIIM")) {
            for (const auto& line : drawingOrder("pathII", width)) drawFullPathBgQuickly(set, line.first, line.second);
        }
        // The bands never change: where the backend can, they are drawn once
        // into a picture that stands in for them.
        if (engine::RenderTexture* bands = engine::RenderTexture::imprintChildren(this, kLinesZ))
            addChild(bands, kLinesZ);
    }
    engine::log("%s::drawFullPathBg end!!!", m_rules.layerName);
}

int ChainGameLayer::getPathBgColorByMapIndex() const {
    const auto odd = [] { return GameUtils::random(1, 10) % 2 == 1; };
    switch (m_mapIndex) {
        case 1: return 2;
        case 2: return odd() ? 1 : 3;
        case 3: return odd() ? 1 : 5;
        case 4: return odd() ? 1 : 0;
        case 5: return m_rules.mapFiveDrawsSet && odd() ? 2 : 0;
        default: return 3;
    }
}

void ChainGameLayer::drawFullPathBgQuickly(PathBgParams* params, const std::string& name, float width) {
    const std::string text = getBGLineColor(params, name, m_rules.mirrorSecondTrackLines);
    PathBackGround* line = m_pathBgManager ? m_pathBgManager->randomBgPath(name) : nullptr;
    if (!line) {
        logTrackLineFault(FAULT_NO_LINE, "no line", name);
        return;
    }
    engine::Color4F colour;
    if (!readColour(text, colour)) {
        logTrackLineFault(FAULT_BAD_COLOUR, "colour is not four numbers:", name + " \"" + text + "\"");
        return;
    }
    engine::DrawNode* node = makeLineNode(width);
    const std::vector<engine::Vec2>& p = line->points;
    // Each curve spans three points; the next starts one point on, so
    // neighbouring curves overlap and the band has no kinks.
    for (size_t i = 0; i + 2 < p.size(); ++i) node->drawQuadBezier(p[i], p[i + 1], p[i + 2], kCurvePieces, colour);
    addChild(node, kLinesZ);
}

std::string ChainGameLayer::getBGLineColor(PathBgParams* params, const std::string& name, bool mirrored) {
    if (!params) return std::string();
    // The second track's sides swap colours, so the bands mirror.
    const char* secondL = mirrored ? "pathR" : "pathL";
    const char* secondR = mirrored ? "pathL" : "pathR";
    if (int k = lineNumber(name, "pathR"); k) return *params->field("pathR" + std::to_string(k));
    if (int k = lineNumber(name, "pathIIL"); k) return *params->field(secondL + std::to_string(k));
    if (int k = lineNumber(name, "pathL"); k) return *params->field("pathL" + std::to_string(k));
    if (int k = lineNumber(name, "pathIIR"); k) return *params->field(secondR + std::to_string(k));
    return params->pathM;
}

engine::Color4F ChainGameLayer::getColor4FByString(const std::string& text) {
    engine::Color4F colour(0.f, 0.f, 0.f, 0.f);
    // A short text gives a colour that draws nothing.
    if (!readColour(text, colour)) return engine::Color4F(0.f, 0.f, 0.f, 0.f);
    return colour;
}

// ---- older drawing, not called by the game ------------------------------------------------

void ChainGameLayer::initFullPathBgOnly(PathManager* manager) {
    m_pathBgManager = PathBgFactoryRapid::createFullUseVector(manager);
    PathBgParams* set = trackLineColourSet(getPathBgColorByMapIndex());
    if (!set) return;
    const float width = mainLineWidth();
    for (const auto& line : drawingOrder("path", width)) drawFullPathBgQuickly(set, line.first, line.second);
    if (m_pathBgManager && m_pathBgManager->randomBgPath("pathIIM")) {
        for (const auto& line : drawingOrder("pathII", width)) drawFullPathBgQuickly(set, line.first, line.second);
    }
}

void ChainGameLayer::initFullPathBgOnly(const std::string& name) { initFullPathBgOnly(PathFactoryRapid::create(name)); }

void ChainGameLayer::initPathOnly(const std::string& name) {
    m_pathBgManager = PathBgFactoryRapid::create(name);
    PathBgParams* set = trackLineColourSet(getPathBgColorByMapIndex());
    if (!set || !m_pathBgManager) return;
    // The older line set: nine wide lines a side, then two thin ones.
    auto drawTrack = [this, set](const std::string& r, const std::string& l, const std::string& m) {
        for (const std::string& side : {r, l}) {
            for (int k = 1; k <= 9; ++k) drawBGBizerPath(set, side + std::to_string(k), 8);
            drawBGBizerPath(set, side + "10", 3);
            drawBGBizerPath(set, side + "11", 2);
        }
        drawBGBizerPath(set, m, 8);
    };
    drawTrack("pathR", "pathL", "pathM");
    if (m_pathBgManager->pathMap.count("pathM2")) drawTrack("pathR2", "pathL2", "pathM2");
}

void ChainGameLayer::drawBGBizerPath(PathBgParams* params, const std::string& name, int width) {
    const std::string text = getBGLineColor(params, name, m_rules.mirrorSecondTrackLines);
    Path* path = m_pathBgManager ? m_pathBgManager->randomPath(name) : nullptr;
    engine::RefArray<KeyPoint>* keys = path ? path->getKeyPoints() : nullptr;
    if (!keys) {
        logTrackLineFault(FAULT_NO_LINE, "no line", name);
        return;
    }
    engine::Color4F colour;
    if (!readColour(text, colour)) {
        logTrackLineFault(FAULT_BAD_COLOUR, "colour is not four numbers:", name + " \"" + text + "\"");
        return;
    }
    engine::DrawNode* straight = makeLineNode(static_cast<float>(width));
    engine::DrawNode* curved = makeLineNode(static_cast<float>(width));
    const int count = keys->count();
    for (int i = 0; i + 2 < count; ++i) {
        const engine::Vec2 a = keys->at(i)->position;
        const engine::Vec2 b = keys->at(i + 1)->position;
        const engine::Vec2 c = keys->at(i + 2)->position;
        straight->drawLine(a, b, colour);
        curved->drawQuadBezier(a, b, c, 100, colour);
    }
    addChild(straight, 3);
    addChild(curved, kLinesZ);
}

void ChainGameLayer::drawFullPathBg(PathBgParams* params, const std::string& name, float width) {
    const std::string text = getBGLineColor(params, name, m_rules.mirrorSecondTrackLines);
    Path* path = m_pathBgManager ? m_pathBgManager->randomPath(name) : nullptr;
    engine::RefArray<KeyPoint>* keys = path ? path->getKeyPoints() : nullptr;
    if (!keys) {
        logTrackLineFault(FAULT_NO_LINE, "no line", name);
        return;
    }
    engine::Color4F colour;
    if (!readColour(text, colour)) {
        logTrackLineFault(FAULT_BAD_COLOUR, "colour is not four numbers:", name + " \"" + text + "\"");
        return;
    }
    engine::DrawNode* node = makeLineNode(width);
    const int count = keys->count();
    for (int i = 0; i + 2 < count; ++i) {
        const engine::Vec2 a = keys->at(i)->position;
        const engine::Vec2 b = keys->at(i + 1)->position;
        const engine::Vec2 c = keys->at(i + 2)->position;
        const engine::Vec2 u = b - a;
        const engine::Vec2 v = c - b;
        const float legs = u.x * u.x + u.y * u.y + v.x * v.x + v.y * v.y;
        // Middling bends get a finer curve.
        node->drawQuadBezier(a, b, c, legs > 202.f && legs < 1200.f ? 8 : 4, colour);
    }
    addChild(node, kLinesZ);
}
