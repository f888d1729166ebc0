#include "commands.h"

#include "constraints.h"
#include "files.h"
#include "rates.h"
#include "search.h"
#include "support/game.h"
#include "tuner.h"

namespace quintaro::levels {
namespace {

Tuning TuningOf(const Composer& composer, const Table& table, int level) {
    return table.contains(level) ? Tuning::FromRow(table.at(level)) : composer.FirstGuess(level);
}

std::vector<int> LevelsToDo(const Request& request, const Table& done) {
    std::vector<int> levels = request.levels;
    if (request.resume) std::erase_if(levels, [&](int level) { return done.contains(level); });
    return levels;
}

/// A hand-made level's file is its source, so the result goes straight there.
void TuneByHand(const Request& request, const Band& band, int level) {
    const std::string text = ReadText(LevelPath(level));
    Trials trials(level);
    Tuner tuner(trials, text, band);
    tuner.PlayUpTo(request.games);
    fmt::print("{}: wants {} moves\n", level, tuner.MovesForAim());
    WriteText(LevelPath(level), WithLimits(text, tuner.Finish()));
}

bool IsProvenWinnable(const Table& ratings, int level) {
    if (!ratings.contains(level)) return false;
    const Rating rating = Rating::FromRow(ratings.at(level));
    return rating.wins > 0 && rating.moves == Parsed(ReadText(LevelPath(level))).LevelStep;
}

void Ignore(int, const Row&) {}

/// Composed levels are hard as the schedule makes them, hand-made ones as their files say. Read before any worker
/// starts, since workers write the files.
std::set<int> HardLevels(const Plan& plan, const Composer& composer) {
    std::set<int> hard;
    for (int level = 1; level <= plan.levelCount; ++level) {
        const bool isHard = plan.byHand.contains(level) ? Parsed(ReadText(LevelPath(level))).isMod_Hard
                                                        : composer.themes().at(level).isHard;
        if (isHard) hard.insert(level);
    }
    return hard;
}

}  // namespace

int ComposeLevels(const Request& request) {
    const Composer composer(request.plan);
    const Table table = ReadTable(kTuningFile);
    for (int level : request.levels) {
        if (!request.plan.byHand.contains(level))
            WriteText(LevelPath(level), composer.Text(level, TuningOf(composer, table, level)));
    }
    return 0;
}

int TuneLevels(const Request& request) {
    const Composer composer(request.plan);
    Table table = ReadTable(kTuningFile);
    const std::set<int> hard = HardLevels(request.plan, composer);
    const auto tune = [&](int level) -> Row {
        const Band band = BandOf(PlaceOf(request.plan, hard, level));
        if (request.plan.byHand.contains(level)) {
            TuneByHand(request, band, level);
            return {};
        }
        Variant start = TuningOf(composer, table, level).variant;
        start.layout += request.newLayout;
        // The band of a hard level is half as wide.
        return SearchVariant(composer, level, band, start, request.games * (hard.contains(level) ? 2 : 1)).ToRow();
    };
    return ForEachLevel(LevelsToDo(request, table), request.jobs, tune, [&](int level, const Row& row) {
        if (row.empty()) return;
        table[level] = row;
        WriteTable(kTuningFile, Tuning::kHeading, table);
        WriteText(LevelPath(level), composer.Text(level, Tuning::FromRow(row)));
    });
}

int RateLevels(const Request& request) {
    Table table = ReadTable(kRatesFile);
    const std::set<int> hard = HardLevels(request.plan, Composer(request.plan));
    const auto rate = [&](int level) {
        return Rate(BandOf(PlaceOf(request.plan, hard, level)), level, request.games).ToRow();
    };
    return ForEachLevel(LevelsToDo(request, table), request.jobs, rate, [&](int level, const Row& row) {
        const Rating rating = Rating::FromRow(row);
        fmt::print("{}: {} moves, won {}%{}\n", level, rating.moves, rating.percent,
                   rating.IsInBand() ? "" : ", outside its band");
        table[level] = row;
        WriteTable(kRatesFile, Rating::kHeading, table);
    });
}

int CheckLevels(const Request& request) {
    const Composer composer(request.plan);
    const Table tunings = ReadTable(kTuningFile);
    const Table ratings = ReadTable(kRatesFile);
    int failures = 0;
    for (int level : request.levels) {
        Words faults = FindFaults(request.plan, level);
        if (!request.plan.byHand.contains(level) &&
            ReadText(LevelPath(level)) != composer.Text(level, TuningOf(composer, tunings, level)))
            faults.push_back("the file is not what the plan gives");
        if (faults.empty() && !IsProvenWinnable(ratings, level))
            faults.push_back("the win rates show no win with its present moves");
        for (const std::string& fault : faults) fmt::print(stderr, "level {}: {}\n", level, fault);
        failures += !faults.empty();
    }
    return failures;
}

int PlayLevels(const Request& request) {
    const auto play = [](int level) {
        Trials(level).Play(ReadText(LevelPath(level)), Series::Proof, 0, Until::End);
        return Row{};
    };
    return ForEachLevel(request.levels, request.jobs, play, Ignore);
}

int ShootLevels(const Request& request) {
    std::filesystem::create_directories(request.folder);
    const auto shoot = [&](int level) {
        Game game({.width = 360, .height = 640});
        game.AddAsset(fmt::format("LevelRes/Maps/{}.txt", level), ReadText(LevelPath(level)));
        BoardDriver(game).OpenLevel(level, level);
        game.Shot(request.folder / fmt::format("{:04}.png", level));
        return Row{};
    };
    return ForEachLevel(request.levels, request.jobs, shoot, Ignore);
}

}  // namespace quintaro::levels
