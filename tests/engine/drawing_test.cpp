#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_info.h"
#include "engine/ui/text.h"
#include "support/game.h"

namespace quintaro {
namespace {

/// At this fineness no picture is large enough to be drawn in parts, so that a quad is a picture.
int QuadsDrawn() {
    DrawList list;
    list.Build(0.1f);
    int quads = 0;
    for (const auto& batch : list.batches()) quads += SizeOf(batch.vertices) / 4;
    return quads;
}

void Pile(const char* original, int count, Vec2 place = {}) {
    for (int i = 0; i < count; ++i) Instantiate(Template(original), Vec3(place, 0));
}

/// How many of the quads hold the point: on their edges too, or only strictly inside.
int QuadsHolding(const std::vector<DrawList::Corners>& quads, Vec2 point, bool edgesCount) {
    const auto holds = [&](Vec2 a, Vec2 b, Vec2 c) {
        const auto side = [&](Vec2 from, Vec2 to) {
            const Vec2 along = to - from, off = point - from;
            return along.x * off.y - along.y * off.x;
        };
        const float least = std::min({side(a, b), side(b, c), side(c, a)});
        return edgesCount ? least >= 0 : least > 0;
    };
    int holding = 0;
    for (const auto& quad : quads) {
        if (holds(quad[0], quad[1], quad[2]) || holds(quad[0], quad[2], quad[3])) ++holding;
    }
    return holding;
}

TEST(Drawing, LeavesOutOnlyTheClearPartsOfPictures) {
    Game game;
    std::vector<Picture> parted;
    for (const std::string& name : Picture::AllNames()) {
        const Picture picture(name);
        if (name.starts_with("fx/") && !picture.info()->covered.empty()) parted.push_back(picture);
    }
    // A ring is mostly hole, a glow is a disc that fades out only at its rim.
    EXPECT_NE(std::ranges::find(parted, Picture("fx/parts/ring")), parted.end());
    EXPECT_EQ(std::ranges::find(parted, Picture("fx/parts/glow")), parted.end());
    for (size_t i = 0; i < parted.size(); ++i) {
        const std::string file = fmt::format("Shown{}.json", i);
        game.AddAsset(file, fmt::format(R"({{"Sprite": {{"picture": "{}"}}}})", parted[i].name()));
        Instantiate(Template(file.substr(0, file.size() - 5)));
    }
    const Display::UnpackedPages pages = Display::UnpackShownPages();

    for (const Picture& picture : parted) {
        SCOPED_TRACE(picture.name());
        const PictureInfo& info = *picture.info();
        const TexturePage& page = pages.pixels.at(info.page);
        const Vec2 pageSize(page.width, page.height);
        const glm::ivec2 first = info.area.min * pageSize, last = info.area.max * pageSize;
        int uncovered = 0;
        for (int y = first.y; y < last.y; ++y) {
            for (int x = first.x; x < last.x; ++x) {
                const Vec2 fraction = ((Vec2(x, y) + 0.5f) / pageSize - info.area.min) / info.area.size();
                const bool clear = page.pixels[y * page.width + x] >> 24 == 0;
                if (!clear && QuadsHolding(info.covered, {fraction.x, 1 - fraction.y}, true) == 0) ++uncovered;
            }
        }
        EXPECT_EQ(uncovered, 0);
        int twice = 0;
        for (float y = 0.0031f; y < 1; y += 0.0173f) {
            for (float x = 0.0047f; x < 1; x += 0.0131f) twice += QuadsHolding(info.covered, {x, y}, false) > 1;
        }
        EXPECT_EQ(twice, 0);
    }
}

TEST(Drawing, LeavesOutGlowsOnlyWhereTheyPileUp) {
    Game game;
    game.AddAsset("Glow.json", R"({"scale": 2, "Sprite": {"picture": "fx/parts/glow", "additive": true}})");
    game.AddAsset("Solid.json", R"({"scale": 2, "Sprite": {"picture": "fx/parts/glow"}})");
    Pile("Glow", 30);
    const int piled = QuadsDrawn();
    EXPECT_GE(piled, 2);
    EXPECT_LE(piled, 5);

    Pile("Glow", 1, {0, 800});
    Pile("Solid", 30);
    EXPECT_EQ(QuadsDrawn(), piled + 31);
}

TEST(Drawing, ThinsBurstsOnlyWhileTheyCrowd) {
    Game game;
    game.AddAsset("Burst.json", R"({"Particles": {"pictures": ["fx/parts/spark"], "burst": 20, "life": 0.5}})");
    Pile("Burst", 100);
    EXPECT_LT(QuadsDrawn(), 100 * 20 / 2);

    game.Wait(1);
    Pile("Burst", 5);
    EXPECT_EQ(QuadsDrawn(), 5 * 20);
}

TEST(Drawing, BreaksCentredTextIntoEvenLinesAndOtherTextGreedily) {
    Game game;
    game.AddAsset("Label.json", R"({"size": [1000, 0], "Text": {"text": "Leave the level? You will lose a life.",
                                                               "size": 60, "wrap": true}})");
    const Ref<Text> centred = Instantiate(Template("Label"))->Get<Text>();
    const Ref<Text> left = Instantiate(Template("Label"))->Get<Text>();
    left->align = Align::Left;
    const Vec2 even = centred->PreferredSize(), greedy = left->PreferredSize();
    EXPECT_EQ(even.y, greedy.y);
    EXPECT_LT(even.x, greedy.x * 0.8f);

    centred->object()->sizeDelta.x = even.x - 1;
    EXPECT_GT(centred->PreferredSize().y, even.y);
}

TEST(Drawing, KeepsWordsJoinedByANoBreakSpaceOnOneLine) {
    Game game;
    game.AddAsset("Label.json", R"({"size": [0, 0], "Text": {"size": 60, "wrap": true}})");
    const Ref<Text> label = Instantiate(Template("Label"))->Get<Text>();
    const auto measure = [&](const char* text, float width) {
        label->SetText(text);
        label->object()->sizeDelta.x = width;
        return label->PreferredSize();
    };
    const Vec2 joined = measure("Play\u00a0on", 0), spaced = measure("Play on", 0);
    EXPECT_FLOAT_EQ(joined.x, spaced.x) << "a no-break space is as wide as a space";

    // Room for "Out of moves! Play" but not for the whole, broken greedily: only the plain spaces may break.
    label->align = Align::Left;
    const float room = measure("Out of moves! Play", 0).x + 1;
    const Vec2 loose = measure("Out of moves! Play on", room);
    const Vec2 kept = measure("Out of moves! Play\u00a0on", room);
    EXPECT_EQ(kept.y, loose.y);
    EXPECT_LT(kept.x, loose.x) << "the first line ends before the joined phrase";
}

}  // namespace
}  // namespace quintaro
