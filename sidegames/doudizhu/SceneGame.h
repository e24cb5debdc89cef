#pragma once
// The card table: the human (seat 1) against two computer seats. It deals,
// runs the bidding, gives the turns 1, 2, 3, tests the human's selection
// against the previous hand, settles the scores when a seat goes out and
// shows the result panel. Names and scores live in s_runtimeData for the
// life of the process; nothing is stored.
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"
#include "engine/scene/Layer.h"
#include "sidegames/doudizhu/CardRules.h"
#include "sidegames/doudizhu/CardTable.h"

namespace engine {
class Menu;
class MenuItem;
class Scene;
}  // namespace engine

class BottomCardZone;
class Player;

struct RunTimeData {
    bool ready = false;
    std::string name1;
    int score1 = 0;
    std::string name2;
    int score2 = 0;
    std::string name3;
    int score3 = 0;
};

extern RunTimeData s_runtimeData;
// The last settlement's changes, and whether the human won it.
extern int player1_delta_score;
extern int player2_delta_score;
extern int player3_delta_score;
extern bool isPlayerWin;
// The index in the deck of the next card to deal.
extern int s_dealIndex;

class SceneGame : public engine::Layer, public CardTable {
public:
    // The play menu's item tags.
    enum { TAG_PASS = 0, TAG_PLAY = 1, TAG_TIP = 2 };

    static engine::Scene* createScene();
    static SceneGame* create();

    void update(float dt) override;  // nothing; never scheduled
    bool init() override;

    void menuBackCallback(engine::Object* sender);
    void menuReadyCallback(engine::Object* sender);
    void menuQiangCallback(engine::Object* sender);
    void menuBuQiangCallback(engine::Object* sender);
    void menuChuPaiCallback(engine::Object* sender);
    void menuBuChuCallback(engine::Object* sender);
    void menuTiShiCallback(engine::Object* sender);
    void menuRestartCallback(engine::Object* sender);
    void setChuPaiMenuEnabled(bool play, bool pass);

    void faPai();
    void callbackFaPai();
    void OutCard(float dt);
    void FaDiPai(Player* player);
    void callbackQiangDiZhu2();
    void callbackQiangDiZhu3();
    void callbackChuPai2();
    void callbackChuPai3();
    void gameover(int playerId) override;
    void jiesuan(int playerId);
    void callbackJieSuan();

    // The human's selected card sprites; each card adds and removes itself
    // and then calls selectionChanged, which re-runs the play test.
    engine::RefArray<engine::Object>* getSelection() const { return m_selection.get(); }
    void selectionChanged();

    Player* seat(int id) const { return id == 1 ? m_player1 : id == 2 ? m_player2 : id == 3 ? m_player3 : nullptr; }
    const std::vector<PokeInfo>& deck() const { return m_deck; }
    const std::vector<PokeInfo>& bottomCards() const { return m_bottomCards; }
    BottomCardZone* bottomZone() const { return m_bottomZone; }
    engine::Menu* backMenu() const { return m_backMenu; }
    engine::Menu* playMenu() const { return m_playMenu; }
    engine::Menu* bidMenu() const { return m_bidMenu; }
    engine::Menu* readyMenu() const { return m_readyMenu; }
    engine::MenuItem* playMenuItem(int tag) const;
    bool isGameOver() const { return m_isGameOver; }
    bool isFollowStarted() const { return m_followStarted; }

private:
    // The last play of the seat before `id`, or of the one before that when
    // it passed; empty when both passed.
    std::vector<PokeInfo> previousHandFor(int id) const;
    void playSeat(Player* player);
    bool playAllowed() const;
    void after(float seconds, void (SceneGame::*step)());
    void drawNames();
    void showPlayMenu();

    Player* m_player1 = nullptr;
    Player* m_player2 = nullptr;
    Player* m_player3 = nullptr;
    std::vector<PokeInfo> m_bottomCards;
    BottomCardZone* m_bottomZone = nullptr;
    engine::Menu* m_backMenu = nullptr;
    engine::Menu* m_playMenu = nullptr;
    engine::Menu* m_bidMenu = nullptr;
    engine::Menu* m_readyMenu = nullptr;
    bool m_isGameOver = false;
    bool m_followStarted = false;
    std::vector<PokeInfo> m_deck;
    engine::Ptr<engine::RefArray<engine::Object>> m_selection;
};
