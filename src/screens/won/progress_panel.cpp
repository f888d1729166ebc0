/*
 * Collects what a win brings to the events and the golden pig and, if there is anything, shows it
 * in a panel that removes itself and then continues with the caller's action. The rows are worked
 * out before the panel is created, so an empty list costs nothing on screen and leaves the action
 * to the caller.
 */
#include "screens/won/progress_panel.h"

#include "core/events/level_events.h"
#include "core/save/game_data.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "screens/won/win_record.h"
#include "shell/progress_rows.h"
#include "toolkit/screen_basics.h"
#include "toolkit/tween/tween_component.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr float kNextLineHeight = 380;
constexpr float kSoundDelay = 0.3f;
constexpr float kShowSeconds = 2;
constexpr float kLeaveSeconds = 0.3f;

/// The ladders' lines, then the golden pig, then the collections.
ProgressRows Gains() {
    std::vector<EventLine> lines;
    LevelEvents().gainLines(lines);
    ProgressRows rows;
    for (const EventLine& line : lines) {
        if (line.isLadder) rows.Add(line.icon, line.text);
    }
    // Only previews the pig: with 40 coins, 2 stars at 5 coins each and a total of 100 it reads
    // 50/100. After RecordWin the gain would already be in the stored count.
    if (const int stars = GoldenPigGain(); stars > 0) {
        const Vals& vals = Vals::Inst();
        rows.Add("pig",
                 fmt::format("{}/{}", GetGoldenPigCoinNum() + stars * vals.coinNumPerStar, vals.goldenPigTotalAmount));
    }
    for (const EventLine& line : lines) {
        if (!line.isLadder) rows.Add(line.icon, line.text);
    }
    return rows;
}

}  // namespace

bool Victory_Level::IsShow(Callback action) {
    RefreshTasks();
    const ProgressRows rows = Gains();
    if (rows.empty()) return false;
    const auto panel = Instantiate(Template("LevelRes/Screens/Victory_Level"))->Get<Victory_Level>();
    // The background is sized for one line, so three lines add 760.
    panel->_bgRect->sizeDelta.y += kNextLineHeight * (rows.lines() - 1);
    rows.LayOut(panel->loseItemsGo);
    panel->StartRoutine(panel->Show(std::move(action)));
    return true;
}

void Victory_Level::Bind(Binder& bind) {
    bind.Field("_out", _out);
    bind.Field("_bgRect", _bgRect);
    bind.Field("loseItemsGo", loseItemsGo);
}

// The sound plays at 0.3 seconds, the exit tweens start at 2, and the action runs at 2.3, after
// the panel has been destroyed.
Routine Victory_Level::Show(Callback action) {
    co_await Seconds(kSoundDelay);
    LevelSounds::PlayAudio(M_AudioName::VictoryCollectionsShow);
    co_await Seconds(kShowSeconds - kSoundDelay);
    for (const Ref<TweenComponent> tween : _out) tween->replay();
    co_await Seconds(kLeaveSeconds);
    Destroy(object());
    action();
}

REGISTER_COMPONENT(Victory_Level);

}  // namespace quintaro
