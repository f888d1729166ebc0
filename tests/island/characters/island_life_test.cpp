/*
 * Plays the island scene through taps, button presses and finger events, then reads the
 * characters, the map and the camera directly to see what came of them. The character tests begin
 * with two characters put in the bag before the scene opens, and reach them by their place in the
 * manager's list, which shifts when one is removed. The pinch tests post raw input events and step
 * the game after each batch, so that a gesture spreads over several frames as it would on a
 * screen.
 */
#include "island/characters/common_role_ai.h"
#include "island/characters/role.h"
#include "island/characters/role_behaviour.h"
#include "island/characters/role_states.h"
#include "island/characters/roles_manager.h"
#include "island/drawing/grid_tips.h"
#include "island/island_fixture.h"
#include "island/items/build_root.h"
#include "island/items/item_manager.h"
#include "island/panels/tool_canvas.h"
#include "island/tools/brush.h"
#include "island/tools/role_event_handler.h"

namespace quintaro {
namespace {

/// The characters in the island of the home scene, reached through the pointer as a player reaches them.
class IslandLife : public IslandTest {
protected:
    static MapRolesManager& Roles() { return *MapRolesManager::instance(); }
    static ARole& Role(int index) { return *Roles().roles().at(index); }
    static std::string StateName(int index) {
        // The cast gives null both when there is no current state and when the state is of another
        // kind, so either case reads as an empty name and simply fails a comparison.
        const auto* state =
            dynamic_cast<const IRoleAIState*>(Role(index).ai().As<CommonRoleAI>()->smachine().nowState());
        return state ? state->stateName() : "";
    }
    static Cell CellOf(int index) { return MapMouseContoller::GetNodePos(Role(index).object()->position()); }
    // Roads play no part here: a cell counts when it has ground and no building.
    static bool Walkable(Cell cell) { return !Map().ground.Get(cell).IsNull() && Map().building.Get(cell).IsNull(); }
    /// Where a character's body is on the screen, below the bin that shows over a selected one.
    static Vec2 PixelOfBody(int index) {
        const Lens& lens = PerspectiveCamera::Current->lens();
        // The offset follows the camera's own up rather than the world's, so it moves the point
        // straight up on the screen at any tilt. Ask for it just before the tap, because both
        // character and camera may have moved since.
        return Screen::ViewToPixel(lens.Project(Role(index).object()->position() + lens.up() * 0.5f)->view);
    }

