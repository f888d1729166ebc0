/*
 * Pins down the edge cases of the small helpers: number and time formatting, dates, time locks,
 * weighted draws, delayed calls, singletons, the debug console and tolerant reads. The tests share
 * a fixture whose game stands in for the clock and the frame loop. MoveClock shifts the date that
 * the clock helpers read, Wait lets time run, and Step lets pending work such as console text take
 * effect. Where an asset is replaced, this happens before the code that loads it runs.
 */
#include "core/core_test.h"
#include "core/util/clip_sampler.h"
#include "core/util/date_util.h"
#include "core/util/debug_console.h"
#include "core/util/delay_executor.h"
#include "core/util/frame_rate_label.h"
#include "core/util/functions.h"
#include "core/util/ground_plane.h"
#include "core/util/lookups.h"
#include "core/util/singletons.h"
#include "core/util/user_data.h"

namespace quintaro {
namespace {

using namespace M_Functions;
using namespace Common_Expand;
using Utilities = CoreTest;

// The values sit on the limits where a format changes. 9999999 is cut to 9999K, not rounded up to
// 10M. Hours stop at 99:59:59, so 360000 seconds, which is 100 hours, shows 99:99:99, while
// minutes simply run on to 100:00. Days are rounded up: 25 hours is a little over one day and
// reads "2 days", but exactly 86400 seconds stays at 1.
TEST_F(Utilities, FormatNumbersAndCountdowns) {
    const std::pair<std::string, const char*> cases[] = {
        {commafy(0), "0"},
        {commafy(1000005), "1,000,005"},
        {IntToShortString(9999), "9999"},
        {IntToShortString(9999999), "9999K"},
        {IntToShortString(10000000), "10M"},
        {IntToTimeType_Hour(-3), "00:00:00"},
        {IntToTimeType_Hour(359999), "99:59:59"},
        {IntToTimeType_Hour(360000), "99:99:99"},
        {IntToTimeType_Minute(6000), "100:00"},
        {GetTimerInHMS(0), ""},
        {GetTimerInHMS(59), "00:59"},
        {GetTimerInHMS(86399), "23:59:59"},
        {GetTimerInHMS(86400), "1 days"},
        {GetTimerInHMS(25 * 3600), "2 days"},
        {DateUtil::ToHMSShowStr(3725.9f), "01:02:05"},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

TEST_F(Utilities, DaysTurnAtMidnightAndStampsRoundHalfToEven) {
    SetClock("2024-02-29T00:00:00");
    const std::int64_t midnight = GetTimeStampToInt64();
    const int day = GetTodaysDate();
    EXPECT_EQ(GetTimeLastToday(), 0);
    // Half a second past midnight rounds down to the even 0. One second later the clock stands at
    // 1.5, which rounds to the even 2, so the stamp skips midnight + 1.
    game.MoveClock(0.5);
    EXPECT_EQ(GetTimeStampToInt64(), midnight);
    game.MoveClock(1);
    EXPECT_EQ(GetTimeStampToInt64(), midnight + 2);
    EXPECT_EQ(GetSecondsSpan({2024, 3, 1}), 86398);
    // The moves add up to 0.5 + 1 - 1.75 = -0.25, a quarter of a second before midnight, which
    // already belongs to the day before.
    game.MoveClock(-1.75);
    EXPECT_EQ(GetTodaysDate(), day - 1);
}

TEST_F(Utilities, WeeksAndMapsHaveTheirNumbers) {
    // A week counts for the year that holds its Thursday. Sunday 3 January 2021 therefore still
    // lies in week 53 of 2020, and Monday 30 December 2024 opens week 1 of 2025.
    for (const auto& [date, week] :
         {std::pair<DateTime, int>({2021, 1, 3}, 53), {{2021, 1, 4}, 1}, {{2024, 12, 29}, 52}, {{2024, 12, 30}, 1}}) {
        EXPECT_EQ(GetIso8601WeekOfYear(date), week) << DateUtil::FormateDate(date);
    }
    for (const auto& [level, map] : {std::pair(10, 1), {11, 2}, {110, 6}, {111, 7}, {135, 7}, {136, 8}}) {
        EXPECT_EQ(GetMapIndexFromLevel(level), map) << level;
    }
}

TEST_F(Utilities, OnlyRealDatesParse) {
    const DateTime date{2024, 2, 29, 23, 5, 9};
    EXPECT_EQ(DateUtil::TryParseDateTime(DateUtil::FormateDateTime(date)), date);
    EXPECT_EQ(DateUtil::ParseTimeStamp(DateUtil::GetTimeStamp(date)), date);
    EXPECT_TRUE(DateUtil::IsSameDay(DateUtil::ParseDateTimeOrNow("2024-02-29"), date));
    // A failed parse gives an empty result. A date that the calendar lacks fails like plain text
    // does, and so does a valid date with anything left over behind it.
    for (const char* text : {"", "soon", "2023-02-29", "2024-13-01", "2024-01-01 25:00:00", "2024-01-01x"}) {
        EXPECT_FALSE(DateUtil::TryParseDateTime(text)) << text;
    }
}

TEST_F(Utilities, ALockRunsOnRealTimeAndIsTakenByAsking) {
    // With the scale at 0 game time stands still, so the lock can only run out if it is measured
    // in real time.
    Time::SetScale(0);
    ResetTimeLock("tap");
    // Asking has a side effect: an answer of false takes the lock for the second to come. It is
    // taken here at 0, still held at 0.6, and free and taken again at 1.0.
    EXPECT_FALSE(isTimeLock("tap", 1));
    game.Wait(0.6);
    EXPECT_TRUE(isTimeLock("tap", 1));
    game.Wait(0.4);
    EXPECT_FALSE(isTimeLock("tap", 1));
    game.Wait(0.6);
    // Resetting a lock that was taken before starts it anew instead of freeing it. Taken at 1.0,
    // it would be free at 2.2, but the reset at 1.6 holds it until 2.6.
    ResetTimeLock("tap");
    game.Wait(0.6);
    EXPECT_TRUE(isTimeLock("tap", 1));
}

TEST_F(Utilities, DrawsRespectTheirWeights) {
    std::array<int, 3> drawn{};
    for (int second = 0; second < 60; ++second) {
        game.MoveClock(1);
        ++drawn.at(GetIndexByWeight(std::array{0, 5, 1}));
    }
    EXPECT_EQ(drawn[0], 0);
    EXPECT_GT(drawn[1], drawn[2]);
    EXPECT_GT(drawn[2], 0);
    // With nothing to choose from, both helpers answer 0, so a caller can't tell an empty list
    // from a draw of the first entry.
    EXPECT_EQ(GetIndexByWeight({}), 0);
    EXPECT_EQ(RandomInt(0), 0);

    State().GrassAddRate = {0, 0, 3, 0, 0};
    RefreshGrassRate();
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(GetRandomPowerOfGrass(), 2);
}

// The calls are queued as a, k, d, b and fall due together, so newest first means b, then a. The
// call with delay 0 comes before them, and d is dropped because its object is gone.
TEST_F(Utilities, ExecutorCallsRunNewestFirstAndSurviveKillAll) {
    using namespace DelayCallExtention;
    std::string order;
    const Ref<Object> killed = CreateObject("Killed");
    const Ref<Object> destroyed = CreateObject("Destroyed");
    AddCommonDelay([&] { order += "a"; }, 1);
    Delay(
        killed, [&] { order += "k"; }, 1);
    Delay(
        destroyed, [&] { order += "d"; }, 1);
    AddCommonDelay(
        [&] {
            order += "b";
            // k is due in the same pass but after b, so killing it here must still stop it.
            KillDelay(killed);
            AddCommonDelay([&] { order += "c"; }, 0.001f);
        },
        1);
    Delay(
        killed, [&] { order += "0"; }, 0);
    Destroy(destroyed);
    tween::KillAll();
    game.Wait(1.1);
    EXPECT_EQ(order, "0bac");
}

struct Lasting : Component {};
struct OfTheScene : ASingleton<OfTheScene> {};
struct NeverMade : ANoNewSingleton<NeverMade> {};

TEST_F(Utilities, SingletonsLastAsLongAsTheirKind) {
    game.AddAsset("Scenes/Empty.json", R"({"children": []})");
    const Ref<Lasting> found = CreateObject("Found")->Add<Lasting>();
    EXPECT_EQ(Glb<Lasting>::Inst(), found);
    EXPECT_EQ(OfTheScene::instance()->object()->name, "OfTheScene");
    EXPECT_FALSE(NeverMade::instance());
    game.Open("Empty");
    EXPECT_TRUE(found);
    // IsNullInstance is asked because instance() would make a new singleton and hide that the old
    // one went with its scene.
    EXPECT_TRUE(OfTheScene::IsNullInstance());
}

struct Sleeper : Component {
    static constexpr PathAttribute kPath{.Path = "Test/Sleeper", .NoAcitve = true};
};
REGISTER_COMPONENT(Sleeper);

TEST_F(Utilities, ATypeIsLoadedFromThePathItDeclares) {
    game.AddAsset("Test/Sleeper.json", R"({"Sleeper": {}})");
    const Ref<Object> copy = PathSingletonLoader::Load<Sleeper>()->object();
    EXPECT_FALSE(copy->active());
    copy->SetActive(true);
    // The second load hands back the object already made, although it has been switched on since.
    EXPECT_EQ(PathSingletonLoader::Load<Sleeper>()->object(), copy);
}

TEST_F(Utilities, TheConsoleIsOffUnlessSwitchedOnAndKeepsItsLastLines) {
    logConsole("unseen");
    EXPECT_TRUE(game.Texts().empty());

    game.AddAsset("LevelRes/DebugConsole.json",
                  ReplaceAll(Resources::Read("LevelRes/DebugConsole.json"), "\"_isOn\": false", "\"_isOn\": true"));
    game.Restart();
    // These are 21 lines, 0 to 20. The console keeps 20, so "0" drops out and "1" leads.
    for (int line = 0; line <= 20; ++line) logConsole(std::to_string(line));
    game.Step();
    EXPECT_EQ(game.Texts().size(), 20u);
    EXPECT_EQ(game.Texts().front(), "1");

    timeStart("wait");
    game.Wait(2);
    EXPECT_NEAR(timeEnd("wait"), 2, 0.001);
    // The last argument clears the lines before this one.
    logConsole("only", kWhite, true);
    game.Step();
    EXPECT_EQ(game.Texts(), Strings{"only"});
}

TEST_F(Utilities, MeasureTheFrameRateAndSampleAClip) {
    game.AddAsset("Test/Jump.anim.json", R"({"length": 2, "y": "0:0 2:100"})");
    game.AddAsset("Test/Meter.json",
                  R"({"Text": {}, "FPS2": {}, "Animation": {"clips": ["Test/Jump"]}, "ADCollector": {}})");
    const Ref<Object> meter = Instantiate(Template("Test/Meter"));
    game.Wait(2);
    EXPECT_EQ(meter->Get<Text>()->text(), "FPS:60.00");
    // The clip climbs from 0 to 100 in 2 seconds, so 0.5 taken as seconds gives 25. Taken as a
    // share of the length it would give 50.
    EXPECT_NEAR(meter->Get<ADCollector>()->Sample(0.5f)->anchoredPosition().y, 25, 0.01);
}

TEST_F(Utilities, ShakesDoNotAddUpToMoveTheCamera) {
    const Ref<Object> camera = CreateObject("Camera");
    camera->Add<Camera>();
    // The next shake starts while the camera is still displaced. If it took that position as its
    // place of rest, the camera would not come back to exactly zero.
    for (int shake = 0; shake < 3; ++shake) {
        ShakeCamera(2);
        game.Wait(0.1);
        EXPECT_NE(camera->position(), Vec3(0));
    }
    game.Wait(1);
    EXPECT_EQ(camera->position(), Vec3(0));
}

TEST_F(Utilities, TolerantReadsFallBack) {
    const Ref<Object> object = CreateObject("Holder");
    setUserdata(object, 4);
    EXPECT_EQ(getUserdata(object, 0), 4);
    // The type of the fallback decides what is read: the stored int is not converted to float, so
    // the fallback comes back.
    EXPECT_EQ(getUserdata(object, 1.5f), 1.5f);
    EXPECT_EQ(getVal(std::vector{7}, 1, -1), -1);
    EXPECT_EQ(getVal(std::map<int, int>{{5, 7}}, 5, -1), 7);
    EXPECT_EQ(enumIndex(RoleType::RoleRed), 1);
    EXPECT_EQ(VectorIntExtend::ToXYPlane(VectorIntExtend::FromXYPlane({3, 4})), Vec2(3, 4));
}

}  // namespace
}  // namespace quintaro
