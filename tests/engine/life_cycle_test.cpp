/*
 * Pins the order in which the engine calls component hooks, routines, delays and signals, and what
 * becomes of each when its owner is hidden or destroyed. The probes and small routines here leave
 * notes; a test sets up a Game, steps it frame by frame and compares the notes in order. TakeNotes
 * also empties the list, so each comparison sees just what was noted since the one before.
 */
#include "probe.h"

namespace quintaro {
namespace {

/// Notes each of its hooks under its object's name.
class HookProbe : public Component {
public:
    // Binding the handle lets an asset fill it with the name of an object, and lets Instantiate
    // redirect it in a copy.
    void Bind(Binder& bind) override { bind.Field("other", other); }
    void Awake() override { Say("awake"); }
    void OnEnable() override { Say("enable"); }
    void Start() override { Say("start"); }
    void Update() override { Say("update"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override {
        Say("destroy");
        // Runs after the note, so a test can act from inside the destruction, as the scene test
        // does by creating an object there.
        if (onDestroy) onDestroy();
    }

    Ref<HookProbe> other;
    Callback onDestroy;

private:
    // Reads the name when the hook runs, which is why the hooks of a copy are noted under
    // "P(Clone)".
    void Say(const char* hook) { Note(object()->name + " " + hook); }
};
// The assets below refer to the component by this name as a JSON key.
REGISTER_COMPONENT(HookProbe);

class StepProbe : public Component {
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void Animate() override { Note("animate"); }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
};

// Both parameters are taken by value because the routine outlives the call: its frame keeps its
// own copies, where a reference to a temporary string would dangle after the first wait.
Routine NoteAfter(Wait wait, std::string line) {
    co_await wait;
    Note(line);
}

Routine NoteFrameAndItsEnd() {
    co_await NoteAfter(NextFrame(), "routine");
    co_await NoteAfter(EndOfFrame(), "end of frame");
}

// Notes before its first wait, so starting it leaves a tick at once, without a frame being
// stepped.
Routine Tick() {
    for (;; co_await NextFrame()) Note("tick");
}

Routine StopSelf(Owner owner) {
    co_await NextFrame();
    // Stopping from inside does not unwind the routine. It runs on to its next co_await and is not
    // resumed from there, so the last note is not reached.
    StopRoutinesOf(owner);
    Note("runs on to its wait");
    co_await NextFrame();
    Note("too far");
}

Routine Await(RoutineHandle other) {
    co_await other;
    Note("awaited");
}

TEST(Frame, RunsItsStepsInTheFixedOrder) {
    Game game;
    const Ref<Object> object = CreateObject("Probe");
    object->Add<StepProbe>();
    // Shorter than one frame, so that the delay is due in the single step below. The setup order
    // differs from the expected order, which shows that the frame decides and not the order of
    // registration.
    delayCall(object, 0.001f, Noting("tween"));
    StartRoutineFor(object, NoteFrameAndItsEnd());
    App::OnReplies().Connect(object, Noting("replies"));
    // Destroyed before the step, the object still goes through the whole frame, and its destroy
    // hook comes last.
    Destroy(object);
    game.Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("replies", "start", "fixed", "update", "routine", "tween", "animate", "late",
                                         "end of frame", "destroy"));
}

TEST(LifeCycle, ACopyWakesAtOnceStartsLaterAndIsNotUpdatedInItsFirstFrame) {
    Game game;
    game.AddAsset("P.json", R"({"HookProbe": {}})");
    // The replies come at the start of a frame, so the copy is made in the middle of one. It wakes
    // inside Instantiate and starts later in that frame, but its first update comes a frame later.
    // ConnectOnce keeps the second step from making another copy.
    App::OnReplies().ConnectOnce(LastingOwner(), [] { Instantiate("P"); });
    game.Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("P(Clone) awake", "P(Clone) enable", "P(Clone) start"));
    game.Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("P(Clone) update"));
}

TEST(LifeCycle, StartWaitsUntilTheObjectIsActiveAndRunsOnce) {
    Game game;
    const Ref<Object> object = CreateObject("A");
    object->Add<HookProbe>();
    // Hiding at first holds Start back, and the second pass brings enable, start and update.
    // Hiding and showing once more brings enable and update without a second start.
    for (const bool active : {false, true, false, true}) {
        object->SetActive(active);
        game.Step();
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("A awake", "A enable", "A disable", "A enable", "A start", "A update",
                                         "A disable", "A enable", "A update"));
}

TEST(LifeCycle, HandlesInsideACopiedTreeFollowTheCopy) {
    Game game;
    game.AddAsset(
        "P.json",
        R"({"HookProbe": {"other": "Deep"}, "children": [{"name": "A", "children": [{"name": "Deep", "HookProbe": {}}]}]})");
    const Ref<Object> first = Instantiate("P");
    const Ref<HookProbe> outsider = CreateObject("Outsider")->Add<HookProbe>();
    // Points one handle out of the tree, so that the copy below has both cases: a handle to an
    // object inside the tree moves to the copied object, and one to an outsider stays as it is.
    first->Get<HookProbe>("A/Deep")->other = outsider;

    const Ref<Object> second = Instantiate(first);
    EXPECT_EQ(second->Get<HookProbe>()->other, second->Get<HookProbe>("A/Deep"));
    EXPECT_EQ(second->Get<HookProbe>("A/Deep")->other, outsider);
}

TEST(Handles, DieAtTheEndOfTheFrameAndStayDeadWhenTheirSlotIsReused) {
    Game game;
    const Ref<Object> object = CreateObject("A");
    Destroy(object);
    // Destruction waits for the end of the frame, so the handle still holds here.
    EXPECT_TRUE(object);
    game.Step();
    const Ref<Object> heir = CreateObject("B");
    // The test proves something only if the new object took over the old slot; with a different
    // index the old handle would be dead for a simpler reason.
    ASSERT_EQ(heir.index, object.index);
    EXPECT_FALSE(object);

    // Uses a dead handle on purpose. The failure is recorded as an error and does not keep the
    // next delay from running.
    delayCall(heir, 0.001f, [object] { object->SetActive(false); });
    delayCall(heir, 0.001f, Noting("plays on"));
    game.Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("plays on"));
    EXPECT_THAT(Errors::Messages(), ElementsAre(HasSubstr("after its object was destroyed")));
    Errors::Reset();
}

