#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/activity_config.h"
#include "core/save/daily_rewards.h"
#include "core/save/game_data.h"
#include "core/util/wall_clock.h"
#include "events/manager/activity_manage.h"
#include "events/map/event_drawer.h"
#include "events/popups/reward_tips.h"
#include "map/map_test.h"

namespace quintaro {

/// A map with one event running and nothing else due on arrival.
class EventPopupTest : public MapTest {
protected:
    static constexpr int kFurthest = 150;
    static constexpr int kMostDrawerDrags = 8, kDragFrames = 12;

    /// The day's draw is done and its bonus taken, so that only the events' popups wait on arrival.
    void BeginDay() {
        game.StartServices();
        M_GameData::SetRefreshActivityDay(M_Functions::GetTodaysDate());
        M_GameData::SetDailyBonusClaimed();
    }

    /// A solo ladder of that kind runs, and the day's draw is done.
    void StartSolo(ActivityName kind) {
        BeginDay();
        ActivityManage::RefreshActivity(*Activity_Config::Inst().GetActivityInfo(kind), static_cast<int>(kind));
    }

public:
    /// Scrolls the map's event drawer, as a finger does, until the button of that name in it can be tapped; false when
    /// it never can. The drawer shows fewer buttons where more would reach down over the current level.
    static bool ScrollTheDrawerTo(Game& game, std::string_view name) {
        const Ref<Object> scroll = FindComponent<PullActivityModule>()->object()->Find("Frame/Content/Scroll");
        for (const bool down : {true, false}) {
            for (int i = 0; i < kMostDrawerDrags && !game.FindButton(name); ++i) {
                const Rect area = scroll->worldRect();
                const Vec2 low = Game::PixelOfWorld({area.centre().x, area.min.y + area.size().y / 5});
                const Vec2 high = Game::PixelOfWorld({area.centre().x, area.max.y - area.size().y / 5});
                down ? game.Drag(low, high, kDragFrames) : game.Drag(high, low, kDragFrames);
                game.Wait(1);
            }
        }
        return game.FindButton(name).has_value();
    }

protected:
    /// The open popup with that component, not one already on its way out.
    template <class P>
    static Ref<P> PopupOf() {
        for (const Ref<Object> root : RootObjects()) {
            if (const Ref<P> popup = root->Get<P>(); popup && !root->doomed()) return popup;
        }
        return {};
    }

    /// Claims the waiting step through the map's box and pack and answers the coins it paid.
    int Claim() {
        const int coins = M_GameData::GetPlayerGold();
        game.PressWhenReady("Box");
        game.PressWhenReady("Open");
        // The once-more offer follows the pack; declining it hands the claim back to the event.
        if (game.WaitUntil([this] { return game.FindButton("Video").has_value() && !game.FindButton("Box"); }, 3)) {
            game.Wait(0.5);
            ExpectTheOnceMoreOfferSeen();
            game.Press("Button_Close");
        }
        game.Wait(2);
        return M_GameData::GetPlayerGold() - coins;
    }

    /// The once-more offer, its title and its first gift are in view, with nothing of the popup under it over them.
    void ExpectTheOnceMoreOfferSeen() const {
        const Ref<Object> offer = FindObject("OnceMore(Clone)");
        ASSERT_TRUE(offer);
        for (const char* part : {"Title", "Slot0", "Video"}) {
            EXPECT_EQ(game.Unseen(offer->FindDeep(part)), std::nullopt) << part;
        }
    }

    /// A tap on the box of each step, named in step order, tells that step's rewards in a bubble over it.
    void ExpectStepTips(ActivityName kind, std::initializer_list<const char*> boxes) {
        int step = 0;
        for (const char* box : boxes) {
            game.Press(box);
            game.Wait(0.5);
            const Ref<Popup_RewardTips> tips = FindComponent<Popup_RewardTips>();
            ASSERT_TRUE(tips) << box;
            const ActivityReward& first = Info(kind).rewardGroups.at(step).rewardPairGroup.at(0);
            bool told = false;
            for (const Ref<Text> text : tips->object()->GetAllInChildren<Text>()) {
                told = told || text->text() == std::to_string(first.number);
            }
            EXPECT_TRUE(told) << box << " tells " << first.number;
            tips->ClickCloseBtn();
            game.Wait(1);
            EXPECT_FALSE(FindComponent<Popup_RewardTips>()) << box;
            ++step;
        }
    }

    /// The analytics counts sent from now on.
    static std::shared_ptr<std::vector<std::string>> RecordReports() {
        const auto sent = std::make_shared<std::vector<std::string>>();
        M_GameData::Signals().designEvent.Connect(LastingOwner(),
                                                  [sent](const std::string& name) { sent->push_back(name); });
        return sent;
    }

    static const ActivityInfo& Info(ActivityName kind) { return *Activity_Config::Inst().GetActivityInfo(kind); }
};

}  // namespace quintaro
