/*
 * Runs a card game as a chain of delayed steps: a step does its work and queues the next one
 * through after, or shows a menu and waits for the human. Dealing leads to bidding, the landlord
 * takes the last three cards, and the turns go round until gameover settles the scores and the
 * result panel appears. The steps that play a seat's turn test m_isGameOver before going on, which
 * ends the chain. Meanwhile a 0.1 s timer keeps the play buttons in line with the selection. A
 * restart builds a new scene, so names and scores pass to it through s_runtimeData.
 */
#include "sidegames/doudizhu/SceneGame.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/actions/CallbackActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Clock.h"
#include "sidegames/SideGames.h"
#include "sidegames/doudizhu/BottomCardZone.h"
#include "sidegames/doudizhu/CardMenuItems.h"
#include "sidegames/doudizhu/CardStrings.h"
#include "sidegames/doudizhu/Player.h"
#include "sidegames/doudizhu/PokeSprites.h"
#include "sidegames/doudizhu/SceneMenu.h"

RunTimeData s_runtimeData;
int player1_delta_score = 0;
int player2_delta_score = 0;
int player3_delta_score = 0;
bool isPlayerWin = false;
// After the deal this stands at 51, which is where FaDiPai picks up the remaining cards.
int s_dealIndex = 0;

namespace {

const char* const kFont = "fonts/FZCuYuan-M03S.ttf";
constexpr int kDeckSize = 54;
constexpr int kLastDealt = 50;  // 17 cards a seat; 51 to 53 are the landlord's

engine::AudioEngine& audio() { return engine::Context::current().audio(); }

void effect(const char* file) { audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

engine::MenuItem* item(engine::MenuItem* it, float x, float y) {
    if (it) it->setPosition(x, y);
    return it;
}

void addRedLabel(engine::Node* panel, const std::string& text, float x, float y) {
    if (engine::LabelTTF* l = engine::LabelTTF::create(text, kFont, 38.4f)) {
        l->setColor(engine::Color3B(255, 0, 0));
        l->setPosition(x, y);
        panel->addChild(l, 1);
    }
}

}  // namespace

engine::Scene* SceneGame::createScene() {
    SideGames::enter("cards");
    engine::Scene* scene = engine::Scene::create();
    if (SceneGame* layer = create()) scene->addChild(layer);
    return scene;
}

SceneGame* SceneGame::create() { return engine::makeAutoreleased<SceneGame>(); }

void SceneGame::update(float) {}

bool SceneGame::init() {
    if (!Layer::init()) return false;
    loadCardSheet();
    engine::Director* director = engine::Director::instance();
    const engine::Size size = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Vec2 centre(origin.x + size.width / 2.f, origin.y + size.height / 2.f);

    audio().playBackgroundMusic("sound/MusicEx_Normal.ogg", true);
    placeChild(this, engine::Sprite::create("bg_table.jpg"), centre.x, centre.y, 0, 1.25f);
    placeChild(this, engine::Sprite::create("d_flag.png"), centre.x, centre.y + 160.f, 0);

    m_backMenu = engine::Menu::create(
        item(customMenuItem("item_back.png", "item_back.png", engine::MenuItem::bind(this, &SceneGame::menuBackCallback)),
             size.width * 0.5f + 320.f, size.height - 80.f));
    m_backMenu->setPosition(origin);
    addChild(m_backMenu, 1);

    m_readyMenu = engine::Menu::create(
        customMenuItem("item_zhunbei.png", "item_zhunbei.png", engine::MenuItem::bind(this, &SceneGame::menuReadyCallback)));
    addChild(m_readyMenu, 1);

    m_bidMenu = engine::Menu::create(
        item(customMenuItem("item_qiangdizhu.png", "item_qiangdizhu.png",
                            engine::MenuItem::bind(this, &SceneGame::menuQiangCallback)),
             -128.f, -80.f),
        item(customMenuItem("item_buqiang.png", "item_buqiang.png",
                            engine::MenuItem::bind(this, &SceneGame::menuBuQiangCallback)),
             128.f, -80.f));
    m_bidMenu->setVisible(false);
    addChild(m_bidMenu, 1);

    m_playMenu = engine::Menu::create();
    m_playMenu->addChild(item(customMenuItem("item_buchu.png", "item_buchu_d.png",
                                             engine::MenuItem::bind(this, &SceneGame::menuBuChuCallback)),
                              80.f, -80.f),
                         2, TAG_PASS);
    m_playMenu->addChild(item(customMenuItem("item_chupai.png", "item_chupai_d.png",
                                             engine::MenuItem::bind(this, &SceneGame::menuChuPaiCallback)),
                              400.f, -80.f),
                         2, TAG_PLAY);
    m_playMenu->addChild(item(customMenuItem("item_tishi.png", "item_tishi_d.png",
                                             engine::MenuItem::bind(this, &SceneGame::menuTiShiCallback)),
                              -240.f, -80.f),
                         2, TAG_TIP);
    m_playMenu->setVisible(false);
    addChild(m_playMenu, 1);

    // The seed comes before drawNames, which draws with std::rand, and drawNames comes before the
    // players, which are created from the names and scores it fills in.
    std::srand(static_cast<unsigned>(engine::wallClockSeconds()));
    drawNames();

    m_player1 = Player::create(s_runtimeData.name1, s_runtimeData.score1, true);
    m_player2 = Player::create(s_runtimeData.name2, s_runtimeData.score2, false);
    m_player3 = Player::create(s_runtimeData.name3, s_runtimeData.score3, false);
    const engine::Vec2 seats[3] = {{112.f, 480.f}, {1600.f, 960.f}, {112.f, 960.f}};
    for (int id = 1; id <= 3; ++id) {
        Player* p = seat(id);
        p->SetPlayerID(static_cast<unsigned long>(id));
        p->setPosition(seats[id - 1]);
        addChild(p);
    }

    m_bottomZone = BottomCardZone::create();
    m_bottomZone->setPosition(960.f, 976.f);
    addChild(m_bottomZone, 1);

    m_deck.clear();
    // Thirteen ranks in four suits make 52 cards and the jokers bring them to kDeckSize. faPai and
    // FaDiPai index the deck up to 53 without a bounds test, so the two must agree.
    for (int rank = 0; rank <= RANK_2; ++rank) {
        for (int tag = 0; tag < 4; ++tag) m_deck.push_back({rank, tag});
    }
    m_deck.push_back({SMALL_JOKER, 0});
    m_deck.push_back({BIG_JOKER, 0});

    // The list has to exist before a card is picked or OutCard runs, as both use it without a null
    // test.
    m_selection = engine::RefArray<engine::Object>::create();
    m_isGameOver = false;
    m_followStarted = false;
    return true;
}

// With fewer than two names the redraw could never end: one name may repeat,
// and no names at all give default ones.
void SceneGame::drawNames() {
    // The flag outlives the scene, so a restarted table keeps its names and running scores instead
    // of going back to 5000.
    if (s_runtimeData.ready) return;
    std::vector<std::string> names = CardStrings::list("name_list");
    s_runtimeData.score1 = s_runtimeData.score2 = s_runtimeData.score3 = 5000;
    s_runtimeData.ready = true;
    if (names.empty()) {
        engine::log("[SceneGame] no player names: the default ones are used");
        s_runtimeData.name1 = "Player 1";
        s_runtimeData.name2 = "Player 2";
        s_runtimeData.name3 = "Player 3";
        return;
    }
    const int n = static_cast<int>(names.size());
    const int a = std::rand() % n;
    int b = std::rand() % n;
    int c = std::rand() % n;
    // Both redraws compare with a alone. With two names, b and c then both take the other name; a
    // further test of c against b could never be met.
    if (n > 1) {
        while (b == a) b = std::rand() % n;
        while (c == a) c = std::rand() % n;
    }
    s_runtimeData.name1 = names[static_cast<size_t>(a)];
    s_runtimeData.name2 = names[static_cast<size_t>(b)];
    s_runtimeData.name3 = names[static_cast<size_t>(c)];
}

engine::MenuItem* SceneGame::playMenuItem(int tag) const {
    return dynamic_cast<engine::MenuItem*>(m_playMenu->getChildByTag(tag));
}

void SceneGame::setChuPaiMenuEnabled(bool play, bool pass) {
    if (engine::MenuItem* p = playMenuItem(TAG_PLAY)) p->setEnabled(play);
    if (engine::MenuItem* p = playMenuItem(TAG_PASS)) p->setEnabled(pass);
}

// The step is a pointer to a member function, called on this table when the delay is over. A
// sequence runs its step one time, so a repeating step such as callbackFaPai has to queue itself
// again.
void SceneGame::after(float seconds, void (SceneGame::*step)()) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this, step]() { (this->*step)(); })));
}

