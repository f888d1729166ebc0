#include "trial.h"

#include <fmt/format.h>

#include "board/engine/game_play.h"
#include "core/save/progress.h"
#include "files.h"
#include "support/game.h"

namespace quintaro::levels {
namespace {

BotGame PlayInFreshGame(int number, const std::string& text, uint64_t seed, Until until) {
    Game game({.seed = seed});
    game.AddAsset(fmt::format("LevelRes/Maps/{}.txt", number), text);
    game.StartServices();
    M_GameData::setLastLevel(number);
    BoardDriver driver(game);
    driver.OpenLevel(number, seed);
    if (!M_GamePlay::Instance) Fail("the board could not be laid out");
    return Bot(driver, {.stopAtWin = until == Until::GoalsMet, .seed = seed}).PlayLevel();
}

}  // namespace

std::string WithLimits(const std::string& text, const Limits& limits) {
    std::string result;
    for (std::string_view line : Split(text, '\n')) {
        result += line.starts_with("LMT ")   ? fmt::format("LMT 0/{}", limits.moves)
                  : line.starts_with("SSC ") ? fmt::format("SSC {}", fmt::join(limits.stars, "/"))
                                             : std::string(line);
        result += '\n';
    }
    return result;
}

BotGame PlayOnce(int number, const std::string& text, Series series, int index, Until until) {
    constexpr uint64_t kSeedsPerSeries = 1000;
    constexpr uint64_t kSeedsPerLevel = 10 * kSeedsPerSeries;
    const uint64_t seed = number * kSeedsPerLevel + static_cast<int>(series) * kSeedsPerSeries + index;
    BotGame game;
    Errors::Reset();
    Guarded([&] { game = PlayInFreshGame(number, text, seed, until); });
    if (Errors::Count() == 0) return game;

    const auto kept = std::filesystem::temp_directory_path() / fmt::format("quintaro-level-{}.txt", seed);
    WriteText(kept, text);
    Fail("seed {}, text kept as {}: {}", seed, kept.string(), Errors::Messages().front());
}

}  // namespace quintaro::levels
