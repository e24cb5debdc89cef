/*
 * Draws the part of a held sprite that a percentage uncovers. The setters store clamped values and
 * cache no geometry: each draw works out the shown rectangle in shownRect, cuts the sprite's quad
 * to it in localQuad and moves the corners to world space for the renderer. The content size is
 * taken from the sprite in setSprite, and shownRect measures against that stored size.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/resources/Texture.h"
#include "engine/runtime/Renderer.h"

namespace engine {

namespace {

float clamp01(float v) { return std::isnan(v) ? 0.f : std::min(1.f, std::max(0.f, v)); }

Vec2 lerp(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }

// 255 is the neutral factor: 200 with 255 stays 200, 200 with 128 gives 25600 / 255 = 100.
uint8_t modulate(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

}  // namespace

ProgressBar* ProgressBar::create(Sprite* sprite) {
    auto* bar = new ProgressBar();
    if (!bar->initWithSprite(sprite)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

ProgressBar::ProgressBar() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

bool ProgressBar::initWithSprite(Sprite* sprite) {
    if (!sprite) {
        log("ProgressBar: no sprite given");
        return false;
    }
    setSprite(sprite);
    m_percentage = 0.f;
    return true;
}

void ProgressBar::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressBar::setPercentage(float percentage) {
    m_percentage = std::isnan(percentage) ? 0.f : std::min(100.f, std::max(0.f, percentage));
}

void ProgressBar::setMidpoint(const Vec2& midpoint) { m_midpoint = Vec2(clamp01(midpoint.x), clamp01(midpoint.y)); }

void ProgressBar::setBarChangeRate(const Vec2& rate) { m_changeRate = Vec2(clamp01(rate.x), clamp01(rate.y)); }

Rect ProgressBar::shownRect() const {
    const float alpha = m_percentage / 100.f;
    const Size& size = getContentSize();
    // The shown fraction of each axis. At 40 percent a rate of 1 gives 0.4, and a rate of 0.5
    // gives 0.5 * 0.4 + 0.5 = 0.7.
    const float ex = m_changeRate.x * alpha + (1.f - m_changeRate.x);
    const float ey = m_changeRate.y * alpha + (1.f - m_changeRate.y);
    // With midpoint 0.5, ex 0.4 and width 100 this is (0.5 - 0.2) * 100 = 30, so 30 to 70 shows.
    const float x0 = (m_midpoint.x - m_midpoint.x * ex) * size.width;
    const float y0 = (m_midpoint.y - m_midpoint.y * ey) * size.height;
    return Rect(x0, y0, ex * size.width, ey * size.height);
}

bool ProgressBar::localQuad(Vertex out[4]) const {
    Vertex full[4];
    if (!m_sprite || !m_sprite->localQuad(full)) return false;
    const float fx0 = full[0].x, fx1 = full[1].x, fy0 = full[0].y, fy1 = full[2].y;
    const Rect shown = shownRect();
    // A trimmed sprite's quad can be smaller than the content box, so the two are intersected.
    const float x0 = std::max(fx0, shown.minX()), x1 = std::min(fx1, shown.maxX());
    const float y0 = std::max(fy0, shown.minY()), y1 = std::min(fy1, shown.maxY());
    // Getting past this test also proves the full quad has a positive width and height, which the
    // divisions below need.
    if (x1 <= x0 || y1 <= y0) return false;

    // Texture coordinates run linearly across the sprite's quad, whatever
    // its rotation in the sheet or its flip, so the cut corners interpolate.
    const Vec2 bl(full[0].u, full[0].v), br(full[1].u, full[1].v);
    const Vec2 tl(full[2].u, full[2].v), tr(full[3].u, full[3].v);
    const Color3B& tint = getDisplayedColor();
    const Color4B& base = full[0].color;
    const Color4B colour(modulate(base.r, tint.r), modulate(base.g, tint.g), modulate(base.b, tint.b),
                         modulate(base.a, getDisplayedOpacity()));
    const float xs[2] = {x0, x1}, ys[2] = {y0, y1};
    // Bit 0 of k picks the right edge and bit 1 the top, giving bottom left, bottom right, top
    // left, top right.
    for (int k = 0; k < 4; ++k) {
        const float x = xs[k & 1], y = ys[k >> 1];
        const float s = (x - fx0) / (fx1 - fx0), t = (y - fy0) / (fy1 - fy0);
        const Vec2 uv = lerp(lerp(bl, br, s), lerp(tl, tr, s), t);
        out[k] = Vertex{x, y, uv.x, uv.y, colour};
    }
    return true;
}

void ProgressBar::draw(Renderer& renderer, const Transform2D& world) {
    Vertex quad[4];
    if (!localQuad(quad)) return;
    for (Vertex& v : quad) {
        const Vec2 p = world.apply(Vec2(v.x, v.y));
        v.x = p.x;
        v.y = p.y;
    }
    // m_sprite is not null here, since localQuad has returned true.
    const Texture* texture = m_sprite->getTexture();
    renderer.drawQuad(this, texture ? texture->handle() : 0, m_sprite->getBlendFunc(), quad);
}

}  // namespace engine