// --- dealing -------------------------------------------------------------

void SceneGame::menuReadyCallback(engine::Object*) {
    faPai();
    m_readyMenu->setVisible(false);
}

void SceneGame::faPai() {
    s_dealIndex = 0;
    std::srand(static_cast<unsigned>(engine::wallClockSeconds()));
    // Shuffles in place: position i swaps with a random position from i to 53, itself included. At
    // i = 0 the choice is 0 to 53, at i = 52 it is 52 or 53, and position 53 is then settled, so
    // the loop stops one short of the deck's size.
    for (int i = 0; i < kDeckSize - 1; ++i) std::swap(m_deck[static_cast<size_t>(i)], m_deck[static_cast<size_t>(i + std::rand() % (kDeckSize - i))]);
    after(0.04f, &SceneGame::callbackFaPai);
    // The button test repeats from here until gameover unschedules it, so it also runs during the
    // deal and the bidding, while the play menu is hidden.
    schedule(&SceneGame::OutCard, 0.1f);
}

// One card a call, 0.04 s apart.
void SceneGame::callbackFaPai() {
    if (s_dealIndex > kLastDealt) return;
    const int dealt = s_dealIndex++;
    // The index picks the seat: 0, 1 and 2 go to seats 1, 2 and 3, and 3 goes to seat 1 again.
    // Index 50 goes to seat 3 and completes 17 cards each.
    seat(dealt % 3 + 1)->FaPai(this, m_deck[static_cast<size_t>(dealt)]);
    if (dealt < kLastDealt) {
        after(0.04f, &SceneGame::callbackFaPai);
    } else {
        m_bidMenu->setVisible(true);
    }
}

