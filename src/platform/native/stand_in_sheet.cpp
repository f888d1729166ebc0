#include "platform/native/stand_in_sheet.h"

#include "engine/base/time.h"
#include "engine/motion/delay.h"
#include "engine/motion/ease.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace quintaro {
namespace {

constexpr float kSlideSeconds = 0.3f;
/// Beyond the bottom of the view, so that the sheet's shadow is out of sight too.
constexpr float kBelowTheView = 80;

}  // namespace

REGISTER_COMPONENT(StandInSheet);

void StandInSheet::Bind(Binder& bind) {
    bind.Field("panel", panel_);
    bind.Field("curtain", curtain_);
    bind.Field("price", price_);
    bind.Field("progress", progress_);
    bind.Field("videoSeconds", videoSeconds_);
    bind.Action("accept", &StandInSheet::Accept);
    bind.Action("refuse", &StandInSheet::Refuse);
}

void StandInSheet::Awake() {
    KeepAcrossScenes(object());
    Input::SetModal(object());
    Place(0);
}

void StandInSheet::Update() {
    age_ += Time::kStep;
    const float shown = Clamp01(closedAt_ ? 1 - (age_ - *closedAt_) / kSlideSeconds : age_ / kSlideSeconds);
    Place(shown);
    if (closedAt_) {
        if (shown == 0) Destroy(object());
        return;
    }

    if (Input::ModalBackPressed()) return Refuse();
    if (!progress_) return;
    progress_->fillAmount = Clamp01(age_ / videoSeconds_);
    if (age_ >= videoSeconds_) Accept();
}

void StandInSheet::Place(float shown) {
    // A sheet that faded would let the popup under it show through, its words mixed with the sheet's.
    curtain_->alpha = shown;
    const float away = (Screen::ViewSize().y + panel_->size().y) / 2 + kBelowTheView;
    panel_->SetAnchoredPosition({0, (Evaluate(Ease::OutCubic, shown) - 1) * away});
}

void StandInSheet::ShowPrice(const std::string& price) {
    price_->SetText(price);
}

void StandInSheet::Close(bool accepted) {
    if (closedAt_) return;
    closedAt_ = age_;
    delayCallFrames(LastingOwner(), 0, [answer = decided, accepted] {
        if (answer) answer(accepted);
    });
}

}  // namespace quintaro
