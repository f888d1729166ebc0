#include "events/map/reward_pack.h"

#include <fmt/format.h>

#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/tuning/vals.h"
#include "core/util/analytics_names.h"
#include "core/util/functions.h"
#include "core/util/time_locks.h"
#include "engine/base/lists.h"
#include "engine/engine.h"
#include "events/manager/activity_manage.h"
#include "map/maps_manager.h"
#include "map/top_bar.h"
#include "platform/native/facade.h"
#include "shop/offers/once_more.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(PopupPackInMap);

namespace {

using namespace M_GameData;

constexpr char kTemplate[] = "LevelRes/Events/PackInMap";
constexpr char kAdsPoint[] = "Ads:Video:JokerPack:Show";
constexpr float kTapLockSeconds = 1;
constexpr float kRevealSeconds = 0.5f;
constexpr float kOutSeconds = 0.5f;
constexpr float kDoubledCloseDelay = 0.2f;
constexpr int kLongestFreeHeartHour = 1;
constexpr int kMinutesOfAnHour = 60;
constexpr float kOnceMoreDelay = 0.8f;
constexpr char kOnceMoreTemplate[] = "LevelRes/Offers/OnceMore";

void Report(PackType type, std::string_view suffix) {
    Facade().GAEvent(fmt::format("{}{}{}", M_Functions::Event_Count_Activity, EnumName(type), suffix));
}

std::vector<ActivityReward> SoloStep() {
    ActivityInfo* info = Activity_Config::Inst().CurrentSoloActivity();
    return info ? Activity_Config::GetRewards(*info, GetActivityNextRewardIndex()) : std::vector<ActivityReward>{};
}

/// The text of a gift's name, by its kind.
std::string_view NameKeyOf(ActivityRewardType type) {
    switch (type) {
        case ActivityRewardType::Gold: return "PackInMap_Golds";
        case ActivityRewardType::Lollipop: return "PackInMap_Lollipop";
        case ActivityRewardType::Rocket: return "PackInMap_Firework";
        case ActivityRewardType::FlyingSaucer: return "PackInMap_Flying_Saucer";
        case ActivityRewardType::Heart: return "PackInMap_Heart";
        case ActivityRewardType::FreeHeart: return "PackInMap_Unlimited_Life";
        default: return {};
    }
}

std::vector<ActivityReward> Doubled(const std::vector<ActivityReward>& gifts) {
    std::vector<ActivityReward> doubled = gifts;
    for (ActivityReward& gift : doubled) {
        // One minute or less stands for an hour, which doubled is two.
        const bool anHour = gift.type == ActivityRewardType::FreeHeart && gift.number <= kLongestFreeHeartHour;
        gift.number = anHour ? 2 * kMinutesOfAnHour : 2 * gift.number;
    }
    return doubled;
}

void FlyCoins(int coins, int origin) {
    if (!HeadInMap::Instance) return AddPlayerGold(coins, ResourceItemType::JokerGift);
    HeadInMap::Instance->AddGoldFly(coins, ResourceItemType::JokerGift, origin, nullptr, true);
}

}  // namespace

Ref<PopupPackInMap> PopupPackInMap::Open(PackType type, Callback callBack) {
    const Ref<PopupPackInMap> pack = Instantiate(Template(kTemplate))->Get<PopupPackInMap>();
    pack->InitPack(type, std::move(callBack));
    return pack;
}

void PopupPackInMap::Bind(Binder& bind) {
    bind.Field("m_Anim", m_Anim);
    bind.Field("Button_OpenNormal", Button_OpenNormal);
    bind.Field("Button_OpenAds", Button_OpenAds);
    bind.Field("_treasureList", _treasureList);
    bind.Field("m_tools", m_tools);
    bind.Action("open", &PopupPackInMap::OnOpenClick);
    bind.Action("ads", &PopupPackInMap::OnAdsClick);
}

