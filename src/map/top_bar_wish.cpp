// The top bar's head, which shows the island's current wish.

#include <algorithm>

#include "core/effects/pool_master.h"
#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/wish_list.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "map/top_bar.h"

namespace quintaro {
namespace {

constexpr float kTrailSeconds = 0.8f;
/// After the greeting begins, the figure goes back to idling.
constexpr float kIdleAfterSeconds = 0.767f;

bool ListDone() {
    // Reads the saved newest ID, whereas the refresh asks IsCompleteWishList; the helpers below go
    // by this test.
    return VIdideData::Data().wishList.mNewestID == WishListLogic::CompleteAllMisson;
}

/// The count of the current theme wish, as the wish panel shows it.
WishProgress ThemeProgress() {
    const WishListObjects* row = WishListLogic::instance().CurrentRow();
    if (!row) return {};
    // Negative counts and targets are raised to 0, so the panel never shows a minus sign.
    return {std::max(WishListLogic::ThemeCount(row->ThemeID), 0), std::max(row->TargetRequire, 0)};
}

}  // namespace

void HeadInMap::SetUpWishList() {
    if (!RoleHeadUI) return;
    // Set before the refresh, which compares the new count with this record.
    WishListRecord = WishListLogic::instance().GetCompleteCountByID(0);
    StartRoutine(RockBubble(), "RockBubble");
    RefershWishListStatus();
}

// Answers whether the completed count has risen since the last call. Each call moves the record:
// with 3 recorded and 4 completed it gives true, and false when asked again straight away.
bool HeadInMap::RefershWishListStatus() {
    if (!RoleHeadUI) return false;
    WishListLogic& logic = WishListLogic::instance();
    const bool done = logic.IsCompleteWishList();
    RoleHeadUI->Play(done ? "TX_cf2" : "TX_cf1");
    RoleHeadUI->Queue(done ? "TX_xh2" : "TX_xh1", true, 0, kIdleAfterSeconds);
    // Comes before the count and the trays are read, so that both reflect the update.
    logic.UpdateAllItems();
    const int completed = logic.GetCompleteCountByID(0);
    for (const WishListTrayData* tray : logic.datas()) {
        if (done) {
            // A finished list shows its total as both numbers; if ListDone holds too, the setter
            // then blanks the text and fills the ring.
            if (tray->mConfig) SetWishListProGressRateCount(ThemeProgress().total, ThemeProgress().total);
            continue;
        }
        // Between wishes, while the next waits for its level, there is no progress to show.
        RoleHeadTargetBubble->SetActive(tray->mConfig.has_value());
        if (!tray->mConfig) {
            // Changes nothing unless ListDone holds.
            CompleteWishListProGressRateCount();
            continue;
        }
        const WishListObjects& row = *tray->mConfig;
        // A wish for any theme item counts by theme; any other is measured by the number of
        // completed wishes.
        const WishProgress progress = row.TargetName == WishListObjects::kAnyThemeItem
                                          ? ThemeProgress()
                                          : WishProgress{completed, row.TargetRequire};
        SetWishListProGressRateCount(progress.cur, progress.total);
        SetWishListProGressRateImage(row.TargetName);
    }
    if (done) RoleHeadTargetBubble->SetActive(false);
    const int previous = std::exchange(WishListRecord, completed);
    return previous < completed;
}

void HeadInMap::SetWishListProGressRateCount(int current, int total) {
    m_WishListProGressRate_Text->SetText(std::to_string(current) + "/" + std::to_string(total));
    if (ListDone()) return CompleteWishListProGressRateCount();
    // The small addition keeps a sliver visible at zero: 2 of 5 gives 0.403, 5 of 5 is capped at
    // 1. A total of 0 skips the division and gives 0.003.
    m_WishListProGressRare_Image->fillAmount =
        total > 0 ? std::min(static_cast<float>(current) / total + 0.003f, 1.f) : 0.003f;
}

void HeadInMap::CompleteWishListProGressRateCount() {
    if (!ListDone()) return;
    m_WishListProGressRate_Text->SetText("");
    RoleHeadTargetBubble->SetActive(false);
    m_WishListProGressRare_Image->fillAmount = 1;
}

void HeadInMap::SetWishListProGressRateImage(const std::string& name) {
    if (name == WishListObjects::kAnyThemeItem) {
        m_TargetIcon->picture = BuildingIcon;
    } else if (const MapItemInfo* item = WishListLogic::TargetItem(name)) {
        m_TargetIcon->picture = item->iconSet.sprite;
    }
}

void HeadInMap::WishListFly() {
    if (!RoleHeadUI) return;
    LevelSounds::PlayAudio("MapActiveFly");
    const Ref<Object> trail = PoolMaster::SpawnItem(PoolType::fx_xiaodao_fly, Vec3(GetEffectPos(0.5f)));
    if (!trail) return;
    const Ref<Skeleton> head = RoleHeadUI;
    // The head may be gone when the trail lands, so it is tested again. The trail flies to where
    // the head stood at launch.
    tween::Move(trail, head->object()->position(), kTrailSeconds).OnComplete(trail, [trail, head] {
        StopParticles(trail);
        if (head) {
            const bool done = WishListLogic::instance().IsCompleteWishList();
            head->Play(done ? "TX_cf2" : "TX_cf1");
            head->Queue(done ? "TX_xh2" : "TX_xh1", true);
        }
        Destroy(trail);
    });
}

void HeadInMap::HeadWishListButtonClick() {
    IslandEvents().wishListWanted();
}

// Swings the bubble for as long as the routine lives, changing sides each time by flipping the
// sign of `forward2`. The wait equals the tween's length, so one swing ends as the next begins.
Routine HeadInMap::RockBubble() {
    co_await Seconds(1);
    while (true) {
        const float degrees = Random::Looks().Range(0.5f, 3.f) * forward2;
        const float seconds = Random::Looks().Range(0.8f, 1.f);
        tween::Rotate(RoleHeadTargetBubble, degrees, seconds);
        forward2 = -forward2;
        co_await Seconds(seconds);
    }
}

}  // namespace quintaro
