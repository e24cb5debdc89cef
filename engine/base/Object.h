#pragma once
// Reference-counted base of every engine and game object.
//
// Ownership rules callers rely on:
//  - a new object starts with one reference, held by whoever called `new`;
//  - `autorelease()` hands that reference to the frame's pool, which releases
//    it after the frame (so factory results live through the current callback);
//  - containers and parents retain what they hold and release it on removal.
#include <cstdint>

namespace engine {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain();
    void release();
    // Queues one release for the end of the frame; returns this for chaining.
    Object* autorelease();
    int32_t referenceCount() const { return m_refCount; }

    // Objects made and not yet destroyed, process-wide (leak checks).
    static int64_t liveCount();
    // This object's place in the order objects were made, process-wide.
    // Unlike its address, which a later object may get once this one is
    // gone, no other object ever has it: "is this still the one I saw".
    uint64_t serial() const { return m_serial; }

private:
    int32_t m_refCount = 1;
    uint64_t m_serial;
};

// Allocates T, runs its virtual init(), and autoreleases it. A false init
// destroys the object and gives null.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* obj = new T(static_cast<Args&&>(args)...);
    if (!obj->init()) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

}  // namespace engine
