#pragma once

#include "events/popups/activity_popup_base.h"

namespace quintaro {

/// What the popups of the two win-streak events share: the event's countdown, which closes the popup once the event
/// is over, the close that hands the arrival on, and play, which goes on with the arrival after a return from a level
/// and otherwise leads to the next level.
class EnergyPopup : public ActivityPopupBase {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void ClosePopup() override;

    /// False while the popup plays a move, during which it neither closes nor plays.
    bool canPlay = true;
    /// Set once closing or play began; the buttons do nothing after.
    bool isEnd = false;

protected:
    /// Whether something under way, such as a claim, keeps the popup open.
    virtual bool Holding() const { return false; }
    /// Takes the note that the player came back from a newest level, which an energy popup consumes as it opens.
    void TakeReturnFromLevel();
    /// The player joins the event as its popup opens; its map button, which waits for that, shows from now on.
    static void JoinEvent();
    Routine CountDown();
    /// Back from the background: the countdown catches up, and an event closed or over meanwhile closes the popup.
    void OnResume();
    /// Shows the event's time left and answers it, below 0 once the event is over.
    std::int64_t ShowTimeLeft();
    void CloseButtonClick();
    void playButtonClick();

    /// Shows and plays the effect at `index` of `effectGos`, which becomes the one shown; nothing for an index out of
    /// range.
    void PlayEffect(int index);
    /// Stops the sparks of the effect shown and hides it once they have died.
    void StopEffect();
    /// Hides every effect at once.
    void HideEffects();
    /// Gives a picture the shine: dark at once, then lit up along the shine curve. It stays lit until `StopShine`.
    void LightPicture(Ref<Image> picture);
    void StopShine();

    Ref<Object> playButton, closeButton;
    Ref<Text> countDown;
    /// Each holds its sparks at child 0 of child 0.
    std::vector<Ref<Object>> effectGos;
    Ref<Object> curEffectGo;
    Curve Curve_Shine_MultyItemLoop;
    /// The pictures lit now.
    std::vector<Ref<Image>> itemGos;
    /// The popup belongs to the return from a level: play goes on with the arrival.
    bool isTurnToShowEnd = false;
};

}  // namespace quintaro
