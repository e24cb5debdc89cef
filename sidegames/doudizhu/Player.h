#pragma once
// A seat at the card table: its hand, its candidate hands (the group list),
// the computer's bid, lead and answer, and any seat's play and pass. What the
// seat shows goes through a PlayerDisplay: its own (name, score, avatar, card
// count, the human's row of cards, the zone of its last play, the tip label)
// unless another is set.
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "sidegames/doudizhu/CardRules.h"
#include "sidegames/doudizhu/PlayerDisplay.h"

namespace engine {
class LabelTTF;
}

class CardTable;
class PokeExhibitionZone;
class SceneGame;

class Player : public engine::Sprite, private PlayerDisplay {
public:
    static Player* create(const std::string& name, int score, bool isHuman);

    virtual bool init(const std::string& name, int score, bool isHuman);

    // Not owned; null brings back the seat's own.
    void setDisplay(PlayerDisplay* display);

    void SetPlayerID(unsigned long id) { m_playerId = static_cast<int>(id); }
    int GetPlayerID() const { return m_playerId; }
    bool isHuman() const { return m_isHuman; }
    std::string GetName() const { return m_name; }
    int GetScore() const { return m_score; }
    std::string GetScoreString() const;
    void Score(int delta);
    void setDiZhu();
    bool isLandlord() const { return m_isLandlord; }

    // The bid: yes with probability one half.
    bool IsQiangDiZhu();
    // Rebuilds the group list from the hand.
    void ChaiPai();
    // The hand to lead with.
    std::vector<int> FindOutCards();
    // The hand that answers a previous hand; empty to pass.
    std::vector<int> FindFollowCards(CARD_TYPE type, unsigned count, unsigned value);

    // Plays: the human its selected cards, a computer its search's answer
    // (follow: to the previous hand of type, count and value) or its lead.
    void ChuPai(CardTable* game, bool follow, CARD_TYPE type, unsigned count, unsigned value);
    // The human's pass.
    void BuChu();
    // The human's tip: selects the search's answer, or shows the tip label.
    void ShowTipInfo(bool follow, CARD_TYPE type, unsigned count, unsigned value);
    // The voice of a play.
    void PlayEffectForCards(const std::vector<int>& ranks);

    // Takes a dealt card into the hand; the human's card sprite joins the
    // game's selection when touched.
    void FaPai(SceneGame* game, const PokeInfo& card);
    void FaPai(const PokeInfo& card);
    // After every change of the hand: the group list, then the display.
    void updateCards();

    const std::vector<PokeInfo>& GetOutCards() const { return m_outCards; }
    void clearCards();

    const std::vector<PokeInfo>& handCards() const { return m_handCards; }
    const std::vector<CARDS_DATA>& groups() const { return m_groups; }
    engine::Node* cardNode() const { return m_cardNode; }
    PokeExhibitionZone* exhibitionZone() const { return m_exhibitionZone; }
    engine::LabelTTF* tipLabel() const { return m_tipLabel; }
    engine::LabelTTF* countLabel() const { return m_countLabel; }

protected:
    int m_playerId = 0;
    bool m_isHuman = false;
    bool m_isLandlord = false;
    std::string m_name;
    int m_score = 0;
    // Children, kept by the scene graph.
    engine::Sprite* m_cardNode = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
    engine::LabelTTF* m_scoreLabel = nullptr;
    engine::LabelTTF* m_countLabel = nullptr;
    PokeExhibitionZone* m_exhibitionZone = nullptr;
    engine::LabelTTF* m_tipLabel = nullptr;
    std::vector<PokeInfo> m_handCards;  // in the order dealt
    std::vector<int> m_tipCards;        // a searched hand that is no group of its own
    std::vector<PokeInfo> m_outCards;   // the last play; empty after a pass
    std::vector<CARDS_DATA> m_groups;   // candidates, not a partition of the hand

private:
    PlayerDisplay& display() { return m_display ? *m_display : *this; }
    void buildSeat();

    // The seat's own display.
    size_t handCardCount() const override;
    PokeInfo handCard(size_t index) const override;
    bool isHandCardSelected(size_t index) const override;
    void selectHandCard(size_t index) override;
    void unselectHandCard(size_t index) override;
    void removeHandCard(size_t index) override;
    void addHandCard(const PokeInfo& card) override;
    void clearExhibition() override;
    void showPlay(const std::vector<PokeInfo>& cards) override;
    void setTipVisible(bool visible) override;
    void handChanged(size_t cardCount) override;
    void removeHumanSelection();
    void takeComputerPlay(const std::vector<int>& ranks);
    void playVoice(bool follow);

    PlayerDisplay* m_display = nullptr;
    SceneGame* m_dealingGame = nullptr;  // not owned
};
