/*
 * Covers the blocks without ground with clouds and lets loose clouds drift across the view. The
 * cover keeps one cloud per block in _nowClounds; a ground change refreshes the blocks around it,
 * then shadows, borders and colours are settled for the whole cover, as they depend on other
 * blocks. Drifting clouds start left of the camera at random intervals and show only their shadow
 * over the island's rows. Both managers reuse clouds through a pool, to which releaseEvent returns
 * them.
 */
#include "island/drawing/clouds.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/map_grid.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/perspective.h"

namespace quintaro {

REGISTER_COMPONENT(MapCloundRender);
REGISTER_COMPONENT(MapCloundManager);
REGISTER_COMPONENT(FloatCloud);
REGISTER_COMPONENT(FloatCloudManager);

namespace {

/// The inner area of the cover counts blocks of this many cells.
constexpr int kBlockDivisor = 5;
constexpr float kPopSeconds = 0.6f;
constexpr float kBobHeight = 0.15f;
constexpr float kBobSpeed = 1.3f;

const GridData& Ground() {
    return VIdideData::Shown().map.ground;
}

Picture AnyOf(const std::vector<Picture>& pictures) {
    // An empty list gives an empty picture, which the callers test so that the present one stays.
    return pictures.empty() ? Picture() : pictures[Random::Looks().Range(0, SizeOf(pictures))];
}

}  // namespace

void PaddingDomain::Bind(Binder& bind) {
    bind.Field("left", left);
    bind.Field("right", right);
    bind.Field("top", top);
    bind.Field("bottom", bottom);
}

void MapCloundRender::Bind(Binder& bind) {
    bind.Field("cloud", cloud);
    bind.Field("shadow", shadow);
    bind.Field("sprites", sprites);
}

void MapCloundRender::OnEnable() {
    const Picture picture = AnyOf(sprites);
    if (!picture) return;
    cloud->picture = picture;
    shadow->picture = picture;
}

void MapCloundRender::Update() {
    if (!_isBorder || _state != CloundState::Idle) return;
    phase_ += Time::Delta() * kBobSpeed;
    Vec3 p = cloud->object()->localPosition();
    // Swings 0.15 to either side of 0; at 1.3 radians a second a full bob takes about 4.8 seconds.
    p.y = kBobHeight * std::sin(phase_);
    cloud->object()->SetLocalPosition(p);
}

void MapCloundRender::Show(bool hasShadow) {
    object()->SetActive(true);
    ShowShadow(hasShadow);
    // A tween left from earlier would work against the new growth of the scale.
    tween::Kill(object());
    _state = CloundState::Show;
    object()->SetScale(Vec3(0.01f));
    tween::Scale(object(), scale, kPopSeconds).SetEase(Ease::OutBack);
    delayCall(object(), kShowSeconds, [this] { _state = CloundState::Idle; });
}

void MapCloundRender::FadeRelease() {
    ShowShadow(false);
    _state = CloundState::Hide;
    tween::Kill(object());
    // Shrinking takes 0.6 of the hiding time, so it is over before the delayed call releases the
    // cloud.
    tween::Scale(object(), 0.01f, kHideSeconds * 0.6f).SetEase(Ease::InQuad);
    delayCall(object(), kHideSeconds, [this] {
        if (releaseEvent) return releaseEvent(this);
        Destroy(object());
    });
}

void MapCloundRender::ShowShadow(bool value) {
    shadow->object()->SetActive(value);
}

void MapCloundRender::SetAsBorder(bool value) {
    _isBorder = value;
    // A random start within one turn, about 6.28 radians, keeps the border clouds from bobbing in
    // step.
    phase_ = Random::Looks().Range(0.0f, 6.28f);
}

void MapCloundManager::Bind(Binder& bind) {
    bind.Field("cloundPre", cloundPre);
    bind.Field("nodeMul", nodeMul);
    bind.Field("offSet", offSet);
    bind.Field("shadowOffSet", shadowOffSet);
    bind.Field("posWave", posWave);
    bind.Field("scaleWave", scaleWave);
    bind.Field("margin", margin);
    bind.Field("checkMargin", checkMargin);
    bind.Field("skyColour", skyColour);
    bind.Field("skyBlocks", skyBlocks);
}

void MapCloundManager::Awake() {
    Instance = this;
    IslandEvents().mapDataChangeEvent.Connect(this, [this](Cell cell, MapTileType type) {
        if (type == MapTileType::Ground && object()->active()) RefreshGroundPos(cell);
    });
}

void MapCloundManager::Start() {
    cloundPre->SetActive(false);
    RefreshAll();
}

int MapCloundManager::columns() const {
    // Rounded up, so that a last partial block is covered too: 12 cells give (12 + 4) / 5 = 3.
    return (MapGrid::Instance->mapWidth + kBlockDivisor - 1) / kBlockDivisor;
}

int MapCloundManager::rows() const {
    return (MapGrid::Instance->mapHeight + kBlockDivisor - 1) / kBlockDivisor;
}

Ref<MapCloundRender> MapCloundManager::CloudAt(Cell at) const {
    const auto found = _nowClounds.find(at);
    return found == _nowClounds.end() ? nullptr : found->second;
}

bool MapCloundManager::HasGround(int cx, int cy) const {
    // checkMargin widens the block on each side: with nodeMul 5 and margins of 1, block 2 looks at
    // cells 9 to 15, so ground just beside a block keeps it clear as well.
    for (int i = -checkMargin.left; i < nodeMul + checkMargin.right; ++i) {
        for (int j = -checkMargin.bottom; j < nodeMul + checkMargin.top; ++j) {
            if (!Ground().Get({nodeMul * cx + i, nodeMul * cy + j}).IsNull()) return true;
        }
    }
    return false;
}

// A shadow shows where the block to the left, below or diagonally between them is open. The
// leftmost column and the bottom row get none, because the lack of clouds beyond the cover would
// pass for an opening.
bool MapCloundManager::HasShadow(int cx, int cy) const {
    if (cx <= -margin.left || cy <= -margin.bottom) return false;
    return !CloudAt({cx - 1, cy}) || !CloudAt({cx - 1, cy - 1}) || !CloudAt({cx, cy - 1});
}

bool MapCloundManager::IsIslandBorder(int cx, int cy) const {
    // The outermost ring is left out, since its missing outer neighbours would make every cloud
    // there a border.
    if (cx <= -margin.left || cy <= -margin.bottom || cx >= columns() + margin.right - 1 ||
        cy >= rows() + margin.top - 1)
        return false;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if ((i || j) && !CloudAt({cx + i, cy + j})) return true;
        }
    }
    return false;
}

