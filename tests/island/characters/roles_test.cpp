/*
 * Checks how characters walk, flee, celebrate, jump and get placed on small islands drawn as text.
 * Each test lays the map and fills the bag first, then opens the scene, since the manager makes
 * its roles from that data. After that the tests order a role about directly or call the manager,
 * and step frames until the state, the clip or the cell shows the outcome. Tests that need a role
 * to themselves set banMove, which holds back its patrol but not a run ordered through RunTo.
 */
#include "island/characters/island_roles.h"

namespace quintaro {
namespace {

TEST_F(IslandRoles, TheWalkGridLiesUnderTheIslandsCellsAndFollowsItsChanges) {
    Lay({"....", ".#..", "...."});
    Open();
    PathGrid& grid = *PathMap::instance()->pathGrid();
    EXPECT_EQ(grid.width(), MapGrid::kIslandSide);
    for (const Cell cell : {Cell{0, 0}, Cell{3, 2}, Cell{59, 59}}) {
        // The two grids are separate objects, so their cell centres are compared in the world,
        // with the world's z as the plane's y.
        const Vec3 centre = MapGrid::Instance->GetNodeCenterWorldPos(cell.x, cell.y);
        EXPECT_NEAR(glm::distance(grid.GetCellCenterWorld(cell), Vec2(centre.x, centre.z)), 0, 1e-4);
        EXPECT_NEAR(centre.y, 0, 1e-4);
    }
    EXPECT_FALSE(grid.IsWalkable(1, 1));
    EXPECT_FALSE(grid.IsWalkable(4, 0)) << "sea";
    EXPECT_TRUE(grid.IsWalkable(2, 1));

    BHMapDao::DeleteBuilding({1, 1}, {1, 1});
    BHMapDao::SetGround({4, 0}, "grass_ground", 0);
    EXPECT_FALSE(grid.IsWalkable(1, 1)) << "not before the walk map's next frame";
    // One frame takes up both changes, the cell freed of its building and the new ground.
    game.Step();
    EXPECT_TRUE(grid.IsWalkable(1, 1));
    EXPECT_TRUE(grid.IsWalkable(4, 0));
}

TEST_F(IslandRoles, ARolePatrolsOnTheGroundAndNeverLeavesIt) {
    // The last text row is y 0, so the building covers x 2 to 3 at y 3 to 4, and the sea takes x 6
    // to 9 at y 0 to 1.
    Lay({"..........", "..##......", "..##......", "..........", "......    ", "......    "});
    Own("role1");
    Open();
    ASSERT_EQ(manager().roles().size(), 1u);
    EXPECT_EQ(Role().object()->name, "role1");
    EXPECT_EQ(StateName(), AIStateConst::PATROL);
    int runs = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        game.Step();
        if (Behaviour().state() == RoleBehaviorState::Run) {
            // Counts frames spent running, not separate runs: more than 60 of the 2400 are asked
            // for.
            ++runs;
            EXPECT_NE(Clip(), "isle_idle");
        }
        const Cell cell = CellOf();
        ASSERT_TRUE(PathMap::instance()->pathGrid()->IsWalkable(cell.x, cell.y))
            << "at (" << cell.x << ", " << cell.y << ") in frame " << frame;
    }
    EXPECT_GT(runs, 60) << "it set off now and then";
}

TEST_F(IslandRoles, ARoleOnABuildingWalksOffItWithinHalfASecond) {
    Lay({".....", ".....", "....."});
    Own("role1");
    Open();
    Stand(Centre({2, 1}));
    // The building is set after the role stands there, so the role finds itself on a cell that has
    // just become blocked.
    BHMapDao::SetBuilding({2, 1}, "barn", {1, 1}, false);
    // A little over the half second within which the role has to notice and set off.
    game.Wait(0.6);
    EXPECT_EQ(Behaviour().state(), RoleBehaviorState::Run);
    game.Wait(1.5);
    EXPECT_NE(CellOf(), (Cell{2, 1}));
}

TEST_F(IslandRoles, ASelectedRoleStandsStillUntilReleased) {
    Lay({"......", "......", "......"});
    Own("role1");
    Open();
    Role().banMove = true;
    // Idle puts the role at rest and the flag keeps its patrol from starting a new run, so the
    // position can be compared exactly.
    Behaviour().Idle();
    const Vec2 standing = Where();
    game.Wait(8);
    EXPECT_EQ(Where(), standing);
    Role().banMove = false;
    // Its time to set off has long come; targets off the ground are drawn again each frame.
    EXPECT_TRUE(game.WaitUntil([&] { return Behaviour().state() == RoleBehaviorState::Run; }, 0.5));
}

TEST_F(IslandRoles, RolesCelebrateAPlacedItemForTheClipsLengthThenPatrol) {
    Lay({"......", "......", "......"});
    Own("role1");
    Own("role4");
    Open();
    manager().BuildSucceedCelebrate();
    EXPECT_EQ(StateName(0), AIStateConst::CELEBRATE);
    EXPECT_EQ(StateName(1), AIStateConst::CELEBRATE);
    game.Step();
    EXPECT_EQ(Clip(), "isle_cheer");
    const float length = Role().aniPlayer()->skAni->ClipLength("isle_cheer");
    // The two waits close in on the clip's end from both sides: 0.1 seconds before it the role
    // still celebrates, 0.1 after it the patrol is back.
    game.Wait(length - 0.1);
    EXPECT_EQ(StateName(), AIStateConst::CELEBRATE);
    game.Wait(0.2);
    EXPECT_EQ(StateName(), AIStateConst::PATROL);

    manager().BuildDeleteDispirited();
    game.Step();
    EXPECT_EQ(Clip(1), "isle_mope");
    game.Wait(2);
    EXPECT_EQ(StateName(1), AIStateConst::PATROL);
}

TEST_F(IslandRoles, ARoleScaredByDeletedGroundRunsAwayPantsAndPatrolsAgain) {
    Lay({"..........", "..........", "..........", ".........."});
    Own("role1");
    Open();
    Behaviour().Idle();
    // The lost cell lies just to the left at x 3, so fleeing means a growing x, which the check
    // further down relies on.
    Stand(Centre({4, 1}));
    BHMapDao::SetGround({3, 1}, "", 0);
    manager().GroudDeleteRunAway({3, 1});
    EXPECT_EQ(StateName(), AIStateConst::GOAWAY);
    game.Step();
    EXPECT_EQ(Clip(), "isle_fright");
    // The fright clip plays to its end before the role starts to run; running, panting and patrol
    // then follow in that order.
    game.Wait(Role().aniPlayer()->skAni->ClipLength("isle_fright") + 0.1);
    EXPECT_EQ(Behaviour().state(), RoleBehaviorState::Run);
    ASSERT_TRUE(game.WaitUntil([&] { return Clip() == "isle_pant"; }, 5));
    EXPECT_GT(Where().x, Centre({4, 1}).x + 2) << "about three units away from the lost cell";
    ASSERT_TRUE(game.WaitUntil([&] { return StateName() == AIStateConst::PATROL; }, 3));
}

TEST_F(IslandRoles, ASelectedFleeingRoleGoesBackToPatrol) {
    Lay({"..........", "..........", ".........."});
    Own("role1");
    Open();
    Behaviour().Idle();
    Stand(Centre({2, 1}));
    // The ground stays as it is here: the manager's call alone sets off the flight.
    manager().GroudDeleteRunAway({1, 1});
    ASSERT_TRUE(game.WaitUntil([&] { return Behaviour().state() == RoleBehaviorState::Run; }, 3));
    Role().banMove = true;
    Behaviour().Idle();  // what selecting the role does
    game.Step(2);
    EXPECT_EQ(StateName(), AIStateConst::PATROL);
}

TEST_F(IslandRoles, ARoleJumpsToGroundThatNoPathReaches) {
    Lay({"...  ...", "...  ...", "...  ..."});
    Own("role1");
    Open();
    Behaviour().Idle();
    // The flag stops only the role's own patrol; the ordered run below is still accepted.
    Role().banMove = true;  // no patrol of its own
    Stand(Centre({0, 1}));
    bool arrived = false;
    // Columns 3 and 4 are sea, so no path leads from x 0 to x 7, yet the order is accepted and the
    // jump becomes part of the run.
    ASSERT_TRUE(Behaviour().RunTo(Centre({7, 1}), {Role(), [&] { arrived = true; }}, true));
    ASSERT_TRUE(game.WaitUntil([&] { return Behaviour().state() == RoleBehaviorState::Jump; }, 3));
    EXPECT_EQ(CellOf(), (Cell{1, 1})) << "it takes off from the cell before the gap's edge";
    EXPECT_FALSE(Behaviour().RunTo(Centre({0, 0}), {}, true)) << "no new run in the air";
    float highest = 0;
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            // The height is sampled inside the condition because the peak passes between two
            // checks made outside it.
            highest = std::max(highest, Role().object()->position().y);
            return Behaviour().state() == RoleBehaviorState::Run;
        },
        3));
    EXPECT_GT(highest, 0.5f);
    // The jump goes from column 1 to column 5. The role then runs the rest of the way, and only at
    // column 7 does the callback fire.
    EXPECT_EQ(CellOf(), (Cell{5, 1}));
    ASSERT_TRUE(game.WaitUntil([&] { return arrived; }, 3));
    EXPECT_EQ(CellOf(), (Cell{7, 1}));
    // Compared exactly: the landing must set the height back to 0 and leave no remainder of the
    // arc.
    EXPECT_EQ(Role().object()->position().y, 0);
}

