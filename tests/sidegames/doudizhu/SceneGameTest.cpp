// The card table headless: the deal, the bidding, the turns with the play
// test, the settlement and the ways out.
#include <algorithm>
#include <set>

#include "engine/services/NullAudioEngine.h"
#include "sidegames/doudizhu/BottomCardZone.h"
#include "sidegames/doudizhu/SceneMenu.h"
#include "tests/sidegames/doudizhu/TableKit.h"

namespace {

using table_kit::TableTest;

// Sorted, so a comparison does not depend on the order in which the cards were selected. The list
// to compare with must be sorted as well.
std::vector<int> ranksOfSelection(SceneGame* t) {
    std::vector<int> ranks;
    for (engine::Object* o : *t->getSelection()) ranks.push_back(dynamic_cast<Poke*>(o)->info().num);
    std::sort(ranks.begin(), ranks.end());
    return ranks;
}

// Ranks 13 and 14 are the two jokers; the test hands this predicate to secondWhere to find a deal
// that gives the human both.
bool holdsJokerPair(const std::vector<int>& r) {
    return std::count(r.begin(), r.end(), 13) && std::count(r.begin(), r.end(), 14);
}

TEST_F(TableTest, DealsTheDeckAndGivesTheBottomCardsToTheBidder) {
    SceneGame* t = open();
    ASSERT_TRUE(t);
    // The second decides the shuffle, so this test sees the same deal on every run.
    deal(t, 1234);
    ASSERT_TRUE(t->bidMenu()->isVisible());
    // Three hands of 17 make 51, which leaves deck entries 51 to 53 undealt for the landlord.
    EXPECT_EQ(s_dealIndex, 51);
    // A set drops duplicates, so 54 entries prove that each rank and tag pair occurs once in the
    // deck.
    std::set<std::pair<int, int>> cards;
    for (const PokeInfo& c : t->deck()) cards.insert({c.num, c.tag});
    EXPECT_EQ(cards.size(), 54u);
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(t->seat(id)->handCards().size(), 17u) << id;
    // Only the human's seat has a sprite for every card; a computer seat holds its 17 cards as
    // data with no child under its card node.
    EXPECT_EQ(handSprites(t->seat(1)).size(), 17u);
    EXPECT_EQ(t->seat(2)->cardNode()->getChildrenCount(), 0);

    // Taking the bid hands seat 1 the three bottom cards at once, 17 + 3 = 20, and swaps the bid
    // menu for the play menu with no frame stepped in between.
    t->menuQiangCallback(nullptr);
    EXPECT_EQ(t->seat(1)->handCards().size(), 20u);
    EXPECT_TRUE(t->seat(1)->isLandlord());
    ASSERT_EQ(t->bottomCards().size(), 3u);
    // The bottom cards must be the tail of the deck in the same order, not just any three cards.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t->bottomCards()[static_cast<size_t>(i)], t->deck()[static_cast<size_t>(51 + i)]);
    EXPECT_FALSE(t->bidMenu()->isVisible());
    EXPECT_TRUE(t->playMenu()->isVisible());
    // The landlord's first lead: nothing to pass on, nothing selected yet.
    EXPECT_FALSE(enabled(t, SceneGame::TAG_PASS));
    // The play item follows the selection, which is still empty, while the tip needs none.
    EXPECT_FALSE(enabled(t, SceneGame::TAG_PLAY));
    EXPECT_TRUE(enabled(t, SceneGame::TAG_TIP));
}

TEST_F(TableTest, AnInvalidSelectionIsRefusedAtOnceAndByThePlayItem) {
    SceneGame* t = open();
    deal(t, 1234);
    t->menuQiangCallback(nullptr);
    // A copy of the sprite list taken after the bid, so it covers all 20 cards.
    std::vector<Poke*> hand = handSprites(t->seat(1));
    // Two cards of different ranks (the hand is sorted high to low).
    Poke* low = hand.back();
    // The result is used without a check for end, which holds for 20 cards: at most four share the
    // lowest rank and two are jokers, so at least 14 remain to match. Jokers are skipped because
    // the joker pair is the one hand made of two different ranks.
    Poke* other = *std::find_if(hand.begin(), hand.end(), [&](Poke* p) { return p->info().num != low->info().num && p->info().num < 13; });
    low->Select();
    EXPECT_TRUE(enabled(t, SceneGame::TAG_PLAY));
    other->Select();
    EXPECT_FALSE(enabled(t, SceneGame::TAG_PLAY));  // no wait for the next scheduled test
    // Calls the callback directly, past the disabled item, to show that the play itself tests the
    // selection too: no card leaves the hand and the turn stays with the human.
    t->menuChuPaiCallback(nullptr);
    EXPECT_EQ(t->seat(1)->handCards().size(), 20u);
    EXPECT_TRUE(t->seat(1)->GetOutCards().empty());
    EXPECT_TRUE(t->playMenu()->isVisible());
    // Dropping one of the two leaves a single card, which is a legal lead, so the same callback
    // now goes through: 20 - 1 = 19 cards, the selection is emptied and the menu hides.
    other->unSelect();
    EXPECT_EQ(t->getSelection()->count(), 1);
    t->menuChuPaiCallback(nullptr);
    EXPECT_EQ(t->seat(1)->handCards().size(), 19u);
    EXPECT_EQ(t->getSelection()->count(), 0);
    EXPECT_FALSE(t->playMenu()->isVisible());
}

TEST_F(TableTest, TipSelectsTheLeadAndTheJokerPairWinsAFreeLead) {
    // Searched by replaying the shuffle outside the table; the deal below must use this same
    // second or the human would get other cards.
    const int64_t second = table_kit::secondWhere(holdsJokerPair);
    SceneGame* t = open();
    deal(t, second);
    t->menuQiangCallback(nullptr);
    t->menuTiShiCallback(nullptr);
    // The tip only selects cards and takes none from the hand, so asking the seat again afterwards
    // gives the same lead to compare with.
    std::vector<int> tip = t->seat(1)->FindOutCards();
    std::sort(tip.begin(), tip.end());
    EXPECT_EQ(ranksOfSelection(t), tip);
    EXPECT_TRUE(enabled(t, SceneGame::TAG_PLAY));

    // Walks a snapshot because unSelect takes the card out of the live selection, which must not
    // change while it is being iterated.
    for (engine::Object* o : t->getSelection()->snapshot()) dynamic_cast<Poke*>(o)->unSelect();
    // Selects ranks 13 and 14, the joker pair. No hand beats it, so both computers have to pass
    // whatever they were dealt.
    for (Poke* p : handSprites(t->seat(1))) {
        if (p->info().num >= 13) p->Select();
    }
    t->menuChuPaiCallback(nullptr);
    driver.stepSeconds(2.2f);  // both computers answer, a second apart
    EXPECT_TRUE(t->seat(2)->GetOutCards().empty());
    EXPECT_TRUE(t->seat(3)->GetOutCards().empty());
    ASSERT_TRUE(t->playMenu()->isVisible());
    // Both passed: a free lead, with no pass.
    EXPECT_FALSE(enabled(t, SceneGame::TAG_PASS));
    // With a free lead a single card of any rank is playable, so the first sprite will do.
    handSprites(t->seat(1)).front()->Select();
    EXPECT_TRUE(enabled(t, SceneGame::TAG_PLAY));
}

TEST_F(TableTest, SettlementRows) {
    struct Row {
        int out, landlord;
        int d1, d2, d3;
    };
    // The landlord's share is 200 and each farmer's 100, and the sign depends on the side that
    // went out. With seat 1 out and seat 2 landlord, seat 2 loses 200 while seats 1 and 3 gain 100
    // each. Every row adds up to 0.
    const Row rows[] = {
        {1, 1, 200, -100, -100}, {1, 2, 100, -200, 100}, {1, 3, 100, 100, -200},
        {2, 1, -200, 100, 100},  {2, 2, -100, 200, -100}, {2, 3, 100, 100, -200},
        {3, 1, -200, 100, 100},  {3, 2, 100, -200, 100}, {3, 3, -100, -100, 200},
    };
    for (const Row& r : rows) {
        // Scores carry over from table to table through this global, so each row starts from a
        // clean one; otherwise the 5000 expected below would be off by the rows before.
        s_runtimeData = RunTimeData{};
        SceneGame* t = open();
        // Makes the seat landlord directly, so that a settlement can be tested with no deal or
        // bid.
        t->seat(r.landlord)->setDiZhu();
        auto& audio = dynamic_cast<engine::NullAudioEngine&>(engine::Context::current().audio());
        // Marks the end of the audio log before the settlement, so a cue left by an earlier row
        // cannot satisfy this one.
        const size_t calls = audio.calls().size();
        t->gameover(r.out);
        EXPECT_EQ((std::vector<int>{player1_delta_score, player2_delta_score, player3_delta_score}),
                  (std::vector<int>{r.d1, r.d2, r.d3}))
            << r.out << " out, landlord " << r.landlord;
        // The seat's own score and the copy kept for the next table must both have moved by the
        // delta.
        EXPECT_EQ(t->seat(1)->GetScore(), 5000 + r.d1);
        EXPECT_EQ((std::vector<int>{s_runtimeData.score1, s_runtimeData.score2, s_runtimeData.score3}),
                  (std::vector<int>{5000 + r.d1, 5000 + r.d2, 5000 + r.d3}));
        // A farmer whose partner went out wins too.
        EXPECT_EQ(isPlayerWin, r.d1 > 0);
        // The log is read only after this wait but from the mark on, so a cue is found whether it
        // plays at the settlement or within the 1.1 seconds.
        driver.stepSeconds(1.1f);
        const std::vector<std::string> after(audio.calls().begin() + static_cast<long>(calls), audio.calls().end());
        const std::string cue = r.d1 > 0 ? "sound/MusicEx_Win.ogg" : "sound/MusicEx_Lose.ogg";
        // A prefix test, as rfind with position 0 matches only at the start; whatever arguments
        // follow the file name in the log are ignored.
        EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                                [&](const std::string& c) { return c.rfind("playEffect " + cue, 0) == 0; }));
        // Once the result is up the table's own back menu no longer takes input.
        EXPECT_FALSE(t->backMenu()->isEnabled());
    }
}

