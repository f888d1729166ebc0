/*
 * Writes small records to JSON text, reads them back, and holds the results against the nlohmann
 * library. A record lists its fields once in Bind, and that one list serves writing, tolerant
 * reading of saved text, strict reading through a FieldSource, and copying. The later tests leave
 * records aside: they compare ParseJson with the library's parser, both in trees and in error
 * messages, and read text through a JsonShape that decides what is kept.
 */
#include <nlohmann/json.hpp>

#include "engine/io/json_text.h"
#include "probe.h"

namespace quintaro {
namespace {

// The order matters: Square is expected as 1 in the written text, so an enumerator put in front of
// it would change what is written.
enum class Shape { Round, Square };

struct Part {
    std::string name;
    Cell at;

    // The order of these calls is the order of the keys in the written text, so swapping two of
    // them changes the exact string the first test expects.
    void Bind(Binder& bind) {
        bind.Field("name", name);
        bind.Field("at", at);
    }
    bool operator==(const Part&) const = default;
};

struct Kit {
    int count = 0;
    float weight = 0;
    bool sealed = false;
    Shape shape = Shape::Round;
    Vec2 size;
    std::array<std::string, 3> slots;
    std::vector<Part> parts;
    std::optional<int> spare;
    OrderedMap<std::string, int> stock;

