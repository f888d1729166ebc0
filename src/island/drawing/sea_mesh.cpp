#include "island/drawing/sea_mesh.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/island/island_store.h"
#include "engine/base/grid.h"
#include "engine/render/draw_list.h"

namespace quintaro {

REGISTER_COMPONENT(IslandMeshCreator);

namespace {

constexpr int kMostSeed = 2147483646;
/// Water this close to the full depth takes the deep water's colour, and quads of it are left to the deep water under
/// them.
constexpr float kDeepShare = 0.92f;
/// Where the light comes from, in the mesh's own axes (x right, y away, z up toward the sky): from the upper left,
/// high over the island.
const Vec3 kLight = glm::normalize(Vec3(-0.45f, 0.35f, 1));
/// How strongly the slope's light lightens or darkens the water.
constexpr float kLightShare = 0.5f;
/// How far the deep water reaches past the mesh on every side, in cells: as far as the camera sees, so that no gap
/// between the clouds of the cover shows the empty window behind.
constexpr float kFarReach = 60;
/// The deep water is laid in tiles of this many cells, since a quad that reaches behind the camera is not drawn.
constexpr float kFarTile = 15;

const GridData& Ground() {
    return VIdideData::Shown().map.ground;
}

}  // namespace

/// Which cells of the map hold ground, so that the ground nearest a point is looked for round it: going through every
/// ground cell for each vertex of the mesh took a fifth of a second on a full map. A cell outside the map is empty.
class IslandMeshCreator::GroundCells {
public:
    explicit GroundCells(const GridData& ground) : held_(GridData::kSide, GridData::kSide) {
        for (const GridNode& node : ground.Nodes()) held_[node.pos] = 1;
    }

    bool Holds(Cell cell) const { return held_.ValueOr(cell) != 0; }

    /// The distance to the nearest ground cell from `cell`, if one lies within `reach` cells on both axes.
    std::optional<float> Nearest(Cell cell, float reach) const {
        const int most = static_cast<int>(std::ceil(reach));
        std::optional<float> nearest;
        for (int dx = -most; dx <= most; ++dx) {
            for (int dy = -most; dy <= most; ++dy) {
                if (!Holds(cell + Cell{dx, dy})) continue;
                const float d = glm::length(Vec2(dx, dy));
                if (!nearest || d < *nearest) nearest = d;
            }
        }
        return nearest;
    }

private:
    Grid<uint8_t> held_;
};

void IslandMeshCreator::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("pivot", pivot);
    bind.Field("cellSize", cellSize);
    bind.Field("rowNum", rowNum);
    bind.Field("colNum", colNum);
    bind.Field("autoCreate", autoCreate);
    bind.Field("groundHeight", groundHeight);
    bind.Field("seaDepth", seaDepth);
    bind.Field("depthWave", depthWave);
    bind.Field("maxSeaFar", maxSeaFar);
    bind.Field("seaFarWave", seaFarWave);
    bind.Field("seaDeptCure", seaDeptCure);
    bind.Field("mapWidth", mapWidth);
    bind.Field("mapHeight", mapHeight);
    bind.Field("mapOffSet", mapOffSet);
    bind.Field("shallow", shallow);
    bind.Field("deep", deep);
}

void IslandMeshCreator::Awake() {
    Instance = this;
}

void IslandMeshCreator::Start() {
    _rd = RandomSource(static_cast<uint64_t>(Random::Looks().Range(0, kMostSeed)));
    if (autoCreate) CreateMesh();
}

void IslandMeshCreator::CreateIslandMesh() {
    CreateMesh();
}

Cell IslandMeshCreator::GroundCellOf(int i, int j) const {
    return {i - offX_ - 1 + mapOffSet.x, j - offY_ - 1 + mapOffSet.y};
}

void IslandMeshCreator::CreateMesh() {
    _rd = RandomSource(static_cast<uint64_t>(Random::Looks().Range(0, kMostSeed)));
    offX_ = (colNum - mapWidth) / 2;
    offY_ = (rowNum - mapHeight) / 2;
    heights_.assign((colNum + 1) * (rowNum + 1), 0);
    const GroundCells ground(Ground());
    for (int i = 0; i <= colNum; ++i) {
        for (int j = 0; j <= rowNum; ++j) heights_[i + j * (colNum + 1)] = -DepthAt(i, j, ground);
    }
}

float IslandMeshCreator::GetDepth(int i, int j) {
    return DepthAt(i, j, GroundCells(Ground()));
}

float IslandMeshCreator::DepthAt(int i, int j, const GroundCells& ground) {
    const Cell g = GroundCellOf(i, j);
    if (g.x < -maxSeaFar || g.y < -maxSeaFar || g.x > mapWidth + maxSeaFar || g.y > mapHeight + maxSeaFar)
        return seaDepth;
    if (ground.Holds(g)) return -groundHeight;
    // Ground further than `far` deepens nothing, so only that far round is looked at.
    const float nearest =
        ground.Nearest(g, maxSeaFar + std::abs(seaFarWave)).value_or(std::numeric_limits<float>::infinity());
    const float far = maxSeaFar + _rd.Range(-seaFarWave, seaFarWave);
    const float t = std::min(nearest, far) / far;
    const float wave = _rd.Range(-depthWave, depthWave);
    return wave + seaDeptCure.Evaluate(t) * (seaDepth - groundHeight);
}

