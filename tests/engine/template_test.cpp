/*
 * Checks how JSON templates become objects, and what is said when one is wrong. The first test
 * builds an object through a set that extends a base template, and the second feeds in broken
 * templates and compares the text of the error that Instantiate throws.
 */
#include "probe.h"

namespace quintaro {
namespace {

TEST(TemplateFiles, ExtendChangeAndRepeatOneAnother) {
    Game game;
    game.AddAsset("T/Base.json", R"({"vars": {"word": "base", "size": 10}, "children": [
        {"name": "Frame", "children": [{"name": "Label", "Text": {"text": "{word} {c}", "size": "{size}", "colour": "{base}"}}]},
        {"name": "Extra"}]})");
    // One entry makes a template for each of the "hues", here the one whose c is "R". Its size of
    // 30 replaces the base's 10 while "word" stays, giving "base R". "with" finds Label by name
    // although it lies inside Frame, and null removes Extra, which leaves one child.
    game.AddAsset("T/family.set.json", R"({"Tinted_{c}": {"each": "hues", "extends": "T/Base", "vars": {"size": 30},
        "with": {"Label": {"Text": {"wrap": true}}, "Extra": null}}})");

    const Ref<Object> copy = Instantiate("T/Tinted_R");
    const Ref<Text> label = copy->Get<Text>("Frame/Label");
    EXPECT_EQ(copy->name, "Tinted_R(Clone)");
    EXPECT_EQ(copy->childCount(), 1);
    EXPECT_EQ(label->text(), "base R");
    EXPECT_EQ(label->fontSize, 30);
    EXPECT_EQ(label->colour, ParseColour("#f5394f"));
    EXPECT_TRUE(label->wrap);
}

TEST(TemplateFiles, MistakesAreNamedWithFileAndPlace) {
    // Deep enough to exhaust the stack of anything that goes down a tree one call a level.
    constexpr int kDeep = 30'000;
    const std::string deep = R"({"pos": )" + std::string(kDeep, '[') + std::string(kDeep, ']') + "}";
    // A place reads as the file, the children after ">", then component and field: "Bad >
    // A.Text.txet" is the field txet of Text on the child A.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"children": [{"name": "A", "Text": {"txet": ""}}]})", "Bad > A.Text.txet: unknown field"},
        {R"({"Imgae": {}})", "Bad.Imgae: neither a property nor a registered component"},
        {R"({"Sprite": {"picture": "ui/none"}})", "Bad.Sprite.picture: there is no picture \"ui/none\""},
        {R"({"ScrollView": {"content": "Gone"}})", "Bad.ScrollView.content: there is no object \"Gone\""},
        {R"({"Button": {"onClick": "fly"}})", "Bad.Button.onClick: no component has the action \"fly\""},
        {R"({"Skeleton": {"data": "None"}})", "None.skel.json is missing"},
        {R"({"pos": "here"})", "Bad.pos: expected a list"},
        {R"({"extends": "Bad"})", "extends itself"},
        {R"({"pos": [1, )", "Bad.json: "},
        {deep,
         "Bad.json: [json.exception.parse_error.101] parse error: objects and lists are nested more than 128 deep"},
    };
    for (const auto& [text, message] : cases) {
        // A new game for each case lets every one of them use the name Bad.json.
        Game game;
        game.AddAsset("Bad.json", text);
        EXPECT_THAT(ErrorOf([] { Instantiate("Bad"); }), HasSubstr(message));
    }
}

}  // namespace
}  // namespace quintaro
