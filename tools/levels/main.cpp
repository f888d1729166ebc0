// Composes, tunes, rates and checks the levels. docs/levels.md tells how to use it.
#include <CLI/CLI.hpp>

#include "commands.h"
#include "engine/base/log.h"
#include "event_levels.h"
#include "files.h"
#include "rates.h"

int main(int argc, char** argv) {
    using namespace quintaro;
    using namespace quintaro::levels;
    // The names serve twice: the option check accepts no others, so the lookup at the end always
    // finds its function.
    const std::map<std::string, int (*)(const Request&)> commands{
        {"compose", ComposeLevels}, {"tune", TuneLevels},   {"rate", RateLevels},   {"check", CheckLevels},
        {"play", PlayLevels},       {"shots", ShootLevels}, {"report", ReportRates}};
    std::string name;
    Words ranges;
    Request request;
    int stride = 1;
    bool events = false;

    CLI::App line("Makes and checks Quintaro's levels. Run it from the root of the repository.", "quintaro-levels");
    line.add_option("command", name)->required()->check(CLI::IsMember(commands));
    line.add_option("levels", ranges, "Such as 7 20-35, or 110001 with --events; all by default");
    line.add_option("--jobs", request.jobs, "Processes at a time")->check(CLI::PositiveNumber);
    line.add_option("--games", request.games, "Games for each level")->check(CLI::Range(5, 500));
    line.add_option("--stride", stride, "Take only every n-th of the levels")
        ->envname("QUINTARO_LEVEL_STRIDE")
        ->check(CLI::PositiveNumber);
    line.add_option("--folder", request.folder, "Where the shots go");
    line.add_option("--replays", request.replays, "Rows of each series' table that check replays")
        ->envname("QUINTARO_LEVEL_REPLAYS")
        ->check(CLI::NonNegativeNumber);
    line.add_flag("--resume", request.resume, "Leave out the levels that are in the table already");
    line.add_flag("--new-layout", request.newLayout, "Tune composed levels from their next layout on");
    // A series whose flag is an empty string gets no option. The others set the series while the
    // line is parsed.
    for (const RatedSeries& series : kRatedSeries) {
        if (*series.flag)
            line.add_flag_callback(
                series.flag, [&] { request.series = series.series; }, fmt::format("Rate on {}", series.title));
    }
    line.add_flag("--events", events, "The events' levels, rather than the map's");
    // On a bad argument or --help this returns from main, before the plan is read.
    CLI11_PARSE(line, argc, argv);

    try {
        Log::SetLevel(Log::Level::Error);
        // A rate from 500 games is good to about four points either way, enough to tell a level eight points off its
        // aim.
        if (request.games == 0) request.games = name == "rate" ? 500 : 20;
        // The plan comes before the levels are chosen, as its level count ends the default range.
        request.plan = Plan::Read();
        // A check of everything takes in the events' levels too.
        if (events && !ranges.empty()) {
            // The list has to stay alive through the loop, since EventLevelOf answers with a
            // reference into it. The lookup also refuses an unknown id before the command starts.
            const std::vector<EventLevel> known = EventLevels();
            for (int id : NumbersIn(ranges)) request.eventLevels.push_back(EventLevelOf(known, id).id);
        } else if (events || (ranges.empty() && name == "check")) {
            for (const EventLevel& level : EventLevels()) request.eventLevels.push_back(level.id);
        }
        // Only a check without levels or --events takes both kinds. "check 7" leaves the events
        // out, and --events leaves the map out.
        if (!events) {
            if (ranges.empty()) ranges = {fmt::format("1-{}", request.plan.levelCount)};
            const std::vector<int> levels = NumbersIn(ranges);
            // The stride counts places in the list, not level numbers: 20-30 with a stride of 4
            // gives 20, 24 and 28. The events' levels are not thinned.
            for (size_t i = 0; i < levels.size(); i += stride) request.levels.push_back(levels[i]);
        }
        return commands.at(name)(request) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // What the plan, the ranges or the command throw ends here as one line on stderr and a
        // failing exit code.
        fmt::print(stderr, "quintaro-levels: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
