#pragma once
// The one process-wide object of a mode's relay or session: made on first
// use, released by purge; and the emptying of a pointer of it that still
// points to an object going away. Neither purge nor forget makes the object
// when there is none. Shared names SharedSlot<Shared> a friend when its
// constructor is private.
template <class Shared>
class SharedSlot {
public:
    SharedSlot() = delete;

    // The object, made with all its defaults on first use.
    static Shared* get() {
        Shared*& held = slot();
        if (!held) held = new Shared();
        return held;
    }
    // Releases the object and empties the slot, so the next get() makes a
    // fresh one; what the object points to is not touched.
    static void purge() {
        Shared* held = slot();
        slot() = nullptr;
        if (held) held->release();
    }
    // The object's member to null when it still points to target.
    template <class T>
    static void forget(T* Shared::*member, const T* target) {
        Shared* held = slot();
        if (held && target && held->*member == target) held->*member = nullptr;
    }

private:
    static Shared*& slot() {
        static Shared* held = nullptr;
        return held;
    }
};
