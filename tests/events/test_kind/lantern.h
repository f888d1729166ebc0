#pragma once

#include "core/events/activity_types.h"
#include "core/save/saved_key.h"
#include "events/popups/activity_popup_base.h"

/// A kind that only the tests know: the lanterns, lit one by each won level while the kind runs, whose pack pays once
/// as many are lit as its first step asks. It is registered like the game's own kinds and reaches the game only
/// through their hooks; without its row in the configuration it never runs.
namespace quintaro::Lanterns {

inline constexpr char kName[] = "Lantern";
inline constexpr char kPopup[] = "LevelRes/Events/LanternPopup";

namespace keys {
inline constexpr SavedInt StartDay{"LanternStartDay"};
inline constexpr SavedInt Lit{"LanternLit"};
inline constexpr SavedFlag Paid{"LanternPaid"};
}  // namespace keys

ActivityName Kind();
int SecondsLeft();
/// The lanterns that the first step asks for.
int Needed();

/// The kind's popup: the lanterns lit, and the claim of its pack once enough are.
class LanternPopup : public ActivityPopupBase {
public:
    void Bind(Binder& bind) override;
    void InitPopupBase() override;

private:
    void Close();
    void Claim();
    Routine Claiming();

    Ref<Text> count_;
    Ref<Object> claim_;
    bool claiming_ = false;
    bool closing_ = false;
};

}  // namespace quintaro::Lanterns
