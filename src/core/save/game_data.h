#pragma once

/// All of `M_GameData`, the saved player state, for files that use several of its topics. Every accessor reads or
/// writes the store at once. A value that is read as `X()` is written with `SetX(value)`.

#include "core/save/adverts.h"
#include "core/save/boosters.h"
#include "core/save/calendar.h"
#include "core/save/chapters.h"
#include "core/save/coins.h"
#include "core/save/collection_events.h"
#include "core/save/daily_rewards.h"
#include "core/save/identity.h"
#include "core/save/lives.h"
#include "core/save/monthly_events.h"
#include "core/save/offers.h"
#include "core/save/prices.h"
#include "core/save/progress.h"
#include "core/save/reward_pack.h"
#include "core/save/run_state.h"
#include "core/save/settings.h"
#include "core/save/side_events.h"
#include "core/save/signals.h"
#include "core/save/skins.h"
#include "core/save/solo_event.h"
#include "core/save/vip.h"
#include "core/save/win_streak.h"
