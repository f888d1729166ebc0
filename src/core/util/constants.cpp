/*
 * Keeps the shared switches in one object per run and answers small questions from them and from
 * Vals.
 */
#include "core/util/constants.h"

#include "core/tuning/vals.h"

namespace quintaro::M_Functions {

SharedState& State() {
    return PerRun<SharedState>();
}

Vec3 GamePosOffsetV3() {
    return {State().GamePosOffset, 0};
}

bool IsTestMod() {
    return Vals::Inst()._isTestMod;
}

void SwitchTestMod() {
    Vals::Inst()._isTestMod = !Vals::Inst()._isTestMod;
    // Raised after the flip, so listeners that ask IsTestMod get the new value.
    TestModeSwitched()();
}

namespace {
struct TestModeSignals {
    Signal<> switched;
};
}  // namespace

Signal<>& TestModeSwitched() {
    return PerRun<TestModeSignals>().switched;
}

std::string_view ABTestGroupName() {
    return State().isPlan_TestMap ? "Test003_LvUp1" : "Normal003";
}

int GetMapIndexFromLevel(int level) {
    // The first map has 10 levels, the next five have 20, and all later ones 25.
    constexpr int kFirstLevelOfLongMaps = 111;
    constexpr int kFirstLongMap = 7;
    // The 9 makes up for the short first map: level 10 gives 19 / 20 + 1 = 1, level 11 gives 20 /
    // 20 + 1 = 2, and level 110 gives 6.
    if (level < kFirstLevelOfLongMaps) return (level + 9) / 20 + 1;
    return (level - kFirstLevelOfLongMaps) / 25 + kFirstLongMap;
}

}  // namespace quintaro::M_Functions
