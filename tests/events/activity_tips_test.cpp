#include <gtest/gtest.h>

#include "engine/engine.h"
#include "events/popups/activity_popup_base.h"
#include "map/map_test.h"

namespace quintaro {
namespace {

class Tips : public MapTest {
protected:
    /// Puts the question up and counts the yes answers.
    void Ask() {
        const Ref<Object> tip = Instantiate(Template("LevelRes/Events/ActivityTips"));
        tip->Get<ActivityTips>()->Init([this] { ++yes; });
        game.Wait(1);
    }

    int yes = 0;
};

TEST_F(Tips, EachAnswerClosesTheQuestionAndOnlyYesRunsTheCallbackOnce) {
    HaveSeenTheDaysVipOffer();
    Arrive(200);
    game.Wait(2);
    for (const auto& [button, answers] : {std::pair{"PlayOn", 0}, {"Button_Close", 0}, {"QuitButton", 1}}) {
        yes = 0;
        Ask();
        ASSERT_TRUE(FindComponent<ActivityTips>()) << button;
        game.Press(button);
        // A second tap on the closing question is ignored.
        if (const Ref<ActivityTips> closing = FindComponent<ActivityTips>()) closing->ui_btnYes();
        game.Wait(1);
        EXPECT_EQ(yes, answers) << button;
        EXPECT_FALSE(FindComponent<ActivityTips>()) << button;
    }
}

}  // namespace
}  // namespace quintaro
