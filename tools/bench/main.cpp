// Measures the game's speed and memory, and prints each figure beside its floor and its target as a Markdown table.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/base/errors.h"
#include "engine/base/lists.h"
#include "measures.h"

namespace {

using namespace quintaro;
using namespace quintaro::bench;

// The name is what the command line accepts and what error messages show.
struct Measure {
    std::string name;
    Rows (*take)();
};

// The table follows this order, whatever the order of the names on the command line.
const Measure kMeasures[] = {{"bot", MeasureBotPlay},         {"frames", MeasureDrawnFrames},
                             {"start", MeasureStartUp},       {"loads", MeasureSceneLoads},
                             {"memory", MeasurePeakMemory},   {"growth", MeasureGrowth},
                             {"unwatched", MeasureUnwatched}, {"untouched", MeasureUntouched},
                             {"paths", MeasurePathSearch},    {"island", MeasureIslandFrames}};

bool PrintRows(const Measure& measure) try {
    const Rows rows = measure.take();
    // An error that was only counted, not thrown, fails the measure too, before a row of it is
    // printed.
    if (Errors::Count() > 0) Fail("counted error: {}", Errors::Messages().front());
    for (const Row& row : rows) {
        fmt::print("| {} | {} | {} | {} | {} |\n", row.what, row.measured, row.floor, row.target,
                   row.holds ? "yes" : "NO");
    }
    // Checked after printing, so a missed target still shows its row and those after it.
    return std::ranges::all_of(rows, &Row::holds);
} catch (const std::exception& error) {
    fmt::print(stderr, "quintaro-bench: {}: {}\n", measure.name, error.what());
    return false;
}

/// In a process of its own, so that it finds nothing loaded or warmed by the others. True when its targets hold.
bool TakeApart(const Measure& measure) {
    // Text left in the buffer would be copied into the child and printed a second time when it
    // exits.
    std::fflush(stdout);
    const pid_t child = fork();
    // std::exit flushes the rows that the child has printed, and keeps it from going on with the
    // parent's loop.
    if (child == 0) std::exit(PrintRows(measure) ? 0 : 1);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        fmt::print(stderr, "quintaro-bench: {} did not finish\n", measure.name);
        return false;
    }
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names, chosen;
    for (const Measure& measure : kMeasures) names.push_back(measure.name);
    std::string firstFrameFolder;

    CLI::App command("Measures Quintaro's speed and memory. Fails when a target is missed.", "quintaro-bench");
    command.add_option("measures", chosen, "All of them by default")->check(CLI::IsMember(names));
    // An empty group hides the option from the help text.
    command.add_option(kFirstFrameOption, firstFrameFolder)->group("");
    CLI11_PARSE(command, argc, argv);

    // Does not overwrite, so a driver set by the caller stays. The children inherit both settings.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    if (!firstFrameFolder.empty()) ShowFirstFrameAndExit(firstFrameFolder);

    fmt::print("| What | Measured | Floor | Target | Holds |\n|---|---|---|---|---|\n");
    bool allHold = true;
    for (const Measure& measure : kMeasures) {
        // With &= the measure runs even after an earlier one has missed its target; && would skip
        // it.
        if (chosen.empty() || Contains(chosen, measure.name)) allHold &= TakeApart(measure);
    }
    return allHold ? 0 : 1;
}
