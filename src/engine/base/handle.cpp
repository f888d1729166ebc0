/*
 * Gives each entity a slot and reuses that slot under a higher generation once the entity expires,
 * so old handles test false. The first entity gets index 1, generation 1; if it expires, the next
 * gets index 1, generation 2.
 */
#include "engine/base/handle.h"

#include <vector>

#include "engine/base/errors.h"
#include "engine/base/per_run.h"

namespace quintaro {
namespace {

detail::HandleSlot absentSlot{nullptr, 0};

/// Outlasts every run, so that a handle left over from an earlier one still tests false.
struct SlotTable {
    std::vector<detail::HandleSlot> slots{absentSlot};
    std::vector<uint32_t> vacant;
};

SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

struct RunOwner : Entity {};

}  // namespace

detail::HandleSlot* detail::handleSlots = &absentSlot;

void detail::FailDeadHandle(bool wasEverSet) {
    throw GameError(wasEverSet ? "a handle was used after its object was destroyed" : "an empty handle was used");
}

Entity::Entity() {
    auto& [slots, vacant] = Table();
    if (vacant.empty()) {
        vacant.push_back(slots.size());
        slots.push_back({nullptr, 1});
        // Growing the vector may move the slots, so the pointer that handles read through is taken
        // again.
        detail::handleSlots = slots.data();
    }
    handle_ = {vacant.back(), slots[vacant.back()].generation};
    vacant.pop_back();
    slots[handle_.index].entity = this;
}

Entity::~Entity() {
    Expire();
}

void Entity::Expire() {
    // The destructor comes here again after an early expiry; without this check the index would
    // become vacant twice and two entities would share a slot.
    if (!handle_) return;
    detail::handleSlots[handle_.index] = {nullptr, handle_.generation + 1};
    Table().vacant.push_back(handle_.index);
}

Owner LastingOwner() {
    return PerRun<RunOwner>();
}

}  // namespace quintaro
