// The summary of the win rates, and the plot of the difficulty curve.

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "commands.h"
#include "files.h"
#include "rates.h"

namespace quintaro::levels {
namespace {

constexpr const char* kPlotFile = "docs/level-difficulty.svg";
// Of 200 rated levels 20 may lie outside their band; the 21st makes ReportSeries count them all.
constexpr size_t kLevelsPerOutlier = 10;
constexpr int kWidth = 900;
constexpr int kHeight = 300;
constexpr int kMargin = 45;
constexpr int kLevelsPerMean = 20;
constexpr int kLevelsPerTick = 200;
/// The close-up shows these chapters level by level, so that their rhythm can be seen.
constexpr int kFirstCloseLevel = 151;
// The line that CloseUp draws between the two chapters is right only if kFirstCloseLevel begins a
// chapter, that is, if 150 is a multiple of kChapterLength.
constexpr int kCloseLevels = 2 * kChapterLength;

// A row keeps no role, so the kind of level is read off its band. A band that reaches 100 or
// starts at 20 or below is not ordinary, and neither is an empty Rating.
bool IsOrdinary(const Rating& rating) {
    return rating.most < 100 && rating.least > 20;
}

// Compares with the hard band as BandOf gives it now. A row keeps the band it was rated with, so
// after a change of that band a hard level is not recognised until it is rated again.
bool IsHard(const Rating& rating) {
    const Band hard = BandOf({.role = Role::Hard});
    return rating.least == hard.least && rating.most == hard.most;
}

/// The win rate in percent, unrounded.
float Measured(const Rating& rating) {
    // Keeps the fraction that Rating::percent drops: 2 wins in 3 games give 66.7 here and 66
    // there. A row without games measures 0.
    return rating.games > 0 ? 100.0f * static_cast<float>(rating.wins) / static_cast<float>(rating.games) : 0;
}

float Share(int part, int whole) {
    return whole > 0 ? 100.0f * static_cast<float>(part) / static_cast<float>(whole) : 0;
}

// Gathers a mean and a deviation in one pass from the sum and the sum of squares, without keeping
// the values. An empty one gives 0 for both, so the figures can be printed even when no level
// qualified.
struct Mean {
    void Add(float value) {
        sum += value;
        squares += value * value;
        ++count;
    }
    float Value() const { return count > 0 ? sum / static_cast<float>(count) : 0; }
    float Deviation() const {
        // The sample deviation, which divides by count - 1 and so needs two values. For 1 and 3
        // the squares average 5, less 2 * 2 leaves 1, times 2 / 1 gives 2, and the root is 1.41.
        // Rounding can push the difference just below zero, hence the max. The product runs from
        // left to right in float, so count / (count - 1) is never a whole division.
        return count > 1 ? std::sqrt(std::max(0.0f, squares / count - Value() * Value()) * count / (count - 1)) : 0;
    }