    // The bag and the road have to be filled before Arrive, since the characters checked at the
    // end come from the bag as the scene opens.
    void ArriveWithTwo() {
        Own().roleBag.AddRole({"role1", false, true});
        Own().roleBag.AddRole({"role4", false, true});
        for (int x = 26; x < 33; ++x) Map().road.SetNode({x, 41}, "gravel_path", 0);
        Arrive();
        ASSERT_EQ(Roles().roles().size(), 2u);
    }
};

TEST_F(IslandLife, CharactersWalkTheGroundAndRoadsAndNeverStandInTheSeaOrABuilding) {
    ArriveWithTwo();
    const Vec3 start = Role(0).object()->position();
    float moved = 0;
    // All 480 frames are checked, not just the last, so a brief step into the sea or a building is
    // caught too.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        game.Step();
        for (int i = 0; i < 2; ++i) {
            // A jumping character may be over a gap between two pieces of ground, so its cell says
            // nothing while it is in the air.
            if (Role(i).behavior().As<CommonRoleBehavior>()->state() == RoleBehaviorState::Jump) continue;
            ASSERT_TRUE(Walkable(CellOf(i))) << "character " << i << " at frame " << frame;
        }
        // Keeps the farthest distance reached, because a patrol may well end near the place where
        // it began.
        moved = std::max(moved, glm::length(Role(0).object()->position() - start));
    }
    EXPECT_GT(moved, 1) << "the character patrols";
}

TEST_F(IslandLife, CharactersCelebrateAPlacedBuildingAndRunFromGroundErasedBesideThem) {
    ArriveWithTwo();
    Grant("well", 1);
    EnterBuildMode();
    ChooseItem("well");
    TapCell({25, 36});
    ASSERT_EQ(Map().building.Get({25, 36}).value, "well");
    EXPECT_EQ(StateName(0), AIStateConst::CELEBRATE);
    EXPECT_EQ(StateName(1), AIStateConst::CELEBRATE);
    // Leaves the celebration time to play before the next part asks for a different reaction.
    game.Wait(3);

    TapShown(MapToolCanvas::instance->mDelBtn->object()->Find("Off"));
    // Unless the erasing tool is on, the tap on the ground below would test something else.
    ASSERT_TRUE(MapToolCanvas::instance->mDelBtn->active());
    const Cell at{28, 36};
    // Idle ends a run under way, which would otherwise carry the character off the cell it is
    // about to be put on.
    Role(0).behavior()->Idle();
    Role(0).object()->SetPosition(MapGrid::Instance->GetNodeCenterWorldPos(28, 36));
    ASSERT_EQ(CellOf(0), at);
    TapCell(at);
    EXPECT_TRUE(Map().ground.Get(at).IsNull());
    EXPECT_EQ(StateName(0), AIStateConst::GOAWAY);
    ASSERT_TRUE(game.WaitUntil([&] { return StateName(0) == AIStateConst::PATROL; }, 10));
    // The character stood on the erased cell itself, so this holds only if it really got back to
    // solid ground.
    EXPECT_TRUE(Walkable(CellOf(0)));
}

TEST_F(IslandLife, InBuildModeATapSelectsACharacterWhoseBinPutsItBackInTheBag) {
    ArriveWithTwo();
    game.Tap(PixelOfBody(0));  // outside build mode nothing is selected
    EXPECT_FALSE(MapBuildRoot::Instance->nowSelectObj());

    EnterBuildMode();
    // Noted now, because after the removal index 0 means the other character.
    const std::string name = Role(0).object()->name;
    Role(0).behavior()->Idle();
    // A known open cell keeps the tap from depending on where the patrol had led the character.
    Role(0).object()->SetPosition(MapGrid::Instance->GetNodeCenterWorldPos(27, 39));
    game.Tap(PixelOfBody(0));
    const Ref<RoleEventHandler> handler = Role(0).Get<RoleEventHandler>();
    ASSERT_TRUE(MapBuildRoot::Instance->IsSelected(handler.get()));
    EXPECT_TRUE(Role(0).banMove);
    EXPECT_TRUE(MapGridTipManager::instance->delBtt->active());
    const Vec3 before = Role(0).object()->position();
    game.Wait(2);
    EXPECT_EQ(Role(0).object()->position(), before) << "a selected character stands still";

    game.Tap(PixelOfBody(0));  // a second tap lets it go, and the bin hides
    // Still two characters: the tap met the body and not the bin, which would have removed one.
    EXPECT_EQ(Roles().roles().size(), 2u);
    EXPECT_FALSE(MapBuildRoot::Instance->nowSelectObj());
    EXPECT_FALSE(Role(0).banMove);

    game.Wait(1);  // the bin hides first
    // Released, the character may have wandered off during the wait, so it is stopped and put back
    // before it is tapped again.
    Role(0).behavior()->Idle();
    Role(0).object()->SetPosition(MapGrid::Instance->GetNodeCenterWorldPos(27, 39));
    game.Tap(PixelOfBody(0));
    ASSERT_TRUE(MapBuildRoot::Instance->IsSelected(handler.get()));
    game.Wait(0.5f);
    game.Press("Delete");
    game.Wait(0.5f);
    ASSERT_EQ(Roles().roles().size(), 1u);
    EXPECT_NE(Role(0).object()->name, name);
    // The character leaves the scene and the bag's record of placed ones together.
    EXPECT_FALSE(Own().roleBag.HasPutRole(name));
}

}  // namespace
}  // namespace quintaro

#include "engine/ui/input.h"
#include "island/camera/move_controller.h"

