#pragma once
// A seat at the card table: its hand, its candidate hands (the group list),
// the computer's bid, lead and answer, and any seat's play and pass. What the
// seat shows goes through its PlayerDisplay.
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "sidegames/doudizhu/CardRules.h"
#include "sidegames/doudizhu/PlayerDisplay.h"

class CardTable;

class Player : public engine::Sprite {
public:
    static Player* create(const std::string& name, int score, bool isHuman);

    virtual bool init(const std::string& name, int score, bool isHuman);

    // Not owned; null brings back a display that shows nothing.
    void setDisplay(PlayerDisplay* display);

    void SetPlayerID(unsigned long id) { m_playerId = static_cast<int>(id); }
    int GetPlayerID() const { return m_playerId; }
    bool isHuman() const { return m_isHuman; }
    std::string GetName() const { return m_name; }
    int GetScore() const { return m_score; }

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

    // Takes a dealt card into the hand.
    void FaPai(const PokeInfo& card);
    // After every change of the hand: the group list, then the display.
    void updateCards();

    const std::vector<PokeInfo>& GetOutCards() const { return m_outCards; }
    void clearCards();

    const std::vector<PokeInfo>& handCards() const { return m_handCards; }
    const std::vector<CARDS_DATA>& groups() const { return m_groups; }

protected:
    int m_playerId = 0;
    bool m_isHuman = false;
    std::string m_name;
    int m_score = 0;
    std::vector<PokeInfo> m_handCards;  // in the order dealt
    std::vector<int> m_tipCards;        // a searched hand that is no group of its own
    std::vector<PokeInfo> m_outCards;   // the last play; empty after a pass
    std::vector<CARDS_DATA> m_groups;   // candidates, not a partition of the hand

private:
    PlayerDisplay& display() { return m_display ? *m_display : m_nullDisplay; }
    void removeHumanSelection();
    void takeComputerPlay(const std::vector<int>& ranks);
    void playVoice(bool follow);

    PlayerDisplay* m_display = nullptr;
    NullPlayerDisplay m_nullDisplay;
};
