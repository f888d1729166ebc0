/*
 * Registers the win-streak events' question, whose behaviour comes from `ActivityTips`.
 */
#include "events/kinds/energy_tips.h"

#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityEnergyTips);

}  // namespace quintaro