// --- bidding -------------------------------------------------------------

void SceneGame::menuQiangCallback(engine::Object*) {
    effect("sound/Man/Order.ogg");
    FaDiPai(m_player1);
    m_bidMenu->setVisible(false);
    // m_followStarted is still false here, so a human landlord finds the pass button disabled and
    // has to lead.
    showPlayMenu();
}

void SceneGame::menuBuQiangCallback(engine::Object*) {
    effect("sound/Man/NoOrder.ogg");
    m_bidMenu->setVisible(false);
    after(2.f, &SceneGame::callbackQiangDiZhu2);
}

void SceneGame::callbackQiangDiZhu2() {
    if (m_player2->IsQiangDiZhu()) {
        FaDiPai(m_player2);
        if (!m_isGameOver) {
            after(3.f, &SceneGame::callbackChuPai2);
            effect("sound/Man/Rob1.ogg");
            // With seat 2 leading, the human will have a hand to follow, so from here the buttons
            // and the play test look at the other seats' plays.
            m_followStarted = true;
        }
    } else {
        effect("sound/Man/NoRob.ogg");
        after(2.f, &SceneGame::callbackQiangDiZhu3);
    }
}

void SceneGame::callbackQiangDiZhu3() {
    // Seat 3 is not asked: when the human and seat 2 have both declined, it becomes the landlord,
    // so the bidding always ends with one.
    FaDiPai(m_player3);
    if (!m_isGameOver) {
        after(3.f, &SceneGame::callbackChuPai3);
        effect("sound/Man/Rob3.ogg");
        m_followStarted = true;
    }
}

void SceneGame::FaDiPai(Player* player) {
    // Starts at 51 after a full deal, so it takes cards 51, 52 and 53, shows them and gives them
    // to the landlord. Neither s_dealIndex is advanced nor m_bottomCards cleared, so this must run
    // once per table; a second call would hand out the same cards again.
    for (int i = s_dealIndex; i < kDeckSize; ++i) {
        m_bottomZone->Show(m_deck[static_cast<size_t>(i)]);
        m_bottomCards.push_back(m_deck[static_cast<size_t>(i)]);
    }
    player->setDiZhu();
    for (const PokeInfo& card : m_bottomCards) player->FaPai(this, card);
}

// --- turns ---------------------------------------------------------------

std::vector<PokeInfo> SceneGame::previousHandFor(int id) const {
    // The seats form a ring of 1 to 3. For id 1 the first expression gives seat 3 and the second
    // seat 2; for id 2 they give 1 and 3; for id 3 they give 2 and 1.
    const std::vector<PokeInfo>& before = seat((id + 1) % 3 + 1)->GetOutCards();
    return before.empty() ? seat(id % 3 + 1)->GetOutCards() : before;
}

void SceneGame::playSeat(Player* player) {
    // This is a copy, so its size and type stay as judged whatever ChuPai does to the seats' own
    // lists.
    const std::vector<PokeInfo> previous = previousHandFor(player->GetPlayerID());
    if (previous.empty()) {
        player->ChuPai(this, false, INVALID, 0, 1);
        return;
    }
    const CARDS_DATA hand = PanDuanPaiXing(previous);
    player->ChuPai(this, true, hand.type, static_cast<unsigned>(previous.size()), hand.value);
}

