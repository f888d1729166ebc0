/*
 * Checks small display helpers, mostly without a level: distances between board cells, objects
 * that follow a target or the camera, views that hide or remove themselves, and the size of
 * floating scores. The distance and size tests call static functions directly, while the others
 * step a bare Game so that components get their updates.
 */
#include <gtest/gtest.h>

#include "level/hud/board_distance.h"
#include "level/hud/floating_score.h"
#include "level/hud/followers.h"
#include "support/game.h"

namespace quintaro {
namespace {

TEST(BoardDistance, FollowsTheRuleOfEachWave) {
    // From (1, 1) to (4.9, 3), the 3 comes from cutting 4.9 down to 4; rounding would give 4. The
    // other group yields the 2 between the rows, and mode 7, which has no rule, yields 0.
    const std::pair<int, int> distanceByMode[]{{1, 3}, {1011, 3}, {2, 3}, {3, 2}, {1012, 2}, {1022, 2}, {7, 0}};
    for (const auto& [mode, distance] : distanceByMode) {
        EXPECT_EQ(MapManager::CheckDistance({1, 1}, {4.9f, 3}, mode), distance) << mode;
    }
    // These agree with the straight-line distance as a whole number: the root of 18 is about 4.24
    // and the root of 10 about 3.16.
    EXPECT_EQ(MapManager::checkLongDistanceByIndex({0, 0}, {3, 3}), 4);
    EXPECT_EQ(MapManager::checkLongDistanceByIndex({0, 0}, {3, 1}), 3);
    EXPECT_EQ(MapManager::checkDistanceByIndex({4, 4}, {1.5f, 5.5f}), 4) << "halves go to the even neighbour";
    EXPECT_EQ(MapManager::checkDistanceByPixel({0, 0}, {-330, 150}), 3);
    EXPECT_EQ(MapManager::checkNearbyDistanceByIndex({0, 0}, {2.6f, -1}), 3);
}

TEST(Followers, KeepToTheirTargets) {
    Game game;
    const Ref<Object> camera = CreateObject("Camera");
    camera->Add<Camera>();
    camera->SetAngle(30);
    const Ref<Object> target = CreateObject("Target");
    target->SetPosition(Vec2(100, 50));
    target->SetSize({40, 20});

    const Ref<Object> follower = CreateObject("Follower");
    follower->Add<CameraF>()->target = target;
    // Gets no reference to the camera, yet must take on its angle of 30.
    follower->Add<FaceCamScript>();
    const Ref<Object> clipped = CreateObject("Clipped");
    clipped->Add<MaskClipFollow>()->mMask = target;
    game.Step(3);

    EXPECT_EQ(follower->position(), target->position());
    EXPECT_FLOAT_EQ(follower->angle(), 30);
    EXPECT_EQ(clipped->worldRect(), target->worldRect());
    // Only the rectangle follows the target; the object's own position stays at the origin.
    EXPECT_EQ(clipped->position(), Vec3());
}

TEST(OneShotViews, LeaveTheScreenByThemselves) {
    Game game;
    game.AddAsset("Probe.json", R"({"children": [
        {"name": "Joker", "Skeleton": {"data": "LevelRes/Hud/Joker", "clip": "5moves", "loop": false}, "HeroManager": {}},
        {"name": "Label", "ToolText": {}}]})");
    const Ref<Object> probe = Instantiate(Template("Probe"));
    game.Wait(1);
    // The label is merely hidden and can still be found, whereas the Joker is removed outright,
    // though not within the first second.
    EXPECT_FALSE(probe->Child("Label")->active());
    EXPECT_TRUE(probe->Find("Joker"));
    game.Wait(1);
    EXPECT_FALSE(probe->Find("Joker"));
}

}  // namespace
}  // namespace quintaro

namespace quintaro {

// A few scores show at full size; a board full of them shows them smaller, never vanishing.
TEST(FloatingScore, ShrinksInCrowds) {
    const auto size = &ScoreShowManager::SizeAmong;
    EXPECT_FLOAT_EQ(size(0), 1);
    // Twelve still show at full size, and shrinking stops by 48, so 200 are no smaller and stay
    // above half size.
    EXPECT_FLOAT_EQ(size(12), 1);
    EXPECT_LT(size(30), 1);
    EXPECT_GT(size(30), size(48));
    EXPECT_FLOAT_EQ(size(48), size(200));
    EXPECT_GT(size(200), 0.5f);
}

}  // namespace quintaro
