/*
 * Checks when delays, tweens and skeleton clips fire, what stops them and where they leave their
 * object. Time passes only through Game, by frames in Step or by seconds in Wait, so the moment at
 * which something ends can be told to the frame. Callbacks leave notes whose order is compared
 * afterwards.
 */
#include "probe.h"

namespace quintaro {
namespace {

TEST(Delays, ZeroSecondsIsNowAndZeroFramesIsTheNextFrame) {
    Game game;
    // Of the five calls, the one with zero seconds runs before delayCall returns. The next step
    // runs the frame delays first and then the timers, which fire in the order they were made
    // although the second is the shorter: both are due within one frame.
    delayCallFrames(LastingOwner(), 0, Noting("frame one"));
    delayCallFrames(LastingOwner(), 0, Noting("frame two"));
    delayCall(LastingOwner(), 0.01f, Noting("timer one"));
    delayCall(LastingOwner(), 0.001f, Noting("timer two"));
    delayCall(LastingOwner(), 0.0f, Noting("now"));
    EXPECT_THAT(TakeNotes(), ElementsAre("now"));
    game.Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("frame one", "frame two", "timer one", "timer two"));
}

TEST(Delays, SecondsDieWithKillAllAndFramesWithDeactivation) {
    Game game;
    const Ref<Object> shown = CreateObject("Shown"), hidden = CreateObject("Hidden");
    delayCall(shown, 0.1f, Noting("killed"));
    delayCallFrames(shown, 2, Noting("frames survive kill-all"));
    // Ends the timer made above but not the delay counted in frames. The two delays for the other
    // object are made after it and so escape it.
    tween::KillAll();
    delayCall(hidden, 0.1f, Noting("seconds survive hiding"));
    delayCallFrames(hidden, 2, Noting("dropped"));
    tween::Kill(hidden);
    // Hiding drops the delay counted in frames and leaves the one in seconds, which has also
    // outlived the Kill for its object.
    hidden->SetActive(false);
    game.Wait(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("frames survive kill-all", "seconds survive hiding"));
}

TEST(Tweens, EndExactlyOnTheirTargetWithEveryEase) {
    Game game;
    const Ref<Object> object = CreateObject("A");
    for (const Ease ease : EnumValues<Ease>()) {
        object->SetLocalPosition(Vec3(0.1f, 7, -3));
        const Ref<Tweener> move = tween::LocalMove(object, Vec2(480, -160.7f), 0.3f).SetEase(ease);
        // 0.3 seconds are 18 frames at 60 a second. After 17 the tween is still alive, and the
        // next frame ends it and empties its handle.
        game.Step(17);
        EXPECT_TRUE(move);
        game.Step();
        EXPECT_FALSE(move);
        // Compared exactly, so an ease that stops just short of its end value fails. The target is
        // a Vec2, and z keeps its -3.
        EXPECT_EQ(object->localPosition(), Vec3(480, -160.7f, -3)) << EnumName(ease);
    }
}

TEST(Tweens, FollowCurvesLoopsAndTheLaterOfTwo) {
    Game game;
    const Ref<Object> object = CreateObject("A");
    // The curve rises to 1 at half time and falls back to 0, so the scale is 2 after 0.25 seconds
    // and 1 again at the end.
    tween::Scale(object, 2, 0.5f).SetEase(Curve("0:0 0.5:1 1:0"));
    tween::LocalMoveX(object, 100, 0.5f);
    tween::LocalMoveX(object, -100, 0.5f);
    // Two passes of 0.25 seconds there and back take the alpha from 1 to 0 and back to 1.
    tween::FadeGroup(object, 0, 0.25f).SetLoops(2, LoopType::Yoyo);
    game.Wait(0.25);
    EXPECT_NEAR(object->scale().x, 2, 1e-3);
    EXPECT_NEAR(object->alpha, 0, 1e-3);
    game.Wait(0.25);
    EXPECT_EQ(object->scale().x, 1);
    EXPECT_EQ(object->alpha, 1);
    EXPECT_EQ(object->localPosition().x, -100);
}

TEST(Tweens, ARotationPunchGivesBackWhatItTurnedAndLeavesTheRestToOthers) {
    Game game;
    const Ref<Object> piece = CreateObject("A");
    piece->SetAngle(30);
    tween::Rotate(piece, 0, 0.2f);
    game.Wait(0.1f);
    // Started while the turn is under way, and ending after it.
    tween::PunchRotation(piece, Vec3(-20, 20, 0), 0.25f);
    // The turn ends 0.1 seconds into this wait and the punch 0.25 seconds into it. A punch that
    // put back the rotation it found at its start would undo the rest of the turn.
    game.Wait(0.5f);
    // The remainder folds full turns away, so an angle of 360 passes as well as 0.
    EXPECT_NEAR(std::remainder(piece->angle(), 360.0f), 0, 1e-3);
    EXPECT_NEAR(piece->rotation().x, 0, 1e-3);
    EXPECT_NEAR(piece->rotation().y, 0, 1e-3);
}

TEST(Tweens, DieSilentlyWithTheirTargetAndReportWaypoints) {
    Game game;
    const Ref<Object> doomed = CreateObject("A"), walker = CreateObject("B");
    // The callback belongs to a lasting owner, so it is the death of the target that silences it.
    tween::Scale(doomed, 2, 0.1f).OnComplete(LastingOwner(), Noting("too late"));
    Destroy(doomed);
    tween::MoveAlong(walker, {{0, 0, 0}, {100, 50, 0}, {200, 0, 0}}, 0.5f).OnWaypoint(walker, [](int number) {
        Note(std::to_string(number));
    });
    game.Wait(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("1", "2", "3"));
    EXPECT_EQ(walker->position(), Vec3(200, 0, 0));
}

// Gives each test a fresh game and a skeleton that notes its events. The bone "tip" is listed
// before its parent, so the order in the data must not matter. "late" takes its length and arm
// movement from "once" but replaces the events: it raises "last" and no "hit". The game is
// declared first because the skeleton is created in it.
class Clips : public testing::Test {
protected:
    Clips() {
        game.AddAsset("S.skel.json",
                      R"({"bones": [{"name": "tip", "parent": "arm", "pos": [10, 0]}, {"name": "arm"}], "clips": {
            "once": {"length": 0.5, "events": "0.25:hit", "arm.angle": "0:0 0.5:90"},
            "loop": {"length": 0.2}, "late": {"extends": "once", "events": "0.5:last"}}})");
        skeleton = CreateObject("A")->Add<Skeleton>();
        skeleton->SetData({"S"});
        skeleton->onEvent.Connect(skeleton, [](const TrackEntry&, const std::string& event) { Note(event); });
        skeleton->onComplete.Connect(skeleton, [](const TrackEntry& entry) { Note(entry.name() + " complete"); });
        skeleton->onEnd.Connect(skeleton, [](const TrackEntry& entry) { Note(entry.name() + " end"); });
    }

    Game game;
    Ref<Skeleton> skeleton;
};