void PopupPackInMap::InitPack(PackType type, Callback callBack) {
    _packType = type;
    _callBack = std::move(callBack);
    isGoldChest = false;
    for (const Ref<Object> slot : _treasureList) slot->SetActive(false);
    _giftInPack.clear();
    FillGifts();
    tail = fmt::format("_{}", std::clamp(SizeOf(_giftInPack), 1, 3));
    if (_giftInPack.empty()) Log::Error("没有正确获取到礼物数据 @ {}", EnumName(type));
    const int shown = std::min(SizeOf(_giftInPack), SizeOf(_treasureList));
    // The gifts stand in a row centred on the box, spaced as the template's slots are: a lone gift in the middle.
    const float spacing =
        SizeOf(_treasureList) > 1 ? _treasureList[1]->anchoredPosition().x - _treasureList[0]->anchoredPosition().x : 0;
    for (int i = 0; i < shown; ++i) {
        _treasureList[i]->Get<Text>("Text")->SetText(fmt::format("x{}", _giftInPack[i].number));
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(shown - 1) / 2;
        _treasureList[i]->SetAnchoredPosition({fromMiddle * spacing, _treasureList[i]->anchoredPosition().y});
    }
    Button_OpenNormal->SetActive(false);
    Button_OpenAds->SetActive(false);
    LevelSounds::PlayAudio("PopShow");
    LevelSounds::PlayAudio("secret_gift");
    m_Anim->onEnd.Connect(this, [this](const TrackEntry& entry) {
        if (entry.name().starts_with("RC")) {
            delayCall(this, Random::Looks().Range(0.0f, 0.2f), [this] {
                if (!isEnd) Button_OpenNormal->SetActive(true);
                if (!isEnd) Button_OpenAds->SetActive(true);
            });
        } else if (entry.name().starts_with("TC")) {
            Destroy(object());
        }
    });
    m_Anim->onEvent.Connect(this, [this](const TrackEntry&, const std::string& name) { OnClipEvent(name); });
    m_Anim->Play("RC" + tail);
    m_Anim->Queue("XH" + tail, true);
}

void PopupPackInMap::FillGifts() {
    switch (_packType) {
        case PackType::Default: {
            const Vals& vals = Vals::Inst();
            const int last = getLastLevel();
            if (last == vals._giftStartLevel) {
                AddNewGift(ActivityRewardType::Gold, 100);
            } else if (last == vals._giftGoldLevel) {
                AddNewGift(ActivityRewardType::Gold, 50);
                AddNewGift(ActivityRewardType::Lollipop, 1);
            } else {
                isGoldChest = true;
                constexpr int kChestCoins[] = {100, 150, 300};
                const std::array<int, 3> chests = GoldChestLevels();
                for (int chest = 0; chest < 3; ++chest) {
                    if (last == chests[chest]) AddNewGift(ActivityRewardType::Gold, kChestCoins[chest]);
                }
                if (last == chests[2]) {
                    FinishActivityOnce(ActivityName::Joker);
                    Report(PackType::Default, ":Complete");
                }
            }
            break;
        }
        case PackType::DeliciousCandy: {
            const int stage = DeliciousCandyLevel();
            Facade().GAEvent(fmt::format("{}DeliciousCandy:RewardLevel{}", M_Functions::Event_Count_Activity, stage));
            _giftInPack = Activity_Config::Inst().GetRewards(ActivityName::DeliciousCandy, stage);
            break;
        }
        case PackType::LuckyEggs:
            Facade().GAEvent(fmt::format("{}LuckyEggs:RewardGiftChest", M_Functions::Event_Count_Activity));
            _giftInPack = Activity_Config::Inst().GetRewards(ActivityName::LuckyEggs, 10);
            break;
        case PackType::CandyBoom:
            _giftInPack = Activity_Config::Inst().GetRewards(ActivityName::CandyBoom, CandyBoomLevel() - 1);
            break;
        case PackType::Ice:
        case PackType::Pearl:
        case PackType::Richman: _giftInPack = SoloStep(); break;
        case PackType::ChallengeUnFull:
            _giftInPack = Activity_Config::Inst().GetRewards(ActivityName::ChallengeUnFullLevel, 0);
            break;
        case PackType::WateringTree: _giftInPack = Activity_Config::Inst().GetRewards(ActivityName::Watering, 0); break;
        case PackType::Fertilizer:
            // Lines that bloomed together are paid in one pack, their rewards added up by kind.
            lines_ = FertilizerLinesDue();
            for (const int line : lines_) {
                for (const ActivityReward& gift :
                     Activity_Config::Inst().GetRewards(ActivityName::Fertilizer, line - 1)) {
                    const auto same = std::ranges::find(_giftInPack, gift.type, &ActivityReward::type);
                    if (same == _giftInPack.end()) {
                        _giftInPack.push_back(gift);
                    } else {
                        same->number += gift.number;
                    }
                }
            }
            break;
        case PackType::TotalWin: {
            const int step = TotalWinRewardStep(GetActivityEnergyTotalWinCurLv());
            if (step >= 0) _giftInPack = Activity_Config::Inst().GetRewards(ActivityName::TotalWin, step);
            break;
        }
        case PackType::DoubleSweet: {
            // The prize of the highest tier of launches reached.
            const int step = DoubleSweetTier(DoubleSweetLaunchSkillTime());
            if (step >= 0) _giftInPack = Activity_Config::Inst().GetRewards(ActivityName::DoubleSweet, step);
            break;
        }
        default:
            // The packs of the other kinds are filled by their own events.
            break;
    }
}

