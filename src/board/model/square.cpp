/*
 * Turns the codes of a cell's three layers into its access flags, floor pictures and lock view.
 * The main layer decides access first, the floor may open the cell, and the cover has the last
 * word: a lock closes the cell, while any other cover has the main layer worked out again. Hits
 * lower a code by a step or clear it through the same setters, so flags and pictures follow. The
 * flashes at the end only change looks and touch none of the codes.
 */
#include "board/model/square.h"

#include "board/blockers/jam.h"
#include "board/blockers/jump_collectors.h"
#include "board/blockers/lock_view.h"
#include "board/blockers/puddings.h"
#include "board/engine/game_play.h"
#include "board/model/board_templates.h"
#include "board/model/geometry.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "level/rules/level_guide.h"

namespace quintaro {
namespace {

using State = M_SquareState;

constexpr float kGrowSeconds = 0.5f;

/// The floors that show one picture, in the order of `m_lowerSprites`.
constexpr State kPicturedFloors[] = {State::Frozen1,    State::Frozen2, State::Frozen3, State::Frozen4,
                                     State::MagicGrass, State::Cookie1, State::Cookie2, State::BoneCookie1};

// The ranges rest on the order of `M_SquareState`: a code inserted inside one of them becomes a
// blocker too.
bool IsBlocker(State code) {
    using enum M_SquareState;
    return IsBlock(code) || Between(code, CookieDog, Macaroon) || Between(code, IceCream, FlowerState3) ||
           Between(code, Stone_G, Stone_O) || Between(code, Big_Col_IceBear, Small_Col_IceBear) ||
           Between(code, PushRocket_G, PushRocket_O) || Between(code, AccSantaGift1, JumpTL) ||
           IsAnyOf(code, BossBlock, SantaGift, ColorBomb, Item_Hen, Jelly, CreamBox, Lamp, GopherBaseHole,
                   GopherBaseCandy);
}

// `setState_Upper` keeps these codes in the main layer although the cell stays open to pieces.
bool IsReleasedPiece(State code) {
    return Between(code, Released(State::Pending_NormalG), Released(State::Pending_FiveMarch));
}

bool HasExtensionAreas() {
    return LevelManager::Instance && LevelManager::Instance->isMod_Extend;
}

std::optional<Colour> FlashColour(M_ItemColor colour) {
    static const Colour kColours[] = {{0.5f, 1, 0.4f, 1},   {1, 0.9f, 0.35f, 1}, {0.4f, 0.8f, 1, 1}, {1, 0.4f, 0.5f, 1},
                                      {0.85f, 0.55f, 1, 1}, {1, 0.65f, 0.3f, 1}, {1, 0.7f, 0.85f, 1}};
    if (colour == M_ItemColor::Color_Multy) return kWhite;
    if (!Between(colour, M_ItemColor::Color_G, M_ItemColor::Color_Bless)) return std::nullopt;
    // The table begins with the colour numbered 1, so number 3 takes entry 2, the light blue.
    return kColours[Num(colour) - 1];
}

/// Lets the jump collector choose a cell that has no piece to take the tap.
class SquareTouch : public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override {
        M_GamePlay& board = *M_GamePlay::Instance;
        const Ref<SquareManager> square = Get<SquareManager>();
        if (board.m_gameState() != M_GameState::waitToJumpTL) return;
        if (board.level().guide.OutofGuidingBound(IndexToPixel(square->cell))) return;
        // A cover code above `Normal` or a piece on the cell rules the cell out as a choice here.
        if (square->SquareState_Top > State::Normal || board.ItemPool[square->cell]) return;
        board.jumpCollectors.HandleClickItem(object());
    }
};

}  // namespace

REGISTER_COMPONENT(SquareManager);
REGISTER_COMPONENT(SquareTouch);

void SquareManager::Bind(Binder& bind) {
    bind.Field("floors", m_sprite_root);
    bind.Field("lower", m_lowerSpriteRender);
    bind.Field("upper", m_lowerSpriteRender2);
    bind.Field("tile", m_floorSprite);
    bind.Field("flash", flash_);
    bind.Field("floorPictures", m_lowerSprites);
    bind.Field("scorched", scorched_);
    bind.Field("boneCookieTop", boneCookieTop_);
}

// The four flags are set together so that they cannot contradict each other. `isBlocked` is true
// for holes and locks as well as for blockers.
void SquareManager::SetAccess(Access access) {
    isEmpty = access == Access::Hole;
    isLock = access == Access::Locked;
    CanMove = access == Access::Free;
    isBlocked = !CanMove;
}

// The order matters: the floor and cover setters read `SquareState`, and the cover must settle
// access after a floor that may have set it to `Free`.
void SquareManager::setState(State main, State floor, State cover) {
    setState_Upper(main);
    setState_Bottom(floor);
    setState_Top(cover);
}