TEST_F(TableTest, NameDraw) {
    struct Case {
        std::string xml;
        bool file;
        std::string expectFirst;  // empty: any listed name
    };
    {
        // With no strings file there is no list to draw from, and the seats fall back to numbered
        // names.
        removeStrings();
        s_runtimeData = RunTimeData{};
        open();
        EXPECT_EQ(s_runtimeData.name1 + s_runtimeData.name2 + s_runtimeData.name3, "Player 1Player 2Player 3");
    }
    // The draw depends on the clock, so four seconds are tried to make a lucky pass less likely.
    for (int64_t second : {1000, 1001, 1002, 1003}) {
        engine::setWallClockOverride(second);
        // An empty list is treated like a missing one: the default name is used.
        writeStrings(table_kit::stringsXml({}));
        s_runtimeData = RunTimeData{};
        open();
        EXPECT_EQ(s_runtimeData.name1, "Player 1");
        // With a single name nothing can differ from the human's, so all three seats share it and
        // the table still opens.
        writeStrings(table_kit::stringsXml({"Solo"}));
        s_runtimeData = RunTimeData{};
        open();
        EXPECT_EQ(s_runtimeData.name1 + s_runtimeData.name2 + s_runtimeData.name3, "SoloSoloSolo");
        writeStrings(table_kit::stringsXml({"Ada", "Bram", "Cleo"}));
        // Names already in this global are reused by a new table, as the restart test shows, so
        // clearing it is what forces a new draw.
        s_runtimeData = RunTimeData{};
        open();
        EXPECT_NE(s_runtimeData.name2, s_runtimeData.name1);
        EXPECT_NE(s_runtimeData.name3, s_runtimeData.name1);
        // Each seat starts with 5000, 3 * 5000 = 15000.
        EXPECT_EQ(s_runtimeData.score1 + s_runtimeData.score2 + s_runtimeData.score3, 15000);
        // Only the human's name is kept from the computer seats: with two
        // names both computer seats carry the other one.
        writeStrings(table_kit::stringsXml({"Ada", "Bram"}));
        s_runtimeData = RunTimeData{};
        open();
        EXPECT_NE(s_runtimeData.name2, s_runtimeData.name1);
        EXPECT_EQ(s_runtimeData.name3, s_runtimeData.name2);
    }
}

