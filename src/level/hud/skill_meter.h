#pragma once

#include <optional>

#include "core/levels/level_records.h"
#include "level/hud/head_up_display.h"

namespace quintaro {

/// The charge of the level skill, and the bar under the character that shows it.
class SkillMeter : public Topic<UIHeadManager> {
public:
    using Topic::Topic;

    /// Shows `skill`, and `other` as the one in reserve. A skill that returns from reserve has kept its charge.
    void SetCollegeSkill(const M_CollegeSkill& skill, std::optional<M_CollegeSkill> other);

    /// The charge never exceeds the need.
    void AddCollegeCollection(int count);
    void SetCollegeCollectionFull() { AddCollegeCollection(needs_); }
    /// Spends a full charge.
    void LaunchSkill();
    bool isSkillReady() const { return have_ >= needs_; }

    int have() const { return have_; }
    /// The skill's need less what the character's skin takes off, and at least 1.
    int needs() const { return needs_; }
    float fill() const { return static_cast<float>(have_) / static_cast<float>(needs_); }

    /// Dims the scenery for a launch, and lights it again.
    void StartLaunchSkill();
    void EndLaunchSkill();

    void Bind(Binder& bind) override;

private:
    void RefreshCollections();
    void FadeShadow(float alpha, float seconds);

    Ref<Object> meter_;
    Ref<Text> Text_CollectCount;
    Ref<Image> Image_CollectFill;
    Ref<Image> Image_CollectOrig;
    Ref<Image> m_Image_SkillType;
    Ref<Image> m_Image_SkillType_N;
    Ref<Image> skillShadowImage;

    std::optional<M_CollegeSkillIndex> m_ActiveSkill;
    int needs_ = 12;
    int have_ = 0;
    int reserveCharge_ = 0;
};

}  // namespace quintaro
