/*
 * Shows the month's running events as tiles, stamps the finished ones, and hands out two prizes
 * for the stamps collected. A startup hook puts the calendar into the arrival chain and supplies
 * the count of the month's events. `Start` lays out the tiles before it sets the bar and the
 * prizes, because both are measured against the number of tiles. The save holds which events are
 * finished and which prizes are taken, and a claim is recorded there before its rewards are given.
 * `SetShowIsOpen` must come before the close, which reads its two flags to decide whether and how
 * to report to the arrival chain.
 */
#include "events/popups/monthly_calendar.h"

#include <fmt/format.h>

#include "core/effects/pool_master.h"
#include "core/save/game_data.h"
#include "core/skins/skin_config.h"
#include "core/util/wall_clock.h"
#include "engine/engine.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "map/top_bar.h"
#include "platform/native/facade.h"
#include "toolkit/popup_animator.h"
#include "toolkit/reward_claim_popup.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(MonthlyActivityCalendarManager);
REGISTER_COMPONENT(MonthlyActivityIconItem);

namespace {

using namespace M_GameData;

/// The two columns of tiles, 640 wide, lie within the view's 1320 with a little room at its edges, which clip.
constexpr float kColumnX = 336;
// Tile centres lie at -336 and 336, which leaves a gap of 32 between two tiles 640 wide.
constexpr float kColumnStep = 2 * kColumnX;
constexpr float kTileDrop = 800;
constexpr float kFirstRowY = -348;
/// A row of tiles and its share of the scrolled content are one height, so that the view scrolled to its end shows
/// the last row whole.
constexpr float kRowHeight = 656;
// Compared with `>` against rows counted from 0, so a stamp in row 3, on the seventh or eighth
// tile, is the first that scrolls the view.
constexpr int kScrollDownFromRow = 2;
constexpr float kBarDelay = 0.5f;
constexpr float kBarSeconds = 2;
constexpr float kPrizeSwing = 10;
constexpr float kPrizeGrow = 1.2f;
constexpr float kUnfinishedIconScale = 0.7f;
constexpr float kUnfinishedIconRise = 35;
// The move out ends 0.3 + 0.45 = 0.75 s after the tap. A tile starts to shrink at 0.3 s at the
// latest and needs 0.25 s, so the tiles are gone by 0.55 s.
constexpr float kCloseDelay = 0.3f;
constexpr float kCloseSeconds = 0.45f;
constexpr int kCoinsForAMissingSkin = 500;
constexpr float kStampDelay = 1, kStampSeconds = 0.3f, kStampHigh = 300, kStampRest = 230, kStampBig = 1.4f;
constexpr float kBurstBelow = 60;
constexpr float kBubbleSeconds = 0.3f;
constexpr float kShimmer = 0.45f, kShimmerSeconds = 0.2f;
constexpr float kFirstHandDelay = 0.3f, kSecondHandDelay = 0.5f;
constexpr float kShake = 10, kShakeSeconds = 0.05f;
constexpr int kShakeLoops = 6;

/// Where the n-th tile rests.
Vec2 PlaceOfTile(int n) {
    // Integer division puts two tiles in a row: n = 3 is column 1 of row 1, so x = 672 - 336 = 336
    // and y = -348 - 656 = -1004.
    return {(n % 2) * kColumnStep - kColumnX, kFirstRowY - kRowHeight * (n / 2)};
}

/// The calendar at the end of the arrival chain, when a kind was finished since it was last shown.
ArrivalOutcome ShowCalendar(const ArrivalCall& call, ArrivalNext) {
    // With the flag down, or no manager to open the calendar, the chain goes on at once.
    if (!GetIsShowMonthlyActivityCalendar() || !ActivityManage::Instance) return ArrivalOutcome::PassOn();
    ActivityManage::Instance->OpenMonthlyActivityCalendarUI(call.isOpen, true);
    return ArrivalOutcome::Opened();
}

/// The month's events that are in their time now: the calendar's tiles.
int EventsOfTheMonthInTime() {
    // Uses the same two tests as `LayOutTiles`. Change them together, or this count and the tiles
    // drawn will follow different rules.
    int count = 0;
    for (const ActivityGroup& group : Activity_Config::Inst().activityGroups)
        for (const ActivityInfo& info : group.activityInfos)
            if (info.bShowInMonth && ActivityManage::bInActivityTime(info.name)) ++count;
    return count;
}

void ShowTheCalendarOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::ActivityPopupEnergyShowEnd, ShowCalendar);
    PerRun<MonthlyEventsInTime>().count = EventsOfTheMonthInTime;
}
REGISTER_STARTUP(ShowTheCalendarOnArrival);

}  // namespace

