#pragma once

#include <optional>
#include <vector>

#include "core/events/activity_types.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The number of a kind's pack, or of the map's own, for the grant (`GetGiftInPackReward`) and the once-more offer: 0
/// for the map's own, more for a kind's.
int PackNumberOf(std::optional<ActivityName> kind);

/// The reward pack of the map: a gift box opens and shows up to three gifts one by one, which "Open" takes as they are
/// and "Ads" takes doubled after a video. The pack grants the gifts itself, once, and then calls its caller back.
class PopupPackInMap : public Component {
public:
    /// Fills the pack of that kind from the saved state of its event (`EventKind::fillPack`), or without a kind the
    /// map's own pack, and opens it.
    static Ref<PopupPackInMap> Open(std::optional<ActivityName> kind, Callback callBack);

    void Bind(Binder& bind) override;
    void InitPack(std::optional<ActivityName> kind, Callback callBack);
    void AddNewGift(ActivityRewardType type, int number) { _giftInPack.push_back({type, number}); }
    /// The kind whose pack it is; none for the map's own.
    std::optional<ActivityName> kind() const { return kind_; }
    /// Whether the gifts have been granted, once or doubled.
    bool granted() const { return hasAwarded; }

    const std::vector<ActivityReward>& gifts() const { return _giftInPack; }

private:
    void FillGifts();
    /// The pack's number for the grant and the once-more offer: 0 for the map's own, more for a kind's.
    int PackNumber() const;
    void OnOpenClick();
    void OnAdsClick();
    bool TakesTap();
    void ShowAnReward(int index);
    void DoubledClaim();
    void Grant(const std::vector<ActivityReward>& gifts);
    void ButtonsOut(bool callBack);
    void OnClipEvent(const std::string& name);

    Ref<Skeleton> m_Anim;
    Ref<Object> Button_OpenNormal, Button_OpenAds;
    std::vector<Ref<Object>> _treasureList;
    std::vector<Picture> m_tools;
    std::vector<ActivityReward> _giftInPack;
    /// The flower bed's lines that this pack rewards.
    std::vector<int> lines_;
    Callback _callBack;
    std::optional<ActivityName> kind_;
    std::string tail = "_3";
    bool isGoldChest = false;
    bool hasAwarded = false;
    bool isEnd = false;
};

}  // namespace quintaro

namespace quintaro {

/// A small pack that can stand on the map until its advert's reward is claimed, when the map closes it.
class PackInMap : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

    void SetPack(int advertId) { m_PackId = advertId; }
    int packId() const { return m_PackId; }
    /// Plays the pack out; it is gone when that ends.
    void ClosePack();

private:
    Routine Close();

    int m_PackId = 0;
    Ref<Skeleton> m_Animation;
};

}  // namespace quintaro
