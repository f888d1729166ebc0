#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/effects/pool_master.h"
#include "core/save/resource_types.h"
#include "core/tasks/fly_process.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quintaro {

struct CoinFlight;

/// The top bar of the map: coins, and lives with their clock, the golden pig and the buttons of the offers that come
/// and go. It keeps no count of its own; all it shows is read from the save. Rooms below the map reach it through
/// `TopBarRequests`; the offers' popups live in the shop and are opened here by their templates.
/// How many of the month's calendar events are running now. The events tell it; without them nothing is counted.
struct MonthlyEventsInTime {
    std::function<int()> count;
};

class HeadInMap : public Component {
public:
    static inline Ref<HeadInMap> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void refreshGold(float delay = 0);
    void refreshWithGold(int coins);
    /// Lets the save regain lives from the clock, and shows them.
    void checkTime();
    /// Shows the saved lives as they are, without regaining any.
    void ShowLives();

    /// Coins burst out of the coin icon and return, counting the balance up. With `credit` they are all added at once.
    /// `onLanded` is called for each flying coin. A flight that is still running stops.
    void AddGoldFly(int total, ResourceItemType itemType, int bonusId, Callback onLanded, bool credit);
    /// Credits the flight's coins at once and flies them from `from` into the counter.
    void AddGoldFlyFrom(const CoinFlight& flight, Vec3 from, ResourceItemType itemType);
    /// Shows the coins-for-videos button's wait, or its ready dot while a video is left to show today, and keeps them
    /// up to date each second.
    void UpdateGoldAdsTime();

    /// Flies a newly unlocked feature's icon into the bar: the pig's into the pig button, which then appears and opens
    /// its offer.
    void TakeIcon(Ref<Object> icon);

    // The golden pig (top_bar_pig.cpp).
    /// Redraws the pig by its state; with `pulse` it starts breathing. A pig that may no longer show is removed.
    void InitializeGoldenPig(bool pulse);
    /// The bounce of the pig as a flight of coins lands in it.
    void FlyGoldPig(Curve curve);
    /// Removes the pig button after `delay` seconds, for the rest of this scene.
    void DestroyGoldenPigBtn(float delay);
    void ClickGoldenPigBtn();
    void UnlockGoldPig(Ref<Object> icon);
    /// The calendar's button stays hidden until its own screen exists; its icon only flies into the bar.
    void UnlockMonthlyActivityCalendar(Ref<Object> icon) { TakeIcon(icon); }
    void MonthlyActivityCalendarFirstAppear() {}
    /// Whether the pig waits for the flight that brings it onto the bar.
    bool WaitsForGoldenPig() const { return m_bNewShowGoldenPigBtn; }
    Ref<Object> GoldenPigButton() const { return _goldPig; }

    // The offer buttons (top_bar_offers.cpp).
    /// Show or hide the button by its offer; with `timer` a shown button counts down.
    void UpdateNoiceBtnState(bool timer);
    void UpdateWeeklyBtnState(bool timer);
    /// The button shrinks and fades away after `delay` seconds; the novice and weekly ones then show again if their
    /// offer still may.
    void DisappearNoviceBtn(float delay);
    void DisappearWeeklyBtn(float delay);
    void DisappearSaleSkinBtn(float delay);
    void refreshSpecialOffer();
    /// Opens the VIP offer without a sound or a lock: the arrival chain's daily offer.
    void ClickSpecialOfferButton();
    /// Opens the wardrobe; the island's cottage calls it.
    void ClickSkinSystemEntranceButton();
    /// Opens the month's calendar; the bar's own button for it stays hidden.
    void ClickMonthlyActivityCalendarBtn();
    /// Highlights the calendar's place while one of its prizes can be taken.
    void CheckShowMonthlyActivityEffect();
    bool ShowsMonthlyEffect() const { return static_cast<bool>(m_kMonthlyEffect); }
    /// Where the calendar's hidden button stands: the calendar's notice lands there.
    Ref<Object> MonthlyCalendarButton() const { return MonthlyActivityCalendarBtn; }

