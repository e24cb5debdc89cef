#pragma once
// A textured quad showing one sprite frame.
//
// The frame decides the picture: its texture, the region of the sheet, the
// trim offset and the untrimmed size, which becomes the content size. A
// sprite made from a texture (and a rectangle) gets a frame of its own over
// that region. Displayed colour and opacity tint the vertices. Flipping
// mirrors the picture inside the content box, trim offset included.
//
// Game classes derive from Sprite: construct with new, then call one of the
// init functions (each returns false when its picture cannot be found).
#include <string>

#include "engine/actions/FrameDisplay.h"
#include "engine/backend/Backend.h"
#include "engine/base/Ptr.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

class Sprite : public Node, public FrameDisplay {
public:
    // An empty sprite: no frame, zero size, draws nothing.
    static Sprite* create();
    // The whole texture of the file, through the texture cache.
    static Sprite* create(const std::string& file);
    // A region of the file's texture, in pixels from its top-left.
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);

    Sprite();

    // Back to an empty sprite.
    bool init() override;
    // A missing file or frame logs one line naming it and gives false.
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithTexture(Texture* texture, const Rect& rect);

    // Shows the frame; the content size becomes its untrimmed size. Null is
    // ignored, and an absent name logs one line and keeps the current frame.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    // The frame shown; for sprites built from a texture, a frame of their own.
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == m_frame.get(); }

    // Frame animation steps through these.
    void showFrame(SpriteFrame* frame) override { setSpriteFrame(frame); }
    SpriteFrame* shownFrame() const override { return getSpriteFrame(); }

    // Keeps the region, trim and size, on the new texture. A sprite with no
    // frame yet shows the whole texture.
    void setTexture(Texture* texture);
    // Through the texture cache; a file that cannot be loaded keeps the
    // current texture (the cache logs it).
    void setTexture(const std::string& file);
    Texture* getTexture() const;
    // A region of the current texture in pixels from its top-left, untrimmed
    // and unrotated; the content size becomes the region's size.
    void setTextureRect(const Rect& rect);
    // The frame's region (unrotated size); zero for an empty sprite.
    Rect getTextureRect() const;

    void setFlipX(bool on) { m_flipX = on; }
    void setFlipY(bool on) { m_flipY = on; }
    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    // The quad in node space (origin at the content box's bottom-left) with
    // texture coordinates and the displayed colour; corners bottom-left,
    // bottom-right, top-left, top-right. False when there is nothing to draw.
    bool localQuad(Vertex out[4]) const;
    // The same quad through a world transform.
    bool worldQuad(const Transform2D& world, Vertex out[4]) const;

    void draw(Renderer& renderer, const Transform2D& world) override;

private:
    // Not init(): a subclass's init may call the init functions above.
    void reset();

    Ptr<SpriteFrame> m_frame;
    BlendFunc m_blend = BlendFunc::ALPHA;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine
