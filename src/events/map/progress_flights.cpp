/*
 * Replays queued task progress as pictures that fly to the top bar or to an event's button. A
 * start-up hook puts the flights on the arrival chain, where the step opens a canvas if the queue
 * holds entries and the top bar exists. The canvas's routine spawns one item per entry, empties
 * the queue, waits out the last item and resumes the chain. Each item runs a routine of its own:
 * it flies, reports its landing, shows its count and destroys itself. The canvas's waits and the
 * item's phases share the same two durations and must stay in step.
 */
#include "events/map/progress_flights.h"

#include <fmt/format.h>

#include <array>

#include "core/save/game_data.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/tasks/task_manager.h"
#include "engine/engine.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/map/special_button.h"
#include "map/top_bar.h"

namespace quintaro {

REGISTER_COMPONENT(AddFlyCanvas);
REGISTER_COMPONENT(AddFlyItem);

namespace {

using namespace M_GameData;

constexpr char kTemplate[] = "LevelRes/Events/FlyCanvas";
constexpr float kFlyTime = 0.8f;
constexpr float kChangeTime = 1.8f;
constexpr float kBigText = 1.2f, kRise = 200, kLeaveRise = 250;
constexpr float kAfterDailyBonus = 1;
/// The golden pig swells as its coins land, and settles back.
const Curve kPigBounce("0:0 0.3:1~OutQuad 1:0~InOutSine");

// A positive `call.delay` is only a switch: the canvas then waits one second, whatever the value
// was. With nothing to fly the step passes on at once.
ArrivalOutcome ShowFlights(const ArrivalCall& call, ArrivalNext) {
    return AddFlyCanvas::OpenIfQueued(call.delay > 0 ? kAfterDailyBonus : 0) ? ArrivalOutcome::Opened(false)
                                                                             : ArrivalOutcome::PassOn();
}

void ShowTheFlightsOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::FabulousClose, ShowFlights);
}
REGISTER_STARTUP(ShowTheFlightsOnArrival);

/// The top bar's places of a flight: where it lands and where its count shows. The map's own places and the kinds
/// that name one land on the bar's slot of that name; a kind's flight that lands on its own button shows its count
/// there too.
std::pair<Vec3, Vec3> PlacesOf(FlyTarget target) {
    const HeadInMap& bar = *HeadInMap::Instance;
    const EventKind* kind = FindKindWithFlight(target);
    const std::string_view slotName = kind ? std::string_view(kind->flight) : EnumName(target.place);
    // First choice is the bar's slot: named by the kind's `flight` if a kind owns the target,
    // otherwise by the place's enum name. Only here can the landing and the count have different
    // positions.
    if (const HeadInMap::FlySlot slot = bar.FlySlotNamed(slotName); slot.landing) {
        return {slot.landing->position(), slot.count->position()};
    }
    const Ref<Map_SpecialButton> button = kind && kind->button && ActivityManage::Instance
                                              ? ActivityManage::Instance->Button(kind->button->type)
                                              : nullptr;
    // Without a slot or a button the flight lands on the task slot, which is read without a check,
    // so the bar must have one.
    const Vec3 place =
        button ? button->object()->position() : bar.FlySlotNamed(EnumName(LF_FlyItemType::Task)).landing->position();
    return {place, place};
}

/// The picture that flies onto the task button, the golden pig, the win streak's button and the solo ladder's; a
/// kind's flight carries the kind's own (`EventKind::flightPicture`, or its icon).
constexpr std::array<std::string_view, 4> kPictures{"ui/icons/star", "ui/events/pig", "ui/events/streak",
                                                    "ui/events/ice"};

}  // namespace

bool AddFlyCanvas::OpenIfQueued(float delay) {
    if (LF_TaskManager::GetInstance().addFlyProcessDatas().empty() || !HeadInMap::Instance) return false;
    Instantiate(Template(kTemplate))->Get<AddFlyCanvas>()->AddFlyCanvasShow(delay);
    return true;
}

void AddFlyCanvas::Bind(Binder& bind) {
    bind.Field("_flyStartParentTran", _flyStartParentTran);
    bind.Field("_flyItemPrefab", _flyItemPrefab);
    bind.Field("_flyItemPrefabSpecial", _flyItemPrefabSpecial);
}

void AddFlyCanvas::AddFlyCanvasShow(float delayTime) {
    StartRoutine(Show(delayTime));
}

