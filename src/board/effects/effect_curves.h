#pragma once

#include "engine/motion/curve.h"

namespace quintaro {

/// The eases of the board's motions. "There and back" curves end at 0, so that a tween they drive
/// leaves its property as it found it; all others run from 0 to exactly 1.
namespace curves {

// There and back.
extern const Curve Curve_Shine_ItemSwap;
extern const Curve Curve_Shine_MultyItemLoop;
extern const Curve Curve_Shine_CollectItem;
extern const Curve Curve_MultyItemLoop_Scale;
extern const Curve Curve_MultyItemLoop_Rotation;
extern const Curve Curve_CompressedMove_Scale;
extern const Curve Curve_HenFly_Scale;
extern const Curve Curve_Chemical_Fly_Rotate;

// From 0 to 1.
extern const Curve Curve_Shine_ItemDead;
extern const Curve Curve_ItemDead_Scale;
extern const Curve Curve_Converge_Normal_Move;
extern const Curve Curve_Converge_NewItem_Scale_1;
extern const Curve Curve_CollectScale;
extern const Curve m_CocllectNewCurves;
extern const Curve m_CocllectNewCurvesScale;
extern const Curve Curve_Pudding_Move;
extern const Curve Curve_Pudding_Scale;
extern const Curve Curve_CocoFlower_Move;
extern const Curve Curve_Chemical_Fly_Move;
extern const Curve Curve_Chemical_Fly_Scale;
extern const Curve m_DougnutCurve;

/// The ease of a goal flight that leaves `row`; rows off the board count as the nearest one.
const Curve& CollectCurveOfRow(float row);

}  // namespace curves

}  // namespace quintaro
