#pragma once
// A sliding screen whose content lies on horizontal pages side by side in
// one page layer, turned by dragging: a drag longer than
// Layout::WORLD_GESTURE_LENGTH turns one page (never past the first or the
// last), a touch that moves at most Layout::WORLD_CLICK_MOVE_LENGTH is a tap
// tried on the tap list, anything between only snaps back. The page dots in
// the back layer show the current page with a white marker.
#include <string>
#include <vector>

#include "engine/scene/MenuItem.h"
#include "frontend/SlidingScreen.h"

namespace engine {
class Sprite;
class Touch;
}

class PagedScreen : public SlidingScreen {
public:
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    int getCurrentPage() const { return m_currentPage; }
    engine::Layer* getPageLayer() const { return m_pageLayer; }
    engine::Layer* getDotLayer() const { return m_dotLayer; }
    engine::Sprite* getPageMarker() const { return m_pageMarker; }
    const std::vector<engine::Sprite*>& getTapList() const { return m_tapList; }

    // The ornaments every paged screen shares: a sun ray that turns and
    // hands over to the next, a word that rises and fades, and the removal
    // both end with.
    void sunLightingCallback();
    void spriteMoveFinished(engine::Node* node);
    void showWord(engine::Node* node);

    // The end of a lock hint's pulse.
    void challegenTouchState(engine::Node* node);
    bool isHintPulsing() const { return m_hintPulsing; }

protected:
    static constexpr float kSnapTime = 0.2f;

    virtual float pageWidth() const = 0;
    virtual int lastPage() const = 0;
    // Screens without a tap list answer false: a short touch only snaps.
    virtual bool takesTaps() const { return true; }
    // The first sprite of the tap list under a tap.
    virtual void tapAction(engine::Sprite* hit) {}
    // Around the page decision of a touch end (the records screen logs).
    virtual void beforePageDecision() {}
    virtual void afterPageDecision() {}

    // The page layer, in the front layer at z.
    void createPageLayer(int z = 5);
    // The dot layer in the back layer at z 5 at (x, 0), with the marker.
    void createDotLayer(float x);
    // x of the dot layer that centres the dots of that many pages.
    static float dotLayerX(int pages);
    // A black dot for page i at (i × PAGE_DOT_GAP, PAGE_DOT_Y).
    void addPageDot(int i, int z = 0);
    // The one-by-one, swallowing listener of the paging.
    void enablePaging();
    // Page layer and marker to the current page in 0.2 s.
    void snapToCurrentPage();
    // A locked card: the lock's shade over the card, their tops level, and
    // the hint hintFrame (tag, z 2) inside the card under the lock. The hint
    // lies in the page layer beside its card, so the two slide as one.
    engine::Sprite* addLockedCard(engine::Sprite* picture, const std::string& hintFrame, int tag);
    // A tap on a locked card pulses the lock hint of the page shown (tag
    // 1001 + page), one pulse at a time; screen names the log line of a page
    // without a hint.
    void pulseLockHint(const char* screen);

    // The card screens' parts (worlds, packs, levels). The picture of card n,
    // "<prefix>_NN.png"; else the first card's, else "<prefix>_default.png".
    static std::string cardPicture(const char* prefix, int n);
    // "collected/all" at the star-total place in the front layer, a star
    // after it.
    void addStarTotal(int collected, int all);
    // The back button at the level screens' back place, shaking.
    void addShakingBackButton(engine::MenuItem::Callback callback);
    // A tap on a card: the button sound and its log line; a card above
    // maxOpen pulses the lock hint instead and gives false.
    bool opensCard(engine::Sprite* hit, int maxOpen, const char* screen);
    // The front layer slides out past the current page.
    void slideOutPastPage();

    engine::Layer* m_pageLayer = nullptr;
    engine::Layer* m_dotLayer = nullptr;
    engine::Sprite* m_pageMarker = nullptr;
    int m_currentPage = 0;
    engine::Vec2 m_touchStart;
    // Sprites a tap can hit, in creation order; the scene graph owns them.
    std::vector<engine::Sprite*> m_tapList;
    bool m_hintPulsing = false;
};