void PopupPackInMap::OnClipEvent(const std::string& name) {
    for (int i = 1; i <= 3; ++i) {
        if (name == fmt::format("DJRC{}", i)) ShowAnReward(i - 1);
    }
}

void PopupPackInMap::ShowAnReward(int index) {
    if (index >= SizeOf(_giftInPack) || index >= SizeOf(_treasureList)) return;
    const ActivityReward& gift = _giftInPack[index];
    const Ref<Object> slot = _treasureList[index];
    slot->SetActive(true);
    slot->alpha = 0;
    tween::FadeGroup(slot, 1, kRevealSeconds);
    const int type = static_cast<int>(gift.type);
    const Ref<Image> image = slot->Get<Image>("Image");
    if (type < SizeOf(m_tools) && m_tools[type]) image->picture = m_tools[type];
    if (gift.type == ActivityRewardType::Heart) image->object()->SetScale(1.8f);
    slot->Get<Text>("Text_Count")
        ->SetText(gift.type == ActivityRewardType::FreeHeart ? fmt::format("x{}", gift.number / 60.0)
                                                             : fmt::format("x{}", gift.number));
    const std::string_view key = NameKeyOf(gift.type);
    slot->Get<Text>("Text_Name")->SetText(key.empty() ? "" : Words(key));
}

bool PopupPackInMap::TakesTap() {
    if (isEnd || Common_Expand::isTimeLock("PopupPackInMapButton", kTapLockSeconds)) return false;
    PlayClick();
    return true;
}

void PopupPackInMap::OnOpenClick() {
    if (!TakesTap() || hasAwarded) return;
    hasAwarded = isEnd = true;
    if (_giftInPack.empty()) {
        // Nothing to grant: close, and let the caller go on.
        Log::Error("no pop pack!");
        return ButtonsOut(true);
    }
    Grant(_giftInPack);
    ButtonsOut(false);
    // The once-more offer outlives the pack, which is gone by then, but not the map: a level opened meanwhile leaves
    // no offer over its board. It takes the caller's continuation.
    if (!MapsManager::_inst) return;
    delayCall(MapsManager::_inst, kOnceMoreDelay,
              [type = static_cast<int>(_packType), chest = isGoldChest, gifts = _giftInPack,
               callBack = std::exchange(_callBack, nullptr)] {
                  const Ref<PopupOnceMore> offer = Instantiate(Template(kOnceMoreTemplate))->Get<PopupOnceMore>();
                  offer->InitPack(type, chest, gifts, callBack);
              });
}

