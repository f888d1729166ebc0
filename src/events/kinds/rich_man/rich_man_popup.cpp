/*
 * Turns a dice roll into a walk along the board, halting the figure for unclaimed prizes and
 * starting the level of the point where it ends. A roll runs from ClickDice through
 * PlayFrameAnimation, smallPersonMove and Walk; a prize on the way leads through GetRewards and
 * StepClaimed to CallBack, which walks the steps left over. The saved point and claim records let
 * InitPopupBase take up a roll or claim that was broken off. Meanwhile doingSomthing holds off the
 * dice, the play button and closing, so it must be cleared before ClosePopup is called.
 */
#include "events/kinds/rich_man/rich_man_popup.h"

#include <algorithm>

#include "core/events/activity_config.h"
#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/util/chance.h"
#include "core/util/formatting.h"
#include "core/util/wall_clock.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/app.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"
#include "events/manager/map_visit.h"
#include "events/popups/reward_tips.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityRichMan);

namespace {

using namespace M_GameData;

constexpr int kLastPrizePoint = 26;
constexpr int kRollTurns = 3, kRollFrames = 3;
constexpr float kFrameSeconds = 0.05f;
constexpr float kStepSeconds = 0.3f, kRestSeconds = 0.2f;
constexpr float kWalkBackDelay = 1.5f;
constexpr float kTipsRise = 120;

/// The level ranges of the board, each shifted past the prize points below it.
struct PointRange {
    int first, last, shift;
};
// Points 8 to 14 play levels 7 to 13, 16 to 21 play 14 to 19, and 23 to 25 play 20 to 22. The gaps
// are the prize points, so moving one means changing the ranges and shifts around it.
constexpr std::array<PointRange, 4> kPointRanges{{{1, 6, 0}, {8, 14, 1}, {16, 21, 2}, {23, 25, 3}}};

}  // namespace

int ActivityRichMan::TransferLevelPointToMapIndex(int point) {
    // Point 8 plays level 7, so that every level of the set is played once on the way up.
    for (const PointRange& range : kPointRanges) {
        if (point >= range.first && point <= range.last) return point - range.shift;
    }
    // The start and the prize points come back unchanged: 7 gives 7, just as point 8 does, so a
    // caller that starts a level must rule prize points out first.
    return point;
}

bool ActivityRichMan::IsPrizePoint(int point) {
    return std::ranges::find(PrizeLevelPoint, point) != PrizeLevelPoint.end();
}

bool ActivityRichMan::TimeIsUp() {
    return M_Functions::GetTimeStampToInt64() >= GetActivityEndTimeStamp();
}

void ActivityRichMan::Bind(Binder& bind) {
    SoloLadderPopup::Bind(bind);
    bind.Field("levelPoints", levelPoints);
    bind.Field("smallPerson", smallPerson);
    bind.Field("diceButton", diceButton);
    bind.Field("PlayButton", PlayButton);
    bind.Field("diceAnimationFrame", diceAnimationFrame);
    bind.Field("diceResult1Frame", diceResultFrames[0]);
    bind.Field("diceResult2Frame", diceResultFrames[1]);
    bind.Field("diceResult3Frame", diceResultFrames[2]);
    bind.Field("diceResult4Frame", diceResultFrames[3]);
    bind.Field("diceResult5Frame", diceResultFrames[4]);
    bind.Field("diceResult6Frame", diceResultFrames[5]);
    bind.Field("m_PrizeTrans", m_PrizeTrans);
    bind.Action("dice", &ActivityRichMan::ClickDice);
    bind.Action("play", &ActivityRichMan::PlayStart);
    bind.Action(
        "prize0", +[](ActivityRichMan& popup) { popup.ShowPirzeUI(0); });
    bind.Action(
        "prize1", +[](ActivityRichMan& popup) { popup.ShowPirzeUI(1); });
    bind.Action(
        "prize2", +[](ActivityRichMan& popup) { popup.ShowPirzeUI(2); });
    bind.Action(
        "prize3", +[](ActivityRichMan& popup) { popup.ShowPirzeUI(3); });
}

void ActivityRichMan::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    _activityConfigData = Activity_Config::Inst().GetActivityInfo(ActivityName::RichMan);
    pawn_ = smallPerson->GetInChildren<Skeleton>();
    for (int point = 0; point < PointCount(); ++point) {
        if (const Ref<Object> number = Point(point)->Find("Number")) {
            number->Get<Text>()->SetText(std::to_string(TransferLevelPointToMapIndex(point)));
        }
    }
    StartSoloPopup();
    UpdateHeadFrameImage();
    InitHeadImg();

    if (MapVisit().activityIsFail) {
        RestartGame();
    } else {
        lastLevel = std::min(PointCount() - 1, keys::LastPoint_RichMan.Get());
        PutFigureOn(lastLevel);
        InitializePrize();
        // A game ended after a roll was saved but before its prize was claimed shows up here, as
        // an unclaimed prize point at or below the figure.
        if (NeedOpenPrize()) {
            doingSomthing = true;
            StartRoutine(GetRewards());
        }
        if (!keys::CompleteLastLevel_RichMan.Get()) {
            Log::Info("The last level is {}", lastLevel);
            if (!IsPrizePoint(lastLevel)) ShowPlay(true);
        }
    }
    SetActivityWin(false);
}

