/*
 * Follows points between the world, the view and the screen, then checks what tile layers and
 * spline strips draw. Lens does the geometry in both directions: Project takes a world point to
 * the view, and OntoPlane sends a ray from the view back to a level plane. PerspectiveCamera moves
 * such a lens about. The drawing tests build a DrawList from the objects of the current Game and
 * count its quads, at four vertices each.
 */
#include "engine/render/perspective.h"
#include "engine/render/draw_list.h"
#include "engine/render/tile_layer.h"
#include "probe.h"

namespace quintaro {
namespace {

constexpr float kClose = 1e-3f;

// Compares axis by axis, so a failure shows which coordinate is off.
void ExpectNear(Vec3 a, Vec3 b, float within = kClose) {
    EXPECT_NEAR(a.x, b.x, within);
    EXPECT_NEAR(a.y, b.y, within);
    EXPECT_NEAR(a.z, b.z, within);
}

TEST(Perspective, RaysFromTheViewMeetTheGroundWhereItsPointsAreSeen) {
    for (const float tilt : {60.0f, 75.0f, 89.0f}) {
        const Lens lens{.target = {30, 0, 38}, .distance = 18, .tilt = tilt, .fieldOfView = 40};
        // The target must appear in the middle of the view, at a depth equal to the distance of
        // the camera.
        const auto centre = lens.Project(lens.target);
        ASSERT_TRUE(centre);
        EXPECT_NEAR(glm::length(centre->view), 0, kClose);
        EXPECT_NEAR(centre->depth, 18, kClose);
        for (const Vec3& ground : {Vec3(29.5f, 0, 38.5f), Vec3(20, 0, 44), Vec3(41, 0, 35)}) {
            const auto seen = lens.Project(ground);
            ASSERT_TRUE(seen) << tilt;
            // A ray that misses the plane gives an empty result, and value() then throws, which
            // fails the test instead of comparing rubbish.
            ExpectNear(lens.OntoPlane(seen->view).value(), ground);
        }
        // A point above the ground is seen on the same ray as the ground point behind it.
        const Vec3 raised{30, 2, 40};
        const Vec3 behind = lens.OntoPlane(lens.Project(raised)->view).value();
        const Vec3 along = glm::normalize(behind - lens.eye()), toRaised = glm::normalize(raised - lens.eye());
        ExpectNear(along, toRaised);
        // The second argument is the height of the plane. At height 2 the same ray gives back the
        // raised point itself, where the ground at 0 gave the point behind it.
        ExpectNear(lens.OntoPlane(lens.Project(raised)->view, 2).value(), raised);
    }
}

TEST(Perspective, FarRowsAreHigherAndSmallerAndTheSkyMeetsNoGround) {
    const Lens lens{.target = {0, 0, 0}, .distance = 20, .tilt = 60, .fieldOfView = 40};
    const auto nearRow = lens.Project({0, 0, -2}), farRow = lens.Project({0, 0, 2});
    EXPECT_LT(nearRow->view.y, farRow->view.y);
    // Measures how wide one world unit appears in each row. The row at z = -2 is the nearer one,
    // so its unit must come out wider than the one at z = 2.
    const float nearWidth = lens.Project({1, 0, -2})->view.x - nearRow->view.x;
    const float farWidth = lens.Project({1, 0, 2})->view.x - farRow->view.x;
    EXPECT_GT(nearWidth, farWidth);
    // One unit behind the eye there is nothing to project, so the result is empty.
    EXPECT_FALSE(lens.Project(lens.eye() - lens.forward()));
    // At 60 degrees and a field of 40 the top edge looks 10 degrees below the horizon: just above it is sky.
    const float topOfView = lens.viewHeight / 2;
    EXPECT_TRUE(lens.OntoPlane({0, topOfView * 0.99f}));
    const Lens level{.distance = 20, .tilt = 15, .fieldOfView = 40};
    // This lens is tilted so little that its top edge looks above the horizon, and the ray does
    // not come down to the ground. The height measured on the first lens fits here because neither
    // lens sets its own viewHeight.
    EXPECT_FALSE(level.OntoPlane({0, topOfView}));
}

TEST(Perspective, PanKeepsTheGroundUnderThePointerAndZoomStaysInBounds) {
    Game game;
    const Ref<PerspectiveCamera> camera = CreateObject("Camera")->Add<PerspectiveCamera>();
    camera->target = {30, 0, 38};
    camera->boundsMin = {0, 0};
    camera->boundsMax = {60, 60};
    const Vec2 from{100, -300}, to{-200, 150};
    // Taken before Pan, because lens() follows the camera and would give another point afterwards.
    // Dragging must bring this same ground point under the new pointer position.
    const Vec3 grabbed = camera->lens().OntoPlane(from).value();
    camera->Pan(from, to);
    ExpectNear(camera->lens().OntoPlane(to).value(), grabbed);

    const Vec2 pointer{300, 400};
    const Vec3 under = camera->lens().OntoPlane(pointer).value();
    camera->ZoomByWheel(2, pointer);
    EXPECT_LT(camera->distance, 20);
    // The ground under the pointer stays put while the distance shrinks, within a wider tolerance
    // than the pan is given.
    ExpectNear(camera->lens().OntoPlane(pointer).value(), under, 1e-2f);
    // A positive wheel value moves nearer and a negative one away. This one is far larger than
    // needed, to run into the limit.
    camera->ZoomByWheel(-100, pointer);
    EXPECT_EQ(camera->distance, camera->farthest);
    // Dragging far to the left pushes the target to the right, until it stops at the upper bound
    // of 60.
    camera->Pan({0, 0}, {-1e5f, 0});
    EXPECT_EQ(camera->target.x, 60);
}

TEST(Perspective, TheTiltGlidesAndEndsOnItsTarget) {
    Game game;
    const Ref<PerspectiveCamera> camera = CreateObject("Camera")->Add<PerspectiveCamera>();
    camera->GlideTilt(75, 0.5f);
    game.Wait(0.25f);
    EXPECT_GT(camera->tilt, 67.5f);  // eased out: past half-way at half the time
    EXPECT_LT(camera->tilt, 75);
    // Together with the first wait this makes 0.75 seconds, past the glide's 0.5, so the tilt must
    // have landed exactly on 75.
    game.Wait(0.5f);
    EXPECT_EQ(camera->tilt, 75);
    EXPECT_FALSE(camera->gliding());
}

TEST(Perspective, WorldObjectsAreProjectedSplitWhereTheyRecedeAndHitAlongRays) {
    Game game;
    game.AddAsset("Tile.json",
                  R"({"size": [100, 100], "Collider": {}, "Button": {}, "Sprite": {"picture": "fx/parts/glow"}})");
    const Ref<PerspectiveCamera> camera = CreateObject("Camera")->Add<PerspectiveCamera>();
    camera->target = {0, 0, 0};
    const Ref<Object> world = CreateObject("World");
    world->Add<WorldSpace>();
    // Lying on the ground, and standing up facing the camera.
    const Ref<Object> lying = Instantiate(Template("Tile"), Vec3(0, 0, 0), world);
    lying->SetRotation({90, 0, 0});
    // Pictures measure in pixels, the world in cells.
    const float perPixel = 1 / Picture("fx/parts/glow").size().x;
    lying->SetScale(Vec3(8 * perPixel));
    const Ref<Object> standing = Instantiate(Template("Tile"), Vec3(3, 0, 0), world);
    standing->SetScale(Vec3(perPixel));
    standing->Add<FacesCamera>();
    lying->Get<Button>()->onClick.Connect(lying, Noting("lying"));
    standing->Get<Button>()->onClick.Connect(standing, Noting("standing"));

    DrawList list;
    list.Build(1);
    int quads = 0;
    for (const auto& batch : list.batches()) quads += SizeOf(batch.vertices) / 4;
    EXPECT_GT(quads, 2 + 3);  // the receding ground tile is cut into pieces, the upright one is not

    const Vec2 onGround = camera->lens().Project({-2, 0, 2})->view;
    // The lens works in view units while Tap is given pixels, so the point has to be converted
    // first.
    game.Tap(Screen::ViewToPixel(onGround));
    EXPECT_THAT(TakeNotes(), ElementsAre("lying"));
    EXPECT_NEAR(glm::length(ViewPositionOf(*standing) - camera->lens().Project({3, 0, 0})->view), 0, 0.5f);
    // Aimed a little above the foot of the standing tile. The ray would go on to the ground behind
    // it, yet only the standing tile may note the click.
    game.Tap(Screen::ViewToPixel(camera->lens().Project({3, 0.2f, 0})->view));
    EXPECT_THAT(TakeNotes(), ElementsAre("standing"));
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

TEST(TileLayer, DrawsOneQuadAPlaceInSlotOrder) {
    Game game;
    const Ref<TileLayer> layer = CreateObject("Tiles")->Add<TileLayer>();
    layer->slots = 2;
    layer->cellSize = Vec2(100);
    const Picture glow("fx/parts/glow");
    // Slot 1 is filled before slot 0. The place (-3, 2) is set twice in the same slot, and the
    // second call replaces the first, so the four calls leave three tiles.
    layer->Set({0, 0}, 1, glow);
    layer->Set({0, 0}, 0, glow);
    layer->Set({-3, 2}, 0, glow, true);
    layer->Set({-3, 2}, 0, glow);
    EXPECT_EQ(layer->count(), 3);
    // Setting an empty picture takes the tile away.
    layer->Set({0, 0}, 1, Picture());
    EXPECT_EQ(layer->count(), 2);
    EXPECT_EQ(layer->Get({-3, 2}), glow);
    EXPECT_FALSE(layer->Get({-3, 2}, 1));
    // With cells of 100 the place (-3, 2) runs from -300 to -200 and from 200 to 300: a place is
    // named by its lower corner, also on the negative side.
    EXPECT_EQ(layer->BoxOf({-3, 2}), (Rect{{-300, 200}, {-200, 300}}));
    // Slots are counted from 0, so with two of them the number 2 is already out of range and
    // throws.
    EXPECT_THAT(ErrorOf([&] { layer->Set({0, 0}, 2, glow); }), HasSubstr("tile slot 2 of 2"));

    DrawList list;
    list.Build(1);
    int quads = 0;
    for (const auto& batch : list.batches()) quads += SizeOf(batch.vertices) / 4;
    // One quad for each tile still set; the cleared slot leaves none behind.
    EXPECT_EQ(quads, 2);
}

/// A tile layer lying on the ground of a world that a perspective camera looks down on.
Ref<TileLayer> GroundUnderTheCamera() {
    CreateObject("Camera")->Add<PerspectiveCamera>()->target = {0, 0, 0};
    const Ref<Object> world = CreateObject("World");
    world->Add<WorldSpace>();
    const Ref<Object> ground = CreateObject("Ground", world);
    // A layer is made upright in its own x and y. A quarter turn about x lays it flat on the
    // ground.
    ground->SetRotation({90, 0, 0});
    return ground->Add<TileLayer>();
}

TEST(TileLayer, OnTheGroundDrawsWhatTheViewShowsAndLeavesOutOnlyWhatLiesBeyondIt) {
    Game game;
    const Ref<TileLayer> layer = GroundUnderTheCamera();
    const Picture glow("fx/parts/glow");
    // Makes one picture exactly as wide as one cell, so the field has no gaps that would lower the
    // drawn area.
    layer->unitsPerCell = glow.size().x;
    // A field round the target, wider than the view, and a tile far off to either side of it.
    for (int x = -12; x < 12; ++x) {
        for (int y = -12; y < 12; ++y) layer->Set({x, y}, 0, glow);
    }
    // Builds a new list on each call, so the results before and after the far tiles are added can
    // be compared. With no batches the vertex count is 0, since there is no first batch to look
    // at.
    const auto drawn = [] {
        DrawList list;
        list.Build(1);
        return std::pair(list.AreaDrawn(), list.batches().empty() ? 0 : SizeOf(list.batches()[0].vertices));
    };
    const auto [area, vertices] = drawn();
    const Rect view{-Screen::ViewSize() / 2.0f, Screen::ViewSize() / 2.0f};
    // The tolerance is the width of the view, which is the area of a strip one unit high across
    // it.
    EXPECT_NEAR(area, view.size().x * view.size().y, view.size().x) << "the field fills the view";
    layer->Set({200, 0}, 0, glow);
    layer->Set({-200, 0}, 0, glow);
    EXPECT_EQ(drawn(), std::pair(area, vertices)) << "nothing of the far tiles is drawn";
}

TEST(TileLayer, DrawsAPictureWiderThanItsCellWhereItReachesIntoTheViewFromACellBeyondIt) {
    Game game;
    const Ref<TileLayer> layer = GroundUnderTheCamera();
    const Picture glow("fx/parts/glow");
    const auto quadsAt = [&](int x, float cellsWide) {
        layer->ClearAll();
        // Fewer units to a cell make the picture reach over more cells: with cellsWide at 9 it
        // covers nine.
        layer->unitsPerCell = glow.size().x / cellsWide;
        layer->Set({x, 0}, 0, glow);
        DrawList list;
        list.Build(1);
        return list.batches().empty() ? 0 : SizeOf(list.batches()[0].vertices) / 4;
    };
    // The first cell to the right whose own picture the view no longer shows.
    int beyond = 0;
    while (beyond < 100 && quadsAt(beyond, 1) > 0) ++beyond;
    // The search above stops at 100, so a layer that leaves nothing out fails here instead of
    // looping without end.
    ASSERT_LT(beyond, 100);
    // The middle of this cell is at beyond + 2.5, and half of nine cells is 4.5, so the picture
    // starts at beyond - 2. That lies inside the cells the view still shows, although the tile's
    // own cell does not.
    EXPECT_GT(quadsAt(beyond + 2, 9), 0) << "it reaches four and a half cells back into the view";
    EXPECT_EQ(quadsAt(beyond + 20, 9), 0);
    EXPECT_GT(quadsAt(beyond - 1, 1), 0);
}

}  // namespace
}  // namespace quintaro

#include "engine/render/spline_strip.h"

namespace quintaro {
namespace {

TEST(SplineStrip, DrawsABandOfItsWidthsThroughItsPointsInPiecesAndBendsByItsTangents) {
    Game game;
    const Ref<SplineStrip> strip = CreateObject("Band")->Add<SplineStrip>();
    strip->picture = Picture("fx/parts/glow");
    strip->detail = 4;
    // Inserting at the current size appends. The insertion at 0 below then shifts these points up
    // by one, so point 1 is (0, 0) in the checks that follow.
    for (const Vec2& at : {Vec2(0, 0), Vec2(100, 0), Vec2(200, 0)}) strip->InsertPointAt(SizeOf(strip->points), at);
    strip->InsertPointAt(0, {-100, 0});
    EXPECT_EQ(strip->points.front().position, Vec2(-100, 0));
    // With four points 9 is no valid place, and the call throws rather than appending.
    EXPECT_THAT(ErrorOf([&] { strip->InsertPointAt(9, {}); }), HasSubstr("no place 9"));
    for (SplineStrip::Point& point : strip->points) point.height = 40;

    // Without tangents each stretch is straight.
    EXPECT_EQ(strip->At(1, 0.5f), Vec2(50, 0));
    strip->points[1].rightTangent = {0, 60};
    EXPECT_GT(strip->At(1, 0.5f).y, 20) << "a tangent pulls the curve its way";
    EXPECT_EQ(strip->At(1, 1), Vec2(100, 0)) << "and it still ends on the next point";
    // Taken back before drawing, since a bulge would add to the height measured at the end.
    strip->points[1].rightTangent = {};

    DrawList list;
    list.Build(1);
    std::vector<DrawList::Vertex> vertices;
    for (const auto& batch : list.batches())
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    // Four points make three stretches, and a detail of 4 cuts each into four pieces, which is 12
    // quads or 48 vertices.
    EXPECT_EQ(SizeOf(vertices) / 4, 3 * 4) << "three stretches of four pieces";
    const auto [low, high] = std::ranges::minmax(vertices, {}, [](const auto& v) { return v.position.y; });
    // On a straight level band the distance from the lowest to the highest vertex is the height of
    // 40 given to the points.
    EXPECT_NEAR(high.position.y - low.position.y, 40, 0.5f);

    strip->points.resize(1);
    DrawList lone;
    lone.Build(1);
    EXPECT_TRUE(lone.batches().empty()) << "one point makes no band";
}

}  // namespace
}  // namespace quintaro
