/*
 * Scales its object down when the view is less tall than the layout, at the start and after each
 * resize, and never above 1.
 */
#include "level/hud/view_fit.h"

#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(ViewFit);

float ViewFitScale() {
    return std::min(1.0f, Screen::ViewSize().y / kLayoutSize.y);
}

void ViewFit::Start() {
    const auto fit = [this] { object()->SetScale(ViewFitScale()); };
    OnViewResized().Connect(this, fit);
    fit();
}

}  // namespace quintaro
