#include "engine/render/draw_list.h"
#include "island/camera/move_controller.h"
#include "island/drawing/clouds.h"
#include "island/drawing/road_layer.h"
#include "island/drawing/sea_mesh.h"
#include "island/drawing/tile_hash.h"
#include "island/tools/tile_brushes.h"
#include "island_fixture.h"

namespace quintaro {
namespace {

using enum MapTileType;
using IslandGround = IslandTest;

/// Clears the starting land so that a test draws on an empty map.
void ClearLand() {
    for (const GridNode& node : VIdideData::Data().map.ground.Nodes()) BHMapDao::SetGround(node.pos, "", 0);
    MapGroundManager::Instance->RefreshAll();
}

std::string CornerAt(Cell corner) {
    const Picture picture = MapGroundManager::Instance->cornerMap->Get(corner);
    return picture ? picture.name() : "";
}

TEST_F(IslandGround, ASingleCellDrawsFourCornersAndRipplesAtItsLowerOnes) {
    Arrive();
    ClearLand();
    Grant("sand", 2);
    GroundBrush& ground = *GroundBrush::Instance;
    ground.SetNode({10, 10}, "sand", 7);
    EXPECT_EQ(CornerAt({10, 10}), "island/ground/sand_1");
    EXPECT_EQ(CornerAt({11, 10}), "island/ground/sand_2");
    EXPECT_EQ(CornerAt({10, 11}), "island/ground/sand_8");
    EXPECT_EQ(CornerAt({11, 11}), "island/ground/sand_4");
    const GroundWaterManager& water = *GroundWaterManager::Instance;
    EXPECT_TRUE(water.Shows({10, 10}));
    EXPECT_TRUE(water.Shows({11, 10}));
    EXPECT_FALSE(water.Has({10, 11}));

    // A neighbour to the right makes the shared corners edges, and the ripple moves to the new lower-right corner.
    ground.SetNode({11, 10}, "sand", 3);
    EXPECT_EQ(CornerAt({11, 10}), "island/ground/sand_3");
    EXPECT_EQ(CornerAt({11, 11}), "island/ground/sand_12");
    EXPECT_FALSE(water.Has({11, 10}));
    EXPECT_TRUE(water.Shows({12, 10}));
}

TEST_F(IslandGround, PaintingBeyondTheMapOrWithoutStockOrUnderARoadIsRefused) {
    Arrive();
    ClearLand();
    Grant("sand", 1);
    GroundBrush& ground = *GroundBrush::Instance;
    const int left = BHTileDao::GetLeftCount("sand", Ground);
    for (const Cell outside : {Cell{60, 5}, Cell{5, 60}, Cell{-1, 3}}) ground.SetNode(outside, "sand", 1);
    EXPECT_EQ(BHTileDao::GetLeftCount("sand", Ground), left);
    EXPECT_TRUE(Map().ground.Get({60, 5}).IsNull());

    ground.SetNode({3, 3}, "sand", 1);
    ground.SetNode({4, 3}, "sand", 1);  // none left: refused with a tip
    EXPECT_TRUE(Map().ground.Get({4, 3}).IsNull());

    BHMapDao::SetRoad({3, 3}, "gravel_path", 1);
    ground.SetNode({5, 5}, "sand", 1);  // another cell, so the one under the road is not the last one passed
    ground.SetNode({3, 3}, "", 0);
    EXPECT_EQ(Map().ground.Get({3, 3}).value, "sand");
}

TEST_F(IslandGround, SeamsFollowWhichCornerNamesDifferAndShoresLieOnEmptyNeighbours) {
    Arrive();
    ClearLand();
    MapGroundManager& ground = *MapGroundManager::Instance;
    const auto put = [](Cell cell, const char* name) { BHMapDao::SetGround(cell, name, 0); };
    put({5, 5}, "sand");
    EXPECT_EQ(ground.GetTopCornerValue({5, 5}), 0);  // its own name is drawn at every corner point it touches
    put({6, 5}, "snow");
    EXPECT_EQ(ground.GetTopCornerValue({5, 5}), 12);  // the lower-right point reads the snow first
    put({6, 6}, "snow");
    EXPECT_EQ(ground.GetTopCornerValue({5, 5}), 5);  // upper right and lower right differ, and agree
    put({5, 6}, "snow");
    EXPECT_EQ(ground.GetTopCornerValue({5, 5}), 6);
    EXPECT_EQ(ground.GetTopCornerValue({7, 7}), 0);  // an empty cell
    ground.RefreshAll();
    EXPECT_TRUE(ground.topCornerMap->Get({5, 4}, 1));  // the empty cell below gets the shore strip along its top
    EXPECT_FALSE(ground.topCornerMap->Get({5, 5}, 1));
}

TEST(TileHash, PicksTheSamePictureForAPlaceWithoutTouchingTheGamesChance) {
    const std::pair<Cell, int32_t> cases[] = {
        {{0, 0}, 485501609}, {{5, -3}, -972619497}, {{-7, 12}, 921941906}, {{100000, 3}, -1456085285}};
    for (const auto& [cell, hash] : cases) EXPECT_EQ(TileHash(cell.x, cell.y), hash) << cell.x << "," << cell.y;
    Random::Seed(5);
    const int before = Random::Range(0, 1000);
    Random::Seed(5);
    EXPECT_EQ(TileVariant(3, 4, 7), TileVariant(3, 4, 7));
    EXPECT_EQ(Random::Range(0, 1000), before);
}

using IslandRoads = IslandTest;

TEST_F(IslandRoads, LieOnlyInsideTheShoreAndOnceACellPerPress) {
    Arrive();
    Grant("gravel_path", 10);
    RoadBrush& roads = *RoadBrush::Instance;
    const int before = BHTileDao::GetLeftCount("gravel_path", Road);
    roads.SetNode({24, 36}, "gravel_path", 1);  // the island's left edge
    roads.SetNode({20, 36}, "gravel_path", 1);  // the sea
    EXPECT_TRUE(Map().road.Get({24, 36}).IsNull());
    EXPECT_TRUE(Map().road.Get({20, 36}).IsNull());
    roads.SetNode({27, 36}, "gravel_path", 1);
    roads.SetNode({28, 36}, "gravel_path", 1);
    EXPECT_EQ(BHTileDao::GetLeftCount("gravel_path", Road), before - 2);
    // The two roads join: each draws an arm toward the other.
    EXPECT_TRUE(MapRoadManager::Instance->map->Get({27, 36}, 4));
    EXPECT_TRUE(MapRoadManager::Instance->map->Get({28, 36}, 3));
    EXPECT_FALSE(MapRoadManager::Instance->map->Get({27, 36}, 1));
}

using IslandClouds = IslandTest;

TEST_F(IslandClouds, CoverTheMapWithoutGroundAndFadeWhereGroundComes) {
    Arrive();
    MapCloundManager& clouds = *MapCloundManager::Instance;
    EXPECT_FALSE(clouds.CloudAt({5, 7}));  // over the starting land
    EXPECT_TRUE(clouds.CloudAt({1, 1}));
    EXPECT_TRUE(clouds.CloudAt({-3, -3}));     // the margin
    EXPECT_FALSE(clouds.HasShadow(-3, 0));     // the leftmost column never casts one
    EXPECT_TRUE(clouds.IsIslandBorder(4, 5));  // next to the open land

    Grant("meadow", 1);
    GroundBrush::Instance->SetNode({12, 7}, "meadow", 3);
    EXPECT_FALSE(clouds.CloudAt({2, 1}));
    GroundBrush::Instance->SetNode({13, 7}, "", 0);
    BHMapDao::SetGround({12, 7}, "", 0);
    EXPECT_TRUE(clouds.CloudAt({2, 1}));
    EXPECT_EQ(clouds.CloudAt({2, 1})->state(), CloundState::Show);
}

/// The tint of the quad drawn last over a point of the view, as the frame gives it to the display.
std::optional<std::array<uint8_t, 4>> TopmostTintAt(const DrawList& list, Vec2 view) {
    const auto inside = [&](std::span<const DrawList::Vertex> quad) {
        bool left = false, right = false;
        for (size_t k = 0; k < quad.size(); ++k) {
            const Vec2 a = quad[k].position, b = quad[(k + 1) % quad.size()].position;
            const float side = (b.x - a.x) * (view.y - a.y) - (b.y - a.y) * (view.x - a.x);
            left |= side > 0;
            right |= side < 0;
        }
        return !(left && right);
    };
    std::optional<std::array<uint8_t, 4>> tint;
    for (const DrawList::Batch& batch : list.batches()) {
        for (size_t first = 0; first + 4 <= batch.vertices.size(); first += 4) {
            const std::span<const DrawList::Vertex> quad(batch.vertices.data() + first, 4);
            if (quad[0].colour[3] != 0 && inside(quad)) tint = quad[0].colour;  // added light tints nothing
        }
    }
    return tint;
}

TEST_F(IslandClouds, TheCoverBeyondTheIslandReadsAsSkyNotAsABlankBand) {
    ArriveByTheSwitch();
    DrawList list;
    list.Build(1);
    // Across the screen, just under the top bar, where the cover of clouds lies beyond the island.
    for (const float across : {0.2f, 0.5f, 0.8f}) {
        const Vec2 pixel{Screen::WindowPixels().x * across, Screen::WindowPixels().y * 0.16f};
        const auto tint = TopmostTintAt(list, Screen::PixelToView(pixel));
        ASSERT_TRUE(tint) << "something is drawn at " << across;
        EXPECT_LT((*tint)[0], 235) << "not plain white at " << across;
        EXPECT_GT((*tint)[2], (*tint)[0]) << "as blue as a sky at " << across;
    }
}

using IslandSea = IslandTest;

TEST_F(IslandSea, LiesAtGroundHeightOverLandAndFullDepthFarAway) {
    Arrive();
    IslandMeshCreator& sea = *IslandMeshCreator::Instance;
    ASSERT_TRUE(sea.hasMesh());
    const auto vertexOver = [&](Cell cell) { return std::pair(cell.x + sea.offX() + 1, cell.y + sea.offY() + 1); };
    const auto [gi, gj] = vertexOver({30, 38});
    EXPECT_FLOAT_EQ(sea.HeightAt(gi, gj), sea.groundHeight);
    EXPECT_FLOAT_EQ(sea.HeightAt(0, 0), -sea.seaDepth);
    const auto [ni, nj] = vertexOver({23, 38});  // one cell off the shore
    EXPECT_LT(sea.HeightAt(ni, nj), sea.groundHeight);
    EXPECT_GT(sea.HeightAt(ni, nj), -sea.seaDepth);
}

TEST_F(IslandSea, SinksWithTheDistanceToTheNearestGroundAfterPaintingAsWhenMade) {
    Arrive();
    IslandMeshCreator& sea = *IslandMeshCreator::Instance;
    sea.depthWave = 0;
    sea.seaFarWave = 0;
    sea.CreateMesh();
    const auto expected = [&](int i, int j) {
        const Cell g{i - sea.offX() - 1 + sea.mapOffSet.x, j - sea.offY() - 1 + sea.mapOffSet.y};
        if (g.x < -sea.maxSeaFar || g.y < -sea.maxSeaFar || g.x > sea.mapWidth + sea.maxSeaFar ||
            g.y > sea.mapHeight + sea.maxSeaFar)
            return -sea.seaDepth;
        float nearest = std::numeric_limits<float>::infinity();
        for (const GridNode& node : VIdideData::Shown().map.ground.Nodes())
            nearest = std::min(nearest, glm::length(Vec2(node.pos.x - g.x, node.pos.y - g.y)));
        if (nearest == 0) return sea.groundHeight;
        return -sea.seaDeptCure.Evaluate(std::min(nearest, sea.maxSeaFar) / sea.maxSeaFar) *
               (sea.seaDepth - sea.groundHeight);
    };
    const auto expectEveryVertex = [&](const char* when) {
        int wrong = 0;
        for (int i = 0; i <= sea.colNum; ++i) {
            for (int j = 0; j <= sea.rowNum; ++j) wrong += sea.HeightAt(i, j) != expected(i, j);
        }
        EXPECT_EQ(wrong, 0) << when;
    };
    expectEveryVertex("made");
    int askedWrong = 0;
    for (int i = 0; i <= sea.colNum; ++i) {
        for (int j = 0; j <= sea.rowNum; ++j) askedWrong += -sea.GetDepth(i, j) != sea.HeightAt(i, j);
    }
    EXPECT_EQ(askedWrong, 0) << "a vertex's depth asked alone";
    // A lone cell far out: the sea rises round it only as far as the deepening reaches, some of it diagonally.
    Grant("meadow", 1);
    GroundBrush::Instance->SetNode({50, 10}, "meadow", 3);
    expectEveryVertex("painted");
    GroundBrush::Instance->SetNode({50, 10}, "", 0);
    expectEveryVertex("erased");
}

/// Leaves only the sea and the camera on, so that a frame's quads are the sea's.
void KeepOnlyTheSea() {
    for (Ref<Object> kept = IslandMeshCreator::Instance->object(); kept; kept = kept->parent()) {
        const std::vector<Ref<Object>> level = kept->parent() ? kept->parent()->children() : RootObjects();
        for (const Ref<Object>& other : level) {
            if (other != kept && !other->GetInChildren<PerspectiveCamera>()) other->SetActive(false);
        }
    }
}

using Shade = std::array<uint8_t, 4>;
/// A place of the view, to a tenth of a unit.
using Spot = std::pair<int, int>;

Spot SpotOf(Vec2 view) {
    const Vec2 at = glm::round(view * 10.0f);
    return {static_cast<int>(at.x), static_cast<int>(at.y)};
}

/// The colours that the frame gives the corners of the quads it draws at each spot, those in the deep water's colour
/// left out.
std::map<Spot, std::set<Shade>> ShallowCorners(Colour deep) {
    DrawList list;
    list.Build(1);
    const Vec3 bytes = glm::round(Vec3(deep) * 255.0f);
    const Shade deepShade{static_cast<uint8_t>(bytes.r), static_cast<uint8_t>(bytes.g), static_cast<uint8_t>(bytes.b),
                          255};
    std::map<Spot, std::set<Shade>> corners;
    for (const DrawList::Batch& batch : list.batches()) {
        for (const DrawList::Vertex& vertex : batch.vertices) {
            if (vertex.colour != deepShade) corners[SpotOf(vertex.position)].insert(vertex.colour);
        }
    }
    return corners;
}

TEST_F(IslandSea, ChangesSmoothlyFromTheShoreAndCatchesTheLightByTheSlopeOfItsFloor) {
    ArriveByTheSwitch();
    IslandMeshCreator& sea = *IslandMeshCreator::Instance;
    KeepOnlyTheSea();
    game.Step();
    const auto corners = ShallowCorners(sea.deep * sea.colour);
    ASSERT_GT(corners.size(), 100u) << "the shallows are drawn";
    int steps = 0;
    for (const auto& [at, shades] : corners) {
        for (int channel = 0; channel < 3; ++channel)
            steps += std::abs(shades.begin()->at(channel) - shades.rbegin()->at(channel)) > 1;
    }
    EXPECT_EQ(steps, 0) << "quads that meet at a corner give it one colour, so that no edge shows between them";

    // Without roughness, the water one cell off the left shore is as deep as that off the right one, and differs
    // from it only by the light it catches.
    sea.depthWave = 0;
    sea.seaFarWave = 0;
    sea.CreateMesh();
    const int row = 38;
    int west = 0, east = sea.mapWidth - 1;
    while (!HasGroundAt({west + 1, row})) ++west;
    while (!HasGroundAt({east - 1, row})) --east;
    const auto vertexOf = [&](int x) { return glm::ivec2(x + sea.offX() + 1, row + sea.offY() + 1); };
    ASSERT_FLOAT_EQ(sea.HeightAt(vertexOf(west).x, vertexOf(west).y), sea.HeightAt(vertexOf(east).x, vertexOf(east).y));
    const auto spotOf = [&](int x) {
        const Vec2 local =
            -sea.pivot * Vec2(sea.colNum + 1, sea.rowNum + 1) * sea.cellSize + Vec2(vertexOf(x)) * sea.cellSize;
        return SpotOf(PerspectiveCamera::Current->lens().Project(sea.object()->LocalToWorld(Vec3(local, 0)))->view);
    };
    // Far enough up to see both shores.
    MapMoveController& camera = *MapMoveController::instance;
    camera.SetYOffSet(camera.yOffSetArrange.y);
    camera.LookAt(CellCentreOf({(west + east) / 2, row}));
    game.Step();
    const auto lit = ShallowCorners(sea.deep * sea.colour);
    ASSERT_TRUE(lit.contains(spotOf(west)) && lit.contains(spotOf(east))) << "both are drawn";
    EXPECT_NE(*lit.at(spotOf(west)).begin(), *lit.at(spotOf(east)).begin());
}

TEST_F(IslandSea, ItsDeepWaterFillsTheViewWhereverTheCameraIsTaken) {
    Arrive();
    // Only the sea and the camera are left: its own quads must cover the view, or the empty window shows through.
    KeepOnlyTheSea();
    MapMoveController& camera = *MapMoveController::instance;
    const Rect view{-Screen::ViewSize() / 2.0f, Screen::ViewSize() / 2.0f};
    for (const float height : {camera.yOffSetArrange.x, camera.yOffSetArrange.y}) {
        for (const Vec2& corner : {camera.lbPoint, camera.rtPoint, Vec2(camera.lbPoint.x, camera.rtPoint.y),
                                   Vec2(camera.rtPoint.x, camera.lbPoint.y)}) {
            camera.SetYOffSet(height);
            camera.SetMapPos({corner.x, height, corner.y});
            game.Step();
            DrawList list;
            list.Build(1);
            EXPECT_GE(list.AreaDrawn(), view.size().x * view.size().y * 0.999)
                << "at " << corner.x << ", " << corner.y << " from " << height;
        }
    }
}

}  // namespace
}  // namespace quintaro

