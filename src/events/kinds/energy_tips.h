#pragma once

#include "events/popups/activity_popup_base.h"

namespace quintaro {

/// The yes-or-no question of the win-streak events, put in front of their popups: it answers as every event's question
/// does, yes running the callback that the popup gives it.
class ActivityEnergyTips final : public ActivityTips {};

}  // namespace quintaro
