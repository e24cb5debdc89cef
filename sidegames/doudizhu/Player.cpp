/*
 * Runs a seat's turn: it holds the cards, derives candidate hands from them, searches those for a
 * lead or an answer, and moves the played cards out. The searches read m_groups and not the cards,
 * so each change of m_handCards must be followed by updateCards, or they would offer cards already
 * gone. ChuPai joins these steps for both human and computer seats. All that is shown goes through
 * display(), which lets the same rules run with another display set.
 */
#include "sidegames/doudizhu/Player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/services/AudioEngine.h"
#include "sidegames/doudizhu/CardTable.h"

namespace {

// Pick the variant of the pass and the answer voice; they stay at 0.
int s_index_sound_buyao = 0;
int s_index_sound_dani = 0;

CARDS_DATA group(std::vector<int> cards, CARD_TYPE type, int value) {
    return CARDS_DATA{std::move(cards), type, static_cast<uint32_t>(value)};
}

// ChaiPai adds the groups of a type by ascending rank, so the first one is the lowest. The pointer
// leads into the list and is valid only until the list is rebuilt.
const CARDS_DATA* firstOfType(const std::vector<CARDS_DATA>& groups, CARD_TYPE type) {
    for (const CARDS_DATA& g : groups) {
        if (g.type == type) return &g;
    }
    return nullptr;
}

// Of equally long ones the first.
const CARDS_DATA* longestOfType(const std::vector<CARDS_DATA>& groups, CARD_TYPE type) {
    const CARDS_DATA* best = nullptr;
    for (const CARDS_DATA& g : groups) {
        if (g.type == type && (!best || g.cards.size() > best->cards.size())) best = &g;
    }
    return best;
}

// A kicker: the first group of the type whose rank is not the triple's.
const CARDS_DATA* firstOfOtherRank(const std::vector<CARDS_DATA>& groups, CARD_TYPE type, int rank) {
    for (const CARDS_DATA& g : groups) {
        // Groups overlap: a triple of rank 5 is also listed as a pair and a single of 5. Without
        // the rank test that single would be added as kicker and turn the hand into four 5s, which
        // the seat may not hold.
        if (g.type == type && g.cards.front() != rank) return &g;
    }
    return nullptr;
}

std::vector<int> withKicker(const std::vector<int>& triple, const std::vector<int>& kicker) {
    std::vector<int> hand = triple;
    hand.insert(hand.end(), kicker.begin(), kicker.end());
    return hand;
}

void playEffect(const char* pattern, int number) {
    char name[100];
    std::snprintf(name, sizeof(name), pattern, number);
    engine::Context::current().audio().playEffect(name, false, 1.0f, 0.0f, 1.0f);
}

}  // namespace

Player* Player::create(const std::string& name, int score, bool isHuman) {
    auto* player = new Player();
    // A seat whose init fails is deleted here and the caller gets null; otherwise autorelease
    // takes over, and the caller must not delete it.
    if (!player->init(name, score, isHuman)) {
        delete player;
        return nullptr;
    }
    player->autorelease();
    return player;
}

bool Player::init(const std::string& name, int score, bool isHuman) {
    if (!Sprite::init()) return false;
    m_name = name;
    m_score = score;
    m_isHuman = isHuman;
    // Comes after the fields are set, because buildSeat reads the name and score for its labels
    // and m_isHuman for the place of the exhibition zone.
    buildSeat();
    return true;
}

void Player::setDisplay(PlayerDisplay* display) { m_display = display; }

bool Player::IsQiangDiZhu() { return (std::rand() & 1) != 0; }

