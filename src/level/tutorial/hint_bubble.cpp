/*
 * Runs the hint on a timer: Start sets it up and two seconds later calls GuideOver, which fades it
 * and removes the object.
 */
#include "level/tutorial/hint_bubble.h"

#include "engine/engine.h"
#include "toolkit/fades.h"

namespace quintaro {
namespace {

const Vec2 kArrowPosLeft{-116, -124};
constexpr float kArrowRotLeft = 18;
constexpr float kFadeSeconds = 1;
constexpr float kShownSeconds = 2;
constexpr float kLeaveSeconds = 0.6f;

}  // namespace

REGISTER_COMPONENT(UseGuideManager);

void UseGuideManager::Start() {
    initGuide(true);
    // The two seconds include the fade-in of one second, so the hint stands at full strength for
    // about one.
    delayCall(this, kShownSeconds, [this] { GuideOver(); });
}

void UseGuideManager::initGuide(bool isArrowLeft, std::optional<std::string> text) {
    if (isArrowLeft) {
        object()->Child("Arrow")->SetAnchoredPosition(kArrowPosLeft);
        object()->Child("Arrow")->SetAngle(kArrowRotLeft);
    }
    if (text) object()->Get<Text>("Text")->SetText(std::move(*text));
    // The fade in starts from the current alpha, so it is zeroed first.
    object()->alpha = 0;
    MyGlidexAdd::FadeTo(object(), 1, kFadeSeconds);
}

void UseGuideManager::GuideOver() {
    MyGlidexAdd::FadeTo(object(), 0, kFadeSeconds);
    DestroyAfter(object(), kLeaveSeconds);
}

}  // namespace quintaro