    // A member left out here is neither written nor copied, but the comparisons notice it only if
    // Filled() gives it a value other than its default.
    void Bind(Binder& bind) {
        bind.Field("count", count);
        bind.Field("weight", weight);
        bind.Field("sealed", sealed);
        bind.Field("shape", shape);
        bind.Field("size", size);
        bind.Field("slots", slots);
        bind.Field("parts", parts);
        bind.Field("spare", spare);
        bind.Field("stock", stock);
    }
    bool operator==(const Kit&) const = default;
};

// Gives the fields values unlike their defaults, so that one lost on the way makes the copies
// unequal.
Kit Filled() {
    Kit kit{3, 0.3f, true, Shape::Square, {1.5f, -2}, {"a", "", "c"}, {{"bolt", {4, -1}}}, 7, {}};
    // "nut" goes in ahead of "axe" so that an output sorted by key would differ from one in order
    // of insertion.
    kit.stock["nut"] = 2;
    kit.stock["axe"] = 1;
    return kit;
}

// The binder is tied to the fields of this one kit, so a new one is made for each reading. What
// the text does not mention keeps the value the kit already had. False means that the text was
// refused.
bool ReadInto(Kit& kit, std::string_view text) {
    Binder binder;
    kit.Bind(binder);
    return ReadRecordText(text, binder);
}

TEST(FieldList, WritesWhatItReadsInTheOrderBound) {
    const Kit kit = Filled();
    const std::string text = ToJsonText(kit);
    // An enum is written as its number, a Vec2 as a list and a Cell as an object with x and y. The
    // float 0.3f appears as 0.3, not as the longer digits of its double, and -2 keeps a decimal
    // point as -2.0.
    EXPECT_EQ(text, R"({"count":3,"weight":0.3,"sealed":true,"shape":1,"size":[1.5,-2.0],"slots":["a","","c"],)"
                    R"("parts":[{"name":"bolt","at":{"x":4,"y":-1}}],"spare":7,"stock":{"nut":2,"axe":1}})");
    Kit back;
    EXPECT_TRUE(ReadInto(back, text));
    EXPECT_EQ(back, kit);
}

TEST(FieldList, WritesAwkwardValuesAsTheJsonLibraryWouldAndReadsThemBack) {
    Kit kit = Filled();
    // The length 12 is given because the text holds a zero byte, at which a plain C string would
    // end: 4 letters, the bell, 3 letters, the zero and 3 letters.
    kit.slots = {"tab\tquote\"back\\slash", std::string("bell\x07nul\0end", 12), "caf\xc3\xa9 \xe2\x82\xac"};
    kit.parts = {{"line\nbreak", {0, 0}}, {"", {-2147483647, 2147483647}}};
    kit.spare.reset();
    kit.stock.clear();
    kit.stock["key \"quoted\""] = -1;
    for (const float weight : {0.0f, -0.0f, 1.0f, 0.1f, 1e-7f, 1e30f, 123456.79f, 16777216.0f, -2.5e-3f}) {
        kit.weight = weight;
        // Products and sevenths of the weight add numbers with long decimal forms to the round
        // ones in the list.
        kit.size = {weight * 3, -weight / 7};
        const std::string text = ToJsonText(kit);
        // Parsing and dumping must give back the same bytes, which pins escapes, spacing and the
        // spelling of numbers. It also relies on Json keeping the order of keys, since the fields
        // are not bound alphabetically.
        EXPECT_EQ(Json::parse(text).dump(), text) << weight;
        Kit back;
        EXPECT_TRUE(ReadInto(back, text)) << text;
        EXPECT_EQ(back, kit) << text;
    }
    kit.parts.clear();
    EXPECT_THAT(ToJsonText(kit), HasSubstr(R"("parts":[],"spare":null,"stock":{"key \"quoted\"":-1}})"));
    // Text that is not UTF-8 is mended, as it always was, rather than written as it stands.
    kit.slots[0] = "bad \xff byte";
    // The byte FF cannot occur in UTF-8. The three bytes expected in its place are U+FFFD, the
    // replacement character.
    EXPECT_THAT(ToJsonText(kit), HasSubstr("\"bad \xef\xbf\xbd byte\""));
}

TEST(FieldList, ASavedRecordIsReadTolerantly) {
    Kit kit = Filled();
    // 4.0 is accepted for an int, the unknown "later" is passed over, null leaves the weight at
    // 0.3, and an enum may be given by name. The list of one replaces the first slot and leaves
    // the other two, giving "x", "", "c".
    EXPECT_TRUE(ReadInto(kit, R"({"count": 4.0, "later": [1], "weight": null, "slots": ["x"], "shape": "Round"})"));
    EXPECT_EQ(kit.count, 4);
    EXPECT_EQ(kit.weight, 0.3f);
    EXPECT_EQ(kit.slots, (std::array<std::string, 3>{"x", "", "c"}));
    EXPECT_EQ(kit.shape, Shape::Round);

    // A value of the wrong kind fails the reading, as do a root that is no object and text that
    // breaks off.
    for (const char* wrong : {R"({"count": "x"})", R"({"parts": 3})", R"({"slots": [1]})", "[]", "{", "7"}) {
        Kit other;
        EXPECT_FALSE(ReadInto(other, wrong)) << wrong;
    }
}

TEST(FieldList, AWholeNumberBeyondAnIntStaysFarInASavedRecordAndIsAnErrorInATemplate) {
    Kit kit;
    // Numbers out of range end on the nearest int: 3e9 becomes 2147483647 and -2147483649 becomes
    // -2147483648. The fraction of 2.9 is cut off, giving 2. A Cell is also accepted as a list,
    // although it is written as an object.
    EXPECT_TRUE(ReadInto(kit, R"({"count": 3e9, "shape": -1e300, "parts": [{"at": [-2147483649, 2.9]}]})"));
    EXPECT_EQ(kit.count, 2147483647);
    EXPECT_EQ(static_cast<int>(kit.shape), -2147483648);
    EXPECT_EQ(kit.parts.at(0).at, (Cell{-2147483648, 2}));

    for (const char* wrong : {R"({"count": 2147483648})", R"({"count": -2147483649})", R"({"count": 3e9})",
                              R"({"count": 18446744073709551615})", R"({"count": 1.5})"}) {
        Kit other;
        Binder binder;
        other.Bind(binder);
        // The same kind of field read through a FieldSource throws instead of clamping. 2147483648
        // is one too many, and 1.5 is refused rather than cut to 1.
        EXPECT_ANY_THROW(binder.Read(FieldSource(Json::parse(wrong), "kit"))) << wrong;
    }
    Kit exact;
    Binder binder;
    exact.Bind(binder);
    // The lowest int itself is accepted, so the range includes its ends.
    binder.Read(FieldSource(Json::parse(R"({"count": -2147483648})"), "kit"));
    EXPECT_EQ(exact.count, -2147483648);
}

TEST(FieldList, CopiesEveryListedField) {
    Kit copy;
    CopyFields(copy, Filled());
    EXPECT_EQ(copy, Filled());
}

TEST(FieldList, AFieldWithoutAWrittenFormIsRefusedWhenWritten) {
    // Binding a handle is allowed; the error comes when the record is turned into text.
    struct Holder {
        Ref<Object> target;
        void Bind(Binder& bind) { bind.Field("target", target); }
    };
    EXPECT_THAT(ErrorOf([] { ToJsonText(Holder{}); }), HasSubstr("cannot be written out"));
}

TEST(JsonText, ReadsTheSameTreeAndTheSameErrorsAsTheLibrary) {
    for (const char* text :
         {R"({"pos": {"x": 0, "y": -3}, "value": "sand", "rIndex": 13, "leftBottom": {"x": 0, "y": 0}})",
          R"([[], {}, [[1, 2], [3]], {"a": {"b": {"c": [null, true, false]}}}])", R"({"b": 1, "a": 2, "b": 3})",
          R"({"big": 18446744073709551615, "small": -9223372036854775808})",
          R"({"f": 0.1, "e": 1e-300, "text": "\u00e9\ud83d\ude00 \"quoted\"\n"})", R"("alone")", "42", " null "}) {
        const Json ours = ParseJson(text), theirs = Json::parse(text);
        EXPECT_EQ(ours, theirs) << text;
        // Equality alone is too lenient, because the library holds 1 and 1.0 to be equal. The
        // dumped texts tell them apart, and show the order of keys too.
        EXPECT_EQ(ours.dump(), theirs.dump()) << text;
    }
    for (const char* wrong : {"", "{", R"({"a": })", "[1, 2", R"({"a": 1} x)", "1e999", "[1,]", "// no"}) {
        std::string theirs = "no error";
        try {
            [[maybe_unused]] const Json parsed = Json::parse(wrong);
        } catch (const Json::exception& error) {
            theirs = error.what();
        }
        // The messages must agree word for word, so a change in how ParseJson words or places an
        // error fails here. 1e999 is well formed but too large for a double, which the library
        // reports as an error as well.
        EXPECT_EQ(ErrorOf([&] { (void)ParseJson(wrong); }), theirs) << wrong;
        EXPECT_TRUE(ParseJsonOrDiscarded(wrong).is_discarded()) << wrong;
    }
}

