/*
 * Checks how layouts adapt to screen shapes and notches, how small decorative components behave,
 * and how resources are loaded later on request. The pure calculations are compared with numbers
 * directly; the components are then placed in small JSON scenes or templates and read after some
 * frames. Each test that needs a Game makes its own.
 */
#include <gtest/gtest.h>

#include "core/effects/pool_master.h"
#include "support/game.h"
#include "toolkit/resource_reference.h"
#include "toolkit/view/canvas_fitting.h"
#include "toolkit/view/small_views.h"
#include "toolkit/view/star_animation.h"

namespace quintaro {
namespace {

TEST(CanvasFitting, ALayoutIsAsTallAsTheScreenUnlessThatIsTwiceItsWidth) {
    EXPECT_FLOAT_EQ(AspectScale(1080, 1920), 1);
    EXPECT_FLOAT_EQ(AspectScale(1080, 2160), 1);
    // The scale is the 9:16 shape divided by the screen's own: 0.5625 over 0.625 is 0.9.
    EXPECT_FLOAT_EQ(AspectScale(1200, 1920), 0.9f);

    // A screen of 3:4 gives 0.5625 over 0.75, which is the 0.75 expected of the scaled objects
    // below.
    Game game({.width = 1536, .height = 2048});
    game.AddAsset("Scenes/Fitted.json", R"({"children": [
        {"name": "Camera", "Camera": {"leastView": [1536, 2048]}},
        {"name": "Popup", "extends": "UI/Canvas"},
        {"name": "Scaled", "Canvas": {}, "CanvasAdjust": {}, "children": [{"name": "Scaler"}]},
        {"name": "Sized", "Canvas": {}, "CanvasAdjust2": {}, "CanvasAdjust3": {}, "children": [{"name": "Scaler"}]},
        {"name": "Itself", "CanvasAdjust4": {}}]})");
    game.Open("Fitted");
    game.Step(2);
    EXPECT_NEAR(FindObject("Popup")->size().y, kLayoutSize.y, 1);
    // In its own units the popup is as tall as the layout, yet in the world it covers the full
    // 2048 of the view.
    EXPECT_NEAR(FindObject("Popup")->worldRect().size().y, 2048, 1);
    EXPECT_FLOAT_EQ(FindObject("Scaled")->Child("Scaler")->scale().x, 0.75f);
    EXPECT_NEAR(FindObject("Sized")->Child("Scaler")->size().y, 2048, 1);
    EXPECT_FLOAT_EQ(FindObject("Itself")->scale().x, 0.75f);
}

TEST(CanvasFitting, ATallScreenSharesItsExtraHeightAmongTheGapsAboveTheReserve) {
    // With 730 reserved, 2000 of a 9:16 layout are spread; a view 2683 tall above the reserve stretches gaps by 1.3415.
    struct Case {
        float height, anchor, viewHeight, expected;
    };
    // Heights are offsets from the anchor, so each is first turned into a height above the bottom.
    // On a layout about 2730 tall, 465 from the middle is 1830, or 1100 above the reserve.
    // Stretched by 1.3415 that is 1475.65; adding 730 and taking off half of 3413 gives 499.15. An
    // offset of 365 lies in the middle of the spread part and comes out unchanged, and views no
    // taller than the layout change nothing.
    for (const Case& c : std::initializer_list<Case>{{-200, 1, kLayoutSize.y, -200},
                                                     {465, 0.5f, kLayoutSize.y, 465},
                                                     {465, 0.5f, 2000, 465},
                                                     {-200, 1, 3413, -268.3f},
                                                     {465, 0.5f, 3413, 499.15f},
                                                     {365, 0.5f, 3413, 365},
                                                     {930, 0, 3413, 998.3f}}) {
        EXPECT_NEAR(TallSpread::Spread(c.height, c.anchor, 730, c.viewHeight), c.expected, 0.1f)
            << c.height << " anchored at " << c.anchor << " in " << c.viewHeight;
    }

    // This shape gives the view height of 3413 used in the table, so the same results are expected
    // from the component.
    Game game({.width = 540, .height = 1200});
    game.AddAsset("Scenes/Spread.json", R"({"children": [
        {"name": "Camera", "Camera": {}},
        {"name": "Popup", "extends": "UI/Canvas", "TallSpread": {"reserve": 730}, "children": [
          {"name": "Top", "anchor": "top", "pos": [40, -200]},
          {"name": "Middle", "pos": [0, 465]},
          {"name": "Filled", "anchor": "fill", "pos": [0, 50]}]}]})");
    game.Open("Spread");
    game.Step(1);
    EXPECT_NEAR(Screen::ViewSize().y, 3413, 1);
    EXPECT_NEAR(FindObject("Top")->anchoredPosition().y, -268.3f, 1);
    EXPECT_FLOAT_EQ(FindObject("Top")->anchoredPosition().x, 40);
    EXPECT_NEAR(FindObject("Middle")->anchoredPosition().y, 499.15f, 1);
    // A child that fills its parent keeps its offset, unlike those anchored to a point.
    EXPECT_FLOAT_EQ(FindObject("Filled")->anchoredPosition().y, 50);
}

