/*
 * Stores raw pointers in an ordered std::map and takes one retain per entry, given back when the
 * entry is replaced, erased or cleared. find returns a borrowed pointer, which a caller must
 * retain to keep beyond the entry's life.
 */
#pragma once
// String-keyed map of objects that retains its values; a missing key gives null.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

template <class T>
class RefMap : public Object {
public:
    static RefMap* create() {
        auto* m = new RefMap();
        m->autorelease();
        return m;
    }
    ~RefMap() override { removeAll(); }

    T* find(const std::string& key) const {
        auto it = m_items.find(key);
        return it == m_items.end() ? nullptr : it->second;
    }
    void insert(const std::string& key, T* obj) {
        // Null acts as erase, so no entry holds null and a null from find means the key is absent.
        if (!obj) { erase(key); return; }
        // Retained first, since obj may be the very object already stored here with this map as
        // its only owner.
        obj->retain();
        auto it = m_items.find(key);
        if (it != m_items.end()) {
            it->second->release();
            it->second = obj;
        } else {
            m_items.emplace(key, obj);
        }
    }
    void erase(const std::string& key) {
        auto it = m_items.find(key);
        if (it == m_items.end()) return;
        T* obj = it->second;
        m_items.erase(it);
        obj->release();
    }
    void removeAll() {
        std::map<std::string, T*> old;
        old.swap(m_items);
        for (auto& kv : old) kv.second->release();
    }
    int count() const { return static_cast<int>(m_items.size()); }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (auto& kv : m_items) out.push_back(kv.first);
        return out;
    }
    typename std::map<std::string, T*>::const_iterator begin() const { return m_items.begin(); }
    typename std::map<std::string, T*>::const_iterator end() const { return m_items.end(); }

private:
    std::map<std::string, T*> m_items;
};

}  // namespace engine
