#pragma once
// One finger (or the mouse) in design units, y up.
#include "engine/base/Geometry.h"

namespace engine {

class Touch {
public:
    int getId() const { return m_id; }
    const Vec2& getLocation() const { return m_location; }
    const Vec2& getPreviousLocation() const { return m_previous; }
    const Vec2& getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }

    void begin(int id, const Vec2& at) {
        m_id = id;
        m_location = m_previous = m_start = at;
    }
    void moveTo(const Vec2& at) {
        m_previous = m_location;
        m_location = at;
    }

private:
    int m_id = 0;
    Vec2 m_location;
    Vec2 m_previous;
    Vec2 m_start;
};

// Key codes delivered to key listeners.
namespace KeyCode {
constexpr int BACK = 6;
constexpr int LEFT_ARROW = 26;
constexpr int RIGHT_ARROW = 27;
constexpr int UP_ARROW = 28;
constexpr int DOWN_ARROW = 29;
constexpr int ENTER = 35;
constexpr int SPACE = 59;
}  // namespace KeyCode

}  // namespace engine
