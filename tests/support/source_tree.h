#pragma once

#include <filesystem>

namespace quintaro {

/// The project's own folder, which holds `src` and `assets`; the build reaches it through its link to the assets.
std::filesystem::path SourceTree();

}  // namespace quintaro
