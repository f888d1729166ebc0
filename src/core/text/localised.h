#pragma once

#include "core/text/language_type.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The base of components that adjust their object to the language: at their start, at every switch, and when they
/// are enabled again after missing one.
class Localised : public Component {
public:
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void Start() override;

protected:
    virtual void Apply(LanguageType language) = 0;

private:
    LanguageType _currentLgType = LanguageType::English;
};

}  // namespace quintaro
