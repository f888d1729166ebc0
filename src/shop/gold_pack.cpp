// The gold pack: a coin offer that stands on the map for an hour, counting down, until it is taken or runs out.
#include "shop/gold_pack.h"
#include "core/save/game_data.h"
#include "engine/engine.h"
#include "map/level_button.h"
#include "map/map_panels.h"
#include "map/maps_manager.h"
#include "map/top_bar.h"
#include "toolkit/coin_flight.h"

namespace quintaro {

REGISTER_COMPONENT(GoldPack);
REGISTER_COMPONENT(GoldPackOnMap);

namespace {

using namespace M_GameData;

const Colour kOrange{253 / 255.0f, 131 / 255.0f, 71 / 255.0f, 1};
constexpr float kShowSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.34f;
/// The countdown stands just in front of the pack.
constexpr float kTextDepth = -0.5f;
constexpr int kSecondsPerMinute = 60;
/// A pack that was won leaves once the map has settled.
constexpr float kTakeSeconds = 1;
/// It stands over its button.
constexpr int kOrderAboveButton = 5;

}  // namespace

void GoldPack::Bind(Binder& bind) {
    bind.Field("ani", ani);
    bind.Field("m_Timer", m_Timer);
}

Ref<Skeleton> GoldPack::rState() {
    // A pack made under a panel that the map does not show wakes only when the panel does, and may be taken before.
    if (!ani) ani = Get<Skeleton>();
    return ani;
}

void GoldPack::SetTimeLeft(int seconds) {
    isTimeOut = false;
    timeLeft = seconds;
    m_Timer->object()->SetOrder(rState()->object()->order());
    m_Timer->object()->SetDepth(kTextDepth);
}

void GoldPack::Update() {
    if (!MapsManager::_inst || isTimeOut) return;
    if (m_Timer->colour.a <= 0 && !tween::IsRunning(m_Timer)) tween::Tint(m_Timer, kOrange, kShowSeconds);
    timeLeft = GetGoldPackLeftTime();
    ShowTime();
    if (timeLeft <= 0) TimeOut();
}

Routine GoldPack::TimerStart() {
    while (timeLeft > 0 && !isTimeOut) {
        --timeLeft;
        ShowTime();
        co_await Seconds(1);
    }
    if (!isTimeOut) TimeOut();
}

void GoldPack::ShowTime() {
    const int left = std::max(timeLeft, 0);
    Minutes = left / kSecondsPerMinute;
    Seconds_ = left % kSecondsPerMinute;
    timerStr = fmt::format("{:02}:{:02}", Minutes, Seconds_);
    m_Timer->SetText(timerStr);
}

void GoldPack::TimeOut() {
    isTimeOut = true;
    m_Timer->SetText("00:00");
    rState()->Play("TC2");
    GoldPackOut(true);
    FadeTextAway(true);
}

void GoldPack::GoldPackGet() {
    if (isTimeOut) return;
    isTimeOut = true;
    const auto hide = [this](const TrackEntry& clip) {
        if (clip.name() == "TC") object()->SetActive(false);
    };
    const Ref<Skeleton> look = rState();
    look->onComplete.Connect(this, hide);
    look->onEnd.Connect(this, hide);
    look->Play("TC");
    GoldPackOut(false);
    FadeTextAway(false);
}

void GoldPack::ShowGoldPackAgain() {
    rState()->Queue("RC");
}

void GoldPack::FadeTextAway(bool hidePack) {
    Colour gone = kOrange;
    gone.a = 0;
    tween::Tint(m_Timer, gone, kFadeOutSeconds).OnComplete(this, [this, hidePack] {
        if (hidePack) object()->SetActive(false);
    });
}

void GoldPackOnMap::Bind(Binder& bind) {
    bind.Field("pack", packTemplate);
    bind.Field("offset", offset);
    bind.Field("scale", scale);
}

void GoldPackOnMap::Start() {
    if (!MapsManager::_inst || !GetIsGoldPackReady()) return;
    const int level = GetGoldPackLevel();
    const Ref<Map_BtnLevel> button = MapsManager::_inst->panels.ButtonOf(level);
    // A pack whose level lies in another chapter waits for that chapter's map.
    if (!button) return;
    const Ref<Object> copy = Instantiate(packTemplate, button->object());
    copy->SetLocalPosition(offset);
    copy->SetScale(scale);
    copy->SetOrder(button->object()->order() + kOrderAboveButton);
    pack_ = copy->Get<GoldPack>();
    if (getLastLevel() >= level) delayCall(this, kTakeSeconds, [this] { Take(); });
}

void GoldPackOnMap::Take() {
    if (!pack_ || pack_->timedOut() || !HeadInMap::Instance) return;
    // The pack is spent and its coins credited in the same frame.
    pack_->GoldPackGet();
    HeadInMap::Instance->AddGoldFlyFrom(CoinFlight::Of(GoldFlyType::GoldPack), pack_->object()->position(),
                                        ResourceItemType::Free);
}

}  // namespace quintaro