namespace quintaro {
namespace {

using IslandPinch = IslandTest;
using Kind = Input::Event::Kind;

/// Two fingers that touch down, move apart (or together) by `spread` pixels each over some frames, and lift.
void Pinch(Game& game, Vec2 middle, float from, float spread, int frames = 5) {
    // Takes half the gap between the fingers, so a change of `spread` per finger alters the gap by
    // twice as much: from 600 with -50, the half goes from 300 to 250 and the gap to 500.
    const auto fingers = [&](float half) { return std::pair{middle - Vec2(half, 0), middle + Vec2(half, 0)}; };
    auto [a, b] = fingers(from / 2);
    Input::Post({.kind = Kind::FingerDown, .pixel = a, .finger = 1});
    Input::Post({.kind = Kind::FingerDown, .pixel = b, .finger = 2});
    game.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // Each position is worked out from the start instead of added to the last, so the final
        // frame lands exactly on the full spread. With -50 over 5 frames the halves shrink by 10,
        // 20, 30, 40 and 50.
        std::tie(a, b) = fingers(from / 2 + spread * frame / frames);
        Input::Post({.kind = Kind::FingerMove, .pixel = a, .finger = 1});
        Input::Post({.kind = Kind::FingerMove, .pixel = b, .finger = 2});
        game.Step();
    }
    Input::Post({.kind = Kind::FingerUp, .pixel = a, .finger = 1});
    Input::Post({.kind = Kind::FingerUp, .pixel = b, .finger = 2});
    game.Step();
}

TEST_F(IslandPinch, ClosingTwoFingersRaisesTheCameraAndOpeningThemLowersItWithinItsHeights) {
    Arrive();
    MapMoveController& camera = *MapMoveController::instance;
    const Vec2 middle = Screen::WindowPixels() / 2.0f;
    const float start = camera.yOffSet;
    Pinch(game, middle, 600, -50);  // each finger 50 pixels nearer: 100 pixels closer
    // 100 pixels of closing give 2 units of height, or 0.02 a pixel.
    EXPECT_NEAR(camera.yOffSet, start + 2, 1e-3);
    EXPECT_EQ(camera.object()->localPosition().y, camera.yOffSet);

    // The gap grows from 100 to 4100 pixels, about 80 units at the rate above, so the camera must
    // stop exactly at its lower bound.
    Pinch(game, middle, 100, 2000);
    EXPECT_EQ(camera.yOffSet, camera.yOffSetArrange.x);
    // Closes from 2000 to 20 pixels without the fingers crossing, which raises the camera to its
    // upper bound.
    Pinch(game, middle, 2000, -990, 10);
    EXPECT_EQ(camera.yOffSet, camera.yOffSetArrange.y);

    // Dragging an item freezes the camera; a pinch then does nothing.
    camera.ban = true;
    Pinch(game, middle, 600, -50);
    EXPECT_EQ(camera.yOffSet, camera.yOffSetArrange.y);
    camera.ban = false;
}

TEST_F(IslandPinch, ASecondFingerStopsThePanUntilTheNextPress) {
    Arrive();
    MapMoveController& camera = *MapMoveController::instance;
    const Vec2 start = Screen::WindowPixels() / 2.0f;
    const Vec3 before = camera.object()->localPosition();
    // The first finger is posted twice, as a pointer press and as a finger, because the pan
    // follows the pointer while the finger events tell how many fingers are down.
    Input::Post({Kind::Down, start});
    Input::Post({.kind = Kind::FingerDown, .pixel = start, .finger = 1});
    game.Step();
    Input::Post({Kind::Move, start + Vec2(0, -60)});
    game.Step(2);
    const Vec3 panned = camera.object()->localPosition();
    EXPECT_NE(panned.z, before.z);
    Input::Post({.kind = Kind::FingerDown, .pixel = start + Vec2(300, 0), .finger = 2});
    game.Step();
    Input::Post({.kind = Kind::FingerUp, .pixel = start + Vec2(300, 0), .finger = 2});
    // The pointer is still pressed and moves on from 120 to 360 pixels below or above the start
    // line, far enough that a resumed pan would show in the exact comparison after the loop.
    for (int i = 1; i <= 5; ++i) {
        Input::Post({Kind::Move, start + Vec2(0, -60 - 60 * i)});
        game.Step();
    }
    EXPECT_EQ(camera.object()->localPosition(), panned) << "one finger left does not pan again";
    Input::Post({Kind::Up, start});
    game.Step();
}

}  // namespace
}  // namespace quintaro
