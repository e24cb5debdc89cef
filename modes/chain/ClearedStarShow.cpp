/*
 * Plays the collected stars of a dialog one after another as a chain of action call-backs. start
 * copies its arguments into a shared Show, begin picks the first collected star, and showStar
 * flies it in and names the step to run on landing. Each such step either sends off the next star
 * or calls finish, which starts the record mark and runs the end call. A flight's call-back holds
 * a reference to the Show, which is what keeps it alive between steps.
 */
#include "modes/chain/ClearedStarShow.h"

#include <memory>
#include <utility>

#include "core/Layout.h"
#include "core/ScreenParts.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace {

// Seconds. Scaling and moving share this time, so a star reaches its slot and its normal size
// together.
constexpr float kFlight = 0.7f;

engine::Vec2 starOffset() {
    const float offset = static_cast<float>(Layout::LEVEL_CLEARD_STAR_OFFSET);
    return {offset, offset};
}

// The state of one show; the actions' call-backs share it. The dialog
// outlives them: they run on its children.
struct Show : std::enable_shared_from_this<Show> {
    ClearedStarShow::Dialog dialog;
    std::map<int, bool> collected;
    bool isNewRecord = false;
    std::function<void()> ended;

    // A key stored as false counts the same as a missing key.
    bool has(int k) const {
        auto it = collected.find(k);
        return it != collected.end() && it->second;
    }
    // k counts from 1: with the default first tag of 101, slot 3 is the child tagged 103.
    engine::Node* slot(int k) const { return dialog.layer->getChildByTag(dialog.firstSlotTag + k - 1); }
    void burstAt(engine::Node* node) const {
        if (node) ClearedStarShow::showStarExploading(dialog, node->getPosition());
    }

    using Step = void (Show::*)(engine::Node*);

    // Stars 1 and 2 enter through the landing steps with their grey slot as node, which gives the
    // opening burst there. Star 3 goes straight to its flight, so nothing bursts before it lands.
    // With no star collected the show finishes at once.
    void begin() {
        if (has(1)) {
            showFirstStarCallback(slot(1));
        } else if (has(2)) {
            showSecondStarCallback(slot(2));
        } else if (has(3)) {
            showStar(3, &Show::showThirdStarEndCallback);
        } else {
            finish();
        }
    }
    // Called by begin alone, after has(1) held, so the early return does not leave a show without
    // its finish.
    void showFirstStarCallback(engine::Node* node) {
        if (!has(1)) return;
        burstAt(node);
        showStar(1, &Show::showSecondStarCallback);
    }
    // node is star 2's slot when the show opens here, or star 1 once it has landed. With stars 1
    // and 3 collected, star 3 flies off without a burst on star 1.
    void showSecondStarCallback(engine::Node* node) {
        if (has(2)) {
            burstAt(node);
            showStar(2, &Show::showThirdStarCallback);
        } else if (has(3)) {
            showStar(3, &Show::showThirdStarEndCallback);
        } else {
            finish();
        }
    }
    void showThirdStarCallback(engine::Node* node) {
        if (has(3)) {
            burstAt(node);
            showStar(3, &Show::showThirdStarEndCallback);
        } else {
            finish();
        }
    }
    void showThirdStarEndCallback(engine::Node* node) {
        burstAt(node);
        finish();
    }

    // A star flies onto slot k, then next runs with the landed star.
    void showStar(int k, Step next) {
        engine::Node* target = slot(k);
        engine::Sprite* star = ScreenParts::sprite("large_star.png");
        // next still runs, in the same call and with a null node, which burstAt skips; so finish
        // is reached even if no picture loads.
        if (!star) {
            // Without the star picture the show goes on without its flight.
            (this->*next)(nullptr);
            return;
        }
        // The start lies one offset below and left of the slot, and the MoveBy adds the same
        // offset back, so both must use starOffset().
        star->setPosition((target ? target->getPosition() : engine::Vec2()) - starOffset());
        star->setScale(3.f);
        dialog.layer->addChild(star, dialog.starZ);
        // Needs a Show owned by a shared_ptr, as start makes it. The copy in the call-back keeps
        // it alive after start has returned.
        auto self = shared_from_this();
        star->runAction(engine::Spawn::create(
            engine::ScaleTo::create(kFlight, 1.f),
            engine::Sequence::create(engine::MoveBy::create(kFlight, starOffset()),
                                     engine::CallFuncN::create([self, next](engine::Node* n) { (self.get()->*next)(n); }))));
    }

    // The last step: the new-record mark, then the end call.
    void finish() {
        // The end call does not wait for the record mark: it runs right after the mark's drop has
        // been started, while that still has kFlight to go.
        collected.clear();
        countTotalScore();
        if (ended) {
            // Moved out and emptied before the call, so a second finish, even from inside the
            // call, finds nothing left to run.
            std::function<void()> call = std::move(ended);
            ended = nullptr;
            call();
        }
    }

    // The new-record mark drops in from three times its size; a burst marks
    // where it lands.
    void countTotalScore() {
        engine::Node* mark = isNewRecord ? dialog.layer->getChildByTag(dialog.markTag) : nullptr;
        if (mark) {
            const float offset = static_cast<float>(Layout::LEVEL_CLEARD_STAR_OFFSET);
            mark->setVisible(true);
            // Shifted right and down by the offset; the MoveBy below takes the same amount back,
            // so the mark lands where it was placed.
            mark->setPosition(mark->getPosition() + engine::Vec2(offset, -offset));
            mark->setScale(3.f);
            // The call-back takes its own copy of the dialog data, because the Show may be gone by
            // the time the mark lands.
            const ClearedStarShow::Dialog where = dialog;
            mark->runAction(engine::Spawn::create(
                engine::ScaleTo::create(kFlight, 1.f),
                engine::Sequence::create(engine::MoveBy::create(kFlight, engine::Vec2(-offset, offset)),
                                         engine::CallFuncN::create([where](engine::Node* n) {
                                             showHighScoreCallback(where, n);
                                         }))));
        }
    }
    static void showHighScoreCallback(const ClearedStarShow::Dialog& dialog, engine::Node* mark) {
        if (mark) ClearedStarShow::showStarExploading(dialog, mark->getPosition());
    }
};

}  // namespace

void ClearedStarShow::start(const Dialog& dialog, std::map<int, bool> collected, int stars, bool isNewRecord,
                            std::function<void()> ended) {
    // Without a layer nothing runs, the end call included.
    if (!dialog.layer) return;
    auto show = std::make_shared<Show>();
    show->dialog = dialog;
    show->collected = std::move(collected);
    show->isNewRecord = isNewRecord;
    show->ended = std::move(ended);
    // stars only decides whether the flights are skipped; which stars fly comes from collected.
    if (stars < 1) {
        show->finish();
    } else {
        show->begin();
    }
}

void ClearedStarShow::showStarExploading(const Dialog& dialog, const engine::Vec2& position) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create("effects/star_exploding.plist");
    if (!burst || !dialog.layer) return;
    // The burst leaves the layer by itself once its particles are done, so no pointer to it is
    // kept.
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(position);
    dialog.layer->addChild(burst, dialog.burstZ);
}
