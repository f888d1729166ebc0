#pragma once

#include <array>

#include "core/save/boosters.h"
#include "engine/scene/component.h"

namespace quintaro {

class ToolManager;

/// The row of booster buttons under the board. It shows those the player has unlocked and prompts their use.
class BoosterBar : public Component {
public:
    static inline Ref<BoosterBar> Instance;

    /// The button of a kind, shown or not; none for the kinds without one.
    Ref<ToolManager> Button(M_Tool_Type kind) const;
    /// Where the rocket takes off.
    Vec3 RocketPosition() const;

    /// Call when the board has applied a booster: its button pays for it, and all return to rest.
    void TryUseTool(M_Tool_Type kind);
    /// Disarms the armed booster, if there is one, and lets play go on.
    void PutBack();
    /// Slides the buttons out of sight, or back; an armed one stays.
    void HideOrShow(bool isHide);
    /// Shows the saved counts again.
    void refreshTools();

    /// Prompts the player to use, buy or watch a video for a booster.
    void toolUseGuide(bool atLevelStart);
    /// Brings button 1 to 3 in for its tutorial, with a booster to try, and answers where it will stand.
    Vec2 SetGuideToolsInfo(int number);
    bool IsHaveFreeUseTool() const;
    bool HasButtons() const { return shown_ > 0; }

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static constexpr int kButtons = 3;

    void CheckTools();
    void Show(int index);
    void Rest();
    Ref<ToolManager> Armed() const;

    /// Hammer, rocket and hat.
    std::array<Ref<ToolManager>, kButtons> buttons_;
    /// The first so many of them are shown.
    int shown_ = 0;
};

}  // namespace quintaro