// Lists hands that could be played, each rank possibly in several of them. The ranks 0, 0, 0, 1,
// 2, 3, 4 give a triple (40), a pair (20), a straight of five (60) and five singles.
void Player::ChaiPai() {
    m_groups.clear();
    std::vector<int> ranks = ranksOf(m_handCards);
    std::sort(ranks.begin(), ranks.end());

    // Distinct ranks held at least once, twice, three and four times; the
    // ranks come sorted, so each list is ascending and a repeat is its last.
    std::vector<int> held[4];
    for (int r : ranks) {
        // A repeated rank moves one list further: at the third 7, held[0] and held[1] already end
        // in 7, so it lands in held[2].
        int list = 0;
        while (list < 3 && !held[list].empty() && held[list].back() == r) ++list;
        held[list].push_back(r);
    }
    const std::vector<int>& all = held[0];
    const std::vector<int>& twice = held[1];

    if (std::find(all.begin(), all.end(), SMALL_JOKER) != all.end() &&
        std::find(all.begin(), all.end(), BIG_JOKER) != all.end()) {
        m_groups.push_back(group({SMALL_JOKER, BIG_JOKER}, JOKER_PAIR, 120));
    }
    // These values must stay on the scales PanDuanPaiXing uses, since FindFollowCards compares
    // them with the value of the previous hand and skips groups that are not higher.
    for (int r : held[3]) m_groups.push_back(group({r, r, r, r}, BOMB, r + 100));
    for (int r : held[2]) m_groups.push_back(group({r, r, r}, TRIPLE, r + 40));
    for (int r : twice) m_groups.push_back(group({r, r}, PAIR, r + 20));

    const int m = static_cast<int>(all.size());
    for (int k = 0; k < m; ++k) {
        if (m >= 5) {
            // i is the distance to the last card, so 4 means five cards. Each length from each
            // start becomes its own group, because an answer needs the exact count of the previous
            // hand.
            for (int i = 4; i <= m - 1 - k; ++i) {
                // The ranks are distinct and ascending, so a difference equal to the distance
                // proves there is no gap. With 0, 1, 2, 3, 4, 6 the distance 4 fits, but at
                // distance 5 the difference is 6 and the run is refused.
                if (all[k + i] <= RANK_A && all[k + i] - all[k] == i) {
                    m_groups.push_back(group(std::vector<int>(all.begin() + k, all.begin() + k + i + 1), STRAIGHT,
                                             all[k] + 60));
                }
            }
        }
        m_groups.push_back(group({all[k]}, SINGLE, all[k]));
    }

    const int p = static_cast<int>(twice.size());
    if (p >= 3) {
        for (int k = 0; k < p; ++k) {
            for (int j = 2; j <= p - 1 && k + j < p; ++j) {
                if (twice[k + j] <= RANK_A && twice[k + j] - twice[k] == j) {
                    std::vector<int> run;
                    // Each rank goes in twice, so that the size of the group is its number of
                    // cards: three pairs give 6, the count CanPlayOn compares.
                    for (int q = k; q <= k + j; ++q) run.insert(run.end(), {twice[q], twice[q]});
                    m_groups.push_back(group(std::move(run), PAIR_STRAIGHT, twice[k] + 80));
                }
            }
        }
    }
}

// The first shape found in a fixed order is the lead: the longest run of pairs, the longest
// straight, the lowest triple with a kicker or else bare, then the lowest pair or single. An empty
// hand has no groups and gives an empty list.
std::vector<int> Player::FindOutCards() {
    m_tipCards.clear();
    // Every lead goes through the one rule: any valid hand.
    auto valid = [](const CARDS_DATA* g) { return g && CanPlayOn(PanDuanPaiXing(g->cards), INVALID, 0, 0); };

    for (CARD_TYPE run : {PAIR_STRAIGHT, STRAIGHT}) {
        const CARDS_DATA* longest = longestOfType(m_groups, run);
        if (valid(longest)) return longest->cards;
    }
    if (const CARDS_DATA* triple = firstOfType(m_groups, TRIPLE)) {
        // The kicker is the lowest other rank held, even when that splits a pair or a straight.
        if (const CARDS_DATA* single = firstOfOtherRank(m_groups, SINGLE, triple->cards.front())) {
            m_tipCards = withKicker(triple->cards, single->cards);
            if (CanPlayOn(PanDuanPaiXing(m_tipCards), INVALID, 0, 0)) return m_tipCards;
            // Cleared so that a refused combination cannot come back as the result at the end.
            m_tipCards.clear();
        }
        if (valid(triple)) return triple->cards;
    }
    for (CARD_TYPE type : {PAIR, SINGLE, BOMB, JOKER_PAIR}) {
        const CARDS_DATA* first = firstOfType(m_groups, type);
        if (valid(first)) return first->cards;
    }
    return m_tipCards;
}

