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

TEST(Drawing, LeavesOutGlowsAndCrowdingEffectsOnlyWhereTheyPileUp) {
    for (const std::string_view kind : {R"("additive": true)", R"("fadesInCrowds": true)"}) {
        SCOPED_TRACE(kind);
        Game game;
        game.AddAsset("Glow.json",
                      fmt::format(R"({{"scale": 2, "Sprite": {{"picture": "fx/parts/glow", {}}}}})", kind));
        game.AddAsset("Solid.json", R"({"scale": 2, "Sprite": {"picture": "fx/parts/glow"}})");
        Pile("Glow", 30);
        const int piled = QuadsDrawn();
        EXPECT_GE(piled, 2);
        EXPECT_LE(piled, 5);

        Pile("Glow", 1, {0, 800});
        Pile("Solid", 30);
        EXPECT_EQ(QuadsDrawn(), piled + 31);
    }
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

/// The colour in the middle of a shot of the screen, as ARGB.
uint32_t MiddleOfShot(Game& game) {
    const TemporaryFolder folder;
    game.Shot(folder.path() / "shot.png");
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(IMG_Load((folder.path() / "shot.png").c_str()),
                                                                        SDL_FreeSurface);
    EXPECT_TRUE(shot);
    if (!shot) return 0;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
        SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    return static_cast<const uint32_t*>(argb->pixels)[argb->h / 2 * argb->pitch / 4 + argb->w / 2];
}

// Pages are kept in the order the renderer takes them; a slip there swaps red and blue on the whole screen. A page
// first goes up in the rows that its first frame draws from, and a picture elsewhere on it must still arrive whole.
TEST(Drawing, APictureReachesTheScreenInItsOwnColours) {
    Game game;
    game.AddAsset("Heart.json", R"({"scale": 2, "Sprite": {"picture": "ui/icons/heart"}})");
    game.AddAsset("Coin.json", R"({"scale": 2, "Sprite": {"picture": "ui/icons/coin"}})");
    const Ref<Object> heart = Instantiate(Template("Heart"));
    const uint32_t red = MiddleOfShot(game);
    EXPECT_GT(red >> 16 & 0xff, 150);
    EXPECT_LT(red & 0xff, (red >> 16 & 0xff) / 2);

    Destroy(heart);
    Instantiate(Template("Coin"));
    game.Step();
    const uint32_t gold = MiddleOfShot(game);
    EXPECT_GT(gold >> 16 & 0xff, 150);
    EXPECT_GT(gold >> 8 & 0xff, 100);
    EXPECT_LT(gold & 0xff, gold >> 16 & 0xff);
}

}  // namespace
}  // namespace quintaro
