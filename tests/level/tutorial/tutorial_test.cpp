#include <gmock/gmock.h>

#include "board/model/geometry.h"
#include "core/save/game_data.h"
#include "level/rules/level_guide.h"
#include "level/tutorial/first_dialog.h"
#include "level/tutorial/guide_bubble.h"
#include "level/tutorial/hint_bubble.h"
#include "level/tutorial/tutorial_overlay.h"
#include "support/game.h"
#include "support/play.h"
#include "support/player.h"
#include "support/soak_process.h"

namespace quintaro {
namespace {

/// A step whose window shows the three by three cells at the lower left.
std::string InCorner(GuideEnd end) {
    return fmt::format("/0/0/1/1/2/2/2/2/1/2/0/{}", static_cast<int>(end));
}

constexpr char kOnButton[] = "/0/0/4/-20/1/1/1/4/-20/4/-20/1";
/// A step that shows the skill meter, at the lower right beside the character.
constexpr char kOnSkillMeter[] = "/0/0/7.15/-3/1.8/2.5/0/0/0/0/0/0";

/// There is one match to make inside the corner, and one outside it.
Level Teaching(const std::string& steps) {
    return Level().Guide(steps).Goal(Red, 50).Pieces({". . R . . . . R", "R R . . . R R ."});
}

void AwaitOverlay(Play& play) {
    play.WaitUntil([] { return static_cast<bool>(FindComponent<GuideCanvasManager>()); });
    play.Wait(1);
}

/// The frame around the step's window, in the world.
Rect GuideFrame() {
    return FindComponent<GuideCanvasManager>()->object()->FindDeep("Image_Active")->worldRect();
}

/// The character's speech bubble.
Ref<Object> SpeechBubble() {
    return FindComponent<GuideCanvasManager>()->object()->FindDeep("GuideText");
}

/// The frame around the step's window shows whole, even around a button at the edge of the screen.
void ExpectFrameOnScreen() {
    const Rect screen = FindComponent<GuideCanvasManager>()->object()->worldRect();
    const Rect frame = GuideFrame();
    EXPECT_EQ(frame.Intersection(screen), frame) << "the screen is " << screen.size().x << " by " << screen.size().y;
}

void TapAndWait(Play& play, Cell cell) {
    play.driver().TapCell(cell);
    play.Wait(1);
}

TEST(Tutorial, EachStepEndsOnlyInItsOwnWay) {
    using enum GuideEnd;
    Play play(Teaching(InCorner(TapAnywhere) + InCorner(TapInWindow) + InCorner(Swap)));
    const LevelGuide& guide = play.level().guide;
    AwaitOverlay(play);

    TapAndWait(play, {8, 8});
    ASSERT_EQ(EndOf(guide.m_guideInfo), TapInWindow);

    TapAndWait(play, {8, 8});
    ASSERT_EQ(EndOf(guide.m_guideInfo), TapInWindow);
    TapAndWait(play, {1, 1});
    ASSERT_EQ(EndOf(guide.m_guideInfo), Swap);

    play.Swap({7, 1}, {7, 0});
    EXPECT_EQ(play.Moves(), 20);
    play.Swap({2, 1}, {2, 0});
    play.Wait(2);
    EXPECT_EQ(play.Moves(), 19);
    EXPECT_TRUE(guide.isGuidingOver);
    EXPECT_FALSE(FindComponent<GuideCanvasManager>());
    EXPECT_TRUE(play.game().FindButton("Hammer"));

    play.driver().OpenLevel(play.level().MapCount, 1);
    play.Wait(4);
    EXPECT_FALSE(play.level().guide.isGuiding) << "it is shown only once";
}

TEST(Tutorial, ShowsTheStepAfterASwapOnlyOnceTheBoardHasSettled) {
    Play play(Teaching(InCorner(GuideEnd::Swap) + InCorner(GuideEnd::TapAnywhere)));
    const LevelGuide& guide = play.level().guide;
    AwaitOverlay(play);
    play.StartSwap({2, 1}, {2, 0});
    bool shownTooSoon = false;
    play.WaitUntil([&] {
        const bool shown = EndOf(guide.m_guideInfo) == GuideEnd::TapAnywhere;
        const M_GamePlay& board = play.board();
        shownTooSoon |= shown && (board.m_gameState() != M_GameState::playing || !board.IsAtRest());
        return shown;
    });
    EXPECT_FALSE(shownTooSoon);
}

TEST(Tutorial, SkipsAStepWhoseSwapIsNotOnTheBoard) {
    constexpr char kSwapOfTwoReds[] = "/0/0/5.5/0/1/0/2/5/0/6/0/2";
    Play play(Teaching(InCorner(GuideEnd::Swap) + kSwapOfTwoReds));
    AwaitOverlay(play);
    play.Swap({2, 1}, {2, 0});
    play.Wait(2);
    EXPECT_TRUE(play.level().guide.isGuidingOver);
    play.Swap({7, 1}, {7, 0});
    EXPECT_EQ(play.Moves(), 18);
}

TEST(Tutorial, TeachesEachBoosterToAPlayerWhoHasNone) {
    using enum M_Tool_Type;
    // Each on another shape of screen, since the step has to find the button on all of them. A damaged save may
    // hold fewer than none.
    for (const auto& [number, booster, height, held] :
         {std::tuple{7, Hammer, 1920, 0}, {10, FlyBroom, 2400, 0}, {16, MagicCap, 1440, 0}, {7, Hammer, 1920, -2}}) {
        SCOPED_TRACE(fmt::format("level {} holding {}", number, held));
        const M_Tool_Type kind = booster;
        const int count = held;
        Play play(
            Teaching(kOnButton + InCorner(GuideEnd::Booster)),
            {.number = number, .before = [kind, count] { M_GameData::ResetTool(kind, count); }, .height = height});
        AwaitOverlay(play);
        ExpectFrameOnScreen();
        play.game().PressWhenReady(EnumName(kind));
        ASSERT_EQ(play.State(), M_GameState::useTools);

        TapAndWait(play, {6, 0});
        EXPECT_EQ(play.Collected(Red), 0);
        play.Tap({1, 0});
        EXPECT_GT(play.Collected(Red), 0);
        EXPECT_TRUE(play.level().guide.isGuidingOver);
        EXPECT_EQ(M_GameData::getToolCount(kind), 0);
    }
}

TEST(Tutorial, ABoosterThatTheBackKeyPutBackCanBeArmedAgain) {
    Play play(Teaching(kOnButton + InCorner(GuideEnd::Booster)), {.number = 7});
    AwaitOverlay(play);
    play.game().PressWhenReady("Hammer");
    for (int i = 0; i < 2; ++i) {
        play.game().Back();
        play.Wait(1.5f);
    }
    play.game().PressWhenReady("Hammer");
    play.Tap({1, 0});
    EXPECT_TRUE(play.level().guide.isGuidingOver);
}

// A soak can stop anywhere, such as with the booster that a step taught armed, which nothing but the taught tap
// disarms: its player goes on from there, where the taught tap ends the step.
TEST(Tutorial, TheSoaksPlayerGoesOnFromABoosterThatAStepArmed) {
    Play play(Teaching(kOnButton + InCorner(GuideEnd::Booster)), {.number = 7});
    AwaitOverlay(play);
    play.game().PressWhenReady("Hammer");
    ASSERT_EQ(play.State(), M_GameState::useTools);
    FindWayIntoLevel(play.driver());
    play.Tap({1, 0});
    EXPECT_TRUE(play.level().guide.isGuidingOver);
}

TEST(Tutorial, AWindowOverCloudsHoldsTheirWholePuffs) {
    Level level = Teaching(InCorner(GuideEnd::TapAnywhere)).Line("PEND 1/0/0/1/1");
    for (Cell cell : CellsOfRectangle({0, 0}, 2, 2)) level.Main(cell, M_SquareState::Pending_Normal);
    Play play(level);
    AwaitOverlay(play);
    const Ref<Object> cloud = FindObject("PendItem_Cloud(Clone)");
    ASSERT_TRUE(cloud);
    const Rect puff = Picture("blockers/sky/cloud_body").bounds();
    const Vec2 middle = cloud->position();
    const Rect drawn{middle + puff.min, middle + puff.max};
    const Rect frame = GuideFrame();
    EXPECT_EQ(frame.Intersection(drawn), drawn);
    ExpectFrameOnScreen();
}

TEST(Tutorial, TheSpeechBubbleKeepsOffTheFrameTheBoardAndTheCharacter) {
    // The step that shows the skill meter pushes the bubble aside, and one that shows the hammer's button at the
    // lower left pushes it towards the character.
    for (const auto& [step, besideTheBoard] :
         {std::pair{std::string(kOnSkillMeter), true}, {kOnButton + InCorner(GuideEnd::Booster), false}}) {
        for (const int height : {1440, 1920, 2400}) {
            SCOPED_TRACE(fmt::format("{} at 1080 by {}", step, height));
            Play play(Teaching(step), {.number = 7, .height = height});
            AwaitOverlay(play);
            const Ref<Object> bubble = SpeechBubble();
            const Rect body = bubble->worldRect();
            EXPECT_FALSE(body.Overlaps(GuideFrame()));
            // The character steps out in front of the shade, and so of the bubble: its words are seen whole.
            EXPECT_EQ(play.game().NotSeenWhole(bubble->FindDeep("Text")), std::nullopt);

            if (!besideTheBoard) continue;
            for (const Cell cell : CellsOfRectangle({0, 0}, 9, 1)) {
                const Vec2 middle = WorldPosition(cell);
                EXPECT_FALSE(body.Overlaps({middle - UnitScale / 2, middle + UnitScale / 2})) << "over cell " << cell.x;
            }
        }
    }
}

TEST(Tutorial, EachStepPlacesItsSpeechBubbleAfreshFromBesideTheCharacter) {
    // The first step's frame pushes the bubble aside; the second's leaves it where it stands by itself.
    const std::string second = InCorner(GuideEnd::TapAnywhere);
    Play alone(Teaching(second), {.number = 7});
    AwaitOverlay(alone);
    const Vec2 home = SpeechBubble()->anchoredPosition();

    Play play(Teaching(kOnSkillMeter + second), {.number = 7});
    AwaitOverlay(play);
    ASSERT_NE(SpeechBubble()->anchoredPosition(), home) << "the first step's frame moves it";
    TapAndWait(play, {8, 8});
    play.Wait(1);
    EXPECT_EQ(SpeechBubble()->anchoredPosition(), home);
}

TEST(Tutorial, SkipsBoosterStepsInALevelThatHasNoBoosters) {
    Play play(Teaching(kOnButton + InCorner(GuideEnd::Booster)), {.number = 3});
    play.WaitUntil([&] { return play.level().guide.isGuidingOver; }, 5);
    play.Swap({7, 1}, {7, 0});
    EXPECT_EQ(play.Moves(), 19);
}

TEST(Tutorial, FlashesOnlyTheNewThingsInsideTheWindow) {
    using enum M_SquareState;
    Level level;
    for (const int x : {1, 3}) level.Main({x, 0}, Block1).Cover({x, 1}, Lock1).Floor({x, 2}, Cookie1);
    Play play(level);

    // Column 3 lies exactly on the window's border.
    const Rect window{IndexToPixel(Cell{-1, -1}), IndexToPixel(Cell{3, 3})};
    for (const auto& [number, row] : {std::pair{21, 0}, {141, 1}, {15, 2}}) {
        ShineList list;
        list.Collect(number, window);
        EXPECT_FALSE(list.objects().empty()) << number;
        for (Ref<Object> object : list.objects()) EXPECT_EQ(CellAtWorld(object->position()), (Cell{1, row})) << number;
    }
}

TEST(Tutorial, FlashesThePiecesOfACodeThatNoLevelIntroduces) {
    Play play(Level().Main({1, 0}, M_SquareState::YellowFlower).Main({2, 0}, M_SquareState::Block1));
    ShineList list;
    list.CollectCode(Num(M_SquareState::YellowFlower), {IndexToPixel(Cell{-1, -1}), IndexToPixel(Cell{3, 3})});
    EXPECT_EQ(list.objects(), std::vector{play.Piece({1, 0})->object()});
}

// A level file from elsewhere, or one given the number of another, may teach with words that the game does not have.
TEST(Tutorial, ALevelWhoseStepsHaveNoWordsPlaysWithoutThem) {
    Play play(Level()
                  .Line("GUIDE 1" + InCorner(GuideEnd::Swap))
                  .Goal(Red, 50)
                  .Pieces({". . R . . . . R", "R R . . . R R ."}));
    play.Wait(3);
    EXPECT_FALSE(play.level().guide.isGuiding);
    EXPECT_FALSE(FindComponent<GuideCanvasManager>());
    play.Swap({7, 1}, {7, 0});
    EXPECT_EQ(play.Moves(), 19) << "a swap outside the step's window counts";
}

TEST(Tutorial, AShippedTutorialUnderAnotherNumberWarnsAndLogsNoError) {
    const TemporaryFolder assets;
    assets.Write("LevelRes/Maps/8.txt", Resources::Read("LevelRes/Maps/1.txt"));
    DriveProcess game(assets.path() / "data", {"--assets", assets.path().string()});
    game.Ask("level 8");
    EXPECT_EQ(game.Ask("autoplay")["result"], "won");
    EXPECT_EQ(game.Ask("state")["errors"], 0);
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(FindReportedFault(game.log()), "");
    EXPECT_THAT(game.log(), testing::HasSubstr("level 8 plays without its tutorial"));
}

TEST(GuideBubble, ClosesOnceAtTheNextTap) {
    Game game;
    int closings = 0;
    const Ref<GuideManager_Map> bubble = GuideManager_Map::Show(7, "Look here", [&] { ++closings; });
    game.Wait(2);
    EXPECT_TRUE(game.Shows("Look here"));
    for (int i = 0; i < 3; ++i) game.Tap({500, 500});
    game.Wait(1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(bubble);
}

TEST(FirstDialog, ClosesAfterItsLastPage) {
    Game game;
    for (const auto& [monthly, pages] : {std::pair{false, 3}, {true, 2}}) {
        int closings = 0;
        GuideManager_FirstDialog::Show(monthly, [&] { ++closings; });
        for (int page = 1; page < pages; ++page) game.Tap({500, 500});
        game.Wait(1);
        EXPECT_EQ(closings, 0);
        for (int i = 0; i < 3; ++i) game.Tap({500, 500});
        game.Wait(1);
        EXPECT_EQ(closings, 1);
    }
}

TEST(HintBubble, LeavesByItself) {
    Game game;
    const Ref<Object> hint = Instantiate(Template("LevelRes/Tutorial/UseGuide"));
    hint->Get<UseGuideManager>()->initGuide(false, "Over here");
    game.Wait(2.4);
    EXPECT_TRUE(game.Shows("Over here"));
    game.Wait(0.4);
    EXPECT_FALSE(hint);
}

}  // namespace
}  // namespace quintaro
