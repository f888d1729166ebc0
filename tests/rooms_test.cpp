#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>

#include "support/source_tree.h"

namespace quintaro {
namespace {

namespace fs = std::filesystem;

using Storeys = std::vector<std::vector<std::string>>;

/// The rooms of `src` from the bottom up. A room includes only itself and the rooms below it; board and level are one
/// storey and use each other.
const Storeys kStoreys{
    {"engine"}, {"core"}, {"toolkit"}, {"platform"}, {"board", "level"}, {"shell"}, {"screens"},
    {"map"},    {"shop"}, {"island"},  {"events"},   {"devtools"},       {"app"},
};

/// The rooms of `src/island` from the bottom up: its folders, and the files that lie in it directly by their names.
/// Drawing draws; the input's dispatch hands the pointer to the items and tools above it; panels sit on top.
const Storeys kIslandStoreys{
    {"island_view", "preview_switch", "friends_list"},
    {"camera"},
    {"drawing"},
    {"characters"},
    {"roles"},
    {"input"},
    {"items"},
    {"tools"},
    {"panels"},
};

std::map<std::string, int> StoreyOfEachRoom(const Storeys& storeys) {
    std::map<std::string, int> found;
    for (int storey = 0; storey < std::ssize(storeys); ++storey) {
        for (const std::string& room : storeys[storey]) found[room] = storey;
    }
    return found;
}

/// The room of a path below a folder: its first folder, or a file's name without its extension.
std::string RoomOf(const fs::path& relative) {
    const fs::path first = *relative.begin();
    return std::next(relative.begin()) == relative.end() ? first.stem().string() : first.string();
}

/// Checks every file below `folder`: each of its includes that starts with `prefix` and names a room of `storeys` must
/// come from a room on the same storey or above. Also checks that every room found has a storey and each storey a room;
/// with `filesAreRooms` the files that lie in `folder` directly are rooms too.
void ExpectIncludesRunDown(const fs::path& folder, const std::string& prefix, const Storeys& storeys,
                           bool filesAreRooms) {
    const std::map<std::string, int> rooms = StoreyOfEachRoom(storeys);
    const std::regex include("^#\\s*include\\s+\"" + prefix + R"(([^/"]+)(/|\.h"))");

    std::set<std::string> present, listed;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory() || filesAreRooms) present.insert(RoomOf(entry.path().filename()));
    }
    for (const auto& [room, storey] : rooms) listed.insert(room);
    EXPECT_EQ(present, listed) << "a room of " << folder.filename() << " has no storey here, or a storey no room";

    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = entry.path().lexically_relative(folder);
        const auto room = rooms.find(RoomOf(relative));
        if (room == rooms.end()) continue;
        std::ifstream file(entry.path());
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            ++number;
            std::smatch match;
            if (!line.starts_with("#") || !std::regex_search(line, match, include)) continue;
            const auto used = rooms.find(match[1]);
            if (used == rooms.end()) continue;
            EXPECT_LE(used->second, room->second) << relative.string() << ":" << number << " reaches up: " << line;
        }
    }
}

TEST(Rooms, EveryRoomHasItsStoreyAndIncludesOnlyWhatLiesBelow) {
    ExpectIncludesRunDown(SourceTree() / "src", "", kStoreys, false);
}

TEST(Rooms, TheIslandsRoomsIncludeOnlyWhatLiesBelow) {
    ExpectIncludesRunDown(SourceTree() / "src" / "island", "island/", kIslandStoreys, true);
}

}  // namespace
}  // namespace quintaro
