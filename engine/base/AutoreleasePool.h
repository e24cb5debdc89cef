#pragma once
// The frame's pool: objects handed to it get one release when it drains,
// which the director does once per frame after input, callbacks and actions.
#include <vector>

namespace engine {

class Object;

class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void add(Object* obj);
    // Releases everything queued so far; objects queued while draining
    // (by destructors) are released in the same call.
    void drain();
    bool contains(const Object* obj) const;
    size_t size() const { return m_objects.size(); }

private:
    std::vector<Object*> m_objects;
};

}  // namespace engine
