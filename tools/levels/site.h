#pragma once

#include <fmt/format.h>

#include <functional>

#include "drawings.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "support/level_builder.h"

namespace quintaro::levels {

/// How demanding a layout is made, from 0 to this: more colours, more layers and larger goals.
inline constexpr int kMostPressure = 9;

/// What a mechanism needs a cell for. Each can be given out once.
enum Use : unsigned { kTop = 1, kFloor = 2, kWhole = kTop | kFloor };

/// A level being filled. It hands out cells in symmetric figures; when one is asked for that has no room, the site is
/// spoilt, and the answer is empty.
class Site {
public:
    Site(const Drawings& drawings, const Drawing& shape, int pressure, uint64_t seed);

    int Between(int least, int most) { return chance_.Range(least, most + 1); }
    template <class List>
    const auto& OneOf(const List& list) {
        return list[Between(0, SizeOf(list) - 1)];
    }
    int colourCount() const { return SizeOf(colours_); }
    /// The number of one of the level's colours.
    int Colour() { return Num(OneOf(colours_)); }
    /// The colour so many further on among the level's.
    int ColourAfter(int colour, int steps) const;
    /// From `least` without pressure to `most` under the greatest.
    int Scaled(int least, int most) const { return least + (most - least) * pressure_ / kMostPressure; }
    /// The layers that the pressure allows on that cell, up to `most`.
    int Layers(const Mark& mark, int most) const;

    bool Has(Cell cell) const { return OnBoard(cell) && isCell_[cell]; }
    /// The cells of a column, from the bottom.
    std::vector<Cell> Column(int x) const;
    bool IsFree(const std::vector<Cell>& cells, Use use) const;
    /// False, and nothing is taken, unless all are free.
    bool Take(const std::vector<Cell>& cells, Use use);
    /// The free cells of a pattern of that kind which fits nearly whole.
    Drawing TakePattern(const std::string& kind, Use use);
    /// The lower-left cells of up to `pairs` mirrored pairs of rectangles, between those rows.
    std::vector<Cell> TakeRectangles(int width, int height, int pairs, int lowest, int highest);
    /// A path of that kind and, where there is room, its mirror image.
    std::vector<Path> TakePaths(const std::string& kind);

    /// Adds to the goal of that kind.
    void Want(Collections kind, int need);
    int goalCount() const { return SizeOf(goals_); }
    template <class... Args>
    void Line(fmt::format_string<Args...> format, Args&&... args) {
        level.Line(fmt::format(format, std::forward<Args>(args)...));
    }

    void Spoil() { isSpoilt_ = true; }
    /// Everything found room, and enough is left to play in.
    bool IsSound() const;
    std::string Text() const;

    const Drawings& drawings;
    Level level;

private:
    RandomSource chance_;
    int pressure_;
    std::vector<M_ItemColor> colours_;
    Grid<bool> isCell_{kBoardSize, kBoardSize, false};
    Grid<unsigned> used_{kBoardSize, kBoardSize, 0};
    std::vector<std::pair<Collections, int>> goals_;
    bool isSpoilt_ = false;
};

/// The path as seen in a mirror, on a grid whose last column is `last`.
Path Mirrored(Path path, int last = kBoardSize - 1);

}  // namespace quintaro::levels
