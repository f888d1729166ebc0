#include "core/levels/playable.h"

#include <gtest/gtest.h>

#include "engine/io/resources.h"
#include "support/game.h"

namespace quintaro {
namespace {

// What refuses a downloaded level must take every level the game ships, of the map and of the events.
TEST(Playable, EveryLevelThatShipsCanBePlayed) {
    const Game game;
    const std::vector<std::string> files = Resources::List("LevelRes/Maps", ".txt");
    ASSERT_GT(files.size(), 1700u);
    for (const std::string& file : files) {
        const ParsedLevel parsed = ParseLevel(Resources::Read(file));
        if (!parsed.level) continue;  // the loading of every level is tested on its own
        EXPECT_EQ(WhyUnplayable(*parsed.level), "") << file;
    }
}

}  // namespace
}  // namespace quintaro
