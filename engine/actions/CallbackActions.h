#pragma once
// Call-back steps. The callee may remove the node (with cleanup), stop its
// actions or replace the scene: a sequence holding the call stops after it,
// and the call and its node stay alive until the call returns.
//
// The member-function forms (object, &Class::method) retain the object
// until the action is released when it is an engine Object; other objects
// are only pointed at.
#include <functional>
#include <type_traits>

#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"

namespace engine {

namespace detail {
// Holds a reference to obj while a call-back may still call it.
template <class T>
auto keepForCall(T* obj) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return Ptr<T>(obj);
    } else {
        return obj;
    }
}
template <class T>
T* rawOf(const Ptr<T>& p) { return p.get(); }
template <class T>
T* rawOf(T* p) { return p; }
}  // namespace detail

class CallFunc : public InstantAction {
public:
    using Function = std::function<void()>;
    static CallFunc* create(Function fn);
    template <class T, class U>
    static CallFunc* create(T* obj, void (U::*fn)()) {
        static_assert(std::is_base_of_v<U, T>, "the member function belongs to the object's class");
        if (!obj || !fn) return create(Function());
        return create([keep = detail::keepForCall(obj), fn]() { (detail::rawOf(keep)->*fn)(); });
    }

    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;  // the same call

protected:
    CallFunc() = default;
    Function m_fn;
};

// Calls with the node the action runs on.
class CallFuncN : public InstantAction {
public:
    using Function = std::function<void(Node*)>;
    static CallFuncN* create(Function fn);
    template <class T, class U, class N>
    static CallFuncN* create(T* obj, void (U::*fn)(N*)) {
        static_assert(std::is_base_of_v<U, T>, "the member function belongs to the object's class");
        static_assert(std::is_base_of_v<N, Node>, "the call-back takes a Node*");
        if (!obj || !fn) return create(Function());
        return create([keep = detail::keepForCall(obj), fn](Node* node) { (detail::rawOf(keep)->*fn)(node); });
    }

    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

protected:
    CallFuncN() = default;
    Function m_fn;
};

// Calls with the node and a pointer given at creation (not owned).
class CallFuncND : public InstantAction {
public:
    using Function = std::function<void(Node*, void*)>;
    static CallFuncND* create(Function fn, void* data);
    template <class T, class U, class N>
    static CallFuncND* create(T* obj, void (U::*fn)(N*, void*), void* data) {
        static_assert(std::is_base_of_v<U, T>, "the member function belongs to the object's class");
        static_assert(std::is_base_of_v<N, Node>, "the call-back takes a Node*");
        if (!obj || !fn) return create(Function(), data);
        return create([keep = detail::keepForCall(obj), fn](Node* node, void* d) { (detail::rawOf(keep)->*fn)(node, d); },
                      data);
    }

    void update(float t) override;
    CallFuncND* clone() const override;
    CallFuncND* reverse() const override;

protected:
    CallFuncND() = default;
    Function m_fn;
    void* m_data = nullptr;
};

}  // namespace engine
