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
    /// Whether the island's first guide runs on this arrival. At level 2 it runs once even when the house stands.
    static bool NeedShowFirstDialog();
    /// The island guide has ended: the arrival chain starts.
    void ShowFirstDialogEnd();

    /// What the island hangs on the arrival: its guide and its notice of island money turned into coins. Each is
    /// called with the arrival chain waiting; the guide calls `ShowFirstDialogEnd` when it is over.
    struct IslandIntro {
        Owner owner;
        Callback guide;
        Callback compensation;
        /// The island money of an old save, which the notice turns into coins.
        std::function<int()> money;
    };
    static void SetIslandIntro(IslandIntro intro);
    void UpdateHeadFrameImage();
    /// Where the current level's button draws through its beacon's beat, in the world as the map stands once the zoom
    /// of its opening or leaving is over; nothing when the button is not on the map. What the map's own parts over it
    /// keep clear of.
    std::vector<Rect> CurrentLevelReach() const;
    /// The curtain's load when the map asks for itself anew.
    static void LoadNewScene();

    /// A once-more pack is open.
    bool bIsInAdsPackGift = false;

    MapPanels& panels;
    ArrivalChain& arrival;
    LevelReveal& reveal;

private:
    /// The map's three ways to open: the guide, the arrival chain, or the notice of island money.
    void Open();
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
