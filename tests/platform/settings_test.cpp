#include <gtest/gtest.h>

#include "support/expected_errors.h"
#include "support/game.h"
#include "support/screens.h"

namespace quintaro {
namespace {

// A damaged settings file under the assets is reported once, at its first use, and the game plays on without it.
TEST(Settings, ADamagedFileIsReportedOnceAndThePlayGoesOn) {
    for (const char* file :
         {"PlatformConfig.json", "DataNetConfig.json", "HUpdateSetting.json", "StandInPrices.json"}) {
        SCOPED_TRACE(file);
        Game game;
        game.AddAsset(file, R"({"Is4Ios": )");
        // A returning player, whom the title sends to the map.
        M_GameData::setLastLevel(2);
        game.Start();
        game.PressWhenReady("Accept");
        game.PressWhenReady("Guest");
        EXPECT_TRUE(ArrivesAt(game, "MapSence"));
        game.Wait(5);
        EXPECT_EQ(Errors::Count(), 1);
        ExpectLoggedErrors(file);
    }
}

}  // namespace
}  // namespace quintaro