std::string MonthName(int month) {
    // Anything outside 2 to 12 becomes 1, so 0 and 13 both show the first month. The sum below
    // relies on the twelve month texts standing in order in `LanguageText`.
    const int shown = month >= 2 && month <= 12 ? month : 1;
    return Words(static_cast<LanguageText>(static_cast<int>(LanguageText::Month_1) + shown - 1));
}

void MonthlyActivityCalendarManager::Bind(Binder& bind) {
    bind.Field("m_Scaler", m_Scaler);
    bind.Field("m_ItemParentTrans", m_ItemParentTrans);
    bind.Field("m_Content", m_Content);
    bind.Field("m_MonthText", m_MonthText);
    bind.Field("m_ProgressBar", m_ProgressBar);
    bind.Field("m_MonthlyActivityCalendarItem", m_MonthlyActivityCalendarItem);
    bind.Field("m_prize1", m_prize1);
    bind.Field("m_Hand1", m_Hand1);
    bind.Field("m_Hand2", m_Hand2);
    bind.Field("m_prize2", m_prize2);
    bind.Field("m_PopPaoPao1", m_PopPaoPao1);
    bind.Field("m_PopPaoPao2", m_PopPaoPao2);
    bind.Action("close", &MonthlyActivityCalendarManager::CloseButtonClick);
    bind.Action("prize1", &MonthlyActivityCalendarManager::OnFirstPrizeButtonClick);
    bind.Action("prize2", &MonthlyActivityCalendarManager::OnSecondPrizeButtonClick);
}

// Kept until the close: `bCallEndFunc` decides whether the arrival chain is told, and `isOpen` is
// passed on to it unchanged.
void MonthlyActivityCalendarManager::SetShowIsOpen(bool isOpen, bool bCallEndFunc) {
    m_bIsOpen = isOpen;
    m_bCallEndFunc = bCallEndFunc;
}

void MonthlyActivityCalendarManager::Start() {
    LevelSounds::PlayAudio("PopShow");
    // Lowered as soon as the calendar shows, so `ShowCalendar` passes on at later arrivals until
    // the flag is raised again.
    SetIsShowMonthlyActivityCalendar(false);
    Skin_Config::Inst().RefreshCurMonthSkinRewardList();
    UIMovement::UI_MoveIn(m_Scaler);
    LayOutTiles();
    // A kind finished before the calendar's first month began (below its unlock level) opens it on no month in force:
    // the month shown is then this one, not the first of the year.
    const int inForce = MonthlyActivityCalendarRefreshTime();
    const int month = inForce > 0 ? inForce : M_Functions::CurrentMonth();
    // The remainder keeps the last two digits, so both 202405 and a plain 5 name the fifth month.
    m_MonthText->SetText(MonthName(month % 100) + " " + Words(LanguageText::Month_Event));

    const int stamps = MonthlyActivityCalendarStamp();
    m_ProgressBar->fillAmount = 0;
    // Without tiles there is nothing to divide by and the bar stays empty. Otherwise 3 stamps on 8
    // tiles fill it to 0.375, and more stamps than tiles stop at 1.
    if (tiles() > 0) {
        const float ratio = std::min(1.0f, static_cast<float>(stamps) / tiles());
        delayCall(this, kBarDelay,
                  [this, ratio] { tween::Fill(m_ProgressBar, ratio, kBarSeconds).SetEase(Ease::OutQuint); });
    }
    ShowPrize(1, ReachesMonthlyActivityPrize(1, tiles()), 0.2f);
    ShowPrize(2, ReachesMonthlyActivityPrize(2, tiles()), 0.5f);
}