TEST(CanvasFitting, ANotchPullsOnlyTheTopEdgeDownUpToTheLimit) {
    Game game;
    const auto panel = CreateObject("Panel");
    panel->SetSize({100, 1000});
    const auto safeArea = panel->Add<SafeAreaContent>();
    // The panel is 1000 tall around 0, so its top starts at 500. An unsafe 40 lowers it to 460,
    // but 100 only to 440, the limit being 60. Going from large to small shows that each Fit
    // starts from the original size and does not add to the last one.
    for (const auto& [unsafe, top] : {std::pair{100.0f, 440.0f}, {40.0f, 460.0f}, {0.0f, 500.0f}}) {
        safeArea->Fit(unsafe);
        EXPECT_EQ(panel->worldRect().max.y, top);
        EXPECT_EQ(panel->worldRect().min.y, -500);
    }
}

TEST(SmallViews, DecorationsVaryPicturesScrollAndPairsIgnoreABadIndex) {
    Game game;
    game.AddAsset("Bush.json",
                  R"({"Aux_ImgRand": {"_randScale": [0.8, 1.2], "_randFlip": true}, "Image": {}, "Text": {},
        "ScrollHelper": {"renderer": "Tile", "uvAnimationRate": [0.5, 0]}, "children": [{"name": "Tile", "Sprite": {"picture": "ui/icons/coin"}}]})");
    int flipped = 0;
    Ref<Object> bush;
    for (int i = 0; i < 40; ++i) {
        bush = Instantiate(Template("Bush"));
        // A flip makes only x negative; apart from the sign both axes share one random factor.
        EXPECT_EQ(std::abs(bush->scale().x), bush->scale().y);
        EXPECT_NEAR(bush->scale().y, 1, 0.2001);
        flipped += bush->scale().x < 0;
    }
    // Forty even chances give 20 on average, and the wide margin of 12 keeps bad luck from failing
    // the test.
    EXPECT_NEAR(flipped, 20, 12);
    game.Wait(2.5);
    // Half a width per second for 2.5 seconds is 1.25 widths. Whole widths wrap around, which
    // leaves a quarter of the 160 wide picture, or -40.
    EXPECT_NEAR(bush->Child("Tile")->localPosition().x, -40, 3);

    const UIImg_Spr_Pairs pictures{bush->Get<Image>(), {Picture("ui/icons/coin")}};
    pictures.RefreshSpr(0, true);
    // Index 1 is past the only picture and must leave the image as index 0 set it, with the size
    // taken from the picture.
    pictures.RefreshSpr(1);
    EXPECT_EQ(bush->size(), Vec2(160, 160));
    // The null entry has to be skipped without keeping the colour from the other text.
    const UIText_Color_Pairs colours{{bush->Get<Text>(), nullptr}, {Colour(1, 0, 0, 1)}};
    colours.RefreshColor(0);
    colours.RefreshColor(1);
    EXPECT_EQ(bush->Get<Text>()->colour.g, 0);
}

TEST(SmallViews, ASprayGoesBackToThePoolFiveSecondsAfterItWasMade) {
    Game game;
    const auto spray = PoolMaster::SpawnItem(PoolType::fx_win_loop, {});
    spray->Add<AddPlane>();
    game.Wait(4.9);
    EXPECT_TRUE(spray->active());
    game.Wait(0.2);
    // The spray is switched off but still exists, as an object kept for reuse by the pool must.
    EXPECT_FALSE(spray->active());
}

TEST(SmallViews, AStarGoesLoopsOrTurnsStillByItsClip) {
    Game game;
    game.AddAsset("Star.skel.json", R"({"bones": [], "clips": {"UI_xingxing": {"length": 0.2}, "XX_RC": {"length": 0.2},
        "shengli_tanchuang_ruchang": {"length": 0.2}, "shengli_tanchuang_xunhuan": {"length": 0.2}}})");
    game.AddAsset(
        "Star.json",
        R"({"Skeleton": {"data": "Star"}, "EvaluateAnim": {}, "children": [{"name": "StarImg", "active": false}]})");
    const auto make = [] { return Instantiate(Template("Star"))->Get<EvaluateAnim>(); };
    const auto shining = make(), victory = make(), onMap = make();
    shining->setShiningStar();
    victory->setVictoryStar();
    onMap->startAnimaiton("XX_RC");
    // Long enough for the clips of 0.2 seconds to finish, after which the three stars differ: one
    // is destroyed, one is looping on track 2 and one shows its still picture.
    game.Wait(2);
    EXPECT_FALSE(shining);
    EXPECT_TRUE(victory->Get<Skeleton>()->Current(2)->loop);
    EXPECT_TRUE(onMap->object()->Child("StarImg")->active());
}

TEST(ResourceReferences, ALaterFrameServesEveryoneWhoAskedAndAMissingFileIsEmpty) {
    Game game;
    RefGameObject button("UI/Button"), missing("UI/Nothing"), blank;
    std::vector<Ref<Object>> served;
    const auto keep = [&](const Ref<Object>& resource) { served.push_back(resource); };
    // The button is asked for twice before anything is loaded, and both requests must be answered.
    // The missing file answers with null, while the blank reference never calls back, so four
    // requests give three results in the order they were made.
    for (RefGameObject* reference : {&button, &button, &missing, &blank}) reference->asyncLoad(keep);
    EXPECT_TRUE(served.empty());
    game.Step(2);
    EXPECT_EQ(served, (std::vector<Ref<Object>>{button.loaded(), button.loaded(), nullptr}));

    // Asking again for something already loaded still brings exactly one more call.
    button.asyncLoad(keep);
    game.Step(2);
    EXPECT_EQ(served.size(), 4u);
    EXPECT_TRUE(RefObject("LevelRes/Vals.json").loaded());
    EXPECT_FALSE(RefAudioClip("no such sound").loaded());
}

}  // namespace
}  // namespace quintaro
