#pragma once

#include <filesystem>
#include <vector>

#include "sheet.h"

namespace quintaro::bake {

/// Packs pictures into pages and writes "<stem>.index" with, for each page n, "<stem>.n.fine" and "<stem>.n.coarse"
/// (half the size): premultiplied ARGB words, compressed with LZF because that unpacks several times faster than PNG.
void WriteAtlas(const std::vector<BakedPicture>& pictures, const std::filesystem::path& stem);

/// A PNG of the pictures with their names, to look at.
void WriteContactSheet(const std::vector<BakedPicture>& pictures, const std::filesystem::path& file);

}  // namespace quintaro::bake
