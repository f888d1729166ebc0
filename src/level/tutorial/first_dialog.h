#pragma once

#include <span>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The few pages with which the red character introduces the map, or the monthly calendar.
class GuideManager_FirstDialog : public Component {
public:
    static Ref<GuideManager_FirstDialog> Show(bool monthly, Callback closed);

    void Bind(Binder& bind) override;

private:
    void ShowPage();
    void ClickCloseBtn();

    Ref<Text> m_DailogText;
    Ref<Skeleton> _HeroAnim;
    std::span<const char* const> pages_;
    int m_ClickCount = 0;
    Callback closed_;
};

}  // namespace quintaro