void PopupPackInMap::Grant(const std::vector<ActivityReward>& gifts) {
    // The event moves on in the frame of the grant, so that a game ended at any frame neither loses the gifts nor
    // pays them twice.
    GetGiftInPackReward(gifts, static_cast<int>(_packType), isGoldChest, FlyCoins);
    SetGiftLevel(getLastLevel());
    switch (_packType) {
        case PackType::DeliciousCandy: SetDeliciousCandyLevel(DeliciousCandyLevel() + 1); break;
        case PackType::Ice:
        case PackType::Pearl:
        case PackType::Richman: ActivityManage::AdvanceSoloStep(); break;
        case PackType::TotalWin: ClaimTotalWinBox(); break;
        case PackType::ChallengeUnFull: SetIsGetChallengePrize(true); break;
        case PackType::LuckyEggs: SetIsLuckyEggsGiftReady(false); break;
        case PackType::CandyBoom: ClaimCandyBoomCycle(); break;
        case PackType::DoubleSweet: SetDoubleSweetHaveGetPrize(true); break;
        case PackType::WateringTree:
            SetWateringPrize(1);
            FinishActivityOnce(ActivityName::Watering);
            ReportActivityComplete("Watering");
            break;
        case PackType::Fertilizer:
            for (const int line : lines_) SetFlowersCombinationReward(line, 1);
            if (AllFertilizerLinesRewarded() && !IsActivityHaveFinished(ActivityName::Fertilizer)) {
                FinishActivityOnce(ActivityName::Fertilizer);
                ReportActivityComplete("Fertilizer");
            }
            break;
        default: break;
    }
}

void PopupPackInMap::OnAdsClick() {
    if (!TakesTap()) return;
    if (Facade().ShowNoAdsTip()) return;
    if (!Facade().hasAdVideo(false) && !M_Functions::IsTestMod()) {
        Instantiate(Template("LevelRes/Platform/VideoNotReady"));
        return;
    }
    LevelSounds::PlayAudio("GetItemReward");
    Facade().showAdVideo(kAdsPoint, {}, [pack = Ref<PopupPackInMap>(this)] {
        if (pack) pack->DoubledClaim();
    });
}

void PopupPackInMap::DoubledClaim() {
    if (hasAwarded) return;
    hasAwarded = isEnd = true;
    if (_giftInPack.empty()) {
        Log::Error("no pop pack!");
        return ButtonsOut(true);
    }
    Grant(Doubled(_giftInPack));
    delayCall(this, kDoubledCloseDelay, [this] { ButtonsOut(true); });
}

void PopupPackInMap::ButtonsOut(bool callBack) {
    LevelSounds::PlayAudio("PopEnd");
    m_Anim->Play("TC" + tail);
    for (const Ref<Object> part : {Button_OpenNormal, Button_OpenAds}) tween::FadeGroup(part, 0, kOutSeconds);
    for (const Ref<Object> slot : _treasureList) tween::FadeGroup(slot, 0, kOutSeconds);
    if (callBack && _callBack) std::exchange(_callBack, nullptr)();
}

}  // namespace quintaro

namespace quintaro {

REGISTER_COMPONENT(PackInMap);

namespace {
constexpr float kPackCloseDelay = 0.4f;
constexpr int kIdleTrack = 1;
constexpr int kLeaveTrack = 2;
}  // namespace

void PackInMap::Bind(Binder&) {}

void PackInMap::Awake() {
    m_Animation = object()->Get<Skeleton>();
    m_Animation->onComplete.Connect(this, [this](const TrackEntry& entry) {
        if (entry.name() == "pack_RC") m_Animation->Play("pack_XH", true, kIdleTrack);
        if (entry.name() == "pack_TC" && object()->parent()) Destroy(object()->parent());
    });
}

void PackInMap::ClosePack() {
    StartRoutine(Close());
}

Routine PackInMap::Close() {
    co_await Seconds(kPackCloseDelay);
    m_Animation->Play("pack_TC", false, kLeaveTrack);
}

}  // namespace quintaro