// Walks the configuration backwards, so the entries listed last take the first places. A kind gets
// one tile even if it is listed more than once.
void MonthlyActivityCalendarManager::LayOutTiles() {
    int stampedRow = -1;
    const std::vector<ActivityGroup>& groups = Activity_Config::Inst().activityGroups;
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        for (auto info = group->activityInfos.rbegin(); info != group->activityInfos.rend(); ++info) {
            if (!info->bShowInMonth || !ActivityManage::bInActivityTime(info->name)) continue;
            if (m_MonthlyActivityCalendarDic.contains(info->name)) continue;
            // Read before this tile is recorded, so it is the tile's own index, counted from 0.
            const int n = tiles();
            const Ref<Object> tile = Instantiate(m_MonthlyActivityCalendarItem, m_ItemParentTrans);
            tile->name = EnumName(info->name);
            const Vec2 rest = PlaceOfTile(n);
            // The tile starts 800 above its resting place and falls into it. The delay grows with
            // the row, so both tiles of a row fall together and lower rows follow.
            tile->SetAnchoredPosition(rest + Vec2(0, kTileDrop));
            tween::AnchoredMove(tile, rest, duration).SetDelay(delayTime * (n / 2)).SetEase(Ease::OutCubic);
            const Ref<MonthlyActivityIconItem> item = tile->Get<MonthlyActivityIconItem>();
            // `Init` returns true for a kind that gets its stamp now, and clears the saved name as
            // it does so. The row is remembered to bring that tile into view.
            if (item->Init(*info)) stampedRow = n / 2;
            item->Punch();
            m_MonthlyActivityCalendarDic[info->name] = item;
            order_.push_back(info->name);
        }
    }
    // Rounds up to whole rows: 5 tiles give 2 * 656 + 656 = 1968, three rows. No tiles still give
    // one row, since -1 / 2 is 0.
    const float height = ((tiles() - 1) / 2) * kRowHeight + kRowHeight;
    m_ItemParentTrans->SetSize(Vec2(m_ItemParentTrans->size().x, height));
    m_Content->SetSize(Vec2(m_ItemParentTrans->size().x, height));
    // Comes after the content has its size, so that position 0 is the end of the full list and not
    // of the template's.
    if (stampedRow > kScrollDownFromRow) {
        if (const Ref<ScrollView> scroll = m_Content->parent()->Get<ScrollView>()) scroll->SetNormalizedPosition(0);
    }
}

