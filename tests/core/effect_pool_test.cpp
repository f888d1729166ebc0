/*
 * Checks that effect copies can be handed out, returned and used again without traces of their
 * last use, and how many are kept within a scene and across scenes. The fixture replaces the
 * templates, and the tests tell reuse from a new copy by comparing Refs or counting the game's
 * objects. The end of the file covers a pool of limited size, the goals shown before a level and
 * the switch for sound.
 */
#include "core/core_test.h"
#include "core/effects/component_pool.h"
#include "core/effects/pool_master.h"
#include "core/effects/share_manager.h"
#include "core/sound/level_sounds.h"
#include "core/util/level_facts.h"
#include "support/expected_errors.h"
#include "support/level_builder.h"

namespace quintaro {
namespace {

using namespace PoolMaster;

/// A kind whose template the tests replace.
constexpr PoolType kKind = PoolType::fx_qiehuan;
/// A common kind, made in advance, whose template the tests replace too. Five copies are kept across scenes.
constexpr PoolType kCommonKind = PoolType::FX_duoxiao_guang;
constexpr int kCommonSpares = 5;

class EffectPool : public CoreTest {
protected:
    EffectPool() {
        // The scale of 2 differs from the usual 1, so a reused copy shows whether it got back the
        // template's scale.
        game.AddAsset("LevelRes/Effects/fx_qiehuan.json", R"({"scale": 2, "CommonPoolObj": {}})");
        game.AddAsset("LevelRes/Effects/FX_duoxiao_guang.json", R"({"children": [{"name": "Glow"}]})");
        game.AddAsset("Scenes/Empty.json", R"({"children": []})");
    }