void ActivityRichMan::PutFigureOn(int point) {
    smallPerson->SetPosition(Point(point)->position());
}

void ActivityRichMan::ShowPlay(bool play) {
    PlayButton->SetActive(play);
    diceButton->object()->SetActive(!play);
    if (!play) return;
    PlayButton->SetScale(0);
    tween::Scale(PlayButton, 1.0f, 0.3f).SetEase(Ease::OutBack);
}

void ActivityRichMan::InitializePrize() {
    existPrizePoint.clear();
    for (const int point : PrizeLevelPoint) {
        if (point >= PointCount()) continue;
        // Only unclaimed prizes ahead of the figure can stop a walk. With the figure on 16 and
        // nothing claimed, 22 and 26 are listed, while 7 and 15 are drawn open and left to
        // NeedOpenPrize.
        if (lastLevel < point && !GetIsOpenPrize(point)) {
            existPrizePoint.push_back(point);
            ChangePrizeImageState(Point(point), BoxState::close);
        } else {
            ChangePrizeImageState(Point(point), BoxState::open);
        }
    }
}

// Finds the lowest unclaimed prize point at or below the figure and also makes it the current one,
// ready for GetRewards and CallBack.
bool ActivityRichMan::NeedOpenPrize() {
    for (const int point : PrizeLevelPoint) {
        if (point <= lastLevel && !GetIsOpenPrize(point)) {
            SetPrizeLevel(point);
            return true;
        }
    }
    return false;
}

void ActivityRichMan::ChangePrizeImageState(Ref<Object> point, BoxState state) {
    point->child(0)->SetActive(state == BoxState::close);
    point->child(1)->SetActive(state == BoxState::open);
}

void ActivityRichMan::SetPrizeLevel(int point) {
    keys::RichManCurrentPrizeLevel.Set(point);
    if (point == kLastPrizePoint) FinishActivityOnce(ActivityName::RichMan);
}

bool ActivityRichMan::GetIsOpenPrize(int point) {
    return keys::PrizeLevelPoint_RichMan[point].Get() == 1;
}

void ActivityRichMan::ClickDice() {
    if (doingSomthing || isEnd || claiming_) return;
    const int result = M_Functions::RandomIntBySecond(6);
    // The face is result + 1, cut to the points left. On a board of 27 points, a 5 rolled on point
    // 24 gives min(5, 26 - 24) = 2 steps and ends on the last prize.
    const int steps = std::min(result + 1, PointCount() - 1 - lastLevel);
    StartRoutine(PlayFrameAnimation(MakeFrameList(result), steps));
}

// With three rolling pictures bound, the roll takes nine frames, 0.45 seconds, before the landing
// frames of the face. A result outside 0 to 5 makes at() throw.
std::vector<Picture> ActivityRichMan::MakeFrameList(int result) const {
    std::vector<Picture> frames;
    for (int turn = 0; turn < kRollTurns; ++turn) {
        for (int frame = 0; frame < kRollFrames && frame < SizeOf(diceAnimationFrame); ++frame) {
            frames.push_back(diceAnimationFrame[frame]);
        }
    }
    const std::vector<Picture>& landing = diceResultFrames.at(result);
    frames.insert(frames.end(), landing.begin(), landing.end());
    return frames;
}

Routine ActivityRichMan::PlayFrameAnimation(std::vector<Picture> frames, int steps) {
    LevelSounds::PlayAudio(M_AudioName::Rolling_dice);
    doingSomthing = true;
    for (const Picture& frame : frames) {
        diceButton->picture = frame;
        diceButton->SetNativeSize();
        co_await Seconds(kFrameSeconds);
    }
    // Both are saved before the figure moves. A 4 rolled on point 5 saves 9, so a game ended
    // during the walk reopens with the figure on 9 and still hands out an unclaimed prize on 7.
    keys::LastPoint_RichMan.Set(lastLevel + steps);
    keys::CompleteLastLevel_RichMan.Set(false);
    smallPersonMove(steps);
}

