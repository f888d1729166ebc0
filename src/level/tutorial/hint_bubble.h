#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace quintaro {

/// A hint with an arrow that fades in, stays two seconds and leaves by itself (template "LevelRes/Tutorial/UseGuide").
class UseGuideManager : public Component {
public:
    /// Without a text the template's stays.
    void initGuide(bool isArrowLeft, std::optional<std::string> text = {});
    void GuideOver();

    void Start() override;
};

}  // namespace quintaro