TEST(JsonText, AShapedReadingBuildsOnlyWhatItsShapeKeeps) {
    // A list of records, each with a name and a place; a list of two numbers; a judge keeps the even elements.
    JsonShape shape(Json::parse(R"({"name": "", "place": {"x": 0}, "pair": [0, 0], "evens": [0]})"), 8);
    // The outer lambda hands out the judge and is not the judge itself. Drop leaves out one
    // element and goes on, while Refuse discards the whole reading. The sample here has one
    // element, yet [1, 2, 3, 4, 6, 7] gives [2, 4, 6], so a judged list may outgrow its sample.
    shape.Member("evens").JudgeElements([] {
        return [](const Json& element) {
            if (!element.is_number_integer()) return JsonShape::Verdict::Refuse;
            return element.get<int>() % 2 == 0 ? JsonShape::Verdict::Keep : JsonShape::Verdict::Drop;
        };
    });
    // A hundred thousand nested lists under a name the shape does not hold: a reader that called
    // itself for each level could run out of stack here.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::pair<std::string, const char*> kept[] = {
        {R"({"name": "ann", "place": {"x": 3.5}, "pair": [1, 2]})", R"({"name":"ann","place":{"x":3.5},"pair":[1,2]})"},
        // What the shape does not name is read past however it is made, and a member named again keeps the first.
        {R"({"other": {"a": [1, "long long long text"]}, "name": "bo", "name": "cy", "place": {"y": 1, "x": 2}})",
         R"({"name":"bo","place":{"x":2}})"},
        {R"({"later": )" + deep + R"(, "name": null})", R"({"name":null})"},
        {R"({"evens": [1, 2, 3, 4, 6, 7]})", R"({"evens":[2,4,6]})"},
        // Digits in a text are no number, but a number longer than any is refused before it is converted.
        {R"({"other": ")" + std::string(40, '7') + R"(", "pair": [1e300, -2]})", R"({"pair":[1e+300,-2]})"},
        {R"({"other": 1)" + std::string(40, '0') + "}", "discarded"},
        {R"([])", "discarded"},
        // Another kind, a text longer than the shape allows, a list longer than its sample, a judge's refusal.
        {R"({"name": 3})", "discarded"},
        {R"({"place": []})", "discarded"},
        {R"({"name": "ninechars"})", "discarded"},
        {R"({"pair": [1, 2, 3]})", "discarded"},
        {R"({"evens": [2, "x"]})", "discarded"},
        {R"({"name": "ann")", "discarded"},
    };
    for (const auto& [text, tree] : kept) {
        const Json read = ParseJsonWithin(text, shape);
        // The word "discarded" stands for a refused text in the table. The message is cut to 80
        // characters because the nested text is over 200,000 long.
        EXPECT_EQ(read.is_discarded() ? "discarded" : read.dump(), tree) << text.substr(0, 80);
    }
}

}  // namespace
}  // namespace quintaro
