/*
 * Sets up a real card table under the headless driver for tests that press its menus. The fixture
 * resets the shared run data, writes the strings file and pins the clock; a test then opens a
 * table, deals at a chosen second and steps frames. As the clock seeds the shuffle, the free
 * functions can work out a deal beforehand, and secondWhere searches for one that suits the test.
 */
#pragma once
// A card table run headless: its own "strings.xml" in a search root of the
// test, a pinned wall clock that decides the shuffle, and helpers that find
// a clock second giving the human the cards a test wants.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/services/Clock.h"
#include "sidegames/doudizhu/Player.h"
#include "sidegames/doudizhu/Poke.h"
#include "sidegames/doudizhu/SceneGame.h"
#include "tests/support/CardDeals.h"

namespace table_kit {

// An empty names list still writes an empty array, while withNameList false leaves the key out
// altogether. Names go in unescaped, so they must not contain "<" or "&".
inline std::string stringsXml(const std::vector<std::string>& names, bool withNameList = true) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)";
    if (withNameList) {
        xml += "<key>name_list</key><array>";
        for (const std::string& n : names) xml += "<string>" + n + "</string>";
        xml += "</array>";
    }
    xml += "<key>tipinfo</key><string>Nothing here beats that</string>"
           "<key>name</key><string>Name</string><key>score</key><string>Score</string></dict></plist>";
    return xml;
}

// The deck as the table shuffles it when the wall clock reads second.
inline std::vector<PokeInfo> deckAt(int64_t second) {
    std::vector<PokeInfo> deck = testing_support::fullDeck();
    std::srand(static_cast<unsigned>(second));
    // Entry i is swapped with one from i to 53, so at i = 52 the choice is between 52 and 53. This
    // must draw from rand exactly as the table does; one call more or less and the predicted hands
    // no longer match the dealt ones.
    for (int i = 0; i < 53; ++i) std::swap(deck[static_cast<size_t>(i)], deck[static_cast<size_t>(i + std::rand() % (54 - i))]);
    return deck;
}

// The human's 17 ranks dealt at second.
inline std::vector<int> humanRanksAt(int64_t second) {
    const std::vector<PokeInfo> deck = deckAt(second);
    std::vector<int> ranks;
    // The human gets the first card of each round of three: entries 0, 3, up to 48, which makes
    // 17.
    for (int i = 0; i < 51; i += 3) ranks.push_back(deck[static_cast<size_t>(i)].num);
    return ranks;
}

// Returns the first match from 1000 on. There is no upper limit, so a condition that no deal can
// meet never returns.
inline int64_t secondWhere(const std::function<bool(const std::vector<int>& humanRanks)>& wanted) {
    for (int64_t s = 1000;; ++s) {
        if (wanted(humanRanksAt(s))) return s;
    }
}

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This global outlives a table and would carry names and scores from one test into the
        // next.
        s_runtimeData = RunTimeData{};
        writeStrings(stringsXml({"Ada", "Bram", "Cleo", "Dov", "Esme"}));
        engine::setWallClockOverride(1000);
    }
    // The override is not tied to the fixture's life, so it has to be lifted here for tests that
    // follow.
    void TearDown() override { engine::clearWallClockOverride(); }

    void writeStrings(const std::string& xml) {
        const std::string dir = driver.writablePath() + "cards/";
        std::filesystem::create_directories(dir);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a table reads it. An existing file is replaced.
        std::ofstream(dir + "strings.xml") << xml;
        // The directory is registered once, however often a test rewrites the file.
        if (!m_rooted) driver.context().files().addSearchRoot(dir, true);
        m_rooted = true;
    }
    void removeStrings() { std::filesystem::remove(driver.writablePath() + "cards/strings.xml"); }

    SceneGame* open() {
        driver.runScene(SceneGame::createScene());
        return table();
    }
    // Expects the table as the first child of the running scene; gives null for an empty scene or
    // another kind of layer, which callers use to check where they are.
    SceneGame* table() {
        engine::Scene* scene = driver.director().getRunningScene();
        return scene && scene->getChildrenCount() ? dynamic_cast<SceneGame*>(scene->getChildren()[0]) : nullptr;
    }
    // Ready, then frames until the bid menu shows (51 cards, 0.04 s each).
    void deal(SceneGame* t, int64_t second) {
        engine::setWallClockOverride(second);
        t->menuReadyCallback(nullptr);
        // Gives up after 400 frames without failing, so a test that depends on the bid menu should
        // assert that it is visible.
        for (int i = 0; i < 400 && !t->bidMenu()->isVisible(); ++i) driver.step();
    }
    std::vector<Poke*> handSprites(Player* p) {
        std::vector<Poke*> cards;
        // Brings the children into their sorted order first; without it the list could still be in
        // the order they were added.
        p->cardNode()->sortChildrenIfNeeded();
        for (engine::Node* n : p->cardNode()->getChildren()) cards.push_back(dynamic_cast<Poke*>(n));
        return cards;
    }
    // An item that does not exist counts as disabled.
    bool enabled(SceneGame* t, int tag) { return t->playMenuItem(tag) && t->playMenuItem(tag)->isEnabled(); }

    engine::HeadlessDriver driver;

private:
    bool m_rooted = false;
};

}  // namespace table_kit
