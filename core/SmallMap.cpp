#include "core/SmallMap.h"

SmallMap* SmallMap::cretae(engine::Sprite* background, engine::Sprite* marker) {
    auto* map = new SmallMap();
    map->setSprite(background, marker);
    return map;
}

SmallMap::~SmallMap() = default;

void SmallMap::setSprite(engine::Sprite* background, engine::Sprite* marker) {
    if (m_background) m_background->removeFromParent();
    if (m_marker) m_marker->removeFromParent();
    m_background = background;
    m_marker = marker;
    if (m_background && m_marker) m_background->addChild(m_marker.get());
    if (m_background) {
        m_background->setAnchorPoint({1.f, 1.f});
        addChild(m_background.get());
    }
}

void SmallMap::setStartAndEnd(engine::Vec2 start, engine::Vec2 end) {
    m_start = start;
    m_end = end;
    if (m_marker) m_marker->setPosition(start);
}

void SmallMap::setPorgress(float p) {
    if (m_marker) m_marker->setPositionX(m_start.x + (m_end.x - m_start.x) * p);
}
