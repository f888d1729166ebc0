/*
 * Runs the countdown of an item machine and shows what it makes. The owner calls PassStep for each
 * step and has to create the product itself when that returns true, as only the animation and the
 * counter are handled here. Once stopped, the machine is never due again.
 */
#include "board/blockers/item_machine_view.h"

#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "level/rules/drop_rates.h"
#include "level/rules/level_manager.h"

namespace quintaro {

REGISTER_COMPONENT(ItemMachineManager);

namespace {

constexpr char ANIM_IDLE[] = "ItemMachineItemIdle";
constexpr char ANIM_MOVEOUT[] = "ItemMachineItemMoveOut";
constexpr char ANIM_MOVEIN[] = "ItemMachineItemMoveIn";
constexpr float kReloadSeconds = 0.2f;

/// Product ids from here on are pieces: this plus 10 * kind plus the colour, 0 standing for any colour.
constexpr int kFirstPieceId = 1000;
// Compared with the last digit of a product id, so 1008 and 1009 count as dragons.
constexpr int kFirstDragonColour = 8;

}  // namespace

void ItemMachineManager::Bind(Binder& bind) {
    bind.Field("m_ItemMachineSa", m_ItemMachineSa);
    bind.Field("m_ItemAnimation", m_ItemAnimation);
    bind.Field("Image_Item", Image_Item);
    bind.Field("Text_Step", Text_Step);
    bind.Field("Text_ItemFlag", Text_ItemFlag);
    bind.Field("pictures", pictures_);
}

void ItemMachineManager::InitMachine(int itemIndex, int steps) {
    step = maxStep = steps;
    Text_Step->SetNumber(step);
    SetItemMachineItemSprite(itemIndex);
    delayCall(this, Random::Looks().Range(0.2f, 0.5f), [this] {
        m_ItemAnimation->Play(ANIM_MOVEIN);
        m_ItemAnimation->PlayQueued(ANIM_IDLE);
    });
}

bool ItemMachineManager::PassStep() {
    if (isStop) return false;
    // With `maxStep` at 3 the calls return false, false, true, and the counter shows 2, 1 and then
    // 3 again.
    const bool due = --step <= 0;
    if (due) {
        step = maxStep;
        m_ItemMachineSa->Play("CF");
        LevelSounds::PlayAudio(M_AudioName::Item_Machine_Create);
        m_ItemAnimation->CrossFade(ANIM_MOVEOUT, 0.05f);
        // The next item moves in only after the last one has had time to leave.
        delayCall(this, kReloadSeconds, [this] {
            m_ItemAnimation->CrossFade(ANIM_MOVEIN, 0.1f);
            m_ItemAnimation->PlayQueued(ANIM_IDLE);
        });
    }
    Text_Step->SetNumber(step);
    return due;
}

void ItemMachineManager::StopCreate() {
    isStop = true;
    Text_Step->SetText("x");
}

void ItemMachineManager::SetItemMachineItemSprite(int itemIndex) {
    LevelManager& level = *LevelManager::Instance;
    if (itemIndex == Num(M_SquareState::BombBox)) Text_ItemFlag->SetNumber(level.BombStepInLevel);
    // Tells the level that dragons are in play even if none lies on the board yet.
    if (itemIndex >= kFirstPieceId && itemIndex % 10 >= kFirstDragonColour) level.isMod_Dragon = true;
    // Only the plain id 1000 has its open colour filled in. The 1 is added because a last digit of
    // 0 means any colour: a random colour of 2 gives 1003.
    if (itemIndex == kFirstPieceId) itemIndex += level.rates.RandomItemColor() + 1;

    const std::string key = std::to_string(itemIndex);
    // An id without a picture leaves the sprite as it was.
    if (pictures_.contains(key)) Image_Item->picture = pictures_[key];
}

}  // namespace quintaro
