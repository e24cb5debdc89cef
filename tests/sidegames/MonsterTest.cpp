/*
 * Checks how a monster walks its path, slows while frozen, takes its speed and health from a value
 * list, and shows damage on its bar. Each test builds a path of cells, makes the monster with
 * createByPath and calls moveByPath or TakeDamage by hand, so no scene has to run. Speed and
 * health factors and the kill count are shared statics in DataManager.
 */
#include <string>
#include <vector>

#include "engine/base/RefArray.h"
#include "sidegames/towerdefence/Monster.h"
#include "sidegames/towerdefence/Pos.h"
#include "tests/sidegames/TdefFixture.h"
#include "tests/support/AssetFixture.h"

namespace {

using engine::Vec2;

class MonsterTest : public TdefFixture {
protected:
    // Cells are 40 units wide, so cell (2, 3) stands for the point (80, 120).
    static engine::RefArray<Pos>* path(const std::vector<std::pair<int, int>>& cells) {
        auto* p = engine::RefArray<Pos>::create();
        for (auto [x, y] : cells) p->append(Pos::create(x, y));
        return p;
    }
    // A monster with an hp bar 80 x 6 and frame at (0, 30).
    Monster* withBar() {
        // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in
        // a function that returns a pointer.
        EXPECT_TRUE(testing_support::writeTexture(root(), "bar.png", 80, 6));
        EXPECT_TRUE(testing_support::writeTexture(root(), "frame.png", 80, 6));
        Monster* m = Monster::createByPath(path({{0, 0}}));
        m->BindHp("bar.png", "frame.png", {0.f, 30.f});
        return m;
    }
};

TEST_F(MonsterTest, PathsOfNoneOneAndThreeCells) {
    EXPECT_EQ(Monster::createByPath(nullptr), nullptr);
    EXPECT_EQ(Monster::createByPath(path({})), nullptr);

    Monster* one = Monster::createByPath(path({{2, 3}}));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getPosition(), Vec2(80.f, 120.f));
    // With one cell there is nowhere to walk to, so the first call reports arrival and makes the
    // monster inactive.
    one->moveByPath(1.f / 60.f);
    EXPECT_TRUE(one->IsDestination());
    EXPECT_FALSE(one->GetActive());

    engine::RefArray<Pos>* cells = path({{0, 0}, {2, 0}, {2, 1}});
    Monster* three = Monster::createByPath(cells);
    cells->removeAll();  // the monster walks its own copy
    EXPECT_EQ(three->getPosition(), Vec2(0.f, 0.f));
    // The index names the cell walked towards, not the one stood on: it starts at 1 and ends at 2,
    // the last cell.
    EXPECT_EQ(three->GetPathIndex(), 1);
    std::vector<int> indices;
    int frames = 0;
    for (; frames < 200 && !three->IsDestination(); ++frames) {
        three->moveByPath(0.1f);
        if (indices.empty() || indices.back() != three->GetPathIndex()) indices.push_back(three->GetPathIndex());
    }
    EXPECT_TRUE(three->IsDestination());
    EXPECT_FALSE(three->GetActive());
    EXPECT_EQ(indices, (std::vector<int>{1, 2}));
    // 120 units at 10 a step, with a step to switch cells and one to arrive.
    EXPECT_LE(frames, 16);
    EXPECT_LE(three->getPosition().distance({80.f, 40.f}), 5.f);
    const Vec2 arrived = three->getPosition();
    // A call after arrival must leave the monster where it stopped.
    three->moveByPath(0.1f);
    EXPECT_EQ(three->getPosition(), arrived);
}

TEST_F(MonsterTest, FrozenMonsterWalksAtHalfSpeedUntilItThaws) {
    Monster* m = Monster::createByPath(path({{0, 0}, {100, 0}}));
    m->SetValuesByInfo({101});
    EXPECT_EQ(m->GetSpeed(), 101);
    // Frozen time adds up over the calls: 0.1 and 0.2 are within 0.25, the third call reaches 0.3
    // and ends the freeze, and the fourth walks 101 * 0.1 = 10.1.
    m->SetFrozen(0.25f);
    // Half of 101 is cut to 50; the call that passes the duration still
    // walks at half speed.
    const std::vector<float> steps = {5.f, 5.f, 5.f, 10.1f, 10.1f};
    for (size_t i = 0; i < steps.size(); ++i) {
        const float before = m->getPositionX();
        m->moveByPath(0.1f);
        EXPECT_NEAR(m->getPositionX() - before, steps[i], 1e-3f) << "step " << i;
    }
    EXPECT_FALSE(m->IsFrozen());
}