void IslandMeshCreator::RefreshGroundNode(Cell cell) {
    if (!hasMesh()) return;
    const float vi = static_cast<float>(cell.x + offX_ + 1 - mapOffSet.x);
    const float vj = static_cast<float>(cell.y + offY_ + 1 - mapOffSet.y);
    const int i0 = std::max(0, static_cast<int>(vi - maxSeaFar)),
              i1 = std::min(colNum, static_cast<int>(vi + maxSeaFar));
    const int j0 = std::max(0, static_cast<int>(vj - maxSeaFar)),
              j1 = std::min(rowNum, static_cast<int>(vj + maxSeaFar));
    const GroundCells ground(Ground());
    for (int i = i0; i <= i1; ++i) {
        for (int j = j0; j <= j1; ++j) heights_[i + j * (colNum + 1)] = -DepthAt(i, j, ground);
    }
}

bool IslandMeshCreator::Buried(int i, int j) const {
    // The ground's tiles reach half a cell past a ground vertex, so a quad one ring inside the ground never shows.
    for (int a = std::max(0, i - 1); a <= std::min(colNum, i + 2); ++a) {
        for (int b = std::max(0, j - 1); b <= std::min(rowNum, j + 2); ++b) {
            if (HeightAt(a, b) < groundHeight) return false;
        }
    }
    return true;
}

void IslandMeshCreator::Draw(DrawList& list) const {
    if (!hasMesh()) return;
    const Vec2 origin = -pivot * Vec2(colNum + 1, rowNum + 1) * cellSize;
    const Rect far{origin - Vec2(kFarReach) * cellSize, origin + (Vec2(colNum, rowNum) + kFarReach) * cellSize};
    const Vec2 tile = kFarTile * cellSize;
    const std::optional<Rect> seen = list.SeenPlaneBox();
    for (float y = far.min.y; y < far.max.y; y += tile.y) {
        for (float x = far.min.x; x < far.max.x; x += tile.x) {
            const Rect part{{x, y}, glm::min(Vec2(x, y) + tile, far.max)};
            if (seen && !part.Overlaps(*seen)) continue;
            list.AddPart({}, part, {}, {deep * colour, brightness, false});
        }
    }
    // Only the cells round what the view shows are looked at.
    glm::ivec2 first(0), end(colNum, rowNum);
    const auto finite = [](Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
    if (seen && cellSize.x > 0 && cellSize.y > 0 && finite(seen->min) && finite(seen->max)) {
        const Vec2 cells(colNum, rowNum);
        first = glm::ivec2(glm::clamp(glm::floor((seen->min - origin) / cellSize) - 1.0f, Vec2(0), cells));
        end = glm::ivec2(glm::clamp(glm::ceil((seen->max - origin) / cellSize) + 1.0f, Vec2(0), cells));
    }
    const Paint paint{colour, brightness, false};
    for (int j = first.y; j < end.y; ++j) {
        for (int i = first.x; i < end.x; ++i) {
            const Vec2 at = origin + Vec2(i, j) * cellSize;
            if (seen && !Rect{at, at + cellSize}.Overlaps(*seen)) continue;
            const DrawList::Shades shades{ShadeAt(i, j), ShadeAt(i + 1, j), ShadeAt(i + 1, j + 1), ShadeAt(i, j + 1)};
            if (std::ranges::all_of(shades, [this](Colour c) { return c == deep; }) || Buried(i, j)) continue;
            list.AddShaded(DrawList::CornersOf({at, at + cellSize}), shades, paint);
        }
    }
}

float IslandMeshCreator::DeepShareAt(int i, int j) const {
    const float range = seaDepth - groundHeight;
    return range > 0 ? Clamp01((groundHeight - HeightAt(i, j)) / range / kDeepShare) : 1;
}

Colour IslandMeshCreator::ShadeAt(int i, int j) const {
    const float share = DeepShareAt(i, j);
    const Colour water = Lerp(shallow, deep, share);
    if (share >= 1) return deep;
    // The slope of the sea floor from the heights around, and the light it catches against that of a level floor:
    // the shallows facing the light are lighter, those turned from it darker, and the deep water is lit evenly.
    const auto height = [this](int a, int b) { return HeightAt(std::clamp(a, 0, colNum), std::clamp(b, 0, rowNum)); };
    const Vec2 slope{(height(i + 1, j) - height(i - 1, j)) / (2 * cellSize.x),
                     (height(i, j + 1) - height(i, j - 1)) / (2 * cellSize.y)};
    const Vec3 normal = glm::normalize(Vec3(-slope.x, -slope.y, 1));
    const float lit = glm::dot(normal, kLight) / kLight.z;
    const float light = 1 + kLightShare * (lit - 1) * (1 - share);
    return Colour(glm::clamp(Vec3(water) * light, Vec3(0), Vec3(1)), 1);
}

}  // namespace quintaro
