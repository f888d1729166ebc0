/*
 * Plays seeded games of one level's text with a bot, each from the same saved preferences. The
 * constructor takes a snapshot of them, and PlaySeed puts it back before it opens the level. Play
 * turns the series and index into the seed, and throws when the game counted an error.
 */
#include "trial.h"

#include <fmt/format.h>

#include "board/engine/game_play.h"
#include "core/save/progress.h"
#include "files.h"

namespace quintaro::levels {

std::string WithLimits(const std::string& text, const Limits& limits) {
    std::string result;
    for (std::string_view line : Split(text, '\n')) {
        // Only lines already there are replaced: 20 moves give "LMT 0/20", and a text without such
        // a line gets none.
        result += line.starts_with("LMT ")   ? fmt::format("LMT 0/{}", limits.moves)
                  : line.starts_with("SSC ") ? fmt::format("SSC {}", fmt::join(limits.stars, "/"))
                                             : std::string(line);
        result += '\n';
    }
    return result;
}

Trials::Trials(int number) : number_(number) {
    game_.StartServices();
    M_GameData::setLastLevel(number);
    // Taken last, so that it holds what the two calls above leave in the preferences.
    firstSave_ = Prefs().values();
}

BotGame Trials::PlaySeed(const std::string& text, uint64_t seed, Until until, Player player) {
    // The game remembers tutorials, and eases a level that was failed.
    const PrefStore::Values played = Prefs().values();
    // `played` is a copy, so deleting keys does not disturb the loop.
    for (const auto& [key, value] : played) {
        if (!firstSave_.contains(key)) Prefs().Delete(key);
    }
    for (const auto& [key, value] : firstSave_) Prefs().Set(key, value);

    game_.AddAsset(fmt::format("LevelRes/Maps/{}.txt", number_), text);
    BoardDriver driver(game_);
    driver.OpenLevel(number_, seed);
    if (!M_GamePlay::Instance) Fail("the board could not be laid out");
    const float carelessness = player == Player::Weak       ? 1.0f
                               : player == Player::Middling ? kMiddlingCarelessness
                                                            : 0.0f;
    const BotOptions options{.carelessness = carelessness, .stopAtWin = until == Until::GoalsMet, .seed = seed};
    return Bot(driver, options).PlayLevel();
}

BotGame Trials::Play(const std::string& text, Series series, int index, Until until, Player player) {
    const uint64_t seed = SeedOf(number_, series, index);
    BotGame game;
    Errors::Reset();
    Guarded([&] { game = PlaySeed(text, seed, until, player); });
    // A game that reached its end is still dropped if an error was counted on the way.
    if (Errors::Count() == 0) return game;

    // The seed names the game: level 12, Rating, index 5 gives (12 * 10 + 1) * 1000 + 5 = 121005.
    const auto kept = std::filesystem::temp_directory_path() / fmt::format("quintaro-level-{}.txt", seed);
    WriteText(kept, text);
    Fail("seed {}, text kept as {}: {}", seed, kept.string(), Errors::Messages().front());
}

}  // namespace quintaro::levels
