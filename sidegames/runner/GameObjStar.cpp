#include "sidegames/runner/GameObjStar.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

using namespace engine;

GameObjStar* GameObjStar::create() {
    auto* star = new GameObjStar();
    if (!star->init()) {
        delete star;
        return nullptr;
    }
    star->autorelease();
    return star;
}

void GameObjStar::onEnter() {
    Node::onEnter();
    setContentSize(Size(36.5f, 35.5f));
    if (!m_drawn) {
        m_drawn = true;
        if (Sprite* picture = Sprite::create("star.png")) {
            // Centred on the star's place, where the pick-up measures it, and
            // as big as its box, so a background's last star stays inside it.
            const Size box = getContentSize(), drawn = picture->getContentSize();
            if (drawn.width > 0.f && drawn.height > 0.f)
                picture->setScale(std::min(box.width / drawn.width, box.height / drawn.height));
            addChild(picture);
            m_picture = picture;
        }
    }
    set_visable(true);
}

void GameObjStar::set_visable(bool on) {
    m_visable = on;
    setVisible(on);
}