void SceneGame::menuChuPaiCallback(engine::Object*) {
    // The scheduled test may be up to 0.1 s old: the hand is tested again.
    if (!playAllowed()) return;
    m_followStarted = true;
    playSeat(m_player1);
    // The played cards have to leave the list, or the next play test would still count them.
    m_selection->removeAll();
    // The play may have ended the game, and seat 2 must not move after that.
    if (!m_isGameOver) after(1.f, &SceneGame::callbackChuPai2);
    m_playMenu->setVisible(false);
}

void SceneGame::menuBuChuCallback(engine::Object*) {
    m_player3->clearCards();
    m_player1->BuChu();
    after(1.f, &SceneGame::callbackChuPai2);
    m_playMenu->setVisible(false);
    effect("sound/Man/buyao4.ogg");
}

void SceneGame::callbackChuPai2() {
    playSeat(m_player2);
    if (!m_isGameOver) after(1.f, &SceneGame::callbackChuPai3);
}

void SceneGame::callbackChuPai3() {
    playSeat(m_player3);
    // The round closes here: no step is queued, and the chain waits until the human plays or
    // passes.
    if (!m_isGameOver) showPlayMenu();
}

void SceneGame::showPlayMenu() {
    m_playMenu->setVisible(true);
    // Tests at once, as the buttons could otherwise show the state of the last tick for up to 0.1
    // s.
    OutCard(0.f);
}

void SceneGame::menuTiShiCallback(engine::Object*) {
    // Asks the same question as playSeat, but for seat 1 and without playing, so the tip is based
    // on the hand the human has to beat.
    const std::vector<PokeInfo> previous = previousHandFor(1);
    if (previous.empty()) {
        m_player1->ShowTipInfo(false, INVALID, 0, 1);
        return;
    }
    const CARDS_DATA hand = PanDuanPaiXing(previous);
    m_player1->ShowTipInfo(true, hand.type, static_cast<unsigned>(previous.size()), hand.value);
}

// --- play test -----------------------------------------------------------

bool SceneGame::playAllowed() const {
    const CARDS_DATA selected = PanDuanPaiXing(*m_selection);
    // Until the first play has started no seat's hand counts, and the empty list selects the
    // leading case below.
    const std::vector<PokeInfo> previous = m_followStarted ? previousHandFor(1) : std::vector<PokeInfo>{};
    return previous.empty() ? CanPlayOn(selected, INVALID, 0, 0) : CanPlayOn(selected, PanDuanPaiXing(previous));
}

void SceneGame::OutCard(float) {
    // Passing needs a hand to follow: a human who leads has to play something.
    const bool hasPrevious = m_followStarted && !previousHandFor(1).empty();
    setChuPaiMenuEnabled(playAllowed(), hasPrevious);
    if (engine::MenuItem* tip = playMenuItem(TAG_TIP)) tip->setEnabled(true);
}

void SceneGame::selectionChanged() {
    // The timer stops at the end of the game, but a card can still report a change; this keeps it
    // from altering the buttons.
    if (!m_isGameOver) OutCard(0.f);
}

// --- end and settlement --------------------------------------------------

void SceneGame::gameover(int playerId) {
    // Set first, so that a turn step that was playing a seat sees it on return and queues no
    // further turn.
    m_isGameOver = true;
    unschedule(&SceneGame::OutCard);
    m_playMenu->setVisible(false);
    m_bidMenu->setVisible(false);
    m_readyMenu->setVisible(false);
    jiesuan(playerId);
}

void SceneGame::jiesuan(int playerId) {
    player1_delta_score = player2_delta_score = player3_delta_score = 0;
    int* deltas[3] = {&player1_delta_score, &player2_delta_score, &player3_delta_score};
    int landlord = 0;
    for (int id = 1; id <= 3; ++id) {
        if (seat(id)->isLandlord()) landlord = id;
    }
    // Without a valid winner or a landlord the changes stay 0, and the seats are settled with
    // that.
    if (playerId >= 1 && playerId <= 3 && landlord) {
        // The landlord wins or loses 200 against the farmers' 100 each.
        const bool landlordWon = playerId == landlord;
        // With seat 2 as landlord and seat 3 going out first, the changes are +100, -200 and +100;
        // had seat 2 gone out, they would be -100, +200 and -100. They add up to 0 either way.
        for (int id = 1; id <= 3; ++id) *deltas[id - 1] = id == landlord ? (landlordWon ? 200 : -200) : (landlordWon ? -100 : 100);
        // The sign decides, not playerId == 1, because a human farmer also wins when the other
        // farmer goes out first.
        isPlayerWin = player1_delta_score > 0;
    }
    for (int id = 1; id <= 3; ++id) seat(id)->Score(*deltas[id - 1]);
    // The new scores are copied back because the next table creates its players from
    // s_runtimeData; otherwise a restart would show the old ones.
    s_runtimeData.score1 = m_player1->GetScore();
    s_runtimeData.score2 = m_player2->GetScore();
    s_runtimeData.score3 = m_player3->GetScore();
    after(1.f, &SceneGame::callbackJieSuan);
}

