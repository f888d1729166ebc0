#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The joker on the map, who can hop from level button to level button and takes on the look of the clouds there.
/// Nothing in the game makes it hop yet; the map hides it when it starts.
class Map_GiftJoker : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

    /// Hops onto `target` in `duration` seconds, fading to the alpha of `fade`, and rests a moment.
    Routine coJumpToPos(Ref<Object> target, float duration, float scaleValue, Colour fade);

    Ref<Skeleton> rState() const { return _ani; }
    void wColor(float alpha);
    float alpha() const;

private:
    Ref<Skeleton> _ani;
};

/// A gold chest of the joker's day on a level button: it comes in, counts down to the end of the day, and opens for
/// its coins or leaves when the day is over.
class Map_GoldChest : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;

    /// A chest that is already there.
    void ShowGoldChest(Ref<Object> button, int sortingOrder, int id);
    /// A chest thrown in by the joker.
    void InitGoldChest(Ref<Object> button, int sortingOrder, int id);
    /// Opens the chest and pays its coins; the chest is gone when the routine ends.
    Routine OpenGift();
    void GoldChestMoveOut();

    int index = 1;
    bool isCountDown = false;
    bool isGiftOpen = false;

private:
    void Place(Ref<Object> button, int sortingOrder, int id);
    void StartCountDown(float fadeSeconds);
    Routine CountDown();

    Ref<Skeleton> chestAnim;
    Ref<Text> timer;
    RoutineHandle countdown_;
};

}  // namespace quintaro
