// Where the Arcade chain engine differs from Puzzle's: one row per
// difference, each observed on both modes' layers on the smallest fixture
// that shows it, so a row fails if Arcade took Puzzle's rule.
#include <fstream>
#include <functional>
#include <set>

#include "core/SpriteFactory.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/ParticleBatchNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/modes/chain/ChainLayerTestKit.h"

using testing_support::LevelPlan;

namespace {

const char* P1 = ChainGameLayer::PATH_ONE;

std::string yesNo(bool v) { return v ? "yes" : "no"; }

// Removes a run of three of colour 1 standing first on "path1".
void removeARun(ChainGameLayer* layer) {
    // The ball of colour 2 ends the run, so exactly three balls match, and rows that share this
    // helper differ only in the counters they set beforehand.
    Core::setChain(layer, P1, touchingBalls({1, 1, 1, 2}, 200));
    layer->clearCheack(P1, 0, true);
}

// An emitter that tells itself apart by its particle count.
void writeEmitterOf(const std::string& root, const std::string& file, int particles) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a layer can load it. Truncating lets the second mode's run write the same name again.
    std::ofstream(root + "/" + file, std::ios::trunc)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << "<key>maxParticles</key><integer>" << particles << "</integer>\n"
        << "<key>duration</key><real>0.3</real>\n<key>particleLifespan</key><real>0.3</real>\n"
        << "</dict>\n</plist>\n";
}

int labelsReading(engine::Node* parent, const std::string& text) {
    int n = 0;
    for (engine::Node* child : parent->getChildren()) {
        auto* label = dynamic_cast<engine::LabelBMFont*>(child);
        // The comparison adds 1 or 0. The null test comes first, so a child that is no label
        // counts as 0 and is not dereferenced.
        n += label && label->getString() == text;
    }
    return n;
}

}  // namespace

// Adds nothing to ChainLayerTest but a suite name of its own.
class ArcadeDifferencesTest : public ChainLayerTest {};

