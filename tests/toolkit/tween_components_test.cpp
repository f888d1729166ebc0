/*
 * Checks tween components described in JSON, motions created from code and buttons that animate as
 * a group. Most cases build an object with Make, advance the game and compare its scale, position
 * or angle with the value worked out for that moment. Counters and lists captured by the callbacks
 * show how often an end was reported.
 */
#include <gtest/gtest.h>

#include "support/game.h"
#include "toolkit/button_animation.h"
#include "toolkit/tween/frame_tweens.h"
#include "toolkit/tween/property_tweens.h"
#include "toolkit/tween/simple_motion.h"

namespace quintaro {
namespace {

class TweenComponents : public testing::Test {
protected:
    Ref<Object> Make(std::string_view json) {
        // Each call gets a path of its own, Tests/Thing0, Tests/Thing1 and so on, so a second
        // thing in one test cannot pick up the template of the first.
        const std::string path = "Tests/Thing" + std::to_string(made_++);
        game.AddAsset(path + ".json", json);
        return Instantiate(Template(path));
    }

    Game game;

private:
    int made_ = 0;
};

TEST_F(TweenComponents, APassEndsOnItsTargetSurvivesKillAllAndCanBeReplayed) {
    // The target is a factor on the object's own scale, 2 times 1.2 making 2.4, and the delay
    // keeps the scale at 2 when it is checked at 0.4 seconds.
    const auto thing = Make(R"({"scale": 2, "TweenScale": {"_to": 1.2, "_delay": 0.5}})");
    const auto tween = thing->Get<TweenScale>();
    int ends = 0;
    tween->_onEnd.Connect(thing, [&] { ++ends; });
    game.Wait(0.4);
    EXPECT_EQ(thing->scale().x, 2);
    tween::KillAll();
    Time::SetScale(0);
    // Frames are stepped directly here, and the tween has to finish in them although game time
    // stands still.
    game.Step(90);
    EXPECT_FLOAT_EQ(thing->scale().x, 2.4f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tween->enabled());

    tween->replay();
    EXPECT_EQ(thing->scale().x, 2);
    game.Step(120);
    EXPECT_EQ(ends, 2);
}

TEST_F(TweenComponents, ALoopEndsEveryPassAndAPingPongEveryRoundTrip) {
    // A loop with passes of one second ends 5 times in 5.5 seconds. A ping-pong reports once in
    // two passes; 3 means that the first report does not wait for a whole round trip, which would
    // give only 2.
    for (const auto& [style, expected] : {std::pair{"Loop", 5}, {"PingPong", 3}}) {
        const auto thing = Make(fmt::format(R"({{"TweenPos": {{"_to": [100, 0, 0], "_tweenType": "{}"}}}})", style));
        int ends = 0;
        thing->Get<TweenPos>()->_onEnd.Connect(thing, [&] { ++ends; });
        game.Wait(5.5);
        EXPECT_EQ(ends, expected) << style;
        // The handler refers to ends, which dies with this turn of the loop, so the object must
        // stop before the game runs on for the next style.
        thing->SetActive(false);
    }
}

TEST_F(TweenComponents, OneThatStartsDisabledMovesFromWhereItsObjectRests) {
    // The target is an offset from the resting place: [0, 10] added to [40, 0] ends at (40, 10).
    const auto thing = Make(R"({"pos": [40, 0], "TweenPos": {"enabled": false, "_to": [0, 10, 0]}})");
    thing->Get<TweenPos>()->replay();
    EXPECT_EQ(thing->anchoredPosition(), Vec2(40, 0));
    game.Wait(1.2);
    EXPECT_EQ(thing->anchoredPosition(), Vec2(40, 10));
}

TEST_F(TweenComponents, KeyTimesAreSharesOfTheLastOneAndOneFrameIsAnError) {
    // The last number of a frame is its time. With 8 as the last time and a duration of 2, the key
    // at time 2 is a quarter of the way and comes at 0.5 seconds.
    const auto thing = Make(R"({"TweenRot_Frame": {"_frames": [[0, 0], [90, 2], [0, 8]], "_duration": 2},
                                "TweenScale_Frame": {"_frames": [[1, 1, 0], [3, 2, 1]]},
                                "TweenPos_Frame": {"_frames": [[0, 0, 0], [50, 0, 1]]}})");
    game.Wait(0.5);
    EXPECT_NEAR(thing->angle(), 90, 4);
    game.Wait(2);
    EXPECT_EQ(thing->angle(), 0);
    EXPECT_EQ(thing->scale(), Vec3(3, 2, 1));
    EXPECT_EQ(thing->anchoredPosition().x, 50);

