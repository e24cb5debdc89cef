/*
 * Calls retain and release on the pointed-to object itself, so each non-null Ptr accounts for one
 * reference. Copying takes another reference, while moving hands over the existing one and leaves
 * the source null.
 */
#pragma once
// Intrusive owning pointer: retains on acquire, releases on drop.
#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : m_p(p) { if (m_p) m_p->retain(); }
    Ptr(const Ptr& o) : Ptr(o.m_p) {}
    Ptr(Ptr&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    template <class U>
    Ptr(const Ptr<U>& o) : Ptr(o.get()) {}
    ~Ptr() { reset(); }

    Ptr& operator=(const Ptr& o) { assign(o.m_p); return *this; }
    Ptr& operator=(Ptr&& o) noexcept {
        // The self check matters because reset would drop the reference before o.m_p is read.
        if (this != &o) { reset(); m_p = o.m_p; o.m_p = nullptr; }
        return *this;
    }
    Ptr& operator=(T* p) { assign(p); return *this; }

    void reset() {
        T* old = m_p;
        // Cleared before the release, so code run by the object's destructor that reaches this Ptr
        // finds null.
        m_p = nullptr;
        if (old) old->release();
    }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    bool operator==(const Ptr& o) const { return m_p == o.m_p; }
    bool operator!=(const Ptr& o) const { return m_p != o.m_p; }
    bool operator==(const T* p) const { return m_p == p; }
    bool operator!=(const T* p) const { return m_p != p; }

private:
    void assign(T* p) {
        if (p) p->retain();  // retain first: self-assignment stays safe
        T* old = m_p;
        m_p = p;
        if (old) old->release();
    }
    T* m_p = nullptr;
};

}  // namespace engine
