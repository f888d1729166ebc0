#pragma once

#include <map>
#include <vector>

#include "core/island/grid_data.h"
#include "engine/render/graphic.h"

namespace quintaro {

struct PaddingDomain {
    int left = 0, right = 0, top = 0, bottom = 0;
    void Bind(Binder& bind);
};

enum class CloundState { Idle, Show, Hide };

/// One cloud of the cover: it pops up when shown, drifts gently while it lies at the edge of the cover, and fades
/// back into its pool when ground comes under it.
class MapCloundRender final : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void Update() override;

    void Show(bool hasShadow);
    void FadeRelease();
    void ShowShadow(bool value);
    void SetAsBorder(bool value);
    CloundState state() const { return _state; }
    bool isBorder() const { return _isBorder; }
    bool shadowShown() const { return shadow && shadow->object()->activeSelf(); }

    Ref<Sprite> cloud, shadow;
    std::vector<Picture> sprites;
    std::function<void(Ref<MapCloundRender>)> releaseEvent;
    float scale = 1;

    static constexpr float kShowSeconds = 1.2f;
    static constexpr float kHideSeconds = 1.6f;

private:
    CloundState _state = CloundState::Idle;
    bool _isBorder = false;
    float phase_ = 0;
};

/// Hides the map where it holds no ground: a cloud on every block of `nodeMul` cells without ground, and a margin
/// of clouds around the map. Clouds fade where ground is painted and come back where it is removed; those next to open
/// map cast a shadow, and those at the edge of the cover keep moving. The deeper a cloud lies in the cover, the more it
/// takes the colour of the sky (`skyColour`, fully `skyBlocks` blocks in, a share of it at the edge), so that the cover
/// reads as a sky of clouds that recedes from the island.
class MapCloundManager final : public Component {
public:
    static inline Ref<MapCloundManager> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    void RefreshAll();
    void RefreshGroundPos(Cell cell);
    void RefreshCloundAtPos(int cx, int cy);
    bool HasGround(int cx, int cy) const;
    bool HasShadow(int cx, int cy) const;
    bool IsIslandBorder(int cx, int cy) const;
    Ref<MapCloundRender> CloudAt(Cell cloudCell) const;
    int columns() const;
    int rows() const;

    Ref<Object> cloundPre;
    int nodeMul = 5;
    Vec3 offSet;
    Vec3 shadowOffSet;
    Vec2 posWave;
    Vec2 scaleWave{0.8f, 1.2f};
    PaddingDomain margin;
    PaddingDomain checkMargin;
    Colour skyColour = kWhite;
    int skyBlocks = 3;

private:
    void ShowCloud(Ref<MapCloundRender> cloud, Cell at);
    void SettleShadowsAndBorders();
    /// How many blocks of cover lie between the cloud at `at` and the nearest open block, at most `skyBlocks`.
    int DepthInCover(Cell at) const;
    Ref<MapCloundRender> GetFromPool();
    void Release(Ref<MapCloundRender> cloud);

    std::vector<Ref<MapCloundRender>> _pool;
    std::map<Cell, Ref<MapCloundRender>> _nowClounds;
};

/// A cloud that drifts across the view from left to right; over the island only its shadow is seen.
class FloatCloud final : public Component {
public:
    void Bind(Binder& bind) override;
    void Show(bool isShadow);
    Routine MoveRoutine();

    Ref<Sprite> cloud, shadow;
    std::vector<Picture> sprites;
    float speed = 1;
    float time = 1;
    std::function<void(Ref<FloatCloud>)> releaseEvent;
};

/// Sends drifting clouds across the camera's view at random intervals.
class FloatCloudManager final : public Component {
public:
    static inline Ref<FloatCloudManager> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void CalGroundSize();
    bool InIslandBand(float z) const { return z > _minZ - bottomPadding && z < _maxZ + topPadding; }

    Ref<Object> cloudPre;
    Vec2 interval{1, 2};
    Vec2 speedRang{1, 2};
    Vec2 disRang{3, 5};
    Vec3 offSet;
    Vec2 scaleWave{0.8f, 1.2f};
    float topPadding = 0, bottomPadding = 0;

private:
    void ShowCloud(Ref<FloatCloud> cloud);
    Ref<FloatCloud> GetFromPool();

    std::vector<Ref<FloatCloud>> _pool;
    double _nextTime = 0;
    bool _needCalGroundSize = true;
    float _maxZ = 0, _minZ = 0;
};

}  // namespace quintaro
