/*
 * Drives the popup motions, slides, fades, click listeners and the loading curtain through a
 * simulated game and checks what they leave behind. A typical case starts a motion on part of a
 * popup, lets game time pass with game.Wait, then reads scale, alpha or position. A Ref tests
 * false once its object is destroyed, which is how the cases see that a closing motion removed its
 * popup. Callbacks write into heard, so its content shows which of them ran and in what order.
 */
#include "toolkit/popup_animator.h"

#include "support/phone.h"
#include "toolkit/fades.h"
#include "toolkit/loading_curtain.h"
#include "toolkit/pointer_listeners.h"

namespace quintaro {
namespace {

using namespace UIMovement;

// The members are initialised in the order of declaration, so root has to stay first: holder and
// panel are looked up inside it.
class Popups : public Phone {
protected:
    const Ref<Object> root = Instantiate(Template("UI/Popup"));
    const Ref<Object> holder = root->Child("Scaler");
    const Ref<Object> panel = root->Child("Scaler/Scaler");
};

TEST_F(Popups, EveryShapeOpensFullyAndIsGoneAfterItsTime) {
    using Motion = std::function<void(Ref<Object>)>;
    const struct {
        const char* part;
        Motion in, out;
        float seconds;
    } shapes[] = {
        {"Scaler/Scaler", UI_MoveIn, [](auto go) { UI_MoveOut(go, true, 0.6f); }, 0.6f},
        {"Scaler", [](auto go) { UI_MoveIn_Popup(go, true); }, [](auto go) { UI_MoveOut_Popup(go, true); }, 0.9f},
        {"Scaler/Scaler", UI_MoveIn_Paper, UI_MoveOut_Paper, 0.5f},
    };
    // The fixture's popup comes from the same template, so its Button_Close would still be found
    // after the tested popup has stopped taking taps.
    Destroy(root);
    for (const auto& shape : shapes) {
        const auto popup = Instantiate(Template("UI/Popup"));
        shape.in(popup->Child(shape.part));
        game.Wait(1);
        EXPECT_EQ(popup->Child("Scaler/Scaler")->scale().x, 1);
        EXPECT_EQ(popup->Child(shape.part)->alpha, 1);
        EXPECT_TRUE(game.FindButton("Button_Close"));

        shape.out(popup->Child(shape.part));
        EXPECT_FALSE(game.FindButton("Button_Close")) << "a leaving popup takes no taps";
        // The two waits bracket the end of the motion: a shape of 0.6 seconds must still exist
        // after 0.5 and be gone by 0.7.
        game.Wait(shape.seconds - 0.1);
        EXPECT_TRUE(popup);
        game.Wait(0.2);
        // The motion was given only a child of the popup, so this also shows that it destroys the
        // whole popup and not just the moved part.
        EXPECT_FALSE(popup);
    }
}

TEST_F(Popups, TheChallengeMotionsOnlyFadeAndMove) {
    UI_MoveIn_Fading(holder);
    EXPECT_LT(panel->scale().x, 1);
    game.Wait(1);
    UI_MoveOut_Fading(holder);
    game.Wait(2);
    // Has to be an ASSERT, because the next line reads holder, which would be gone along with
    // root.
    ASSERT_TRUE(root);
    EXPECT_EQ(holder->alpha, 0);
}

TEST_F(Popups, ClosingOneThatIsDestroyedMeanwhileDoesNoHarm) {
    UI_MoveOut_Popup(holder, true);
    UI_MoveOut(panel, true, 0.3f);
    Destroy(root);
    // Outlasts both closing motions, the 0.9 seconds of the holder's and the 0.3 of the panel's,
    // so each would have reached its end step before the errors are counted.
    game.Wait(1.2);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(Popups, WithAdvertsOffNoBannerIsShownButClosingStillHidesIt) {
    M_GameData::SetIsPlayAds(false);
    // Discards the calls recorded so far, so that the next check sees only what UI_MoveIn causes.
    TakeCalls();
    UI_MoveIn(panel);
    EXPECT_EQ(TakeCalls(), Texts{});
    UI_MoveOut(panel, false, 0.3f);
    EXPECT_TRUE(std::ranges::any_of(TakeCalls(), [](auto& call) { return call.find("hideBanner") != call.npos; }));
}

TEST_F(Popups, SlidesComeToTheMiddleAndShopItemsAppearInTurn) {
    UIMoveIn(panel, {1, 0}, 0.5f);
    game.Step();
    EXPECT_EQ(panel->position().x, 1800);
    game.Wait(1);
    EXPECT_EQ(panel->position().x, 0);

    std::vector<Ref<Object>> items;
    for (int i = 0; i < 6; ++i) items.push_back(CreateObject("Item", CreateObject("Holder", panel)));
    // Right after the call the fifth item is hidden and waits for its turn, while the sixth is
    // already active.
    MoveItems(items);
    EXPECT_FALSE(items[4]->active());
    EXPECT_TRUE(items[5]->active());
    game.Wait(1.5);
    EXPECT_TRUE(items[4]->active());

    // The panel slides but the last argument, holder, is what gets destroyed: it must be gone at
    // 1.1 seconds, just past the duration of 1. Its Curtain may not be there any more at 0.7.
    UIMoveOut(panel, {0, -1}, 1, holder);
    game.Wait(0.7);
    EXPECT_FALSE(holder->Find("Curtain"));
    game.Wait(0.4);
    EXPECT_FALSE(holder);
}

TEST_F(Popups, AFadeReplacesTheFadesBeforeItButNotAMove) {
    tween::LocalMoveX(panel, 100, 1);
    MyGlidexAdd::FadeFrom(panel, 0, 1);
    // The earlier fade would run for a full second, this one for 0.2. Waiting 1.2 gives the
    // earlier one time to spoil the alpha of 0.25 if it were still running, and lets the move
    // arrive at 100.
    MyGlidexAdd::FadeTo(panel, 0.25f, 0.2f, Ease::Linear, Hear("faded"));
    game.Wait(1.2);
    EXPECT_EQ(panel->alpha, 0.25f);
    EXPECT_EQ(panel->localPosition().x, 100);
    EXPECT_EQ(heard, Texts{"faded"});
}

TEST_F(Popups, AListenerKeepsOneHandlerARelayMany) {
    const auto button = panel->Child("Button_Close");
    EventTriggerListener::Get(button).onClick = [&](auto) { heard.push_back("replaced"); };
    EventTriggerListener::Get(button).onClick = [&](auto) { heard.push_back("click"); };
    // With both handlers set only onClick is heard; the relay's handlers are added to it and run
    // in the order they were connected.
    EventTriggerListener::Get(button).onClick2 = [&](auto, auto&) { heard.push_back("second choice"); };
    for (const char* name : {"a", "b"}) {
        Common_Expand::onGui(button).click.Connect(button, [this, name](auto, auto&) { heard.push_back(name); });
    }
    // The tap made while input is off must leave no trace, so the expected list holds a single
    // round of handlers.
    UIEventSystem::EnableInput(false);
    game.Tap(Game::PixelOf(button));
    UIEventSystem::EnableInput(true);
    game.Tap(Game::PixelOf(button));
    EXPECT_EQ(heard, (Texts{"click", "a", "b"}));
}

using Curtain = Phone;

/// How strongly the object is drawn, with the fades of all that hold it.
float DrawnAlpha(Ref<Object> object) {
    float alpha = 1;
    // Alphas multiply on the way up, so 0.5 inside a parent of 0.5 is drawn at 0.25. The loop ends
    // at the root, whose parent is null.
    for (; object; object = object->parent()) alpha *= object->alpha;
    return alpha;
}

TEST_F(Curtain, ShowsTheGoalsWholeWhileTheRestFadesIn) {
    LoadingManager::startLoading(M_LoadingSence::LoadingFromMap, [] {}, {{25, 0, 0}, {Picture("ui/icons/star")}});
    game.Wait(0.35);
    const Ref<Object> curtain = LoadingManager::Instance->object();
    EXPECT_EQ(DrawnAlpha(curtain->FindDeep("Goal1")->FindDeep("Count")), 1);
    EXPECT_LT(DrawnAlpha(curtain->FindDeep("Text_Loading")), 0.5f);
}

TEST_F(Curtain, HoldsTheNewSceneUntilTheGoalsHaveBeenSeenEveryTime) {
    game.AddAsset("Scenes/Next.json", R"({"children": []})");
    const TaskTargetData goals{{25, 0, 0}, {Picture("ui/icons/star")}};
    // The second round shows that a curtain used before makes the goals wait just as long again.
    for (int round = 0; round < 2; ++round) {
        const auto oldScene = CreateObject("Old");
        const auto load = [] {
            // Kills the running tweens in the middle of the curtain's own work, which must still
            // carry on to its end.
            tween::KillAll();
            Scenes::LoadHeld("Next");
        };
        LoadingManager::startLoading(M_LoadingSence::LoadingFromMap, load, goals);
        // A request made while another is under way is dropped: its callback would put a text into
        // heard, which has to be empty at the end.
        LoadingManager::startLoading(M_LoadingSence::LoadingTitle, Hear("second request"));
        game.Wait(2.05);
        EXPECT_TRUE(oldScene);
        EXPECT_TRUE(game.Shows("25"));
        game.Wait(0.2);
        EXPECT_FALSE(oldScene);

        // Counted with the curtain still up and compared after it has closed, so that repeated
        // loads do not pile up objects.
        const int objects = game.ObjectCount();
        LoadingManager::endLoading();
        game.Wait(1);
        EXPECT_EQ(game.ObjectCount(), objects);
    }
    EXPECT_EQ(heard, Texts{});
}

}  // namespace
}  // namespace quintaro
