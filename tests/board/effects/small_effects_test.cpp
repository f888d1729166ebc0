/*
 * Runs small visual effects on a simulated clock and checks when each object moves, hides or dies.
 * The objects come from shipped templates, from the pool, or from JSON that a test registers as an
 * asset. A test moves the clock on with Wait or Step, then looks at the references it kept: one to
 * a destroyed object turns false, while a hidden object can still be read.
 */
#include <gtest/gtest.h>

#include "board/effects/decorations.h"
#include "board/effects/effect_lifetimes.h"
#include "board/effects/explosion_effect.h"
#include "board/effects/flier_views.h"
#include "core/effects/pool_master.h"
#include "support/game.h"

namespace quintaro {
namespace {

class SmallEffects : public testing::Test {
protected:
    void SetUp() override { game.StartServices(); }
    void TearDown() override { EXPECT_EQ(Errors::Count(), 0); }

    // The counter starts again with each test's fixture and gives every call a path of its own, so
    // objects of one test never share a template.
    Ref<Object> Make(const std::string& json) {
        const std::string path = fmt::format("Test/Effect{}", ++made_);
        game.AddAsset(path + ".json", json);
        return Instantiate(Template(path));
    }

    Game game;

private:
    int made_ = 0;
};

TEST_F(SmallEffects, APooledBurstGoesBackAFullLifeAfterEachHandOut) {
    const Ref<Object> first = PoolMaster::SpawnItem(PoolType::JellyBreak, {});
    game.Wait(0.7);
    PoolMaster::DespawnItem(first);
    ASSERT_EQ(PoolMaster::SpawnItem(PoolType::JellyBreak, {}), first);
    // This is 1.4 s after the first hand-out but 0.7 s after the second. A timer left over from
    // the first would have hidden the object by now.
    game.Wait(0.7);
    EXPECT_TRUE(first->active());
    game.Wait(0.4);
    EXPECT_FALSE(first->active());
}

TEST_F(SmallEffects, AnExplosionViewOutlivesItsLoopsButNotASingleClip) {
    const auto view = Instantiate(Template("LevelRes/Effects/Lightning"))->Get<MultyExPlosionEffect>();
    view->setAnimation("5_putong_xunhuan", true);
    game.Wait(2);
    ASSERT_TRUE(view);
    int hits = 0;
    view->setAnimation("JN_TH", [&] { ++hits; });
    game.Wait(2);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(view);
}

TEST_F(SmallEffects, EndTheirObjectsEachInItsOwnWay) {
    game.AddAsset("Test/Smoke.skel.json",
                  R"({"clips": {"xiangzi_BZ_XH": {"length": 0.2}, "xiangzi_BZ_TC": {"length": 0.2}}})");
    const Ref<Object> timed = Make(R"({"AutoKillEffect": {}})");
    const Ref<Object> shell =
        Make(R"({"Skeleton": {"data": "Test/Smoke", "clip": "xiangzi_BZ_TC"}, "DragonEggEffect": {}})");
    const Ref<Object> smoke = Make(R"({"Skeleton": {"data": "Test/Smoke"}, "BombEffectManager": {}})");
    const Ref<Object> flier = Make(R"({"FlyObjects": {}})");
    const Ref<Object> hider = Make(R"({"AnimEventDestroy": {}})");
    Vec3 arrival;
    // The callback reads the flier's own position, so arrival has to be reported before the flier
    // is destroyed.
    flier->Get<FlyObjects>()->FlyTo({100, 200, 0}, [&] { arrival = flier->position(); });
    hider->Get<AnimEventDestroy>()->CompleteCallBack();
    game.Wait(1.2);
    // The first three must be gone; the hider is dereferenced, so it must still exist and merely
    // be inactive.
    EXPECT_FALSE(timed || shell || flier || hider->active());
    EXPECT_EQ(arrival, Vec3(100, 200, 0));

    smoke->Get<BombEffectManager>()->BombOut();
    game.Wait(0.3);
    EXPECT_FALSE(smoke);
}

TEST_F(SmallEffects, DecorationsMoveWhatTheyAreGiven) {
    const Ref<Object> object = Make(R"({"size": [200, 100], "PathTran": {"pathTrans": ["A", "D"]},
        "ShinyEffect": {"_band": "Band"}, "Aux_SpinePreload": {"_preloadList": ["Wheel"]},
        "TripleBezier": {"controlPoint": ["A", "B", "C", "D"], "dot": "A", "_segmentNum": 2, "_offset_mode": 1},
        "children": [{"name": "A"}, {"name": "B", "pos": [0, 80]}, {"name": "C", "pos": [80, 80]}, {"name": "D", "pos": [80, 0]},
                     {"name": "Band"},
                     {"name": "Flier", "Skeleton": {"data": "LevelRes/Effects/Crack"}, "Item_SquareMarchManager": {}}, {"name": "Walker", "PMove": {"speed": 60}},
                     {"name": "Wheel", "SelfRotate": {"mSpeed": 90}, "Skeleton": {"data": "LevelRes/Effects/Crack"}}]})");
    game.Wait(1);
    EXPECT_NEAR(object->Child("Wheel")->angle(), 90, 2);
    // Two segments put a copy at the middle of the curve: x = (3*80 + 80) / 8 = 40, y = (3*80 +
    // 3*80) / 8 = 60.
    EXPECT_EQ(object->Child("A(Clone)")->position(), Vec3(40, 60, 0));
    EXPECT_GT(object->Child("Band")->alpha, 0.5f);
    EXPECT_EQ(object->Get<Skeleton>("Flier")->timeScale, 0);
    game.Type("d");
    game.Step(2);
    EXPECT_NEAR(object->Child("Walker")->position().x, 1, 0.01f);
}

}  // namespace
}  // namespace quintaro