void SquareManager::setState_Upper(State code) {
    CanPass = false;
    SquareState = code;
    // A hidden cell is shown only in a level with extension areas. It counts as a hole either way.
    object()->SetActive(code != State::Empty && (!IsHideId(code) || HasExtensionAreas()));
    if (IsHideId(code) || IsAnyOf(code, State::Empty, State::TataGum)) return SetAccess(Access::Hole);
    if (IsAnyOf(code, State::Lock2, State::Lock3, State::CocoField)) return SetAccess(Access::Locked);
    if (IsBlocker(code)) return SetAccess(Access::Blocked);
    // What gets this far blocks nothing. `Boss` and released pieces keep their code, and any other
    // code becomes `Normal`.
    if (code != State::Boss && !IsReleasedPiece(code)) SquareState = State::Normal;
    // The cover is asked too, so clearing the main layer under a lock does not free the cell.
    SetAccess(IsInLock() ? Access::Locked : Access::Free);
}

// An empty picture switches its renderer off, which `GetTopSpriteRenderer` relies on.
void SquareManager::ShowFloor(Picture lower, Picture upper) {
    m_lowerSpriteRender->picture = lower;
    m_lowerSpriteRender->SetEnabled(static_cast<bool>(lower));
    m_lowerSpriteRender2->picture = upper;
    m_lowerSpriteRender2->SetEnabled(static_cast<bool>(upper));
}

void SquareManager::setState_Bottom(State code) {
    using enum M_SquareState;
    // A hidden cell in an extension area is shown without a floor, whatever code it was given.
    if (IsHideId(SquareState) && HasExtensionAreas()) code = Normal;
    const State before = std::exchange(SquareState_Down, code);
    // A hidden floor code under a visible main layer is stored, but the pictures stay as they
    // were.
    if (IsHideId(code) && !IsHideId(SquareState)) return;

    if (IsAnyOf(code, BoneCookie1, BoneCookie2)) {
        // Both strengths share the last lower picture, and `BoneCookie2` adds the top one over it.
        // An unchanged code leaves the pictures alone.
        if (code != before) ShowFloor(m_lowerSprites.back(), code == BoneCookie2 ? boneCookieTop_ : Picture());
        return;
    }
    if (const int picture = IndexOf(kPicturedFloors, code); picture >= 0) {
        // Ice and cookie cover what lies below, grass does not: `Frozen1` is picture 0 and sets
        // the flag, `MagicGrass` is picture 4 and clears it.
        isFrozen = code != MagicGrass;
        return ShowFloor(m_lowerSprites[picture], {});
    }
    ShowFloor({}, code == ScorchedPlace ? scorched_ : Picture());
    if (IsAnyOf(code, ScorchedPlace, Pudding_Mechine)) {
        SetAccess(Access::Free);
        if (code == Pudding_Mechine) M_GamePlay::Instance->puddings.AddMachine(object(), cell);
    } else if (IsJam(code)) {
        M_GamePlay::Instance->jam.ShowJam(*this);
    } else if (code != BoneCookie_CollectedState) {
        // A code without a case above is stored as `Normal`. `BoneCookie_CollectedState` is kept,
        // without a picture.
        SquareState_Down = Normal;
        isFrozen = false;
    }
}

void SquareManager::setState_Top(State code) {
    SquareState_Top = code;
    if (IsHideId(code) || (IsHideId(SquareState) && HasExtensionAreas())) return;
    if (IsLock(code)) {
        // A lock must not make a hole or a hidden cell fit to hold a piece.
        if (IsHideId(SquareState) || SquareState == State::Empty) return;
        SetAccess(Access::Locked);
        return ShowLock();
    }
    SquareState_Top = State::Normal;
    // The view is destroyed here only while `lock_` still holds it. `cleanLock` lets go of it
    // first, so that its burst can finish.
    Destroy(lock_ ? lock_->object() : nullptr);
    lock_ = nullptr;
    // A file with one matrix has its strong locks in the main layer too, and they go with the cover.
    setState_Upper(IsLock(SquareState) ? State::Normal : SquareState);
}

void SquareManager::ShowLock() {
    const bool isNew = !lock_;
    if (isNew) lock_ = Instantiate(Templates().m_Blocks.lock, object())->Get<LockManager>();
    // The view counts strength from 1: `Lock1` gives 1 and `Lock3` gives 3. A weaker or stronger
    // lock reuses the same view.
    lock_->SetLock(Num(SquareState_Top) - Num(State::Lock1) + 1, isNew);
}

