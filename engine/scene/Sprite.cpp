/*
 * Shows one sprite frame as a textured quad. m_frame holds the texture together with its
 * rectangle, rotation and trim offset, and getTexture and getTextureRect read from it. The
 * factories that take a picture run an init method that resets the sprite and sets the frame.
 * Replacing the frame also sets the content size, except when setTexture swaps the texture under
 * an existing frame and keeps its geometry. draw rebuilds the quad from the frame through
 * worldQuad and localQuad each time.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Renderer.h"

namespace engine {

namespace {

// Runs init on a new sprite and deletes it when that fails, so a caller gets either an
// initialised, autoreleased sprite or null.
template <class Init>
Sprite* makeSprite(Init init) {
    auto* sprite = new Sprite();
    if (!init(*sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

// Dereferences the texture, so callers test it for null first.
Rect wholeTexture(const Texture* texture) { return Rect(Vec2(), texture->pixelSize()); }

}  // namespace

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    return makeSprite([&](Sprite& s) { return s.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return makeSprite([&](Sprite& s) {
        if (!s.initWithFile(file)) return false;
        // Must follow initWithFile: setTextureRect takes the texture from the current frame, then
        // replaces the whole-texture rectangle and size with rect.
        s.setTextureRect(rect);
        return true;
    });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return makeSprite([&](Sprite& s) { return s.initWithSpriteFrameName(name); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    // The null test only guards wholeTexture; initWithTexture still gets the null, logs it and
    // fails.
    return makeSprite([&](Sprite& s) { return s.initWithTexture(texture, texture ? wholeTexture(texture) : Rect()); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return makeSprite([&](Sprite& s) { return s.initWithTexture(texture, rect); });
}

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

bool Sprite::init() {
    reset();
    return true;
}

// Clears what an earlier use may have left, so a sprite initialised again does not keep its old
// flip or size. The blend function is not touched.
void Sprite::reset() {
    m_frame = nullptr;
    m_flipX = m_flipY = false;
    setContentSize(Size::ZERO);
}

bool Sprite::initWithFile(const std::string& file) {
    // The cache logs the file it could not load.
    Texture* texture = Context::current().textures().addImage(file);
    if (!texture) return false;
    return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = Context::current().spriteFrames().spriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame named %s", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // Tested before reset, so a failed init leaves the sprite as it was.
    if (!frame) {
        log("Sprite: no sprite frame given");
        return false;
    }
    reset();
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) {
        log("Sprite: no texture given");
        return false;
    }
    reset();
    m_frame = SpriteFrame::create(texture, rect);
    setContentSize(rect.size);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_frame = frame;
    // The untrimmed size is used, so frames trimmed differently but cut from pictures of equal
    // size keep the same box and anchor point.
    setContentSize(frame->originalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = Context::current().spriteFrames().spriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame named %s", name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

void Sprite::setTexture(Texture* texture) {
    // An unchanged texture keeps the current frame instead of replacing it with a copy.
    if (texture == getTexture()) return;
    // With no frame there is no geometry to keep, so the whole texture is shown and gives the
    // size.
    if (!m_frame) {
        if (!texture) return;
        m_frame = SpriteFrame::create(texture, wholeTexture(texture));
        setContentSize(texture->pixelSize());
        return;
    }
    // A frame of our own: the shared one from the cache stays as it is.
    m_frame = SpriteFrame::create(texture, m_frame->rect(), m_frame->isRotated(), m_frame->offset(),
                                  m_frame->originalSize());
}

void Sprite::setTexture(const std::string& file) {
    // A file that cannot be loaded leaves the current picture in place.
    if (Texture* texture = Context::current().textures().addImage(file)) setTexture(texture);
}

Texture* Sprite::getTexture() const { return m_frame ? m_frame->texture() : nullptr; }

// The old frame's rotation, offset and original size are not passed on: after a trimmed frame, a
// rect of 30 x 20 makes the content size 30 x 20.
void Sprite::setTextureRect(const Rect& rect) {
    m_frame = SpriteFrame::create(getTexture(), rect);
    setContentSize(rect.size);
}

Rect Sprite::getTextureRect() const { return m_frame ? m_frame->rect() : Rect(); }

bool Sprite::localQuad(Vertex out[4]) const {
    if (!m_frame) return false;
    // Where the trimmed picture lies inside the original size; an empty one gives no quad.
    const Rect box = m_frame->contentRect();
    if (box.size.width <= 0.f || box.size.height <= 0.f) return false;
    const Size& original = m_frame->originalSize();
    float x0 = box.minX(), x1 = box.maxX(), y0 = box.minY(), y1 = box.maxY();
    SpriteFrame::TexCoords tc = m_frame->texCoords();
    // Mirroring moves the trimmed picture to the other side of the box too.
    if (m_flipX) {
        // With an original width of 100 and a box from 10 to 40, the mirrored box runs from 60 to
        // 90.
        x0 = original.width - box.maxX();
        x1 = original.width - box.minX();
        // x0 stays the left edge, so the mirroring itself comes from swapping the texture
        // coordinates. The corner order is therefore the same for flipped sprites, which
        // ProgressBar::localQuad relies on when it reads the edges from fixed corners.
        std::swap(tc.bottomLeft, tc.bottomRight);
        std::swap(tc.topLeft, tc.topRight);
    }
    // Independent of the horizontal flip: with both set, each corner ends up with the texture
    // coordinates of the opposite one.
    if (m_flipY) {
        y0 = original.height - box.maxY();
        y1 = original.height - box.minY();
        std::swap(tc.bottomLeft, tc.topLeft);
        std::swap(tc.bottomRight, tc.topRight);
    }
    const Color3B& c = getDisplayedColor();
    const Color4B colour(c.r, c.g, c.b, getDisplayedOpacity());
    out[0] = Vertex{x0, y0, tc.bottomLeft.x, tc.bottomLeft.y, colour};
    out[1] = Vertex{x1, y0, tc.bottomRight.x, tc.bottomRight.y, colour};
    out[2] = Vertex{x0, y1, tc.topLeft.x, tc.topLeft.y, colour};
    out[3] = Vertex{x1, y1, tc.topRight.x, tc.topRight.y, colour};
    return true;
}

bool Sprite::worldQuad(const Transform2D& world, Vertex out[4]) const {
    // Fills out in node space; the loop then overwrites the positions in place and leaves texture
    // coordinates and colour alone.
    if (!localQuad(out)) return false;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = world.apply(Vec2(out[i].x, out[i].y));
        out[i].x = p.x;
        out[i].y = p.y;
    }
    return true;
}

void Sprite::draw(Renderer& renderer, const Transform2D& world) {
    Vertex quad[4];
    // A sprite without a frame, or with an empty one, submits nothing.
    if (!worldQuad(world, quad)) return;
    const Texture* texture = getTexture();
    renderer.drawQuad(this, texture ? texture->handle() : 0, m_blend, quad);
}

}  // namespace engine