Ref<MapCloundRender> MapCloundManager::GetFromPool() {
    std::erase_if(_pool, [](const auto& c) { return !c; });
    Ref<MapCloundRender> cloud;
    if (!_pool.empty()) {
        cloud = _pool.front();
        _pool.erase(_pool.begin());
    } else {
        cloud = Instantiate(cloundPre, cloundPre->parent())->Get<MapCloundRender>();
    }
    cloud->releaseEvent = [this](Ref<MapCloundRender> c) { Release(c); };
    return cloud;
}

void MapCloundManager::Release(Ref<MapCloundRender> cloud) {
    // A cloud pooled twice could be handed out for two blocks.
    if (std::ranges::find(_pool, cloud) == _pool.end()) _pool.push_back(cloud);
    cloud->object()->SetActive(false);
}

void MapCloundManager::ShowCloud(Ref<MapCloundRender> cloud, Cell at) {
    cloud->object()->name = std::to_string(at.x) + "_" + std::to_string(at.y);
    RandomSource& chance = Random::Looks();
    const float rx = chance.Range(-posWave.x, posWave.x), ry = chance.Range(-posWave.y, posWave.y);
    cloud->scale = chance.Range(scaleWave.x, scaleWave.y);
    const Vec2 cell = MapGrid::Instance->cellSize;
    // Block 2 with nodeMul 5 and cells of 1 centres on 12.5 before offSet; a posWave of 0.1 shifts
    // that by up to 0.5.
    cloud->object()->SetLocalPosition(
        {(at.x + 0.5f + rx) * nodeMul * cell.x + offSet.x, (at.y + 0.5f + ry) * nodeMul * cell.y + offSet.y, offSet.z});
    cloud->shadow->object()->SetLocalPosition(shadowOffSet);
    // No shadow yet, since neighbouring clouds may still be to come; SettleShadowsAndBorders
    // decides it afterwards.
    cloud->Show(false);
    _nowClounds[at] = cloud;
}

