/*
 * Shows a reward pack on the map and pays its gifts once. `Open` creates the pack, which fills its
 * list from the event kind's hook or from the map's own level rules. The skeleton then drives it:
 * clip events reveal the gifts, the end of the entry clip brings the buttons, and the end of the
 * leave clip destroys the pack. Both buttons lead to one grant, guarded by `hasAwarded`; they
 * differ in the amounts and in who runs the caller's continuation. A second, smaller component
 * plays a standing pack's idle and leave clips.
 */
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
#include "events/kinds/event_kind.h"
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

/// Of the map's own pack, whose reports have always named it so.
void Report(std::string_view suffix) {
    Facade().GAEvent(fmt::format("{}Default{}", M_Functions::Event_Count_Activity, suffix));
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
        // A free-heart gift of 1 becomes 120, one of 30 becomes 60, and 100 coins become 200.
        gift.number = anHour ? 2 * kMinutesOfAnHour : 2 * gift.number;
    }
    return doubled;
}

// The way `Grant` has coins paid: without a top bar there is nothing to fly to, so they go
// straight to the player's gold.
void FlyCoins(int coins, int origin) {
    if (!HeadInMap::Instance) return AddPlayerGold(coins, ResourceItemType::JokerGift);
    HeadInMap::Instance->AddGoldFly(coins, ResourceItemType::JokerGift, origin, nullptr, true);
}

}  // namespace

Ref<PopupPackInMap> PopupPackInMap::Open(std::optional<ActivityName> kind, Callback callBack) {
    const Ref<PopupPackInMap> pack = Instantiate(Template(kTemplate))->Get<PopupPackInMap>();
    pack->InitPack(kind, std::move(callBack));
    return pack;
}

int PackNumberOf(std::optional<ActivityName> kind) {
    // The shift by one keeps a kind whose enum value is 0 apart from the map's own pack.
    return kind ? static_cast<int>(*kind) + 1 : 0;
}