    /// A slot of the bar where progress flights land: where they land, where their added count shows, and where that
    /// count goes back to. The bar offers a slot for each of the map's own places (`LF_FlyItemType`), by its name,
    /// and those that the events' kinds name.
    struct FlySlot {
        Ref<Object> landing, count, countReturn;
    };
    /// Empty for a name that the bar has no slot of.
    FlySlot FlySlotNamed(std::string_view name) const;
    std::vector<std::string_view> FlySlotNames() const;
    /// The lives area and the coin area.
    Ref<Object> HeartArea() const { return _heartTrans; }
    Ref<Object> GoldArea() const { return _goldTrans; }
    /// The coin icon, where flying coins land.
    Ref<Object> GoldIcon() const { return _goldImgTrans; }

    Vec2 GetHeartPos() const;
    /// A point on the bar's line of effects, from 0 at its left end to 1 at its right.
    Vec3 GetEffectPos(float fraction) const;
    void MoveInCamera(bool shown);
    /// Draws the current wish; true when more wishes are complete than at the last call.
    bool RefershWishListStatus();
    void SetWishListProGressRateCount(int current, int total);
    void SetWishListProGressRateImage(const std::string& name);
    void CompleteWishListProGressRateCount();
    /// A trail from the bar to the head, as build mode closes.
    void WishListFly();
    void HeadWishListButtonClick();

    /// Wipes the save and loads the map anew.
    void ClearData();

private:
    void ShowTimer();
    void OnGoldClick();
    void OnHeartClick();
    void GoldAdsClick();
    void SetUpGoldenPig();
    void SetInformation(int coins);
    void GoldenPigJump();
    void GoldenPigFirstAppear();
    Routine BounceGoldPig(Curve curve);
    void SetUpOfferButtons();
    void ClickNoviceButton();
    void ClickWeeklyButton();
    void ClickSkinSaleSummerButton();
    void OnSpecialOfferClick();
    /// The shrinking and fading of an offer button, after which `then` runs.
    void Disappear(Ref<Object> button, float delay, Callback then);
    /// Shows an offer's time left each second; when it runs out the button goes.
    Routine OfferTimer(Ref<Text> label, int (*secondsLeft)(), void (HeadInMap::*disappear)(float));
    Routine TimerGoldAdsCount();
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
    Ref<Object> _heartTrans;
    Ref<Object> _goldTrans;
    /// The slots of progress flights, each a child named after it, with its "Count" and "Return" places.
    Ref<Object> _flySlots;
    Ref<Object> GoldAdsButton;
    Ref<Text> goldAdsTimeText;
    Ref<Object> goldAdsTimeGo;
    Ref<Object> AdsRedPoint;
    RoutineHandle goldAdsTimer_;

    Ref<Object> _goldPig;
    Curve goldenPigButtonCurve{Ease::InOutSine};
    Curve goldenPigButtonScaleAppear{Ease::OutBack};
    Curve _MoveCurve{Ease::InOutQuad};
    Curve _ScaleCurve{Ease::OutQuad};
    Curve _ColorCurve{Ease::InQuad};
    bool m_bNewShowGoldenPigBtn = false;
    Ref<Object> noviceButton, weeklyButton, skinButtonSummer, SpecialOfferButton, MonthlyActivityCalendarBtn;
    Ref<Text> noviceTimeText, weeklyTimeText, saleSkinTimeText;
    RoutineHandle noviceTimer_, weeklyTimer_, skinSaleTimer_;
    Template GetGoldenPigCanvas, NoviceCanvas, WeeklyCanvas, SkinSaleSummerCanvas, FreeCoin, m_SpecialOffer,
        MonthlyActivityCalendar, SkinSystem;
    PoolLease m_kMonthlyEffect;
    void RemoveMonthlyEffect();

    void SetUpWishList();
    Routine RockBubble();

    /// The player's figure, whose clips greet each wish and cheer when one comes true.
    Ref<Skeleton> RoleHeadUI;
    Ref<Object> RoleHeadTargetBubble;
    Ref<Text> m_WishListProGressRate_Text;
    Ref<Image> m_WishListProGressRare_Image, m_TargetIcon;
    Picture BuildingIcon;
    int WishListRecord = 0;
    float forward2 = 1;

    Vec2 m_ori_pos;
    /// Seconds of the wall clock: when the timer was last drawn, and when the lives must be checked again.
    int64_t checkedAt_ = 0;
    int64_t lifeDueAt_ = 0;
    RoutineHandle _coGoldFly;
};

}  // namespace quintaro
