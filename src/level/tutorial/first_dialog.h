#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The few pages with which the red character introduces the map, or the monthly calendar.
class GuideManager_FirstDialog : public Component {
public:
    static Ref<GuideManager_FirstDialog> Show(bool monthly, Callback closed);
};

}  // namespace quintaro
