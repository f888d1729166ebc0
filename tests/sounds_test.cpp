#include <gtest/gtest.h>

#include <regex>

#include "core/sound/level_sounds.h"
#include "support/game.h"
#include "support/source_tree.h"

namespace quintaro {
namespace {

/// The names are separate constants, so the header's text is the only list of them.
std::vector<std::string> EventNames() {
    const std::string header = ReadFile(SourceTree() / "src/core/sound/audio_names.h").value();
    const std::regex quoted("\"(.+)\";");
    return {std::sregex_token_iterator(header.begin(), header.end(), quoted, 1), {}};
}

bool IsBaked(std::string_view event, int value) {
    return Resources::Exists(fmt::format("sounds/{}.{}.ogg", event, value));
}

TEST(SoundFiles, EveryEventHasItsSound) {
    Game game;
    const std::vector<std::string> names = EventNames();
    EXPECT_TRUE(Contains(names, M_AudioName::Glass_Break));
    for (const std::string& name : names) EXPECT_TRUE(Audio::HasEvent(name)) << name;
}

// A value without a file would quietly borrow its neighbour's.
TEST(SoundFiles, EveryValueOfAParameterHasASoundOfItsOwn) {
    using namespace M_AudioName;
    Game game;
    const std::vector<int> voices{1, 3, 12, 13, 14, 15};
    const std::map<std::string, std::vector<int>> values{
        {"Music", {0, 1}},
        {Combo, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {Explosion, {0, 1, 2, 3, 4}},
        {Clean, {0, 1, 2, 3}},
        {MultyItemCreate, {0, 1, 2}},
        {Exchange, {0, 1}},
        {Big_Bomb, {0, 1}},
        {ToolItem, {0, 2, 3}},
        {Skill_VioletBall, {0, 1}},
        {MapActiveFly, {0, 1}},
        {Voice_Judge, {1, 2}},
        {Voice_Skill_Show, voices},
        {Voice_Skill_Launch, voices},
        {Voice_Guide, voices},
        {Voice_VictoryTag, voices},
        {Voice_Lose, voices},
    };
    for (const auto& [event, used] : values) {
        for (int value : used) EXPECT_TRUE(IsBaked(event, value)) << event << " " << value;
    }
}

TEST(SoundFiles, AnUnknownEventIsACountedError) {
    Game game;
    LevelSounds::PlayAudio("Kazoo");
    EXPECT_EQ(Errors::Count(), 1);
    Errors::Reset();
}

}  // namespace
}  // namespace quintaro
