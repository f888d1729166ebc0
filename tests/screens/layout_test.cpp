/*
 * Opens the game's screens one by one over a level crowded with events and measures how they are
 * laid out. The table kScreens pairs a way of opening each screen with the buttons it must show,
 * and Show() builds the level, the events and the screen in that order. One test runs the table
 * over three screen shapes for the buttons, the other over nine languages for the texts. Each case
 * has a Game of its own, so no screen inherits another's state.
 */
#include "level/boosters/booster_kinds.h"
#include "level/boosters/continue_offer.h"
#include "level/boosters/purchase_panel.h"
#include "level/hud/score_bar.h"
#include "screens/failed_popup.h"
#include "screens/gum_notice.h"
#include "screens/rating_popups.h"
#include "screens/start/start_popup.h"
#include "screens/won/victory_hero.h"
#include "shell/quit_level_popup.h"
#include "shell/title_popups.h"
#include "support/screens.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

using namespace M_GameData;

void Make(const std::string& path) {
    // Set before the screen is made, since a won screen takes its stars from the score bar.
    UIHeadManager::Instance->scoreBar.lightStar = 2;
    Instantiate(Template("LevelRes/" + path));
}

void MakeWon(const std::string& kind) {
    // The kind is the tail of the asset's name: "_Money" gives Screens/PopupCanvas_Victory_Money,
    // and an empty one the plain won screen. It is captured by value because the callback may run
    // after MakeWon has returned.
    Anim_Victory::Show().VictoryShow([kind] { Make("Screens/PopupCanvas_Victory" + kind); });
}

/// As many events as can crowd a screen.
void StartEvents() {
    setLastLevel(LastMove::kLevel);
    SetHasGiftAdsGuided(true);
    JoinStreak(1);
    SetActivityEnergyOneWinCurLv(2);
    StartDoubleSweet(2);
    RefreshLuckyEggs(M_Functions::GetTodaysDate());
    RefreshLilySale(M_Functions::GetTodaysDate());
    setHeart(2);
    // Marks a life as at stake, on top of the two that are left.
    setHeartUse(true);
}

struct ScreenCase {
    const char* name;
    std::function<void()> open;
    // Object names, not the words on the buttons, so the same list serves in any language.
    std::vector<const char*> buttons;
};

const ScreenCase kScreens[] = {
    {"privacy", [] { Popup_Privacy::Open({}); }, {"Accept", "Decline"}},
    {"sync", [] { Make("Shell/PopupSync"); }, {"Yes", "No"}},
    {"exit", [] { Make("Shell/ExitApp"); }, {"QuitButton", "PlayOn", "Button_Close"}},
    {"quit", [] { ExitLevelManager::Open(); }, {"QuitButton", "PlayOn", "Button_Close"}},
    {"start",
     [] { PopupManager::Open(LastMove::kLevel, BottomActivityType::Start); },
     {"Play", "Gift", "Button_Close"}},
    {"continue", BuyMovesManager::Open, {"BuyRevive", "Button_Close"}},
    {"boosters", [] { GetMoreTool::Open(M_Tool_Type::MagicCap, nullptr); }, {"Buy", "Button_Close"}},
    {"lives", OpenLivesOffer, {"RefillLives", "Button_Close"}},
    {"shop", OpenCoinShop, {"Buy_handful", "Button_Close"}},
    {"failed", PopupManager_Fail::Open, {"TryAgain", "AdsButton", "Button_Close"}},
    {"won", [] { MakeWon(""); }, {"Egg1", "Egg2", "Egg3"}},
    {"choices", [] { MakeWon("_Choices"); }, {"Buy1", "Next", "Quit", "Replay"}},
    {"money", [] { MakeWon("_Money"); }, {"Buy1", "Next", "Double"}},
    {"rating", [] { PopupManager_Fabulous::Open({}); }, {"Star1", "Star5", "Button_Close"}},
    {"comment", [] { PopupManager_Comment::Open(3, [](bool) {}); }, {"Send", "Button_Close"}},
    {"gum", PopupManager_TatagumTips::Open, {"Ok"}},
    {"wardrobe",
     [] { Instantiate(Template("LevelRes/Skins/SkinSystem")); },
     {"ArrowLeft", "ArrowRight", "Button_Close", "SkinTile(Clone)"}},
};

/// Opens the screen over a level, with every event running, and lets it come to rest.
void Show(Game& game, const ScreenCase& screen) {
    // The path spells out level 100, the number of LastMove::kLevel, and has to change along with
    // it.
    game.AddAsset("LevelRes/Maps/100.txt", LastMove::Text().WithChance().Text());
    game.StartServices();
    // The events are saved before the scene opens, so that the level and the screen over it both
    // find them running.
    StartEvents();
    setMapLevel(LastMove::kLevel);
    game.Open("LevelScene");
    game.Wait(2);
    screen.open();
    game.Wait(7);
}

TEST(ScreenLayouts, EveryButtonLiesWhollyOnTheScreenInEveryShape) {
    // The shapes are 9:16, 9:20 and 3:4, at one height.
    const GameOptions devices[] = {{.width = 405, .height = 720, .locale = "ja"},
                                   {.width = 324, .height = 720, .locale = "de"},
                                   {.width = 540, .height = 720, .locale = "ru"}};
    for (const GameOptions& device : devices) {
        for (const ScreenCase& screen : kScreens) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", screen.name, device.width, device.height));
            Game game(device);
            Show(game, screen);
            ExpectWhollyOnScreen(game, screen.buttons);
        }
    }
}

TEST(ScreenLayouts, EveryShownTextFitsWithoutShrinkingFarInEveryLanguage) {
    // The screen keeps one size here, so a text that fails to fit does so because of its language.
    for (const char* locale : {"en", "de", "fr", "es", "it", "ru", "ja", "zh_CN", "zh_TW"}) {
        for (const ScreenCase& screen : kScreens) {
            SCOPED_TRACE(fmt::format("{} in {}", screen.name, locale));
            Game game({.width = 540, .height = 960, .locale = locale});
            Show(game, screen);
            ExpectEveryShownTextReadable(game);
        }
    }
}

}  // namespace
}  // namespace quintaro
