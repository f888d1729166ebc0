#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <numeric>

#include "app/options.h"
#include "gauges.h"
#include "measures.h"
#include "scenarios.h"
#include "support/bot.h"
#include "support/game.h"

namespace quintaro::bench {
namespace {

constexpr int kLevelsARound = 20;
constexpr int kEarlyPlays = 100;
constexpr int kLatePlays = 1000;
constexpr int kPlaysBeforeTitle = 300;
/// By then the caches that fill as rarer texts and pictures come up are full; what grows after is kept for good.
constexpr int kHalfwayPlays = 500;
constexpr double kMostPercent = 5;
/// Each level of a probe is played this often, and the least time counts: it is what the game needs, the rest is
/// what the machine did meanwhile.
constexpr int kProbePasses = 3;
constexpr int kDrawnFramesAProbe = 10;
constexpr double kTitleSeconds = 3;
/// The probe's seeds lie far from the plays', so that it meets games that no play has met.
constexpr uint64_t kProbeSeeds = 1'000'000;

/// What a level costs at one moment of the session: the same levels on the same seeds each time.
struct Probe {
    double objects = 0;
    /// Processor time to open and play a level, undrawn.
    double milliseconds = 0;
    double frameMilliseconds = 0;
    double megabytes = 0;
    int errors = 0;
};

/// As a player meets them: a level on a seed of its own each time, so that no two games are the same.
void PlayInTurn(BoardDriver& driver, const std::vector<int>& levels, int play) {
    PlayLevel(driver, levels[play % levels.size()], play);
    RunDrawnFrame(driver.game());
}

/// `takeTurn` runs before each level and `endTurn` after it, so that two sessions can take their probes in turns.
Probe TakeProbe(BoardDriver& driver, const std::vector<int>& levels, const std::function<void()>& takeTurn,
                const std::function<void()>& endTurn) {
    Game& game = driver.game();
    const double most = std::numeric_limits<double>::max();
    std::vector<double> plays(levels.size(), most), frames(levels.size(), most);
    double objects = 0;
    for (int pass = 0; pass < kProbePasses; ++pass) {
        for (size_t i = 0; i < levels.size(); ++i) {
            takeTurn();
            const Stopwatch opening;
            driver.OpenLevel(levels[i], kProbeSeeds + i);
            const double play = opening.Worked();
            if (pass == 0) objects += game.ObjectCount();
            const Stopwatch drawing;
            for (int frame = 0; frame < kDrawnFramesAProbe; ++frame) RunDrawnFrame(game);
            frames[i] = std::min(frames[i], drawing.Worked() / kDrawnFramesAProbe);
            const Stopwatch playing;
            Bot(driver).PlayLevel();
            plays[i] = std::min(plays[i], play + playing.Worked());
            endTurn();
        }
    }
    const double count = static_cast<double>(levels.size());
    const auto mean = [&](const std::vector<double>& values) {
        return std::accumulate(values.begin(), values.end(), 0.0) / count;
    };
    return {.objects = objects / count,
            .milliseconds = mean(plays),
            .frameMilliseconds = mean(frames),
            .megabytes = ResidentMegabytes()};
}

/// The live objects at the title, once it has come to rest.
int TitleObjects(Game& game) {
    game.Start();
    game.Wait(kTitleSeconds);
    return game.ObjectCount();
}

/// A second session of the game, in a process of its own, that plays its first levels while this one plays its last.
/// The two then take their probes a level each in turn, so that whatever else the machine does weighs on both alike,
/// and neither shares the processor with the other: run at once, they met each other in its caches and cores, and the
/// figures moved by 7% from run to run.
class YoungSession {
public:
    explicit YoungSession(const std::vector<int>& levels) {
        if (pipe(toYoung_) != 0 || pipe(fromYoung_) != 0) Fail("cannot make pipes for a second session");
        child_ = fork();
        if (child_ < 0) Fail("cannot start a second session");
        if (child_ == 0) Live(levels);
        close(toYoung_[0]);
        close(fromYoung_[1]);
    }

    ~YoungSession() {
        close(toYoung_[1]);
        close(fromYoung_[0]);
        waitpid(child_, nullptr, 0);
    }

    /// The young session starts its plays.
    void Begin() { Send(toYoung_[1], kBegin); }

