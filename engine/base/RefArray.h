#pragma once
// Ordered array of objects that retains its members. It is itself an Object,
// so layers can retain the arrays they own. Reads outside 0..count-1 give
// null: chain scans rely on that to stop at the first missing entry.
#include <algorithm>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

template <class T>
class RefArray : public Object {
public:
    static RefArray* create() {
        auto* a = new RefArray();
        a->autorelease();
        return a;
    }
    RefArray() = default;
    ~RefArray() override { removeAll(); }

    int count() const { return static_cast<int>(m_items.size()); }
    bool empty() const { return m_items.empty(); }

    T* at(int index) const {
        if (index < 0 || index >= count()) return nullptr;
        return m_items[static_cast<size_t>(index)];
    }
    T* first() const { return at(0); }
    T* last() const { return at(count() - 1); }

    void append(T* obj) {
        if (!obj) return;
        obj->retain();
        m_items.push_back(obj);
    }
    // Index is clamped into 0..count so an insert never fails.
    void insertAt(T* obj, int index) {
        if (!obj) return;
        index = std::max(0, std::min(index, count()));
        obj->retain();
        m_items.insert(m_items.begin() + index, obj);
    }
    void removeAt(int index) {
        if (index < 0 || index >= count()) return;
        T* obj = m_items[static_cast<size_t>(index)];
        m_items.erase(m_items.begin() + index);
        obj->release();
    }
    // Removes the first occurrence only.
    void removeObject(T* obj) { removeAt(indexOf(obj)); }
    void replaceAt(int index, T* obj) {
        if (index < 0 || index >= count() || !obj) return;
        obj->retain();
        T* old = m_items[static_cast<size_t>(index)];
        m_items[static_cast<size_t>(index)] = obj;
        old->release();
    }
    int indexOf(const T* obj) const {
        auto it = std::find(m_items.begin(), m_items.end(), obj);
        return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
    }
    bool contains(const T* obj) const { return indexOf(obj) >= 0; }
    void removeAll() {
        std::vector<T*> old;
        old.swap(m_items);
        for (T* obj : old) obj->release();
    }

    // Iteration sees the array as it is; callers that change it while walking
    // should walk a snapshot().
    typename std::vector<T*>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<T*>::const_iterator end() const { return m_items.end(); }
    std::vector<T*> snapshot() const { return m_items; }
    void reserve(int n) { m_items.reserve(static_cast<size_t>(std::max(0, n))); }

private:
    std::vector<T*> m_items;
};

}  // namespace engine
