#include "support/player.h"

#include "board/engine/game_play.h"
#include "core/save/lives.h"
#include "core/save/progress.h"
#include "level/rules/level_guide.h"
#include "level/rules/level_manager.h"
#include "support/game.h"
#include "toolkit/loading_curtain.h"

namespace quintaro {
namespace {

constexpr int kMostLooks = 120;
constexpr double kSecondsBetweenLooks = 0.7;

/// The buttons that lead on, the best first.
constexpr std::string_view kWaysOn[] = {"StoreCancel", "VideoSkip", "GuideNext", "Accept",     "Guest",
                                        "Claim",       "Box",       "Open",      "Egg",        "Play",
                                        "Next",        "Egg1",      "TryAgain",  "QuitButton", "Dice"};
/// The buttons that close what stands in the way: "Catcher" is the whole screen behind a reward tip, and "GoHome"
/// takes the island's bar back from a selected panel to its level button.
constexpr std::string_view kWaysBack[] = {"Button_Close", "Ok", "PlayOn", "Cancel", "Exit", "Catcher", "GoHome"};

bool LevelTakesMoves(const BoardDriver& driver) {
    const Ref<M_GamePlay> board = M_GamePlay::Instance;
    if (!board || driver.Result() || LoadingManager::Instance) return false;
    // Once a booster's tutorial has had the booster armed, nothing but the taught tap gets through: the bot makes it.
    const bool taught = board->level().guide.isGuiding && board->m_gameState() == M_GameState::useTools;
    if (board->m_gameState() != M_GameState::playing && !taught) return false;
    return std::ranges::none_of(driver.game().Buttons(), [](const auto& button) {
        return Contains(kWaysOn, button.name) || Contains(kWaysBack, button.name);
    });
}

bool PressFirstOf(Game& game, std::span<const std::string_view> names) {
    const auto buttons = game.Buttons();
    for (const std::string_view name : names) {
        const auto button = std::ranges::find_if(buttons, [name](const ReachableButton& button) {
            // A player reads the button: a collection popup's Play that reads "Claim" takes its full stage's prize.
            return button.name == name || (name == "Claim" && button.name == "Play" && button.label == name);
        });
        if (button == buttons.end()) continue;
        game.Tap(button->pixel);
        return true;
    }
    return false;
}

/// Any open level will do when the furthest one has been scrolled away.
bool PressLevelButton(Game& game) {
    // A newly won level is revealed and offered by the map itself, once the popups of the arrival have gone.
    if (M_GameData::getIsOpenNewLevel()) return false;
    const std::string furthest = fmt::format("Level{}", M_GameData::getLastLevel());
    std::optional<ReachableButton> choice;
    for (const ReachableButton& button : game.Buttons()) {
        if (button.name.starts_with("Level") && (!choice || button.name == furthest)) choice = button;
    }
    if (choice) game.Tap(choice->pixel);
    return choice.has_value();
}

/// What an event's popup offers to take, the first first.
constexpr std::string_view kTakings[] = {"StoreCancel", "VideoSkip", "GuideNext", "Claim",  "Box",
                                         "Open",        "Egg",       "Water",     "Catcher"};
constexpr int kMostLooksInAPopup = 12;
/// The longest pause of the arrival between two of its popups.
constexpr double kSecondsBeforeQuiet = 5;

bool OnTheQuietMap(Game& game) {
    if (Scenes::Current() != "MapSence" || LoadingManager::Instance) return false;
    return std::ranges::none_of(game.Buttons(), [](const auto& button) {
        return Contains(kWaysBack, button.name) || Contains(kTakings, button.name) || button.name == "Play";
    });
}

/// From the title, a won level or an arrival, presses on and takes what the arrival's popups offer, until the map waits
/// for a tap.
bool ReachTheQuietMap(Game& game, const std::function<void()>& look) {
    // Past the title, the won popup's egg and its Next, and the offer to play on after a loss.
    constexpr std::string_view kOnToTheMap[] = {"Accept", "Guest", "Egg1", "Next", "QuitButton"};
    for (int tries = 0; tries < kMostLooks; ++tries) {
        if (look) look();
        // The arrival's popups come one after another with pauses between them.
        if (OnTheQuietMap(game) && game.WaitUntil([&game] { return !OnTheQuietMap(game); }, kSecondsBeforeQuiet)) {
            continue;
        }
        if (OnTheQuietMap(game)) return true;
        if (!PressFirstOf(game, kOnToTheMap) && !PressFirstOf(game, kTakings)) PressFirstOf(game, kWaysBack);
        game.Wait(kSecondsBetweenLooks);
    }
    return false;
}

}  // namespace

void VisitEvents(BoardDriver& driver, std::span<const std::string_view> buttons, const std::function<void()>& look) {
    Game& game = driver.game();
    if (!ReachTheQuietMap(game, look)) return;
    for (const std::string_view name : buttons) {
        const bool last = name == buttons.back();
        if (!game.WaitUntil([&game] { return OnTheQuietMap(game); }, kSecondsBeforeQuiet) || !game.FindButton(name))
            continue;
        game.Press(name);
        game.Wait(kSecondsBetweenLooks);
        bool playable = false;
        for (int looks = 0; looks < kMostLooksInAPopup; ++looks) {
            if (look) look();
            if (PressFirstOf(game, kTakings)) {
                game.Wait(kSecondsBetweenLooks);
                continue;
            }
            // The rich man's ladder is played by rolling its dice.
            playable = last && (game.FindButton("Play") || game.FindButton("Dice"));
            break;
        }
        if (playable) return;
        if (look) look();
        PressFirstOf(game, kWaysBack);
        game.Wait(kSecondsBetweenLooks);
    }
}

void PlayOnToTheMap(Game& game) {
    constexpr std::string_view kWaysToTheMap[] = {"Egg1", "Next", "Button_Close"};
    for (int tries = 0; tries < kMostLooks; ++tries) {
        if (Scenes::Current() == "MapSence" && !LoadingManager::Instance) return;
        PressFirstOf(game, kWaysToTheMap);
        game.Wait(kSecondsBetweenLooks);
    }
    Fail("the map does not come back from {}; texts: {}", Scenes::Current(), fmt::join(game.Texts(), " | "));
}

void FindWayIntoLevel(BoardDriver& driver, const std::function<void()>& look) {
    Game& game = driver.game();
    for (int tries = 0; tries < kMostLooks; ++tries) {
        if (look) look();
        if (LevelTakesMoves(driver)) return driver.Settle();
        if (M_GameData::getHeart() <= 1) {
            game.MoveClock(M_GameData::kLifeRefillSeconds * 2);
            M_GameData::UpdateHeart();
        }
        const bool pressed = PressFirstOf(game, kWaysOn) || PressFirstOf(game, kWaysBack) || PressLevelButton(game);
        if (!pressed && Scenes::Current() == "MapSence") game.Wheel(Screen::WindowPixels() / 2.0f, -3);
        if (M_GamePlay::Instance && M_GamePlay::Instance->m_gameState() == M_GameState::useTools)
            driver.PutBoosterBack();
        game.Wait(kSecondsBetweenLooks);
    }
    std::vector<std::string> names;
    for (const ReachableButton& button : game.Buttons()) names.push_back(button.name);
    Fail("no way into a level from {}; buttons: {}; texts: {}\n{}", Scenes::Current(), fmt::join(names, ", "),
         fmt::join(game.Texts(), " | "), M_GamePlay::Instance ? DescribeBoard() : "");
}

}  // namespace quintaro