TEST_F(Clips, AFinishedClipCompletesEndsOnceAndHoldsItsPose) {
    skeleton->Play("late");
    game.Wait(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("last", "late complete", "late end"));
    EXPECT_EQ(skeleton->ClipName(), "late");
    // The arm ends turned by 90 degrees, which carries the tip from (10, 0) to (0, 10), and the
    // pose stays after the clip has ended.
    EXPECT_NEAR(skeleton->BonePosition("tip").y, 10, 1e-3);
    skeleton->Play("loop");
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(Clips, ALoopCompletesEveryPassAndHandsOverAtTheEndOfOne) {
    skeleton->Play("loop", true);
    game.Wait(0.3);
    skeleton->Queue("once");
    // The loop is 0.35 seconds in, within its second pass of 0.2 seconds. The queued clip waits
    // for that pass to end at 0.4, hence the second "loop complete" before "loop end".
    game.Wait(0.05);
    EXPECT_THAT(TakeNotes(), ElementsAre("loop complete"));
    game.Wait(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("loop complete", "loop end", "hit", "once complete", "once end"));
}

TEST_F(Clips, AClipReplacedByItsOwnListenerRaisesOnlyItsEnd) {
    // The listener of the entry runs before the one of the skeleton. Its Play ends the clip at
    // once, so "late end" is noted ahead of "last", and the replaced clip does not complete.
    skeleton->Play("late")->onEvent.Connect(skeleton,
                                            [this](const TrackEntry&, const std::string&) { skeleton->Play("loop"); });
    game.Wait(0.6);
    EXPECT_THAT(TakeNotes(), ElementsAre("late end", "last"));
}

TEST_F(Clips, StandStillWhileHiddenOrFrozen) {
    skeleton->Play("once");
    skeleton->timeScale = 0;
    game.Wait(1);
    skeleton->timeScale = 1;
    skeleton->object()->SetActive(false);
    game.Wait(1);
    // The event at 0.25 seconds has not come after two waits of a second, so neither a time scale
    // of 0 nor a hidden object lets the clip advance.
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_THAT(ErrorOf([&] { skeleton->Play("absent"); }), HasSubstr("S has no clip \"absent\""));
}

}  // namespace
}  // namespace quintaro