Routine AddFlyCanvas::Show(float delayTime) {
    co_await Seconds(delayTime);
    LevelSounds::PlayAudio(M_AudioName::MapActiveFly, "flyindex", 0);
    // A copy, because the loop suspends between items and the queue may change in those frames.
    const std::vector<AddFlyProcessData> queued = LF_TaskManager::GetInstance().addFlyProcessDatas();
    for (const AddFlyProcessData& data : queued) {
        // The random gap and sideways offset keep the items from flying as one stack: three
        // entries are spread over 0.03 to 0.3 seconds and up to 100 units to either side.
        const float gap = Random::Looks().Range(0.01f, 0.1f);
        const float offset = Random::Looks().Range(-100.0f, 100.0f);
        const EventKind* kind = FindKindWithFlight(data._target);
        const Template& look = kind && kind->flightIsSpecial ? _flyItemPrefabSpecial : _flyItemPrefab;
        const Ref<Object> made = Instantiate(look, _flyStartParentTran);
        made->SetLocalPosition(Vec2(offset, 0));
        const auto [landing, count] = PlacesOf(data._target);
        made->Get<AddFlyItem>()->InitData(data, landing, count, kFlyTime, kChangeTime);
        co_await Seconds(gap);
    }
    // By now the items hold their own copies of the data. An empty queue also keeps `OpenIfQueued`
    // from replaying the same progress, and lets the map's buttons stop holding it back.
    LF_TaskManager::GetInstance().ClearAddFlyProcessData();
    // From here the canvas waits 0.8 + 1.8 = 2.6 seconds, just what an item needs from its start.
    // As the last gap has already passed, the last item is done before the canvas goes.
    co_await Seconds(kFlyTime);
    LevelSounds::PlayAudio(M_AudioName::MapActiveFly, "flyindex", 1);
    co_await Seconds(kChangeTime);
    Destroy(object());
    // `ShowFlights` answered that it had opened something, so the chain has to be resumed from
    // here. It goes on from another step than the one the flights were hung on.
    EventArrival::Continue(ArrivalStep::AddFlyShowEnd);
}

void AddFlyItem::Bind(Binder& bind) {
    bind.Field("_flyGo", _flyGo);
    bind.Field("_effectGo", _effectGo);
    bind.Field("_addCountGo", _addCountGo);
    bind.Field("_addCountText", _addCountText);
}

void AddFlyItem::InitData(const AddFlyProcessData& data, Vec3 flyEndPos, Vec3 textPos, float flyTime,
                          float changeTime) {
    _addCountGo->SetActive(false);
    _effectGo->SetActive(false);
    _addCountText->SetText(fmt::format("+{}", data._addCount));
    const auto kind = static_cast<std::size_t>(data._target.place);
    if (const EventKind* own = FindKindWithFlight(data._target)) {
        // A kind with neither picture nor icon leaves the prefab's own picture in place.
        const char* picture = own->flightPicture ? own->flightPicture : own->icon;
        if (picture) _flyGo->Get<Image>()->picture = Picture(picture);
    } else if (kind < kPictures.size()) {
        // The place's enum value is the index, so the order of `kPictures` must follow the enum.
        // Places beyond the array keep the prefab's picture.
        _flyGo->Get<Image>()->picture = Picture(kPictures[kind]);
    }
    StartRoutine(Fly(data, flyEndPos, textPos, flyTime, changeTime));
}

// The arguments are taken by value since the routine runs on long after `InitData` has returned.
Routine AddFlyItem::Fly(AddFlyProcessData data, Vec3 flyEndPos, Vec3 textPos, float flyTime, float changeTime) {
    tween::Move(object(), flyEndPos, flyTime).SetEase(Ease::InOutQuad);
    co_await Seconds(flyTime);
    // Reported on landing and not at the end, so that the button can move while the count is still
    // showing.
    if (ActivityManage::Instance) ActivityManage::Instance->FlightLanded(data._target);
    const bool intoThePig = data._target == LF_FlyItemType::GoldPig;
    if (intoThePig && HeadInMap::Instance) HeadInMap::Instance->FlyGoldPig(kPigBounce);
    tween::KillOnObject(object());
    _effectGo->SetPosition(flyEndPos);
    _effectGo->SetActive(true);
    _flyGo->SetActive(false);
    _addCountGo->SetPosition(textPos);
    _addCountGo->SetScale(kBigText);
    _addCountGo->alpha = 0;
    // Read after the count was placed at `textPos`; both the rise and the leave are measured from
    // this height.
    const float height = _addCountGo->localPosition().y;
    _addCountGo->SetActive(true);
    // The phases take 0.5, 0.3 and 0.2 of `changeTime`, together the whole of it: 0.9, 0.54 and
    // 0.36 seconds of 1.8. If their sum grew, the canvas could go before the item ends.
    const float into = 0.5f * changeTime;
    tween::LocalMoveY(_addCountGo, height + kRise, into).SetEase(Ease::OutBack);
    tween::FadeGroup(_addCountGo, 1, into);
    tween::Scale(_addCountGo, 1.0f, into);
    co_await Seconds(into);
    // Ends the entry tweens, so that they don't drive the same alpha and height as the fade-out
    // below.
    tween::KillOnObject(_addCountGo);
    co_await Seconds(0.3f * changeTime);
    const float out = 0.2f * changeTime;
    tween::FadeGroup(_addCountGo, 0, out);
    tween::LocalMoveY(_addCountGo, height + kLeaveRise, out).SetEase(Ease::InQuad);
    co_await Seconds(out);
    // Until now the pig showed what it held before the level.
    if (intoThePig && HeadInMap::Instance) HeadInMap::Instance->InitializeGoldenPig(false);
    Destroy(object());
}

}  // namespace quintaro
