/*
 * Finds room under ice by trial. `LayKeys` starts each attempt with all the ice free, keeps the
 * attempt that placed the most keys and stops as soon as one places them all. The first quarter of
 * the attempts scatters keys at random, and the rest pack them in a fixed order of cells.
 * `FreeIce` holds the free cells twice, as a list to shuffle and as a grid to test blocks against,
 * and `Take` keeps the two in step.
 */
#include "level/rules/ice_finds.h"

#include <algorithm>

#include "board/model/geometry.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace quintaro {
namespace {

constexpr int kMostAttempts = 400;

/// A rectangle of cells, by its lower-left one.
struct Block {
    Cell corner;
    int width;
    int height;
};

/// The ice that nothing lies under yet.
class FreeIce {
public:
    explicit FreeIce(const std::vector<Cell>& cells) : cells_(cells) {
        for (Cell cell : cells) isFree_[cell] = true;
    }

    bool Holds(Block block) const {
        for (int y = 0; y < block.height; ++y) {
            for (int x = 0; x < block.width; ++x) {
                // A block tried around an edge cell may reach off the grid, so the lookup has to
                // be one that allows for missing cells.
                if (!isFree_.ValueOr(block.corner + Cell{x, y})) return false;
            }
        }
        return true;
    }

    KeyPlace Take(Block block, bool isSmall, int quarterTurns) {
        // A block two wide and one high at (2, 3) has its centre at (2.5, 3). Quarter turns 0 to 3
        // become -90, 0, 90 and 180 degrees, so odd turns stand upright and even ones lie.
        KeyPlace key{isSmall, ToVec2(block.corner) + Vec2(block.width - 1, block.height - 1) / 2.0f,
                     static_cast<float>(quarterTurns * 90 - 90),
                     CellsOfRectangle(block.corner, block.width, block.height)};
        for (Cell cell : key.cells) {
            isFree_[cell] = false;
            std::erase(cells_, cell);
        }
        return key;
    }

    /// A new list, so that a cell at which one thing does not fit stays free for the next.
    std::vector<Cell> Shuffled() const {
        std::vector<Cell> cells = cells_;
        Random::Rules().Shuffle(cells);
        return cells;
    }

private:
    std::vector<Cell> cells_;
    Grid<char> isFree_{kBoardSize, kBoardSize, false};
};

std::optional<KeyPlace> TrySmallKey(FreeIce& ice, Cell cell, int draw) {
    // Towards the left, the top, the right and the bottom.
    const Block blocks[] = {{cell + Cell{-1, 0}, 2, 1}, {cell, 1, 2}, {cell, 2, 1}, {cell + Cell{0, -1}, 1, 2}};
    // Starts after the drawn way and goes round once: a draw of 2 tries 3, 0, 1 and 2. The index
    // doubles as the quarter turns, so the order of `blocks` must keep lying ones at even places.
    for (int i = 1; i <= 4; ++i) {
        const int way = (draw + i) % 4;
        if (ice.Holds(blocks[way])) return ice.Take(blocks[way], true, way);
    }
    return std::nullopt;
}

// The offsets cover all six blocks of the drawn orientation that contain the cell; the other
// orientation is not tried here. Adding 1 to the draw makes the turns fit the block: a draw of 1
// lies and gives 2 turns, or 90 degrees.
std::optional<KeyPlace> TryBigKey(FreeIce& ice, Cell cell, int draw) {
    const bool lies = draw % 2 == 1;
    for (int along = -2; along <= 0; ++along) {
        for (int across = -1; across <= 0; ++across) {
            const Block block =
                lies ? Block{cell + Cell{along, across}, 3, 2} : Block{cell + Cell{across, along}, 2, 3};
            if (ice.Holds(block)) return ice.Take(block, false, (draw + 1) % 4);
        }
    }
    return std::nullopt;
}

std::optional<KeyPlace> CreateAKey(FreeIce& ice, bool isSmall) {
    for (Cell cell : ice.Shuffled()) {
        const int draw = Random::Range(0, 4);
        if (auto key = isSmall ? TrySmallKey(ice, cell, draw) : TryBigKey(ice, cell, draw)) return key;
    }
    return std::nullopt;
}

/// Where keys scattered at random leave gaps, packing them from one corner on still finds room.
std::optional<KeyPlace> PackAKey(FreeIce& ice, bool isSmall) {
    const int length = isSmall ? 2 : 3;
    const int draw = Random::Range(0, 4);
    for (Cell cell : kCellsByRow) {
        // Neighbouring turns differ in being odd or even, so each corner is tried both upright and
        // lying, in random order.
        for (int turns : {draw, (draw + 1) % 4}) {
            const Block block = turns % 2 == 1 ? Block{cell, length - 1, length} : Block{cell, length, length - 1};
            if (ice.Holds(block)) return ice.Take(block, isSmall, turns);
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<KeyPlace> LayKeys(const std::vector<Cell>& ice, int big, int small) {
    std::vector<KeyPlace> best;
    for (int attempt = 0; attempt < kMostAttempts && SizeOf(best) < big + small; ++attempt) {
        const auto place = attempt < kMostAttempts / 4 ? CreateAKey : PackAKey;
        FreeIce free(ice);
        std::vector<KeyPlace> keys;
        for (int i = 0; i < big + small; ++i) {
            // Big keys go first, while the ice is least broken up. A key that finds no place is
            // skipped, and the ones after it are still tried. With no keys wanted the loop around
            // this never runs and the result is empty.
            if (auto key = place(free, i >= big)) keys.push_back(std::move(*key));
        }
        if (keys.size() > best.size()) best = std::move(keys);
    }
    return best;
}

std::optional<Cell> FindSunPos(const std::vector<Cell>& ice) {
    const FreeIce free(ice);
    for (Cell cell : free.Shuffled()) {
        // These are the four two-by-two blocks that contain the cell, each given by its lower-left
        // corner.
        for (Cell offset : {Cell{0, 0}, Cell{0, -1}, Cell{-1, 0}, Cell{-1, -1}}) {
            if (free.Holds({cell + offset, 2, 2})) return cell + offset;
        }
    }
    return std::nullopt;
}

}  // namespace quintaro
