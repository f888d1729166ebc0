/*
 * Shows how many pieces an extension area still needs, and plays the burst that opens it. `Init`
 * sets the colour and the first number; afterwards `ExtendAreas` lowers the count, and
 * `RefreshText` displays it. `Blast` hides the number, blocks further refreshes and sets `burst_`
 * when its clip reports the right moment.
 */
#include "board/blockers/extension_counter.h"

#include "core/effects/pool_master.h"
#include "core/effects/share_manager.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(ExtendBombManager);

namespace {
constexpr std::array<const char*, kColourCount> kSkins{"lv", "huang", "lan", "hong", "zi", "cheng"};
constexpr float kBurstEffectSeconds = 1.5f;
}  // namespace

void ExtendBombManager::Bind(Binder& bind) {
    bind.Field("colorBoardAni", colorBoardAni);
    bind.Field("targetItem", targetItem);
    bind.Field("needNumText", needNumText);
    bind.Field("textColor", textColor);
}

void ExtendBombManager::Init(M_ItemColor targetColor, int needNum) {
    // Colours count from 1 and the tables from 0, so colour 1 gets the first skin; `at` throws for
    // a value without one.
    const int index = Num(targetColor) - 1;
    colorBoardAni->SetSkin(kSkins.at(index));
    targetItem->picture = ShareManager::GetSprite(As<Collections>(targetColor));
    needNumText->outline = textColor.at(index);
    needCollectNum = needNum;
    needNumText->SetNumber(needNum);
}

Vec3 ExtendBombManager::GetTargetPos() const {
    return targetItem->object()->position();
}

void ExtendBombManager::RefreshText() {
    if (blasting_) return;  // the opening waits for an event of the clip that is playing
    // The count drops before a piece flies, so the number on show lags behind until this call.
    needNumText->SetNumber(needCollectNum);
    colorBoardAni->Play("shouji");
    colorBoardAni->Queue("xh", true);
}

void ExtendBombManager::Blast() {
    blasting_ = true;
    targetItem->SetEnabled(false);
    needNumText->SetEnabled(false);
    LevelSounds::PlayAudio(M_AudioName::Item_UnlockNewArea);
    colorBoardAni->Play("baozha2")->onEvent.Connect(this, [this](const TrackEntry&, const std::string& event) {
        // Other events of the clip are ignored. A replacement clip must carry this one too, or
        // `burst_` stays unset.
        if (event != "tx") return;
        burst_ = true;
        const Ref<Object> effect = PoolMaster::SpawnItem(PoolType::fx_suannai_bomb01, object()->position());
        PoolMaster::DespawnAfter(effect, kBurstEffectSeconds);
    });
}

}  // namespace quintaro
