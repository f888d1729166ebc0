#pragma once

/// All of `M_Functions` and `Common_Expand`, for files that use several of their topics.

#include "core/sound/audio_names.h"
#include "core/tuning/score_colours.h"
#include "core/util/analytics_names.h"
#include "core/util/chance.h"
#include "core/util/clip_names.h"
#include "core/util/constants.h"
#include "core/util/formatting.h"
#include "core/util/level_facts.h"
#include "core/util/loading_tips.h"
#include "core/util/scene_helpers.h"
#include "core/util/time_locks.h"
#include "core/util/wall_clock.h"
