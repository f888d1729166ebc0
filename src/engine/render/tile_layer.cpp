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
    tiles_ = static_cast<const TileLayer&>(other).tiles_;
}

void TileLayer::Set(Cell cell, int slot, Picture picture, bool mirrored) {
    if (slot < 0 || slot >= slots) Fail("tile slot {} of {}", slot, slots);
    if (!picture) {
        tiles_.erase({slot, cell});
    } else {
        tiles_[{slot, cell}] = {picture, mirrored};
    }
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
    const Vec2 scale = cellSize / unitsPerCell;
    const std::optional<Rect> seen = list.SeenPlaneBox();
    for (const auto& [key, tile] : tiles_) {
        const Vec2 flip(tile.mirrored ? -1 : 1, 1);
        const Affine placed = Affine::Of(BoxOf(key.cell).centre(), 0, scale * flip);
        if (seen && tile.picture) {
            Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            for (const Vec2& corner : DrawList::CornersOf(tile.picture.bounds())) {
                box = {glm::min(box.min, placed(corner)), glm::max(box.max, placed(corner))};
            }
            if (!box.Overlaps(*seen)) continue;
        }
        list.AddPicture(tile.picture, placed, paint);
    }
}

}  // namespace quintaro
