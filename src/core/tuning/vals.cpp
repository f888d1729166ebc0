/*
 * Holds the tuning values in one object for the run and derives a few answers from them: random
 * numbers in a range, the pictures of a colour, the level count of each map and the gifts to
 * offer. The Bind methods tie data keys to members, and nested types bind their own fields. Inst
 * hands out a reference that can be changed, so a change is seen by later callers in the run.
 * AddLevelCountPerMap reads the total, so SetTotalLevelCount has to come before it.
 */
#include "core/tuning/vals.h"

#include <algorithm>
#include <numeric>

#include "core/util/settings_file.h"
#include "engine/base/random.h"

namespace quintaro {

float ValMinMax::RandVal() const {
    return Random::Range(_min, _max);
}

int ValMinMax::RandValI() const {
    // The integer draw leaves out its upper bound, hence the 1: a range of 2 to 5 draws from 2 up
    // to, but not including, 6. The casts cut fractions off, so 2.9 counts as 2.
    return Random::Range(static_cast<int>(_min), static_cast<int>(_max) + 1);
}

Vals& Vals::Inst() {
    return SettingsOfRun<Vals>("LevelRes/Vals");
}

const BatSprCfg& Vals::getBatSprCfg(M_ItemColor colour) const {
    // The first entry of that colour wins. The reference returned points into `_batSprCfg`, so it
    // holds only while that vector is left alone.
    const auto found = std::ranges::find(_batSprCfg, colour, &BatSprCfg::_color);
    if (found == _batSprCfg.end()) Fail("no spr cfg : {}", EnumName(colour));
    return *found;
}

void Vals::AddLevelCountPerMap() {
    constexpr int kFullMap = 50;
    // With counts {50, 30} and a total of 100, 20 levels are missing and the last map grows to 50.
    const int added = _totalLevelCount - std::accumulate(_LevelCountPerMap.begin(), _LevelCountPerMap.end(), 0);
    // An equal or lower total changes nothing: maps are not shrunk here.
    if (added <= 0) return;
    // A full last map, or an empty list, leads to a new map at 0, which then takes the whole
    // remainder: {50, 50} with a total of 120 becomes {50, 50, 20}.
    if (_LevelCountPerMap.empty() || _LevelCountPerMap.back() >= kFullMap) _LevelCountPerMap.push_back(0);
    _LevelCountPerMap.back() += added;
}

void ValMinMax::Bind(Binder& bind) {
    bind.Field("_min", _min);
    bind.Field("_max", _max);
}

void BatSprCfg::Bind(Binder& bind) {
    bind.Field("_color", _color);
    bind.Field("_sprBase", _sprBase);
    bind.Field("_sprList", _sprList);
}

void SkillManDatas::Bind(Binder& bind) {
    bind.Field("Data_G", Data_G);
    bind.Field("Data_R", Data_R);
    bind.Field("Data_Y", Data_Y);
    bind.Field("Data_B", Data_B);
    bind.Field("Data_V", Data_V);
    bind.Field("Data_O", Data_O);
}

void PassDoorInfo::Bind(Binder& bind) {
    bind.Field("InPosOffset", InPosOffset);
    bind.Field("OutPosOffset", OutPosOffset);
    bind.Field("Out_Curve_Scale", Out_Curve_Scale);
}

void PassLineInfo::Bind(Binder& bind) {
    bind.Field("MoveOut_Curve_ScaleSpeed", MoveOut_Curve_ScaleSpeed);
    bind.Field("MoveIn_Curve_ScaleSpeed", MoveIn_Curve_ScaleSpeed);
}

void AdIconRect::Bind(Binder& bind) {
    bind.Field("x", x);
    bind.Field("y", y);
    bind.Field("width", width);
    bind.Field("height", height);
}

// `_playTimes` and `_menuClickTimes` have no key here, so the data file can't set them and they
// start at 0.
void Vals::Bind(Binder& bind) {
    bind.Field("_testForTemp", _testForTemp);
    bind.Field("_tempFloor", _tempFloor);
    bind.Field("_testForTamsi", _testForTamsi);
    bind.Field("_clearSave", _clearSave);
    bind.Field("_isDebug", _isDebug);
    bind.Field("_isTestMod", _isTestMod);
    bind.Field("_isAiMod", _isAiMod);
    bind.Field("ScreenShotStartLevel", ScreenShotStartLevel);
    bind.Field("_totalLevelCount", _totalLevelCount);
    bind.Field("_LevelCountPerMap", _LevelCountPerMap);
    bind.Field("_mapImgScale", _mapImgScale);
    bind.Field("_mapImgScaleRange", _mapImgScaleRange);
    bind.Field("_mapCloudPosCurve", _mapCloudPosCurve);
    bind.Field("_mapCloudBackRange", _mapCloudBackRange);
    bind.Field("_mapScrollSpeed", _mapScrollSpeed);
    bind.Field("_changeSceneAniScale", _changeSceneAniScale);
    bind.Field("_giftAdsLevel", _giftAdsLevel);
    bind.Field("_giftStartLevel", _giftStartLevel);
    bind.Field("_giftGoldLevel", _giftGoldLevel);
    bind.Field("_goldenPigLevel", _goldenPigLevel);
    bind.Field("_VIPStartLevel", _VIPStartLevel);
    bind.Field("_dailyBonusStartLevel", _dailyBonusStartLevel);
    bind.Field("_GoldChestStartLevel", _GoldChestStartLevel);
    bind.Field("_goldAdsStartLevel", _goldAdsStartLevel);
    bind.Field("_toolUnlockLevels", _toolUnlockLevels);
    bind.Field("haveActivity", haveActivity);
    bind.Field("haveActivityEnergy", haveActivityEnergy);
    bind.Field("goldenPigTotalAmount", goldenPigTotalAmount);
    bind.Field("goldenPigBuyAmount", goldenPigBuyAmount);
    bind.Field("coinNumPerStar", coinNumPerStar);
    bind.Field("_adsVideoAwardDelay", _adsVideoAwardDelay);
    bind.Field("_goldAdsDelayTimeInMin", _goldAdsDelayTimeInMin);
    bind.Field("_adVideoMax", _adVideoMax);
    bind.Field("_adIconRect", _adIconRect);
    bind.Field("_noAdsGo", _noAdsGo);
    bind.Field("_adsGiftPacks", _adsGiftPacks);
    bind.Field("_batSprCfg", _batSprCfg);
    bind.Field("_maxEndLightlingTime", _maxEndLightlingTime);
    bind.Field("_floatScoreColors", _floatScoreColors);
    bind.Field("_jumpTlScoreColor", _jumpTlScoreColor);
    bind.Field("_skillManData", _skillManData);
    bind.Field("passDoorInfo", passDoorInfo);
    bind.Field("passLineInfo", passLineInfo);
    bind.Field("StoneMakeSpeed", StoneMakeSpeed);
}

void AdsGiftPack::Bind(Binder& bind) {
    bind.Field("level", level);
    bind.Field("hammer", hammer);
    bind.Field("hand", hand);
    bind.Field("rocket", rocket);
    bind.Field("mirror", mirror);
    bind.Field("hat", hat);
    bind.Field("gold", gold);
    bind.Field("unlimitedlife", unlimitedlife);
}

std::vector<int> AdsGiftPack::getGiftList() const {
    constexpr int kKinds = 7, kOffered = 3;
    // The position in this array is the number that callers get for a kind, so the order must stay
    // that of the flags.
    const std::array<bool, kKinds> set{hammer, hand, rocket, mirror, hat, gold, unlimitedlife};
    std::vector<int> kinds;
    for (int kind = 0; kind < kKinds; ++kind)
        if (set[kind]) kinds.push_back(kind);
    if (kinds.size() == 2 || kinds.size() == 3) return kinds;
    // With no flag, one flag or more than three, the flags are ignored and the list is refilled
    // with 0 to 6. Four random removals then leave three, still ascending because erasing keeps
    // the order.
    kinds.resize(kKinds);
    std::iota(kinds.begin(), kinds.end(), 0);
    while (kinds.size() > kOffered) kinds.erase(kinds.begin() + Random::Range(0, static_cast<int>(kinds.size())));
    return kinds;
}

}  // namespace quintaro
