#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bitmap.h"

namespace quintaro::bake {

/// Pixels a unit in the fine atlases: a little more than a screen 1080 pixels wide shows.
inline constexpr double kPixelsPerUnit = 0.75;

struct BakedPicture {
    std::string name;
    /// Left, top, width and height in units, as in the SVG.
    std::array<double, 4> viewBox{};
    /// Left, top, right and bottom border of a nine-slice, in units.
    std::array<double, 4> slice{};
    Bitmap bitmap;
};

/// Draws every symbol of a sheet in the house style. The sheet lies in a folder of the art folder.
std::vector<BakedPicture> RenderSheet(const std::filesystem::path& sheet);

/// Keeps a rendered sheet between the two steps of baking.
void SavePictures(const std::vector<BakedPicture>& pictures, const std::filesystem::path& file);
std::vector<BakedPicture> LoadPictures(const std::filesystem::path& file);

}  // namespace quintaro::bake