void MapCloundManager::SettleShadowsAndBorders() {
    for (const auto& [at, cloud] : _nowClounds) {
        cloud->ShowShadow(HasShadow(at.x, at.y));
        cloud->SetAsBorder(IsIslandBorder(at.x, at.y));
        // Even the clouds at the edge take a little of it: a cover of plain white reads as a blank band.
        const float sky = skyBlocks > 0 ? std::min(1.0f, (DepthInCover(at) + 1.0f) / skyBlocks) : 0;
        // With skyBlocks 4, depth 0 takes a quarter of the sky colour and depth 3 or more takes
        // all of it.
        cloud->cloud->colour = Lerp(kWhite, skyColour, sky);
    }
}

// Searches square rings outwards for the first open block: one beside the cloud, also diagonally,
// gives 0, one two blocks away gives 1. When no ring up to skyBlocks has any, the result is
// skyBlocks.
int MapCloundManager::DepthInCover(Cell at) const {
    // The cover's own margin counts as covered beyond its edge, so that the clouds there recede too.
    const auto open = [this](Cell block) {
        const bool inMargin = block.x >= -margin.left && block.y >= -margin.bottom &&
                              block.x < columns() + margin.right && block.y < rows() + margin.top;
        return inMargin && !CloudAt(block);
    };
    for (int depth = 0; depth < skyBlocks; ++depth) {
        for (int i = -depth - 1; i <= depth + 1; ++i) {
            for (int j = -depth - 1; j <= depth + 1; ++j) {
                if (std::max(std::abs(i), std::abs(j)) == depth + 1 && open(at + Cell{i, j})) return depth;
            }
        }
    }
    return skyBlocks;
}

void MapCloundManager::RefreshAll() {
    for (const auto& [at, cloud] : _nowClounds) Release(cloud);
    _nowClounds.clear();
    const int cw = columns(), ch = rows();
    const auto cover = [this](int x0, int x1, int y0, int y1) {
        for (int cx = x0; cx < x1; ++cx) {
            for (int cy = y0; cy < y1; ++cy) {
                if (!HasGround(cx, cy)) ShowCloud(GetFromPool(), {cx, cy});
            }
        }
    };
    cover(0, cw, 0, ch);
    // The left and right strips take the corners, so the bottom and top ones span only the width
    // between. A block covered twice would lose its first cloud from _nowClounds, and a later
    // RefreshAll would not release it.
    cover(-margin.left, 0, -margin.bottom, ch + margin.top);
    cover(cw, cw + margin.right, -margin.bottom, ch + margin.top);
    cover(0, cw, -margin.bottom, 0);
    cover(0, cw, ch, ch + margin.top);
    SettleShadowsAndBorders();
}

void MapCloundManager::RefreshCloundAtPos(int cx, int cy) {
    const Ref<MapCloundRender> cloud = CloudAt({cx, cy});
    const bool ground = HasGround(cx, cy);
    if (ground && cloud) {
        cloud->FadeRelease();
        // Erased at once although the cloud is still shrinking: the block already counts as open
        // for its neighbours, and a new cloud may be placed there.
        _nowClounds.erase({cx, cy});
    } else if (!ground && !cloud) {
        ShowCloud(GetFromPool(), {cx, cy});
    }
}

// Because of checkMargin, one cell can change HasGround for neighbouring blocks too. Nine blocks
// are enough while no margin is wider than nodeMul.
void MapCloundManager::RefreshGroundPos(Cell cell) {
    const int cx = cell.x / nodeMul, cy = cell.y / nodeMul;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) RefreshCloundAtPos(cx + i, cy + j);
    }
    SettleShadowsAndBorders();
}

void FloatCloud::Bind(Binder& bind) {
    bind.Field("cloud", cloud);
    bind.Field("shadow", shadow);
    bind.Field("sprites", sprites);
}

void FloatCloud::Show(bool isShadow) {
    const Picture picture = AnyOf(sprites);
    if (picture) cloud->picture = shadow->picture = picture;
    cloud->object()->SetActive(!isShadow);
    shadow->object()->SetActive(isShadow);
    // Ends the earlier drift of a reused cloud, or two routines would move it at once.
    StopAllRoutines();
    StartRoutine(MoveRoutine());
}

Routine FloatCloud::MoveRoutine() {
    co_await NextFrame();
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        Vec3 p = object()->position();
        p.x += Time::Delta() * speed;
        object()->SetPosition(p);
        co_await NextFrame();
    }
    if (releaseEvent) releaseEvent(this);
}

