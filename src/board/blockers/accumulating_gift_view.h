#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

/// One accumulating gift: a jar that shows its number, and fills up as the number grows.
class AccSantaGift : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

    /// A hit on its own cell (`is_self`) or a match beside it. Only the first of a frame counts.
    void ClearBlock(bool is_self);
    int value() const { return m_acc_value; }

private:
    void Acc();
    void Collect();
    void PlayThenIdle(std::string_view clip);
    void OnEvent(const std::string& event);
    void UpdateAppearState();
    int CalcAppearLevel(int value) const;

    int m_acc_step = 1;
    int m_acc_value = 1;
    /// Whether the direct hit pays and the match beside it raises, or the other way round.
    bool m_multi_collect_mode = true;
    Ref<Skeleton> m_animation;
    Ref<Text> m_acc_text;
    /// By look: the number below which it is shown, and the outline of the text.
    std::vector<int> _appear_level_exp;
    std::vector<Colour> _acc_level_edge_color;

    int m_appear_level = 0;
    bool m_playing_collect_anim = false;
    int64_t changedFrame_ = -1;
};

}  // namespace quintaro
