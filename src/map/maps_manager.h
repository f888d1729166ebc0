#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class ArrivalChain;
class LevelReveal;
class MapPanels;
class Map_BtnLevel;

/// The controller of the home scene: it sets the scene up, starts the arrival chain and leads into levels.
class MapsManager : public Component {
public:
    static inline Ref<MapsManager> _inst;

    MapsManager();
    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    void OnBtnLevelClick(const Map_BtnLevel& button);
    void OpenNextLevelPopup(int level);
    /// Offers the furthest level, unless the arrival's click lock holds.
    void OnEnterLvClick();

    /// Shows the hand that points at the build button for a while, once the first house stands.
    void UseGuideHands();
    void UpdateHeadFrameImage();
    /// The curtain's load when the map asks for itself anew.
    static void LoadNewScene();

    MapPanels& panels;
    ArrivalChain& arrival;
    LevelReveal& reveal;

private:
    void ShowHands();
    void HideHands();
    void glbScaleAni(float from, float to, float seconds);

    Ref<Object> _glbScaleTrans;
    Ref<Skeleton> mHandSpine;
    Ref<Image> headFrameBig;
    Ref<Image> headFrameSmall;
    /// Big and small, ordinary and then VIP.
    std::array<Picture, 4> headFrameSprite;
    Ref<Component> startPopup_;
};

}  // namespace quintaro
