#pragma once

#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/grid.h"
#include "engine/render/graphic.h"

namespace quintaro {

/// A grid of pictures drawn by one component, one quad each: a tilemap. Cell (x, y) covers the square from
/// (x, y) × `cellSize` to (x + 1, y + 1) × `cellSize` in the object's x-y plane, moved by `offset` cells; each picture
/// is stretched over its square. A cell has `slots` places, drawn in slot order above the slots before. Fields:
/// "cellSize", "offset", "slots".
class TileLayer final : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Draw(DrawList& list) const override;
    void CopyLooksFrom(const Graphic& other) override;

    /// An empty picture clears the place. A slot outside 0..slots-1 throws.
    void Set(Cell cell, int slot, Picture picture, bool mirrored = false);
    Picture Get(Cell cell, int slot = 0) const;
    void ClearAll();
    int count() const { return static_cast<int>(tiles_.size()); }
    /// The square of a cell in the object's space.
    Rect BoxOf(Cell cell) const;

    Vec2 cellSize{1, 1};
    Vec2 offset;
    int slots = 1;
    float unitsPerCell = 100;

private:
    struct Key {
        int slot;
        Cell cell;
        auto operator<=>(const Key&) const = default;
    };
    struct Tile {
        Picture picture;
        bool mirrored = false;
    };
    /// The cells, lowest and highest, whose pictures may reach into `box` of the object's plane; none when all may.
    std::optional<std::pair<Cell, Cell>> CellsReaching(const Rect& box) const;

    using Entries = std::vector<std::pair<Key, Tile>>;
    /// What drawing needs of the tiles, made again at the first drawing after a change.
    struct Drawn {
        /// In the order of drawing, in one block of memory: a walk through the map's nodes every frame waited on
        /// memory at every tile.
        Entries tiles;
        /// How far the pictures reach from their centres, in their own units, at most.
        Vec2 reach{0};
        /// The columns that hold tiles.
        int leastX = std::numeric_limits<int>::max();
        int greatestX = std::numeric_limits<int>::lowest();
    };
    const Drawn& drawn() const;
    static Entries::const_iterator LowerBound(const Entries& tiles, const Key& key);

    std::map<Key, Tile> tiles_;
    mutable Drawn drawn_;
    mutable bool drawnStale_ = true;
};

}  // namespace quintaro
