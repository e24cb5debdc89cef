/*
 * Keeps one of two kinds of picture in a node. begin and end copy the backend's frame into
 * m_image, which saveToFile writes out and draw does not show. imprint renders nodes into an
 * image, crops it to what was drawn, turns it into the texture m_picture and marks the nodes, so
 * that the returned node's draw shows them as a single quad.
 */
#include "engine/scene/RenderTexture.h"

#include <algorithm>
#include <cstring>

#include "engine/backend/Backend.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Renderer.h"
#include "engine/runtime/View.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* texture = new RenderTexture();
    if (!texture->initWithSize(width, height)) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

bool RenderTexture::initWithSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("RenderTexture: bad size %d x %d", width, height);
        return false;
    }
    m_image = Image(width, height, false);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTexture::begin() { m_capturing = true; }

void RenderTexture::visitNode(Node*) {}

void RenderTexture::end() {
    if (!m_capturing) return;
    m_capturing = false;
    Image frame;
    // A failed or empty read leaves the earlier image in place. A good one brings its own
    // dimensions, while the content size stays as initWithSize set it.
    if (Context::current().backend().readPixels(frame) && frame.hasPixels()) m_image = frame;
}

namespace {

// Blending leaves a picture's colour premultiplied; the straight form draws
// the same with the usual alpha blend, which every renderer has.
void unpremultiply(Image& picture) {
    std::vector<uint8_t>& p = picture.pixels();
    for (size_t i = 0; i + 3 < p.size(); i += 4) {
        const unsigned a = p[i + 3];
        // Alpha 0 would divide by zero, and at 255 both forms are equal.
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // The limit catches a colour larger than its alpha, which would not fit a byte.
        for (size_t c = 0; c < 3; ++c) p[i + c] = static_cast<uint8_t>(std::min(255u, (p[i + c] * 255u + a / 2) / a));
    }
}

}  // namespace

RenderTexture* RenderTexture::imprint(const std::vector<Node*>& nodes) {
    if (nodes.empty() || !nodes.front()) return nullptr;
    Context& context = Context::current();
    Backend& backend = context.backend();
    const Size drawable = backend.drawableSize();
    const int w = static_cast<int>(drawable.width), h = static_cast<int>(drawable.height);
    const View* view = context.director().getView();
    // Without a view the identity is used, so one design unit counts as one pixel.
    const Transform2D toPixels = view ? view->designToPixels() : Transform2D{};
    if (w <= 0 || h <= 0 || !backend.beginPicture(w, h, toPixels)) return nullptr;
    Renderer renderer(backend);
    renderer.setRecording(false);
    for (Node* node : nodes) {
        if (!node) continue;
        const Node* parent = node->getParent();
        // The ancestors are not visited, so the parent's world transform is passed in to put the
        // node where it stands on screen.
        node->visit(renderer, parent ? parent->nodeToWorldTransform() : Transform2D{});
    }
    Image whole;
    if (!backend.endPicture(whole)) return nullptr;
    // Only the box that holds drawing is kept, so each frame blends no more
    // than that.
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    // Finds the box of pixels with any alpha. It is half open, x1 and y1 being one past the last
    // hit: a single pixel at (5, 7) gives x 5 to 6 and y 7 to 8. The inverted start values make
    // the first hit set all four edges.
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = whole.pixels().data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x + 1);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y + 1);
        }
    }
    // Nothing was drawn: one transparent pixel is kept, so the image still has a size to make a
    // texture from.
    if (x1 <= x0 || y1 <= y0) x0 = y0 = 0, x1 = y1 = 1;
    Image picture(x1 - x0, y1 - y0);
    // Copied row by row because the strides differ: w * 4 bytes in the whole picture, (x1 - x0) *
    // 4 in the cropped one.
    for (int y = y0; y < y1; ++y)
        std::memcpy(picture.pixels().data() + static_cast<size_t>(y - y0) * static_cast<size_t>(x1 - x0) * 4,
                    whole.pixels().data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x0)) * 4,
                    static_cast<size_t>(x1 - x0) * 4);
    // This has to come before the texture is made, as the texture is created from these pixels.
    unpremultiply(picture);
    Texture* texture = Texture::create(backend, picture, "imprint");
    if (!texture) return nullptr;

    auto* imprint = new RenderTexture();
    imprint->autorelease();
    imprint->m_picture = texture;
    const Node* parent = nodes.front()->getParent();
    const Transform2D toDesign = toPixels.inverse();
    const Transform2D fromWorld = parent ? parent->worldToNodeTransform() : Transform2D{};
    const float l = static_cast<float>(x0), r = static_cast<float>(x1), t = static_cast<float>(y0),
                b = static_cast<float>(y1);
    const Vec2 pixelCorners[4] = {{l, t}, {r, t}, {l, b}, {r, b}};
    // Pixels go back to design space and from there into the parent's space. The world transform
    // given to draw then returns them to the same spot, and a parent that moves later carries the
    // picture along.
    for (int i = 0; i < 4; ++i) imprint->m_corners[i] = fromWorld.apply(toDesign.apply(pixelCorners[i]));
    // Done last, after the steps that can fail, because a marked node relies on the imprint to
    // show it.
    for (Node* node : nodes) {
        if (node) node->setDrawnByImprint(true);
    }
    return imprint;
}

RenderTexture* RenderTexture::imprintChildren(Node* parent, int z) {
    if (!parent) return nullptr;
    // Sorting first makes the collected nodes follow the drawing order.
    parent->sortChildrenIfNeeded();
    std::vector<Node*> nodes;
    for (Node* child : parent->getChildren()) {
        // Children that an earlier imprint already shows are left out, so a second call takes only
        // new ones; with none left, imprint gets an empty list and gives null.
        if (child->getLocalZOrder() == z && !child->isDrawnByImprint()) nodes.push_back(child);
    }
    return imprint(nodes);
}

void RenderTexture::draw(Renderer& renderer, const Transform2D& world) {
    if (!m_picture) return;
    // Only the opacity is applied; the nodes' own colours are already in the picture.
    const Color4B colour(255, 255, 255, getDisplayedOpacity());
    // Corners bottom-left, bottom-right, top-left, top-right; the picture's
    // first row is its top.
    const int order[4] = {2, 3, 0, 1};
    const float us[4] = {0.f, 1.f, 0.f, 1.f}, vs[4] = {1.f, 1.f, 0.f, 0.f};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = world.apply(m_corners[order[i]]);
        quad[i] = Vertex{p.x, p.y, us[i], vs[i], colour};
    }
    renderer.drawQuad(this, m_picture->handle(), BlendFunc::ALPHA, quad);
}

bool RenderTexture::saveToFile(const std::string& path) {
    if (!m_image.hasPixels()) {
        log("RenderTexture: nothing captured; %s not saved", path.c_str());
        return false;
    }
    const std::string target =
        !path.empty() && path[0] == '/' ? path : Context::current().files().writablePath() + path;
    if (m_image.savePng(target)) return true;
    log("RenderTexture: cannot write %s", target.c_str());
    return false;
}

}  // namespace engine