    float sum = 0;
    float squares = 0;
    int count = 0;
};

/// What the curve asks of the levels rated: how close the ordinary ones lie to their aims, the swing of a chapter,
/// the release after a hard level, and the stars of the first levels.
void PrintCurveFigures(const Table& table, const std::vector<int>& levels) {
    constexpr int kLastEarlyLevel = 60;
    constexpr int kNear = 8;
    constexpr int kEdgeOfChapter = 5;
    // Looks in the whole table, not in `levels`, so a neighbour counts for the release even if the
    // report was not asked about it.
    const auto ratingOf = [&](int level) -> std::optional<Rating> {
        if (!table.contains(level)) return std::nullopt;
        return Rating::FromRow(table.at(level));
    };
    Mean offAim, chapterStart, chapterEnd, aimAtStart, aimAtEnd, release;
    int near = 0, hard = 0, hardInBand = 0, early = 0, earlyInBand = 0, fewestGames = 0;
    // Two sums in the shape of a Rating; only the fields added to below mean anything.
    Rating weak, middling;
    for (int level : levels) {
        const std::optional<Rating> rating = ratingOf(level);
        if (!rating) continue;
        // 0 stands for no level seen yet, and is what gets printed if none of the levels has a
        // row.
        fewestGames = fewestGames == 0 ? rating->games : std::min(fewestGames, rating->games);
        weak.weakWins += rating->weakWins;
        weak.weakWinsWithAStar += rating->weakWinsWithAStar;
        if (level <= kLastEarlyLevel) {
            ++early;
            earlyInBand += rating->IsInBand();
            middling.middlingWins += rating->middlingWins;
            middling.middlingWinsWithTwoStars += rating->middlingWinsWithTwoStars;
            middling.middlingWinsWithThreeStars += rating->middlingWinsWithThreeStars;
        }
        if (IsHard(*rating)) {
            ++hard;
            hardInBand += rating->IsInBand();
            const std::optional<Rating> before = ratingOf(level - 1), after = ratingOf(level + 1);
            // Only where both are ordinary: a level that teaches aims higher whether or not it follows a hard one.
            if (before && after && IsOrdinary(*before) && IsOrdinary(*after))
                release.Add(Measured(*after) - Measured(*before));
        }
        // From here on only ordinary levels count. The distance from the aim takes in all of them,
        // while the figures for the chapter's ends below leave out those after a hard level.
        if (!IsOrdinary(*rating)) continue;
        const float off = Measured(*rating) - static_cast<float>(rating->aim);
        offAim.Add(off);
        // Both ends belong to it: with an aim of 50, rates from 42 to 58 are near.
        near += std::abs(off) <= kNear;
        // The chapter's swing is told apart from the release after a hard level.
        const std::optional<Rating> before = ratingOf(level - 1);
        // A level whose predecessor has no row stays in, since nothing tells that it follows a
        // hard one.
        if (before && IsHard(*before)) continue;
        // Levels count from 1, so the first of a chapter gets 0. The first five places and the
        // last five go into the two means, and the places between them into neither.
        const int inChapter = (level - 1) % kChapterLength;
        if (inChapter < kEdgeOfChapter) {
            chapterStart.Add(Measured(*rating));
            aimAtStart.Add(static_cast<float>(rating->aim));
        }
        if (inChapter >= kChapterLength - kEdgeOfChapter) {
            chapterEnd.Add(Measured(*rating));
            aimAtEnd.Add(static_cast<float>(rating->aim));
        }
    }
    fmt::print(
        "ordinary levels: {}, measure minus aim {:.1f} on average, standard deviation {:.1f}; {:.1f}% within {} "
        "points of the aim\n",
        offAim.count, offAim.Value(), offAim.Deviation(), Share(near, offAim.count), kNear);
    fmt::print(
        "a chapter's first {} ordinary levels, leaving out those after a hard one, {:.1f}%, its last {} {:.1f}%: "
        "{:.1f} points apart (the aims {:.1f} "
        "and {:.1f})\n",
        kEdgeOfChapter, chapterStart.Value(), kEdgeOfChapter, chapterEnd.Value(),
        chapterStart.Value() - chapterEnd.Value(), aimAtStart.Value(), aimAtEnd.Value());
    // The count printed is that of hard levels with an ordinary rated level on both sides, which
    // can be lower than the number of hard levels in the next line.
    fmt::print(
        "an ordinary level after a hard one measures {:.1f} points above the ordinary one before it, over {} hard "
        "levels\n",
        release.Value(), release.count);
    fmt::print("hard levels in their band: {} of {}; levels 1 to {} in their band: {} of {}\n", hardInBand, hard,
               kLastEarlyLevel, earlyInBand, early);
    // Only the rating series has the other players play.
    if (weak.weakWins > 0 || middling.middlingWins > 0) {
        fmt::print("a weak player's wins with a star: {} of {}, {:.2f}%\n", weak.weakWinsWithAStar, weak.weakWins,
                   Share(weak.weakWinsWithAStar, weak.weakWins));
        fmt::print("a player of middling care in levels 1 to {}: {} wins, {:.1f}% with two stars, {:.1f}% with three\n",
                   kLastEarlyLevel, middling.middlingWins,
                   Share(middling.middlingWinsWithTwoStars, middling.middlingWins),
                   Share(middling.middlingWinsWithThreeStars, middling.middlingWins));
    }
    fmt::print("the fewest games that rated a level: {}\n", fewestGames);
}

/// One chart: levels across, win rates up.
class Chart {
public:
    // `top` is the y of 100 percent. Both end levels belong to the chart, and the last must not be
    // smaller than the first, or X could divide by zero.
    Chart(int top, int firstLevel, int lastLevel) : top_(top), first_(firstLevel), last_(lastLevel) {}

    // Each level owns a slot, and X gives its left edge. With levels 1 to 100 a slot is 9 wide:
    // level 1 lies at 45 and level 51 at 495. The level is a float so that CloseUp can ask for the
    // middle of a slot.
    int X(float level) const { return kMargin + static_cast<int>(kWidth * (level - first_) / (last_ - first_ + 1)); }
    // SVG counts y downwards, so a higher rate gives a smaller y: 100 percent lies at the top, 35
    // percent 195 below it and 0 percent 300 below it.
    int Y(float percent) const { return top_ + static_cast<int>(kHeight * (100 - percent) / 100); }
    bool Holds(int level) const { return first_ <= level && level <= last_; }

