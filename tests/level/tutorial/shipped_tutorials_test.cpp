/*
 * Plays through the tutorial of every level text in LevelRes/Maps that has one, doing what each
 * step shows, with three different seeds. The guide must go through its steps in order and come to
 * an end, and the taught moves must neither meet a goal nor win the level.
 */
#include <gtest/gtest.h>

#include "core/save/progress.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "level/rules/level_guide.h"
#include "level/rules/level_manager.h"
#include "support/board_driver.h"
#include "support/game.h"

namespace quintaro {
namespace {

std::vector<int> LevelsWithATutorial() {
    std::vector<int> levels;
    for (const std::string& file : Resources::List("LevelRes/Maps", ".txt", Resources::Depth::FolderOnly)) {
        // The word is looked for anywhere in the text. The file's name has to start with the
        // level's number, since stoi throws when it finds no digits.
        if (Resources::Read(file).find("GUIDE") != std::string::npos)
            levels.push_back(std::stoi(std::filesystem::path(file).stem()));
    }
    return levels;
}

/// Does exactly what the step shows, and nothing cleverer.
void FollowStep(BoardDriver& driver, const M_GuideInfo& step) {
    // Finger places are measured in cells and may hold fractions, so they are rounded to the
    // nearest cell.
    const auto cellAt = [](Vec2 place) { return Cell{RoundToInt(place.x), RoundToInt(place.y)}; };
    constexpr int kEndsWithSwap = 2, kEndsWithBooster = 3;
    Game& game = driver.game();
    if (step.EndMod == kEndsWithSwap) return driver.DragCell(cellAt(step.FingerStartPos), cellAt(step.FingerStopPos));
    if (step.EndMod == kEndsWithBooster) return driver.TapCell(cellAt(step.FingerStartPos));
    // Without a finger to follow, the tap goes to the middle of the window.
    if (step.FingerMod == 0) return game.Tap(Screen::WindowPixels() / 2.0f);
    game.Tap(Game::PixelOf(FindObject("Finger")));
}

/// The parameter is the seed.
class ShippedTutorials : public testing::TestWithParam<int> {};

/// The goals that a level has, and how many of each are still to collect.
std::vector<int> GoalsLeft() {
    const GoalSlots& slots = UIHeadManager::Instance->goals;
    std::vector<int> left;
    // Slots count from 1, and one that needs nothing holds no goal.
    for (int slot = 1; slot <= GoalSlots::kCount; ++slot) {
        if (slots.NeedCount(slot) > 0) left.push_back(slots.NeedCount(slot) - slots.OwnCount(slot));
    }
    return left;
}

TEST_P(ShippedTutorials, EachStepHasItsTextAndEndsByDoingWhatItShows) {
    const auto levels = LevelsWithATutorial();
    ASSERT_FALSE(levels.empty());
    Game game;
    BoardDriver driver(game);
    for (const int level : levels) {
        SCOPED_TRACE(level);
        M_GameData::keys::LastLevel.Set(level);
        driver.OpenLevel(level, GetParam());
        // Taken anew after each opening, so that it belongs to the level just loaded.
        const LevelGuide& guide = LevelManager::Instance->guide;
        for (const M_GuideInfo& step : LevelManager::Instance->m_GuideInfos) {
            game.Wait(1);
            ASSERT_TRUE(guide.isGuiding) << "a step was skipped";
            ASSERT_EQ(guide.m_guideInfo.textNumber, step.textNumber) << "a step was skipped or did not end";
            EXPECT_TRUE(game.Shows(guide.m_guideInfo.GuideText));
            FollowStep(driver, step);
            // The step after a swap appears only once the board is at rest, so the moves have to
            // finish first.
            driver.Settle();
        }
        EXPECT_TRUE(guide.isGuidingOver);
        // A taught move shows the piece or the booster; the goals are the player's to meet.
        for (const int left : GoalsLeft()) EXPECT_GT(left, 0) << "the tutorial's moves met a whole goal";
        EXPECT_FALSE(LevelManager::Instance->isLevelEnd) << "the tutorial's moves won the level";
    }
}

// Range leaves out its end, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(, ShippedTutorials, testing::Range(1, 4));

}  // namespace
}  // namespace quintaro
