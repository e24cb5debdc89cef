/*
 * Runs a map star through its stages with engine actions. flyIn picks a point from the caller's
 * list, removes it for stars 1 and 2, and sends a new sprite there; toSlot moves a star on to its
 * slot, and settle stops it and swaps its picture. The tag given in flyIn is what slotOf reads
 * later.
 */
#include "modes/chain/MapStarFlight.h"

#include <algorithm>
#include <utility>

#include "core/AnimationFactory.h"
#include "core/GameUtils.h"
#include "core/Layout.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallbackActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

engine::Sprite* MapStarFlight::flyIn(engine::Node* layer, int k, std::vector<engine::Vec2>& points, int z,
                                     const char* name, std::function<void(engine::Node*)> landed) {
    // Highest index star k may draw, cut to the points left: star 1 draws from 0 to 2, but from 0
    // to 1 when two points remain. An empty list makes last -1, and no sprite is created.
    const int reach = k == 1 ? 2 : (k == 2 ? 1 : 0);
    const int last = std::min(reach, static_cast<int>(points.size()) - 1);
    engine::Sprite* star = last >= 0 ? engine::Sprite::createWithSpriteFrameName("large_star.png") : nullptr;
    if (!star) {
        engine::log("[%s] map star %d cannot be placed (%d star points left)", name, k,
                    static_cast<int>(points.size()));
        return nullptr;
    }
    const int pick = last > 0 ? GameUtils::random(0, last) : 0;
    const engine::Vec2 point = points[static_cast<size_t>(pick)];
    // From three points, stars 1 and 2 leave exactly one for star 3, which takes it without
    // changing the list.
    if (k < 3) points.erase(points.begin() + pick);

    const engine::Size& size = star->getContentSize();
    const int halfW = static_cast<int>(size.width) / 2;
    const int halfH = static_cast<int>(size.height) / 2;
    // The point is the picture's top left corner: for a 60 by 50 picture, (100, 200) becomes the
    // centre (130, 175).
    const engine::Vec2 target(point.x + static_cast<float>(halfW), point.y - static_cast<float>(halfH));

    layer->addChild(star, z, k);
    star->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT));
    star->setScale(3.0f);
    // Ends 0.1 s after the move, so on landing the scale is still about 3 - 2 × 0.7 / 0.8 = 1.25.
    star->runAction(engine::ScaleTo::create(0.8f, 1.0f));
    star->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.7f, target), engine::CallFuncN::create(std::move(landed))));
    // The spin has no end of its own and goes on until the star's actions are stopped, as settle
    // does.
    if (engine::Animation* coin = AnimationFactory::createCoinAnimation()) {
        if (engine::Animate* spin = engine::Animate::create(coin)) star->runAction(engine::RepeatForever::create(spin));
    }
    return star;
}

void MapStarFlight::toSlot(engine::Sprite* star, const engine::Vec2& slot, engine::CallFuncN* landed) {
    engine::ScaleBy* grow = engine::ScaleBy::create(0.2f, 1.2f);
    // The pulse is over after 0.2 + 0.2 + 0.2 = 0.6 s, before the flight ends; grow's reverse
    // brings the scale back.
    star->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), grow, grow->reverse()));
    star->runAction(engine::Sequence::create(engine::MoveTo::create(1.0f, slot), landed));
}

engine::Sprite* MapStarFlight::settle(engine::Node* node, const char* frame) {
    auto* star = dynamic_cast<engine::Sprite*>(node);
    if (!star) return nullptr;
    // Stopped first, or a running spin would put its own frames over the new one.
    star->stopAllActions();
    star->setSpriteFrame(frame);
    return star;
}

size_t MapStarFlight::slotOf(const engine::Node* star) {
    // Any tag other than 1 or 2 counts as star 3; star must not be null.
    return star->getTag() == 1 ? 0 : (star->getTag() == 2 ? 1 : 2);
}
