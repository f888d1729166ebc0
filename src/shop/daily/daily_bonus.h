#pragma once

#include <array>
#include <vector>

#include "engine/motion/curve.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "shop/daily/bonus_draw.h"

namespace quintaro {

/// The daily screen: the seven days of the cycle drop in as boxes, today's label is lit, and the screen hands today's
/// draw over to the claim popup. Opened once a day on arriving at the map.
class DailyBonus : public Component {
public:
    static constexpr int kDays = 7;
    static constexpr int kBoxSlots = 9;

    static void Open();

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

private:
    Routine BoxEntrance();
    void TodayEntrance();
    void Close();

    Template PopupBonus;
    Ref<Image> m_Curtain;
    Ref<Object> m_DownBg;
    Ref<Object> Lines;
    std::array<Ref<Image>, kBoxSlots> BonusIcons;
    std::array<Ref<Object>, kDays> Nomus;
    std::array<Ref<Text>, kDays> Days;
    /// By `BonusType`; the first is the closed box.
    std::vector<Picture> BoxIcons;
    Curve m_Curves, m_todayCurves;
    Ref<Object> VIPReward;
    /// The weights of `Gold` to `Tool_Mirror`.
    std::vector<float> Rates{1, 1, 1, 1, 0, 0};

    std::vector<BonusData> BonusDatas;
    int m_CurrentDay = 0;
    bool closing_ = false;
};

}  // namespace quintaro
