/*
 * Times single path searches on a 60 by 60 grid, once open and once with a wall across it. Both
 * rows draw their cells from the same seed, so they time the same starts and ends.
 */
#include "island/characters/path_search.h"
#include "engine/base/random.h"
#include "gauges.h"
#include "measures.h"

namespace quintaro::bench {
namespace {

constexpr int kSide = 60;
// 200 of these run from corner to corner. The 99th percentile leaves out just the 20 slowest, so
// the long searches still decide it if they are the slow ones.
constexpr int kSearches = 2000;
constexpr double kMostMilliseconds = 1;

/// The island's whole grid: open, or with a wall of buildings across it that leaves one gap at the far end.
void Lay(PathGrid& grid, bool walled) {
    for (int x = 0; x < kSide; ++x) {
        // The wall is row 30 from x = 0 to 58; only (59, 30) stays open.
        for (int y = 0; y < kSide; ++y) grid[{x, y}].walkable = !walled || y != kSide / 2 || x == kSide - 1;
    }
    grid.RefreshAllNodeNeighbors();
}

Row Time(const char* what, bool walled) {
    PathGrid grid(kSide, kSide);
    Lay(grid, walled);
    RandomSource chance(1);
    std::vector<double> samples;
    for (int search = 0; search < kSearches; ++search) {
        // Every tenth from corner to corner, the longest way there is.
        const bool corners = search % 10 == 0;
        const Cell from = corners ? Cell{0, 0} : Cell{chance.Range(0, kSide), chance.Range(0, kSide)};
        const Cell to = corners ? Cell{kSide - 1, kSide - 1} : Cell{chance.Range(0, kSide), chance.Range(0, kSide)};
        const Stopwatch watch;
        const bool found = AStar::Search(&grid[from], &grid[to]);
        samples.push_back(watch.Elapsed());
        // A target inside the wall may go unfound. An open one must be reached, even from a start
        // inside the wall.
        if (!found && grid[to].walkable) Fail("no path from ({}, {}) to ({}, {})", from.x, from.y, to.x, to.y);
    }
    const double worst = *std::ranges::max_element(samples);
    return {.what = what,
            .measured = fmt::format("median {:.3f} ms, 99% {:.3f} ms, worst {:.3f} ms", Median(samples),
                                    Percentile(samples, 0.99), worst),
            .target = fmt::format("99% under {} ms", kMostMilliseconds),
            .holds = Percentile(samples, 0.99) < kMostMilliseconds};
}

}  // namespace

Rows MeasurePathSearch() {
    return {Time("Path search on the whole open island, 60 by 60", false),
            Time("Path search round a wall across the island", true)};
}

}  // namespace quintaro::bench