// A prize has three states: taken, with everything hidden; not yet reached, with a bubble only;
// and ready, where the icon also moves and a hand points at it.
void MonthlyActivityCalendarManager::ShowPrize(int prize, bool reachable, float delay) {
    const Ref<Object> icon = prize == 1 ? m_prize1 : m_prize2;
    const Ref<Object> bubble = prize == 1 ? m_PopPaoPao1 : m_PopPaoPao2;
    (prize == 1 ? m_Hand1 : m_Hand2)->object()->SetActive(false);
    if (GetMonthlyActivityPrize(prize)) {
        icon->SetActive(false);
        bubble->SetActive(false);
        return;
    }
    bubble->SetActive(false);
    // The bubble stays hidden until its delay is over, then pops up and begins to swing. The two
    // prizes pass different delays, so their bubbles do not appear at once.
    delayCall(this, delay, [this, bubble, prize] {
        bubble->SetActive(true);
        bubble->SetScale(0);
        tween::Scale(bubble, 1.0f, kBubbleSeconds).SetEase(Ease::OutBack);
        StartRoutine(SwingBubble(bubble, 1));
    });
    if (!reachable) return;
    tween::Scale(icon, kPrizeGrow, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutBounce);
    // Starts at one end of the swing, so that the yoyo passes evenly from -10 to 10 and back.
    icon->SetAngle(-kPrizeSwing);
    tween::Rotate(icon, kPrizeSwing, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutBounce);
    if (prize == 1) {
        // The first prize shimmers.
        const Ref<Graphic> picture = icon->Get<Graphic>();
        picture->brightness = kShimmer;
        tween::Brighten(picture, 0, kShimmerSeconds).SetLoops(-1, LoopType::Yoyo);
    }
    // Runs for a ready prize only; the hand was hidden above and stays so in the other two states.
    delayCall(this, prize == 1 ? kFirstHandDelay : kSecondHandDelay, [this, prize] { ShowHand(prize); });
}

void MonthlyActivityCalendarManager::ShowHand(int prize) {
    const Ref<Skeleton> hand = prize == 1 ? m_Hand1 : m_Hand2;
    hand->object()->SetActive(true);
    if (prize == 1) {
        // Each tap of the first hand shakes its bubble.
        hand->onEvent.Connect(this, [this](const TrackEntry&, const std::string& name) {
            // The clip's other events are ignored, and so are taps while the bubble is hidden,
            // either because it has yet to appear or because the prize was taken.
            if (name != "DJ" || !m_PopPaoPao1->activeSelf()) return;
            // Six passes of 0.05 s take 0.3 s, and the even number brings the bubble back to the
            // angle it started from.
            tween::Rotate(m_PopPaoPao1, kShake, kShakeSeconds).SetLoops(kShakeLoops, LoopType::Yoyo);
        });
    }
    // Played after the handler is connected, so that no event of the clips is missed.
    hand->Play("SZ_HD_RC");
    hand->Queue("SZ_DJ", true);
}

// `forward` is 1 or -1 and changes sign at each turn, so the bubble leans to alternate sides by a
// random 0.5 to 3 degrees. The loop has no end of its own.
Routine MonthlyActivityCalendarManager::SwingBubble(Ref<Object> bubble, int forward) {
    co_await Seconds(1);
    while (true) {
        const float angle = Random::Looks().Range(0.5f, 3.0f) * forward;
        const float seconds = Random::Looks().Range(0.8f, 2.0f);
        tween::Rotate(bubble, angle, seconds);
        forward = -forward;
        // Waits exactly as long as the turn lasts, so that two turns never pull at the bubble
        // together.
        co_await Seconds(seconds);
    }
}

void MonthlyActivityCalendarManager::OnFirstPrizeButtonClick() {
    // A calendar on its way out, too few stamps, or a prize already taken makes the tap do
    // nothing, without even a click sound.
    if (closing_ || !ReachesMonthlyActivityPrize(1, tiles()) || GetMonthlyActivityPrize(1)) return;
    PlayClick();
    HandOut(1, 1);
    Facade().GAEvent("SkinGain:Frist:Get");
}

void MonthlyActivityCalendarManager::OnSecondPrizeButtonClick() {
    if (closing_) return;
    // Too few stamps are only logged; the prize stays where it is and can be taken once they
    // suffice.
    if (!ReachesMonthlyActivityPrize(2, tiles())) return Log::Info("徽章不够");
    if (GetMonthlyActivityPrize(2)) return;
    PlayClick();
    HandOut(2, 2);
    Facade().GAEvent("SkinGain:Second:Get");
}

