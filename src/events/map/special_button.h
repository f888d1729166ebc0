#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "events/map/special_button_type.h"

namespace quintaro {

/// One event's button on the map: its pictures, a countdown of the event's time once a second and its progress. When
/// the time has run out the countdown hides and, for most kinds, asks for a new daily draw. The event manager shows
/// it, sets it up with `InitData` and gives it its tap.
class Map_SpecialButton : public Component {
public:
    void Bind(Binder& bind) override;
    /// A countdown stops while its button is hidden, and begins anew when it shows.
    void OnEnable() override;

    /// Pictures that are empty leave the template's own. The progress is drawn as `ShowProgress` draws it.
    void InitData(const Picture& bg, const Picture& icon, const Picture& timeBg, SpecialBtnType type);
    /// Draws the progress of the button's kind as the save holds it, less what its queued flights still bring: the
    /// bar, the marks and the slots, with the countdown left running. A flight that lands calls it, so that the
    /// button shows what the flight brought.
    void ShowProgress();
    /// The bar's fill, clamped to 0 to 1: at once, or over a quarter of a second.
    void setProgress(float rate);
    void AddProgress(float rate);
    /// The marks of the win streak: four for wins in a row, a bar for the total wins. `tempCurVal` is the count to
    /// show, or -1 for the saved one.
    void UpdateProcessData(int tempCurVal);
    /// Shows a found slot of the button's kind (a piece of the lucky eggs' chest), fading in.
    void AddLuckyItem(int slot);
    /// Hides the background of the countdown, which has ended.
    void HideCountdownBackground();
    /// The win streak's marks of progress, hidden until its kind shows those it uses.
    const std::vector<Ref<Object>>& progressMarks() const { return valueGos; }

    SpecialBtnType specialBtnType = SpecialBtnType::OwnKind;
    /// What a tap does; the event manager sets it.
    std::function<void()> onClick;

private:
    void Click();
    Routine CountDown(SpecialBtnType type);
    void ShowBarFor(SpecialBtnType type);
    void ShowSlotsFor(SpecialBtnType type);
    void ShowMarksFor(SpecialBtnType type);

    Ref<Image> bgImg, iconImg, timeBgImg, Img_Bar;
    Ref<Text> timeText;
    std::vector<Ref<Object>> valueGos;
    /// The slots of a kind that has them (`EventKind::MapButton::slots`: the pieces of the lucky eggs' chest that have
    /// been found); hidden on every other kind.
    std::vector<Ref<Image>> LuckyEggItems;
    /// The marks of a kind that has them (`EventKind::MapButton::marks`: the joker's, one for each gold chest
    /// reached); their row shows on that kind's button only. Apart from `valueGos`, whose entries the win streak's
    /// button uses, since one template serves every kind.
    std::vector<Ref<Object>> chestMarks;
    RoutineHandle countdown_;
    bool counting_ = false;
};

}  // namespace quintaro
