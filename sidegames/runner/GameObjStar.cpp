#include "sidegames/runner/GameObjStar.h"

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
            picture->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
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