// Within a type the groups rise by rank, so the first that beats the previous hand is the weakest
// that does. Against a triple with a single of value 45, a triple of rank 8 (48) takes the lowest
// single of another rank, say 0, and answers with 8, 8, 8, 0. ChaiPai builds no planes and no four
// with two, so those are answered only by a bomb or the joker pair.
std::vector<int> Player::FindFollowCards(CARD_TYPE type, unsigned count, unsigned value) {
    m_tipCards.clear();
    // Every answer goes through the one rule against the previous hand.
    auto beats = [&](const std::vector<int>& ranks) { return CanPlayOn(PanDuanPaiXing(ranks), type, count, value); };

    for (const CARDS_DATA& g : m_groups) {
        // A bomb may be skipped here although it wins, such as one of value 100 against four with
        // two of 105. The last loop has no such filter and picks it up.
        if (g.value <= value) continue;
        if (g.type == type) {
            if (beats(g.cards)) return g.cards;
            continue;
        }
        // A bare triple can be measured against a triple with a kicker because both use the scale
        // from 40, and the kicker adds nothing.
        if (g.type == TRIPLE && (type == TRIPLE_PAIR || type == TRIPLE_SINGLE)) {
            const CARD_TYPE kickerType = type == TRIPLE_PAIR ? PAIR : SINGLE;
            if (const CARDS_DATA* kicker = firstOfOtherRank(m_groups, kickerType, g.cards.front())) {
                m_tipCards = withKicker(g.cards, kicker->cards);
                if (beats(m_tipCards)) return m_tipCards;
                m_tipCards.clear();
            }
        }
    }
    // A bomb of any value answers every hand but a bomb and the joker pair.
    for (CARD_TYPE last : {BOMB, JOKER_PAIR}) {
        for (const CARDS_DATA& g : m_groups) {
            if (g.type == last && beats(g.cards)) return g.cards;
        }
    }
    return m_tipCards;
}

// The order matters: the cards move to m_outCards first, since the voice and the exhibition read
// them there. Then updateCards rebuilds the groups from what is left, and only after that is an
// empty hand reported. A computer seat whose search finds nothing leaves m_outCards empty, which
// counts as a pass.
void Player::ChuPai(CardTable* game, bool follow, CARD_TYPE type, unsigned count, unsigned value) {
    display().clearExhibition();
    m_outCards.clear();
    if (m_isHuman) {
        removeHumanSelection();
    } else {
        takeComputerPlay(follow ? FindFollowCards(type, count, value) : FindOutCards());
    }
    playVoice(follow);
    display().showPlay(m_outCards);
    updateCards();
    if (m_handCards.empty() && game) game->gameover(m_playerId);
}

void Player::removeHumanSelection() {
    PlayerDisplay& shown = display();
    // The selection is gathered completely before any sprite is removed, because each removal
    // shifts the indices after it.
    for (size_t i = 0; i < shown.handCardCount(); ++i) {
        if (shown.isHandCardSelected(i)) m_outCards.push_back(shown.handCard(i));
    }
    for (auto out = m_outCards.begin(); out != m_outCards.end();) {
        // A card stays in the play only if it was found in the hand and taken out, so m_outCards
        // and m_handCards never share out the same card twice.
        auto inHand = std::find(m_handCards.begin(), m_handCards.end(), *out);
        if (inHand == m_handCards.end()) {
            engine::log("[Player] selected card %d/%d is not in hand: dropped", out->num, out->tag);
            out = m_outCards.erase(out);
            continue;
        }
        m_handCards.erase(inHand);
        for (size_t i = 0; i < shown.handCardCount(); ++i) {
            if (shown.handCard(i) == *out) {
                shown.removeHandCard(i);
                // One sprite goes for one card, and the loop ends at once as its indices have
                // changed.
                break;
            }
        }
        ++out;
    }
}

// Each rank takes the first card of the hand with that rank, suit and all;
// a rank the hand does not hold is dropped, so no card is ever made up.
void Player::takeComputerPlay(const std::vector<int>& ranks) {
    for (int rank : ranks) {
        auto inHand =
            std::find_if(m_handCards.begin(), m_handCards.end(), [rank](const PokeInfo& c) { return c.num == rank; });
        if (inHand == m_handCards.end()) {
            engine::log("[Player] rank %d is not in hand: dropped", rank);
            continue;
        }
        // Copied before the erase, which invalidates the iterator. As the card leaves at once, the
        // ranks 5, 5 take two different cards.
        m_outCards.push_back(*inHand);
        m_handCards.erase(inHand);
    }
}

