#pragma once
// A seat's display that keeps card sprites as plain entries and writes what
// the seat shows into a journal; a table that notes who went out.
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Ptr.h"
#include "engine/runtime/Context.h"
#include "engine/services/NullAudioEngine.h"
#include "sidegames/doudizhu/CardTable.h"
#include "sidegames/doudizhu/Player.h"
#include "sidegames/doudizhu/PlayerDisplay.h"

namespace seat_kit {

// Each card reads "rank/tag", so two cards of one rank stay distinct, as in "3/0 3/1".
inline std::string cardText(const std::vector<PokeInfo>& cards) {
    std::string text;
    for (const PokeInfo& c : cards) text += (text.empty() ? "" : " ") + std::to_string(c.num) + "/" + std::to_string(c.tag);
    return text;
}

class RecordingDisplay : public PlayerDisplay {
public:
    struct Sprite {
        PokeInfo card;
        bool selected;
    };
    std::vector<Sprite> sprites;
    std::vector<std::string> journal;

    size_t handCardCount() const override { return sprites.size(); }
    PokeInfo handCard(size_t i) const override { return sprites[i].card; }
    bool isHandCardSelected(size_t i) const override { return sprites[i].selected; }
    void selectHandCard(size_t i) override { sprites[i].selected = true; }
    void unselectHandCard(size_t i) override { sprites[i].selected = false; }
    // Later cards move down by one index, and each keeps its selected flag. A caller removing
    // several must go from the back or allow for the shift; indexes are not checked.
    void removeHandCard(size_t i) override { sprites.erase(sprites.begin() + static_cast<long>(i)); }
    void addHandCard(const PokeInfo& card) override { sprites.push_back({card, false}); }
    void clearExhibition() override { journal.push_back("clear"); }
    void showPlay(const std::vector<PokeInfo>& cards) override {
        // An empty play is how a seat shows a pass, so it gets an entry of its own.
        journal.push_back(cards.empty() ? "show pass" : "show " + cardText(cards));
    }
    void setTipVisible(bool visible) override { journal.push_back(visible ? "tip shown" : "tip hidden"); }
    // Logs the count the seat reports, which need not be sprites.size(), so a test can compare the
    // two.
    void handChanged(size_t count) override { journal.push_back("hand " + std::to_string(count)); }

    std::vector<PokeInfo> selected() const {
        std::vector<PokeInfo> cards;
        for (const Sprite& s : sprites) {
            if (s.selected) cards.push_back(s.card);
        }
        return cards;
    }
};

class NotingTable : public CardTable {
public:
    // A list and not a single id, so that a second report would show.
    std::vector<int> wentOut;
    void gameover(int playerId) override { wentOut.push_back(playerId); }
};

inline engine::NullAudioEngine& audio() {
    // The cast to a reference throws if another audio engine is in place, so a wrong setup fails
    // at once.
    return dynamic_cast<engine::NullAudioEngine&>(engine::Context::current().audio());
}

// The effect files played since the watch was made or last asked.
class EffectWatch {
public:
    EffectWatch() : m_seen(audio().calls().size()) {}
    std::vector<std::string> take() {
        std::vector<std::string> effects;
        const std::vector<std::string>& calls = audio().calls();
        for (; m_seen < calls.size(); ++m_seen) {
            const std::string& call = calls[m_seen];
            // "playEffect " is 11 characters long, so the name runs from there to the next space:
            // in "playEffect a.ogg 0" the space is at 16, giving 16 - 11 = 5 characters. Without a
            // later space the rest of the line is taken.
            if (call.rfind("playEffect ", 0) == 0) effects.push_back(call.substr(11, call.find(' ', 11) - 11));
        }
        return effects;
    }

private:
    size_t m_seen;
};

}  // namespace seat_kit