    Make(R"({"TweenPos_Frame": {"_frames": [[0, 0, 0]]}})");
    game.Wait(0.2);
    EXPECT_EQ(Errors::Count(), 1);
    // The error was provoked on purpose and is cleared so that it does not stay in the shared
    // count.
    Errors::Reset();
}

TEST_F(TweenComponents, ColourCurveAndSpinReachTheirObjects) {
    const auto tinted = Make(R"({"TweenColor_uGui": {"_to": "#ff0000"}, "children": [{"name": "Part", "Image": {}}]})");
    const auto flier =
        Make(R"({"TweenBezierPos": {"p1": [0, 80, 0], "p2": [100, 80, 0], "mEndPos": [100, 0, 0], "_duration": 4}})");
    const auto wheel = Make(R"({"Tween_Rotate": {"timeOfCircle": 8, "isClockwise": true}})");
    game.Wait(2);
    EXPECT_EQ(tinted->Get<Image>("Part")->colour, Colour(1, 0, 0, 1));
    // After 2 of 4 seconds the curve is at its middle, where each of the two control points weighs
    // 3/8: 80 times 6/8 is 60.
    EXPECT_NEAR(flier->position().y, 60, 1);
    // A quarter of the 8-second circle has passed, and clockwise angles are negative.
    EXPECT_NEAR(wheel->angle(), -90, 2);
}

TEST_F(TweenComponents, ASimpleMotionPassesItsStagesAndANewOneReplacesIt) {
    EXPECT_FLOAT_EQ(Simplemotion_CurveTween::ListLerp(std::array{0.0f, 1.2f, 1.0f}, 0.5f), 1.2f);
    // Past 1 the last stretch is continued in a straight line: 10 plus 1.1 times 10 is 21.
    EXPECT_FLOAT_EQ(Simplemotion_CurveTween::ListLerp(std::array{10.0f, 20.0f}, 1.1f), 21);

    const auto thing = CreateObject("Thing");
    Simplemotion_EqualScale::Create(thing, {0, 5}, 1, {}, [](auto&) { FAIL() << "was replaced"; });
    game.Wait(0.5);
    Simplemotion_EqualScale::Create(thing, {1, 2}, 0.2f);
    std::vector<std::pair<float, bool>> heard;
    auto& value = Simplemotion_Value::Create(thing, {0, 7}, 0.5f, {},
                                             [&](float now, bool last) { heard.emplace_back(now, last); });
    // Paused before its first frame, so not even the starting value may be reported. The scale
    // motion on the same object goes on regardless.
    value.OnPause();
    game.Wait(1);
    EXPECT_EQ(thing->scale().x, 2);
    EXPECT_TRUE(heard.empty());

    value.OnContinue();
    game.Wait(1);
    // The final value arrives twice, first as an ordinary step and then marked as the last.
    EXPECT_EQ(heard.end()[-2], std::pair(7.0f, false));
    EXPECT_EQ(heard.back(), std::pair(7.0f, true));
}

TEST_F(TweenComponents, AGroupOfButtonsCallsBackOnceWhenItsSlowestHasLeft) {
    const auto button = [&](float seconds) {
        // The doubled braces are fmt's way of writing a literal brace; the single pair takes the
        // duration.
        return Make(fmt::format(R"({{"Aux_BtnAni": {{"_tag": "bar", "_out": ["Model"]}}, "children": [
            {{"name": "Model", "active": false, "TweenScale": {{"_to": 0, "_duration": {}}}}}]}})",
                                seconds));
    };
    const auto quick = button(0.2f);
    const auto slow = button(1);
    game.Wait(0.1);
    EXPECT_EQ(slow->scale().x, 1);

    int calls = 0;
    Aux_BtnAni::grpOut("bar", [&] { ++calls; });
    // No button carries this tag, so its callback must not run; otherwise the count would not be 0
    // below.
    Aux_BtnAni::grpOut("nobody", [&] { ++calls; });
    // Falls between the ends of the two buttons, 0.2 and 1 second, so the quick one is done while
    // the group is not.
    game.Wait(0.5);
    EXPECT_EQ(quick->scale().x, 0);
    EXPECT_TRUE(slow->Get<Aux_BtnAni>()->rInTween());
    EXPECT_EQ(calls, 0);
    game.Wait(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace quintaro
