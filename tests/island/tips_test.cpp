#include <fmt/format.h>

#include "core/text/language_util.h"
#include "engine/render/camera.h"
#include "island/characters/roles_manager.h"
#include "island/panels/tiles_panel.h"
#include "island/panels/tool_canvas.h"
#include "island/tools/brush.h"
#include "island/tools/tile_brushes.h"
#include "island_fixture.h"

namespace quintaro {
namespace {

/// The least height, in window pixels, of a line of a tip's words that a player reads without leaning in.
constexpr float kLeastLinePixels = 14;

/// The refusals of the editors, where the island meets the sides of a small window.
class IslandTips : public IslandTest {
protected:
    void SetUp() override {
        Arrive(45);
        CloseGreetings();
    }
    void TearDown() override { LanguageUtil::instance().SetLanguageType(LanguageType::English); }

    /// The tip shown now stands whole in the window, under nothing that the screen draws over the island, in words
    /// large enough to read.
    void ExpectTipFits(std::string_view place) {
        game.Wait(0.3f);  // the tip has popped up to its size
        const std::vector<Ref<WordTipShow>> shown = ShownWordTips();
        ASSERT_EQ(shown.size(), 1u) << place;
        const Ref<WordTipShow> tip = shown.front();
        bool cut = false;
        const std::optional<Rect> box = Game::DrawnBox(tip->object(), &cut);
        ASSERT_TRUE(box) << place;
        EXPECT_FALSE(cut) << place << ": the tip runs past the window's edge";
        const std::optional<Rect> tools = Game::DrawnBox(MapToolCanvas::instance->object()->Find("Tools"));
        ASSERT_TRUE(tools);
        EXPECT_FALSE(box->Overlaps(*tools)) << place << ": the tip lies under the tool column";
        EXPECT_EQ(game.NotSeenWhole(tip->object()), std::nullopt) << place << ": " << tip->msgTxt->text();
        const Ref<Text> words = tip->msgTxt;
        EXPECT_TRUE(IsReadable(*words)) << place;
        const std::optional<Rect> drawn = Game::DrawnBox(words->object());
        ASSERT_TRUE(drawn) << place;
        const float linePixels = drawn->size().y * Screen::PixelsPerUnit() / SizeOf(words->Lines());
        EXPECT_GE(linePixels, kLeastLinePixels) << place << ": " << words->text();
        EXPECT_TRUE(box->Contains(drawn->min) && box->Contains(drawn->max)) << place;
        const std::optional<Rect> back = Game::DrawnBox(tip->bg);
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->Contains(drawn->min) && back->Contains(drawn->max))
            << place << ": words off their plate: " << words->text();
    }

    /// The same, for the one tip that shows, which says the refusal of `key`; then it goes.
    void ExpectRefusal(std::string_view place, const char* key) {
        ExpectTipFits(place);
        const std::vector<Ref<WordTipShow>> shown = ShownWordTips();
        if (shown.size() == 1) {
            EXPECT_EQ(shown.front()->msgTxt->text(), StringExtend::LocalLanguage(key)) << place;
        }
        game.Wait(1.5f);
    }
};

TEST_F(IslandTips, ARefusalFitsTheWindowClearOfTheToolsInEveryLanguageAndTakesThePlaceOfTheOneShowing) {
    // Roads at the island's left and right ends. A drag of the eraser from bare ground over them takes the ground
    // and is refused at each road's cell.
    constexpr int kRow = 38;
    for (const int x : {25, 26, 27, 33, 34, 35}) BHMapDao::SetRoad({x, kRow}, "gravel_path", 4);
    MapRoadManager::Instance->RefreshAll();
    const auto dragOverTheRoads = [&](int fromX, int toX) {
        BHMapDao::SetGround({fromX, kRow}, "meadow", 0);
        MapGroundManager::Instance->RefreshAll();
        DragCells({fromX, kRow}, {toX, kRow}, 30);
    };
    EnterBuildMode();
    const Ref<QuikDelItemBtt> eraser = MapToolCanvas::instance->mDelBtn;
    TapShown(eraser->object()->Find("Off"));
    ASSERT_TRUE(eraser->active());
    for (const Vec2& window : {Vec2(540, 960), Vec2(720, 960)}) {
        Screen::SetWindowPixels(window);
        game.Wait(0.5f);
        for (const LanguageType language : EnumValues<LanguageType>()) {
            LanguageUtil::instance().SetLanguageType(language);
            for (const auto& [fromX, toX] : {std::pair(24, 27), std::pair(36, 33)}) {
                const std::string place =
                    fmt::format("{} at {}x{}, from x {}", EnumName(language), window.x, window.y, fromX);
                dragOverTheRoads(fromX, toX);
                ExpectRefusal(place, LanguageConstKey::CANT_DEL_GROUND);
            }
        }
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(IslandTips, ACharacterRefusedOnTheSeaUnderTheTopBarSaysSoClearOfItsCountersAndButtonInEveryLanguage) {
    EnterBuildMode();
    game.Press("Tab0");
    game.Wait(0.5f);
    const auto character = std::ranges::find_if(MTTilesPanel::instance->shown(), [](const Ref<MapTileBtt>& card) {
        return card->item()->type == MapTileType::Role && !card->isLock();
    });
    ASSERT_NE(character, MTTilesPanel::instance->shown().end());
    TapShown((*character)->object());
    ASSERT_FALSE(MapRolesManager::instance()->rolePre.empty());
    // Taps on the sea just below the counters at the left and below the button that leaves build mode.
    struct Window {
        Vec2 size;
        std::vector<Vec2> taps;
    };
    for (const Window& window :
         {Window{{540, 960}, {{30, 200}, {400, 230}}}, Window{{720, 960}, {{60, 215}, {560, 240}}}}) {
        Screen::SetWindowPixels(window.size);
        game.Wait(0.5f);
        for (const LanguageType language : EnumValues<LanguageType>()) {
            LanguageUtil::instance().SetLanguageType(language);
            for (const Vec2& tap : window.taps) {
                const std::string place = fmt::format("{} at {}x{}, a tap at ({}, {})", EnumName(language),
                                                      window.size.x, window.size.y, tap.x, tap.y);
                game.Tap(tap);
                ExpectRefusal(place, LanguageConstKey::CANT_PUT_ROLE);
            }
        }
    }
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace quintaro
