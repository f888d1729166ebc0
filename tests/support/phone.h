#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "core/save/game_data.h"
#include "platform/native/facade.h"
#include "platform/native/sdk_agent.h"
#include "platform/native/stand_in.h"
#include "support/game.h"

namespace quintaro {

/// A fixture with the services and the SDKs started, on an empty screen.
class Phone : public testing::Test {
protected:
    using Answer = StandIn::Answer;
    using Texts = std::vector<std::string>;
    /// Coins, hammers, brooms and caps.
    using Holdings = std::array<int, 4>;

    Phone() { Boot(); }

    /// Also after a restart.
    void Boot() {
        game.StartServices();
        LF_SDKAgent::Instance().InitSDK();
        game.Step(2);
    }

    static Aux_CorvaneAndroid& facade() { return Aux_CorvaneAndroid::Instance(); }
    static LF_SDKAgent& agent() { return LF_SDKAgent::Instance(); }
    static StandIn::Script& script() { return StandIn::Instance().script; }

    /// The native calls since this was last asked that begin with `prefix`.
    static Texts TakeCalls(std::string_view prefix = "") {
        Texts matching;
        for (const std::string& call : std::exchange(StandIn::Instance().calls, {})) {
            if (call.starts_with(prefix)) matching.push_back(call);
        }
        return matching;
    }

    static Holdings Held() {
        using namespace M_GameData;
        return {GetPlayerGold(), getToolCount(M_Tool_Type::Hammer), getToolCount(M_Tool_Type::FlyBroom),
                getToolCount(M_Tool_Type::MagicCap)};
    }

    static Holdings GainedSince(Holdings before) {
        std::ranges::transform(Held(), before, before.begin(), std::minus{});
        return before;
    }

    /// A callback that adds `word` to `heard`.
    Callback Hear(std::string word) {
        return [this, word] { heard.push_back(word); };
    }

    Game game;
    Texts heard;
};

}  // namespace quintaro
