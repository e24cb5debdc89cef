/*
 * Keeps all vertices of a frame in one flat array, with each batch holding an offset and a count
 * into it. start drops the previous recording, and add then appends in drawing order.
 */
#include "engine/backend/sdl/FrameRecord.h"

#include <SDL.h>

#include <cstring>
#include <utility>

namespace engine {

// Defined here because the header only declares SDL_Vertex, and the vector's members need the
// complete type.
FrameRecord::FrameRecord() = default;
FrameRecord::~FrameRecord() = default;

void FrameRecord::start(const Color4B& clear) {
    m_clear = clear;
    m_batches.clear();
    m_vertices.clear();
}

void FrameRecord::add(TextureHandle texture, BlendFunc blend, const std::vector<SDL_Vertex>& vertices) {
    if (vertices.empty()) return;
    // The offset is taken before the insert: batches of 6 and 3 vertices get first = 0 and 6.
    m_batches.push_back(Batch{texture, blend, m_vertices.size(), vertices.size()});
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
}

// The pointer lasts only until the next add, start or swap.
const SDL_Vertex* FrameRecord::vertices(const Batch& batch) const { return m_vertices.data() + batch.first; }

bool FrameRecord::uses(TextureHandle texture) const {
    for (const Batch& b : m_batches)
        if (b.texture == texture) return true;
    return false;
}

bool FrameRecord::operator==(const FrameRecord& o) const {
    if (!(m_clear == o.m_clear) || m_batches.size() != o.m_batches.size() || m_vertices.size() != o.m_vertices.size())
        return false;
    for (size_t i = 0; i < m_batches.size(); ++i) {
        const Batch &a = m_batches[i], &b = o.m_batches[i];
        if (a.texture != b.texture || a.blend != b.blend || a.first != b.first || a.count != b.count) return false;
    }
    // Compares bytes, so 0.0 and -0.0 count as different.
    return m_vertices.empty() ||
           std::memcmp(m_vertices.data(), o.m_vertices.data(), m_vertices.size() * sizeof(SDL_Vertex)) == 0;
}

void FrameRecord::swap(FrameRecord& o) {
    std::swap(m_clear, o.m_clear);
    m_batches.swap(o.m_batches);
    m_vertices.swap(o.m_vertices);
}

}  // namespace engine
