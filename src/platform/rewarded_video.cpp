/*
 * Plays rewarded videos and pays the reward once, through state that the callbacks for showing,
 * finishing and dismissing share.
 */
#include "platform/rewarded_video.h"

#include <memory>

#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "platform/native/facade.h"
#include "platform/native/sdk_agent.h"
#include "platform/native/sdk_config.h"

namespace quintaro {

void ReportVideoButtonClick(std::string_view place) {
    LF_SDKAgent::Instance().FirebaseEvent(LF_SDKConfig::Event_Count_Ads_Video_ButtonClick, "location", place);
}

void WatchVideoFor(Owner owner, std::string_view place, Callback reward) {
    struct Watch {
        Callback reward;
        Ref<Tweener> timer;
    };
    // Shared, because the callbacks can run after this function has returned.
    const auto watch = std::make_shared<Watch>(Watch{std::move(reward), nullptr});

    const auto grant = [owner, watch] {
        // Emptied before it is called, so the timer and the video's end cannot both pay.
        if (owner && watch->reward) std::exchange(watch->reward, nullptr)();
    };
    const auto shown = [owner, watch, grant] {
        if (!owner || Aux_CorvaneAndroid::Instance().Is4Ios) return;
        watch->timer = delayCall(owner, Vals::Inst()._adsVideoAwardDelay, grant);
    };
    const auto dismissed = [watch] {
        // Stops a reward still pending from the timer.
        if (watch->timer) watch->timer->Kill();
    };
    Aux_CorvaneAndroid::Instance().showAdVideo(place, shown, grant, dismissed);
}

}  // namespace quintaro