TEST_F(TableTest, RestartKeepsNamesAndScoresAndBackLeadsToTheStartMenu) {
    SceneGame* t = open();
    // Joined into one string, so that a name moving to another seat would show as well as a
    // changed one.
    const std::string names = s_runtimeData.name1 + s_runtimeData.name2 + s_runtimeData.name3;
    // Seat 2 goes out as landlord, so it gains 200 and the others lose 100 each; the scores
    // checked on the new table are 5000 - 100 and 5000 + 200.
    t->seat(2)->setDiZhu();
    t->gameover(2);
    driver.stepSeconds(1.1f);
    t->menuRestartCallback(nullptr);
    // The new scene is looked up only after some frames have run, and table() reads whatever scene
    // is running at that moment.
    driver.step(2);
    SceneGame* again = table();
    ASSERT_TRUE(again && again != t);
    EXPECT_EQ(again->seat(1)->GetName() + again->seat(2)->GetName() + again->seat(3)->GetName(), names);
    EXPECT_EQ(again->seat(1)->GetScore(), 4900);
    EXPECT_EQ(again->seat(2)->GetScore(), 5200);
    // Names and scores survive a restart, the landlord's role does not: the new table starts again
    // from the deal.
    EXPECT_FALSE(again->seat(2)->isLandlord());

    again->menuBackCallback(nullptr);
    driver.step(2);
    engine::Scene* scene = driver.director().getRunningScene();
    // Guards against a missing or empty scene, so a failed change ends in the assertion below and
    // not in a crash.
    SceneMenu* menu = scene && scene->getChildrenCount() ? dynamic_cast<SceneMenu*>(scene->getChildren()[0]) : nullptr;
    ASSERT_TRUE(menu);
    // From the menu a new table can be opened and left again, which shows the way back works more
    // than once.
    menu->menuBeginCallback(nullptr);
    driver.step(2);
    ASSERT_TRUE(table());
    table()->menuBackCallback(nullptr);
    driver.step(2);
    scene = driver.director().getRunningScene();
    menu = dynamic_cast<SceneMenu*>(scene->getChildren()[0]);
    ASSERT_TRUE(menu);
    menu->menuExitCallback(nullptr);
    driver.step(2);
    // Leaving through the menu ends the director's run, the last step of the way out.
    EXPECT_TRUE(driver.director().hasEnded());
}

}  // namespace