int PopupPackInMap::PackNumber() const {
    return PackNumberOf(kind_);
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

void PopupPackInMap::InitPack(std::optional<ActivityName> kind, Callback callBack) {
    kind_ = kind;
    _callBack = std::move(callBack);
    // `kind_` and this flag must be set before `FillGifts`, which reads the one and may raise the
    // other.
    isGoldChest = false;
    for (const Ref<Object> slot : _treasureList) slot->SetActive(false);
    _giftInPack.clear();
    FillGifts();
    // Picks the clips by the number of gifts: two give "_2", five give "_3", and an empty pack
    // still gets "_1" so that it can play and close.
    tail = fmt::format("_{}", std::clamp(SizeOf(_giftInPack), 1, 3));
    if (_giftInPack.empty()) Log::Error("没有正确获取到礼物数据 @ {}", kind ? EnumName(*kind) : "Default");
    const int shown = std::min(SizeOf(_giftInPack), SizeOf(_treasureList));
    // The gifts stand in a row centred on the box, spaced as the template's slots are: a lone gift in the middle.
    const float spacing =
        SizeOf(_treasureList) > 1 ? _treasureList[1]->anchoredPosition().x - _treasureList[0]->anchoredPosition().x : 0;
    for (int i = 0; i < shown; ++i) {
        _treasureList[i]->Get<Text>("Text")->SetText(fmt::format("x{}", _giftInPack[i].number));
        // Three gifts stand at -1, 0 and 1 times the spacing, two at -0.5 and 0.5, a single one at
        // 0.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(shown - 1) / 2;
        _treasureList[i]->SetAnchoredPosition({fromMiddle * spacing, _treasureList[i]->anchoredPosition().y});
    }
    Button_OpenNormal->SetActive(false);
    Button_OpenAds->SetActive(false);
    LevelSounds::PlayAudio("PopShow");
    LevelSounds::PlayAudio("secret_gift");
    // Connected before the first clip is played, since these handlers bring the buttons and, after
    // the "TC" clip, remove the pack.
    m_Anim->onEnd.Connect(this, [this](const TrackEntry& entry) {
        if (entry.name().starts_with("RC")) {
            delayCall(this, Random::Looks().Range(0.0f, 0.2f), [this] {
                // Asked when the delay has run out, so that a pack claimed meanwhile doesn't get
                // its buttons back.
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
    if (kind_) {
        const EventKind* kind = FindEventKind(*kind_);
        // The packs of the kinds without a hook are filled by their own events.
        if (!kind || !kind->fillPack) return;
        RewardPack pack;
        // The hook fills a local pack. Its lines are kept next to the gifts because `Grant` hands
        // both back to the same kind.
        kind->fillPack(pack);
        _giftInPack = std::move(pack.gifts);
        lines_ = std::move(pack.lines);
        return;
    }
    // The map's own pack: the gifts of the first levels, and the gold chests.
    const Vals& vals = Vals::Inst();
    // The last level decides what the map's own pack holds. The two gift levels come first, so a
    // chest level equal to one of them would give that level's gifts instead.
    const int last = getLastLevel();
    if (last == vals._giftStartLevel) {
        AddNewGift(ActivityRewardType::Gold, 100);
    } else if (last == vals._giftGoldLevel) {
        AddNewGift(ActivityRewardType::Gold, 50);
        AddNewGift(ActivityRewardType::Lollipop, 1);
    } else {
        // At a level that is none of the three chest levels the list stays empty; `InitPack` logs
        // that, and claiming only closes the pack.
        isGoldChest = true;
        constexpr int kChestCoins[] = {100, 150, 300};
        const std::array<int, 3> chests = GoldChestLevels();
        for (int chest = 0; chest < 3; ++chest) {
            if (last == chests[chest]) AddNewGift(ActivityRewardType::Gold, kChestCoins[chest]);
        }
        if (last == chests[2]) {
            // The kind whose day the chests belong to is finished with the last of them.
            for (const std::string_view name : EventKindNames()) {
                if (FindEventKind(name)->finishedByTheLastGoldChest) FinishActivityOnce(KindNamed(name));
            }
            Report(":Complete");
        }
    }
}

void PopupPackInMap::OnClipEvent(const std::string& name) {
    for (int i = 1; i <= 3; ++i) {
        // The events "DJRC1" to "DJRC3" reveal slots 0 to 2; other events of the clips are
        // ignored.
        if (name == fmt::format("DJRC{}", i)) ShowAnReward(i - 1);
    }
}

void PopupPackInMap::ShowAnReward(int index) {
    // A clip may announce more gifts than the pack has: with two gifts, "DJRC3" asks for index 2
    // and is dropped.
    if (index >= SizeOf(_giftInPack) || index >= SizeOf(_treasureList)) return;
    const ActivityReward& gift = _giftInPack[index];
    const Ref<Object> slot = _treasureList[index];
    slot->SetActive(true);
    slot->alpha = 0;
    tween::FadeGroup(slot, 1, kRevealSeconds);
    const int type = static_cast<int>(gift.type);
    const Ref<Image> image = slot->Get<Image>("Image");
    // The reward type's enum value is the index into the pictures, so their order in the template
    // matters. A missing one leaves the slot's own picture.
    if (type < SizeOf(m_tools) && m_tools[type]) image->picture = m_tools[type];
    if (gift.type == ActivityRewardType::Heart) image->object()->SetScale(1.8f);
    slot->Get<Text>("Text_Count")->SetText(PopupOnceMore::LabelOf(gift));
    const std::string_view key = NameKeyOf(gift.type);
    // Types without a key show an empty name instead of looking up an empty key.
    slot->Get<Text>("Text_Name")->SetText(key.empty() ? "" : Words(key));
}

bool PopupPackInMap::TakesTap() {
    // Both buttons use the same lock name, so a tap on one also holds off the other. A finished
    // pack is refused before the lock is asked.
    if (isEnd || Common_Expand::isTimeLock("PopupPackInMapButton", kTapLockSeconds)) return false;
    PlayClick();
    return true;
}

void PopupPackInMap::OnOpenClick() {
    if (!TakesTap() || hasAwarded) return;
    // Set before anything is paid, so that nothing called from the grant can lead to a second one.
    hasAwarded = isEnd = true;
    if (_giftInPack.empty()) {
        // Nothing to grant: close, and let the caller go on.
        Log::Error("no pop pack!");
        // No once-more offer follows here, so the continuation has to run from the closing itself.
        return ButtonsOut(true);
    }
    Grant(_giftInPack);
    // The continuation is held back, as the offer below takes it over.
    ButtonsOut(false);
    // The once-more offer outlives the pack, which is gone by then, but not the map: a level opened meanwhile leaves
    // no offer over its board. It takes the caller's continuation.
    if (!MapsManager::_inst) return;
    // The offer's data are captured by value because the pack won't be there to ask. The exchange
    // empties `_callBack`, so the continuation belongs to the offer alone. It gets the gifts
    // undoubled.
    delayCall(
        MapsManager::_inst, kOnceMoreDelay,
        [type = PackNumber(), chest = isGoldChest, gifts = _giftInPack, callBack = std::exchange(_callBack, nullptr)] {
            const Ref<PopupOnceMore> offer = Instantiate(Template(kOnceMoreTemplate))->Get<PopupOnceMore>();
            offer->InitPack(type, chest, gifts, callBack);
        });
}

void PopupPackInMap::Grant(const std::vector<ActivityReward>& gifts) {
    // The event moves on in the frame of the grant, so that a game ended at any frame neither loses the gifts nor
    // pays them twice.
    GetGiftInPackReward(gifts, PackNumber(), isGoldChest, FlyCoins);
    SetGiftLevel(getLastLevel());
    if (!kind_) return;
    // The hook sees the gifts as they were paid, doubled after a video, with the lines that
    // `fillPack` noted. The map's own pack has no kind and so no hook.
    if (const EventKind* kind = FindEventKind(*kind_); kind && kind->grantPack) kind->grantPack({gifts, lines_});
}

void PopupPackInMap::OnAdsClick() {
    if (!TakesTap()) return;
    if (Facade().ShowNoAdsTip()) return;
    // Without a video the pack stays open and unclaimed, so the player can still take the gifts as
    // they are or try again.
    if (!Facade().hasAdVideo(false) && !M_Functions::IsTestMod()) {
        Instantiate(Template("LevelRes/Platform/VideoNotReady"));
        return;
    }
    LevelSounds::PlayAudio("GetItemReward");
    // The pack may be gone when the video ends, so the callback holds a reference that it tests
    // first.
    Facade().showAdVideo(kAdsPoint, {}, [pack = Ref<PopupPackInMap>(this)] {
        if (pack) pack->DoubledClaim();
    });
}

void PopupPackInMap::DoubledClaim() {
    // This comes from the video's callback and not from a tap, so it needs its own check against a
    // pack that was opened normally in the meantime.
    if (hasAwarded) return;
    hasAwarded = isEnd = true;
    if (_giftInPack.empty()) {
        Log::Error("no pop pack!");
        return ButtonsOut(true);
    }
    // The doubled list is a copy; `gifts()` goes on returning the single amounts.
    Grant(Doubled(_giftInPack));
    // Here the continuation runs as the pack closes, and no once-more offer is made.
    delayCall(this, kDoubledCloseDelay, [this] { ButtonsOut(true); });
}

void PopupPackInMap::ButtonsOut(bool callBack) {
    LevelSounds::PlayAudio("PopEnd");
    m_Anim->Play("TC" + tail);
    for (const Ref<Object> part : {Button_OpenNormal, Button_OpenAds}) tween::FadeGroup(part, 0, kOutSeconds);
    for (const Ref<Object> slot : _treasureList) tween::FadeGroup(slot, 0, kOutSeconds);
    // The callback is taken out before it is called, so it runs at most once even if it leads back
    // here.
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
        // The idle loop follows the entry clip on a track of its own, and the leave clip later
        // uses a third.
        if (entry.name() == "pack_RC") m_Animation->Play("pack_XH", true, kIdleTrack);
        // The whole parent goes, not just this object; without a parent nothing is destroyed.
        if (entry.name() == "pack_TC" && object()->parent()) Destroy(object()->parent());
    });
}

void PackInMap::ClosePack() {
    StartRoutine(Close());
}

Routine PackInMap::Close() {
    // Waits 0.4 seconds before the leave clip, whose completion in `Awake` then removes the pack.
    co_await Seconds(kPackCloseDelay);
    m_Animation->Play("pack_TC", false, kLeaveTrack);
}

}  // namespace quintaro