TEST(Scenes, WakeWhollyBeforeStartingAndKeepNothingThatDestroyHooksMake) {
    Game game;
    game.AddAsset("Scenes/One.json",
                  R"({"children": [{"name": "A", "HookProbe": {"other": "B"}}, {"name": "B", "HookProbe": {}}]})");
    game.AddAsset("Scenes/Two.json", R"({"children": []})");
    Scenes::Load("One");
    // A names B, which comes later in the list. Both objects have woken before either one starts.
    game.Step(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("A awake", "A enable", "B awake", "B enable", "A start", "B start", "A update",
                                         "B update"));

    FindObject("A")->Get<HookProbe>()->onDestroy = [] { CreateObject("Stray"); };
    KeepAcrossScenes(FindObject("B"));
    // A held load gets ready but does not switch: after five frames the current scene is still
    // "One", until activation is allowed.
    Scenes::LoadHeld("Two");
    game.Step(5);
    EXPECT_EQ(Scenes::HeldProgress(), Scenes::kReadyProgress);
    EXPECT_EQ(Scenes::Current(), "One");
    Scenes::AllowActivation();
    game.Step();
    EXPECT_EQ(Scenes::Current(), "Two");
    // A went with its scene, and so did the object its destroy hook created; what remains is the
    // one kept on purpose.
    EXPECT_THAT(RootObjects(), ElementsAre(FindObject("B")));
}

TEST(Routines, StopWithTheirOwnerEvenWhenItIsSwitchedOnAgainAtOnce) {
    Game game;
    const Ref<Object> parent = CreateObject("Parent"), blinking = CreateObject("A", parent), doomed = CreateObject("B");
    const RoutineHandle first = StartRoutineFor(blinking, Tick()), second = StartRoutineFor(doomed, Tick());
    EXPECT_THAT(TakeNotes(), ElementsAre("tick", "tick"));
    parent->SetActive(false);
    // A routine cannot be started while a parent is hidden: the handle is empty and no tick is
    // noted. Showing the parent again does not revive the routine that hiding stopped.
    EXPECT_FALSE(StartRoutineFor(blinking, Tick()));
    parent->SetActive(true);
    EXPECT_FALSE(first);
    Destroy(doomed);
    game.Step(3);
    EXPECT_FALSE(second);
    // The doomed object lives to the end of the first of the three frames, which allows one more
    // tick.
    EXPECT_THAT(TakeNotes(), ElementsAre("tick"));
}

TEST(Routines, CanStopThemselvesAndWaitForOneAnother) {
    Game game;
    const Ref<Object> owner = CreateObject("A");
    const RoutineHandle stopping = StartRoutineFor(owner, StopSelf(owner));
    // Being stopped counts as finishing for whoever waits, or "awaited" would not be noted.
    StartRoutineFor(LastingOwner(), Await(stopping));
    StartRoutineFor(LastingOwner(), NoteAfter(Seconds(0.5f), "half a second"));
    // Half a second is 30 frames at 60 a second, so the wait is still open after 29 and ends with
    // the next.
    game.Step(29);
    EXPECT_THAT(TakeNotes(), ElementsAre("runs on to its wait", "awaited"));
    game.Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("half a second"));
}

TEST(Signals, ListenersMayChangeTheListWhileItIsRaised) {
    Game game;
    const Ref<Object> a = CreateObject("A"), b = CreateObject("B");
    Signal<> signal;
    signal.ConnectOnce(a, [&] {
        Note("first");
        // Removes a listener whose turn has not come, so it is skipped in the same round. The one
        // added on the next line waits for the next round.
        signal.Disconnect(b);
        signal.Connect(a, Noting("added"));
    });
    signal.Connect(b, Noting("removed"));
    signal();
    EXPECT_THAT(TakeNotes(), ElementsAre("first"));
    signal();
    EXPECT_THAT(TakeNotes(), ElementsAre("added"));
    // Listeners go with their owner, so the last signal reaches nobody.
    Destroy(a);
    game.Step();
    signal();
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST(Transforms, ANewParentKeepsThePlaceInTheWorld) {
    Game game;
    const Ref<Object> parent = CreateObject("Parent"), child = CreateObject("Child");
    parent->SetLocalPosition(Vec2(100, 0));
    parent->SetScale(Vec3(2, 2, 0));
    parent->SetAngle(90);
    child->SetLocalPosition(Vec2(100, 40));
    // The child stays at (100, 40) in the world, which is (0, 40) from the parent. Turned back by
    // 90 degrees that is (40, 0), and divided by the scale of 2 it is (20, 0).
    child->SetParent(parent);
    EXPECT_NEAR(child->localPosition().x, 20, 1e-3);
    EXPECT_NEAR(child->localPosition().y, 0, 1e-3);
    EXPECT_EQ(Vec2(child->worldScale()), Vec2(1));
    EXPECT_THAT(ErrorOf([&] { parent->SetParent(child); }), HasSubstr("under itself"));
}

}  // namespace
}  // namespace quintaro
