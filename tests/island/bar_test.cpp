/*
 * Plays through the island screen by pressing, tapping and dragging, then checks both what is
 * drawn and the state behind it: the settings, build mode with its tabs and item cards, the
 * buttons and a few interface helpers. Tests of the fixture start with Home, which brings the
 * player to the island at a chosen level; those about building then open the bar with "Hammer" or
 * EnterBuildMode. Progress such as Own().lv is written directly, before build mode opens, so that
 * the tabs and lists are built from it. Game time moves only through calls such as Step and Wait,
 * so most checks follow one. Unseen and NotSeenWhole answer nullopt when the object is visible.
 */
#include "core/save/coins.h"
#include "core/save/progress.h"
#include "core/save/settings.h"
#include "core/text/language_util.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "events/map/event_drawer.h"
#include "island/camera/move_controller.h"
#include "island/island_fixture.h"
#include "island/panels/bar_buttons.h"
#include "island/panels/hold_button.h"
#include "island/panels/tool_canvas.h"
#include "island/panels/ui_helpers.h"
#include "platform/native/island_reports.h"
#include "shell/title_popups.h"

namespace quintaro {
namespace {

// Adds to the island fixture a start with the greetings out of the way and a tab press that
// scrolls first. Home has to come before PressTab, and build mode must be open, since PressTab
// reads the window of MapToolCanvas::instance.
class IslandBar : public IslandTest {
protected:
    /// The island of a returning player, with the greeting popups closed.
    void Home(int lastLevel = 5) {
        Arrive(lastLevel);
        CloseGreetings();
    }
    static bool Shown(Ref<Object> object) { return object && object->active(); }

