#pragma once

#include <gmock/gmock.h>

#include "core/save/game_data.h"
#include "core/save/settings.h"
#include "core/util/wall_clock.h"
#include "engine/motion/animation.h"
#include "map/level_button.h"
#include "map/map_panels.h"
#include "map/maps_manager.h"
#include "support/game.h"
#include "toolkit/loading_curtain.h"

namespace quintaro {

/// The map of a player who has come as far as some level.
class MapTest : public testing::Test {
public:
    enum class News { None, LevelOpened };

    /// Opens the map in `game` for a player whose furthest level is `lastLevel`.
    static void ArriveIn(Game& game, int lastLevel, News news = News::None, bool dayDrawn = true) {
        ComeAsFarAs(game, lastLevel, news, dayDrawn);
        game.Open("MapSence");
    }

    /// Saves the state of a player whose furthest level is `lastLevel`, to be found on the way to the map.
    static void ComeAsFarAs(Game& game, int lastLevel, News news = News::None, bool dayDrawn = true) {
        game.StartServices();
        M_GameData::keys::LastLevel.Set(lastLevel);
        M_GameData::SetGameMapID(M_GameData::GetMapIdFromMapLevel(news == News::None ? lastLevel : lastLevel - 1));
        M_GameData::keys::IsOpenNewLevel.Set(news == News::LevelOpened);
        // The month's calendar is already running and the day's events were drawn: no notice or event popup covers the
        // map.
        M_GameData::SetMonthlyActivityCalendarRefreshTime(M_Functions::CurrentMonth());
        if (dayDrawn) M_GameData::SetRefreshActivityDay(M_Functions::GetTodaysDate());
        // A returning player: the island's first guide is behind them.
        if (!Prefs().Has("RepeatPutHouse")) M_GameData::SetRepeatPutHouse(M_GameData::kHouseGuideDone);
        if (!Prefs().Has("ShowFirstDialogKey")) Prefs().SetInt("ShowFirstDialogKey", 1);
    }

    /// Comes from the title to the map, past its curtain, as a returning player who has answered the privacy notice
    /// does; what the player has done is saved before (`ComeAsFarAs`).
    static void ComeFromTheTitle(Game& game) {
        M_GameData::SetIsPrivacyProvided(true);
        game.Start();
        game.PressWhenReady("Guest");
        ASSERT_TRUE(game.WaitUntil([] { return Scenes::Current() == "MapSence" && !LoadingManager::Instance; }, 10));
        game.Wait(2);
    }

    /// What covers the button of `level` at any moment of its beacon's beat, if anything does.
    static std::optional<std::string> NotSeenWholeThroughTheBeat(Game& game, int level) {
        constexpr double kLookEvery = 0.1;
        const Ref<Object> button = FindObject(fmt::format("Level{}", level));
        if (!button) return "it does not exist";
        const Ref<Animation> beat = button->Get<Animation>("Beacon");
        for (double into = 0; into < beat->ClipLength(beat->DefaultClip()); into += kLookEvery) {
            if (std::optional<std::string> what = game.NotSeenWhole(button))
                return fmt::format("{}, {:.1f} s into its beacon's beat", *what, beat->time);
            game.Wait(kLookEvery);
        }
        return std::nullopt;
    }

protected:
    void Arrive(int lastLevel, News news = News::None) { ArriveIn(game, lastLevel, news, dayDrawn); }

    /// Opens the map's box and pack of a waiting claim and, at the end of every frame, asks `wholeOrWaiting`, which
    /// checks that nothing is paid half and answers whether it is paid; then ends the game once it is. What is in
    /// memory at the end of a frame is what a kill would leave, so every frame is checked in one run.
    void KillOnceClaimed(const std::function<bool()>& wholeOrWaiting) {
        game.PressWhenReady("Box");
        game.PressWhenReady("Open");
        ASSERT_TRUE(game.WaitUntil(wholeOrWaiting, 10));
        game.Kill();
        EXPECT_TRUE(wholeOrWaiting());
    }

    /// Whether the day's events count as drawn already on arrival.
    bool dayDrawn = true;

    /// The map offers the VIP membership once a day on an arrival that shows nothing else; this marks it offered.
    static void HaveSeenTheDaysVipOffer() { M_GameData::SetShowVipTimeInDay(M_Functions::GetTodaysDate()); }

    static MapPanels& Panels() { return MapsManager::_inst->panels; }
    static Ref<Object> ButtonOf(int level) { return Panels().ButtonOf(level)->object(); }
    static std::string FrameOf(int level) {
        const Ref<Object> frame = ButtonOf(level)->Child("Frame");
        return frame->activeSelf() ? frame->Get<Image>()->picture.name() : "locked";
    }

    Game game;
};

}  // namespace quintaro