// Gives `rewards` skins, each replaced by coins when no key is left. For the second prize with one
// skin remaining, the first turn gives that skin and the second adds 500 coins.
void MonthlyActivityCalendarManager::HandOut(int prize, int rewards) {
    // Recorded before anything is granted, so a further tap is turned away by the click handlers'
    // own check.
    SetMonthlyActivityPrize(prize);
    int coins = 0;
    RewardClaimPopup::Rewards shown;
    for (int i = 0; i < rewards; ++i) {
        const std::string key = Skin_Config::Inst().GetOneSkinRewadKey();
        if (key.empty()) {
            coins += kCoinsForAMissingSkin;
            continue;
        }
        SetPlayerOwnSkin(key);
        // Taken off the list within the turn, before the next key is asked for. A skin without a
        // picture is still owned, but the claim popup does not show it.
        if (const Picture picture = Skin_Config::Inst().RemoveOneSkinRewardInfo(key)) {
            shown.push_back({RewardClaimItemType::RoleSkin, 1, Aux_CorvaneAndroid::BonusID_Gold_Activity, picture});
        }
    }
    // The coins of all turns are summed first, so two missing skins make one entry of 1000 and one
    // grant.
    if (coins > 0) {
        shown.push_back({RewardClaimItemType::Gold, coins, Aux_CorvaneAndroid::BonusID_Gold_Activity});
        ActivityManage::GrantCoins(coins);
    }
    RewardClaimPopup::Create()->Init(std::move(shown));
    const Ref<Object> icon = prize == 1 ? m_prize1 : m_prize2;
    // The icon's tweens repeat without end, so they have to be killed before it is hidden.
    tween::KillOnObject(icon);
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::fx_xunzhang_dianji, icon->position()), 2);
    icon->SetActive(false);
    (prize == 1 ? m_PopPaoPao1 : m_PopPaoPao2)->SetActive(false);
    (prize == 1 ? m_Hand1 : m_Hand2)->object()->SetActive(false);
}

void MonthlyActivityCalendarManager::CloseButtonClick() {
    if (closing_) return;
    // Also blocks both prize buttons, so nothing can be claimed while the calendar moves out.
    closing_ = true;
    PlayClick();
    for (const Ref<Skeleton>& hand : {m_Hand1, m_Hand2}) {
        // A hand that is not on screen has no exit to play.
        if (hand->object()->activeSelf()) hand->Play("SZ_HD_TC");
    }
    for (const auto& [kind, tile] : m_MonthlyActivityCalendarDic) {
        // Random delays up to 0.3 s make the tiles vanish unevenly. The tile is checked again when
        // its delay ends, as it may be gone by then.
        delayCall(this, Random::Looks().Range(0.0f, 0.3f), [tile] {
            if (tile) tile->Close();
        });
    }
    delayCall(this, kCloseDelay, [this] { UIMovement::UI_MoveOut(m_Scaler, false, kCloseSeconds); });
    // Runs during the tap itself, before the move out has begun, so the arrival chain does not
    // wait for the animation.
    if (m_bCallEndFunc) EventArrival::OnMonthlyActivityCalendarShowEnd(m_bIsOpen);
}

void MonthlyActivityIconItem::Bind(Binder& bind) {
    bind.Field("m_NormalObj", m_NormalObj);
    bind.Field("m_LockObj", m_LockObj);
    bind.Field("m_NormalSprite", m_NormalSprite);
    bind.Field("m_BgSprite", m_BgSprite);
    bind.Field("m_ActivityFinished", m_ActivityFinished);
    bind.Field("m_UnLockLevel", m_UnLockLevel);
    bind.Field("m_ActivityNameNormal", m_ActivityNameNormal);
    bind.Field("m_ActivityNameUnfinish", m_ActivityNameUnfinish);
    bind.Field("m_UnFinishBg", m_UnFinishBg);
    bind.Field("m_FinishBg", m_FinishBg);
    bind.Field("m_LoopEffect", m_LoopEffect);
}

