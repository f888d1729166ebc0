/*
 * Carries out the level tool's commands, which answer how many levels failed. A composed level's
 * text comes from the plan and a tuning row by way of `Composer`; tuning, rating and checking play
 * such texts and keep or compare the results as table rows. Work that plays games goes through
 * `ForEachLevel`, which takes one function that makes a level's row and another that receives it.
 * The receiving one updates the table in memory and writes it out. Hand-made and event levels have
 * no tuning row, since their files are their own source.
 */
#include "commands.h"

#include "constraints.h"
#include "event_levels.h"
#include "files.h"
#include "rates.h"
#include "search.h"
#include "support/game.h"
#include "tuner.h"

namespace quintaro::levels {
namespace {

// A level without a row still gets a tuning, so it can be composed and checked before it has ever
// been tuned.
Tuning TuningOf(const Composer& composer, const Table& table, int level) {
    return table.contains(level) ? Tuning::FromRow(table.at(level)) : composer.FirstGuess(level);
}

// Without `resume`, levels that have a row are done again and their rows replaced.
std::vector<int> LevelsToDo(const Request& request, const Table& done) {
    std::vector<int> levels = request.levels;
    if (request.resume) std::erase_if(levels, [&](int level) { return done.contains(level); });
    return levels;
}

// For commands whose work leaves no row to keep.
void Ignore(int, const Row&) {}

/// A hand-made level's file is its source, so the result goes straight there. `number` is the level's number as the
/// trials play it.
void TuneByHand(const Request& request, const Band& band, const std::filesystem::path& file, int number) {
    const std::string text = ReadText(file);
    Trials trials(number);
    Tuner tuner(trials, text, band);
    // The games come first: the moves that are printed and the limits that `Finish` gives both
    // rest on them.
    tuner.PlayUpTo(request.games);
    fmt::print("{}: wants {} moves\n", file.string(), tuner.MovesForAim());
    // The limits go into the same text that was played, not into a fresh reading of the file.
    WriteText(file, WithLimits(text, tuner.Finish()));
}

// A win counts only for the moves it was won with. If the rating was made at 25 moves and the file
// now says 22, the level is unproven until it is rated again.
bool IsProvenWinnable(const Table& ratings, int key, const std::filesystem::path& file) {
    if (!ratings.contains(key)) return false;
    const Rating rating = Rating::FromRow(ratings.at(key));
    return rating.wins > 0 && rating.moves == Parsed(ReadText(file)).LevelStep;
}

void PrintRating(const std::string& level, const Rating& rating) {
    fmt::print("{}: {} moves, won {}%{}\n", level, rating.moves, rating.percent,
               rating.IsInBand() ? "" : ", outside its band");
}

int TuneEventLevels(const Request& request) {
    const std::vector<EventLevel> levels = EventLevels();
    const auto tune = [&](int id) {
        const EventLevel& level = EventLevelOf(levels, id);
        TuneByHand(request, BandOf({.role = Role::Event}), level.Path(), level.number);
        return Row{};
    };
    return ForEachLevel(request.eventLevels, request.jobs, tune, Ignore);
}

int RateEventLevels(const Request& request) {
    const std::vector<EventLevel> levels = EventLevels();
    Table table = ReadTable(kEventRatesFile);
    const auto rate = [&](int id) {
        // The table is keyed by the event's id, while the trials play the level under its own
        // `number`.
        const EventLevel& level = EventLevelOf(levels, id);
        return Rate(BandOf({.role = Role::Event}), ReadText(level.Path()), level.number, request.games).ToRow();
    };
    std::vector<int> ids = request.eventLevels;
    if (request.resume) std::erase_if(ids, [&](int id) { return table.contains(id); });
    // The table is written after each level, so a run that is cut short keeps its finished rows
    // and `resume` can go on from there.
    return ForEachLevel(ids, request.jobs, rate, [&](int id, const Row& row) {
        PrintRating(EventLevelOf(levels, id).Name(), Rating::FromRow(row));
        table[id] = row;
        WriteTable(kEventRatesFile, Rating::kHeading, table);
    });
}

/// Each file that an event can ask for is there, keeps the rules, and has been won with its present moves.
int CheckEventLevels(const Request& request) {
    const std::vector<EventLevel> levels = EventLevels();
    const Table ratings = ReadTable(kEventRatesFile);
    int failures = 0;
    for (int id : request.eventLevels) {
        const EventLevel& level = EventLevelOf(levels, id);
        Words faults;
        if (!std::filesystem::exists(level.Path())) {
            faults.push_back("the event asks for it, but there is no such file");
        } else {
            faults = FindFaultsOfText(ReadText(level.Path()));
            // Asked only of a text without faults, since it parses the text again and `Parsed`
            // fails on a bad one.
            if (faults.empty() && !IsProvenWinnable(ratings, id, level.Path()))
                faults.push_back("the win rates show no win with its present moves");
        }
        for (const std::string& fault : faults) fmt::print(stderr, "level {}: {}\n", level.Name(), fault);
        // Adds one for the level, however many faults it has.
        failures += !faults.empty();
    }
    return failures;
}

int PlayEventLevels(const Request& request) {
    const std::vector<EventLevel> levels = EventLevels();
    const auto play = [&](int id) {
        const EventLevel& level = EventLevelOf(levels, id);
        // The outcome is not looked at: this command plays the level, and judges no win.
        Trials(level.number).Play(ReadText(level.Path()), Series::Proof, 0, Until::End);
        return Row{};
    };
    return ForEachLevel(request.eventLevels, request.jobs, play, Ignore);
}

/// Composed levels are hard as the schedule makes them, hand-made ones as their files say. Read before any worker
/// starts, since workers write the files.
std::set<int> HardLevels(const Plan& plan, const Composer& composer) {
    std::set<int> hard;
    // Goes over the whole plan, not just the levels asked for, so the file of each hand-made level
    // has to be there and parse.
    for (int level = 1; level <= plan.levelCount; ++level) {
        const bool isHard = plan.byHand.contains(level) ? Parsed(ReadText(LevelPath(level))).isMod_Hard
                                                        : composer.themes().at(level).isHard;
        if (isHard) hard.insert(level);
    }
    return hard;
}

/// Plays a level on a series as `rate` does, into the row that `rate` writes.
Row RatedRow(const Request& request, const std::set<int>& hard, const RatedSeries& series, int level, int games) {
    return Rate(BandOf(PlaceOf(request.plan, hard, level)), ReadText(LevelPath(level)), level, games, series).ToRow();
}

/// The levels whose rows on the series at `place` among `count` series are replayed, `rows` of them: spread evenly
/// over the rated ones, and apart from those of the other series, so that the samples cover different parts of the
/// map.
std::vector<int> ReplayedLevels(const std::vector<int>& levels, const Table& table, int rows, int place, int count) {
    std::vector<int> rated;
    std::ranges::copy_if(levels, std::back_inserter(rated), [&](int level) { return table.contains(level); });
    std::vector<int> chosen;
    // The rated levels are cut into equal slots, which the series take in turn. With 3 rows, 2
    // series and 60 rated levels there are 6 slots: the first series takes indexes 5, 25 and 45,
    // the second 15, 35 and 55, each the middle of its slot.
    const int slots = rows * count;
    // With nothing rated there is nothing to index, and the answer is empty.
    for (int slot = place; slot < slots && !rated.empty(); slot += count) {
        const int level = rated[(2 * slot + 1) * rated.size() / (2 * slots)];
        // With few rated levels, slots fall together: of 2 levels, slots 0 and 2 both give the
        // first. The answer is then shorter than `rows`.
        if (std::ranges::find(chosen, level) == chosen.end()) chosen.push_back(level);
    }
    return chosen;
}

/// A table says what the game played when it was written; one that the game no longer reproduces tells of another
/// game. Answers the number of rows that came out otherwise, or could not be played.
int CheckReplayedRows(const Request& request, const Composer& composer) {
    // Leaves before any file is read.
    if (request.replays == 0) return 0;
    const std::set<int> hard = HardLevels(request.plan, composer);
    int failures = 0;
    for (size_t place = 0; place < kRatedSeries.size(); ++place) {
        const RatedSeries& series = kRatedSeries[place];
        const Table table = ReadTable(series.file);
        const auto replay = [&](int level) {
            // Plays as many games as the row was made with, whatever the request says; another
            // number would give another row even in an unchanged game.
            return RatedRow(request, hard, series, level, Rating::FromRow(table.at(level)).games);
        };
        const auto compare = [&](int level, const Row& row) {
            // `at` finds a row here, since the replayed levels are picked from those that the
            // table contains.
            if (row == table.at(level)) return;
            fmt::print(stderr, "level {}: {} has {}, and the game now plays {}\n", level, series.file,
                       fmt::join(table.at(level), " "), fmt::join(row, " "));
            ++failures;
        };
        const std::vector<int> levels =
            ReplayedLevels(request.levels, table, request.replays, place, kRatedSeries.size());
        // A row that could not be played counts as one that came out otherwise.
        failures += ForEachLevel(levels, request.jobs, replay, compare);
    }
    return failures;
}

}  // namespace

int ComposeLevels(const Request& request) {
    const Composer composer(request.plan);
    const Table table = ReadTable(kTuningFile);
    for (int level : request.levels) {
        // A hand-made file must not be overwritten: there is nothing to make it from again.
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
            TuneByHand(request, band, LevelPath(level), level);
            // The empty row tells the receiving function that the file is already written.
            return {};
        }
        Variant start = TuningOf(composer, table, level).variant;
        // Adds 1 when a new layout is wanted, so the search starts at layout 5 instead of 4.
        // `Composer::Text` seeds its draws with this number, and so arrives at other boards.
        start.layout += request.newLayout;
        // The band of a hard level is half as wide.
        return SearchVariant(composer, level, band, start, request.games * (hard.contains(level) ? 2 : 1)).ToRow();
    };
    return ForEachLevel(LevelsToDo(request, table), request.jobs, tune,
                        [&](int level, const Row& row) {
                            // Without this test a hand-made level would get a tuning row and have
                            // its file replaced by a composed text. As it gets no row, `resume`
                            // does not skip it either.
                            if (row.empty()) return;
                            table[level] = row;
                            WriteTable(kTuningFile, Tuning::kHeading, table);
                            // Row and file change together, because `CheckLevels` composes the
                            // text from the row and demands that the file be the same.
                            WriteText(LevelPath(level), composer.Text(level, Tuning::FromRow(row)));
                        }) +
           TuneEventLevels(request);
}

