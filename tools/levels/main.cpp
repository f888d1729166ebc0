// Tunes and rates the levels.
#include <CLI/CLI.hpp>

#include "core/levels/level_file.h"
#include "engine/base/log.h"
#include "files.h"
#include "tuner.h"
#include "workers.h"

int main(int argc, char** argv) {
    using namespace quintaro;
    using namespace quintaro::levels;
    std::string verb;
    Words ranges;
    int jobs = 2, games = 20;
    CLI::App command("Tunes and rates levels.", "quintaro-levels");
    command.add_option("command", verb)->required();
    command.add_option("levels", ranges);
    command.add_option("--jobs", jobs);
    command.add_option("--games", games);
    CLI11_PARSE(command, argc, argv);
    Log::SetLevel(Log::Level::Error);
    const Plan plan = Plan::Read();
    const auto work = [&](int level) -> Row {
        const std::string text = ReadText(LevelPath(level));
        const ParsedLevel parsed = ParseLevel(text);
        if (!parsed.level) Fail("line {}: {}", parsed.error.line, parsed.error.message);
        const Band band = BandOf(plan, level, parsed.level->isMod_Hard);
        if (verb == "rate") {
            const Rating rating = Rate(level, text, games);
            fmt::print("{}: {} moves, won {}% (band {}-{}), three stars {} of {}\n", level, parsed.level->LevelStep,
                       100 * rating.wins / games, band.least, band.most, rating.winsWithThreeStars, rating.wins);
            return {};
        }
        Tuner tuner(level, text, band);
        tuner.PlayUpTo(games);
        fmt::print("{}: wants {} moves\n", level, tuner.MovesForAim());
        WriteText(LevelPath(level), WithLimits(text, tuner.Finish()));
        return {};
    };
    return ForEachLevel(NumbersIn(ranges), jobs, work, [](int, const Row&) {}) > 0;
}
