#pragma once

#include <set>

#include "core/island/wish_list.h"
#include "core/skins/skin_types.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "island/panels/float_canvas.h"
#include "island/panels/main_ui_root.h"

namespace quintaro {

/// The wish button of the island's bar. Its badges: how many wishes are complete, and that a new wish has come; they
/// follow the wish list's progress also while build mode hides the bar. While the list waits for the next wish's
/// level, a plate under it names that level.
/// Fields: "mdefultIcon", "mselectIcon", "mFlagObj", "mFlagText", "mNewFlagObj", "mNextLevelObj", "mNextLevelText".
class WishListBtt final : public Component, public IMainUISelectBtn {
public:
    static inline Ref<WishListBtt> instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    void RefreshDatas(bool isInit, bool isShowNew);
    void AddCompelteID(const WishListObjects& row, bool tip);
    void DisableNumberFlag();
    void Click();
    void Select() override;
    void CancelSelect() override;

    Ref<Object> mdefultIcon, mselectIcon, mFlagObj, mNewFlagObj, mNextLevelObj;
    Ref<Text> mFlagText, mNextLevelText;
    std::set<int> mCompelteID;
};

/// The wish panel: the current wish's target and bar, its reward, and the theme's picture. Opening it on a
/// complete wish grants the reward and plays the wish flying away while the next comes in; after the last the
/// panel shows that every wish came true. Fields: see `Bind`.
class WishListManager final : public AFloatCanvas {
public:
    static inline Ref<WishListManager> instance;
    static Ref<WishListManager> Get();

    void Bind(Binder& bind) override;
    void Awake() override;

    void Show(Ref<WishListBtt> button);
    void Hide() override;
    /// The close button and the back key: the wish button gives up its selection, which hides the panel.
    void Close();
    void OnEscKey() override;
    void Init();
    void SetWishListInfo(const WishListObjects& row);
    void SetTargetInfo(const WishListObjects& row);
    void SetRewardInfo(const WishListObjects& row);
    /// Whether a theme is shown; otherwise the all-done picture.
    bool SetExampleBackGround(const WishListObjects* row);
    void CompleteLook();
    /// Between a wish that came true and the next, whose level has not been reached: the theme of the wish to come,
    /// and the level that brings it.
    void WaitingLook();
    /// A tap on the offer of a wish to buy: the shop of its item opens, and a purchase there meets the wish at once.
    void BuyWishedItem();
    /// The progress of the current theme wish, for the top bar.
    static int GetTargetProgressCurrentCount();
    static int GetTargetProgressTotalCount();

    Ref<Image> TargetIcon, TargetProgress, RewardIcon, ExampleBackGround, RewardBubbleImage;
    Ref<Text> TargetDescriptionText, TargetCountText, RewardCountText, CompleteText, mEmptyText, mNextWishText;
    Ref<Object> RewardBubble, RewardIconAndCount, ProgressEffect, ProgressEndImage, BoomTransform, Fish;
    /// Beside a wish to buy that has not come true: the item's price in coins, a button to its shop.
    Ref<Object> BuyOffer;
    Ref<Text> BuyOfferPrice;
    /// The track the bar fills, which goes and comes with it.
    Ref<Object> TargetProgressBack;
    /// Where the gauge's end picture goes, as `CompleteEndImage`, once every wish came true.
    Ref<Object> CompleteEndPlace;
    /// The control points of the curve along which the marker rides the gauge.
    Ref<Object> BezierPoint0, BezierPoint1, BezierPoint2;
    Curve RewardBubbleAppearCurve{Ease::OutBack}, NormalTargetIconCurve{Ease::OutBack},
        RewardBubbleDisableCurve{Ease::OutBack}, EndImageApearCurve{Ease::OutBack},
        RewardIconAndCountScaleCurve{Ease::OutQuad}, RewardIconAndCountRoationCurve{Ease::InOutSine},
        RewardIconAndCountMoveCurve{Ease::OutQuad}, RewardIconPathCurve{Ease::InQuad};
    Picture BuildingIcon, CompleteExample, CompleteEndImage;
    std::vector<Picture> DaoExample;
    /// The theme's character, who stands in the picture and greets the wish.
    Ref<Skeleton> SkillMan;
    /// Sparkles about the waiting reward, and about it while it is held up; the big and small ones for ground and road.
    Ref<Particles> RewardIconLoopEffect, RewardIconFrameEffect, RewardIconFrameEffect_big, RewardIconFrameEffect_small;
    /// The trails behind the flying reward.
    Ref<Object> WinFly, WinFly_big, WinFly_small;
    RoleType roleType = RoleType::RoleRed;

private:
    void PlaceMarker(WishProgress progress);
    /// The marker's places for a wish of `total`: one for each count from 0 to `total`, on the curve.
    void MakeMarkerPath(int total);
    /// Shows the offer while the wish is one to buy an item and has not come true.
    void ShowBuyOffer(const WishListObjects* row);
    /// The parts of a wish in progress, which the finished list hides.
    void ShowWishParts(bool shown);
    /// The picture at the gauge's end pops up.
    void GrowEndImage();
    Routine CompleteAnimationPlay();
    Routine Sway();
    /// The character of the theme at `index` steps in, in its colour and the skin its role wears.
    void ShowSkillMan(int index);

    /// After a reward has been granted: the top bar moves on, and the reward flies away while the next wish comes.
    void StartCompletion();
    /// The reward and its bubble's picture vanish as the reward is granted, and come back for the next one.
    void HideRewardForCompletion();
    void ShowRewardAgain(float seconds);
    /// The target's count and icon flatten and grow back.
    void RegrowTarget();
    /// The frame effect and the trail of the reward last shown, by its kind.
    void ChooseRewardEffects(const std::string& reward);

    std::vector<Vec3> Positionyy;
    Ref<Particles> frameEffect_;
    Ref<Object> winFly_;

    Ref<WishListBtt> mWLBtt;
    RoutineHandle sway_, completion_;
    Vec3 rewardRest_{}, endImageRest_{};
    Picture endImage_;
    float forward2 = 1;
};

/// The bar's fill for `cur` of `total`: a quarter-circle track from 0.195 to 0.806.
float WishBarFill(WishProgress progress);

}  // namespace quintaro
