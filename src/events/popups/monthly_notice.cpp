/*
 * Shows the new-month notice as one step of the arrival chain and plays it in two routines. Show
 * flies the light up, opens the icon and only then accepts a tap; Leave shrinks the notice and
 * sends a trail towards the top bar. An opened notice holds the chain until that trail lands,
 * where EventArrival::Continue is called. The m_canClick flag links the two routines, so Leave
 * cannot start before Show is through.
 */
#include "events/popups/monthly_notice.h"

#include "core/effects/pool_master.h"
#include "core/save/game_data.h"
#include "core/tuning/map_sources.h"
#include "engine/engine.h"
#include "events/manager/arrival_steps.h"
#include "events/popups/monthly_calendar.h"
#include "map/top_bar.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(MonthlyRefreshItem);

namespace {

using namespace M_GameData;

constexpr char kTemplate[] = "LevelRes/Events/MonthlyNotice";
const Vec3 kFlightStart{0, -1000, 0};
const Vec3 kFlightEnd{0, 580, 0};
constexpr float kFlyDelay = 0.7f, kLaunchDelay = 0.2f, kFlightSeconds = 0.7f, kOpenSeconds = 0.35f;
constexpr float kLeaveSeconds = 0.5f, kTrailSeconds = 0.4f;
constexpr float kSmall = 0.1f, kMarkScale = 2;

ArrivalOutcome ShowNotice(const ArrivalCall&, ArrivalNext) {
    return MonthlyRefreshItem::OpenIfDue() ? ArrivalOutcome::Opened() : ArrivalOutcome::PassOn();
}

void ShowTheNoticeOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::AddFlyShowEnd, ShowNotice);
}
REGISTER_STARTUP(ShowTheNoticeOnArrival);

}  // namespace

bool MonthlyRefreshItem::OpenIfDue() {
    const int calendarLevel = Map_Sources::Inst().GetLevel(Map_Sources::kCalendarPair);
    // The tests run from left to right: CheckAndClearState is called only when the calendar button
    // can be shown, and it has already run when the level test decides. A last level equal to the
    // calendar's level still opens nothing.
    if (!CanShowMonthlyActivityCalendarBtn() || !CheckAndClearState() || getLastLevel() <= calendarLevel) return false;
    Instantiate(Template(kTemplate));
    return true;
}

void MonthlyRefreshItem::Bind(Binder& bind) {
    bind.Field("m_TextGo", m_TextGo);
    bind.Field("m_Text1", m_Text1);
    bind.Field("m_Icon", m_Icon);
    bind.Field("m_MarkIcon", m_MarkIcon);
    bind.Field("m_flyEffect", m_flyEffect);
    bind.Field("m_loopEffect", m_loopEffect);
    bind.Action("close", &MonthlyRefreshItem::CloseMonthlyNotice);
}

void MonthlyRefreshItem::Start() {
    m_flyEffect->SetActive(false);
    m_loopEffect->SetActive(false);
    m_TextGo->SetActive(false);
    m_MarkIcon->SetActive(false);
    // The icon is hidden by its scale and not switched off as the others are, so Show can grow it
    // without activating it.
    m_Icon->SetScale(0);
    StartRoutine(Show());
}

// The icon begins to open after 0.7 + 0.2 + 0.7 = 1.6 seconds, and taps are accepted from that
// same moment.
Routine MonthlyRefreshItem::Show() {
    co_await Seconds(kFlyDelay);
    m_flyEffect->SetActive(true);
    m_flyEffect->SetLocalPosition(kFlightStart);
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::FX_jiemiantongyong_start, kFlightStart), 2);
    LevelSounds::PlayAudio("new_event_refreshed");
    co_await Seconds(kLaunchDelay);
    const Ref<Object> flier = m_flyEffect;
    // The two middle points pull the path far to the left first and then to the right. The tween
    // holds its own reference to the light and does not reach through the notice.
    tween::Value(flier, 0, 1, kFlightSeconds, [flier](float t) {
        flier->SetLocalPosition(Bezier(kFlightStart, {-1729, 628, 0}, {1067, 1710, 0}, kFlightEnd, t));
    }).SetEase(Ease::Linear);
    co_await Seconds(kFlightSeconds);

    tween::Scale(m_Icon, 1.0f, kOpenSeconds).SetEase(Ease::OutCubic);
    // The month is the last two decimal digits: 202403 gives 3.
    m_Text1->SetText(MonthName(MonthlyActivityCalendarRefreshTime() % 100));
    for (const auto& [part, size] : {std::pair{m_TextGo, 1.0f}, std::pair{m_MarkIcon, kMarkScale}}) {
        part->SetActive(true);
        part->SetScale(kSmall);
        tween::Scale(part, size, kOpenSeconds);
    }
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::FX_jiemiantongyong_bomb, m_Icon->position()), 2);
    m_flyEffect->SetActive(false);
    m_loopEffect->SetActive(true);
    m_canClick = true;
}

void MonthlyRefreshItem::CloseMonthlyNotice() {
    if (!m_canClick) return;
    // Cleared before Leave starts, so a second tap cannot send another trail and continue the
    // chain twice.
    m_canClick = false;
    PlayClick();
    StartRoutine(Leave());
}

Routine MonthlyRefreshItem::Leave() {
    tween::Scale(m_TextGo, 0.0f, kLeaveSeconds).SetEase(Ease::InBack);
    tween::Scale(m_Icon, 0.0f, kLeaveSeconds).SetEase(Ease::InBack);
    co_await Seconds(kLeaveSeconds);
    // The trail outlives the notice: it belongs to the effect pool and goes on with values only.
    const Vec3 from = m_Icon->position();
    const Ref<Object> trail = PoolMaster::SpawnItem(PoolType::FX_jiemiantongyong_tuowei, from);
    const Ref<Object> button = HeadInMap::Instance ? HeadInMap::Instance->MonthlyCalendarButton() : nullptr;
    // Without a top bar or its button the trail stays where it is, but its tween still completes
    // and the chain still goes on.
    const Vec3 to = button ? button->position() : from;
    // The tween is given a lasting owner because the notice is destroyed right after this call,
    // before the trail lands.
    tween::Move(trail, to, kTrailSeconds).OnComplete(LastingOwner(), [trail, to] {
        PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::FX_jiemiantongyong_hit, to), 2);
        PoolMaster::DespawnItem(trail);
        EventArrival::Continue(ArrivalStep::ShowMonthlyRefreshEnd);
    });
    Destroy(object());
}

}  // namespace quintaro
