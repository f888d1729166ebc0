#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "support/source_tree.h"

namespace quintaro {
namespace {

namespace fs = std::filesystem;

/// The rooms of `src` from the bottom up. A room includes only itself and the rooms below it; board and level are one
/// storey and use each other.
const std::vector<std::vector<std::string>> kStoreys{
    {"engine"}, {"core"}, {"toolkit"}, {"platform"}, {"board", "level"}, {"shell"}, {"screens"},
    {"map"},    {"shop"}, {"island"},  {"events"},   {"devtools"},       {"app"},
};

std::map<std::string, int> StoreyOfEachRoom() {
    std::map<std::string, int> storeys;
    for (int storey = 0; storey < std::ssize(kStoreys); ++storey) {
        for (const std::string& room : kStoreys[storey]) storeys[room] = storey;
    }
    return storeys;
}

TEST(Rooms, EveryRoomHasItsStoreyAndIncludesOnlyWhatLiesBelow) {
    const fs::path src = SourceTree() / "src";
    const std::map<std::string, int> storeys = StoreyOfEachRoom();
    const std::regex include(R"(^#\s*include\s+"([^/"]+)/)");

    std::set<std::string> rooms;
    for (const fs::directory_entry& entry : fs::directory_iterator(src)) {
        if (entry.is_directory()) rooms.insert(entry.path().filename());
    }
    std::set<std::string> listed;
    for (const auto& [room, storey] : storeys) listed.insert(room);
    EXPECT_EQ(rooms, listed) << "a room of src has no storey here, or a storey no room";

    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        const fs::path relative = entry.path().lexically_relative(src);
        const auto room = storeys.find(relative.begin()->string());
        if (!entry.is_regular_file() || room == storeys.end()) continue;
        std::ifstream file(entry.path());
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            ++number;
            std::smatch match;
            if (!line.starts_with("#") || !std::regex_search(line, match, include)) continue;
            const auto used = storeys.find(match[1]);
            if (used == storeys.end()) continue;
            EXPECT_LE(used->second, room->second) << relative.string() << ":" << number << " reaches up: " << line;
        }
    }
}

}  // namespace
}  // namespace quintaro
