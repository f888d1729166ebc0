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
#include "events/manager/activity_manage.h"
#include "events/manager/daily_draw.h"

namespace quintaro {

REGISTER_COMPONENT(Map_SpecialButton);

namespace {

using namespace M_GameData;

constexpr float kTickSeconds = 1;
constexpr float kProgressSeconds = 0.25f;

enum class AtTheEnd { HideOnly, Draw, DoubleSweet };

/// How each kind counts down: the seconds shown, whether it has ended, and what follows.
struct Countdown {
    SpecialBtnType type;
    std::int64_t (*shown)();
    bool (*ended)();
    AtTheEnd atTheEnd;
};

bool PastSoloEnd() {
    return GetActivityEndTimeStamp() < M_Functions::GetTimeStampToInt64();
}
bool PastEnergyEnd() {
    return GetActivityEnergyEndTimeStamp() < M_Functions::GetTimeStampToInt64();
}
template <int (*Left)()>
bool Over() {
    return Left() <= 0;
}
template <int (*Left)()>
std::int64_t Seconds() {
    return Left();
}

constexpr std::array kCountdowns{
    Countdown{SpecialBtnType::MainActivity, Seconds<GetActivityEnergyCountdown>, PastEnergyEnd, AtTheEnd::Draw},
    Countdown{SpecialBtnType::OtherActivity, Seconds<GetActivityCountdown>, PastSoloEnd, AtTheEnd::Draw},
    Countdown{SpecialBtnType::DeliciousCandy, Seconds<GetDeliciousCandyTimeLeftInSeconds>,
              Over<GetDeliciousCandyTimeLeftInSeconds>, AtTheEnd::Draw},
    Countdown{SpecialBtnType::StableActivity, Seconds<GetLuckyEggsTimeLeftInSeconds>,
              Over<GetLuckyEggsTimeLeftInSeconds>, AtTheEnd::Draw},
    Countdown{SpecialBtnType::RandomActivity, Seconds<GetCandyBoomTimeLeftInSeconds>,
              Over<GetCandyBoomTimeLeftInSeconds>, AtTheEnd::Draw},
    Countdown{SpecialBtnType::Joker, [] { return std::int64_t{GoldChestTimeLeft()} + 1; }, Over<GoldChestTimeLeft>,
              AtTheEnd::Draw},
    Countdown{SpecialBtnType::LilySale, Seconds<GetLilySaleTimeLeftInSeconds>, Over<GetLilySaleTimeLeftInSeconds>,
              AtTheEnd::Draw},
    Countdown{SpecialBtnType::ChallengeUnFull, Seconds<GetChallengeUnFullTimeLeftInSeconds>,
              Over<GetChallengeUnFullTimeLeftInSeconds>, AtTheEnd::Draw},
    Countdown{SpecialBtnType::ValentineDay, Seconds<GetValentineDayTimeLeftInSeconds>,
              Over<GetValentineDayTimeLeftInSeconds>, AtTheEnd::HideOnly},
    Countdown{SpecialBtnType::WateringTree, Seconds<GetWateringTimeLeftInSeconds>, Over<GetWateringTimeLeftInSeconds>,
              AtTheEnd::HideOnly},
    Countdown{SpecialBtnType::Fertilizer, Seconds<GetFertilizerTimeLeftInSeconds>, Over<GetFertilizerTimeLeftInSeconds>,
              AtTheEnd::HideOnly},
    // 0 s left is not yet the end.
    Countdown{SpecialBtnType::DoubleSweet, Seconds<GetDoubleSweetLeftTimeInSeconds>,
              [] { return GetDoubleSweetLeftTimeInSeconds() < 0; }, AtTheEnd::DoubleSweet},
};

const Countdown* CountdownOf(SpecialBtnType type) {
    const auto row = std::ranges::find(kCountdowns, type, &Countdown::type);
    return row == kCountdowns.end() ? nullptr : &*row;
}

void SafeSetImg(Ref<Image> image, const Picture& picture) {
    if (!image || !picture) return;
    image->picture = picture;
    image->SetNativeSize();
}

/// The progress of a collection, less what a flight still on its way will bring.
struct Collection {
    int collected;
    int needed;
    LF_FlyItemType flight;
};

std::optional<Collection> CollectionOf(SpecialBtnType type) {
    if (type == SpecialBtnType::DeliciousCandy) {
        return Collection{DeliciousCandyCollectCount(), GetDeliciousCandyNeedCountByLevel(DeliciousCandyLevel()),
                          LF_FlyItemType::DeliciousCandy};
    }
    if (type == SpecialBtnType::RandomActivity) {
        return Collection{CandyBoomTargetCollectCount(), CandyBoomTargetNeedCount(), LF_FlyItemType::RandomActivity};
    }
    return std::nullopt;
}

/// Which slots of a kind's button show as found; empty for a kind without slots.
std::optional<std::array<bool, kLuckyEggSlots>> SlotsOf(SpecialBtnType type) {
    if (type == SpecialBtnType::StableActivity) return GetLuckyEggsRewards();
    return std::nullopt;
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

void Map_SpecialButton::InitData(const Picture& bg, const Picture& icon, const Picture& timeBg, SpecialBtnType type,
                                 int tempCur) {
    SafeSetImg(bgImg, bg);
    SafeSetImg(iconImg, icon);
    SafeSetImg(timeBgImg, timeBg);
    specialBtnType = type;
    ShowBarFor(type, tempCur);
    if (type == SpecialBtnType::MainActivity) UpdateProcessData(tempCur);
    ShowSlotsFor(type);
    ShowChestsFor(type);
    countdown_.Stop();
    counting_ = CountdownOf(type) != nullptr;
    if (counting_ && object()->active()) countdown_ = StartRoutine(CountDown(type));
}

void Map_SpecialButton::UpdateProcessData(int tempCurVal) {
    for (const Ref<Object>& marks : valueGos) marks->SetActive(false);
    const int index = GetActivityEnergyIndex();
    const std::span<ActivityInfo> energy = Activity_Config::Inst().GetActivityGroup(ActivityGroupType::Energy);
    if (index < 0 || index >= SizeOf(energy) || energy[index].totalLevel <= 0) return;
    if (index == static_cast<int>(ActivityEnergyName::TotalWin) && SizeOf(valueGos) > 1) {
        const int wins = tempCurVal >= 0 ? tempCurVal : GetActivityEnergyTotalWinCurLv();
        // The three boxes sit at a fifth, a half and the end of the bar.
        const float fraction = wins <= 1  ? wins * 0.1f
                               : wins < 8 ? 0.2f + (wins - 2) * 0.3f / 6
                                          : 0.5f + (wins - 8) * 0.5f / 12;
        constexpr float kBarLength = 206, kBarHeight = 36;
        valueGos[1]->SetActive(true);
        valueGos[1]->child(1)->child(0)->SetSize({std::min(fraction, 1.0f) * kBarLength, kBarHeight});
    } else if (index == static_cast<int>(ActivityEnergyName::OneWin) && !valueGos.empty()) {
        const int wins = tempCurVal >= 0 ? tempCurVal : GetActivityEnergyOneWinCurLv();
        valueGos[0]->SetActive(true);
        const Ref<Object> marks = valueGos[0]->child(1);
        for (int mark = 0; mark < marks->childCount(); ++mark) marks->child(mark)->SetActive(mark < wins);
    }
}

void Map_SpecialButton::OnEnable() {
    if (!counting_) return;
    countdown_.Stop();
    countdown_ = StartRoutine(CountDown(specialBtnType));
}

void Map_SpecialButton::ShowBarFor(SpecialBtnType type, int) {
    const std::optional<Collection> collection = CollectionOf(type);
    // The bar is the fill's frame: shown with it, or the fill has nothing to be drawn in.
    if (Img_Bar) {
        Img_Bar->object()->SetActive(collection.has_value());
        if (const Ref<Object> frame = Img_Bar->object()->parent(); frame && frame != object())
            frame->SetActive(collection.has_value());
    }
    if (!collection || collection->needed <= 0) return;
    int collected = collection->collected;
    for (const AddFlyProcessData& queued : LF_TaskManager::GetInstance().addFlyProcessDatas()) {
        if (queued._lf_FlyItemType != collection->flight) continue;
        collected -= queued._addCount;
        break;
    }
    setProgress(static_cast<float>(std::clamp(collected, 0, collection->needed)) / collection->needed);
}

void Map_SpecialButton::ShowSlotsFor(SpecialBtnType type) {
    const auto found = SlotsOf(type);
    for (int slot = 0; slot < SizeOf(LuckyEggItems); ++slot) {
        LuckyEggItems[slot]->object()->SetActive(found && slot < SizeOf(*found) && (*found)[slot]);
    }
}

void Map_SpecialButton::ShowChestsFor(SpecialBtnType type) {
    const bool joker = type == SpecialBtnType::Joker;
    if (!chestMarks.empty() && chestMarks.front()->parent() != object()) chestMarks.front()->parent()->SetActive(joker);
    if (!joker) return;
    const std::array<int, 3> levels = GoldChestLevels();
    const int last = getLastLevel();
    for (int chest = 0; chest < SizeOf(chestMarks); ++chest) {
        chestMarks[chest]->SetActive(chest < SizeOf(levels) && last >= levels[chest]);
    }
}

void Map_SpecialButton::AddLuckyItem(int slot) {
    if (slot < 0 || slot >= SizeOf(LuckyEggItems)) return;
    const Ref<Image> item = LuckyEggItems[slot];
    item->object()->SetActive(true);
    item->colour.a = 0;
    tween::Fade(item, 1, kSlotFadeSeconds);
}

void Map_SpecialButton::setProgress(float rate) {
    if (!Img_Bar) return;
    tween::Kill(Img_Bar);
    Img_Bar->fillAmount = std::clamp(rate, 0.0f, 1.0f);
}

void Map_SpecialButton::AddProgress(float rate) {
    if (Img_Bar) tween::Fill(Img_Bar, std::clamp(rate, 0.0f, 1.0f), kProgressSeconds);
}

void Map_SpecialButton::Click() {
    if (onClick) onClick();
}

Routine Map_SpecialButton::CountDown(SpecialBtnType type) {
    const Countdown& countdown = *CountdownOf(type);
    timeText->object()->SetActive(true);
    while (true) {
        timeText->SetText(M_Functions::GetTimerInHMS(countdown.shown()));
        if (countdown.ended()) {
            timeText->object()->SetActive(false);
            if (countdown.atTheEnd == AtTheEnd::Draw) {
                EventDraw::RefreshAllActivityNew();
            } else if (countdown.atTheEnd == AtTheEnd::DoubleSweet) {
                if (!CanReceiveDoubleSweetReward()) {
                    if (ActivityManage::Instance) ActivityManage::Instance->SetButtonOpen(type, false);
                } else if (timeBgImg) {
                    timeBgImg->object()->SetActive(false);
                }
            }
            counting_ = false;
            co_await Seconds(kTickSeconds);
            co_return;
        }
        co_await Seconds(kTickSeconds);
    }
}

}  // namespace quintaro
