#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace quintaro {

/// The gold pack on the map: it counts down the hour of the day's pack from the save and, when it is taken or its hour
/// runs out, plays its way out and hides. Where it stands and who calls it belong to the map that shows it.
class GoldPack : public Component {
public:
    void Bind(Binder& bind) override;
    void Update() override;

    /// Starts the countdown text afresh at `seconds`.
    void SetTimeLeft(int seconds);
    /// The countdown driven by its own seconds rather than by the save.
    Routine TimerStart();
    /// The pack is taken: it plays its leaving and hides.
    void GoldPackGet();
    void ShowGoldPackAgain();

    Ref<Skeleton> rState();
    int secondsShown() const { return timeLeft; }
    bool timedOut() const { return isTimeOut; }

private:
    void ShowTime();
    void TimeOut();
    void FadeTextAway(bool hidePack);

    Ref<Skeleton> ani;
    Ref<Text> m_Timer;
    int timeLeft = 3599;
    bool isTimeOut = false;
    std::string timerStr;
    int Minutes = 0;
    int Seconds_ = 0;
};

/// Where the day's gold pack stands: on the map, by the button of the level at which it is offered, while it is. The
/// player wins it by reaching that level within its hour: on the next arrival it leaves and its coins fly into the top
/// bar. Fields: "pack" (its template), "offset" (from the button), "scale".
class GoldPackOnMap : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override;

    Ref<GoldPack> pack() const { return pack_; }

private:
    void Take();

    Template packTemplate;
    Vec2 offset{0, 150};
    float scale = 0.6f;
    Ref<GoldPack> pack_;
};

}  // namespace quintaro
