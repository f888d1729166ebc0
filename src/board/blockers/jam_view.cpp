/*
 * Draws the jam of one cell so that it joins the same jam around it, and lets new jam grow. Init
 * fixes colour and decoration, ChangeJamStatus works out Index from the four sides, and
 * ChangeJamAnimation picks the growth by that Index. The shape must therefore be up to date, for
 * this cell and its neighbours, before the animation starts.
 */
#include "board/blockers/jam_view.h"

#include <bit>

#include "board/blockers/jam.h"
#include "board/blockers/patch_outline.h"
#include "board/model/geometry.h"
#include "core/effects/pool_master.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(JamManager);

namespace {

constexpr float kGrowSeconds = 1;
constexpr float kSplashSeconds = 1.8f;

/// The sides in the order of their bits in `Index`.
constexpr std::array kSides{Forward::Down, Forward::Right, Forward::Up, Forward::Left};

/// Which decoration a cell gets, by column modulo 3 and row.
constexpr int dd_square[3][kBoardSize] = {
    {3, 0, 1, 3, 3, 0, 3, 3, 3},
    {1, 3, 3, 0, 3, 3, 3, 2, 3},
    {3, 3, 3, 2, 3, 3, 0, 3, 2},
};

// An entry left at its defaults has no splash, which ChangeJamAnimation takes as a sign not to
// animate.
struct Growth {
    /// The point that stays put, in half cells from the middle.
    Vec2 pivot{};
    Vec2 startScale{1, 1};
    /// `Null` where jam fills a gap and simply appears.
    PoolType splash = PoolType::Null;
};

/// By `Index`.
const std::array<Growth, 16> kGrowths{{
    {{0, 0}, {0.01f, 0.01f}, PoolType::fx_Jelly_xia},
    {{0, -1}, {1, 0.5f}, PoolType::fx_Jelly_shang},
    {{1, 0}, {0.5f, 1}, PoolType::fx_Jelly_zuo},
    {{1, -1}, {0.3f, 0.3f}, PoolType::fx_Jelly_shang},
    {{0, 1}, {1, 0.5f}, PoolType::fx_Jelly_xia},
    {},
    {{1, 1}, {0.3f, 0.3f}, PoolType::fx_Jelly_xia},
    {{1, 0}, {0.6f, 1}, PoolType::fx_Jelly_zuo},
    {{-1, 0}, {0.5f, 1}, PoolType::fx_Jelly_you},
    {{-1, -1}, {0.3f, 0.3f}, PoolType::fx_Jelly_shang},
    {},
    {{0, -1}, {1, 0.5f}, PoolType::fx_Jelly_shang},
    {{-1, 1}, {0.3f, 0.3f}, PoolType::fx_Jelly_xia},
    {{-1, 0}, {0.5f, 1}, PoolType::fx_Jelly_you},
    {{0, 1}, {1, 0.5f}, PoolType::fx_Jelly_xia},
    {},
}};

}  // namespace

void JamManager::Bind(Binder& bind) {
    bind.Field("JamArray", JamArray);
    bind.Field("JamddArray", JamddArray);
    bind.Field("colours", colours_);
    bind.Field("JamMain", JamMain);
    bind.Field("JamDD", JamDD);
    bind.Field("JamTurningObject", JamTurningObject);
    bind.Field("Curve_JamScale", Curve_JamScale);
    bind.Field("Curve_JamCornerScale", Curve_JamCornerScale);
}

void JamManager::Init(Cell cell, M_SquareState code) {
    cell_ = cell;
    code_ = code;
    // Plain jam is kind 0 and gets order 2, the next code is kind 1 with order 4, and so on.
    // colours_ needs an entry for each code in use, or the lookup throws.
    const int kind = Num(code) - Num(M_SquareState::Jam);
    object()->SetOrder(2 + 2 * kind);
    JamMain->colour = colours_.at(kind);
    for (Ref<Sprite> corner : JamTurningObject) corner->colour = JamMain->colour;
    // The table gives an index into JamddArray. Column 4, row 1 reads dd_square[1][1], which is 3,
    // so the picture depends on the place alone and stays the same in each game.
    JamDD->picture = JamddArray.at(dd_square[cell.x % 3][cell.y]);
}

void JamManager::ChangeJamStatus(const Jam& jam) {
    // Growth still running is ended first, since its fixed point was chosen for the old Index.
    tween::Kill(this, Finish::Yes);
    const auto joined = [&](Cell step) { return jam.IsSameJam(cell_ + step, code_); };
    Index = 0;
    // Each joined side sets its own bit. The same jam below and to the right gives 1 + 2 = 3,
    // whose growth starts from the lower right corner.
    for (size_t bit = 0; bit < kSides.size(); ++bit) Index |= joined(Towards({}, kSides[bit])) << bit;
    JamMain->picture = JamArray[Index];
    for (size_t i = 0; i < kCorners.size(); ++i) {
        const Cell corner = kCorners[i];
        // An inner corner is shown only where both sides next to it are joined but the diagonal
        // cell is not; with that cell joined there is no notch to round off.
        JamTurningObject[i]->SetEnabled(joined({corner.x, 0}) && joined({0, corner.y}) && !joined(corner));
    }
}

void JamManager::ChangeJamAnimation(const Jam& jam) {
    LevelSounds::PlayAudio(M_AudioName::Item_Jam);
    const Growth& growth = kGrowths[Index];
    // This ends the call for Index 5, 10 and 15: jam on two opposite sides or on all four.
    if (growth.splash == PoolType::Null) return;

    const Ref<Object> splash = PoolMaster::SpawnItem(growth.splash, object()->position());
    splash->GetInChildren<Particles>()->colour = JamMain->colour;
    PoolMaster::DespawnAfter(splash, kSplashSeconds);

    const int joinedSides = std::popcount(static_cast<unsigned>(Index));
    // With three joined sides and a neighbour from the same laying, the jam stands at full size
    // after its splash instead of growing beside one that is still growing itself.
    if (joinedSides == 3 && TouchesNewJam(jam)) return;

    const auto show = [this, growth](float progress) {
        const Vec2 scale = Lerp(growth.startScale, Vec2(1), progress);
        object()->SetScale(scale);
        // The shift keeps the joined edge in place. With pivot (0, -1) and a height of 0.5, the
        // middle moves down by a quarter of UnitScale, so the lower edge stays on the cell's
        // border.
        object()->SetLocalPosition(growth.pivot * (1.0f - scale) * (UnitScale / 2));
    };
    // The first step is shown at once, so the jam is not seen at full size before the tween
    // starts. The decoration waits until the growth is over.
    show(0);
    JamDD->SetEnabled(false);
    tween::Value(this, 0, 1, kGrowSeconds, show)
        .SetEase(joinedSides > 1 ? Curve_JamCornerScale : Curve_JamScale)
        .OnComplete(this, [this] { JamDD->SetEnabled(true); });
}

bool JamManager::TouchesNewJam(const Jam& jam) const {
    return std::ranges::any_of(Neighbours(cell_),
                               [&](Cell near) { return jam.IsSameJam(near, code_) && jam.IsNewJam(near); });
}

}  // namespace quintaro
