/*
 * Runs an event's button on the map: its pictures, its progress and its countdown. The button's
 * type selects the event kind whose row supplies the bar, slots, marks and timer, while a small
 * table here serves the timers of two types. `InitData` sets the type first, then shows the
 * progress and starts the countdown. Progress still queued as a flight is held back, so the button
 * shows the state before the level until the flight lands. `counting_` remembers whether a
 * countdown is due when the button is enabled again.
 */
#include "events/map/special_button.h"

#include <algorithm>
#include <array>

#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/tasks/task_manager.h"
#include "core/util/formatting.h"
#include "core/util/wall_clock.h"
#include "engine/base/lists.h"
#include "engine/engine.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/manager/daily_draw.h"

namespace quintaro {

REGISTER_COMPONENT(Map_SpecialButton);

namespace {

using namespace M_GameData;

constexpr float kTickSeconds = 1;
constexpr float kProgressSeconds = 0.25f;

/// How the solo ladder's and the win streak's buttons count down; a kind's own button counts down as its row says.
struct Countdown {
    SpecialBtnType type;
    std::int64_t (*shown)();
    bool (*ended)();
};

bool PastSoloEnd() {
    // An end equal to the present second has not passed yet.
    return GetActivityEndTimeStamp() < M_Functions::GetTimeStampToInt64();
}
bool PastEnergyEnd() {
    return GetActivityEnergyEndTimeStamp() < M_Functions::GetTimeStampToInt64();
}

constexpr std::array kFamilyCountdowns{
    Countdown{SpecialBtnType::MainActivity, EventKind::Seconds<GetActivityEnergyCountdown>, PastEnergyEnd},
    Countdown{SpecialBtnType::OtherActivity, EventKind::Seconds<GetActivityCountdown>, PastSoloEnd},
};

const EventKind::MapButton* OwnButton(SpecialBtnType type) {
    const EventKind* kind = FindKindWithButton(type);
    return kind ? kind->button : nullptr;
}

bool CountsDown(SpecialBtnType type) {
    const EventKind::MapButton* own = OwnButton(type);
    return (own && own->countdown) ||
           std::ranges::find(kFamilyCountdowns, type, &Countdown::type) != kFamilyCountdowns.end();
}

void SafeSetImg(Ref<Image> image, const Picture& picture) {
    // An empty picture leaves the image and its size as they are.
    if (!image || !picture) return;
    image->picture = picture;
    image->SetNativeSize();
}

constexpr float kSlotFadeSeconds = 0.5f;

}  // namespace

void Map_SpecialButton::Bind(Binder& bind) {
    bind.Field("bgImg", bgImg);
    bind.Field("iconImg", iconImg);
    bind.Field("timeText", timeText);
    bind.Field("timeBgImg", timeBgImg);
    bind.Field("Img_Bar", Img_Bar);
    bind.Field("valueGos", valueGos);
    bind.Field("LuckyEggItems", LuckyEggItems);
    bind.Field("chestMarks", chestMarks);
    bind.Action("click", &Map_SpecialButton::Click);
}

void Map_SpecialButton::InitData(const Picture& bg, const Picture& icon, const Picture& timeBg, SpecialBtnType type) {
    SafeSetImg(bgImg, bg);
    SafeSetImg(iconImg, icon);
    SafeSetImg(timeBgImg, timeBg);
    specialBtnType = type;
    ShowProgress();
    // A button can be set up again for another type; the old routine must stop first, or two would
    // write to the same text.
    countdown_.Stop();
    counting_ = CountsDown(type);
    // On an inactive object only `counting_` is set, and `OnEnable` starts the routine later.
    if (counting_ && object()->active()) countdown_ = StartRoutine(CountDown(type));
}

void Map_SpecialButton::ShowProgress() {
    ShowBarFor(specialBtnType);
    if (specialBtnType == SpecialBtnType::MainActivity) {
        // The win streak's step still to fly is shown as it was before the level.
        int before = -1;
        // The first matching flight decides, by the count it starts from. With none queued, -1
        // goes on to the kind's progress hook.
        for (const AddFlyProcessData& flight : LF_TaskManager::GetInstance().addFlyProcessDatas()) {
            if (flight._target != FlyTarget(LF_FlyItemType::MainActivity)) continue;
            before = flight._startCount;
            break;
        }
        UpdateProcessData(before);
    }
    ShowSlotsFor(specialBtnType);
    ShowMarksFor(specialBtnType);
}

void Map_SpecialButton::UpdateProcessData(int tempCurVal) {
    // Everything is hidden first, so a button without a running event or a progress hook shows no
    // marks.
    for (const Ref<Object>& marks : valueGos) marks->SetActive(false);
    const ActivityInfo* event = Activity_Config::Inst().CurrentEnergyActivity();
    if (!event || event->totalLevel <= 0) return;
    const EventKind* kind = FindEventKind(event->name);
    if (kind && kind->streak && kind->streak->progress) kind->streak->progress(*this, tempCurVal);
}

void Map_SpecialButton::OnEnable() {
    // `counting_` turns false when the countdown ends, so enabling the button again doesn't run
    // the end handling twice.
    if (!counting_) return;
    countdown_.Stop();
    countdown_ = StartRoutine(CountDown(specialBtnType));
}

void Map_SpecialButton::ShowBarFor(SpecialBtnType type) {
    const EventKind* kind = FindKindWithButton(type);
    const bool shown = kind && kind->button->bar;
    // The bar is the fill's frame: shown with it, or the fill has nothing to be drawn in.
    if (Img_Bar) {
        Img_Bar->object()->SetActive(shown);
        // The check against `object()` keeps a bar that sits directly on the button from hiding
        // the whole button.
        if (const Ref<Object> frame = Img_Bar->object()->parent(); frame && frame != object()) frame->SetActive(shown);
    }
    if (!shown) return;
    int collected = 0, needed = 0;
    kind->button->bar(collected, needed);
    // Nothing to collect would mean a division by zero below, so the fill stays as it was.
    if (needed <= 0) return;
    for (const AddFlyProcessData& queued : LF_TaskManager::GetInstance().addFlyProcessDatas()) {
        if (FindKindWithFlight(queued._target) != kind) continue;
        collected -= queued._addCount;
        break;
    }
    // With 7 of 10 collected and a flight of 3 still queued, the bar stands at 0.4. A flight
    // larger than the collected count is clamped to an empty bar.
    setProgress(static_cast<float>(std::clamp(collected, 0, needed)) / needed);
}

void Map_SpecialButton::ShowSlotsFor(SpecialBtnType type) {
    const EventKind::MapButton* own = OwnButton(type);
    std::vector<bool> found;
    if (own && own->slots) own->slots(found);
    for (int slot = 0; slot < SizeOf(LuckyEggItems); ++slot) {
        // Slots beyond the end of the kind's list are hidden, as are all of them when the kind has
        // no list.
        LuckyEggItems[slot]->object()->SetActive(slot < SizeOf(found) && found[slot]);
    }
}

void Map_SpecialButton::ShowMarksFor(SpecialBtnType type) {
    const EventKind::MapButton* own = OwnButton(type);
    const bool marked = own && own->marks;
    // The marks are switched through the parent of the first one, unless that parent is the button
    // itself, which must stay visible.
    if (!chestMarks.empty() && chestMarks.front()->parent() != object())
        chestMarks.front()->parent()->SetActive(marked);
    if (!marked) return;
    std::vector<bool> reached;
    own->marks(reached);
    for (int mark = 0; mark < SizeOf(chestMarks); ++mark) {
        chestMarks[mark]->SetActive(mark < SizeOf(reached) && reached[mark]);
    }
}

void Map_SpecialButton::HideCountdownBackground() {
    if (timeBgImg) timeBgImg->object()->SetActive(false);
}

void Map_SpecialButton::AddLuckyItem(int slot) {
    if (slot < 0 || slot >= SizeOf(LuckyEggItems)) return;
    const Ref<Image> item = LuckyEggItems[slot];
    item->object()->SetActive(true);
    // Made transparent after being activated, so the item fades in over half a second instead of
    // popping up.
    item->colour.a = 0;
    tween::Fade(item, 1, kSlotFadeSeconds);
}

void Map_SpecialButton::setProgress(float rate) {
    if (!Img_Bar) return;
    // A fill still running from `AddProgress` would overwrite the value set here.
    tween::Kill(Img_Bar);
    Img_Bar->fillAmount = std::clamp(rate, 0.0f, 1.0f);
}

void Map_SpecialButton::AddProgress(float rate) {
    // Moves the fill to `rate` in a quarter of a second, where `setProgress` jumps there.
    if (Img_Bar) tween::Fill(Img_Bar, std::clamp(rate, 0.0f, 1.0f), kProgressSeconds);
}

void Map_SpecialButton::Click() {
    if (onClick) onClick();
}

Routine Map_SpecialButton::CountDown(SpecialBtnType type) {
    const EventKind::MapButton* own = OwnButton(type);
    const auto family = std::ranges::find(kFamilyCountdowns, type, &Countdown::type);
    // The routine is started only for types that `CountsDown` accepted, so without a row of its
    // own the type is in the table and `family` can be read. A kind's row that has a countdown
    // needs `ended` too, as it is called on each tick.
    std::int64_t (*shown)() = own ? own->countdown : family->shown;
    bool (*ended)() = own ? own->ended : family->ended;
    timeText->object()->SetActive(true);
    while (true) {
        timeText->SetText(M_Functions::GetTimerInHMS(shown()));
        if (ended()) {
            timeText->object()->SetActive(false);
            // A kind's own hook takes precedence. Without one the events are refreshed, unless the
            // kind's row says that only the time is to be hidden.
            if (own && own->atTheEnd) {
                own->atTheEnd(*this);
            } else if (!own || !own->hidesOnlyAtTheEnd) {
                EventDraw::RefreshAllActivityNew();
            }
            counting_ = false;
            co_await Seconds(kTickSeconds);
            co_return;
        }
        co_await Seconds(kTickSeconds);
    }
}

}  // namespace quintaro
