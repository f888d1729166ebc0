#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "support/game.h"

namespace quintaro {

/// A game with an empty save and no scene, on Tuesday 5 March 2024 at noon.
class CoreTest : public testing::Test {
protected:
    void SetClock(std::string_view moment) { game.MoveClock(ParseClock(moment).value() - Time::LocalSeconds()); }

    /// Everything that a signal of one value raises from now on.
    template <class Value>
    auto& Record(Signal<Value>& signal) {
        const auto raised = std::make_shared<std::vector<std::decay_t<Value>>>();
        signal.Connect(LastingOwner(), [raised](Value value) { raised->push_back(value); });
        return *raised;
    }

    Game game;
};

using Strings = std::vector<std::string>;

}  // namespace quintaro
