// The summary of the win rates, and the plot of the difficulty curve.

#include <fmt/format.h>

#include "commands.h"
#include "files.h"
#include "rates.h"

namespace quintaro::levels {
namespace {

constexpr const char* kPlotFile = "docs/level-difficulty.svg";
constexpr size_t kLevelsPerOutlier = 10;
constexpr int kWidth = 900;
constexpr int kHeight = 300;
constexpr int kMargin = 45;
constexpr int kLevelsPerMean = 20;
constexpr int kLevelsPerTick = 200;

class Plot {
public:
    explicit Plot(int levelCount) : levelCount_(levelCount) {}

    std::string Svg(const Table& table) const {
        return fmt::format(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" font-family=\"sans-serif\" "
            "font-size=\"12\">\n"
            "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
            "<text x=\"{}\" y=\"25\">The bot's win rate by level. Green: first levels and introductions. Blue: "
            "ordinary. "
            "Red: hard. Line: mean of {} levels.</text>\n{}{}{}</svg>\n",
            kWidth + 2 * kMargin, kHeight + 2 * kMargin, kMargin, kLevelsPerMean, Axes(), Dots(table), Means(table));
    }

private:
    int X(int level) const { return kMargin + kWidth * level / levelCount_; }
    static int Y(int percent) { return kMargin + kHeight * (100 - percent) / 100; }

    std::string Axes() const {
        std::string svg;
        for (int percent : {0, 10, 35, 60, 85, 100}) {
            svg +=
                fmt::format("<path d=\"M{0} {1}h{2}\" stroke=\"#ccc\"/><text x=\"5\" y=\"{1}\" dy=\"4\">{3}%</text>\n",
                            kMargin, Y(percent), kWidth, percent);
        }
        for (int level = kLevelsPerTick; level <= levelCount_; level += kLevelsPerTick)
            svg += fmt::format("<text x=\"{}\" y=\"{}\" dy=\"20\" text-anchor=\"middle\">{}</text>\n", X(level), Y(0),
                               level);
        return svg;
    }

    std::string Dots(const Table& table) const {
        std::string svg;
        for (const auto& [level, row] : table) {
            const Rating rating = Rating::FromRow(row);
            const char* colour = rating.most == 100 ? "#2a4" : rating.most < 50 ? "#e33" : "#7ae";
            svg +=
                fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"2\" fill=\"{}\"/>\n", X(level), Y(rating.percent), colour);
        }
        return svg;
    }

    std::string Means(const Table& table) const {
        std::string points;
        int sum = 0;
        int count = 0;
        for (const auto& [level, row] : table) {
            sum += Rating::FromRow(row).percent;
            if (++count < kLevelsPerMean) continue;
            points += fmt::format("{},{} ", X(level - count / 2), Y(sum / count));
            sum = count = 0;
        }
        return fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"#123\" stroke-width=\"2\"/>\n", points);
    }

    int levelCount_;
};

}  // namespace

int ReportRates(const Request& request) {
    const Table table = ReadTable(kRatesFile);
    WriteText(kPlotFile, Plot(request.plan.levelCount).Svg(table));

    Rating total;
    std::vector<int> outside;
    std::vector<int> unproven;
    for (int level : request.levels) {
        const Rating rating = table.contains(level) ? Rating::FromRow(table.at(level)) : Rating{};
        if (rating.wins == 0) unproven.push_back(level);
        if (!rating.IsInBand()) outside.push_back(level);
        total.wins += rating.wins;
        total.winsWithAStar += rating.winsWithAStar;
        total.winsWithThreeStars += rating.winsWithThreeStars;
    }
    fmt::print("{} wins: {} with a star, {} with three\n", total.wins, total.winsWithAStar, total.winsWithThreeStars);
    fmt::print("{} of {} levels outside their band: {}\n", outside.size(), request.levels.size(),
               fmt::join(outside, " "));
    fmt::print("{} without a win: {}\n", unproven.size(), fmt::join(unproven, " "));
    const bool tooManyOutside = outside.size() * kLevelsPerOutlier > request.levels.size();
    return static_cast<int>(unproven.size() + (tooManyOutside ? outside.size() : 0));
}

}  // namespace quintaro::levels