void FloatCloudManager::Bind(Binder& bind) {
    bind.Field("cloudPre", cloudPre);
    bind.Field("interval", interval);
    bind.Field("speedRang", speedRang);
    bind.Field("disRang", disRang);
    bind.Field("offSet", offSet);
    bind.Field("scaleWave", scaleWave);
    bind.Field("topPadding", topPadding);
    bind.Field("bottomPadding", bottomPadding);
}

void FloatCloudManager::Awake() {
    Instance = this;
    cloudPre->SetActive(false);
    IslandEvents().mapDataChangeEvent.Connect(this, [this](Cell, MapTileType type) {
        // Only marked here: the scan over all ground waits for the next cloud, so many changes
        // cost one scan.
        if (type == MapTileType::Ground) _needCalGroundSize = true;
    });
}

void FloatCloudManager::OnEnable() {
    _needCalGroundSize = true;
}

void FloatCloudManager::Update() {
    if (Time::Game() < _nextTime) return;
    _nextTime = Time::Game() + Random::Looks().Range(interval.x, interval.y);
    if (std::exchange(_needCalGroundSize, false)) CalGroundSize();
    ShowCloud(GetFromPool());
}

void FloatCloudManager::CalGroundSize() {
    int lowest = std::numeric_limits<int>::max(), highest = std::numeric_limits<int>::min();
    for (const GridNode& node : Ground().Nodes()) {
        lowest = std::min(lowest, node.pos.y);
        highest = std::max(highest, node.pos.y);
    }
    if (lowest > highest) {
        _minZ = 1;  // an empty band: nothing lies strictly inside it
        _maxZ = -1;
        return;
    }
    _minZ = MapGrid::Instance->GetNodeCenterWorldPos(0, static_cast<float>(lowest)).z;
    _maxZ = MapGrid::Instance->GetNodeCenterWorldPos(0, static_cast<float>(highest)).z;
}

Ref<FloatCloud> FloatCloudManager::GetFromPool() {
    std::erase_if(_pool, [](const auto& c) { return !c; });
    Ref<FloatCloud> cloud;
    if (!_pool.empty()) {
        cloud = _pool.front();
        _pool.erase(_pool.begin());
    } else {
        cloud = Instantiate(cloudPre, object())->Get<FloatCloud>();
        cloud->releaseEvent = [this](Ref<FloatCloud> c) {
            if (std::ranges::find(_pool, c) == _pool.end()) _pool.push_back(c);
            c->object()->SetActive(false);
        };
    }
    cloud->object()->SetActive(true);
    return cloud;
}

void FloatCloudManager::ShowCloud(Ref<FloatCloud> cloud) {
    const Ref<PerspectiveCamera> camera = PerspectiveCamera::Current;
    if (!camera) return cloud->releaseEvent(cloud);
    const Lens lens = camera->lens();
    const Vec3 p = lens.eye();
    const float a = lens.tilt, f = lens.fieldOfView;
    // The angle in degrees from straight down to the near edge of the view; b + f is the far edge.
    // Tilt 50 and field 30 give 25 and 55, so from height 10 the edges meet the ground about 4.7
    // and 14.3 ahead and span is 9.6. The far angle must stay below 90, which needs a tilt above
    // half the field.
    const float b = 90 - a - f / 2;
    const float nearZ = p.y * std::tan(glm::radians(b));
    const float span = p.y * std::tan(glm::radians(b + f)) - nearZ;
    RandomSource& chance = Random::Looks();
    const float r1 = chance.Range(0.5f, 1.0f), r2 = chance.Range(0.0f, span);
    cloud->object()->SetScale(Vec3(chance.Range(scaleWave.x, scaleWave.y)));
    const Vec3 start{p.x - r1 * span * Screen::Aspect(), 0, p.z + nearZ + r2};
    cloud->object()->SetLocalPosition(object()->WorldToLocal(start) + offSet);
    cloud->speed = chance.Range(speedRang.x, speedRang.y);
    // A distance of 30 at speed 2 gives 15 seconds, so the speed must not be 0.
    cloud->time = chance.Range(disRang.x, disRang.y) / cloud->speed;
    // MoveRoutine changes only x, so the choice made from the starting z holds for the whole
    // drift.
    cloud->Show(InIslandBand(start.z));
}

}  // namespace quintaro
