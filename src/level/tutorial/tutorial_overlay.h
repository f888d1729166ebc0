#pragma once

#include <string>

#include "core/levels/level_file.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "level/tutorial/shine_list.h"

namespace quintaro {

/// Whether the step's window stands for the button of the booster being taught.
bool IsBoosterStep(const M_GuideInfo& step);

/// What ends a tutorial step.
enum class GuideEnd { TapAnywhere, TapInWindow, Swap, Booster };

/// A number that names no way of ending counts as a tap anywhere.
GuideEnd EndOf(const M_GuideInfo& step);

/// Darkens the level around a window, shows one tutorial step's text and finger, and tells the level when a tap ends
/// it.
class GuideCanvasManager : public Component {
public:
    static Ref<GuideCanvasManager> Create();

    /// Lays a step out. One that the player could not end, for want of a booster, is skipped on the next frame;
    /// one whose swap is no longer on the board, once the board has come to rest.
    void InitGuideCanvas(const M_GuideInfo& step);
    /// Takes the text away before the next step.
    void DialogBack();
    /// Takes the text and the hand away while the next step waits for the board to come to rest.
    void StepDone();
    /// Records the tutorial as seen and fades away.
    void EndGuide();
    /// In the view.
    Vec2 WindowCentre() const { return Image_Button->anchoredPosition(); }

    void Bind(Binder& bind) override;
    void Update() override;

private:
    bool CanEnd(const M_GuideInfo& step) const;
    Routine SkipIfSwapIsGone(Cell from, Cell to);
    Rect WindowOf(const M_GuideInfo& step) const;
    void PlaceWindow(Rect window);
    void ListenForEnd(GuideEnd end);
    void OnButtonClick();
    void FinishStep();
    Routine MoveDialogText(std::string text, Rect window);
    Routine FingerMove(Vec2 from, Vec2 to);
    void ShowFinger(const M_GuideInfo& step);

    Ref<Object> shade_;
    Ref<Object> Image_Active;
    /// What takes the tap that ends a step: anywhere, and in the window.
    Ref<Object> tapAnywhere_;
    Ref<Object> Image_Button;
    Ref<Object> GuideText;
    Ref<Text> text_;
    Ref<Object> nextMark_;
    Ref<Skeleton> m_fingerAnimation;

    ShineList shineList_;
    bool isThisGuideOver = true;
    /// The tap that ends the step is meant for a button under the overlay, so the pointer is only watched.
    bool isUIEndMod = false;
    bool isClickReady = false;
    bool bFirstIn = true;
    /// Where the speech bubble stands beside the character, before a step's frame moves it.
    Vec2 bubbleHome_;
};

}  // namespace quintaro
