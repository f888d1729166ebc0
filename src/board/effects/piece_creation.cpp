/*
 * Makes, replaces and strengthens pieces, with ItemEntrance as the shared bounce into a cell.
 * ChangeItem and tryPC both get a piece from MakePiece and hand it to Replace, which clears the
 * cell, books the newcomer in ItemPool and starts the bounce; tryPC does so only when its throw
 * lands. The bounce moves a piece only while it is booked on its cell, so the booking has to come
 * first. Blessing leaves the piece in its cell, adds power and replays the bounce.
 */
#include "board/effects/piece_creation.h"

#include "board/effects/board_access.h"
#include "board/effects/explosion_effect.h"
#include "board/effects/settling.h"
#include "board/engine/end_of_turn.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_removal.h"
#include "board/engine/target_finder.h"
#include "board/model/power_badge.h"
#include "core/util/chance.h"
#include "core/util/clip_names.h"
#include "level/rules/drop_rates.h"

namespace quintaro {

namespace {

constexpr float kRiseSeconds = 0.15f;
constexpr float kSinkSeconds = 0.18f;
constexpr float kRaisedSeconds = 0.5f;
constexpr int kEnteringOrder = 102;
constexpr int kThrownOrder = 200;

// A piece that is being collected keeps the layer it has, so the delayed reset in ItemEntrance
// cannot pull it down in mid-flight. Objects without an ItemManager just take the plain order.
void SetOrderOf(Ref<Object> object, int order) {
    const Ref<ItemManager> piece = object->Get<ItemManager>();
    if (!piece) return object->SetOrder(order);
    if (piece->isCollecting) return;
    piece->SetItemLayer(order);
    piece->SetSymbolLayer();
}

Routine ItemEntrance(Ref<Object> object, Cell cell, float delay, bool isPreItem) {
    if (delay > 0) co_await Seconds(delay);
    if (!object) co_return;
    object->SetActive(true);
    SetOrderOf(object, kEnteringOrder);
    // Rise and sink take 0.15 + 0.18 = 0.33 s, so the piece is back in its cell before it loses
    // the raised order at 0.5 s.
    delayCall(object, kRaisedSeconds, [object] { SetOrderOf(object, kPieceOrder); });

    const Vec3 apex(IndexToPixel(cell) + Vec2(0, isPreItem ? 96 : 80), -50);
    MoveWhileBooked(object, cell, apex, kRiseSeconds).SetEase(Ease::OutSine);
    tween::Scale(object, 1.5f, kRiseSeconds).SetEase(Ease::OutSine);
    co_await Seconds(kRiseSeconds);
    // The object can be destroyed during a wait, hence this test after each one.
    if (!object) co_return;

    MoveWhileBooked(object, cell, RestPosition(cell), kSinkSeconds).SetEase(Ease::InSine);
    tween::Scale(object, 1.0f, kSinkSeconds).SetEase(Ease::InSine);
    co_await Seconds(kSinkSeconds);
    if (!object) co_return;
    if (const Ref<ItemManager> piece = object->Get<ItemManager>(); piece && !piece->isDrop()) piece->Punch();
}

void BlessPiece(Cell cell) {
    const Ref<ItemManager> piece = TheBoard().CheckGetItem(cell);
    if (!piece) return;
    MultyExPlosionEffect::Play(M_Functions::AniamtionAction::bless, piece->object()->position());
    // The upper bound is excluded, so the gain is 2, 3 or 4.
    CornerManager::AddPower(*piece, Random::Range(2, 5));
    TheEffects().creation.entrance(piece->object(), cell, 0, false);
}

Ref<ItemManager> MakePiece(M_ItemColor colour, Vec3 position) {
    // Colours count from 1 and CertainItem from 0: the colour numbered 3 asks for index 2.
    return Instantiate(TheLevel().rates.CertainItem(Num(colour) - 1), position, TheBoard().object())
        ->Get<ItemManager>();
}

/// Clears whatever stands on `cell` and bounces `piece` in there.
void Replace(Cell cell, Ref<ItemManager> piece) {
    M_GamePlay& board = TheBoard();
    const Ref<ItemManager> old = board.ItemPool[cell];
    if (old) TheEffects().removal.removeItem(old, cell);
    // A lock takes the hit in the old piece's stead, but the new one replaces it all the same.
    if (old && !old->MarkRemoved && old->ItemType != M_ItemType::SquareMarch) Destroy(old->object());
    // Pool and piece must name each other before the entrance starts, because MoveWhileBooked
    // ignores a piece that the pool does not hold on this cell.
    board.ItemPool[cell] = piece;
    piece->cell = cell;
    piece->object()->SetLocalPosition(RestPosition(cell));
    TheEffects().creation.entrance(piece->object(), cell, 0, false);
}

void ScalePCItem(Ref<Object> piece, float seconds) {
    tween::Rotate(piece, RandomSide() * Random::Looks().Range(90.0f, 179.0f), seconds).From();
    // For a flight of 0.5 s the piece grows until 0.2 s, holds its size until 0.3 s and is back to
    // normal at 0.5 s, as it lands.
    tween::Scale(piece, 2.0f, 0.4f * seconds);
    tween::Scale(piece, 1.0f, 0.4f * seconds).SetDelay(0.6f * seconds);
}

}  // namespace

void PieceCreation::entrance(Ref<Object> piece, Cell cell, float delay, bool isPreItem) {
    StartRoutine(ItemEntrance(piece, cell, delay, isPreItem));
}

void PieceCreation::Bless(Cell cell) {
    BlessPiece(cell);
    LevelSounds::PlayAudio(M_AudioName::Skill_Bless);
}

Routine PieceCreation::BlessItem(int count) {
    TheBoard().endOfTurn.isChangeBless = true;
    CellList targets;
    // The same piece can be drawn twice and AddUnique then adds nothing, so the number of draws is
    // capped; with fewer goal pieces than `count` the loop still ends.
    for (int draws = 0; SizeOf(targets) < count && draws < kCellCount; ++draws) {
        const std::optional<Cell> target = TheBoard().finder().targets.FindSquareMarchTarget(true);
        if (!target) break;
        AddUnique(targets, *target);
    }
    for (const Cell cell : targets) {
        co_await Seconds(Random::Range(0.0f, 0.2f));
        BlessPiece(cell);
    }
    // Outlasts the 0.33 s bounce of the last piece, so whoever awaits this resumes after it has
    // landed.
    co_await Seconds(kRaisedSeconds);
}

void PieceCreation::MagicGrassAddPower(Ref<ItemManager> piece) {
    if (const int power = M_Functions::GetRandomPowerOfGrass(); power > 0) CornerManager::AddPower(*piece, power);
}

void PieceCreation::ChangeItem(Cell cell, M_ItemColor colour) {
    Replace(cell, MakePiece(colour, WorldPosition(cell)));
}

void PieceCreation::tryPC(const std::vector<Cell>& cells, M_ItemColor colour, Vec2 from) {
    const Vec3 start(from.x, from.y + UnitScale, 0);
    for (const Cell cell : cells) {
        const Ref<ItemManager> piece = MakePiece(colour, start);
        const Ref<Object> object = piece->object();
        object->SetScale(1.5f);
        piece->SetItemLayer(kThrownOrder);
        const Vec3 end = WorldPosition(cell);
        // Flight time grows with distance: 1000 units take 1000 / 500 * 0.2 + 0.1 = 0.5 s.
        const float seconds = glm::distance(start, end) / 500 * 0.2f + 0.1f;
        ScalePCItem(object, seconds);
        // Until the throw lands the new piece is in no cell, and the old one stays booked and in
        // play.
        tween::MoveAlong(object, {start, Lerp(start, end, 0.7f) + Vec3(0, 400, 0), end}, seconds)
            .SetEase(Ease::InSine)
            .OnComplete(this, [=] { Replace(cell, piece); });
    }
}

}  // namespace quintaro