namespace {

// The human plays by its tip, or passes when the tip finds nothing, from the
// ready item to the result panel; every play is checked against the hand it
// answered, the moment it was made.
TEST_F(TableTest, SeededGamesPlayToTheResultPanel) {
    // Counted over all four games, as a single game may have no farmer beating its partner.
    int farmerAnswers = 0;
    for (int64_t second : {1000, 1017, 1042, 1066}) {
        s_runtimeData = RunTimeData{};
        // Set before the table opens, because the names are drawn at that point; deal sets the
        // same second again for the shuffle.
        engine::setWallClockOverride(second);
        SceneGame* t = open();
        deal(t, second);
        t->menuBuQiangCallback(nullptr);  // the computers bid
        // Indexed by seat id from 1 to 3, so entry 0 stays unused. It holds the cards each seat
        // showed when last looked at, which is what a new play is checked against.
        std::vector<PokeInfo> outs[4];
        size_t sizes[4] = {0, 17, 17, 17};
        std::set<std::pair<int, int>> played;
        // The limit of 36000 frames ends a game that stalls, and the assertion after the loop then
        // reports its second. The seats are checked before the condition is tested again, so the
        // winning play is checked too.
        for (int frame = 0; frame < 60 * 600 && !t->isGameOver(); ++frame) {
            if (t->playMenu()->isVisible() && t->playMenu()->isEnabled()) {
                // Any cards the tip finds are played as they are; with none selected the human
                // passes.
                t->menuTiShiCallback(nullptr);
                if (t->getSelection()->count() > 0 && enabled(t, SceneGame::TAG_PLAY)) {
                    t->menuChuPaiCallback(nullptr);
                } else {
                    // Passing is disabled on a free lead, so a tip that found nothing there would
                    // fail here and not hang the game.
                    ASSERT_TRUE(enabled(t, SceneGame::TAG_PASS)) << "a free lead always has a tip";
                    t->menuBuChuCallback(nullptr);
                }
            }
            driver.step();
            for (int id = 1; id <= 3; ++id) {
                Player* p = t->seat(id);
                if (p->handCards().size() + (p->isLandlord() && sizes[id] == 17 ? 3 : 0) == sizes[id] &&
                    p->GetOutCards() == outs[id])
                    continue;
                if (p->isLandlord() && sizes[id] == 17) sizes[id] = 20;
                const size_t before = sizes[id];
                sizes[id] = p->handCards().size();
                // The shown cards changed but the hand did not shrink, so there is no play to
                // judge, only a new record to keep.
                if (sizes[id] == before) {
                    outs[id] = p->GetOutCards();  // a pass
                    continue;
                }
                // Picks the seat that played just before: for seat 1 this is (1 + 1) % 3 + 1 = 3.
                // If that seat passed, the next line falls back to seat 1 % 3 + 1 = 2, and if both
                // are empty the lead is free.
                const std::vector<PokeInfo>& prevSeat = outs[(id + 1) % 3 + 1];
                const std::vector<PokeInfo> previous = prevSeat.empty() ? outs[id % 3 + 1] : prevSeat;
                const CARDS_DATA hand = PanDuanPaiXing(p->GetOutCards());
                // The hand must have shrunk by exactly the number of cards shown.
                ASSERT_EQ(before - sizes[id], p->GetOutCards().size());
                ASSERT_TRUE(previous.empty() ? CanPlayOn(hand, INVALID, 0, 0) : CanPlayOn(hand, PanDuanPaiXing(previous)))
                    << "seat " << id << " at second " << second;
                // insert reports false for a card already in the set, so a card played twice in
                // one game is caught at the play.
                for (const PokeInfo& c : p->GetOutCards()) ASSERT_TRUE(played.insert({c.num, c.tag}).second);
                // A farmer beating its partner's play.
                if (!prevSeat.empty() && !p->isLandlord() && !t->seat((id + 1) % 3 + 1)->isLandlord()) ++farmerAnswers;
                outs[id] = p->GetOutCards();
            }
        }
        ASSERT_TRUE(t->isGameOver()) << second;
        size_t left = 0;
        for (int id = 1; id <= 3; ++id) {
            left += t->seat(id)->handCards().size();
            // Cards still in hand go into the same set. Each has to be new, and the total of 54
            // below then shows that no card was lost or doubled.
            for (const PokeInfo& c : t->seat(id)->handCards()) EXPECT_TRUE(played.insert({c.num, c.tag}).second);
        }
        EXPECT_EQ(played.size(), 54u);
        EXPECT_GT(54 - left, 0u);
        // Points only move between the seats.
        EXPECT_EQ(player1_delta_score + player2_delta_score + player3_delta_score, 0);
        int out = 0, landlord = 0;
        for (int id = 1; id <= 3; ++id) {
            // The winner is read from the hands and not from the table, so the settlement is
            // checked against the play itself.
            if (t->seat(id)->handCards().empty()) out = id;
            if (t->seat(id)->isLandlord()) landlord = id;
        }
        const int deltas[4] = {0, player1_delta_score, player2_delta_score, player3_delta_score};
        EXPECT_EQ(deltas[landlord], out == landlord ? 200 : -200);
        driver.stepSeconds(1.1f);
        EXPECT_FALSE(t->playMenu()->isEnabled());
    }
    // Makes sure the rule for a farmer playing over its partner was really exercised by these
    // seeds.
    EXPECT_GT(farmerAnswers, 0);
}

}  // namespace
