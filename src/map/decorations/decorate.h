#pragma once

#include "engine/scene/component.h"

namespace quintaro {

enum class DecorateState { AlreadyComplete, NotOpen, Current };
enum class DecorateAlignment { LeftAlignment, RightAlignment, Enlarge, Smaller, Normal };

/// One step in a row of decorations to be earned: it shows how far it is, and makes room for the chosen one.
class Decorate final : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

    void UpdateState(DecorateState state, DecorateAlignment alignment);
    void Align(DecorateAlignment alignment);
    void ShowEffect();
    void ShowBlastEffect();
    void PlayLoopAnim();
    void StopLoopAnim();

private:
    Ref<Object> OkImage;
    Ref<Object> alreadyOpen;
    Ref<Object> notOpen;
    Ref<Object> frame;
    Ref<Animation> bowImageAnim;
    Ref<Object> unlockEffect;
    Ref<Object> blastEffect;
    Vec3 initialPos;
};

}  // namespace quintaro
