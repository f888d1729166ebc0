#pragma once

#include <array>

#include "core/text/language_type.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The panel "LevelRes/LanguageCanvas", in which the player picks one of the nine languages.
class LanguageSwitchManager : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override;

private:
    void Select(LanguageType language);
    void RefreshBackgrounds();
    void OnCloseBtnClick();

    Ref<Object> m_Scaler;
    /// In the order of `LanguageType`.
    std::array<Ref<Toggle>, kLanguageCount> m_LanguageToggle;
    Picture m_kNormalBgSprite;
    Picture m_kSelectBgSprite;
    bool closing_ = false;
};

}  // namespace quintaro
