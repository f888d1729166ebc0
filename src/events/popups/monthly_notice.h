#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The notice that a new calendar month has begun: a light flies up and opens into the calendar's icon with the
/// month's name; a tap sends it to the calendar button of the top bar, and the arrival chain goes on.
class MonthlyRefreshItem : public Component {
public:
    /// Opens it when it is due on this arrival, and answers whether it did.
    static bool OpenIfDue();

    void Bind(Binder& bind) override;
    void Start() override;
    void CloseMonthlyNotice();

private:
    Routine Show();
    Routine Leave();

    Ref<Object> m_TextGo, m_Icon, m_MarkIcon, m_flyEffect, m_loopEffect;
    Ref<Text> m_Text1;
    bool m_canClick = false;
};

}  // namespace quintaro
