/*
 * Keeps tiles in a map sorted by slot and then cell, and draws them from a flat copy in the same
 * order. Whatever changes the map must set `drawnStale_`; drawn() then rebuilds the copy, with the
 * reach and column limits, when it is next needed. Draw turns the visible box into a range of
 * cells through CellsReaching and finds each column's tiles by binary search.
 */
#include "engine/render/tile_layer.h"

#include <limits>

#include "engine/render/draw_list.h"

namespace quintaro {

REGISTER_COMPONENT(TileLayer);

void TileLayer::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("cellSize", cellSize);
    bind.Field("offset", offset);
    bind.Field("slots", slots);
    bind.Field("unitsPerCell", unitsPerCell);
}

void TileLayer::CopyLooksFrom(const Graphic& other) {
    // The tiles are not bound as fields, so they are copied here; `other` must be a TileLayer.
    tiles_ = static_cast<const TileLayer&>(other).tiles_;
    drawnStale_ = true;
}

void TileLayer::Set(Cell cell, int slot, Picture picture, bool mirrored) {
    if (slot < 0 || slot >= slots) Fail("tile slot {} of {}", slot, slots);
    drawnStale_ = true;
    if (!picture) {
        tiles_.erase({slot, cell});
    } else {
        tiles_[{slot, cell}] = {picture, mirrored};
    }
}

void TileLayer::ClearAll() {
    tiles_.clear();
    drawnStale_ = true;
}

const TileLayer::Drawn& TileLayer::drawn() const {
    if (!std::exchange(drawnStale_, false)) return drawn_;
    // Assigning the whole struct also puts the reach and the column limits back to their starting
    // values, so nothing of removed tiles lingers.
    drawn_ = {.tiles = {tiles_.begin(), tiles_.end()}};
    for (const auto& [key, tile] : drawn_.tiles) {
        const Rect bounds = tile.picture.bounds();
        // The larger distance of the two sides counts, which covers mirrored pictures too: bounds
        // from -20 to 60 give a reach of 60 both ways.
        drawn_.reach = glm::max(drawn_.reach, glm::max(glm::abs(bounds.min), glm::abs(bounds.max)));
        drawn_.leastX = std::min(drawn_.leastX, key.cell.x);
        drawn_.greatestX = std::max(drawn_.greatestX, key.cell.x);
    }
    return drawn_;
}

TileLayer::Entries::const_iterator TileLayer::LowerBound(const Entries& tiles, const Key& key) {
    return std::ranges::lower_bound(tiles, key, {}, [](const auto& entry) { return entry.first; });
}

Picture TileLayer::Get(Cell cell, int slot) const {
    const auto tile = tiles_.find({slot, cell});
    return tile == tiles_.end() ? Picture() : tile->second.picture;
}

Rect TileLayer::BoxOf(Cell cell) const {
    const Vec2 min = (Vec2(cell.x, cell.y) + offset) * cellSize;
    return {min, min + cellSize};
}

void TileLayer::Draw(DrawList& list) const {
    const Paint paint{colour, brightness, additive};
    // With a cell size of 1 and 100 units to a cell the scale is 0.01, so a picture 100 units wide
    // fills its cell.
    const Vec2 scale = cellSize / unitsPerCell;
    const std::optional<Rect> seen = list.SeenPlaneBox();
    const auto draw = [&](Cell cell, const Tile& tile) {
        const Vec2 flip(tile.mirrored ? -1 : 1, 1);
        const Affine placed = Affine::Of(BoxOf(cell).centre(), 0, scale * flip);
        if (seen && tile.picture) {
            // The box starts inside out, so the first corner sets both ends. Going through the
            // corners keeps min below max when mirroring swaps left and right.
            Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            for (const Vec2& corner : DrawList::CornersOf(tile.picture.bounds())) {
                box = {glm::min(box.min, placed(corner)), glm::max(box.max, placed(corner))};
            }
            if (!box.Overlaps(*seen)) return;
        }
        list.AddPicture(tile.picture, placed, paint);
    };
    const Entries& tiles = drawn().tiles;
    const std::optional<std::pair<Cell, Cell>> range = seen ? CellsReaching(*seen) : std::nullopt;
    if (!range) {
        for (const auto& [key, tile] : tiles) draw(key.cell, tile);
        return;
    }
    // A large map shows a part of itself: only the columns and rows that reach into it are looked at, in the order
    // of the whole list.
    const auto [first, last] = *range;
    // A range is given only when there are tiles, so front and back exist. The sorted order makes
    // them the lowest and highest slot.
    for (int slot = tiles.front().first.slot; slot <= tiles.back().first.slot; ++slot) {
        for (int x = first.x; x <= last.x; ++x) {
            for (auto tile = LowerBound(tiles, {slot, {x, first.y}});
                 tile != tiles.end() && tile->first.slot == slot && tile->first.cell.x == x &&
                 tile->first.cell.y <= last.y;
                 ++tile) {
                draw(tile->first.cell, tile->second);
            }
        }
    }
}

std::optional<std::pair<Cell, Cell>> TileLayer::CellsReaching(const Rect& box) const {
    const Drawn& drawn = this->drawn();
    if (drawn.tiles.empty() || cellSize.x <= 0 || cellSize.y <= 0) return std::nullopt;
    // A tile's picture reaches this far from its cell's centre.
    const Vec2 reach = drawn.reach * glm::abs(cellSize / unitsPerCell);
    // A cell's centre is at (cell + offset + 0.5) × cellSize, solved here for the cell. With size
    // 1, no offset and a reach of 0.5, a box starting at 10 gives 9: that cell's centre is 9.5 and
    // its picture just reaches 10.
    const Vec2 low = (box.min - reach) / cellSize - offset - 0.5f, high = (box.max + reach) / cellSize - offset - 0.5f;
    constexpr float kFarthest = 1e6f;
    // Checked before the casts, since converting a float beyond the range of an int is undefined.
    // Written as a negated test so that NaN also falls back to drawing everything.
    if (!(glm::all(glm::greaterThan(low, Vec2(-kFarthest))) && glm::all(glm::lessThan(high, Vec2(kFarthest)))))
        return std::nullopt;
    // Rounding outwards may take in a cell too many, which Draw's own box test drops. Columns are
    // limited to those in use because Draw searches once for each; empty rows cost it nothing.
    const Cell first{std::max(static_cast<int>(std::floor(low.x)), drawn.leastX), static_cast<int>(std::floor(low.y))};
    const Cell last{std::min(static_cast<int>(std::ceil(high.x)), drawn.greatestX),
                    static_cast<int>(std::ceil(high.y))};
    return std::pair(first, last);
}

}  // namespace quintaro
