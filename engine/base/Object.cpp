/*
 * Implements manual reference counting and the pool that defers releases. Creation and destruction
 * update process-wide atomic counters, while each object's own count is a plain integer.
 */
#include "engine/base/Object.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

namespace {
std::atomic<int64_t> s_liveObjects{0};
std::atomic<uint64_t> s_madeObjects{0};
}

// fetch_add returns the previous value, so serials start at 1.
Object::Object() : m_serial(s_madeObjects.fetch_add(1, std::memory_order_relaxed) + 1) {
    s_liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() { s_liveObjects.fetch_sub(1, std::memory_order_relaxed); }

int64_t Object::liveCount() { return s_liveObjects.load(std::memory_order_relaxed); }

void Object::retain() {
    assert(m_refCount > 0);
    ++m_refCount;
}

void Object::release() {
    assert(m_refCount > 0);
    // The object may be gone after this, so nothing here may touch a member afterwards.
    if (--m_refCount == 0) delete this;
}

Object* Object::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

// Takes no reference and keeps duplicates: an object added twice is released twice.
void AutoreleasePool::add(Object* obj) { m_objects.push_back(obj); }

void AutoreleasePool::drain() {
    while (!m_objects.empty()) {
        std::vector<Object*> batch;
        // Releasing can run destructors that call add, which would invalidate iteration over
        // m_objects; the swap lets them fill a fresh list.
        batch.swap(m_objects);
        for (Object* obj : batch) obj->release();
    }
}

bool AutoreleasePool::contains(const Object* obj) const {
    return std::find(m_objects.begin(), m_objects.end(), obj) != m_objects.end();
}

}  // namespace engine
