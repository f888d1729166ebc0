#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/fonts.h"
#include "engine/render/frame_changes.h"
#include "engine/render/glyphs.h"
#include "engine/render/image_files.h"
#include "engine/render/scene_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_order.h"
#include "support/game.h"
#include "support/play.h"
#include "support/shot.h"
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

TEST(Drawing, DrawsASecondGlowOnASpotOnlyWhileTheFrameHoldsFewGlows) {
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "a frame full of glows" : "a calm frame");
        Game game;
        game.AddAsset("Glow.json", R"({"scale": 2, "Sprite": {"picture": "fx/parts/glow", "additive": true}})");
        const Ref<Object> probe = Instantiate(Template("Glow"));
        DrawList list;
        list.Build(1);
        const float side = std::sqrt(static_cast<float>(list.AreaDrawn()));
        Destroy(probe);
        game.Step();

        // Glows side by side, none on another, over half the view but for its middle.
        int spread = 0;
        if (busy) {
            const Vec2 half = Screen::ViewSize() / 2.0f - side / 2;
            const float step = side + 64;
            for (float x = -half.x; x <= half.x; x += step) {
                for (float y = -half.y; y <= half.y; y += step) {
                    if (std::abs(x) < step && std::abs(y) < step) continue;
                    Pile("Glow", 1, {x, y});
                    ++spread;
                }
            }
            ASSERT_GT(spread * side * side, 0.5f * Screen::ViewSize().x * Screen::ViewSize().y);
        }
        Pile("Glow", 2);
        EXPECT_EQ(QuadsDrawn(), spread + (busy ? 1 : 2));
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

/// A label that wraps, measured with a text at a width (0 for none).
struct WrappingLabel {
    WrappingLabel() {
        game.AddAsset("Label.json", R"({"size": [0, 0], "Text": {"size": 60, "wrap": true}})");
        label = Instantiate(Template("Label"))->Get<Text>();
    }
    Vec2 operator()(const char* text, float width) const {
        label->SetText(text);
        label->object()->sizeDelta.x = width;
        return label->PreferredSize();
    }

    Game game;
    Ref<Text> label;
};

// Names that players give themselves come in any script: Arabic letters join and take the lam-alef sign, right-to-left
// runs turn round for drawing, and marks that no face draws are left out.
TEST(Drawing, LaysRightToLeftTextOutInDrawingOrderWithArabicLettersJoined) {
    const std::pair<std::u32string, std::u32string> cases[] = {
        // Seen, lam, alef, meem: seen begins a join, lam and alef become one sign, meem stands alone after alef.
        {U"\u0633\u0644\u0627\u0645", U"\ufee1\ufefc\ufeb3"},
        // Beh, yeh, teh: first, middle, last.
        {U"\u0628\u064a\u062a", U"\ufe96\ufef4\ufe91"},
        {U"\u05e9\u05dc\u05d5\u05dd", U"\u05dd\u05d5\u05dc\u05e9"},
        // A number after right-to-left words reads with them.
        {U"Amy \u05e9\u05dc\u05d5\u05dd 12", U"Amy 12 \u05dd\u05d5\u05dc\u05e9"},
        {U"\u05e9\u05dc\u05d5\u05dd Amy Bo!", U"!Amy Bo \u05dd\u05d5\u05dc\u05e9"},
        {U"Bo \U0001f600\ufe0f", U"Bo \U0001f600"},
        // Numbers keep their order amid right-to-left words, Arabic's own digits too, and in a line that reads from the
        // left the words around a number read on from the right past it.
        {U"\u05d0 12 \u0661\u0662", U"\u0661\u0662 12 \u05d0"},
        {U"Lv \u05e9\u05dc\u05d5\u05dd 3.5 \u05d0\u05d1", U"Lv \u05d1\u05d0 3.5 \u05dd\u05d5\u05dc\u05e9"},
        {U"Amy 12", U"Amy 12"},
        {U"Dmitri", U"Dmitri"},
    };
    for (const auto& [text, drawn] : cases) EXPECT_EQ(InDrawingOrder(JoinLetters(text)), drawn) << EncodeUtf8(text);
    const Game game;
    for (const char32_t character : {U'\u05e9', U'\ufefc', U'\ufeb3', U'\U0001f600', U'\u2026'})
        EXPECT_TRUE(Fonts::HasGlyph(character)) << static_cast<uint32_t>(character);
}

