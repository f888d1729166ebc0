/*
 * Turns hits on a blocker into what its kind does: lose a level, open, arm itself or burst.
 * SetStone prepares the look from the cell code, and ClearBlock then branches on the item type.
 * Kinds with a skeleton often just start a clip here; Awake connects its events and completions to
 * state_Event and state_End, which finish the job. Flags such as isPrizeTaken and isDerived bridge
 * that gap, so that further hits during the clip do not start it again.
 */
#include "board/blockers/stone_manager.h"

#include <array>

#include "board/blockers/push_rockets.h"
#include "board/effects/board_access.h"
#include "board/effects/effect_kinds.h"
#include "core/tasks/task_manager.h"
#include "level/rules/goals.h"

namespace quintaro {

namespace {

/// Above the pieces that fall into its cell while the prize comes out.
constexpr int kPrizeOrder = kPieceOrder + 50;

constexpr std::array<const char*, kColourCount> kColouredBookBreaks{
    "mianhuatanglv_tuichang",   "mianhuatanghuang_tuichang", "mianhuatanglan_tuichang",
    "mianhuatanghong_tuichang", "mianhuatangzi_tuichang",    "mianhuatangcheng_tuichang"};
/// By the hits that a plain book had left, less one.
constexpr std::array<const char*, 3> kBookBreaks{"mianhuatang1_tuichang", "mianhuatang2_tuichang",
                                                 "mianhuatang3_tuichang"};

// A coloured book has one effect per colour and ignores `power`; any other colour picks the effect
// by `power`, which must be 0 to 2.
void PlayBookBreak(M_ItemColor colour, int power, Vec3 position) {
    if (!Between(colour, M_ItemColor::Color_Book_G, M_ItemColor::Color_Book_O)) {
        return PlayBreakEffect(PoolType::BookBreak_Normal, kBookBreaks.at(power), position);
    }
    PlayBreakEffect(PoolType::BookBreak_Color, kColouredBookBreaks[Num(colour) - Num(M_ItemColor::Color_Book_G)],
                    position);
}

}  // namespace

REGISTER_COMPONENT(StoneManager);

void StoneManager::Bind(Binder& bind) {
    bind.Field("m_sprites", m_sprites);
}

void StoneManager::Awake() {
    m_itemManager = Get<ItemManager>();
    m_animation = object()->GetInChildren<Skeleton>();
    // Plain pictures have no skeleton and so no handlers; their hits are settled entirely within
    // ClearBlock.
    if (!m_animation) return;
    m_animation->onEvent.Connect(this, [this](const TrackEntry&, const std::string& event) { state_Event(event); });
    m_animation->onComplete.Connect(this, [this](const TrackEntry& entry) { state_End(entry.name()); });
}

// Covers a jelly that is destroyed before its spread clip completes, which would otherwise leave
// the swallowed piece behind.
void StoneManager::OnDestroy() {
    Destroy(JellyDestroyObject);
}

void StoneManager::SetStone(M_SquareState code) {
    using enum M_SquareState;
    // The assignment in the argument stores the level and shows it in one go; Block1 gives 0, a
    // block that the next hit destroys.
    if (IsBlock(code)) ShowLevel(SpriteIndex = Num(code) - Num(Block1));
    if (Between(code, Book1, Book3)) ShowLevel(BookPower = Num(code) - Num(Book1));
    switch (code) {
        case DeriveBox: StartRoutineFor(TheEffects(), DeriveLoop(this)); break;
        case IceCream: m_animation->timeScale = Random::Looks().Range(0.9f, 1.2f); break;
        case Doughnut: m_animation->Play(RandomSide() > 0 ? "Normalloop_1" : "Normalloop_2", true); break;
        case CreamBox: m_animation->Play(RandomSide() > 0 ? "XH_1" : "XH_2", true); break;
        case YellowFlower: m_animation->Play("XH1", true); break;
        case GemBoxClose:
        case GemBoxOpen:
            gemBoxIsClose = code == GemBoxClose;
            m_animation->Play(gemBoxIsClose ? "closeloopbox" : "openloopbox", true);
            break;
        default: break;
    }
}

void StoneManager::ClearBlock() {
    using enum M_ItemType;
    const M_ItemType kind = m_itemManager->ItemType;
    // The coloured stones form a range of types, so they are dealt with ahead of the switch.
    if (Between(kind, Stone_G, Stone_O)) {
        PlayBreakEffect(PoolType::StoneBreak, "qiaokeli_tuichang", position());
        return Destroy(object());
    }
    switch (kind) {
        case Book: return HitBook();
        case DeriveBox: return HitDeriveBox();
        case PearlShell: return HitShell();
        case GemBoxClose:
        case GemBoxOpen: return GiveUpPrize("jumpbox", M_AudioName::SpecialItemDrop_Start_GemBox);
        case SantaGift:
            // Several hits in one frame play the clip once: `exchange` stores the current frame
            // and answers that of the previous hit.
            if (std::exchange(lastHitFrame_, Time::Frame()) != Time::Frame()) PlayThenLoop("hezi_3_TC", "hezi_3_XH");
            return;
        case Item_Hen: PlayThenLoop("0_dengqifei_chufa", "0_dengqifei"); return;
        case IceCream:
            // Undoes the random idle speed given by SetStone, so that the armed clip runs at its
            // normal pace.
            m_animation->timeScale = 1;
            m_animation->Play("deng", true);
            return;
        case CreamBox: m_animation->Play("ZB", true); return;
        case Doughnut:
            return Burst(IsPieceColour(doughnutColor) ? EffectInColour(PoolType::fx_baoshi_bomb_green, doughnutColor)
                                                      : PoolType::Null);
        case Jelly: LevelSounds::PlayAudio(M_AudioName::Clean, "cleanindex", 0); return Burst(PoolType::JellyBreak);
        case CookieMaker: return Burst(PoolType::fx_cracker_bomb);
        case Pudding: return Burst(PoolType::FX_bomb_buding);
        case Lamp: return Burst(PoolType::fx_star_bomb);
        case YellowFlower: return Burst(PoolType::Null);
        default: return HitBlock();
    }
}

Ref<TrackEntry> StoneManager::PlayThenLoop(std::string_view clip, std::string_view loop) {
    const Ref<TrackEntry> first = m_animation->Play(clip);
    m_animation->Queue(loop, true);
    return first;
}

void StoneManager::ClosePearlShell() {
    // A hit sets isShellOpenStep, so the first call after it uses up the mark and leaves the shell
    // open; the next call, with no hit between, closes it. The order matters: `exchange` has to
    // run before the test of isShellOpen, or the mark would not be cleared.
    if (isPrizeTaken || std::exchange(isShellOpenStep, false) || !isShellOpen) return;
    isShellOpen = false;
    PlayThenLoop("close", "close_wait");
}

void StoneManager::ChangeGemBoxState() {
    if (isPrizeTaken) return;
    gemBoxIsClose = !gemBoxIsClose;
    PlayThenLoop(gemBoxIsClose ? "closebox" : "openbox", gemBoxIsClose ? "closeloopbox" : "openloopbox");
}

bool StoneManager::IsUnderRocket() const {
    return TheBoard().pushRockets.PushRocketAction(m_itemManager->cell);
}

// An index past the last picture leaves the old one showing. Callers must not pass a negative
// index, which is why HitBlock destroys the object first.
void StoneManager::ShowLevel(int index) {
    if (index < SizeOf(m_sprites)) object()->GetInChildren<Sprite>()->picture = m_sprites[index];
}

void StoneManager::Burst(PoolType effect) {
    PoolMaster::SpawnItem(effect, position());
    Destroy(object());
}

void StoneManager::HitBlock() {
    PlayBreakEffect(PoolType::StoneBreak, "qiaokeli_tuichang", position());
    // A rocket takes all the levels at once. Otherwise a block at 2 shows picture 1, then 0, and
    // goes on the third hit.
    SpriteIndex = IsUnderRocket() ? -1 : SpriteIndex - 1;
    if (SpriteIndex < 0) return Destroy(object());
    ShowLevel(SpriteIndex);
    m_itemManager->Punch();
}

void StoneManager::HitBook() {
    // Below zero the book is spent but may still exist, waiting for its goal flight; this keeps it
    // from being counted twice.
    if (BookPower < 0) return;
    // Under a rocket the hit counts as the last one, so BookPower becomes -1 whatever was left.
    const int power = IsUnderRocket() ? 0 : BookPower;
    const M_ItemColor colour = m_itemManager->m_Color;
    BookPower = power - 1;
    if (power > 0) {
        ShowLevel(BookPower);
        return PlayBookBreak(colour, power, position());
    }
    LF_TaskManager::GetInstance().AddData(LF_TaskDataType::Collect_Item_Book);
    // A book that a goal wants stays for its flight.
    if (TheLevel().goals.checkCollectionColor(colour)) return;
    PlayBookBreak(colour, power, position());
    Destroy(object());
}

void StoneManager::HitShell() {
    if (isPrizeTaken) return;
    isShellOpenStep = true;
    // The second hit takes the prize, or the first one under a rocket.
    if (isShellOpen || IsUnderRocket()) return GiveUpPrize("exit", M_AudioName::Item_shell_collected);
    isShellOpen = true;
    LevelSounds::PlayAudio(M_AudioName::Item_shell_open);
    PlayThenLoop("open", "open_wait");
}

// The box is not destroyed here: ReleaseProduct does that on the "baozha" event, after trying to
// put a piece in the cell.
void StoneManager::HitDeriveBox() {
    if (std::exchange(isDerived, true)) return;
    LF_TaskManager::GetInstance().AddData(LF_TaskDataType::Collect_DeriveBox);
    m_animation->Play("baozha");
}

// state_End destroys the object when "exit" or "jumpbox" completes. Any other clip passed here has
// to be added there, or the emptied blocker stays.
void StoneManager::GiveUpPrize(std::string_view clip, const char* sound) {
    if (std::exchange(isPrizeTaken, true)) return;
    m_animation->Play(clip);
    m_itemManager->DropKill();
    m_itemManager->SetItemLayer(kPrizeOrder);
    m_itemManager->waitFlying(true);
    LevelSounds::PlayAudio(sound);
}

Routine StoneManager::DeriveLoop(Ref<StoneManager> box) {
    while (true) {
        co_await Seconds(Random::Looks().Range(5.0f, 8.3f));
        // The box may have been destroyed or hit during the wait; an idle clip started after a hit
        // would replace "baozha".
        if (!box || box->isDerived) co_return;
        box->m_animation->Play(RandomSide() > 0 ? "xh" : "huxi");
    }
}

}  // namespace quintaro