    std::string Axes(int tick) const {
        std::string svg;
        for (int percent : {0, 10, 35, 50, 70, 100}) {
            svg +=
                fmt::format("<path d=\"M{0} {1}h{2}\" stroke=\"#ddd\"/><text x=\"5\" y=\"{1}\" dy=\"4\">{3}%</text>\n",
                            kMargin, Y(percent), kWidth, percent);
        }
        // Rounds the first level up to a multiple of the tick: from 151 with a tick of 10 the
        // labels start at 160, and from 1 with a tick of 200 they start at 200. The tick must be
        // above 0.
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

// The caption in Svg explains these colours in words, so the two have to change together. Here a
// level counts as hard if its band ends below 50, which is looser than IsHard.
std::string Colour(const Rating& rating) {
    return rating.most == 100 ? "#2a4" : rating.most < 50 ? "#e33" : "#7ae";
}

/// The aim of each ordinary level, which shows the chapters' saw-tooth and the release after each hard level, and the
/// mean measured rate of the ordinary levels by groups of levels.
std::string AimsAndMeans(const Chart& chart, const Table& table) {
    // Relies on the table running in order of level, or the lines would double back.
    std::vector<std::pair<float, float>> aims, rates;
    float rateSum = 0;
    int count = 0, firstOfGroup = 0;
    for (const auto& [level, row] : table) {
        const Rating rating = Rating::FromRow(row);
        if (!IsOrdinary(rating)) continue;
        aims.emplace_back(static_cast<float>(level), static_cast<float>(rating.aim));
        // A group holds 20 ordinary levels, however many others lie between them, so its span has
        // to be remembered by its first level.
        if (count == 0) firstOfGroup = level;
        rateSum += Measured(rating);
        if (++count < kLevelsPerMean) continue;
        // The mean is drawn at the middle of the group's span: levels 61 to 90 put it at 75.5.
        // Levels left over at the end that do not fill a group get no point.
        rates.emplace_back((firstOfGroup + level) / 2.0f, rateSum / count);
        rateSum = 0;
        count = 0;
    }
    return chart.Line(aims, "stroke=\"#f80\" stroke-width=\"1\"") +
           chart.Line(rates, "stroke=\"#123\" stroke-width=\"2\"");
}

std::string Overview(const Table& table, int levelCount) {
    const Chart chart(kMargin, 1, levelCount);
    std::string svg = chart.Axes(kLevelsPerTick);
    // Draws every row of the table, whether or not the report was asked about that level. The
    // lines are added last because SVG paints in order and they have to lie over the dots.
    for (const auto& [level, row] : table) {
        const Rating rating = Rating::FromRow(row);
        svg += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"2\" fill=\"{}\"/>\n", chart.X(level),
                           chart.Y(Measured(rating)), Colour(rating));
    }
    return svg + AimsAndMeans(chart, table);
}

/// Each level's band as a bar, its aim as a tick and its measured rate as a dot.
std::string CloseUp(const Table& table, int top) {
    const Chart chart(top, kFirstCloseLevel, kFirstCloseLevel + kCloseLevels - 1);
    std::string svg = chart.Axes(kChapterLength / 3);
    // A bar fills about two thirds of its level's slot, which leaves a gap between neighbours. The
    // divisions are whole ones, so more than 300 levels in the close-up would give bars without
    // width.
    const int halfWidth = kWidth / kCloseLevels / 3;
    for (const auto& [level, row] : table) {
        if (!chart.Holds(level)) continue;
        const Rating rating = Rating::FromRow(row);
        // Half a level further on is the middle of the slot, around which the bar, the aim and the
        // dot are centred.
        const int x = chart.X(level + 0.5f);
        // The band comes first so that the aim and the dot are painted over it. Its upper edge is
        // the y of `most`, and the height is least minus most because y grows downwards.
        svg += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"#eee\"/>\n", x - halfWidth,
                           chart.Y(rating.most), 2 * halfWidth, chart.Y(rating.least) - chart.Y(rating.most));
        svg += fmt::format("<path d=\"M{} {}h{}\" stroke=\"#f80\" stroke-width=\"3\"/>\n", x - halfWidth,
                           chart.Y(rating.aim), 2 * halfWidth);
        svg += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"3\" fill=\"{}\"/>\n", x, chart.Y(Measured(rating)),
                           Colour(rating));
    }
    // The left edge of the second chapter's first slot, so the dashed line falls between two bars.
    const int boundary = chart.X(kFirstCloseLevel + kChapterLength);
    return svg + fmt::format("<path d=\"M{0} {1}v{2}\" stroke=\"#999\" stroke-dasharray=\"3 3\"/>\n", boundary,
                             chart.Y(100), kHeight);
}

std::string Svg(const Table& table, int levelCount, int inBand, int rated) {
    // The upper chart runs from y 45 to 345 with its level labels at 365, and the lower one starts
    // at 435, which leaves room for its caption at 425. The whole picture is 825 high.
    const int closeTop = 2 * kMargin + kHeight + kMargin;
    // The arguments have to follow the order of the placeholders. Both charts go in as arguments,
    // not as part of the format string, so their text is not searched for placeholders.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" font-family=\"sans-serif\" "
        "font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        "<text x=\"{}\" y=\"20\">The bot's win rate by level, {} of {} levels in their band. Green: first levels and "
        "introductions. Blue: ordinary. Red: hard.</text>\n"
        "<text x=\"{}\" y=\"36\">Orange: the aim of each ordinary level; dark line: what they measure, a mean of {} "
        "levels.</text>\n{}"
        "<text x=\"{}\" y=\"{}\">Levels {} to {}, one by one: grey the band, orange the aim, the dot what was "
        "measured.</text>\n{}</svg>\n",
        kWidth + 2 * kMargin, closeTop + kHeight + 2 * kMargin, kMargin, inBand, rated, kMargin, kLevelsPerMean,
        Overview(table, levelCount), kMargin, closeTop - 10, kFirstCloseLevel, kFirstCloseLevel + kCloseLevels - 1,
        CloseUp(table, closeTop));
}

