#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/levels/board_codes.h"
#include "engine/scene/component.h"

namespace quintaro {

/// A range of numbers, both ends included.
struct ValMinMax {
    float _min = 0;
    float _max = 1;

    float RandVal() const;
    int RandValI() const;
    float Dis() const { return _max - _min; }
    void Bind(Binder& bind);
};

/// The pictures of the square-match flier of one colour.
struct BatSprCfg {
    M_ItemColor _color{};
    Picture _sprBase;
    /// When it carries a blast: row, column, cross.
    std::vector<Picture> _sprList;

    void Bind(Binder& bind);
};

/// The skeleton paths of the six characters.
struct SkillManDatas {
    std::string Data_G, Data_R, Data_Y, Data_B, Data_V, Data_O;

    void Bind(Binder& bind);
};

/// How a piece enters and leaves a portal.
struct PassDoorInfo {
    Vec3 InPosOffset{0, -60, 0};
    Vec3 OutPosOffset{0, 70, 0};
    Curve Out_Curve_Scale;

    void Bind(Binder& bind);
};

/// How a piece shrinks at a conveyor's end and grows at its start.
struct PassLineInfo {
    Curve MoveOut_Curve_ScaleSpeed;
    Curve MoveIn_Curve_ScaleSpeed;

    void Bind(Binder& bind);
};

/// Where the native advert icon sits on the screen.
struct AdIconRect {
    float x = 0, y = 0, width = 0, height = 0;

    void Bind(Binder& bind);
};

/// Which gifts a video gift may offer from a level on.
struct AdsGiftPack {
    int level = 0;
    bool hammer = false, hand = false, rocket = false, mirror = false, hat = false, gold = false, unlimitedlife = false;

    void Bind(Binder& bind);
    /// The kinds set, in the order of the flags (0 `hammer` to 6 `unlimitedlife`), when two or three are; otherwise
    /// three of all seven at random, in ascending order.
    std::vector<int> getGiftList() const;
};

/// The game's tuning values, read once a run from "LevelRes/Vals".
struct Vals {
    /// Throws "no Vals pfb" when the file is missing.
    static Vals& Inst();
    void Bind(Binder& bind);

    /// Throws for a colour without pictures.
    const BatSprCfg& getBatSprCfg(M_ItemColor colour) const;
    void SetTotalLevelCount(int count) { _totalLevelCount = count; }
    /// Fits `_LevelCountPerMap` to a total that a content update has raised.
    void AddLevelCountPerMap();

    // Developer switches.
    bool _testForTemp = false;
    Template _tempFloor;
    bool _testForTamsi = false;
    bool _clearSave = false;
    bool _isDebug = false;
    bool _isTestMod = false;
    bool _isAiMod = false;
    int ScreenShotStartLevel = 1;

    // The world map.
    int _totalLevelCount = 0;
    std::vector<int> _LevelCountPerMap;
    ValMinMax _mapImgScale{2, 0};
    ValMinMax _mapImgScaleRange{0, 2800};
    float _mapCloudPosCurve = 6;
    ValMinMax _mapCloudBackRange{512, 1024};
    float _mapScrollSpeed = 0;
    float _changeSceneAniScale = 0;

    // The levels at which features open.
    int _giftAdsLevel = 0;
    int _giftStartLevel = 0;
    int _giftGoldLevel = 0;
    int _goldenPigLevel = 0;
    int _VIPStartLevel = 0;
    int _dailyBonusStartLevel = 0;
    int _GoldChestStartLevel = 0;
    int _goldAdsStartLevel = 10;
    std::vector<int> _toolUnlockLevels;
    bool haveActivity = true;
    bool haveActivityEnergy = true;

    // The piggy bank.
    int goldenPigTotalAmount = 0;
    int goldenPigBuyAmount = 0;
    int coinNumPerStar = 0;

    // Adverts.
    float _adsVideoAwardDelay = 0;
    int _goldAdsDelayTimeInMin = 0;
    int _adVideoMax = 5;
    AdIconRect _adIconRect;
    std::vector<AdsGiftPack> _adsGiftPacks;
    Template _noAdsGo;

    // The board.
    std::vector<BatSprCfg> _batSprCfg;
    float _maxEndLightlingTime = 1;
    std::vector<Colour> _floatScoreColors;
    Colour _jumpTlScoreColor{};
    SkillManDatas _skillManData;
    PassDoorInfo passDoorInfo;
    PassLineInfo passLineInfo;
    float StoneMakeSpeed = 0.2f;

    /// Level ends and menu presses since the last interstitial advert.
    int _playTimes = 0;
    int _menuClickTimes = 0;
};

}  // namespace quintaro