void ActivityRichMan::smallPersonMove(int steps) {
    // The list ascends, so the nearest prize is found first: 5 steps from 21 match both 22 and 26,
    // and the figure stops at 22. That point stays listed, but the strict comparison passes over
    // it once lastLevel equals it.
    const auto found = std::ranges::find_if(
        existPrizePoint, [this, steps](int point) { return lastLevel < point && point <= lastLevel + steps; });
    if (found != existPrizePoint.end()) {
        const int prize = *found;
        isContinueMove = true;
        Move(lastLevel, prize, true, [this, prize, steps] {
            SetPrizeLevel(prize);
            ChangePrizeImageState(Point(prize), BoxState::open);
            // Worked out before lastLevel changes: 4 steps from 5 with a prize on 7 leave 4 - (7 -
            // 5) = 2, which are walked after the claim.
            remindStepNum = steps - (prize - lastLevel);
            lastLevel = prize;
            StartRoutine(GetRewards());
        });
        return;
    }
    Move(lastLevel, lastLevel + steps, true, [this, steps] {
        if (TimeIsUp()) {
            MapVisit().isRefresh = true;
            // ClosePopup does nothing while IsBusy holds, so the flag has to go first.
            doingSomthing = false;
            ClosePopup();
            return;
        }
        lastLevel += steps;
        // A prize claimed earlier does not stop the walk, so it can end on such a point. No level
        // is due there, and the dice is freed at once.
        if (!IsPrizePoint(lastLevel)) return EnterLevelOf(lastLevel);
        keys::CompleteLastLevel_RichMan.Set(true);
        doingSomthing = false;
    });
}

void ActivityRichMan::EnterLevelOf(int point) {
    isEnd = true;
    SetActivityLevel(TransferLevelPointToMapIndex(point));
    ActivityManage::GoActivityCheckpoint();
}

void ActivityRichMan::Move(int from, int to, bool forward, Callback done) {
    StartRoutine(Walk(from, to, forward, std::move(done)));
}

// Moves one point at a time and waits for stepDone_, which walks share, so two must not overlap.
// When from equals to, no step is taken but done still runs.
Routine ActivityRichMan::Walk(int from, int to, bool forward, Callback done) {
    const int direction = to >= from ? 1 : -1;
    for (int point = from; point != to;) {
        point += direction;
        if (pawn_) pawn_->Play("hop");
        stepDone_ = false;
        tween::Move(smallPerson, Point(point)->position(), kStepSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
            stepDone_ = true;
        });
        while (!stepDone_) co_await NextFrame();
        if (forward) {
            Log::Info("waypoint is {}", std::abs(point - from));
            co_await Seconds(kRestSeconds);
        }
    }
    if (pawn_) pawn_->Play("idle", true);
    if (done) done();
}

void ActivityRichMan::ContintueMove() {
    isContinueMove = false;
    // The count is emptied before the walk starts, since that walk may meet another prize and
    // store a new remainder.
    if (remindStepNum > 0) return smallPersonMove(std::exchange(remindStepNum, 0));
    doingSomthing = false;
    if (TimeIsUp()) {
        MapVisit().isRefresh = true;
        ClosePopup();
    }
}

// Records the claim first, so that NeedOpenPrize moves on to the next unclaimed prize instead of
// finding the same one again.
void ActivityRichMan::CallBack() {
    keys::PrizeLevelPoint_RichMan[keys::RichManCurrentPrizeLevel.Get()].Set(1);
    if (NeedOpenPrize()) {
        StartRoutine(GetRewards());
        return;
    }
    if (lastLevel != kLastPrizePoint) return ContintueMove();
    if (pawn_) pawn_->Play("cheer");
    doingSomthing = false;
    ClosePopup();
}

void ActivityRichMan::StepClaimed(bool, bool) {
    // Every claim goes on from the board, the last one too; a walk that ends past the end time closes the popup.
    CallBack();
}

void ActivityRichMan::RestartGame() {
    // Listing the prizes from 0 puts the unclaimed ones back ahead of the figure for the new
    // climb. Only then does lastLevel take the point of the fall, where the walk back starts.
    lastLevel = 0;
    InitializePrize();
    keys::CompleteLastLevel_RichMan.Set(true);
    doingSomthing = true;
    lastLevel = std::clamp(MapVisit().lastActivityLevel, 0, PointCount() - 1);
    PutFigureOn(lastLevel);
    // The walk back is shown once a visit.
    MapVisit().activityIsFail = false;
    delayCall(this, kWalkBackDelay, [this] {
        Move(lastLevel, 0, false, [this] {
            lastLevel = 0;
            doingSomthing = false;
        });
    });
}

Routine ActivityRichMan::GetRewards() {
    claiming_ = true;
    doingSomthing = true;
    co_await ActivityManage::OpenSoloRewards(ActivityName::RichMan);
}

void ActivityRichMan::PlayStart() {
    PlayClick();
    if (isEnd || doingSomthing) return;
    EnterLevelOf(lastLevel);
}

void ActivityRichMan::ShowPirzeUI(int stepIndex) {
    if (stepIndex >= SizeOf(m_PrizeTrans)) return;
    OpenRewardTips(ActivityName::RichMan, stepIndex, m_PrizeTrans[stepIndex], kTipsRise);
}

}  // namespace quintaro
