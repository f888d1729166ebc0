/*
 * Plays taps, drags, wheel turns and typing into a simulated game and checks which objects answer.
 * Layouts are given as JSON assets and instantiated, and their callbacks leave notes in the run's
 * diary. TakeNotes empties that diary as it reads it, so an expectation sees just what happened
 * since the one before. The last test needs no game and checks how a window size becomes a
 * viewport and a view.
 */
#include "probe.h"

namespace quintaro {
namespace {

void NoteClicks(Ref<Object> root) {
    for (const Ref<Button> button : root->GetAllInChildren<Button>())
        button->onClick.Connect(button, Noting(button->object()->name));
}

TEST(Pointer, HitsByLayerThenOrderThenDepthThenTree) {
    Game game;
    game.AddAsset("Box.json", R"({"size": [100, 100], "Collider": {}, "Button": {}})");
    // The values pull against each other so that one rule decides each tap: "layer" wins despite
    // order -5, "order" wins despite lying at depth 9, "depth" wins at -1 although it comes before
    // its rivals in the tree. "ghost" has the highest order but does not catch the pointer, so it
    // must never show up in the notes.
    game.AddAsset("Pile.json", R"({"children": [
        {"name": "layer", "extends": "Box", "layer": "Qipan", "order": -5},
        {"name": "order", "extends": "Box", "order": 2, "pos": [0, 0, 9], "scale": [1, 1, 0]},
        {"name": "depth", "extends": "Box", "pos": [0, 0, -1]},
        {"name": "earlier", "extends": "Box"},
        {"name": "later", "extends": "Box"},
        {"name": "ghost", "extends": "Box", "order": 9, "catchesPointer": false}]})");
    const Ref<Object> pile = Instantiate("Pile");
    NoteClicks(pile);
    for (const char* expected : {"layer", "order", "depth", "later", "earlier"}) {
        game.Tap(Game::PixelOfWorld({}));
        EXPECT_THAT(TakeNotes(), ElementsAre(expected));
        // Switching off the object just hit uncovers the next in rank, so five taps on one point
        // walk through the whole ranking.
        pile->Child(expected)->SetActive(false);
    }
}

TEST(Pointer, AListScrollsUnderItsButtonsAndHidesThoseOutsideIt) {
    Game game;
    game.AddAsset("Row.json", R"({"size": [600, 300], "Image": {}, "Button": {}})");
    // Four rows of 300 need at least 1200 in a window of 600. Seen from the top, Row1 is inside
    // and Row4 starts 900 or more down, outside the mask.
    game.AddAsset(
        "List.json",
        R"({"Canvas": {}, "children": [{"size": [600, 600], "Mask": {}, "ScrollView": {"content": "Rows"}, "children": [
        {"name": "Rows", "anchor": "top", "pivot": [0.5, 1], "Layout": {"columns": 1, "fitContent": true}, "children": [
            {"each": [{"n": 1}, {"n": 2}, {"n": 3}, {"n": 4}], "name": "Row{n}", "extends": "Row"}]}]}]})");
    NoteClicks(Instantiate("List"));
    game.Step();
    EXPECT_TRUE(game.FindButton("Row1"));
    EXPECT_FALSE(game.FindButton("Row4"));

    // The drag begins and ends over rows that are buttons. The notes read after the press hold
    // Row4 alone, so the drag itself must not have counted as a click.
    game.Drag(Game::PixelOfWorld({0, -250}), Game::PixelOfWorld({0, 250}));
    game.Wait(2);
    EXPECT_FALSE(game.FindButton("Row1"));
    game.Press("Row4");
    EXPECT_THAT(TakeNotes(), ElementsAre("Row4"));

    game.Wheel(Game::PixelOfWorld({}), 5);
    game.Wait(2);
    EXPECT_FALSE(game.FindButton("Row3"));
}

TEST(Pointer, AToggleGroupSwitchesTheOldOneOffFirst) {
    Game game;
    game.AddAsset("Choice.json",
                  R"({"children": [{"each": [{"x": -200, "on": true}, {"x": 200, "on": false}], "name": "At{x}",
        "pos": ["{x}", 0], "size": 100, "Image": {}, "Toggle": {"group": "..", "isOn": "{on}"}}]})");
    for (const Ref<Toggle> toggle : Instantiate("Choice")->GetAllInChildren<Toggle>()) {
        toggle->onValueChanged.Connect(toggle,
                                       [toggle](bool on) { Note(toggle->object()->name + (on ? " on" : " off")); });
    }
    game.Press("At200");
    // Pressing the toggle that is already on changes nothing and leaves no note; the group keeps
    // it on.
    game.Press("At200");
    EXPECT_THAT(TakeNotes(), ElementsAre("At-200 off", "At200 on"));
}

TEST(Pointer, ATextBoxTakesTypingOnlyAfterATap) {
    Game game;
    game.AddAsset("Box.json",
                  R"({"size": [600, 100], "Image": {}, "Text": {}, "TextInput": {"label": ".", "limit": 4}})");
    const Ref<TextInput> box = Instantiate("Box")->Get<TextInput>();
    game.Type("no");
    game.Tap(Game::PixelOfWorld({}));
    // The backspace removes the "а", then "обр" fills the box to its limit of 4. The limit counts
    // letters, as "Добр" is 8 bytes in UTF-8.
    game.Type("Да\bобрый");
    EXPECT_EQ(box->text(), "Добр");
}

TEST(View, KeepsTheLayoutVisibleAndShowsBarsBeyondItsAspects) {
    struct Case {
        Vec2 window, viewport, view;
    };
    // The view stays between 3:7 and 3:4. A 600 by 2100 window is too narrow, so its viewport
    // shrinks to 600 / 3 * 7 = 1400 high; 1920 by 1080 is too wide and keeps 1080 * 3 / 4 = 810.
    for (const Case& c : {Case{{900, 2100}, {900, 2100}, {1536, 3584}}, Case{{600, 2100}, {600, 1400}, {1536, 3584}},
                          Case{{1920, 1080}, {810, 1080}, {2047.5f, 2730}}}) {
        Screen::SetWindowPixels(c.window);
        EXPECT_LT(glm::distance(Screen::Viewport().size(), c.viewport), 1.5f);
        EXPECT_LT(glm::distance(Screen::ViewSize(), c.view), 3);
        // The window's centre is the view's origin even with bars, so the bars on opposite sides
        // have to be equal.
        EXPECT_LT(glm::length(Screen::PixelToView(c.window / 2.0f)), 2);
    }
}

}  // namespace
}  // namespace quintaro
