/*
 * Sets the map's moving and fading ornaments going one at a time and checks where they end up,
 * from shoals of fish to level markers. The tests share the fixture's game, whose clock moves by
 * Wait and Step, so an effect is read before and after a stretch of game time. Some tests first
 * arrive on a map and look their objects up there, while others create a lone object and call its
 * component directly. What has left is recognised by an inactive object or by a reference that has
 * turned false.
 */
#include "core/effects/pool_master.h"
#include "map/decorations/backdrop_fitting.h"
#include "map/decorations/chapter_panel.h"
#include "map/decorations/decorate.h"
#include "map/decorations/lock_cloud.h"
#include "map/decorations/moving_groups.h"
#include "map/friends_position.h"
#include "map/level_marker.h"
#include "map/new_item_tag.h"
#include "map_test.h"

namespace quintaro {
namespace {

using MapDecorations = MapTest;

// Walks the tree under each root and adds the 0 or 1 that the prefix test yields. Inactive objects
// are skipped, so members that have been switched off drop out of the count.
int ShownNamed(std::string_view prefix) {
    int count = 0;
    for (const Ref<Object> root : RootObjects())
        root->Visit(Inactive::Skip, [&](Object& object) { count += object.name.starts_with(prefix); });
    return count;
}

TEST_F(MapDecorations, FishAndDustCrossAndReturnToThePool) {
    struct Case {
        PoolType kind;
        std::string member;
        int fewest, most;
    };
    for (const Case& c :
         {Case{PoolType::Map2_fishGroup, "map_fish", 8, 11}, Case{PoolType::Map3_dustGroup, "map_dust", 10, 14}}) {
        const Ref<Object> group = PoolMaster::SpawnItem(c.kind, {});
        const Ref<Map_Mid_Items> items = group->Get<Map_Mid_Items>();
        items->InitMapItems(1);
        EXPECT_THAT(ShownNamed(c.member), testing::AllOf(testing::Ge(c.fewest), testing::Le(c.most)));
        const float start = group->position().x;
        items->AddSpeed(100);
        game.Wait(3);
        EXPECT_LT(group->position().x, start);
        items->SpeedUp();
        game.Wait(25);
        EXPECT_EQ(ShownNamed(c.member), 0);
        EXPECT_FALSE(group->active());
    }
}

TEST_F(MapDecorations, ScrollingPushesTheCloudWheel) {
    Arrive(2);
    const Ref<Object> wheel = FindObject("Wheel");
    game.Wait(2);
    // The angle reached after two quiet seconds is the measure: had the wheel come to 10 by then,
    // the two seconds after the scroll would have to add more than 20.
    const float calm = wheel->angle();
    game.Wheel({540, 900}, 8);
    game.Wait(2);
    EXPECT_GT(wheel->angle() - calm, 2 * calm);
}

TEST_F(MapDecorations, PanelsFadeTagsPopInAndTheLockCloudLeaves) {
    Arrive(1700);
    const Ref<Map_BgCloud> panel = ButtonOf(1700)->GetInParents<Map_BgCloud>();
    const Ref<Text> number = ButtonOf(1700)->GetInChildren<Text>();
    panel->fadeColorByDis(0.5f);
    EXPECT_NE(panel->rCurColor(), kWhite);
    panel->fadeColorByDis(-1);
    EXPECT_EQ(panel->rCurColor(), kWhite);
    EXPECT_EQ(number->colour, kWhite);

    const Ref<NewItemInMap> tag = Panels().ButtonOf(1701)->NewItemTag();
    // From a scale of zero, the 1 expected below can only come from the tag's own movement.
    tag->object()->SetScale(0);
    tag->NewItemMoveIn();
    const Ref<Map_LockCloud> cloud = FindComponent<Map_LockCloud>();
    cloud->CloudOut();
    game.Wait(2.5);
    EXPECT_EQ(tag->object()->scale().x, 1);
    EXPECT_FALSE(cloud);
}

TEST_F(MapDecorations, AStyleBandFadesInAndItsCurtainOutAgain) {
    const Ref<Image> back = CreateObject("Back")->Add<Image>(), curtain = CreateObject("Curtain")->Add<Image>();
    const MapStyle_Fade band(back, curtain, 1000, 2000);
    // Each Vec3 packs the position with the alphas of back and curtain. The band runs from 1000 to
    // 2000: 64 inside its start both stand at 0.5, and 32 before its end the curtain is down to
    // 0.25, as a fade over 128 units gives. At 2000 the values are still those that 1968 left, so
    // the order of the cases matters.
    for (const Vec3& expected : {Vec3(1064, 0.5, 0.5), Vec3(1500, 1, 1), Vec3(1968, 1, 0.25), Vec3(2000, 1, 0.25)}) {
        band.update(expected.x);
        EXPECT_EQ(Vec3(expected.x, back->colour.a, curtain->colour.a), expected);
    }

    Screen::SetWindowPixels({900, 1200});
    const Ref<Object> fitted = CreateObject("Fitted")->Add<Curtain>()->object();
    game.Step();
    // The window's 900/1200 is 0.75 and 0.5625 is 9/16, so the height grows by 4/3. The width is
    // reckoned from 0.62 instead and grows by about 1.102.
    EXPECT_NEAR(fitted->scale().x, 0.62 / 0.5625, 1e-3);
    EXPECT_NEAR(fitted->scale().y, 0.75 / 0.5625, 1e-3);
}

TEST_F(MapDecorations, ADecorationStepGrowsStepsAsideAndComesBack) {
    const Ref<Object> step = Instantiate("LevelRes/Map/DecorationStep");
    using enum DecorateAlignment;
    // One step goes through the alignments in turn, so each row also proves that the shift or
    // scale of the row before has been undone. The Vec3 holds the local x and y and then the
    // scale.
    for (const auto& [alignment, expected] : {std::pair{Enlarge, Vec3(0, 100, 1.4f)},
                                              {Smaller, Vec3(0, 0, 1)},
                                              {LeftAlignment, Vec3(-50, 0, 1)},
                                              {Normal, Vec3(0, 0, 1)}}) {
        step->Get<Decorate>()->UpdateState(DecorateState::Current, alignment);
        game.Wait(0.5);
        EXPECT_EQ(Vec3(Vec2(step->localPosition()), step->scale().x), expected);
    }
    EXPECT_FALSE(step->Child("Ok")->active());
    step->Get<Decorate>()->ShowBlastEffect();
    EXPECT_TRUE(step->Child("Blast")->active());
    game.Wait(1);
    EXPECT_FALSE(step->Child("Blast")->active());
}

TEST_F(MapDecorations, AMarkerUnlocksShowsItsStarsAndLeaves) {
    M_GameData::keys::LastLevel.Set(42);
    for (const M_LevelState state : {M_LevelState::NORMAL_N, M_LevelState::BOSS_N}) {
        for (const int level : {42, 43}) M_GameData::setLevelState(level, static_cast<int>(state));
        const Ref<Object> stone = Instantiate("LevelRes/Map/LevelMarker");
        const Ref<LevelInMap> marker = stone->Get<LevelInMap>();
        marker->setLevel(state, 42, 3, false);
        EXPECT_EQ(stone->active(), state == M_LevelState::BOSS_N);
        EXPECT_EQ(stone->Child("Number")->localPosition(), Vec3(5, 20, 0));

        marker->UnLockLevel();
        M_GameData::setLevelStar(42, 2);
        marker->StartRoutine(marker->OpenLevel());
        game.Wait(2);
        // Opening lowers the stored state by one, so the test leans on each open state being
        // numbered just below its closed one.
        EXPECT_EQ(M_GameData::getLevelState(42), static_cast<int>(state) - 1);
        EXPECT_TRUE(stone->Child("Star2")->active());
        EXPECT_FALSE(stone->Child("Star3")->active());
        marker->closeLevel();
        game.Wait(1);
        EXPECT_FALSE(stone);
    }
}

TEST_F(MapDecorations, APanelIsPulledBackOnlyWhenLetGo) {
    const Ref<Object> panel = CreateObject("Panel");
    panel->SetLocalPosition(Vec2(0, -250));
    const Ref<FriendsPosition> range = panel->Add<FriendsPosition>();
    // While touched, the panel stays at -250 through five steps; once released, three steps are
    // enough to bring it to 0.
    range->setTouch(true);
    game.Step(5);
    EXPECT_EQ(panel->localPosition().y, -250);
    range->setTouch(false);
    game.Step(3);
    EXPECT_EQ(panel->localPosition().y, 0);
}

}  // namespace
}  // namespace quintaro
