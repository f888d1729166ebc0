/*
 * Charges a level's skill and checks what it does to the board, the meter and the state of play.
 * Many tests go through WithSkill and Charge: one swap matches three pieces of the skill's colour,
 * the meter fills, the skill acts, and the board must then return to playing. Others fill the
 * meter directly, without a match, or test parts by themselves, such as the choice of targets, the
 * heroes' clips and the lightning.
 */
#include "level/skill/level_skill.h"

#include <gtest/gtest.h>

#include "board/effects/move_effect_manager.h"
#include "core/save/game_data.h"
#include "level/hud/skill_meter.h"
#include "level/skill/heroes.h"
#include "level/skill/lightning.h"
#include "level/skill/skill_character.h"
#include "level/skill/skill_targets.h"
#include "support/game.h"
#include "support/play.h"

namespace quintaro {
namespace {

using enum M_ItemType;

/// A level whose skill is charged by the match that `Charge` makes.
Level WithSkill(int kind, char colour, int need = 3) {
    const std::string piece(1, colour);
    return Level().Line(fmt::format("CS {}/0/{}/1", kind, need)).Pieces({". . " + piece, piece + " " + piece + " ."});
}

void Charge(Play& play) {
    // Brings the upper piece down into the gap at {2, 0}, which completes a row of three and so
    // adds 3 to the meter.
    play.Swap({2, 1}, {2, 0});
}

SkillMeter& Meter() {
    return UIHeadManager::Instance->skillMeter;
}

TEST(LevelSkill, MakesTheSpecialPieceOfItsKind) {
    struct Case {
        int kind;
        char colour;
        M_ItemType made;
    };
    for (const Case& c :
         {Case{3, 'Y', FourMarch_Row}, {12, 'R', CrossMarch}, {13, 'B', FourMarch_Column}, {14, 'O', FiveMarch}}) {
        SCOPED_TRACE(c.kind);
        Play play(WithSkill(c.kind, c.colour));
        Charge(play);
        EXPECT_EQ(play.Count(c.made), 1);
        // The swap costs one of the 20 moves and the skill costs none.
        EXPECT_EQ(play.Moves(), 19);
        EXPECT_TRUE(play.game().Shows("0/3"));
        EXPECT_EQ(play.State(), M_GameState::playing);
    }
}

TEST(LevelSkill, WaitsUntilItsMeterIsFull) {
    Play play(WithSkill(12, 'R', 4));
    play.PassTurn();
    EXPECT_EQ(Meter().have(), 0);
    Charge(play);
    EXPECT_EQ(Meter().have(), 3);
    EXPECT_EQ(play.Count(CrossMarch), 0);
}

TEST(LevelSkill, GreenTurnsFourPiecesGreen) {
    Play play(WithSkill(1, 'G').Goal(Green, 50));
    Charge(play);
    // Turned pieces may form matches and leave the board, so those still there and those collected
    // are added: 3 from the charge and 4 turned.
    EXPECT_EQ(play.Count(Green) + play.Collected(Green), 3 + 4);
    EXPECT_TRUE(play.board().effects().m_PlayDefaultAudio);
}

TEST(LevelSkill, BlessingRaisesThePowerOfThreeGoalPieces) {
    // Four reds are on offer, so it is the skill that stops at three.
    Play play(WithSkill(0, 'G').Goal(Red, 50).Pieces({"R . R . R . R"}, {0, 4}));
    Charge(play);
    EXPECT_EQ(std::ranges::count_if(kCellsByRow, [&](Cell cell) { return play.Piece(cell)->m_Power > 1; }), 3);
}

TEST(LevelSkill, BubblesGoForWhatTheGoalsNeed) {
    Play play(WithSkill(15, 'V').Goal(Red, 50).Pieces({"R . R . R"}, {4, 4}));
    Charge(play);
    EXPECT_EQ(play.Collected(Red), 3);
}

TEST(LevelSkill, BubblesThatRefillTheMeterAtOnceStillHandTheBoardBack) {
    // The match collects 3 and the bubbles fetch 3 more, which with a need of 1 is enough to fill
    // the meter again straight away. A need of 0 is raised to 1.
    for (const int need : {1, 0}) {
        Play play(WithSkill(15, 'V', need).Goal(Violet, 50).Pieces({"V . V . V"}, {4, 4}));
        Charge(play);
        EXPECT_EQ(Meter().needs(), 1);
        EXPECT_EQ(play.Collected(Violet), 6);
        EXPECT_EQ(play.State(), M_GameState::playing);
    }
}

TEST(LevelSkill, WithoutATargetPlayGoesOn) {
    Play play(WithSkill(0, 'G').Goal(Red, 50));
    Charge(play);
    // No red piece was placed for the blessing to land on, but the charge is spent all the same.
    EXPECT_EQ(Meter().have(), 0);
    EXPECT_EQ(play.State(), M_GameState::playing);
}

TEST(LevelSkill, AKindThatCannotLaunchLeavesPlayAlone) {
    Play play(WithSkill(5, 'G'));
    // Filling the meter by hand makes the skill ready, yet kind 5 does not launch: the turn ends
    // normally and the meter stays full.
    Meter().SetCollegeCollectionFull();
    play.PassTurn();
    EXPECT_EQ(play.Moves(), 19);
    EXPECT_TRUE(Meter().isSkillReady());
}

TEST(LevelSkill, NothingThatTheCharacterIsAskedToDoStopsAThrow) {
    Play play(WithSkill(12, 'R'));
    Meter().SetCollegeCollectionFull();
    // The condition runs again and again while time passes, so the character is disturbed all
    // through the throw.
    play.WaitUntil([&] {
        SkillManManager::Instance->ShuoHuaClick();
        SkillManManager::Instance->ResetSkillManSortingOrder();
        return play.Count(CrossMarch) == 1;
    });
    play.Settle();
}

TEST(LevelSkill, ALaunchDuringTheEntranceStillBringsTheBottomBar) {
    Play play(WithSkill(12, 'R'));
    // Puts the level back into its entrance before the launch; the flag must still turn true, or
    // the entrance would count as unfinished.
    play.level().isMoveInAniEnd = false;
    SkillManManager::Instance->InitSkill(12);
    Meter().SetCollegeCollectionFull();
    play.WaitUntil([&] { return play.Count(CrossMarch) == 1; }, 1.5f);
    EXPECT_TRUE(play.level().isMoveInAniEnd);
}

TEST(LevelSkill, TheFinestSkinLowersTheNeed) {
    Play play(WithSkill(12, 'R', 10), {.before = [] { M_GameData::SetPlayerWearSkinName(RoleType::RoleRed, "pf6"); }});
    play.Wait(3);
    EXPECT_TRUE(play.game().Shows("0/8"));
}

TEST(LevelSkill, ARareSkinLowersTheNeedByOneAndTheCharacterWearsEachSkin) {
    for (const auto& [skin, shown] : {std::pair("summer", "0/9"), {"pf1", "0/10"}, {"pf2", "0/10"}}) {
        SCOPED_TRACE(skin);
        Play play(WithSkill(12, 'R', 10),
                  {.before = [skin] { M_GameData::SetPlayerWearSkinName(RoleType::RoleRed, skin); }});
        play.Wait(3);
        EXPECT_TRUE(play.game().Shows(shown));
        EXPECT_EQ(FindComponent<SkillManManager>()->object()->Child("Man")->Get<Skeleton>()->skin(), skin);
    }
}

TEST(LevelSkill, TheDoubleSweetEventAddsTargetsInTheNewestLevel) {
    Play play(WithSkill(12, 'R'), {.before = [] {
                  M_GameData::SetDoubleSweetMonthStartTime(202403);
                  M_GameData::SetDoubleSweetMonthEndTime(202404);
                  M_GameData::SetDoubleSweetStage(3);
              }});
    Charge(play);
    // One cross from the skill itself and four more that the event adds at stage 3.
    EXPECT_EQ(play.Count(CrossMarch), 1 + 4);
    EXPECT_EQ(M_GameData::DoubleSweetLaunchSkillTime(), 1);
}

TEST(LevelSkill, EachOfTwoSkillsKeepsItsCharge) {
    // Each skill takes four numbers, the first its kind and the third its need: kind 12 needs 10
    // and kind 13 needs 8.
    Play play(Level().Line("CS 12/0/10/1/13/0/8/1"));
    play.Wait(3);
    const auto& skills = play.level().m_CollegeSkills;
    Meter().AddCollegeCollection(4);
    // The first argument comes onto the meter and the second is put away with its charge, so 4 of
    // 10 shows again after the way back.
    Meter().SetCollegeSkill(skills[1], skills[0]);
    EXPECT_TRUE(play.game().Shows("0/8"));
    Meter().SetCollegeSkill(skills[0], skills[1]);
    EXPECT_TRUE(play.game().Shows("4/10"));
}

TEST(LevelSkill, BubblesKnowWhatHelpsAGoal) {
    Play play(
        Level().Floor({1, 1}, M_SquareState::Frozen1).Floor({2, 1}, M_SquareState::Cookie1).Put({5, 5}, Specail, 10));
    EXPECT_TRUE(IsSkillCollectTarget(Collections::Key_S, {1, 1}));
    EXPECT_TRUE(IsSkillCollectTarget(Collections::Cookie, {2, 1}));
    EXPECT_FALSE(IsSkillCollectTarget(Collections::Cookie, {1, 1}));
    // The cell below the special piece helps its goal; the one it stands on does not.
    EXPECT_TRUE(IsSkillCollectTarget(Collections::Specail_P, {5, 4}));
    EXPECT_FALSE(IsSkillCollectTarget(Collections::Specail_P, {5, 5}));
}

TEST(LevelSkill, BubblesTellEachGoalsBlockerFromTheOthers) {
    using Code = M_SquareState;
    const std::pair<Collections, Code> pairs[] = {
        {Collections::Book, Code::Book1},         {Collections::Stone_G, Code::Stone_G},
        {Collections::BirdEgg, Code::BirdEgg},    {Collections::Doughnut, Code::Doughnut},
        {Collections::Jelly, Code::Jelly},        {Collections::CookieMaker, Code::CookieMaker},
        {Collections::IceCream, Code::IceCream},  {Collections::Lamp, Code::Lamp},
        {Collections::DeriveBox, Code::DeriveBox}};
    Level level;
    // One blocker to a column, so goal and column numbers agree, and each goal must accept its own
    // column and refuse the other eight.
    for (int x = 0; x < SizeOf(pairs); ++x) level.Main({x, 0}, pairs[x].second);
    Play play(level);
    for (int goal = 0; goal < SizeOf(pairs); ++goal) {
        for (int x = 0; x < SizeOf(pairs); ++x) {
            EXPECT_EQ(IsSkillCollectTarget(pairs[goal].first, {x, 0}), x == goal)
                << "goal " << goal << ", column " << x;
        }
    }
    EXPECT_TRUE(IsSkillCollectTarget(Collections::Item_Dragon, {2, 0})) << "an egg hatches into one";
}

TEST(Heroes, EachHasEveryClipAndThrowsOnce) {
    Game game;
    const Ref<Skeleton> hero = CreateObject("Hero")->Add<Skeleton>();
    int throws = 0;
    // A throw is the event QQ, which the clip CF must raise once. Reading the count with exchange
    // resets it, so each hero is counted alone on the shared skeleton.
    hero->onEvent.Connect(hero, [&](const TrackEntry&, const std::string& event) { throws += event == "QQ"; });
    for (const int kind : {1, 3, 12, 13, 14, 15}) {
        DressHero(*hero, kind);
        for (const char* clip : {"RC",        "XH",       "XH_SJ",   "TZ",      "TZ_XH",   "TZ_SJ",   "SH_CF",
                                 "SH_XH",     "SH_XH2",   "SH_DJ",   "win_RC",  "lose_RC", "win_RC2", "win_XH",
                                 "win_TC_R2", "lose_RC2", "lose_XH", "lose_TC", "lose_FH", "UI_RC2",  "UI_XH3"}) {
            EXPECT_TRUE(hero->HasClip(clip)) << kind << " " << clip;
        }
        hero->Play("CF");
        game.Wait(2);
        EXPECT_EQ(std::exchange(throws, 0), 1) << kind;
    }
}

TEST(Lightning, TurnsItsTargetIntoASpecialAndLeaves) {
    Play play(Level().Pieces({"R"}, {4, 4}));
    const Ref<Object> bolt = Instantiate(Template("LevelRes/Skill/Bolt"));
    bolt->Get<LightManager>()->setAnimation(ExplosionCode::FiveCross, {4, 4});
    // The reference turns false once the bolt's object is destroyed, which has to happen within 2
    // seconds.
    play.WaitUntil([&] { return !bolt; }, 2);
    EXPECT_EQ(play.At({4, 4}), "R+");
}

}  // namespace
}  // namespace quintaro
