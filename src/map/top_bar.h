#pragma once

#include "core/save/resource_types.h"
#include "engine/scene/component.h"

namespace quintaro {

struct CoinFlight;

/// The top bar of the map: coins, and lives with their clock. It keeps no count of its own; all it shows is read from
/// the save. Rooms below the map reach it through `TopBarRequests`.
class HeadInMap : public Component {
public:
    static inline Ref<HeadInMap> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void refreshGold(float delay = 0);
    void refreshWithGold(int coins);
    /// Lets the save regain lives from the clock, and shows them.
    void checkTime();

    /// Coins burst out of the coin icon and return, counting the balance up. With `credit` they are all added at once.
    /// `onLanded` is called for each flying coin. A flight that is still running stops.
    void AddGoldFly(int total, ResourceItemType itemType, int bonusId, Callback onLanded, bool credit);
    /// Flies a newly unlocked feature's icon into the bar.
    void TakeIcon(Ref<Object> icon);

    Vec2 GetHeartPos() const;
    /// A point on the bar's line of effects, from 0 at its left end to 1 at its right.
    Vec3 GetEffectPos(float fraction) const;
    void MoveInCamera(bool shown);
    /// Wipes the save and loads the map anew.
    void ClearData();

private:
    void ShowTimer();
    void OnGoldClick();
    void OnHeartClick();
    Routine CountCoinsIn(CoinFlight flight, Vec3 from, int shown, Callback onLanded);
    void StartFlight(CoinFlight flight, Vec3 from, int shown, Callback onLanded);

    Ref<Text> m_Gold;
    Ref<Text> m_heart;
    Ref<Text> m_Timer;
    Ref<Object> _timerFullTxt;
    Ref<Object> _goldImgTrans;
    Ref<Object> AddHeart_Image;
    Ref<Object> LifeUnlimitedImage;
    Ref<Object> Lerp_Origin;
    Ref<Object> Lerp_End;
    Ref<Object> m_root;

    Vec2 m_ori_pos;
    /// Seconds of the wall clock: when the timer was last drawn, and when the lives must be checked again.
    int64_t checkedAt_ = 0;
    int64_t lifeDueAt_ = 0;
    RoutineHandle _coGoldFly;
};

}  // namespace quintaro
