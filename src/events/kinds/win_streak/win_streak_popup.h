#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "events/kinds/energy_popup.h"

namespace quintaro {

class Tweener;

/// One gift picture of a step of the win streak: it waits in its step's cloud and fans out when the step is reached.
/// The strip under the level's start popup uses it too.
class ActivityEnergyOneWinGiftPos : public Component {
public:
    void Bind(Binder& bind) override;

    void InitStartPos();
    void InitFlyPos();
    /// A curve left empty keeps the tween's own ease.
    void ToFlyPos(float seconds, const Curve* ease = nullptr);

private:
    Vec3 startVc3{};
    Vec3 FlyVc3{};
};

/// The popup of the win streak: a path of segments from the start to four steps, each a cloud of gifts for the board
/// of the next level, with the player's head on the step reached. The path is lit up to that step; the gifts of its
/// step breathe and shine, and those of passed steps are gone.
class ActivityEnergyOneWin : public EnergyPopup {
public:
    /// The lit segments of the path at a step: 5, 8, 12 and 18 for steps 1 to 4.
    static int LitSegments(int step);

    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    void ClosePopupBase() override;

    /// Steps the saved streak one forward (from 4 back to 0) and plays the head's walk to it.
    void MoveClick();
    /// Steps the saved streak one back (from 0 round to 4) and plays the head's move to it.
    void BackClick();

private:
    Routine MoveRoutine(bool wait, bool backToStart);
    void LightPath(int step);
    /// Shows every group of gifts, then hides those of steps 1 to `last`.
    void ShowGroupsAfter(int last);
    void AnimateGroup(int step);
    void MoveHead(int step, float seconds, bool backToStart);
    /// Hidden for a player who has beaten every level of the game.
    bool PlayShown() const;
    std::vector<Ref<ActivityEnergyOneWinGiftPos>> GiftsOf(int step) const;

    std::vector<Ref<Object>> _lineGos, _moveGos, _giftParGos;
    /// The points of the path into each step.
    std::vector<std::vector<Ref<Object>>> pathTrans;
    Ref<Object> _headGos;
    Curve Curve_MultyItemLoop_Rotation, Curve_MultyItemLoop_Scale;

    std::vector<Ref<Image>> _blueLineImgs, _whiteLineImgs;
    std::vector<Ref<Tweener>> tws;
    Ref<Tweener> _headMoveTw;
    int _befLv = 0, _curLv = 0;
};

}  // namespace quintaro
