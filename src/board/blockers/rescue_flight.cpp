/*
 * Carries a rescued thing off the board in two stages: Toss throws it to a random spot near the
 * origin, and Fly shrinks it into its goal slot. LeapToGoal chains both for a bear, starting the
 * flight when the toss clip ends. It registers the bear first and unregisters it only after the
 * credit, so the level stays open in between.
 */
#include "board/blockers/rescue_flight.h"

#include "board/effects/flight.h"
#include "core/sound/level_sounds.h"
#include "core/tasks/task_manager.h"
#include "engine/engine.h"

namespace quintaro {

namespace {

constexpr int kTossReach = 100;
constexpr int kTossTilt = 10;
constexpr float kTossSeconds = 0.5f;
constexpr float kTiltSeconds = 0.7f;
constexpr float kFlightSeconds = 1;
constexpr float kScaleAtGoal = 0.4f;
constexpr int kLeapOrder = 260;

const Curve m_Curve_Move{Ease::InCubic};
// From scale 1 to 0.4, the -0.2 at a quarter of the flight gives 1 + 0.2 * 0.6 = 1.12, so the
// thing swells before it shrinks.
const Curve m_Curve_Scale{"0:0 0.25:-0.2 1:1"};

}  // namespace

float rescue::Toss(Ref<Object> thing, Skeleton& look, std::string_view clip) {
    const float pace = Random::Range(0.8f, 1.2f);
    look.Play(clip);
    look.timeScale = Random::Range(0.85f, 1.15f);

    RandomSource& looks = Random::Looks();
    const Vec3 spot{looks.Range(-kTossReach, kTossReach), looks.Range(-kTossReach, kTossReach), 0};
    tween::Move(thing, spot, pace * kTossSeconds).SetEase(Ease::OutCubic);
    tween::Rotate(thing, static_cast<float>(looks.Range(-kTossTilt, kTossTilt)), pace * kTiltSeconds)
        .SetEase(Ease::OutSine);
    // The tilt outlasts the move, 0.7 s against 0.5 s at pace 1, so its time covers both: 0.56 to
    // 0.84 s.
    return pace * kTiltSeconds;
}

void rescue::Fly(Ref<Object> thing, int slot, Callback onLanded) {
    tween::Scale(thing, kScaleAtGoal, kFlightSeconds).SetEase(m_Curve_Scale);
    tween::Move(thing, Vec3(Vec2(flight::SlotPosition(slot)), 0), kFlightSeconds)
        .SetEase(m_Curve_Move)
        .OnComplete(thing, [slot, onLanded = std::move(onLanded)] {
            // Credited before onLanded, which may destroy the thing and end its registration.
            flight::Credit(slot, 1, M_AudioName::SpecialItemDrop_End);
            onLanded();
        });
}

void rescue::LeapToGoal(Ref<Object> bear, Ref<Skeleton> look, const std::string& prefix, int slot) {
    flight::Register(bear);
    look->object()->SetOrder(kLeapOrder);
    Toss(bear, *look, prefix + "RC");
    // Current is the clip that Toss has just started, so this must follow it. The lambda keeps its
    // own copy of prefix, as the caller's string may be gone by then.
    look->Current()->onComplete.ConnectOnce(bear, [=](const TrackEntry&) {
        look->Play(prefix + "FEI", true);
        LF_TaskManager::GetInstance().AddData(LF_TaskDataType::Collect_Item_Key);
        tween::Rotate(bear, 0, kFlightSeconds).SetEase(Ease::InBack);
        Fly(bear, slot, [bear] {
            flight::Unregister(bear);
            Destroy(bear);
        });
    });
}

}  // namespace quintaro