TEST_F(MonsterTest, ValuesScaleByTheGameFactorsAndMaxHpStaysPositive) {
    DataManager::val_faster = 1.5f;
    DataManager::val_stronger = 0.5f;
    struct Case {
        engine::ValueVector values;
        int speed, maxHp;
    };
    // Given values are multiplied by their factor and cut to whole numbers: 60 * 1.5 = 90 and 101
    // * 0.5 = 50.5, cut to 50. Health is then raised to at least 1, so -40 also gives 1. A value
    // left out keeps its default, 100 or 80, without the factor.
    const std::vector<Case> cases = {
        {{60, 101}, 90, 50},
        {{10, 1}, 15, 1},  // 0.5 would be cut to 0
        {{10, -40}, 15, 1},
        {{7}, 10, 80},
        {{}, 100, 80},
    };
    for (const Case& c : cases) {
        Monster* m = withBar();
        m->SetValuesByInfo(c.values);
        EXPECT_EQ(m->GetSpeed(), c.speed) << c.values.size();
        EXPECT_EQ(m->GetMaxHp(), c.maxHp) << c.values.size();
        EXPECT_EQ(m->GetHp(), c.maxHp);
        // The bar is as many units wide as the monster has health, and the frame, a picture 80
        // wide, is stretched to match.
        EXPECT_EQ(m->GetHpBar()->getContentSize(), engine::Size(static_cast<float>(c.maxHp), 6.f));
        EXPECT_FLOAT_EQ(m->GetHpFrame()->getScaleX(), static_cast<float>(c.maxHp) / 80.f);
        // The bar's scale is health over maximum health, which a maximum of 0 would turn into 0 /
        // 0.
        m->TakeDamage(0);
        EXPECT_FLOAT_EQ(m->GetHpBar()->getScaleX(), 1.f);  // never NaN
    }
}

TEST_F(MonsterTest, HpBarShrinksAndShiftsAndTheLastBlowCountsOneKill) {
    Monster* m = withBar();
    m->SetValuesByInfo({100, 80});
    m->TakeDamage(30);
    EXPECT_EQ(m->GetHp(), 50);
    EXPECT_FLOAT_EQ(m->GetHpBar()->getScaleX(), 50.f / 80.f);
    // The bar shrinks about its centre, so it moves left by half the lost health to keep its left
    // end in place: 50 wide around -15 still starts at -40.
    EXPECT_EQ(m->GetHpBar()->getPosition(), Vec2(-15.f, 30.f));
    m->TakeDamage(5);
    EXPECT_EQ(m->GetHpBar()->getPosition(), Vec2(-17.f, 30.f));  // 35 / 2 cut to 17
    EXPECT_TRUE(m->GetActive());
    EXPECT_EQ(DataManager::num_kill, 0);

    // Health stops at 0 however large the blow, so the bar moves by 80 / 2 = 40 and no further.
    m->TakeDamage(1000);
    EXPECT_EQ(m->GetHp(), 0);
    EXPECT_FLOAT_EQ(m->GetHpBar()->getScaleX(), 0.f);
    EXPECT_EQ(m->GetHpBar()->getPosition(), Vec2(-40.f, 30.f));
    EXPECT_FALSE(m->GetActive());
    EXPECT_EQ(DataManager::num_kill, 1);
    m->TakeDamage(10);  // a dead monster is not killed twice
    EXPECT_EQ(DataManager::num_kill, 1);

    m->ResizeHpSliderAndHp(40);
    EXPECT_EQ(m->GetHpBar()->getContentSize(), engine::Size(40.f, 6.f));
    EXPECT_FLOAT_EQ(m->GetHpFrame()->getScaleX(), 0.5f);
}

}  // namespace
