#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "level/boosters/continue_offer.h"
#include "map/map_test.h"
#include "platform/native/stand_in_sheet.h"
#include "support/play.h"
#include "support/screens.h"
#include "support/shot.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr int kWidth = 540, kHeight = 960;
/// The rim and the rounded corners of the sheet are left out of the comparison.
constexpr float kRimShare = 0.08f;
/// Channels further apart than this tell a different picture, not a rounding of the same one.
constexpr int kSameColourGap = 3;
/// Every second frame is looked at: a fade or a slide lasts many more.
constexpr int kLookEveryFrames = 2;

/// Whether the popup's words change what is drawn over the inside of the sheet's panel in this frame: a shot as it is,
/// against one with every text outside the sheet taken away.
std::optional<std::string> WordsShowThrough(Game& game, Ref<StandInSheet> sheet) {
    const Ref<Object> panel = sheet->object()->Find("Sheet");
    const float pixelsPerUnit = Screen::PixelsPerUnit();
    const Vec2 centre = Game::PixelOf(panel);
    const Vec2 half = panel->size() * pixelsPerUnit * (0.5f - kRimShare);
    const int left = std::max(0, int(centre.x - half.x)), right = std::min(kWidth, int(centre.x + half.x));
    const int top = std::max(0, int(centre.y - half.y)), bottom = std::min(kHeight, int(centre.y + half.y));
    if (left >= right || top >= bottom) return std::nullopt;

    const Shot drawn = TakeShot(game);
    std::vector<std::pair<Ref<Object>, float>> hidden;
    for (const Ref<Text>& text : game.ShownTexts()) {
        bool onTheSheet = false;
        for (Ref<Object> above = text->object(); above; above = above->parent()) onTheSheet |= above == sheet->object();
        if (onTheSheet) continue;
        hidden.emplace_back(text->object(), text->object()->alpha);
        text->object()->alpha = 0;
    }
    const Shot without = TakeShot(game);
    for (const auto& [object, alpha] : hidden) object->alpha = alpha;

    int differing = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            differing += LargestChannelGap(drawn.at(x, y), without.at(x, y)) > kSameColourGap;
    }
    if (differing == 0) return std::nullopt;
    return fmt::format("{} pixels inside the sheet show the words under it", differing);
}

/// Taps the video button and looks at every frame of the sheet, from its coming up to its going away.
void ExpectAnOpaqueSheet(Game& game, std::string_view videoButton, std::string_view popup) {
    game.PressWhenReady(videoButton);
    std::vector<std::string> faults;
    int frames = 0;
    game.WatchFrames([&] {
        const Ref<StandInSheet> sheet = FindComponent<StandInSheet>();
        if (!sheet || ++frames % kLookEveryFrames != 0) return;
        if (std::optional<std::string> fault = WordsShowThrough(game, sheet))
            faults.push_back(fmt::format("frame {}: {}", frames, *fault));
    });
    EXPECT_TRUE(game.WaitUntil([&] { return frames > 0 && !FindComponent<StandInSheet>(); }, 6)) << popup;
    game.WatchFrames({});
    EXPECT_GT(frames, 60) << popup << ": the sheet was not played";
    EXPECT_TRUE(faults.empty()) << popup << ", " << faults.size() << " frames, first " << faults.front();
}

/// The sheet of the simulated video is opaque over every popup that offers a video: on the map, over a popup, and in
/// a level.
TEST(VideoSheet, HidesThePopupUnderItFromItsFirstFrameToItsLast) {
    {
        Game game({.width = kWidth, .height = kHeight});
        game.StartServices();
        AnswerVideos(StandIn::Answer::Ask);
        State().CanDailyBonusShow = true;
        MapTest::ArriveIn(game, 10);
        game.PressWhenReady("Claim");
        game.Wait(1.5);
        ExpectAnOpaqueSheet(game, "Video", "the daily bonus");
    }
    {
        Game game({.width = kWidth, .height = kHeight});
        MapTest::ArriveIn(game, 10);
        AnswerVideos(StandIn::Answer::Ask);
        setHeart(2);
        game.PressWhenReady("Heart");
        game.Wait(1.5);
        ExpectAnOpaqueSheet(game, "AdsButton", "the lives offer");
    }
    {
        Play play(Level(), {.width = kWidth, .height = kHeight});
        AnswerVideos(StandIn::Answer::Ask);
        play.level().StepLeft = 1;
        play.PassTurn();
        play.WaitUntil([] { return static_cast<bool>(BuyMovesManager::Instance); });
        play.Wait(1.5f);
        ExpectAnOpaqueSheet(play.game(), "Button_Ads", "Keep Going?");
    }
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace quintaro