    /// A tap on a tab of build mode's bar, which the player drags into its window first where it lies beyond.
    void PressTab(int tab) {
        const std::string name = fmt::format("Tab{}", tab);
        // The window itself stays put while the row inside it scrolls, so one reading serves for
        // all the drags.
        const Rect tabs = MapToolCanvas::instance->tabsView->object()->worldRect();
        // The row of tabs is wider than its window: the player drags it to the far end for the last ones.
        const float way = tab < 2 ? 1 : -1;
        // Tabs 0 and 1 give way = 1, so the finger goes right and brings the row's start into
        // view; later tabs give -1 and go left. Each drag spans two thirds of the window: 200
        // units in a window 300 wide. A tab that is already found costs no drag, and the search
        // ends after three, whether or not the tab has turned up.
        for (int drag = 0; drag < 3 && !game.FindButton(name); ++drag) {
            game.Drag(Game::PixelOfWorld(tabs.centre() - Vec2(way * tabs.size().x / 3, 0)),
                      Game::PixelOfWorld(tabs.centre() + Vec2(way * tabs.size().x / 3, 0)), 12);
            game.Wait(1);
        }
        game.Press(name);
        game.Step();
    }
};

TEST_F(IslandBar, TheSettingsButtonOpensTheSettingsInPlaceOfTheMapsGearAndTheHomeButtonClosesThem) {
    Home();
    EXPECT_FALSE(game.FindButton("Menu")) << "the map's gear makes way for the island's own";
    game.Press("Gear");
    game.Wait(0.5);
    // The reference is kept so that the same panel can be checked again after "GoHome" has closed
    // it.
    const Ref<SettingManager> settings = SettingManager::instance;
    ASSERT_TRUE(Shown(settings->object()));
    EXPECT_TRUE(game.FindButton("GoHome"));
    EXPECT_FALSE(game.FindButton("Lv.5")) << "the level button goes down as the home button comes up";

    // The starting values are read first because the checks compare against their opposites
    // instead of assuming what the stored settings are.
    const bool music = M_GameData::getIsMusicOpen(), sound = M_GameData::getIsAudioOpen();
    game.Tap(Game::PixelOf(settings->MusicOn));
    game.Tap(Game::PixelOf(settings->AudioOn));
    EXPECT_EQ(M_GameData::getIsMusicOpen(), !music);
    EXPECT_EQ(M_GameData::getIsAudioOpen(), !sound);
    // Each setting is a pair of buttons of which just one shows, so a tap has to swap the pair as
    // well as change the stored value.
    EXPECT_TRUE(Shown(settings->MusicOff) && !Shown(settings->MusicOn));
    EXPECT_TRUE(Shown(settings->AudioOff) && !Shown(settings->AudioOn));
    // Only the music is tapped back, which proves the switch works in both directions; the sound
    // stays flipped for the rest of the test.
    game.Tap(Game::PixelOf(settings->MusicOff));
    EXPECT_EQ(M_GameData::getIsMusicOpen(), music);

    // The language is changed behind the open panel, with no frame in between, so the logos have
    // to follow the change itself and not wait for the panel to open again.
    LanguageUtil::instance().SetLanguageType(LanguageType::ComplexChinese);
    EXPECT_TRUE(Shown(settings->mChineseLogo) && !Shown(settings->mEnglishLogo));
    LanguageUtil::instance().SetLanguageType(LanguageType::German);
    EXPECT_TRUE(Shown(settings->mEnglishLogo) && !Shown(settings->mChineseLogo));

    game.Press("Quit");
    game.Step();
    EXPECT_TRUE(FindComponent<ExitAppManager>()) << "quitting asks first";
    game.Press("PlayOn");
    game.Wait(1);

    game.Press("GoHome");
    game.Wait(0.5);
    EXPECT_FALSE(Shown(settings->object()));
    EXPECT_TRUE(game.FindButton("Lv.5"));
    // Once the island has given way to the map, the map's own "Menu" button is found again, so its
    // absence at the start came from the island being shown.
    HomeViews::Instance->ShowMap(false);
    game.Step();
    EXPECT_TRUE(game.FindButton("Menu"));
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(IslandBar, BuildModeShowsTheCoinsAsTheyChangeAndTheIslandMoney) {
    Home();
    game.Press("Hammer");
    game.Wait(1);
    // Looks the plate up anew at each call and so reads the text as it is at that moment. Neither
    // Find is checked, so both the plate and its "Label" child must exist.
    const auto label = [](std::string_view plate) {
        return MapToolCanvas::instance->object()->Find(plate)->Find("Label")->Get<Text>()->text();
    };
    EXPECT_EQ(label("Coins"), std::to_string(M_GameData::GetPlayerGold()));
    // The coins are changed in the store alone, with no event raised by the test; one frame is all
    // the label gets to follow.
    M_GameData::keys::PlayerGold.Set(1234);
    game.Step();
    EXPECT_EQ(label("Coins"), "1234");
    EXPECT_EQ(label("Shells"), "0");
    // Unlike the coins, the island money is a plain field, so the test raises the change event
    // itself. The label is read with no frame in between, which requires the event's handler to
    // write it at once.
    Own().money = 7;
    IslandEvents().onMoneyChangeEvent();
    EXPECT_EQ(label("Shells"), "7");
    EXPECT_FALSE(game.FindButton("Star")) << "the wish button is one of the parts that build mode hides";
    const Ref<Object> drawer = FindComponent<PullActivityModule>()->object();
    EXPECT_EQ(drawer->alpha, 0) << "the event buttons would lie over the tools";
    // Zero alpha only makes the drawer invisible; unless it also stops catching the pointer, it
    // would take taps meant for the tools beneath it.
    EXPECT_FALSE(drawer->catchesPointer);
    game.Press("Exit");
    game.Wait(1);
    EXPECT_EQ(drawer->alpha, 1);
    EXPECT_TRUE(drawer->catchesPointer);
    EXPECT_TRUE(game.FindButton("Star"));
}

TEST_F(IslandBar, TheIslandComesInFromUnderASheetOfSeaWithItsGroundDrawnWhole) {
    Home();
    game.Press("Switch");
    game.Wait(1);
    ASSERT_FALSE(HomeViews::Instance->islandShown());
    const Ref<Object> ground = MapGroundManager::Instance->object();
    // See-through, the ground's overlapping pieces would show darker where they overlap.
    float leastAlpha = 1;
    // Counting frames and quads shows that the ground was really drawn. Without that, leastAlpha
    // would pass at its starting value of 1 even if no ground quad had been met.
    int frames = 0, groundQuads = 0;
    bool coverSeen = false;
    // Builds a traced draw list in each watched frame, because a fade lasts only a short while and
    // looking after it would miss a half-transparent ground. The lowest alpha over all frames is
    // kept, so a single faint piece in a single frame fails the test.
    game.WatchFrames([&] {
        DrawList list;
        list.TraceObjects(true);
        list.Build(Screen::PixelsPerUnit());
        for (const DrawList::Traced& quad : list.traced()) {
            // Passes over quads that belong to no object and those outside the ground, keeping the
            // ground's own quads and those of the objects under it.
            if (!quad.object || !(quad.object == ground.get() || quad.object->IsUnder(*ground))) continue;
            leastAlpha = std::min(leastAlpha, quad.alpha);
            ++groundQuads;
        }
        // One frame with the cover in sight is enough; the flag never falls back to false.
        coverSeen |= game.Seen(HomeViews::Instance->islandCover);
        ++frames;
    });
    game.Press("Switch");
    // The extra tenth of a second carries the wait past the end of the fade, so that the cover can
    // be expected gone below.
    game.Wait(HomeViews::kFadeSeconds + 0.1f);
    // An empty callback ends the watching, so the counts belong to the crossing alone.
    game.WatchFrames({});
    ASSERT_TRUE(HomeViews::Instance->islandShown());
    // More quads than frames means more than one piece of ground per frame on average, the case in
    // which overlaps could show.
    EXPECT_GT(groundQuads, frames);
    EXPECT_EQ(leastAlpha, 1);
    EXPECT_TRUE(coverSeen) << "the island still comes in softly";
    EXPECT_NE(game.Unseen(HomeViews::Instance->islandCover), std::nullopt);
    EXPECT_EQ(game.Unseen(ground), std::nullopt);
}

TEST_F(IslandBar, TheBottomCloudPartsWhileTheIslandIsDragged) {
    Home();
    const Ref<MainUIBottomCloud> cloud = FindComponent<MainUIBottomCloud>();
    ASSERT_TRUE(cloud);
    const auto clip = [&] { return cloud->skAni->Current()->name(); };
    EXPECT_EQ(clip(), MainUIBottomCloud::kIdle);
    std::set<std::string> during;
    // The drag clip is over by the time the test can look after the drag, so the names are
    // gathered frame by frame while the drag runs. The set keeps each name once, however many
    // frames it lasts.
    game.WatchFrames([&] { during.insert(clip()); });
    DragCells({28, 38}, {31, 41}, 20);
    game.WatchFrames({});
    game.Step();
    EXPECT_TRUE(during.contains(std::string(MainUIBottomCloud::kDrag)));
    EXPECT_EQ(clip(), MainUIBottomCloud::kIdle);
}

TEST_F(IslandBar, TheTabsScrollToTheThemeThatTheIslandReachesAndFitInTheirWindow) {
    Home();
    const auto& themes = MapConfig::instance().themeSet.list;
    // Takes the first theme, one in the middle and the last, so that both ends of the row and a
    // scrolled position between them are tried. Index 3 requires at least four themes.
    for (const int theme : {0, 3, SizeOf(themes) - 1}) {
        Own().lv = themes[theme].lv;
        game.Press("Hammer");
        game.Wait(1);
        const Ref<ScrollView> view = MapToolCanvas::instance->tabsView;
        const Rect window = view->object()->worldRect();
        // Tab 0 stands before the themes, so theme n has tab n + 1: theme 3 is looked up as
        // tabs()[4].
        const Rect tab = MapToolCanvas::instance->tabs()[theme + 1]->object()->worldRect();
        // The tab's left edge may lie at most one unit outside the window, and the same slack is
        // given on the right.
        EXPECT_GE(tab.min.x, window.min.x - 1) << "theme " << theme;
        EXPECT_LE(tab.max.x, window.max.x + 1) << "theme " << theme;
        // The content never leaves a gap at either end.
        const Rect row = view->content->worldRect();
        EXPECT_LE(row.min.x, window.min.x + 1) << "theme " << theme;
        EXPECT_GE(row.max.x, window.max.x - 1) << "theme " << theme;
        // Build mode has to be left here, since the next round presses "Hammer" again to reopen
        // the bar at another level.
        LeaveBuildMode();
    }
}

TEST_F(IslandBar, BuildModeOpensOnAThemeThatListsItemsAfterAWinThatTheIslandHasNotSeen) {
    // Level 44 was won and the game closed before the island heard of it: its own level is still behind.
    game.StartServices();
    // The order makes the gap: the island's level 2 is saved, then the furthest level is set to 45
    // without a word to the island, and the restart loads both as they stand.
    Own().lv = 2;
    VIdideDao::Save();
    M_GameData::keys::LastLevel.Set(45);
    game.Restart();

    Home(45);
    EnterBuildMode();
    const Ref<MapToolCanvas> canvas = MapToolCanvas::instance;
    // The island's level has caught up from 2 to 45 by the time the bar is open; a bar built from
    // the old level would show later themes as locked.
    EXPECT_EQ(Own().lv, 45);
    // Nothing has been pressed on the bar yet, so this is the tab that build mode chose by itself.
    // It must be open and have items, or the player would be met by an empty list.
    const Ref<MapToolBarBtt> chosen = MapToolBarBtt::_selectedBtt;
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(chosen->isLocked());
    EXPECT_EQ(game.Unseen(chosen->activeRoot), std::nullopt) << "the tab shows that it is chosen";
    EXPECT_TRUE(game.Shows(LanguageConstKey::GetThemeAlias(chosen->index())));
    ASSERT_FALSE(canvas->tilesPanel->shown().empty()) << "its list has items";
    EXPECT_EQ(game.Unseen(canvas->tilesPanel->shown().front()->object()), std::nullopt);
    // A lock that cannot be seen means an open theme: at level 45 tab 2 has lost its lock while
    // tab 3 still shows one.
    EXPECT_NE(game.Unseen(canvas->tabs()[2]->lockRoot), std::nullopt) << "the beach has opened";
    EXPECT_EQ(game.Unseen(canvas->tabs()[3]->lockRoot), std::nullopt);
    // The first tab is drawn whole inside the bar.
    const Rect window = canvas->tabsView->object()->worldRect();
    const Rect first = canvas->FeatureBtt()->object()->worldRect();
    EXPECT_GE(first.min.x, window.min.x - 1);
    EXPECT_EQ(game.Unseen(canvas->FeatureBtt()->object()), std::nullopt);

    // So it is when build mode opens again after a tab was chosen.
    game.Press("Tab1");
    game.Wait(0.5f);
    LeaveBuildMode();
    EnterBuildMode();
    // After "Tab1" was chosen, reopening must still leave both the first tab and the chosen one in
    // view, with neither pushed off the left edge.
    for (int tab = 0; tab < 2; ++tab) {
        SCOPED_TRACE(tab);
        const Ref<Object> shown = canvas->tabs()[tab]->object();
        EXPECT_EQ(game.Unseen(shown), std::nullopt);
        EXPECT_GE(shown->worldRect().min.x, canvas->tabsView->object()->worldRect().min.x - 1);
    }
}

TEST_F(IslandBar, EveryItemsNameFitsItsTileAtFullSizeInEveryLanguageBreakingWhereItMay) {
    // The card's rim, in the units of the tile's rectangle.
    constexpr float kCardRim = 12;
    Home(60);
    Own().lv = MapConfig::instance().themeSet.list.back().lv * 2;  // every theme lists all of its items
    // The player has just been given one of every item: each card bears the new mark beside its name.
    for (const ThemeSetDomain& theme : MapConfig::instance().themeSet.list) {
        for (const ItemGrant& item : theme.items) {
            Grant(item.name, 1);
            // The mark is set by hand for each item, because the checks below require every card
            // in a theme's tab to carry it.
            Own().tileBag.SetTileShowNew(item.name, MapConfig::instance().GetTypeByName(item.name), NewMarker::Shown);
        }
    }
    game.Press("Hammer");
    game.Wait(1);
    const Ref<MTTilesPanel> panel = MTTilesPanel::instance;
    const Rect row = panel->object()->worldRect();
    for (const LanguageType language : EnumValues<LanguageType>()) {
        LanguageUtil::instance().SetLanguageType(language);
        for (int tab = 0; tab < SizeOf(MapToolCanvas::instance->tabs()); ++tab) {
            PressTab(tab);
            // An empty list would otherwise pass unnoticed, as zero names seen would equal zero
            // cards shown.
            ASSERT_FALSE(panel->shown().empty());
            // The player drags the row along to see the cards beyond its window.
            std::set<std::string> seen;
            // The first round looks without dragging and up to three more drag first, stopping
            // early once every name has been seen.
            for (int drag = 0; drag < 4 && SizeOf(seen) < SizeOf(panel->shown()); ++drag) {
                if (drag > 0) {
                    // The finger goes from a third of the window right of the centre to a third
                    // left of it. In a row 300 wide that is 200 units, less than the window, so a
                    // card cut at the edge in one view can stand inside the next.
                    game.Drag(Game::PixelOfWorld(row.centre() + Vec2(row.size().x / 3, 0)),
                              Game::PixelOfWorld(row.centre() - Vec2(row.size().x / 3, 0)), 12);
                    game.Wait(1);
                }
                for (const Ref<MapTileBtt>& button : panel->shown()) {
                    // A name in the row's window stays on its card, clear of the card's rims and of the picture.
                    if (!game.Seen(button->aliasTxt->object()) || !seen.insert(button->ItemName()).second) continue;
                    if (const std::optional<Rect> drawn = Game::DrawnBox(button->aliasTxt->object())) {
                        const std::string place = fmt::format("{} in {}", button->ItemName(), EnumName(language));
                        const Rect card = button->object()->worldRect();
                        // World y grows upwards here: the name sits near the card's top, so its
                        // upper edge must stay 12 units below the card's, and its lower edge must
                        // lie above the picture.
                        EXPECT_LE(drawn->max.y, card.max.y - kCardRim) << place;
                        EXPECT_GE(drawn->min.x, card.min.x + kCardRim) << place;
                        EXPECT_LE(drawn->max.x, card.max.x - kCardRim) << place;
                        const std::optional<Rect> picture = Game::DrawnBox(button->icon->object());
                        ASSERT_TRUE(picture) << place;
                        EXPECT_GT(drawn->min.y, picture->max.y) << place << ": the picture covers the name";
                        // The new mark of a theme's item stands whole on the card, over none of the name's letters.
                        if (tab > 0) {
                            ASSERT_TRUE(button->IsNewFlagShow()) << place;
                            EXPECT_EQ(game.NotSeenWhole(button->newFlag), std::nullopt) << place;
                            bool cut = false;
                            // DrawnBox reports through its second argument whether something
                            // clipped the drawing. The flag is needed besides the box, since a
                            // clipped mark still has a box and could pass the overlap check.
                            const std::optional<Rect> mark = Game::DrawnBox(button->newFlag, &cut);
                            ASSERT_TRUE(mark) << place;
                            EXPECT_FALSE(cut) << place << ": the row's window cuts the new mark";
                            EXPECT_FALSE(mark->Overlaps(*drawn))
                                << place << ": the new mark covers " << button->aliasTxt->text();
                        }
                    }
                    const Ref<Text> name = button->aliasTxt;
                    const std::string place = fmt::format("{} in {} at {}", button->ItemName(), EnumName(language),
                                                          name->FittedSize() / name->fontSize);
                    EXPECT_TRUE(IsReadable(*name)) << place;
                    // Among its neighbours, a name breaks between its words and at its soft hyphens rather than shrink.
                    EXPECT_EQ(name->FittedSize(), name->fontSize) << place << ": " << name->text();
                    if (language == LanguageType::Japanese) {
                        EXPECT_FALSE(BreaksInsideAJapaneseWord(*name)) << place << ": " << name->text();
                    }
                }
            }
            // Confirms that no card was skipped by the visibility test above. Names are counted
            // once each, so the sizes agree only if the list holds no item twice.
            EXPECT_EQ(SizeOf(seen), SizeOf(panel->shown())) << "tab " << tab << " in " << EnumName(language);
        }
    }

    // The long German daisies, broken after their geese, are seen in the bar.
    LanguageUtil::instance().SetLanguageType(LanguageType::German);
    PressTab(1);
    const auto daisies =
        std::ranges::find_if(panel->shown(), [](const Ref<MapTileBtt>& b) { return b->ItemName() == "daisies"; });
    ASSERT_NE(daisies, panel->shown().end());
    EXPECT_EQ(game.Unseen((*daisies)->aliasTxt->object()), std::nullopt);
    LanguageUtil::instance().SetLanguageType(LanguageType::English);
}

TEST_F(IslandBar, EveryThemesTitleFitsItsBannerWholeInEveryLanguage) {
    Home(60);
    Own().lv = MapConfig::instance().themeSet.list.back().lv;  // every theme has opened
    EnterBuildMode();
    const Ref<Text> title = MapToolCanvas::instance->temeTitleTxt;
    for (const LanguageType language : EnumValues<LanguageType>()) {
        LanguageUtil::instance().SetLanguageType(language);
        for (int tab = 0; tab < SizeOf(MapToolCanvas::instance->tabs()); ++tab) {
            PressTab(tab);
            const std::string place = fmt::format("theme {} in {}: {}", tab, EnumName(language), title->text());
            // Compared before the fitting checks matter: a title left over from another tab or
            // language could fit and still be wrong.
            EXPECT_EQ(title->text(), LanguageConstKey::GetThemeAlias(tab)) << place;
            EXPECT_TRUE(title->Fits()) << place << " is cut short";
            EXPECT_TRUE(IsReadable(*title)) << place << " at " << title->FittedSize() / title->fontSize;
            EXPECT_EQ(game.NotSeenWhole(title->object()), std::nullopt) << place;
        }
    }
    LanguageUtil::instance().SetLanguageType(LanguageType::English);
}

TEST_F(IslandBar, TrackersHearOfEachNewFurthestLevelOnly) {
    Home();
    struct Noter : ITracking {
        std::vector<int> levels;
        void TrackingPassLevel(int level) override { levels.push_back(level); }
        void TrackingIap(const std::string&) override {}
        void TrackingViewAds() override {}
    } noter;
    // Registered after Home, so the level set on arrival is not noted. From 5, the step to 6 is
    // reported, the fall to 4 is not, and 7 is reported as a new furthest level.
    Tracking::AddImp(&noter);
    M_GameData::setLastLevel(6);
    M_GameData::setLastLevel(4);
    M_GameData::setLastLevel(7);
    EXPECT_THAT(noter.levels, testing::ElementsAre(6, 7));
}

TEST_F(IslandBar, AnAnimatedButtonComesInAfterItsDelayPlaysItsClickAndHidesOnlyWhileShown) {
    Home();
    const Ref<Object> button = game.FindButton("Hammer")->object;
    // The button is switched off before the component is added, so that the way in starts with the
    // later SetActive(true) and its timing can be measured from there.
    button->SetActive(false);
    const Ref<CommonAniBtt> ani = button->Add<CommonAniBtt>();
    ani->_inClip = "LevelRes/Animations/Punch2";
    ani->_clickClip = "VIdide/Animations/TilePop";
    int clicks = 0;
    ani->onClickEvent.Connect(LastingOwner(), [&] { ++clicks; });

    ani->Hide();
    EXPECT_FALSE(button->activeSelf()) << "hiding an inactive button does nothing";
    button->SetActive(true);
    EXPECT_EQ(button->scale(), Vec3(0)) << "it waits out its delay at no size";
    // Nothing plays after 0.3 seconds and the clip is playing after 0.5, which puts the end of the
    // delay between the two. Clips are set by path but asked for by the last part of it.
    game.Wait(0.3);
    EXPECT_FALSE(button->Get<Animation>());
    game.Wait(0.2);
    EXPECT_TRUE(button->Get<Animation>()->IsPlaying("Punch2"));

    // The click is handed straight to the component, with an empty event, so the result does not
    // depend on where the button is while its clip moves it.
    ani->OnPointerClick({});
    EXPECT_TRUE(button->Get<Animation>()->IsPlaying("TilePop"));
    EXPECT_EQ(clicks, 1);
    ani->Hide();
    EXPECT_FALSE(button->activeSelf()) << "without a clip to go out with it goes at once";
}

TEST_F(IslandBar, TheSpriteSizerScalesByEachRule) {
    Home();
    const Ref<Object> holder = CreateObject("Holder", HomeViews::Instance->islandUi);
    const Ref<Object> object = CreateObject("Sized", holder);
    object->SetSize({300, 150});
    const Ref<Sprite> sprite = object->Add<Sprite>();
    sprite->picture = Picture("ui/icons/coin");
    const Vec2 own = sprite->picture.size();
    // The two factors differ so that rules which divide by the parent's scale can be told apart on
    // each axis: ByScaleXY gives 60 / 2 = 30 and 90 / 4 = 22.5, while ByScale uses the width for
    // both, 60 / 2 = 30 and 60 / 4 = 15.
    holder->SetScale(Vec3(2, 4, 1));
    const Ref<UISpriteRendererHelp> sizer = object->Add<UISpriteRendererHelp>();
    sizer->_normalWidth = 50;
    using Mode = UISpriteRendererHelp::Mode;
    // Pairs a rule with the scale it should give. The plain 1.5 counts only for OriginalPixel, and
    // ByRectTransform ignores the size asked and uses the object's own 300 by 150.
    struct Case {
        Mode mode;
        Vec2 scale;
    };
    // The size asked is (60, 90) and the plain scale 1.5; the parent doubles x and quadruples y.
    const Case cases[] = {
        {Mode::CustomPixel, {60 / own.x, 90 / own.y}},
        {Mode::OriginalPixel, {1.5f, 1.5f}},
        {Mode::AutoHeight, {60 / own.x, 60 / own.x}},
        {Mode::AutoHeightByNormalWidth, {60 / 50.0f, 60 / 50.0f}},
        {Mode::ByScaleXY, {30, 22.5f}},
        {Mode::ByScale, {30, 15}},
        {Mode::ByRectTransform, {300 / own.x, 150 / own.y}},
    };
    for (const Case& c : cases) {
        object->SetScale(Vec3(1));
        sizer->_mode = c.mode;
        sizer->_scale = 1.5f;
        // Passing through another size first makes {60, 90} a real change in each round, since the
        // round before ended on that same size.
        sizer->SetSize({1, 1});
        sizer->SetSize({60, 90});
        EXPECT_NEAR(object->scale().x, c.scale.x, 1e-3) << static_cast<int>(c.mode);
        EXPECT_NEAR(object->scale().y, c.scale.y, 1e-3) << static_cast<int>(c.mode);
    }
    sizer->_mode = Mode::None;
    object->SetScale(Vec3(3));
    sizer->ReCalculateScale();
    EXPECT_EQ(object->scale(), Vec3(3)) << "no rule leaves the scale alone";
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

TEST_F(IslandBar, TappingAThemeThatHasJustOpenedSparklesAndShowsEachItemUnlocked) {
    Home(60);
    const auto& themes = MapConfig::instance().themeSet.list;
    // The gap between the two levels is what makes the theme news: the island has reached
    // themes[1] while the last level checked is that of themes[0]. Tapping the tab closes the gap,
    // as checked below.
    Own().lv = themes[1].lv;
    Own().themeFlagCheckLv = themes[0].lv;
    Grant("sand", 3);
    Grant("boardwalk", 2);
    game.Press("Hammer");
    game.Step(2);
    game.Press("Tab2");
    game.Step();
    const Ref<MTTilesPanel> panel = MTTilesPanel::instance;
    // Two items, however many pieces of each were granted: 3 of sand and 2 of boardwalk make two
    // cards.
    ASSERT_EQ(panel->shown().size(), 2u);
    EXPECT_TRUE(panel->newThemeEffect->activeSelf());
    EXPECT_EQ(Own().themeFlagCheckLv, themes[1].lv);
    game.Wait(0.4);
    for (const Ref<MapTileBtt>& button : panel->shown()) EXPECT_TRUE(button->iconAni->IsPlaying("iconUnLock"));
    game.Wait(4);
    EXPECT_FALSE(panel->newThemeEffect->activeSelf());

    game.Tap(Game::PixelOf(panel->shown()[0]->object()));
    EXPECT_EQ(MapTileBtt::_selectedBtt, panel->shown()[0]);
    EXPECT_TRUE(panel->shown()[0]->iconAni->IsPlaying("iconShow"));

    // Once seen, the theme is no news: tapping it again lists it quietly.
    game.Press("Tab1");
    game.Press("Tab2");
    game.Step();
    EXPECT_FALSE(panel->newThemeEffect->activeSelf());
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

// A theme lists only what the player owns of it until the next theme opens: one that has just opened, with nothing
// owned, says so in its list in every language, and the words go once an item of it comes.
TEST(IslandBarInEveryLanguage, AThemeJustOpenedWithNothingOwnedSaysHowItsItemsCome) {
    // Each language gets a game of its own, started in that locale, so the words are looked up
    // only after the game exists.
    for (const char* locale : {"en", "de", "fr", "es", "it", "ru", "ja", "zh_CN", "zh_TW"}) {
        SCOPED_TRACE(locale);
        Game game({.width = 540, .height = 960, .locale = locale});
        ComeHomeToTheMap(game, 40);
        CloseTheGreetings(game);
        game.Press("Switch");
        game.Wait(1);
        game.Press("Hammer");
        game.Wait(1);
        game.Press("Tab2");
        game.Wait(1);
        ASSERT_TRUE(MTTilesPanel::instance->shown().empty()) << "nothing of the beach is owned yet";
        const std::string words = LanguageUtil::instance().DirectGetByKey("island_theme_empty");
        const Ref<Text> note = game.ShownText(words);
        ASSERT_TRUE(note) << "an empty list without a word";
        EXPECT_EQ(game.NotSeenWhole(note->object()), std::nullopt);
        EXPECT_TRUE(IsReadable(*note));

        VIdideData::Data().tileBag.SetTileUnlock("sand", MapTileType::Ground, true);
        BHTileDao::AddTile("sand", MapTileType::Ground, 1);
        // Going to the other theme and back makes the panel list "Tab2" again with the item that
        // has just come.
        game.Press("Tab1");
        game.Press("Tab2");
        game.Wait(1);
        EXPECT_EQ(MTTilesPanel::instance->shown().size(), 1u);
        EXPECT_FALSE(game.ShownText(words)) << "the words go once an item has come";
        EXPECT_EQ(Errors::Count(), 0);
    }
}

TEST_F(IslandBar, ALockedThemesTipGoesAtTheNextPressAnywhereAndATapOnItsTabShowsItAgain) {
    Home();
    game.Press("Hammer");
    game.Wait(1);
    const auto& tabs = MapToolCanvas::instance->tabs();
    // Takes the first locked tab, whichever it is, so the test does not depend on the levels at
    // which themes open.
    const auto locked = std::ranges::find_if(tabs, [](const Ref<MapToolBarBtt>& tab) { return tab->isLocked(); });
    ASSERT_NE(locked, tabs.end());
    const Ref<Object> tip = (*locked)->lockTip;
    const auto tapTab = [&] {
        game.Tap(Game::PixelOf((*locked)->object()));
        game.Wait(1);
    };
    tapTab();
    EXPECT_TRUE(tip->activeSelf());
    TapCell(kHouse + Cell{0, -4});
    game.Wait(1);
    EXPECT_FALSE(tip->activeSelf()) << "a press on the island hides it";
    // The tip was hidden by the press on the island, so the first tap shows it. The second begins
    // with a press that hides it and must end with it shown, at full scale once the second of
    // waiting is over.
    tapTab();
    tapTab();
    EXPECT_TRUE(tip->activeSelf()) << "its own tab's press hides it and the tap shows it whole again";
    EXPECT_NEAR(tip->scale().x, 1, 1e-3);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(IslandBar, ALockedThemesTipHidesNoWordOfTheScreenInEveryLanguage) {
    Home(45);
    for (const LanguageType language : EnumValues<LanguageType>()) {
        // The player chooses the language in the settings, and then builds.
        LanguageUtil::instance().SetLanguageType(language);
        EnterBuildMode();
        const auto& tabs = MapToolCanvas::instance->tabs();
        for (int tab = 0; tab < SizeOf(tabs); ++tab) {
            if (!tabs[tab]->isLocked()) continue;
            PressTab(tab);
            game.Wait(1);
            const Ref<Object> tip = tabs[tab]->lockTip;
            const std::string place = fmt::format("theme {} in {}", tab, EnumName(language));
            ASSERT_TRUE(tip->activeSelf()) << place;
            EXPECT_EQ(game.NotSeenWhole(tip), std::nullopt) << place;
            bool cut = false;
            const std::optional<Rect> box = Game::DrawnBox(tip, &cut);
            ASSERT_TRUE(box) << place;
            EXPECT_FALSE(cut) << place << ": the tip is cut";
            for (const Ref<Text>& text : game.ShownTexts()) {
                // The tip's own words naturally lie within its box and are left out of the
                // comparison.
                if (text->object() == tip || text->object()->IsUnder(*tip)) continue;
                const std::optional<Rect> words = Game::DrawnBox(text->object());
                // A text with nothing drawn has no box, and so cannot be hidden.
                EXPECT_FALSE(words && words->Overlaps(*box)) << place << ": the tip hides \"" << text->text() << "\"";
            }
        }
        LeaveBuildMode();
    }
    LanguageUtil::instance().SetLanguageType(LanguageType::English);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(IslandBar, TheLevelButtonBreathesWhileShownAndGivesUnderAPress) {
    Home();
    const Ref<Object> play = game.FindButton("Lv.5")->object;
    const Ref<Animation> clips = play->Get<Animation>();
    EXPECT_TRUE(clips->IsPlaying("default"));
    const Vec2 pixel = Game::PixelOf(play);
    // Down and up are posted apart, with a frame after each, so that the clip can be checked while
    // the finger is still on the button.
    Input::Post({Input::Event::Kind::Down, pixel});
    game.Step();
    EXPECT_TRUE(clips->IsPlaying("pressed"));
    Input::Post({Input::Event::Kind::Up, pixel});
    game.Step();
    EXPECT_TRUE(clips->IsPlaying("idle"));
    game.Wait(1);
    EXPECT_EQ(play->scale(), Vec3(1)) << "it comes to rest at its own size";
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

TEST_F(IslandBar, AnImageTakesItsPicturesOwnPivot) {
    Home();
    const Ref<Image> image = CreateObject("Cloud", HomeViews::Instance->islandUi)->Add<Image>();
    SetPivotBySprite(*image);
    EXPECT_EQ(image->object()->pivot, Vec2(0.5f)) << "no picture, no change";
    // Drawn from (-145, -105) to (155, 80), y down, around its origin.
    image->picture = Picture("map/parts/cloud");
    SetPivotBySprite(*image);
    // The origin lies 145 from the left of a width of 300, about 0.48. The pivot's y counts from
    // the bottom, where the origin is 80 above the lower edge of a height of 185, about 0.43.
    EXPECT_NEAR(image->object()->pivot.x, 145 / 300.0f, 0.01f);
    EXPECT_NEAR(image->object()->pivot.y, 80 / 185.0f, 0.01f);
}

}  // namespace
}  // namespace quintaro

#include "shell/language_panel.h"

namespace quintaro {
namespace {

TEST_F(IslandBar, TheBackKeyClosesWhatTheSettingsOpenedAndLeavesThePlayerOnTheIsland) {
    Home();
    game.Press("Gear");
    game.Wait(0.5);
    // "Gear" is pressed once for both rounds, so the back key must close only the panel on top: if
    // it closed the settings too, "Language" would not be there to press.
    for (const std::string_view opens : {"Quit", "Language"}) {
        game.Press(opens);
        game.Wait(1);
        ASSERT_TRUE(FindComponent<ExitAppManager>() || FindComponent<LanguageSwitchManager>()) << opens;
        game.Back();
        game.Wait(1.5);
        EXPECT_FALSE(FindComponent<ExitAppManager>()) << opens;
        EXPECT_FALSE(FindComponent<LanguageSwitchManager>()) << opens;
        EXPECT_EQ(Scenes::Current(), "MapSence") << opens;
        // The key must be used up by the open panel; passed further, it could ask to quit or
        // change the scene.
        EXPECT_FALSE(game.quitAsked()) << opens;
    }
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

/// Notes the drags and presses that reach it.
class DragNoter final : public PointerHandler {
public:
    void Bind(Binder&) override {}
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent&) override { notes.push_back("drag"); }
    void OnPointerDown(const PointerEvent&) override { notes.push_back("down"); }
    std::vector<std::string> notes;
};
REGISTER_COMPONENT(DragNoter);

TEST_F(IslandBar, APassedEventReachesTheHandlerUnderTheHitOneUnlessThatIsIgnored) {
    Home();
    const Ref<Object> canvas = HomeViews::Instance->islandUi;
    // Makes overlapping squares that differ only in name and depth. The lower z is nearer, so
    // "Above" at -1 covers "Below" at 0.
    const auto panel = [&](const char* name, float z) {
        const Ref<Object> object = CreateObject(name, canvas);
        object->SetSize({300, 300});
        object->SetDepth(z);
        object->Add<Collider>();
        return object;
    };
    const Ref<Object> below = panel("Below", 0), above = panel("Above", -1);
    // A child with a collider but no handler covers its parent, so the event has to climb from it
    // to find the DragNoter on "Below".
    const Ref<Object> inner = CreateObject("Inner", below);
    inner->SetSize({300, 300});
    inner->Add<Collider>();
    const Ref<DragNoter> lower = below->Add<DragNoter>(), upper = above->Add<DragNoter>();
    game.Step();

    const Vec2 point = Vec2(above->position());
    ASSERT_EQ(HitTestAll(point).front(), above) << "the nearer is on top";
    // The event names "Above" as the object hit, which is why its own handler must stay silent
    // while the one underneath is told.
    PointerEvent event{.position = point, .hit = above};
    UIUtil::PassEvent(event, nullptr, &PointerHandler::OnDrag);
    EXPECT_THAT(lower->notes, testing::ElementsAre("drag")) << "from the hit child it climbs to the handler";
    EXPECT_TRUE(upper->notes.empty());

    // With "Below" ignored, its child "Inner" must not lead back to it either, so the count stays
    // at the one "drag" from before and no "down" is added.
    UIUtil::PassEvent(event, below.get(), &PointerHandler::OnPointerDown);
    EXPECT_EQ(lower->notes.size(), 1u) << "what lies under the ignored object is passed over";
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace quintaro
