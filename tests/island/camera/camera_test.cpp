#include "island/camera/move_controller.h"
#include "island/island_fixture.h"

namespace quintaro {
namespace {

/// A returning player on the island, who opens build mode by the hammer.
class IslandCamera : public IslandTest {
protected:
    void OpenBuildMode() {
        game.Press("Hammer");
        game.Wait(1);
    }

    /// Drags from the middle of the screen by `by` pixels, and answers how far from the finger's end the ground point
    /// that was under the finger then lies, in pixels.
    float DragAndMiss(Vec2 by) {
        const Vec2 from = Screen::WindowPixels() / 2.0f;
        const Vec3 ground = *PerspectiveCamera::Current->lens().OntoPlane(Screen::PixelToView(from));
        game.Drag(from, from + by, 12);
        game.Step();
        return glm::distance(Screen::ViewToPixel(PerspectiveCamera::Current->lens().Project(ground)->view), from + by);
    }
};

TEST_F(IslandCamera, TheGroundUnderTheFingerStaysUnderItInBothViews) {
    ArriveByTheSwitch();
    // Down, up, sideways and slanting, each well inside the camera's bounds.
    for (const Vec2& by : {Vec2(0, 200), Vec2(0, -200), Vec2(150, 0), Vec2(-120, 90)})
        EXPECT_LT(DragAndMiss(by), 2) << "normal view, a drag by " << by.x << ", " << by.y;
    OpenBuildMode();
    for (const Vec2& by : {Vec2(0, 200), Vec2(0, -200), Vec2(150, 0), Vec2(-120, 90)})
        EXPECT_LT(DragAndMiss(by), 2) << "build mode, a drag by " << by.x << ", " << by.y;
}

TEST_F(IslandCamera, TheWheelZoomsOverABuildingAsOverOpenGround) {
    ArriveByTheSwitch();
    BHMapDao::SetBuilding(kHouse, "well", {2, 2}, false);
    Buildings()->itemRenderer->RefreshAll();
    MapMoveController& camera = *MapMoveController::instance;
    const auto zoomedOver = [&](Vec2 pixel) {
        const float before = camera.yOffSet;
        game.Wheel(pixel, 1);
        game.Step();
        const float after = camera.yOffSet;
        game.Wheel(pixel, -1);
        game.Step();
        return after < before;
    };
    EXPECT_TRUE(zoomedOver(PixelOfCell(kHouse + Cell{-6, -6}))) << "open ground";
    EXPECT_TRUE(zoomedOver(PixelOfCell(kHouse))) << "the house";
    OpenBuildMode();
    EXPECT_TRUE(zoomedOver(PixelOfCell(kHouse))) << "the house in build mode";
}

}  // namespace
}  // namespace quintaro
