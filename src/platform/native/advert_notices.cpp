// The three small screens of the advert path. Only their templates, in LevelRes/Platform, name them.

#include "core/save/prices.h"
#include "core/util/analytics_names.h"
#include "core/util/time_locks.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "platform/native/facade.h"
#include "platform/native/products.h"
#include "platform/while_alive.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

/// The toast that says no advert is available. It takes no input.
class NoticeNoAds : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("_PosRect", _PosRect);
        bind.Field("Curve_MoveIn", Curve_MoveIn);
    }

    void Start() override { StartRoutine(Show()); }

private:
    static constexpr float PosYOut = 2000;
    /// At the top of the layout, above the title of a popup of the usual height, which it would otherwise cover.
    static constexpr float PosYStand = 1150;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kStaySeconds = 1.5f;

    Routine Show() {
        tween::AnchoredMoveY(_PosRect, PosYStand, kSlideSeconds).SetEase(Curve_MoveIn);
        co_await Seconds(kSlideSeconds + kStaySeconds);
        tween::AnchoredMoveY(_PosRect, PosYOut, kSlideSeconds).SetEase(Ease::InOutBack);
        DestroyAfter(object(), kSlideSeconds);
    }

    Ref<Object> _PosRect;
    Curve Curve_MoveIn;
};
REGISTER_COMPONENT(NoticeNoAds);

/// The popup that says the rewarded video is not ready.
class VideoNotReady : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("panel", m_transform);
        bind.Action("close", &VideoNotReady::Close);
    }

    void Start() override { UIMovement::UI_MoveIn_Paper(m_transform); }

private:
    void Close() {
        PlayClick();
        if (!std::exchange(isEnd, true)) UIMovement::UI_MoveOut_Paper(m_transform);
    }

    Ref<Object> m_transform;
    bool isEnd = false;
};
REGISTER_COMPONENT(VideoNotReady);

/// The popup that sells the end of adverts.
class RemoveAds : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("panel", m_transform);
        bind.Field("Cost", Cost);
        bind.Action("close", &RemoveAds::Close);
        bind.Action("buy", &RemoveAds::Buy);
    }

    void Start() override {
        Cost->SetText(M_GameData::GetConsumePriceByID(LF_IAP_Products::noconsumes_noads));
        UIMovement::UI_MoveIn(m_transform);
    }

private:
    static constexpr float kBuyLockSeconds = 3;

    void Close() {
        PlayClick();
        MoveOut();
    }

    void Buy() {
        PlayClick();
        if (isEnd || Common_Expand::isTimeLock("ads", kBuyLockSeconds)) return;
        Aux_CorvaneAndroid& platform = Aux_CorvaneAndroid::Instance();
        platform.iapBuy(LF_IAP_Products::noconsumes_noads, "RemoveAds", WhileAlive(this, [this] {
                            Aux_CorvaneAndroid::Instance().cancelAdInterHome();
                            MoveOut();
                        }));
        platform.umengEvent_Count(M_Functions::Event_Count_Click_Buy_noads);
    }

    void MoveOut() {
        if (!std::exchange(isEnd, true)) UIMovement::UI_MoveOut(m_transform, true, UIMovement::kPopupCloseSeconds);
    }

    Ref<Object> m_transform;
    Ref<Text> Cost;
    bool isEnd = false;
};
REGISTER_COMPONENT(RemoveAds);

}  // namespace
}  // namespace quintaro
