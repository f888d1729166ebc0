#pragma once

#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "core/util/functions.h"
#include "level/rules/level_ending.h"
#include "platform/native/sdk_agent.h"
#include "platform/native/stand_in.h"
#include "support/play.h"

namespace quintaro {

/// Puts a map with nothing but its menu in place of the real one, whose own popups would get in the way.
inline void UseBareMap(Game& game) {
    game.AddAsset("Scenes/MapSence.json", R"({"children": [{"extends": "LevelRes/Shell/MapMenu"}]})");
}

/// Each of the buttons is shown and lies wholly on the screen.
inline void ExpectWhollyOnScreen(Game& game, const std::vector<const char*>& buttons) {
    const Rect view{-Screen::ViewSize() / 2.0f, Screen::ViewSize() / 2.0f};
    for (const char* name : buttons) {
        const auto button = game.FindButton(name);
        ASSERT_TRUE(button) << name;
        const Rect box = button->object->worldRect();
        EXPECT_EQ(view.Intersection(box), box) << name;
    }
}

/// Every text on the screen fits its box without shrinking far.
inline void ExpectEveryShownTextReadable(Game& game) {
    for (const Ref<Text> text : game.ShownTexts())
        EXPECT_TRUE(IsReadable(*text)) << text->text() << " at " << text->FittedSize() / text->fontSize;
}

inline bool ArrivesAt(Game& game, std::string_view scene) {
    return game.WaitUntil([&] { return Scenes::Current() == scene; }, 10);
}

inline bool Offers(Game& game, std::string_view button) {
    return game.WaitUntil([&] { return game.FindButton(button).has_value(); }, 15);
}

inline void AnswerVideos(StandIn::Answer answer) {
    LF_SDKAgent::Instance().InitSDK();
    StandIn::Instance().script.video = answer;
}

/// A level of one move, which `Win` or `Lose` makes.
class LastMove : public Play {
public:
    static constexpr int kLevel = 100;

    explicit LastMove(std::function<void()> before = {}, const Level& level = Text())
        : Play(level, {.number = kLevel, .before = std::move(before)}) {
        UseBareMap(game());
    }

    /// The winning swap is worth every star, unless the caller sets others.
    static Level Text() { return Level().Goal(Red, 3).Moves(1).Stars(1, 2, 3).Pieces({". . R", "R R ."}); }

    void Win() { Swap({2, 1}, {2, 0}); }
    /// Straight to the failed popup, as after the last continue.
    void Lose() {
        level().ending.ReviveTime = M_Functions::MaxReviveTime;
        PassTurn();
    }
};

/// Starts the event of wins in a row, with so many behind the player.
inline void JoinStreak(int wins) {
    M_GameData::SetActivityEnergyIndex(static_cast<int>(ActivityEnergyName::OneWin));
    M_GameData::SetIsInActivityEnergy(true);
    M_GameData::SetActivityEnergyEndTimeStamp(M_Functions::GetTimeStampToInt64() + kSecondsPerDay);
    M_GameData::SetActivityEnergyOneWinBefLv(wins);
}

inline void StartDoubleSweet(int stage) {
    M_GameData::SetDoubleSweetMonthStartTime(M_Functions::CurrentMonth());
    M_GameData::SetDoubleSweetMonthEndTime(M_Functions::CurrentMonth() + 1);
    M_GameData::SetDoubleSweetStage(stage);
}

}  // namespace quintaro