TEST_F(IslandRoles, AJumpLandsAlsoWhenItsClipIsCleared) {
    Lay({"..  ..", "..  .."});
    Own("role1");
    Open();
    Role().banMove = true;
    Behaviour().Idle();
    Stand(Centre({1, 0}));
    ASSERT_TRUE(Behaviour().RunTo(Centre({5, 0}), {}, true));
    ASSERT_TRUE(game.WaitUntil([&] { return Clip() == "isle_jump_up"; }, 3));
    // Clears the clip in mid-jump, so the landing cannot wait for the clip to end.
    manager().UpdateAllRoleSkin();  // placing a role or closing the skin screen
    ASSERT_TRUE(game.WaitUntil([&] { return Behaviour().state() == RoleBehaviorState::Run; }, 3));
    // Landing first resumes the run, and the role comes to rest only at its target.
    ASSERT_TRUE(game.WaitUntil([&] { return Behaviour().state() == RoleBehaviorState::Idle; }, 3));
    EXPECT_EQ(CellOf(), (Cell{5, 0}));
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

TEST_F(IslandRoles, ATapPlacesThePickedRoleOnFreeGroundOnce) {
    Lay({"....", ".#..", "...."});
    VIdideData::Data().roleBag.AddRole("role3");
    Open();
    std::vector<std::string> refusals;
    manager().onPlaceRefused.Connect(LastingOwner(), [&](Vec3, const std::string& text) { refusals.push_back(text); });
    manager().rolePre = "role3";
    // The first click meets the building and the second the sea; both are refused with the same
    // text, and the role stays picked for the next click.
    manager().OnMouseClick({1, 1});
    manager().OnMouseClick({7, 7});
    EXPECT_EQ(refusals, (std::vector<std::string>(2, StringExtend::LocalLanguage(LanguageConstKey::CANT_PUT_ROLE))));
    manager().OnMouseClick({2, 1});
    ASSERT_EQ(manager().roles().size(), 1u);
    EXPECT_EQ(CellOf(), (Cell{2, 1}));
    EXPECT_TRUE(VIdideData::Data().roleBag.HasPutRole("role3"));
    // The ground here is free, so the refusal comes from the role being placed already, and its
    // text differs from the one for a bad cell.
    manager().OnMouseClick({0, 0});
    EXPECT_EQ(refusals.back(), StringExtend::LocalLanguage(LanguageConstKey::NO_TILE));
    EXPECT_EQ(manager().roles().size(), 1u);

    game.Step();
    manager().roles().front()->Get<RoleEventHandler>()->Delete();
    // Deleting clears both records, the manager's list and the bag in the saved data.
    EXPECT_FALSE(manager().HasPutRole("role3"));
    EXPECT_FALSE(VIdideData::Data().roleBag.HasPutRole("role3"));
}

TEST_F(IslandRoles, AnIslandWithoutFreeGroundTakesItsRolesBack) {
    // Both cells carry a building, which leaves no walkable cell for a role or a friend.
    Lay({"##"});
    Own("role1");
    Own("role2");
    VIdideData::Data().fbPlayers.list.push_back({1, "FBPlayer1", "42", "face", 50, 60});
    Open();
    EXPECT_TRUE(manager().roles().empty());
    EXPECT_FALSE(VIdideData::Data().roleBag.HasPutRole("role1"));
    EXPECT_TRUE(VIdideData::Data().fbPlayers.list.empty());
    // Reads the stored data back, so the change must have been written and not just made in
    // memory.
    EXPECT_EQ(VIdideDao::LoadData()->roleBag, VIdideData::Data().roleBag) << "and saves it so";
}

TEST_F(IslandRoles, FriendRecordsThatNameAnythingButAKnownLookAreDropped) {
    Lay({"...."});
    // A reference into the live data, so it shows what Open leaves of the list.
    std::vector<FBPlayerEntity>& friends = VIdideData::Data().fbPlayers.list;
    // Each record differs from a known look in one field: a path as the name, a path as the face,
    // or a name outside the known set. There is free ground, so lack of room cannot be why they
    // go.
    friends = {{1, "../../Scenes/Title", "7", "face", 1, 1},
               {2, "FBPlayer1", "8", "../../save.db", 1, 1},
               {3, "FBPlayer9", "9", "face", 1, 1}};
    Open();
    EXPECT_TRUE(friends.empty());
    EXPECT_TRUE(manager().roles().empty());
    // The same check guards a friend added while the scene is running.
    EXPECT_FALSE(manager().AddFbPlayers({4, "FBPlayer1;rm", "10", "face", 1, 1}));
}

TEST_F(IslandRoles, EveryRoleWalksToAnOrderedPointAndStaysThere) {
    Lay({"........", "........", "........"});
    Own("role1");
    Own("role5");
    Open();
    manager().testAssignPointMove(Centre({6, 1}));
    ASSERT_TRUE(
        game.WaitUntil([&] { return StateName(0) == AIStateConst::IDLE && StateName(1) == AIStateConst::IDLE; }, 8));
    // Long enough for a patrol to have set off, had the roles gone back to it on arrival.
    game.Wait(6);
    EXPECT_EQ(CellOf(0), (Cell{6, 1}));
    // Both end on the same cell, as roles do not block one another.
    EXPECT_EQ(CellOf(1), (Cell{6, 1}));
    EXPECT_EQ(MapRolesManager::GetNameByRoleType("role5"), RoleType::RoleViolet);
    // A name that matches no role gives Null instead of failing.
    EXPECT_EQ(MapRolesManager::GetNameByRoleType("77"), RoleType::Null);
}

}  // namespace
}  // namespace quintaro
