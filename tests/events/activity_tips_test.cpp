/*
 * Opens the yes-or-no question of the events on the map and checks its answers and its texts. Ask
 * instantiates a question by path and hands it a callback that counts in the fixture, so a test
 * presses a button and then reads the count.
 */
#include <gtest/gtest.h>

#include "core/text/language_util.h"
#include "engine/engine.h"
#include "events/kinds/energy_tips.h"
#include "events/popups/activity_popup_base.h"
#include "map/map_test.h"

namespace quintaro {
namespace {

class Tips : public MapTest {
protected:
    /// Puts the question up and counts the yes answers.
    void Ask(const char* question) {
        const Ref<Object> tip = Instantiate(Template(question));
        tip->Get<ActivityTips>()->Init([this] { ++yes; });
        game.Wait(1);
    }

    int yes = 0;
};

TEST_F(Tips, EachAnswerClosesTheQuestionAndOnlyYesRunsTheCallbackOnce) {
    HaveSeenTheDaysVipOffer();
    Arrive(200);
    game.Wait(2);
    // The question of every event, and the one of the win-streak events.
    for (const char* question : {"LevelRes/Events/ActivityTips", "LevelRes/Events/EnergyTips"}) {
        // Of the three buttons only QuitButton means yes; PlayOn and the close button leave the
        // count at 0.
        for (const auto& [button, answers] : {std::pair{"PlayOn", 0}, {"Button_Close", 0}, {"QuitButton", 1}}) {
            // All six rounds share one fixture, so the count has to start again each time.
            yes = 0;
            Ask(question);
            ASSERT_TRUE(FindComponent<ActivityTips>()) << question << " " << button;
            // Both templates answer to ActivityTips, but ActivityEnergyTips is found in the second
            // alone.
            EXPECT_EQ(bool(FindComponent<ActivityEnergyTips>()), std::string_view(question).ends_with("EnergyTips"));
            game.Press(button);
            // A second tap on the closing question is ignored.
            if (const Ref<ActivityTips> closing = FindComponent<ActivityTips>()) closing->ui_btnYes();
            game.Wait(1);
            EXPECT_EQ(yes, answers) << question << " " << button;
            EXPECT_FALSE(FindComponent<ActivityTips>()) << question << " " << button;
        }
    }
}

TEST_F(Tips, TheWinStreaksQuestionReadsInEveryLanguage) {
    HaveSeenTheDaysVipOffer();
    Arrive(200);
    game.Wait(2);
    for (int language = 0; language < kLanguageCount; ++language) {
        LanguageUtil::instance().SetLanguageType(static_cast<LanguageType>(language));
        Ask("LevelRes/Events/EnergyTips");
        // The check covers all the texts on show, the map's as well as the question's.
        for (const Ref<Text> text : game.ShownTexts()) {
            EXPECT_TRUE(IsReadable(*text)) << language << ": " << text->text();
        }
        game.Press("PlayOn");
        game.Wait(1);
    }
    // The language sits in a shared instance, not in the fixture, so it is put back for whatever
    // runs next. A failed EXPECT does not leave the test, so this line is still reached.
    LanguageUtil::instance().SetLanguageType(LanguageType::English);
}

}  // namespace
}  // namespace quintaro
