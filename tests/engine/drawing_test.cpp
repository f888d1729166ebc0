#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/ui/text.h"
#include "support/game.h"
#include "support/temporary_folder.h"

namespace quintaro {
namespace {

int QuadsDrawn() {
    DrawList list;
    list.Build(1);
    int quads = 0;
    for (const auto& batch : list.batches()) quads += SizeOf(batch.vertices) / 4;
    return quads;
}

void Pile(const char* original, int count, Vec2 place = {}) {
    for (int i = 0; i < count; ++i) Instantiate(Template(original), Vec3(place, 0));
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

// Pages are kept in the order the renderer takes them; a slip there swaps red and blue on the whole screen.
TEST(Drawing, APictureReachesTheScreenInItsOwnColours) {
    Game game;
    game.AddAsset("Heart.json", R"({"scale": 2, "Sprite": {"picture": "ui/icons/heart"}})");
    Instantiate(Template("Heart"));
    const TemporaryFolder folder;
    game.Shot(folder.path() / "heart.png");

    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(IMG_Load((folder.path() / "heart.png").c_str()),
                                                                        SDL_FreeSurface);
    ASSERT_TRUE(shot);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
        SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    const uint32_t middle = static_cast<const uint32_t*>(argb->pixels)[argb->h / 2 * argb->pitch / 4 + argb->w / 2];
    const int red = middle >> 16 & 0xff, blue = middle & 0xff;
    EXPECT_GT(red, 150);
    EXPECT_LT(blue, red / 2);
}

}  // namespace
}  // namespace quintaro
