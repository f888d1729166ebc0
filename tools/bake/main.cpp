// Bakes the SVG sheets of assets/art into the atlases that the game draws from.
#include <fmt/core.h>

#include <string_view>

#include "atlas.h"

namespace {

using namespace quintaro::bake;

// This is also fmt's format string, so a literal brace in it would have to be doubled.
constexpr auto kUsage = R"(usage: quintaro-bake sheet OUT SHEET.svg        renders one sheet
       quintaro-bake atlas STEM RENDERED...     packs rendered sheets into an atlas
       quintaro-bake contact OUT.png SHEET.svg...  draws sheets side by side, to look at
)";

}  // namespace

int main(int argc, char** argv) try {
    // With fewer than three arguments the command stays empty and falls through to the usage text.
    const std::string_view command = argc >= 4 ? argv[1] : "";
    if (command != "sheet" && command != "atlas" && command != "contact") {
        fmt::print(stderr, kUsage);
        return 2;
    }
    // The pictures of all inputs share one list, which lets WriteAtlas notice a name used in two
    // sheets.
    std::vector<BakedPicture> pictures;
    for (int i = 3; i < argc; ++i) {
        for (auto& picture : command == "atlas" ? LoadPictures(argv[i]) : RenderSheet(argv[i]))
            pictures.push_back(std::move(picture));
    }
    if (command == "sheet") SavePictures(pictures, argv[2]);
    if (command == "atlas") WriteAtlas(pictures, argv[2]);
    if (command == "contact") WriteContactSheet(pictures, argv[2]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quintaro-bake: {}\n", error.what());
    return 1;
}