TEST(Drawing, CutsALineTooLongForItsBoxWithAnEllipsisAtASizeThatReads) {
    Game game;
    game.AddAsset("Name.json", R"({"size": [600, 80], "Text": {"size": 60}})");
    const Ref<Text> name = Instantiate(Template("Name"))->Get<Text>();
    for (const std::string& text : {std::string(65536, 'W'), "\u05e9\u05dc\u05d5\u05dd " + std::string(100, 'b')}) {
        name->SetText(text);
        // A little over half the size, where a name still reads.
        EXPECT_GT(name->FittedSize(), 33);
        EXPECT_LE(name->FittedSize(), 36);
        EXPECT_TRUE(name->Fits());
        ASSERT_EQ(name->Lines().size(), 1u);
        const std::string line = name->Lines().front();
        // The end of the name gives way, which in a line that reads from the right is at the left.
        EXPECT_TRUE(text[0] == 'W' ? line.ends_with("\u2026") : line.starts_with("\u2026")) << line;
        EXPECT_GT(line.size(), 10u);
    }
    name->SetText("Amy");
    EXPECT_EQ(name->FittedSize(), 60);
    EXPECT_EQ(name->Lines(), std::vector<std::string>{"Amy"});
}

TEST(Drawing, KeepsWordsJoinedByANoBreakSpaceOnOneLine) {
    const WrappingLabel measure;
    const Ref<Text> label = measure.label;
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

TEST(Drawing, BreaksALongWordOnlyAtItsSoftHyphensWhichShowOnlyWhereALineEnds) {
    const WrappingLabel measure;
    const Ref<Text> label = measure.label;
    const Vec2 plain = measure("Gänseblümchen", 0);
    EXPECT_EQ(measure("Gänse\u00adblümchen", 0), plain) << "a soft hyphen inside a line takes no room";

    const Vec2 head = measure("Gänse-", 0), tail = measure("blümchen", 0);
    const float room = std::max(head.x, tail.x) + 1;
    EXPECT_EQ(measure("Gänse\u00adblümchen", room), Vec2(std::max(head.x, tail.x), 2 * plain.y))
        << "broken in two, the first line ends in a hyphen";
    EXPECT_EQ(label->FittedSize(), label->fontSize);
    EXPECT_EQ(measure("Gänseblümchen", room), plain) << "a word without one stays whole";
    EXPECT_LT(label->FittedSize(), label->fontSize * 0.9f) << "and shrinks to fit";
}

/// The colour in the middle of a shot of the screen, as ARGB.
uint32_t MiddleOfShot(Game& game) {
    const Shot shot = TakeShot(game);
    return shot.pixels.empty() ? 0 : shot.at(shot.width / 2, shot.height / 2);
}

double AreaDrawn() {
    DrawList list;
    list.Build(1);
    return list.AreaDrawn();
}

// The sky behind a board need not be drawn where the board's opaque tiles hide it; the screen must look the same.
TEST(Drawing, ABackdropLeavesOutOnlyWhatOpaqueQuadsInFrontOfItHide) {
    constexpr int kSide = 5;
    constexpr float kTile = 162, kStep = 160;
    struct Case {
        const char* what;
        const char* tile;
        const char* skyOrder;
        bool gapInTheMiddle;
        bool cut;
    };
    for (const auto& [what, tile, skyOrder, gapInTheMiddle, cut] :
         {Case{"opaque tiles", R"({"Sprite": {"picture": "board/cells/tile_even"}})", "-10", false, true},
          Case{"tiles turned", R"({"angle": 90, "Sprite": {"picture": "board/cells/tile_even"}})", "-10", false, true},
          Case{"a gap", R"({"Sprite": {"picture": "board/cells/tile_even"}})", "-10", true, true},
          Case{"see-through tiles", R"({"Sprite": {"picture": "board/cells/tile_even", "alpha": 0.9}})", "-10", false,
               false},
          Case{"tiles with clear corners", R"({"Sprite": {"picture": "board/cells/ice1"}})", "-10", false, false},
          Case{"the sky in front", R"({"Sprite": {"picture": "board/cells/tile_even"}})", "10", false, false}}) {
        SCOPED_TRACE(what);
        Game game;
        game.AddAsset(
            "Sky.json",
            fmt::format(R"({{"order": {}, "scale": 4, "Sprite": {{"picture": "level/backdrop/normal"}}}})", skyOrder));
        game.AddAsset("Tile.json", tile);
        Instantiate(Template("Sky"));
        game.Step();
        const Shot sky = TakeShot(game);
        const double skyArea = AreaDrawn();

        int tiles = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (gapInTheMiddle && x == kSide / 2 && y == kSide / 2) continue;
                Instantiate(Template("Tile"), Vec3((Vec2(x, y) - float{kSide / 2}) * kStep, 0));
                ++tiles;
            }
        }
        game.Step();
        const double whole = skyArea + tiles * kTile * kTile;
        if (cut) {
            EXPECT_LT(AreaDrawn(), whole - 4 * kTile * kTile);
        } else {
            EXPECT_NEAR(AreaDrawn(), whole, 1);
        }

        // Outside the tiles, and in the gap, the sky shows as before.
        const Shot both = TakeShot(game);
        const float reach = kSide * kStep / 2 + 1;
        const Vec2 low = Game::PixelOfWorld(Vec2(-reach)), high = Game::PixelOfWorld(Vec2(reach));
        const Vec2 gapLow = Game::PixelOfWorld(Vec2(-kStep / 2 + 1)), gapHigh = Game::PixelOfWorld(Vec2(kStep / 2 - 1));
        const auto inside = [](Vec2 point, Vec2 a, Vec2 b, float margin) {
            const Vec2 min = glm::min(a, b) - margin, max = glm::max(a, b) + margin;
            return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
        };
        int differing = 0;
        for (int y = 0; y < both.height; ++y) {
            for (int x = 0; x < both.width; ++x) {
                const Vec2 point(x, y);
                const bool showsSky =
                    !inside(point, low, high, 2) || (gapInTheMiddle && inside(point, gapLow, gapHigh, -2));
                if (showsSky && skyOrder[0] == '-') differing += LargestChannelGap(both.at(x, y), sky.at(x, y)) > 2;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

using Batches = std::vector<DrawList::Batch>;

bool SameVertices(const std::vector<DrawList::Vertex>& a, const std::vector<DrawList::Vertex>& b) {
    return std::ranges::equal(a, b, [](const DrawList::Vertex& v, const DrawList::Vertex& w) {
        return v.position == w.position && v.colour == w.colour && v.uv == w.uv;
    });
}

bool SameBatches(std::span<const DrawList::Batch> a, std::span<const DrawList::Batch> b) {
    return std::ranges::equal(a, b, [](const DrawList::Batch& x, const DrawList::Batch& y) {
        return x.page == y.page && x.clip == y.clip && SameVertices(x.vertices, y.vertices);
    });
}

/// A list's quads in the order of drawing, each as its page and corners.
struct Quad {
    const TexturePage* page;
    std::array<DrawList::Vertex, 4> corners;

    Rect box() const {
        Rect box{corners[0].position, corners[0].position};
        for (const auto& corner : corners)
            box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
        return box;
    }
    /// What tells one quad from another: its page, and its corners' places, points of the picture and alpha.
    std::pair<const TexturePage*, std::vector<float>> key() const {
        std::vector<float> values;
        for (const auto& corner : corners)
            values.insert(values.end(), {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y,
                                         static_cast<float>(corner.colour[3])});
        return {page, std::move(values)};
    }
};

std::vector<Quad> QuadsInOrder(std::span<const DrawList::Batch> batches) {
    std::vector<Quad> quads;
    for (const auto& batch : batches) {
        for (size_t i = 0; i + 3 < batch.vertices.size(); i += 4) {
            quads.push_back(
                {batch.page, {batch.vertices[i], batch.vertices[i + 1], batch.vertices[i + 2], batch.vertices[i + 3]}});
        }
    }
    return quads;
}

// A frame's batches go to the renderer as they are finished, while the rest of the list is built. The picture must be
// the one that the whole list gives: each batch handed once, in order, and left as it was; every two quads that
// overlap drawn in the same order; and the backdrops cut by all the tiles that hide them, although together they
// cover enough of the view to be handed off on their own.
TEST(Drawing, HandsOffFinishedBatchesWithoutChangingThePicture) {
    Game game;
    game.AddAsset("Sky.json", R"({"order": -10, "scale": 4, "Sprite": {"picture": "level/backdrop/normal"}})");
    game.AddAsset("Haze.json",
                  R"({"order": -9, "scale": 4, "Sprite": {"picture": "level/backdrop/normal", "alpha": 0.5}})");
    game.AddAsset("Tile.json", R"({"Sprite": {"picture": "board/cells/tile_even"}})");
    game.AddAsset("Glow.json", R"({"order": 5, "scale": 2, "Sprite": {"picture": "fx/parts/glow"}})");
    game.AddAsset("Heart.json", R"({"order": 5, "scale": 2, "Sprite": {"picture": "ui/icons/heart"}})");
    Instantiate(Template("Sky"));
    Instantiate(Template("Haze"));
    for (int y = -3; y <= 3; ++y) {
        for (int x = -3; x <= 3; ++x) Instantiate(Template("Tile"), Vec3(x * 160, y * 160, 0));
    }
    // Hearts and glows of two pages strewn over the view, some over others.
    const Vec2 half = Screen::ViewSize() / 2.0f;
    uint32_t strewn = 12345;
    const auto next = [&] { return (strewn = strewn * 1103515245 + 12345) >> 8 & 0xffff; };
    for (int i = 0; i < 400; ++i) {
        const Vec2 at = Vec2(next(), next()) / 65535.0f * 2.0f * half - half;
        Instantiate(Template(i % 3 == 0 ? "Heart" : "Glow"), Vec3(at, 0));
    }
    game.Step();

    DrawList whole;
    whole.Build(1);
    const std::vector<Quad> wholeQuads = QuadsInOrder(whole.batches());
    ASSERT_GT(whole.AreaDrawn(), 4 * half.x * half.y * 3) << "enough to hand off several times";

    Batches taken;
    int takes = 0, asked = 0;
    bool ready = true;
    const DrawList::HandOff handOff{.ready =
                                        [&](std::span<const DrawList::Batch>) {
                                            ++asked;
                                            return ready;
                                        },
                                    .take =
                                        [&](std::span<const DrawList::Batch> batches) {
                                            ++takes;
                                            taken.insert(taken.end(), batches.begin(), batches.end());
                                        }};
    DrawList handed;
    handed.Build(1, true, &handOff);
    EXPECT_GE(takes, 3);
    EXPECT_TRUE(SameBatches(taken, handed.batches())) << "each batch once, in order, not changed once taken";
    EXPECT_NEAR(handed.AreaDrawn(), whole.AreaDrawn(), 1) << "the backdrops cut as far as before";

    std::vector<Quad> quads = QuadsInOrder(handed.batches());
    ASSERT_EQ(quads.size(), wholeQuads.size());
    std::map<std::pair<const TexturePage*, std::vector<float>>, size_t> placeOf;
    for (size_t i = 0; i < quads.size(); ++i) placeOf[quads[i].key()] = i;
    ASSERT_EQ(placeOf.size(), quads.size());
    // Where each quad of the whole list is drawn among the handed ones.
    std::vector<size_t> placed;
    std::vector<Rect> boxes;
    for (const Quad& quad : wholeQuads) {
        const auto found = placeOf.find(quad.key());
        ASSERT_NE(found, placeOf.end());
        placed.push_back(found->second);
        boxes.push_back(quad.box());
    }
    int outOfOrder = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j)
            outOfOrder += boxes[i].Overlaps(boxes[j]) && placed[i] > placed[j];
    }
    EXPECT_EQ(outOfOrder, 0);

    // Where the batches cannot be drawn before the end, all go together, as the whole list has them.
    ready = false;
    taken.clear();
    takes = asked = 0;
    handed.Build(1, true, &handOff);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(takes, 1);
    EXPECT_TRUE(SameBatches(taken, whole.batches()));
}

/// What a frame drew, from the display's counts.
struct Drawn {
    int64_t frames;
    double pixels;
};

Drawn DrawnSoFar(Game& game) {
    return {game.display().framesDrawn(), game.display().pixelsDrawnInAll()};
}

/// Shoots the frame as the kept picture has it after drawing what changed, and again drawn whole, and answers the
/// share of a screen that the first drew.
double ExpectSameAsWhole(Game& game) {
    const Drawn before = DrawnSoFar(game);
    const Shot kept = TakeShot(game);
    const double screens = (DrawnSoFar(game).pixels - before.pixels) / (kept.width * kept.height);
    game.display().DrawAllNext();
    const Shot whole = TakeShot(game);
    EXPECT_TRUE(kept.pixels == whole.pixels) << "the picture drawn in parts differs from the whole";
    return screens;
}

// The heroes of the title and a level's pieces move on a still backdrop: each frame draws again only what changed, and
// its picture is the one that drawing it whole gives.
TEST(Drawing, AFrameDrawsOnlyWhatChangedAndLooksAsIfDrawnWhole) {
    {
        SCOPED_TRACE("the title");
        Game game({.width = 540, .height = 960});
        game.Start();
        game.Wait(3);
        TakeShot(game);
        for (int frame = 0; frame < 6; ++frame) {
            game.Step(frame % 3 + 1);
            EXPECT_GT(ExpectSameAsWhole(game), 0) << "the heroes move";
        }
    }
    {
        SCOPED_TRACE("a level");
        Play play(Level().Goal(Violet, 99).WithChance(), {.width = 540, .height = 960});
        Game& game = play.game();
        game.Wait(3);
        TakeShot(game);
        const double whole = game.display().PixelsDrawn() / (540 * 960);
        // A frame handed to the renderer as it is built may leave out other parts of a backdrop than one built whole.
        game.Step();
        TakeShot(game);
        for (int frame = 0; frame < 6; ++frame) {
            game.Step(frame % 3 + 1);
            EXPECT_LT(ExpectSameAsWhole(game), whole / 2) << "the board at rest";
        }
        play.StartSwap({3, 3}, {4, 3});
        for (int frame = 0; frame < 30; frame += 3) {
            game.Step(3);
            ExpectSameAsWhole(game);
        }
    }
}

TEST(Drawing, AFrameThatLooksTheSameIsNotDrawnAndASceneSwitchDrawsAll) {
    Game game({.width = 540, .height = 960});
    game.AddAsset("Sky.json", R"({"order": -10, "scale": 4, "Sprite": {"picture": "level/backdrop/normal"}})");
    game.AddAsset("Heart.json", R"({"scale": 2, "Sprite": {"picture": "ui/icons/heart"}})");
    Instantiate(Template("Sky"));
    const Ref<Object> heart = Instantiate(Template("Heart"));
    game.Step();
    game.display().Draw();
    const Drawn first = DrawnSoFar(game);
    EXPECT_EQ(first.frames, 1);
    const double whole = game.display().PixelsDrawn();
    EXPECT_GT(whole, 540 * 960);

    game.Step(5);
    game.display().Draw();
    EXPECT_EQ(DrawnSoFar(game).frames, first.frames) << "nothing moved";
    EXPECT_EQ(DrawnSoFar(game).pixels, first.pixels);

    heart->SetPosition(Vec2(300, 200));
    game.Step();
    const double moved = ExpectSameAsWhole(game);
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, 0.25) << "the heart's old and new place";

    game.Open("MapSence");
    game.Step();
    const Drawn before = DrawnSoFar(game);
    game.display().Draw();
    EXPECT_EQ(DrawnSoFar(game).frames, before.frames + 1);
    EXPECT_DOUBLE_EQ(DrawnSoFar(game).pixels - before.pixels, game.display().PixelsDrawn()) << "all of it";
}