void SceneGame::callbackJieSuan() {
    // gameover leaves the back menu visible, so it is disabled here with the hidden ones, and the
    // restart button added below takes over.
    for (engine::Menu* m : {m_backMenu, m_playMenu, m_bidMenu, m_readyMenu}) m->setEnabled(false);
    effect(isPlayerWin ? "sound/MusicEx_Win.ogg" : "sound/MusicEx_Lose.ogg");
    engine::Director* director = engine::Director::instance();
    const engine::Size size = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const bool win = isPlayerWin;
    placeChild(this,
          engine::Sprite::create(win ? "gameover/ddz_diploma_win_big_bg.jpg" : "gameover/ddz_diploma_lose_big_bg.jpg"),
          origin.x + size.width / 2.f, origin.y + size.height / 2.f, 1000, 1.4f);

    engine::Sprite* panel = engine::Sprite::create("gameover/bg_small.png");
    // An empty sprite stands in for a missing picture, because the labels and pictures below need
    // a parent.
    if (!panel) panel = engine::Sprite::create();
    placeChild(this, panel, origin.x + 2.f * size.width / 3.f, origin.y + size.height / 2.f, 1001);
    placeChild(panel,
          engine::Sprite::create(win ? "gameover/gameresult_win_tiaofu.png" : "gameover/gameresult_lose_tiaofu.png"),
          560.f, 640.f, 0);
    placeChild(panel,
          engine::Sprite::createWithSpriteFrameName(win ? "ddz_result_base_word_win.png"
                                                        : "ddz_result_base_word_lose.png"),
          560.f, 688.f, 0);
    const char* human = m_player1->isLandlord() ? (win ? "gameover/owner1_win.png" : "gameover/owner1_lose.png")
                                                : (win ? "gameover/farmer1_win.png" : "gameover/farmer1_lose.png");
    placeChild(panel, engine::Sprite::create(human), -320.f, 320.f, 0);

    addRedLabel(panel, CardStrings::text("name"), 240.f, 480.f);
    addRedLabel(panel, CardStrings::text("score"), 560.f, 480.f);
    const int deltas[3] = {player1_delta_score, player2_delta_score, player3_delta_score};
    for (int id = 1; id <= 3; ++id) {
        // The rows run down from the headings at 480: seat 1 at 400, seat 2 at 320 and seat 3 at
        // 240.
        const float y = 480.f - 80.f * static_cast<float>(id);
        Player* p = seat(id);
        addRedLabel(panel, p->GetName(), 240.f, y);
        addRedLabel(panel, p->GetScoreString(), 560.f, y);
        char delta[100];
        // The plus flag prints the sign of gains too, such as +200 beside -100.
        std::snprintf(delta, sizeof(delta), "%+d", deltas[id - 1]);
        addRedLabel(panel, delta, 768.f, y);
        if (p->isLandlord()) placeChild(panel, engine::Sprite::createWithSpriteFrameName("ddz_result_base_dizhu_flag.png"), 144.f, y, 0);
    }

    engine::Menu* restart = engine::Menu::create(item(
        customMenuItemWithSpriteFrameName("ddzsingle_maplvl_btn_restart.png", "ddzsingle_maplvl_btn_restart.png",
                                          engine::MenuItem::bind(this, &SceneGame::menuRestartCallback)),
        320.f, -240.f));
    // Added to the table rather than the panel, at 1002, to lie above the background at 1000 and
    // the panel at 1001.
    addChild(restart, 1002);
}

void SceneGame::menuRestartCallback(engine::Object*) {
    audio().stopBackgroundMusic();
    // The new table's init starts the music again and finds s_runtimeData ready, so play goes on
    // with the same names and the settled scores.
    engine::Director::instance()->replaceScene(createScene());
}

void SceneGame::menuBackCallback(engine::Object*) {
    audio().stopBackgroundMusic();
    engine::Director::instance()->replaceScene(SceneMenu::createScene());
}
