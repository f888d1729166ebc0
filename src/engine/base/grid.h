#pragma once

#include <algorithm>
#include <compare>
#include <vector>

#include "engine/base/errors.h"

namespace quintaro {

/// A place on a grid: x is the column from the left, y the row from the bottom.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell o) const { return {x + o.x, y + o.y}; }
    constexpr Cell operator-(Cell o) const { return {x - o.x, y - o.y}; }
    constexpr Cell operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr Cell& operator+=(Cell o) { return *this = *this + o; }
    constexpr auto operator<=>(const Cell&) const = default;
};

/// A rectangle of values. Indexing outside it throws; iteration runs row by row from the bottom left.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, const T& value = T{})
        : width_(width), height_(height), values_(width * height, value) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool Contains(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_; }

    decltype(auto) operator[](Cell cell) { return values_[IndexOf(cell)]; }
    decltype(auto) operator[](Cell cell) const { return values_[IndexOf(cell)]; }
    /// The value at `cell`, or `outside` when the cell is not on the grid.
    T ValueOr(Cell cell, const T& outside = T{}) const { return Contains(cell) ? (*this)[cell] : outside; }
    void Fill(const T& value) { std::fill(values_.begin(), values_.end(), value); }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }
    bool operator==(const Grid&) const = default;

private:
    size_t IndexOf(Cell cell) const {
        if (!Contains(cell)) Fail("cell ({}, {}) is outside a grid of {} by {}", cell.x, cell.y, width_, height_);
        return cell.x + cell.y * width_;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> values_;
};

}  // namespace quintaro
