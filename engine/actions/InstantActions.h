#pragma once
// Zero-time steps on the node: show, hide, remove, place.
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class Show : public InstantAction {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    InstantAction* reverse() const override;  // a Hide

protected:
    Show() = default;
};

class Hide : public InstantAction {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    InstantAction* reverse() const override;  // a Show

protected:
    Hide() = default;
};

// Removes the node from its parent, by default with cleanup (its actions,
// the running one included, stop).
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override;

protected:
    RemoveSelf() = default;
    bool m_cleanup = true;
};

// Sets the position.
class Place : public InstantAction {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;

protected:
    Place() = default;
    Vec2 m_position;
};

}  // namespace engine
