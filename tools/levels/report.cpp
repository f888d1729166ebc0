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
/// The close-up shows these chapters level by level, so that their rhythm can be seen.
constexpr int kFirstCloseLevel = 601;
constexpr int kCloseLevels = 2 * kChapterLength;

bool IsOrdinary(const Rating& rating) {
    return rating.most < 100 && rating.least > 20;
}

/// One chart: levels across, win rates up.
class Chart {
public:
    Chart(int top, int firstLevel, int lastLevel) : top_(top), first_(firstLevel), last_(lastLevel) {}

    int X(float level) const { return kMargin + static_cast<int>(kWidth * (level - first_) / (last_ - first_ + 1)); }
    int Y(float percent) const { return top_ + static_cast<int>(kHeight * (100 - percent) / 100); }
    bool Holds(int level) const { return first_ <= level && level <= last_; }

    std::string Axes(int tick) const {
        std::string svg;
        for (int percent : {0, 10, 35, 50, 70, 100}) {
            svg +=
                fmt::format("<path d=\"M{0} {1}h{2}\" stroke=\"#ddd\"/><text x=\"5\" y=\"{1}\" dy=\"4\">{3}%</text>\n",
                            kMargin, Y(percent), kWidth, percent);
        }
        for (int level = (first_ + tick - 1) / tick * tick; level <= last_; level += tick)
            svg += fmt::format("<text x=\"{}\" y=\"{}\" dy=\"20\" text-anchor=\"middle\">{}</text>\n", X(level), Y(0),
                               level);
        return svg;
    }

    std::string Line(const std::vector<std::pair<float, float>>& points, const char* style) const {
        std::string list;
        for (auto [level, percent] : points) list += fmt::format("{},{} ", X(level), Y(percent));
        return fmt::format("<polyline points=\"{}\" fill=\"none\" {}/>\n", list, style);
    }

private:
    int top_;
    int first_;
    int last_;
};

std::string Colour(const Rating& rating) {
    return rating.most == 100 ? "#2a4" : rating.most < 50 ? "#e33" : "#7ae";
}

/// The mean aim and the mean measured rate of the ordinary levels, by groups of levels.
std::string Means(const Chart& chart, const Table& table) {
    std::vector<std::pair<float, float>> aims, rates;
    float aimSum = 0, rateSum = 0;
    int count = 0, firstOfGroup = 0;
    for (const auto& [level, row] : table) {
        const Rating rating = Rating::FromRow(row);
        if (!IsOrdinary(rating)) continue;
        if (count == 0) firstOfGroup = level;
        aimSum += static_cast<float>(rating.aim);
        rateSum += static_cast<float>(rating.percent);
        if (++count < kLevelsPerMean) continue;
        const float middle = (firstOfGroup + level) / 2.0f;
        aims.emplace_back(middle, aimSum / count);
        rates.emplace_back(middle, rateSum / count);
        aimSum = rateSum = 0;
        count = 0;
    }
    return chart.Line(aims, "stroke=\"#f80\" stroke-width=\"3\" stroke-dasharray=\"8 4\"") +
           chart.Line(rates, "stroke=\"#123\" stroke-width=\"2\"");
}

std::string Overview(const Table& table, int levelCount) {
    const Chart chart(kMargin, 1, levelCount);
    std::string svg = chart.Axes(kLevelsPerTick);
    for (const auto& [level, row] : table) {
        const Rating rating = Rating::FromRow(row);
        svg += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"2\" fill=\"{}\"/>\n", chart.X(level),
                           chart.Y(rating.percent), Colour(rating));
    }
    return svg + Means(chart, table);
}

/// Each level's band as a bar, its aim as a tick and its measured rate as a dot.
std::string CloseUp(const Table& table, int top) {
    const Chart chart(top, kFirstCloseLevel, kFirstCloseLevel + kCloseLevels - 1);
    std::string svg = chart.Axes(kChapterLength / 3);
    const int halfWidth = kWidth / kCloseLevels / 3;
    for (const auto& [level, row] : table) {
        if (!chart.Holds(level)) continue;
        const Rating rating = Rating::FromRow(row);
        const int x = chart.X(level + 0.5f);
        svg += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"#eee\"/>\n", x - halfWidth,
                           chart.Y(rating.most), 2 * halfWidth, chart.Y(rating.least) - chart.Y(rating.most));
        svg += fmt::format("<path d=\"M{} {}h{}\" stroke=\"#f80\" stroke-width=\"3\"/>\n", x - halfWidth,
                           chart.Y(rating.aim), 2 * halfWidth);
        svg += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"3\" fill=\"{}\"/>\n", x, chart.Y(rating.percent),
                           Colour(rating));
    }
    const int boundary = chart.X(kFirstCloseLevel + kChapterLength);
    return svg + fmt::format("<path d=\"M{0} {1}v{2}\" stroke=\"#999\" stroke-dasharray=\"3 3\"/>\n", boundary,
                             chart.Y(100), kHeight);
}

std::string Svg(const Table& table, int levelCount, int inBand, int rated) {
    const int closeTop = 2 * kMargin + kHeight + kMargin;
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" font-family=\"sans-serif\" "
        "font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        "<text x=\"{}\" y=\"20\">The bot's win rate by level, {} of {} levels in their band. Green: first levels and "
        "introductions. Blue: ordinary. Red: hard.</text>\n"
        "<text x=\"{}\" y=\"36\">Orange dashes: the aim of ordinary levels; dark line: what they measure; both a mean "
        "of {} levels.</text>\n{}"
        "<text x=\"{}\" y=\"{}\">Levels {} to {}, one by one: grey the band, orange the aim, the dot what was "
        "measured.</text>\n{}</svg>\n",
        kWidth + 2 * kMargin, closeTop + kHeight + 2 * kMargin, kMargin, inBand, rated, kMargin, kLevelsPerMean,
        Overview(table, levelCount), kMargin, closeTop - 10, kFirstCloseLevel, kFirstCloseLevel + kCloseLevels - 1,
        CloseUp(table, closeTop));
}

}  // namespace

int ReportRates(const Request& request) {
    const Table table = ReadTable(kRatesFile);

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
        total.weakGames += rating.weakGames;
        total.weakWins += rating.weakWins;
        total.weakWinsWithAStar += rating.weakWinsWithAStar;
    }
    const int inBand = static_cast<int>(request.levels.size() - outside.size());
    WriteText(kPlotFile, Svg(table, request.plan.levelCount, inBand, static_cast<int>(request.levels.size())));
    fmt::print("{} wins: {} with a star, {} with three\n", total.wins, total.winsWithAStar, total.winsWithThreeStars);
    fmt::print("a weak player: {} games, {} wins, {} with a star\n", total.weakGames, total.weakWins,
               total.weakWinsWithAStar);
    fmt::print("{} of {} levels outside their band: {}\n", outside.size(), request.levels.size(),
               fmt::join(outside, " "));
    fmt::print("{} without a win: {}\n", unproven.size(), fmt::join(unproven, " "));
    const bool tooManyOutside = outside.size() * kLevelsPerOutlier > request.levels.size();
    return static_cast<int>(unproven.size() + (tooManyOutside ? outside.size() : 0));
}

}  // namespace quintaro::levels
