#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <functional>
#include <regex>

#include "events/kinds/event_kind.h"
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

/// The rooms that were there before the timed events. A kind fills their slots through `LevelEvents()` and the hooks of
/// `EventKind`; none of them names one.
const std::vector<fs::path> kRoomsBeforeTheEvents{"screens", "shell", "map",        "shop",
                                                  "level",   "board", "core/tasks", "toolkit"};

/// A kind's registered name, the name of its map button, the top bar's slot that its flights land on and the other
/// names that the code gives kinds, in lower case.
/// Ice, Pearl and Solo are left out: they also name the board's pieces and its falls.
std::vector<std::string> KindNames() {
    std::vector<std::string> names{"valentine",  "lily",         "richman",      "challenge", "fertiliser",
                                   "fertilizer", "double sweet", "double_sweet", "lucky_egg", "delicious",
                                   "candy_boom", "candy boom",   "lucky egg",    "watering",  "joker"};
    const auto add = [&names](std::string_view name) {
        std::string lower(name);
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!lower.empty() && std::ranges::find(names, lower) == names.end()) names.push_back(lower);
    };
    for (const std::string_view name : EventKindNames()) {
        if (name == "Ice" || name == "Pearl" || name == "Solo") continue;
        add(name);
        const EventKind& kind = *FindEventKind(name);
        if (kind.button) add(ButtonName(ButtonTypeOf(KindNamed(name))));
        if (kind.flight) add(kind.flight);
    }
    return names;
}

/// The counters of a level that carry a kind's name, which form saved keys: what the level counts for the kind.
const std::array<std::string_view, 2> kSavedCounters{"Collect_Watering", "Collect_Fertilizer"};

TEST(Rooms, NoRoomFromBeforeTheEventsNamesAKindButTheArrivalChainsOrder) {
    const std::vector<std::string> kinds = KindNames();
    for (const fs::path& room : kRoomsBeforeTheEvents) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceTree() / "src" / room)) {
            if (!entry.is_regular_file()) continue;
            const bool isArrivalChain = entry.path().filename() == "arrival_chain.h";
            std::ifstream file(entry.path());
            bool inChainOrder = false;
            int number = 0;
            for (std::string line; std::getline(file, line);) {
                ++number;
                // The steps of the arrival chain are the game's own order of popups, named after what closed.
                if (isArrivalChain && line.starts_with("enum class ArrivalStep")) inChainOrder = true;
                if (inChainOrder) {
                    inChainOrder = !line.starts_with("};");
                    continue;
                }
                std::string checked = line;
                for (const std::string_view counter : kSavedCounters) {
                    for (auto at = checked.find(counter); at != std::string::npos; at = checked.find(counter)) {
                        checked.erase(at, counter.size());
                    }
                }
                std::ranges::transform(checked, checked.begin(), [](unsigned char c) { return std::tolower(c); });
                const auto named = std::ranges::find_if(
                    kinds, [&](const std::string& kind) { return checked.find(kind) != std::string::npos; });
                EXPECT_EQ(named, kinds.end())
                    << (room / entry.path().lexically_relative(SourceTree() / "src" / room)).string() << ":" << number
                    << " names a kind: " << line;
            }
        }
    }
}

}  // namespace
}  // namespace quintaro
