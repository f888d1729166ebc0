/*
 * Changes the saved coin balance and signals the change; coins spent also count towards the
 * UseCoins task, as a positive number.
 */
#include "core/save/coins.h"

#include "core/save/signals.h"
#include "core/tasks/task_manager.h"

namespace quintaro::M_GameData {
namespace {

void Credit(int amount) {
    if (amount < 0) LF_TaskManager::GetInstance().AddDataForce(LF_TaskDataType::UseCoins, -amount);
    keys::PlayerGold.Add(amount);
}

}  // namespace

void AddPlayerGold(int amount, ResourceItemType source) {
    Credit(amount);
    // The balance is read after Credit, so the signal carries the new total.
    if (amount >= 0) Signals().resourceGained({ResourceType::Gold, source, amount, GetPlayerGold()});
}

void AddPlayerGold(int amount, UseResourceType use) {
    Credit(amount);
    if (amount < 0) Signals().resourceSpent({ResourceType::Gold, use, amount, GetPlayerGold()});
}

}  // namespace quintaro::M_GameData