std::string MonthlyActivityIconItem::GetActivityNameString(ActivityName kind) {
    const EventKind* found = FindEventKind(kind);
    // A kind that is not registered, or has no calendar name, shows the name of its enum value.
    return found && found->calendarName ? Words(*found->calendarName) : std::string(EnumName(kind));
}

// Fills the tile and returns true only if this kind's stamp is to come down now.
bool MonthlyActivityIconItem::Init(const ActivityInfo& info) {
    // Reaching the level is enough: an event that unlocks at 20 is open when the last level is 20.
    const bool unlocked = getLastLevel() >= info.unlockLevel;
    m_NormalObj->SetActive(unlocked);
    m_LockObj->SetActive(!unlocked);
    const std::string name = GetActivityNameString(info.name);
    m_ActivityNameNormal->SetText(name);
    m_ActivityNameUnfinish->SetText(name);
    m_NormalSprite->picture = info.calendarNormalIcon;
    m_UnLockLevel->SetText(fmt::format("Lv{}", info.unlockLevel));
    const bool finished = IsActivityHaveFinished(info.name);
    if (!finished) {
        m_NormalSprite->object()->SetScale(kUnfinishedIconScale);
        m_NormalSprite->object()->SetAnchoredPosition(m_NormalSprite->object()->anchoredPosition() +
                                                      Vec2(0, kUnfinishedIconRise));
    }
    // Switches the name, background, glow and stamp together, so a tile is never half finished
    // except while its stamp falls.
    const auto showFinished = [this](bool done) {
        m_ActivityNameNormal->object()->SetActive(done);
        m_ActivityNameUnfinish->object()->SetActive(!done);
        m_BgSprite->picture = done ? m_FinishBg : m_UnFinishBg;
        m_LoopEffect->SetActive(done);
        m_ActivityFinished->SetActive(done);
    };
    // The saved name is that of the one kind still waiting for its stamp; every other tile is
    // drawn in its final state straight away.
    if (GetLastFinishedActivity() != EnumName(info.name)) {
        showFinished(finished);
        return false;
    }
    // Finished since the calendar was last shown: the stamp comes down now, and only this once.
    keys::MonthlyActivityCalendarCurrent.Set("");
    // The tile first looks unfinished, and then the stamp alone is turned on, raised and enlarged,
    // ready to fall.
    showFinished(false);
    m_ActivityFinished->SetActive(true);
    m_ActivityFinished->SetLocalPosition(Vec2(0, kStampHigh));
    m_ActivityFinished->SetScale(kStampBig);
    // `showFinished` is captured by value because `Init` has returned when the delay ends. The
    // stamp falls from 300 to 230 after 1 s, and 0.3 s later the whole tile turns to its finished
    // look.
    delayCall(this, kStampDelay, [this, showFinished] {
        tween::LocalMoveY(m_ActivityFinished, kStampRest, kStampSeconds).SetEase(Ease::OutCubic);
        tween::Scale(m_ActivityFinished, 1.0f, kStampSeconds)
            .SetEase(Ease::OutCubic)
            .OnComplete(this, [this, showFinished] {
                PoolMaster::DespawnAfter(
                    PoolMaster::SpawnItem(PoolType::FX_jiemian_bomb, object()->position() - Vec3(0, kBurstBelow, 0)),
                    2);
                showFinished(true);
                m_NormalSprite->object()->SetScale(1);
            });
    });
    return true;
}

void MonthlyActivityIconItem::Punch() {
    // The tile waits at 0.6 of its size through its random delay, then grows a little past full
    // size and settles.
    object()->SetScale(0.6f);
    tween::Scale(object(), 1.0f, 0.35f).SetDelay(Random::Looks().Range(0.1f, 0.5f)).SetEase(Ease::OutBack);
}

void MonthlyActivityIconItem::Close() {
    // Only shrinks the tile; the object itself remains, at scale 0.
    tween::Scale(object(), 0.0f, 0.25f).SetEase(Ease::InBack);
}

}  // namespace quintaro