    /// Hands out that many copies at once, as a busy turn does, and takes them back.
    static std::vector<Ref<Object>> Burst(PoolType kind, int count) {
        std::vector<Ref<Object>> copies;
        for (int i = 0; i < count; ++i) copies.push_back(SpawnItem(kind, {}));
        // The copies go back after the last one is out. Returned one by one as they are made, a
        // single copy would serve the whole burst.
        for (const Ref<Object> copy : copies) DespawnItem(copy);
        return copies;
    }
};

TEST_F(EffectPool, ReusesACopyAsIfItWereNew) {
    int prepared = 0;
    SetSpawnHook(kKind, [&](Object&) { ++prepared; });
    const Ref<Object> first = SpawnItem(kKind, {5, 6, 0});
    EXPECT_NE(SpawnItem(kKind, {}), first);
    first->SetScale(0);
    tween::MoveX(first, 100, 0.1f).OnComplete(LastingOwner(), [] { ADD_FAILURE() << "the old tween went on"; });
    DespawnItem(first);
    DespawnItem(first);
    EXPECT_FALSE(first->active());

    EXPECT_EQ(SpawnItem(kKind, {1, 2, 3}), first);
    EXPECT_NE(SpawnItem(kKind, {}), first) << "it was returned twice, but may be out only once";
    // Longer than the 0.1 seconds of the old tween, which would have moved the copy and reported
    // itself by now.
    game.Wait(0.5);
    EXPECT_EQ(first->position(), Vec3(1, 2, 3));
    EXPECT_EQ(first->scale().x, 2);
    // The hook runs for each of the four copies handed out, new or reused.
    EXPECT_EQ(prepared, 4);
    EXPECT_FALSE(SpawnItem(PoolType::Null, {}));
}

TEST_F(EffectPool, ALateReturnSparesTheNextUser) {
    const Ref<Object> copy = SpawnItem(kKind, {});
    DespawnAfter(copy, 1);
    DespawnItem(copy);
    ASSERT_EQ(SpawnItem(kKind, {}), copy);
    DespawnAfter(copy, 2);
    // The first timer, of 1 second, has run out by now, but it belonged to the earlier use. The
    // second ends at 2 seconds and does count.
    game.Wait(1.5);
    EXPECT_TRUE(copy->active());
    game.Wait(1);
    EXPECT_FALSE(copy->active());
}

TEST_F(EffectPool, CopiesFollowOnlyUntilTheyGoBack) {
    const Ref<Object> target = CreateObject("Target");
    const Ref<Object> copy = SpawnItem(kKind, {10, 0, 0});
    SetFollowTarget(copy, target);
    target->SetPosition(Vec2(100, 50));
    game.Step(2);
    // The copy started 10 to the right of its target and keeps that distance: 100 + 10.
    EXPECT_EQ(copy->position(), Vec3(110, 50, -0.2f));
    DespawnItem(copy);
    // The copy returned last goes out first, so this is the same one. It must stay where it is put
    // and no longer move with the target.
    SpawnItem(kKind, {});
    game.Step(2);
    EXPECT_EQ(copy->position(), Vec3(0));
}

TEST_F(EffectPool, OutlivesScenesAndCopiesDestroyedFromOutside) {
    const Ref<Object> kept = SpawnItem(kKind, {});
    const Ref<Object> adopted = SpawnItem(kKind, {});
    const Ref<Object> idle = SpawnItem(kKind, {});
    adopted->SetParent(CreateObject("Popup"));
    DespawnItem(idle);
    // Leaves a dead entry among the spares, which a later spawn has to pass over. The adopted copy
    // goes with the scene through its parent instead.
    Destroy(idle);
    game.Open("Empty");
    PoolClear();
    EXPECT_FALSE(adopted);
    EXPECT_EQ(SpawnItem(kKind, {}), kept);
    EXPECT_TRUE(SpawnItem(kKind, {})->active());
}

TEST_F(EffectPool, KeepsWhatTheBusiestTurnNeededUntilTheSceneEnds) {
    const std::vector<Ref<Object>> first = Burst(kKind, 40);
    Burst(kCommonKind, 20);
    game.Step();
    const int withSpares = game.ObjectCount();
    // The spares are handed out from the last returned to the first, so the same forty come back
    // in reverse order.
    EXPECT_EQ(Burst(kKind, 40), (std::vector(first.rbegin(), first.rend()))) << "a second burst reuses the spares";
    game.Step();
    EXPECT_EQ(game.ObjectCount(), withSpares);
    for (const Ref<Object> copy : first) EXPECT_FALSE(copy->parent()->active()) << "a walk of the scene passes spares";

    // Another scene keeps only the common effects, as many as one busy turn needs, however busy the scenes before.
    game.Open("Empty");
    const int kept = game.ObjectCount();
    EXPECT_LT(kept, withSpares);
    for (int scene = 1; scene <= 3; ++scene) {
        // The bursts grow with each scene, up to 60 and 30 copies, and what is left after the
        // change must stay the same.
        Burst(kKind, 20 * scene);
        Burst(kCommonKind, 10 * scene);
        game.Open("Empty");
        EXPECT_EQ(game.ObjectCount(), kept);
    }
    const int common = game.ObjectCount();
    Burst(kCommonKind, kCommonSpares);
    game.Step();
    EXPECT_EQ(game.ObjectCount(), common) << "the common spares are there for the next busy turn";
}

TEST_F(EffectPool, AKindWithoutATemplateIsReported) {
    EXPECT_FALSE(SpawnItem(static_cast<PoolType>(45), {}));
    EXPECT_EQ(Errors::Count(), 1);
    Errors::Reset();
}

// The title asks for the common effects while it loads, before its first frame, which the player waits for.
TEST_F(EffectPool, TheCommonEffectsAreMadeOneKindAFrameFromTheSecondFrameOn) {
    game.AddAsset("LevelRes/Effects/FlyCookie.json", R"({"children": [{"name": "Cookie"}]})");
    PreloadCommonEffects();
    const int before = game.ObjectCount();
    game.Step();
    EXPECT_EQ(game.ObjectCount(), before) << "the first frame makes none";
    game.Step();
    const int first = game.ObjectCount();
    EXPECT_GT(first, before) << "the first kind comes with the second";
    // Relies on FlyCookie being the first kind made. If another came before it, this call would
    // have to make a copy and the count would rise.
    const Ref<Object> cookie = SpawnItem(PoolType::FlyCookie, {});
    EXPECT_EQ(game.ObjectCount(), first) << "a copy made in advance is handed out";
    DespawnItem(cookie);
}

struct BoundedPool : AMonoPool<BoundedPool> {
    static constexpr char kTemplatePath[] = "LevelRes/Effects/fx_qiehuan";
};

TEST_F(EffectPool, ABoundedPoolKeepsTheOldestAndGoesWithWhatItListensTo) {
    const Ref<BoundedPool> pool = BoundedPool::instance();
    const Ref<Object> screen = CreateObject("Screen");
    pool->size = 2;
    pool->Listen(screen);
    const std::array copies{pool->GetFromPool(), pool->GetFromPool(), pool->GetFromPool()};
    // The second release of copy 0 must not take up a place: with room for two, copies 0 and 1
    // stay and copy 2 is destroyed. Unlike SpawnItem, this pool then gives the oldest first.
    for (const int index : {0, 0, 1, 2}) copies[index]->Release();
    game.Step();
    EXPECT_FALSE(copies[2]);
    EXPECT_EQ(pool->GetFromPool(), copies[0]);

    // Copy 0 is out and has no parent, so it outlives the screen and the pool, while the idle copy
    // 1 goes with them. Released with no pool to return to, it is destroyed.
    copies[0]->object()->SetParent(nullptr);
    Destroy(screen);
    game.Step(3);
    EXPECT_FALSE(copies[1]);
    copies[0]->Release();
    game.Step();
    EXPECT_FALSE(copies[0]);
}

using Previews = CoreTest;

TEST_F(Previews, ShowTheWholeNeedOfEachGoalAndTheHardTag) {
    game.AddAsset("LevelRes/Maps/7000.txt", Level().Goal(Blue, 12).Line("CIN2 13/0/4").Line("HARD 1").Text());
    M_GameData::setMapLevel(7000);
    const TaskTargetData goals = ShareManager::GetTaskTarget();
    EXPECT_EQ(goals.spritesCount(), 2);
    EXPECT_EQ(goals.counts, (std::array{12, 4, 0}));
    EXPECT_EQ(goals.sprites[1], ShareManager::GetSprite(Collections::Book));
    EXPECT_TRUE(Common_Expand::isHardLevel(7000));

    M_GameData::setMapLevel(7001);
    EXPECT_TRUE(ShareManager::GetTaskTarget().IsNull());
    // Accounts for the error that asking for the goals of a level without a file has logged.
    ExpectLoggedErrors("level 7001 has no file");
    EXPECT_FALSE(Common_Expand::isHardLevel(7001));

    game.AddAsset("LevelRes/Maps/7002.txt", "GM 3\nLMT 0/20\nBOSS 0/30/10/3\nCIN1 13/6/0\nHARD 1\n1 1 1\n");
    EXPECT_TRUE(Common_Expand::isHardLevel(7002)) << "a boss level can be hard";
}

using Sounds = CoreTest;

TEST_F(Sounds, PlayOnlyWhileSoundIsOn) {
    Strings played;
    Audio::OnPlayed().Connect(LastingOwner(), [&](const std::string& event, std::optional<float> value) {
        played.push_back(fmt::format("{} {}", event, value.value_or(0)));
    });
    LevelSounds::PlayAudio(M_AudioName::Clean, "cleanindex", 2);
    LevelSounds::PlayAudio("event:/UI/PopShow");
    M_GameData::setIsAudioOpen(false, true);
    LevelSounds::PlayAudio(M_AudioName::Clean);
    LevelSounds::PlayTagAudio(M_AudioName::Big_Bomb, "ColorBomb");
    // Stops a tag whose sound was held back by the switch, which must raise no event either.
    LevelSounds::StopTagAudio("ColorBomb");
    EXPECT_EQ(played, (Strings{"Clean 2", "PopShow 0"}));
}

}  // namespace
}  // namespace quintaro
