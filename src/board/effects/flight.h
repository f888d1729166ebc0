#pragma once

#include <vector>

#include "core/effects/pool_type.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
enum class Collections;

/// What all flights from the board to a goal slot have in common. Slots count from 1; 0 is none.
namespace flight {

/// The first slot that collects `kind`.
int SlotOf(Collections kind);
/// Whether `slot` is a slot and still needs something.
bool StillWanted(int slot);
/// Where the icon of `slot` stands in the world.
Vec3 SlotPosition(int slot);
/// Adds `units` to `slot` and plays `sound`.
void Credit(int slot, int units, const char* sound = "CollectItem");

/// The row, fractional, at world height `y`.
float RowAt(float y);
/// How long a flight from `row` takes: the higher the row, the shorter.
float Duration(float row);
/// The random wait that keeps things cleared together from leaving together.
float TakeOffJitter();
/// A path that first sinks `dip` units below `start`, then swings up to `slot`.
std::vector<Vec3> GoalPath(Vec3 start, int slot, float dip = 160);
/// Tilts `flier` one way or the other and back within `seconds`.
void Spin(Ref<Object> flier, float seconds);
/// A sorting order above everything on the board, different for each flier.
int OrderAboveBoard();

/// How far a flier that would grow to `full` grows: less while very many fly at once.
float Growth(float full);

/// Keeps the level from ending while `flier` is under way.
void Register(Ref<Object> flier);
/// Takes `flier` off the board's `flyItems`; false when it was not listed.
bool Unregister(Ref<Object> flier);

/// Puts `piece` above the board and lists it in `flyItems`. A copy that was made for the flight stays among the other
/// pieces for a moment.
void LiftOff(Ref<ItemManager> piece, bool isNewCreate);

/// A pooled picture at `position`, drawn above the board.
Ref<Object> SpawnToken(PoolType kind, Vec2 position);

/// A pooled picture that stands in for a broken blocker on its way to the goal.
struct Token {
    Ref<Object> flier;
    int slot = 0;
    Ref<Object> trail{};  ///< Optional; travels along and lingers a little.
    float growth = 1.3f;
    float dip = 160;
    float jitter = 0.1f;  ///< The longest wait before take-off.
    const char* sound = "CollectItem";
    /// After a landing on the last move, the loss waits a little longer.
    bool delaysLoss = false;
    Callback onLanded{};
};

/// Flies `token` from where it is to its slot, credits one unit and returns it to the pool.
void Launch(Token token);

}  // namespace flight

}  // namespace quintaro
