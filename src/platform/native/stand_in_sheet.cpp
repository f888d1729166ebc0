#include "platform/native/stand_in_sheet.h"

#include "engine/base/time.h"
#include "engine/motion/delay.h"
#include "engine/motion/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace quintaro {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideDistance = 300;

}  // namespace

REGISTER_COMPONENT(StandInSheet);

void StandInSheet::Bind(Binder& bind) {
    bind.Field("panel", panel_);
    bind.Field("price", price_);
    bind.Field("progress", progress_);
    bind.Field("videoSeconds", videoSeconds_);
    bind.Action("accept", &StandInSheet::Accept);
    bind.Action("refuse", &StandInSheet::Refuse);
}

void StandInSheet::Awake() {
    KeepAcrossScenes(object());
    Input::SetModal(object());
    object()->alpha = 0;
}

void StandInSheet::Update() {
    age_ += Time::kStep;
    const float shown = Clamp01(closedAt_ ? 1 - (age_ - *closedAt_) / kSlideSeconds : age_ / kSlideSeconds);
    object()->alpha = shown;
    panel_->SetAnchoredPosition({0, (Evaluate(Ease::OutCubic, shown) - 1) * kSlideDistance});
    if (closedAt_) {
        if (shown == 0) Destroy(object());
        return;
    }

    if (Input::ModalBackPressed()) return Refuse();
    if (!progress_) return;
    progress_->fillAmount = Clamp01(age_ / videoSeconds_);
    if (age_ >= videoSeconds_) Accept();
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