void SquareManager::cleanBlock() {
    using enum M_SquareState;
    // A block loses one step per hit, and `setState_Upper` works out access for the code that is
    // left. The kinds below go in a single hit, and other codes ignore it.
    if (IsBlock(SquareState)) return setState_Upper(Plus(SquareState, -1));
    if (IsAnyOf(SquareState, PearlShell, Jelly) || Between(SquareState, Stone_G, Stone_O) ||
        Between(SquareState, Big_Col_IceBear, Small_Col_IceBear)) {
        setState_Upper(Normal);
    }
}

void SquareManager::cleanLock() {
    if (!IsInLock()) return;
    // `Lock3` leaves 2 levels, so the cover becomes `Lock2` and the cell stays closed. `Lock1`
    // leaves 0, and the cover is cleared.
    const int levelsLeft = Num(SquareState_Top) - Num(State::Lock1);
    if (lock_) lock_->CleanLock(levelsLeft);
    if (levelsLeft > 0) {
        SquareState_Top = Plus(SquareState_Top, -1);
        return SetAccess(Access::Locked);
    }
    lock_ = nullptr;  // it leaves by itself, when its burst is over
    // With the lock gone, this works out access from the main layer again, so a blocker under the
    // lock still blocks.
    setState_Top(State::Normal);
}

void SquareManager::CreateCookie() {
    // A cell that already has this floor returns early, so its picture does not shrink and grow
    // again.
    if (SquareState_Down == State::Cookie1) return;
    setState_Bottom(State::Cookie1);
    GrowFloorIn();
}

void SquareManager::CreateJam(State jam) {
    if (SquareState_Down != State::Normal) return;
    setState_Bottom(jam);
    GrowFloorIn();
}

void SquareManager::GrowFloorIn() {
    const Ref<Object> floor = m_lowerSpriteRender->object();
    // A growth still running would go on changing the scale from which this one starts.
    tween::KillOnObject(floor);
    floor->SetScale(0.0f);
    m_lowerSpriteRender->colour.a = 0;
    tween::Scale(floor, 1.0f, kGrowSeconds);
    tween::Fade(m_lowerSpriteRender, 1, kGrowSeconds);
}

void SquareManager::setModGrow() {
    isModGrow = true;
    // Only the grass picture is shown. `SquareState_Down` keeps its code, and a floor that already
    // has a picture keeps that.
    if (!m_lowerSpriteRender->picture) ShowFloor(m_lowerSprites[IndexOf(kPicturedFloors, State::MagicGrass)], {});
}

void SquareManager::setBossPosition() {
    isBossPosition = true;
    setState_Upper(State::BossBlock);
}

void SquareManager::resetBossPosition() {
    // Only a cell that was marked is reset, since `Normal` would wipe any other main layer.
    if (std::exchange(isBossPosition, false)) setState_Upper(State::Normal);
}

void SquareManager::Flash(Colour colour, float inSeconds, Ease in, float outSeconds, Ease out) {
    if (Vals::Inst()._testForTemp) return;
    tween::Kill(flash_);
    // The present alpha is kept, so a flash that interrupts another starts from its brightness
    // instead of jumping.
    flash_->colour = {Vec3(colour), flash_->colour.a};
    tween::Fade(flash_, colour.a, inSeconds).SetEase(in).OnComplete(this, [this, outSeconds, out] {
        tween::Fade(flash_, 0, outSeconds).SetEase(out);
    });
}

void SquareManager::FloorShine(M_ItemColor colour) {
    constexpr float kSeconds = 0.1f;
    constexpr float kSwellFrom = 0.8f;
    const auto flash = FlashColour(colour);
    if (!flash) return;
    Flash(*flash, kSeconds, Ease::OutCubic, kSeconds, Ease::InCubic);
    // The light swells over the tile as the wave passes.
    const Ref<Object> light = flash_->object();
    tween::Kill(light);
    light->SetScale(kSwellFrom);
    // The swell lasts 0.2 seconds, as long as the fade in and the fade out together.
    tween::Scale(light, 1, 2 * kSeconds).SetEase(Ease::OutBack);
}

void SquareManager::MultyCreateShine() {
    constexpr float kFadeSeconds = 0.8f;
    // The alpha falls between 0.7 * 0.3 = 0.21 and 0.7 * 1.2 = 0.84, so neighbouring flashes
    // differ in strength.
    const Colour gold{1, 0.9f, 0.5f, 0.7f * Random::Looks().Range(0.3f, 1.2f)};
    Flash(gold, Random::Looks().Range(0.05f, 0.15f), Ease::InCubic, kFadeSeconds, Ease::OutCubic);
}

Ref<Sprite> SquareManager::GetTopSpriteRenderer() const {
    if (m_lowerSpriteRender2->enabled()) return m_lowerSpriteRender2;
    return m_lowerSpriteRender->enabled() ? m_lowerSpriteRender : m_floorSprite;
}

}  // namespace quintaro
