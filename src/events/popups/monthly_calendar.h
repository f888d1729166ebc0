#pragma once

#include <map>

#include "core/events/activity_config.h"
#include "engine/scene/component.h"

namespace quintaro {

class MonthlyActivityIconItem;

/// The name of month 2 to 12, and of January for any other number.
std::string MonthName(int month);

/// The monthly calendar: a tile for each kind of event of the month, a stamp on each one finished, and two prizes of
/// skins, for half the tiles stamped and for all of them. Closing it goes on with the arrival chain when asked to.
class MonthlyActivityCalendarManager : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override;

    void SetShowIsOpen(bool isOpen, bool bCallEndFunc);
    void CloseButtonClick();
    void OnFirstPrizeButtonClick();
    void OnSecondPrizeButtonClick();

    int tiles() const { return static_cast<int>(m_MonthlyActivityCalendarDic.size()); }
    /// The tiles in the order they were laid out.
    const std::vector<ActivityName>& order() const { return order_; }

private:
    void LayOutTiles();
    void ShowPrize(int prize, bool reachable, float delay);
    void ShowHand(int prize);
    /// Sways a prize's bubble to and fro at random, for as long as the calendar stands.
    Routine SwingBubble(Ref<Object> bubble, int forward);
    void HandOut(int prize, int rewards);

    Ref<Object> m_Scaler, m_ItemParentTrans, m_Content, m_prize1, m_prize2, m_PopPaoPao1, m_PopPaoPao2;
    Ref<Skeleton> m_Hand1, m_Hand2;
    Ref<Text> m_MonthText;
    Ref<Image> m_ProgressBar;
    Template m_MonthlyActivityCalendarItem;
    float duration = 0.1f;
    float delayTime = 0.2f;
    std::map<ActivityName, Ref<MonthlyActivityIconItem>> m_MonthlyActivityCalendarDic;
    std::vector<ActivityName> order_;
    bool m_bIsOpen = false;
    bool m_bCallEndFunc = true;
    bool closing_ = false;
};

/// One tile of the calendar.
class MonthlyActivityIconItem : public Component {
public:
    void Bind(Binder& bind) override;

    /// Fills the tile; true when its kind is the one finished since the calendar was last shown, whose stamp then
    /// comes down.
    bool Init(const ActivityInfo& info);
    static std::string GetActivityNameString(ActivityName kind);
    void Punch();
    void Close();

private:
    Ref<Object> m_NormalObj, m_LockObj, m_ActivityFinished, m_LoopEffect;
    Ref<Image> m_NormalSprite, m_BgSprite;
    Ref<Text> m_UnLockLevel, m_ActivityNameNormal, m_ActivityNameUnfinish;
    Picture m_UnFinishBg, m_FinishBg;
};

}  // namespace quintaro