TEST(Drawing, TheChangesOfAFrameHoldEveryQuadThatMovedCameOrWentOrChangedItsPlaceInTheOrder) {
    Game game({.width = 540, .height = 960});
    const TexturePage page{2, 2, "", std::vector<uint32_t>(4, UINT32_MAX)};
    const auto quad = [](Vec2 at, uint8_t alpha = 255) {
        std::vector<DrawList::Vertex> corners;
        for (const Vec2& corner : DrawList::CornersOf({at, at + Vec2(100, 100)}))
            corners.push_back({corner, {alpha, alpha, alpha, alpha}, {0, 0}});
        return corners;
    };
    const auto frame = [&](std::vector<std::vector<DrawList::Vertex>> quads) {
        DrawList::Batch batch{&page, std::nullopt, {}};
        for (const auto& one : quads) batch.vertices.insert(batch.vertices.end(), one.begin(), one.end());
        return std::vector<DrawList::Batch>{batch};
    };
    const auto holds = [](const FrameChanges::Changes& changes, Vec2 at) {
        const PixelBox box = FrameChanges::PixelsTouched({at, at + Vec2(100, 100)});
        return std::ranges::any_of(changes.regions,
                                   [&](const PixelBox& region) { return region.Intersection(box) == box; });
    };
    const Vec2 a{-600, -900}, b{-550, -850}, c{300, 500}, d{0, 0};
    FrameChanges changes;
    EXPECT_TRUE(changes.Compare(frame({quad(a), quad(b), quad(c)})).all) << "the first frame";
    EXPECT_TRUE(changes.Compare(frame({quad(a), quad(b), quad(c)})).regions.empty());

    const FrameChanges::Changes moved = changes.Compare(frame({quad(a), quad(b), quad(d)}));
    EXPECT_FALSE(moved.all);
    EXPECT_TRUE(holds(moved, c) && holds(moved, d));
    EXPECT_FALSE(holds(moved, a));

    const FrameChanges::Changes swapped = changes.Compare(frame({quad(b), quad(a), quad(d)}));
    EXPECT_TRUE(holds(swapped, a) || holds(swapped, b)) << "the one drawn over the other";
    EXPECT_FALSE(holds(swapped, d));

    const FrameChanges::Changes faded = changes.Compare(frame({quad(b), quad(a), quad(c, 128), quad(d)}));
    EXPECT_TRUE(holds(faded, c));
    EXPECT_FALSE(holds(faded, d)) << "a quad that came leaves the rest matched";
    EXPECT_TRUE(changes.Compare(frame({quad(b), quad(a), quad(d)})).regions.size() == 1) << "and one that went";

    changes.Forget();
    EXPECT_TRUE(changes.Compare(frame({quad(b), quad(a), quad(d)})).all);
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

// The software renderer works out the texel of a triangle's pixel in whole numbers that a large triangle far into its
// page overflows, and then reads from elsewhere in memory: the map's backdrops and a popup's glow showed streaks, and
// the sanitized tests crashed now and then. A part of a picture drawn larger than the screen, upright or turned, shows
// its own squares where they should be.
TEST(Drawing, TheSoftwareRendererShowsAPartOfAPictureLargerThanTheScreenAsItIs) {
    // As large as a picture from a file may be, in squares of colours of their own.
    constexpr int kSide = 2048, kSquare = 16, kSquares = kSide / kSquare;
    // Only a part of it is shown, which ends short of the page's edge as a picture on an atlas does: an overflow that
    // reads from a row too early then finds other squares.
    constexpr float kShown = 0.6f, kPixelsPerTexel = 8;
    constexpr int kMargin = 4;
    const auto colourOf = [](glm::ivec2 square) {
        // Neighbours differ widely.
        return 0xff000000u | static_cast<uint32_t>(square.x * 67 % 256) << 16 |
               static_cast<uint32_t>(square.y * 67 % 256) << 8 | 0xc0u;
    };
    const SurfacePtr squares(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888),
                             SDL_FreeSurface);
    for (int y = 0; y < kSide; ++y) {
        auto* row = static_cast<uint32_t*>(squares->pixels) + y * squares->pitch / 4;
        for (int x = 0; x < kSide; ++x) row[x] = colourOf(glm::ivec2(x, y) / kSquare);
    }
    const std::string file = ImageFiles::EncodePng(*squares);

    for (const float angle : {0.0f, 30.0f}) {
        SCOPED_TRACE(fmt::format("turned {} degrees", angle));
        Game game({.width = 540, .height = 960, .softwareRenderer = true});
        game.AddAsset("Squares.json", fmt::format(R"({{"Image": {{"fillAmount": {}}}}})", kShown));
        const Ref<Object> shown = Instantiate(Template("Squares"));
        shown->Get<Image>()->picture = Picture::FromImageBytes(file);
        shown->SetSize(Vec2(kSide) * kPixelsPerTexel / Screen::PixelsPerUnit());
        shown->SetAngle(angle);
        const Shot shot = TakeShot(game);
        ASSERT_EQ(shot.width, 540);

        // The middle of each square, and two pixels in from its corners, where a cut between texels shows.
        constexpr float kInset = 2 / kPixelsPerTexel / kSquare;
        const std::array<Vec2, 5> within{Vec2(0.5f), Vec2(kInset), Vec2(1 - kInset, kInset), Vec2(kInset, 1 - kInset),
                                         Vec2(1 - kInset)};
        int seen = 0;
        const Rect box = shown->rect();
        for (int y = 0; y < kSquares; ++y) {
            for (int x = 0; x < kSquares * kShown - 1; ++x) {
                for (const Vec2& at : within) {
                    const Vec2 fraction = (Vec2(x, y) + at) / float{kSquares};
                    const Vec2 local{Lerp(box.min.x, box.max.x, fraction.x), Lerp(box.max.y, box.min.y, fraction.y)};
                    const glm::ivec2 pixel = glm::floor(Screen::ViewToPixel(ViewPositionOf(*shown, local)));
                    if (glm::any(glm::lessThan(pixel, glm::ivec2(kMargin))) ||
                        glm::any(glm::greaterThanEqual(pixel, glm::ivec2(shot.width, shot.height) - kMargin)))
                        continue;
                    ++seen;
                    EXPECT_LE(LargestChannelGap(shot.at(pixel.x, pixel.y), colourOf({x, y})), 1)
                        << "the square " << x << ", " << y << " at " << pixel.x << ", " << pixel.y;
                }
            }
        }
        EXPECT_GT(seen, 100);
    }
}

