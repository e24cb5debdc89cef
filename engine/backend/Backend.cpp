/*
 * Holds the blend presets, the table from numeric codes to blend factors, and the behaviour a
 * concrete backend inherits for features it does not override. Pictures and pixel reads answer
 * false, while text yields an estimated box and audio a null engine, so callers can carry on
 * without real output.
 */
#include "engine/backend/Backend.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/Image.h"
#include "engine/services/NullAudioEngine.h"

namespace engine {

const BlendFunc BlendFunc::ALPHA{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
const BlendFunc BlendFunc::PREMULTIPLIED{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
const BlendFunc BlendFunc::ADDITIVE{BlendFactor::SrcAlpha, BlendFactor::One};

BlendFactor BlendFunc::factorFromCode(int code) {
    switch (code) {
        case 0: return BlendFactor::Zero;
        case 1: return BlendFactor::One;
        case 0x300: return BlendFactor::SrcColor;
        case 0x301: return BlendFactor::OneMinusSrcColor;
        case 0x302: return BlendFactor::SrcAlpha;
        case 0x303: return BlendFactor::OneMinusSrcAlpha;
        case 0x304: return BlendFactor::DstAlpha;
        case 0x305: return BlendFactor::OneMinusDstAlpha;
        case 0x306: return BlendFactor::DstColor;
        case 0x307: return BlendFactor::OneMinusDstColor;
        // A code outside the table, such as 0x308, becomes One instead of an error.
        default: return BlendFactor::One;
    }
}

Backend::~Backend() = default;

void Backend::setTextureAliased(TextureHandle, bool) {}

bool Backend::readPixels(Image&) { return false; }

bool Backend::beginPicture(int, int, const Transform2D&) { return false; }

bool Backend::endPicture(Image&) { return false; }

bool Backend::renderText(const std::string& fontPath, float size, const std::string& text, Image& out) {
    // No font renderer: a box of the usual proportions so layout still works.
    size_t longest = 0, lines = 1, run = 0;
    for (char ch : text) {
        if (ch == '\n') {
            ++lines;
            run = 0;
        } else {
            longest = std::max(longest, ++run);
        }
    }
    // For that text at size 16 the width is 28.8 rounded up to 29, and the height is two lines of
    // 20, so 40.
    int w = static_cast<int>(std::ceil(size * 0.6f * static_cast<float>(longest)));
    int h = static_cast<int>(textLineHeight(fontPath, size)) * static_cast<int>(lines);
    // Each side is at least 1, so empty text does not produce an image of zero width.
    out = Image(w > 0 ? w : 1, h > 0 ? h : 1, false);
    return true;
}

float Backend::textLineHeight(const std::string&, float size) { return std::ceil(size * 1.2f); }

std::unique_ptr<AudioEngine> Backend::createAudio() { return std::make_unique<NullAudioEngine>(); }

}  // namespace engine