int RateLevels(const Request& request) {
    const RatedSeries& series = RatedSeriesOf(request.series);
    Table table = ReadTable(series.file);
    const std::set<int> hard = HardLevels(request.plan, Composer(request.plan));
    // Each level is read from its file as it stands, so compose or tune before rating.
    const auto rate = [&](int level) { return RatedRow(request, hard, series, level, request.games); };
    return ForEachLevel(LevelsToDo(request, table), request.jobs, rate,
                        [&](int level, const Row& row) {
                            PrintRating(std::to_string(level), Rating::FromRow(row));
                            table[level] = row;
                            WriteTable(series.file, Rating::kHeading, table);
                        }) +
           RateEventLevels(request);
}

int CheckLevels(const Request& request) {
    const Composer composer(request.plan);
    const Table tunings = ReadTable(kTuningFile);
    // The proof of a win is looked up in this table alone; the replay further down goes through
    // the tables of all rated series.
    const Table ratings = ReadTable(kRatesFile);
    int failures = 0;
    for (int level : request.levels) {
        Words faults = FindFaults(request.plan, level);
        // Catches edits made by hand to a composed file, and changes to the plan or drawings after
        // which the file was not composed again.
        if (!request.plan.byHand.contains(level) &&
            ReadText(LevelPath(level)) != composer.Text(level, TuningOf(composer, tunings, level)))
            faults.push_back("the file is not what the plan gives");
        if (faults.empty() && !IsProvenWinnable(ratings, level, LevelPath(level)))
            faults.push_back("the win rates show no win with its present moves");
        for (const std::string& fault : faults) fmt::print(stderr, "level {}: {}\n", level, fault);
        failures += !faults.empty();
    }
    // The replay counts separately, so one level can add to the sum more than once.
    return failures + CheckReplayedRows(request, composer) + CheckEventLevels(request);
}

int PlayLevels(const Request& request) {
    const auto play = [](int level) {
        Trials(level).Play(ReadText(LevelPath(level)), Series::Proof, 0, Until::End);
        return Row{};
    };
    return ForEachLevel(request.levels, request.jobs, play, Ignore) + PlayEventLevels(request);
}

int ShootLevels(const Request& request) {
    std::filesystem::create_directories(request.folder);
    const auto shoot = [&](int level) {
        Game game({.width = 360, .height = 640});
        // Has to come before the level is opened, so that the picture shows the file as it is now.
        game.AddAsset(fmt::format("LevelRes/Maps/{}.txt", level), ReadText(LevelPath(level)));
        BoardDriver(game).OpenLevel(level, level);
        // Padded to four digits, so level 7 becomes 0007.png and the pictures sort by number.
        game.Shot(request.folder / fmt::format("{:04}.png", level));
        return Row{};
    };
    return ForEachLevel(request.levels, request.jobs, shoot, Ignore);
}

}  // namespace quintaro::levels