    /// Takes this session's probe in turns with the young one's, once it has played its levels, and returns both,
    /// this session's first.
    std::pair<Probe, Probe> ProbesInTurn(BoardDriver& driver, const std::vector<int>& levels) {
        Receive(fromYoung_[0], kReady);
        ShareOneProcessor();
        const Probe own = TakeProbe(
            driver, levels, [] {},
            [&] {
                Send(toYoung_[1], kTurn);
                Receive(fromYoung_[0], kTurn);
            });
        Probe young;
        if (read(fromYoung_[0], &young, sizeof young) != sizeof young) Fail("the second session ended early");
        if (young.errors > 0) Fail("the second session counted {} errors", young.errors);
        return {own, young};
    }

private:
    static constexpr char kBegin = 'b';
    static constexpr char kReady = 'r';
    static constexpr char kTurn = 't';

    /// Taking turns, the two never run at once; on one processor they also meet the same caches and the same load on
    /// its core. On processors of their own, one of them ran up to 9% slower than the other for all its probe.
    void ShareOneProcessor() const {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof one, &one);
        sched_setaffinity(child_, sizeof one, &one);
    }

    static void Send(int pipe, char word) {
        if (write(pipe, &word, 1) != 1) Fail("the second session does not listen");
    }
    static void Receive(int pipe, char word) {
        char heard = 0;
        if (read(pipe, &heard, 1) != 1 || heard != word) Fail("the second session ended early");
    }

    [[noreturn]] void Live(const std::vector<int>& levels) {
        close(toYoung_[1]);
        close(fromYoung_[0]);
        Probe probe;
        try {
            Receive(toYoung_[0], kBegin);
            Game game({.width = kWidth, .height = kHeight});
            BoardDriver driver(game);
            TitleObjects(game);
            for (int play = 1; play <= kEarlyPlays; ++play) PlayInTurn(driver, levels, play);
            Send(fromYoung_[1], kReady);
            probe = TakeProbe(
                driver, levels, [&] { Receive(toYoung_[0], kTurn); }, [&] { Send(fromYoung_[1], kTurn); });
        } catch (const std::exception& error) {
            fmt::print(stderr, "quintaro-bench: the second session: {}\n", error.what());
            probe.errors = std::max(probe.errors, 1);
        }
        probe.errors = std::max(probe.errors, Errors::Count());
        const bool told = write(fromYoung_[1], &probe, sizeof probe) == sizeof probe;
        std::_Exit(told ? 0 : 1);
    }

    int toYoung_[2] = {-1, -1};
    int fromYoung_[2] = {-1, -1};
    pid_t child_ = -1;
};

Row GrowthRow(std::string_view what, std::string_view late, std::string_view early, double earlyValue, double lateValue,
              int decimals = 0) {
    const double percent = (lateValue / earlyValue - 1) * 100;
    return {.what = fmt::format("{} {}", what, late),
            .measured = fmt::format("{:.{}f}, {:+.1f}%", lateValue, decimals, percent),
            .floor = fmt::format("{:.{}f} {}", earlyValue, decimals, early),
            .target = fmt::format("within {}%", kMostPercent),
            .holds = std::abs(percent) <= kMostPercent};
}

}  // namespace

Rows MeasureGrowth() {
    const std::vector<int> levels = SampleOfLevels(kLevelsARound);
    YoungSession young(levels);
    Game game({.width = kWidth, .height = kHeight});
    BoardDriver driver(game);

    const int freshTitle = TitleObjects(game);
    int titleAfter = 0;
    double halfwayMegabytes = 0;
    for (int play = 1; play <= kLatePlays; ++play) {
        PlayInTurn(driver, levels, play);
        if (play == kPlaysBeforeTitle) titleAfter = TitleObjects(game);
        if (play == kHalfwayPlays) halfwayMegabytes = ResidentMegabytes();
        // So that it has played its levels by the time this one has played all of its own.
        if (play == kLatePlays - 2 * kEarlyPlays) young.Begin();
    }
    const auto [late, early] = young.ProbesInTurn(driver, levels);

    const std::string after = fmt::format("after {} plays", kLatePlays), before = fmt::format("after {}", kEarlyPlays);
    return {GrowthRow("Live objects in a level", after, before, early.objects, late.objects),
            GrowthRow("Processor time to open and play a level, ms,", after, before, early.milliseconds,
                      late.milliseconds, 1),
            GrowthRow("Processor time of a drawn frame at a level's start, ms,", after, before, early.frameMilliseconds,
                      late.frameMilliseconds, 2),
            GrowthRow("Megabytes", fmt::format("{} ({:.0f} after {})", after, early.megabytes, kEarlyPlays),
                      fmt::format("after {}", kHalfwayPlays), halfwayMegabytes, late.megabytes),
            GrowthRow("Live objects at the title", fmt::format("after {} plays", kPlaysBeforeTitle), "fresh",
                      freshTitle, titleAfter)};
}

}  // namespace quintaro::bench