/// The figures of one series, over the levels that it rated; answers the levels without a win, and those outside
/// their band if there are more than one in ten. On the rating series a level left out has no win.
int ReportSeries(const Table& table, const std::vector<int>& levels, bool isEveryLevelRated) {
    Rating total;
    std::vector<int> outside;
    std::vector<int> unproven;
    std::vector<int> rated;
    for (int level : levels) {
        // For a series that need not cover every level, a level without a row is left out of all
        // the figures instead of counting as one without a win.
        if (!isEveryLevelRated && !table.contains(level)) continue;
        rated.push_back(level);
        // On the rating series a missing row becomes an empty Rating. It has no win, so it is
        // listed as unproven, but 0 lies within its band of 0 to 0, so it is not listed as outside
        // as well.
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
    fmt::print("{} wins: {} with a star, {} with three\n", total.wins, total.winsWithAStar, total.winsWithThreeStars);
    if (total.weakGames > 0)
        fmt::print("a weak player: {} games, {} wins, {} with a star\n", total.weakGames, total.weakWins,
                   total.weakWinsWithAStar);
    if (rated.size() < levels.size()) fmt::print("{} of {} levels rated\n", rated.size(), levels.size());
    fmt::print("{} of {} levels outside their band: {}\n", outside.size(), rated.size(), fmt::join(outside, " "));
    fmt::print("{} without a win: {}\n", unproven.size(), fmt::join(unproven, " "));
    PrintCurveFigures(table, rated);
    const bool tooManyOutside = outside.size() * kLevelsPerOutlier > rated.size();
    // A level that is both without a win and outside its band counts twice once there are too many
    // outside. With 100 levels rated, 11 outside and 2 without a win give 13, while 10 outside
    // give just the 2.
    return static_cast<int>(unproven.size() + (tooManyOutside ? outside.size() : 0));
}

}  // namespace

int ReportRates(const Request& request) {
    const Table table = ReadTable(kRatesFile);
    // A level without a row does not count as in its band here, and the caption sets this number
    // against all the levels asked for.
    const auto inBand = std::ranges::count_if(request.levels, [&](int level) {
        return table.contains(level) && Rating::FromRow(table.at(level)).IsInBand();
    });
    WriteText(kPlotFile,
              Svg(table, request.plan.levelCount, static_cast<int>(inBand), static_cast<int>(request.levels.size())));
    int faults = 0;
    for (const RatedSeries& series : kRatedSeries) {
        // The loop has to go by reference: the first series is told by its address, which a copy
        // would not share, and the blank line before the others hangs on that.
        fmt::print("{}On {}:\n", &series == &kRatedSeries.front() ? "" : "\n", series.title);
        faults += ReportSeries(ReadTable(series.file), request.levels, series.coversEveryLevel);
    }
    return faults;
}

}  // namespace quintaro::levels