TEST_F(ArcadeDifferencesTest, EachDifferenceFromPuzzleHoldsInArcadeOnly) {
    // observe builds a layer for the mode it is given and boils what it sees down to a string, so
    // that very different rules fit one table. It runs for Arcade first and then for Puzzle, so
    // whatever it changes outside the layer, such as files or the log sink, has to suit the next
    // run too.
    struct Row {
        const char* what;
        std::function<std::string(Mode)> observe;
        std::string arcade;
        std::string puzzle;
    };
    const Row rows[] = {
        {"the exit hole stands at the last track point, not turned",
         [&](Mode m) {
             ChainGameLayer* l = start(m);
             const int n = Core::trackLength(l, P1);
             engine::Sprite* exit = Core::exitOne(l);
             // Points count from 0, so n - 1 is the last one, and the six is taken off the length
             // n: on a track of 100 points these are indexes 99 and 94.
             const std::string where = exit->getPosition() == Core::point(l, P1, n - 1)   ? "last"
                                       : exit->getPosition() == Core::point(l, P1, n - 6) ? "six before"
                                                                                          : "elsewhere";
             return where + (exit->getRotation() == 0.f ? ", flat" : ", turned");
         },
         "last, flat", "six before, turned"},
        {"the reverse flag is ignored",
         [&](Mode m) {
             LevelPlan plan;
             plan.reverse = 1;
             ChainGameLayer* l = start(m, plan);
             // The straight fixture track runs from the top down.
             return std::string(Core::chain(l, P1)->at(0)->getPositionY() > 600.f ? "top" : "bottom");
         },
         "top", "bottom"},
        {"map widgets take neither their angle nor their mirror flag",
         [&](Mode m) {
             LevelPlan plan;
             plan.widgets.push_back({"widget_tree.png", {400.f, 800.f}, 30, 1});
             ChainGameLayer* l = start(m, plan);
             for (engine::Node* child : l->getChildren()) {
                 auto* sprite = dynamic_cast<engine::Sprite*>(child);
                 // Depth alone may match other sprites, so x is tested as well: the plan puts the
                 // widget at x 400, and anything left of that is passed over.
                 if (!sprite || child->getLocalZOrder() != 17 || child->getPositionX() < 400.f) continue;
                 return std::to_string(static_cast<int>(sprite->getRotation())) + (sprite->isFlippedX() ? " mirrored" : " plain");
             }
             return std::string("no widget");
         },
         "0 plain", "30 mirrored"},
        {"covered balls at z 16, others at z 21",
         [&](Mode m) {
             LevelPlan plan;
             // The cover spans track indexes 90 to 110, so the ball at 100 is under it and the
             // ball at 200 is in the open.
             plan.covers.push_back({"npc_cover.png", {60.f, 900.f}, "path1", 90, 110});
             ChainGameLayer* l = ready(m, plan);
             Core::setChain(l, P1, {{1, 100}, {2, 200}});
             driver.step();
             ChainGameLayer::BallArray* chain = Core::chain(l, P1);
             return std::to_string(chain->at(0)->getLocalZOrder()) + "," +
                    std::to_string(chain->at(1)->getLocalZOrder());
         },
         "16,21", "19,22"},
        {"the particle batch holds 100",
         [&](Mode m) { return std::to_string(Core::particleBatch(start(m))->getCapacity()); }, "100", "180"},
        {"a ball outside the seven colours has a trail of its own and bursts in sparks",
         [&](Mode m) {
             // Both files must be written before start, so that the layer finds them when it loads
             // its emitters. Their particle counts, 3 and 5, later tell which of the two a burst
             // came from.
             writeEmitterOf(m_root, "effects/spark.plist", 3);
             writeEmitterOf(m_root, "effects/exploding_ring_two.plist", 5);
             ChainGameLayer* l = start(m);
             engine::ParticleSystem* burst = Core::burst(l, BUBBLE_TYPE_LASER);
             const int n = burst ? burst->getTotalParticles() : 0;
             return std::string(Core::trail(l, BUBBLE_TYPE_LASER) == Core::firstColourTrail(l) ? "colour 1" : "own") +
                    (n == 3 ? ", sparks" : n == 5 ? ", ring" : ", other");
         },
         "own, sparks", "colour 1, ring"},
        {"the level check runs before the cover depths",
         [&](Mode m) {
             // The fast feed's immediate push moves the lead ball under the
             // cover; only a cover test after it sees that in the same frame.
             LevelPlan plan;
             // The cover begins at index 49, exactly where the lead ball stands after this frame.
             // A depth test made before the push still sees the ball short of the cover and leaves
             // it open.
             plan.covers.push_back({"npc_cover.png", {60.f, 900.f}, "path1", 49, 400});
             ChainGameLayer* l = ready(m, plan);
             Core::setChain(l, P1, touchingBalls({1, 2, 3}, 0));
             l->schedule(&ChainGameLayer::checkStar);
             driver.step();
             Ball* lead = Core::chain(l, P1)->last();
             return std::to_string(lead->pathIndex) + (lead->getLocalZOrder() == l->rules().coveredZ ? " covered" : " open");
         },
         "49 covered", "49 open"},
        {"the fast feed comes on at 7 and goes off at 15 balls, with a log line",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             l->schedule(&ChainGameLayer::checkStar);
             bool logged = false;
             engine::setLogSink([&](const std::string& line) { logged |= line.compare(0, 6, "speed:") == 0; });
             std::string seen;
             // One layer goes through the three counts, so each starts from the state the last one
             // left. In Arcade 8 is not yet few enough and the feed stays off, 7 turns it on and
             // 15 turns it off again. Puzzle has it on throughout.
             for (int n : {8, 7, 15}) {
                 Core::setChain(l, P1, touchingBalls(std::vector<int>(static_cast<size_t>(n), 1), 30));
                 driver.step();
                 seen += std::to_string(n) + (l->isFastFeed() ? " on, " : " off, ");
             }
             // The sink holds references to locals of this lambda, so it must be taken out before
             // the return.
             engine::setLogSink({});
             return seen + "logged " + yesNo(logged);
         },
         "8 off, 7 on, 15 off, logged yes", "8 on, 7 on, 15 on, logged no"},
        {"a spinning ball keeps no record of its spin",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             Core::setChain(l, P1, touchingBalls({1, 2}));
             l->pushBallFromPath(P1, 0, 1);
             return std::to_string(Core::chain(l, P1)->at(0)->getActionRotate());
         },
         "0", "2"},
        {"the end of a chain reaction leaves the link count",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             // Set by hand to a value other than 0, so that a reset at the end of the reaction can
             // be seen.
             Core::linkCount(l) = 2;
             engine::Ptr<Ball> gone(Ball::randomBall(BUBBLE_TYPE_A, 0.f, 0.f));
             // This ball was never put into the chain, so the step finds no neighbours of it to
             // carry the reaction on.
             l->addToBallAttracted(P1, gone.get());
             driver.step();
             return std::to_string(Core::linkCount(l));
         },
         "2", "0"},
        {"a ball going in behind the rearmost ball lands 14 behind it",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             // The ball at 200 is the rearmost. Going in behind it, the shot lands at 200 - 14 =
             // 186 in Arcade and at 200 - 24 = 176 in Puzzle, where 24 is also the gap between the
             // two balls set here.
             Core::setChain(l, P1, {{1, 200}, {2, 224}});
             engine::Ptr<Ball> shot(Ball::randomBall(BUBBLE_TYPE_C, 300.f, 300.f));
             shot->attachToNode(Core::batch(l), l->rules().ballZ);
             l->insertBall(shot.get(), PathFlagPoint(0, 200, P1), 2);
             return std::to_string(shot->flagPoint ? shot->flagPoint->pathIndex : -1);
         },
         "186", "176"},
        {"an insertion index at the track end is clamped and the ball goes in",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             const int n = Core::trackLength(l, P1);
             Core::setChain(l, P1, {{1, n - 25}});
             engine::Ptr<Ball> shot(Ball::randomBall(BUBBLE_TYPE_C, 300.f, 300.f));
             shot->attachToNode(Core::batch(l), l->rules().ballZ);
             l->insertBall(shot.get(), PathFlagPoint(0, n - 25, P1), 1);
             // n - 1 is the last valid index, and the clamp stops there. A shot that was turned
             // away has no flagPoint, so the pointer is tested before it is read.
             return shot->flagPoint ? "at n - " + std::to_string(n - shot->flagPoint->pathIndex) : std::string("dropped");
         },
         "at n - 1", "dropped"},
        {"the combo starts at the fourth removal in a row, 50 x (count - 3)",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             std::string scores;
             // The removal itself raises the count by one. From 2 it becomes 3, which pays 50 x (3
             // - 3) = 0, and from 3 it becomes 4, which pays 50. Puzzle pays one step earlier, 50
             // and then 100.
             for (int before : {2, 3}) {
                 Core::combCount(l) = before;
                 // Link count and score are cleared in each round, so the figure read afterwards
                 // is this round's combo alone.
                 Core::linkCount(l) = 0;
                 Core::score(l) = 0;
                 removeARun(l);
                 scores += std::to_string(Core::score(l)) + " ";
             }
             return scores;
         },
         "0 50 ", "50 100 "},
        {"the best combo is the count of removals in a row less three",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             // The removal makes this 5, and 5 - 3 = 2 is the best combo in Arcade. Puzzle arrives
             // at 3 from the same count.
             Core::combCount(l) = 4;
             Core::linkCount(l) = 0;
             removeARun(l);
             return std::to_string(Core::statistics(l)->bestCombCount);
         },
         "2", "3"},
        {"a link raises the best combo and the combo total",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             // This is the layer's running link count, not the field of the same name in the
             // statistics. Arcade books the removal under combCount and leaves the statistics'
             // linkCount at 0; Puzzle does the reverse.
             Core::linkCount(l) = 2;
             removeARun(l);
             StatisticsData* stats = Core::statistics(l);
             return "links " + std::to_string(stats->linkCount) + ", combos " + std::to_string(stats->combCount);
         },
         "links 0, combos 1", "links 1, combos 0"},
        {"a run reaching back to the newest ball keeps the link count",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             Core::setChain(l, P1, touchingBalls({1, 1, 1, 2}, 200));
             Core::linkCount(l) = 1;
             // The check starts at the third ball, and the run reaches back to ball 0, the newest.
             // Arcade goes on from the 1 set above and ends at 2, while Puzzle ends at 1.
             l->clearCheack(P1, 2, true);
             return std::to_string(Core::linkCount(l));
         },
         "2", "1"},
        {"the laser ball flies on after its beam",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             Core::setCurrentColour(l, BUBBLE_TYPE_LASER);
             // Fetched before the shot, since another ball may be the current one afterwards. The
             // laser ball is hidden in both modes, so the difference is whether it stays among the
             // balls in flight.
             Ball* laser = Core::current(l);
             l->shoot(320.f, 1100.f);
             return yesNo(Core::shootBalls(l)->contains(laser)) + ", shown " + yesNo(laser->isVisible());
         },
         "yes, shown no", "no, shown no"},
        {"praise words at z 30, the laser score label at z 25",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             engine::Sprite* word = SpriteFactory::productPraiseWord(6);
             l->showPraiseWord(word, engine::Vec2(300.f, 600.f));
             engine::Sprite* laserWord = SpriteFactory::productPraiseWord(6);
             l->addChild(laserWord, 25);
             l->showLaserScore(laserWord, 6);
             // The score label hangs on the word as a child, so its z orders it within the word
             // and not within the layer. The -1 stands for no label at all.
             const int labelZ = laserWord->getChildren().empty() ? -1 : laserWord->getChildren()[0]->getLocalZOrder();
             return std::to_string(word->getLocalZOrder()) + "/" + std::to_string(labelZ);
         },
         "30/25", "31/100"},
        {"bonus labels stand 48 points apart and the end waits on the layer",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             Core::restIndexOne(l) = 20;
             Core::restLengthOne(l) = 400;
             Core::cleared(l) = true;
             l->showRestScore();
             // The number of labels stands in for their spacing: on the same stretch of track the
             // wider Arcade step fits 9, Puzzle's 10.
             return std::to_string(labelsReading(l, "+100")) + " labels, layer waits " +
                    yesNo(l->runningActionCount() > 0);
         },
         "9 labels, layer waits yes", "10 labels, layer waits no"},
        {"map 5 always takes colour set 0",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             Core::mapIndex(l) = 5;
             std::set<int> sets;
             // Puzzle's answer varies between calls, so forty of them are gathered to catch both
             // values. The set keeps them sorted, which makes the text 02 whichever came first.
             for (int i = 0; i < 40; ++i) sets.insert(Core::colourSet(l));
             std::string out;
             for (int s : sets) out += std::to_string(s);
             return out;
         },
         "0", "02"},
        {"no map stars come up",
         [&](Mode m) {
             ChainGameLayer* l = ready(m);
             Core::setChain(l, P1, touchingBalls({1, 2, 3, 1, 2, 3, 1, 2, 3, 1}, 30));
             // Nine tenths stays below the level's target. The multiplication comes first because
             // 9 / 10 alone would be 0 in whole numbers.
             Core::score(l) = Core::levelScore(l) * 9 / 10;
             // Each mode has a bridge of its own, so the score has to go through the one that
             // belongs to the layer under test.
             if (m == Mode::Puzzle) {
                 PuzzleSceneBridge::sharedInstance()->updateFrameLayer(engine::Vec2(), Core::score(l),
                                                                       Core::levelScore(l));
             } else {
                 ArcadeSceneBridge::sharedInstance()->updateLbScoreAndBar(0u, Core::score(l), Core::levelScore(l));
             }
             l->schedule(&ChainGameLayer::checkStar);
             driver.step();
             int stars = 0;
             for (engine::Node* child : l->getChildren()) stars += child->getLocalZOrder() == 26;
             return std::to_string(stars);
         },
         "0", "3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // EXPECT lets the remaining rows run after a failure, and the trace above names the row
        // that failed.
        EXPECT_EQ(row.observe(Mode::Arcade), row.arcade);
        EXPECT_EQ(row.observe(Mode::Puzzle), row.puzzle);
    }
}
