#pragma once

#include <array>
#include <vector>

#include "events/kinds/solo/solo_popup.h"

namespace quintaro {

/// The board of the Rich-man ladder: a path of points from the start to the last prize, a figure on one of them, a
/// dice and four prize points. The dice sends the figure forward; a prize point on the way stops it to hand out the
/// next step, after which it walks on; a level point starts its level at once. A won level lets the dice roll again;
/// a lost level that cost a life walks the figure back to the start, and claimed prizes stay claimed.
class ActivityRichMan : public SoloLadderPopup {
public:
    enum class BoxState { none, close, open };

    static constexpr std::array<int, 4> PrizeLevelPoint{7, 15, 22, 26};
    /// The level that a board point plays; the start and the prize points play none.
    static int TransferLevelPointToMapIndex(int point);

    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    void StepClaimed(bool last, bool beforeEnd) override;
    bool IsBusy() const override { return doingSomthing; }

    /// Rolls the dice; a face of the generator seeded with the clock's second.
    void ClickDice();
    /// Goes on after a claim.
    void CallBack();

    int lastLevel = 0;
    bool doingSomthing = false;

private:
    Routine PlayFrameAnimation(std::vector<Picture> frames, int steps);
    std::vector<Picture> MakeFrameList(int result) const;
    void smallPersonMove(int steps);
    /// Walks from one point to another; forward walks rest a moment on every point.
    void Move(int from, int to, bool forward, Callback done);
    Routine Walk(int from, int to, bool forward, Callback done);
    void ContintueMove();
    void RestartGame();
    void InitializePrize();
    bool NeedOpenPrize();
    void ChangePrizeImageState(Ref<Object> point, BoxState state);
    static void SetPrizeLevel(int point);
    static bool GetIsOpenPrize(int point);
    Routine GetRewards();
    void PlayStart();
    void ShowPirzeUI(int step);
    void PutFigureOn(int point);
    void ShowPlay(bool play);
    void EnterLevelOf(int point);
    static bool IsPrizePoint(int point);
    int PointCount() const { return levelPoints ? levelPoints->childCount() : 0; }
    Ref<Object> Point(int point) const { return levelPoints->child(point); }
    static bool TimeIsUp();

    Ref<Object> levelPoints, smallPerson, PlayButton;
    Ref<Image> diceButton;
    Ref<Skeleton> pawn_;
    std::vector<Picture> diceAnimationFrame;
    std::array<std::vector<Picture>, 6> diceResultFrames;
    std::vector<Ref<Object>> m_PrizeTrans;
    bool isContinueMove = false;
    int remindStepNum = 0;
    std::vector<int> existPrizePoint;
    /// The figure has reached the next point of its walk.
    bool stepDone_ = false;
};

}  // namespace quintaro