#include "island/drawing/sea_lines.h"

namespace quintaro {
namespace {

using IslandShoreLines = IslandTest;

TEST_F(IslandShoreLines, ALineRunsThroughItsMarkersWithWidthsAndTangentsInTheirRangesAndPoolsForReuse) {
    Arrive();
    const Ref<Object> holder = CreateObject("Shore", HomeViews::Instance->islandView);
    const Ref<Object> template_ = CreateObject("Line", holder);
    template_->SetRotation({90, 0, 0});  // its plane on the ground
    const Ref<SplineStrip> strip = template_->Add<SplineStrip>();
    strip->picture = Picture("island/ground/shore_top");
    const Ref<SeaLine> line = template_->Add<SeaLine>();
    line->controller = strip;
    line->heightArange = {0.2f, 0.4f};
    line->tangentLengthArange = {0.5f, 1.5f};
    const Vec3 marks[] = {{20, 0, 30}, {24, 0, 31}, {28, 0, 30}, {31, 0, 28}};
    for (const Vec3& at : marks) {
        line->list.push_back(CreateObject("Mark", holder));
        line->list.back()->SetPosition(at);
    }
    template_->SetActive(false);
    line->Refesh();
    EXPECT_TRUE(template_->activeSelf());
    EXPECT_NEAR(glm::distance(template_->position(), marks[0]), 0, 1e-4f) << "it stands on its first marker";
    ASSERT_EQ(strip->points.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const SplineStrip::Point& point = strip->points[k];
        EXPECT_NEAR(glm::distance(template_->LocalToWorld(Vec3(point.position, 0)), marks[k]), 0, 1e-3f) << k;
        EXPECT_GE(point.height, 0.2f);
        EXPECT_LE(point.height, 0.4f);
        EXPECT_EQ(point.leftTangent, -point.rightTangent);
        if (k == 3) {
            EXPECT_EQ(point.rightTangent, Vec2(0)) << "the last keeps no tangent";
            continue;
        }
        const float length = glm::length(point.rightTangent);
        EXPECT_GE(length, 0.5f);
        EXPECT_LE(length, 1.5f);
    }
    // The tangent of a middle marker follows its two neighbours.
    const Vec2 across = strip->points[2].position - strip->points[0].position;
    EXPECT_NEAR(glm::dot(glm::normalize(strip->points[1].rightTangent), glm::normalize(across)), 1, 1e-4f);

    line->Show({});
    EXPECT_EQ(strip->points.size(), 4u) << "no point leaves the line as it was";

    const Ref<SeaLineManager> lines = holder->Add<SeaLineManager>();
    EXPECT_EQ(SeaLineManager::Instance, lines);
    lines->linePre = template_;
    game.Step();
    EXPECT_FALSE(template_->activeSelf()) << "the template stays out of sight";
    const Ref<SeaLine> first = lines->GetFromPool(), second = lines->GetFromPool();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->object()->activeSelf());
    lines->Release(first);
    lines->Release(first);
    EXPECT_FALSE(first->object()->activeSelf());
    EXPECT_EQ(lines->GetFromPool(), first);
    EXPECT_NE(lines->GetFromPool(), first) << "released once, handed out once";
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace quintaro
