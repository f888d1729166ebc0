#include "board/effects/effect_curves.h"

#include <algorithm>
#include <array>

#include "engine/base/math.h"

namespace quintaro {

namespace curves {

const Curve Curve_Shine_ItemSwap{"0:0 0.5:1 1:0"};
const Curve Curve_Shine_MultyItemLoop{"0:0 0.4:0.6 1:0"};
const Curve Curve_Shine_CollectItem{"0:0 0.25:0.7 1:0"};
const Curve Curve_MultyItemLoop_Scale{"0:0 0.15:0.35 0.4:-0.55 0.62:0.2 0.82:-0.15 1:0"};
const Curve Curve_MultyItemLoop_Rotation{"0:0 0.25:1 0.5:-1 0.75:0.5 1:0"};
const Curve Curve_CompressedMove_Scale{"0:0 0.4:1 1:0"};
const Curve Curve_HenFly_Scale{"0:0 0.5:1.6 1:0"};
const Curve Curve_Chemical_Fly_Rotate{"0:0 0.35:1 0.7:-0.5 1:0"};

const Curve Curve_Shine_ItemDead{Ease::OutQuad};
const Curve Curve_ItemDead_Scale{Ease::InBack};
const Curve Curve_Converge_Normal_Move{Ease::InOutSine};
const Curve Curve_Converge_NewItem_Scale_1{Ease::OutBack};
// Fliers swell at take-off, shrink to the size of the goal's icon, and land before the last rise.
const Curve Curve_CollectScale{"0:0 0.2:0.6 0.84:-0.4 1:1"};
const Curve m_CocllectNewCurves{"0:0 0.2:0.17 0.42:0.24 1:1~InQuad"};
const Curve m_CocllectNewCurvesScale{Ease::InQuad};
const Curve Curve_Pudding_Move{Ease::InOutCubic};
const Curve Curve_Pudding_Scale{"0:0 0.3:0.5 0.84:-0.1 1:1"};
const Curve Curve_CocoFlower_Move{Ease::InOutSine};
const Curve Curve_Chemical_Fly_Move{"0:0 0.35:0.45 0.6:0.6 1:1~InQuad"};
const Curve Curve_Chemical_Fly_Scale{"0:0 0.45:1.7 1:1"};
const Curve m_DougnutCurve{Ease::InCubic};

const Curve& CollectCurveOfRow(float row) {
    // The dip is a larger share of a short path, so higher rows cover more of it early.
    static const std::array<Curve, 9> kByRow{
        Curve{"0:0 0.4:0.09 1:1~InQuad"}, Curve{"0:0 0.4:0.10 1:1~InQuad"}, Curve{"0:0 0.4:0.11 1:1~InQuad"},
        Curve{"0:0 0.4:0.12 1:1~InQuad"}, Curve{"0:0 0.4:0.13 1:1~InQuad"}, Curve{"0:0 0.4:0.15 1:1~InQuad"},
        Curve{"0:0 0.4:0.17 1:1~InQuad"}, Curve{"0:0 0.4:0.20 1:1~InQuad"}, Curve{"0:0 0.4:0.24 1:1~InQuad"}};
    return kByRow[std::clamp(RoundToInt(row), 0, 8)];
}

}  // namespace curves

}  // namespace quintaro
