#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/motion/curve.h"
#include "engine/render/graphic.h"

namespace quintaro {

/// The island's body and the sea floor around it: a grid of vertices whose depth is fixed over ground and sinks with
/// the distance from the nearest ground cell along `seaDeptCure`, roughened by random waves. It is reshaped around
/// every painted or removed ground cell. Drawn in the water's colour at each vertex, from shallow to deep, lit by
/// the slope of the floor there, and blended across each quad, so that the sea changes smoothly from the shore.
class IslandMeshCreator final : public Graphic {
public:
    static inline Ref<IslandMeshCreator> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Draw(DrawList& list) const override;

    void CreateIslandMesh();
    void CreateMesh();
    /// Below the sea's surface; negative over ground.
    float GetDepth(int i, int j);
    void RefreshGroundNode(Cell cell);
    bool hasMesh() const { return !heights_.empty(); }
    /// The height of vertex (i, j).
    float HeightAt(int i, int j) const { return heights_[i + j * (colNum + 1)]; }
    int offX() const { return offX_; }
    int offY() const { return offY_; }

    Vec2 pivot{0.5f, 0.5f};
    Vec2 cellSize{1, 1};
    int rowNum = 10;
    int colNum = 20;
    bool autoCreate = false;
    float groundHeight = 0.2f;
    float seaDepth = 10;
    float depthWave = 1;
    float maxSeaFar = 10;
    float seaFarWave = 0.2f;
    Curve seaDeptCure;
    int mapWidth = 60;
    int mapHeight = 60;
    Cell mapOffSet{0, 0};
    Colour shallow{0.55f, 0.9f, 0.95f, 1};
    Colour deep{0.12f, 0.45f, 0.78f, 1};

private:
    class GroundCells;

    Cell GroundCellOf(int i, int j) const;
    float DepthAt(int i, int j, const GroundCells& ground);
    /// Whether quad (i, j) and the quads around it lie all at the ground's height, under the ground's tiles.
    bool Buried(int i, int j) const;
    /// How far vertex (i, j) has gone from the shallows to the deep water's colour, from 0 to 1.
    float DeepShareAt(int i, int j) const;
    /// The colour of the water at vertex (i, j), lit by the slope there.
    Colour ShadeAt(int i, int j) const;

    RandomSource _rd;
    int offX_ = 0, offY_ = 0;
    std::vector<float> heights_;
};

}  // namespace quintaro