void Player::playVoice(bool follow) {
    const std::vector<int> ranks = ranksOf(m_outCards);
    if (!follow) {
        // A lead is named by its type; an answer gets a general voice, except a bomb or the joker
        // pair, which are named too.
        PlayEffectForCards(ranks);
        return;
    }
    const CARD_TYPE type = PanDuanPaiXing(ranks).type;
    if (ranks.empty()) {
        // The remainder plus one keeps the number between 1 and 4, so index 0 plays buyao1.
        playEffect("sound/Man/buyao%d.ogg", s_index_sound_buyao % 4 + 1);
    } else if (type == BOMB || type == JOKER_PAIR) {
        PlayEffectForCards(ranks);
    } else {
        playEffect("sound/Man/dani%d.ogg", s_index_sound_dani % 3 + 1);
    }
}

void Player::PlayEffectForCards(const std::vector<int>& ranks) {
    const CARDS_DATA hand = PanDuanPaiXing(ranks);
    const char* name = nullptr;
    switch (hand.type) {
    // The sound numbers start at 1 and the ranks at 0: a single of rank 0 plays 1.ogg. In a pair
    // or triple all ranks are equal, so the first card names it.
    case SINGLE: playEffect("sound/Man/%d.ogg", hand.cards[0] + 1); return;
    case PAIR: playEffect("sound/Man/dui%d.ogg", hand.cards[0] + 1); return;
    case TRIPLE: playEffect("sound/Man/tuple%d.ogg", hand.cards[0] + 1); return;
    case BOMB: name = "sound/Man/zhadan.ogg"; break;
    case JOKER_PAIR: name = "sound/Man/wangzha.ogg"; break;
    case TRIPLE_SINGLE: name = "sound/Man/sandaiyi.ogg"; break;
    case TRIPLE_PAIR: name = "sound/Man/sandaiyidui.ogg"; break;
    case FOUR_TWO: name = "sound/Man/sidaier.ogg"; break;
    case FOUR_TWO_PAIRS: name = "sound/Man/sidailiangdui.ogg"; break;
    case STRAIGHT: name = "sound/Man/shunzi.ogg"; break;
    case PAIR_STRAIGHT: name = "sound/Man/liandui.ogg"; break;
    case TRIPLE_STRAIGHT:
    case TRIPLE_STRAIGHT_SINGLES:
    case TRIPLE_STRAIGHT_PAIRS: name = "sound/Man/feiji.ogg"; break;
    // An empty or unrecognised list stays silent.
    case INVALID: return;
    }
    if (name) engine::Context::current().audio().playEffect(name, false, 1.0f, 0.0f, 1.0f);
}

void Player::BuChu() {
    display().setTipVisible(false);
    display().clearExhibition();
    // An empty last play is what marks the pass; the hand itself is unchanged, so the groups
    // remain valid.
    m_outCards.clear();
    PlayerDisplay& shown = display();
    for (size_t i = 0; i < shown.handCardCount(); ++i) shown.unselectHandCard(i);
}

void Player::ShowTipInfo(bool follow, CARD_TYPE type, unsigned count, unsigned value) {
    PlayerDisplay& shown = display();
    // Everything is lowered first, so that afterwards the selection is the tip alone. The search
    // itself only reads the groups.
    for (size_t i = 0; i < shown.handCardCount(); ++i) shown.unselectHandCard(i);
    const std::vector<int> tip = follow ? FindFollowCards(type, count, value) : FindOutCards();
    shown.setTipVisible(tip.empty());
    for (int rank : tip) {
        for (size_t i = 0; i < shown.handCardCount(); ++i) {
            // Cards already raised are passed over, so the tip 7, 7 raises two different sprites
            // and not the same one twice.
            if (!shown.isHandCardSelected(i) && shown.handCard(i).num == rank) {
                shown.selectHandCard(i);
                break;
            }
        }
    }
}

void Player::FaPai(SceneGame* game, const PokeInfo& card) {
    // Stored before the card is dealt, because addHandCard hands this game to the new sprite.
    m_dealingGame = game;
    FaPai(card);
}

void Player::FaPai(const PokeInfo& card) {
    m_handCards.push_back(card);
    // The sprite is added before updateCards, so the new card is included when the row is laid
    // out.
    if (m_isHuman) display().addHandCard(card);
    updateCards();
}

void Player::updateCards() {
    ChaiPai();
    display().handChanged(m_handCards.size());
}

void Player::clearCards() { display().clearExhibition(); }