/// Large letters, outlined ever wider, until one lands on another page than the first; that page.
const TexturePage* FillTheFirstGlyphPage(const TexturePage* first) {
    constexpr float kPixels = 161;
    for (float outline = 0; outline < 1; outline += 0.01f) {
        for (char32_t letter = 'A'; letter <= 'Z'; ++letter) {
            const TexturePage* page = GlyphOf(letter, kPixels, outline).page;
            if (page != first) return page;
        }
    }
    return nullptr;
}

TEST(Drawing, TheGlyphsOfTextsShownLongAgoGiveTheirRoomBackOnceTheyNeedASecondPage) {
    constexpr int kFramesBetweenStarts = 600;
    const Game game;
    TrimGlyphs();
    const TexturePage* first = GlyphOf('A', 40, 0).page;
    const TexturePage* second = FillTheFirstGlyphPage(first);
    ASSERT_TRUE(second);
    ASSERT_FALSE(second->pixels.empty());

    // Made again from the texts of the next frame, into the first page.
    for (int frame = 0; frame <= kFramesBetweenStarts; ++frame) TrimGlyphs();
    EXPECT_EQ(second->pixels.capacity(), 0u) << "its room given back";
    const Glyph& again = GlyphOf('A', 40, 0);
    EXPECT_EQ(again.page, first);
    EXPECT_EQ(again.area.min.x, 0) << "from the page's start";

    // Not more often, so that texts that need two pages are not made again in every frame.
    ASSERT_EQ(FillTheFirstGlyphPage(first), second);
    for (int frame = 0; frame < kFramesBetweenStarts / 2; ++frame) TrimGlyphs();
    EXPECT_FALSE(second->pixels.empty());
}

}  // namespace
}  // namespace quintaro
