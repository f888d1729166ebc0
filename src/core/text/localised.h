#pragma once

#include <optional>

#include "core/text/language_type.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The base of components that adjust their object to the language: when they are first enabled, at every switch, and
/// when they are enabled again after missing one.
class Localised : public Component {
public:
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Apply(LanguageType language) = 0;

private:
    std::optional<LanguageType> _currentLgType;
};

}  // namespace quintaro
