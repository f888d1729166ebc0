/*
 * Keeps the list of gopher holes and decides after each move which of them show a gopher. Holes
 * come from the level file or are added when they are made; a listed hole has no manager until
 * then. OnSwap marks that a move was made, and RunEndOfTurn uses up that mark to advance the
 * gophers or to draw new ones. GopherCheck handles strikes and asks for an early draw when no
 * gopher is left.
 */
#include "board/blockers/gophers.h"

#include "board/blockers/gopher_view.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/special_flights.h"
#include "board/engine/game_play.h"
#include "board/model/board_builder.h"
#include "board/model/piece.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "level/rules/level_manager.h"

namespace quintaro {

bool Gophers::GopherCandyInfo::IsShown() const {
    return m_Manager ? m_Manager->IsShown() : hole.IsDefual;
}

bool Gophers::GopherCandyInfo::CanChange() const {
    return m_Manager && m_Manager->IsCanChangeState();
}

void Gophers::Load(const LevelFile& level) {
    for (const GopherHoleCfg& hole : level.gophers.holes) GopherCandy.push_back({hole, nullptr});
}

Gophers::GopherCandyInfo* Gophers::Listed(Cell cell) {
    const auto found = std::ranges::find(GopherCandy, cell, [](const GopherCandyInfo& info) { return info.hole.cell; });
    return found == GopherCandy.end() ? nullptr : &*found;
}

void Gophers::CreateGopher(M_ItemType kind, Cell cell) {
    if (!Listed(cell)) GopherCandy.push_back({{cell, kind == M_ItemType::GopherBaseCandy}, nullptr});
    // Looked up after the insertion, which may have moved the entries. For a hole that was listed
    // already, its own setting and not `kind` decides whether it starts with a gopher.
    GopherCandyInfo& info = *Listed(cell);
    if (info.m_Manager) return;
    info.m_Manager = owner().builder.Place(holeTemplate_, cell)->Get<GopherCandyManager>();
    info.m_Manager->SetApearGopher(info.hole.IsDefual);
}

void Gophers::CreateGopherToAdd(M_ItemType kind, Cell cell) {
    if (!Listed(cell)) CreateGopher(kind, cell);
}

void Gophers::GopherCheck(Cell cell) {
    const Ref<GopherCandyManager> hole = owner().ItemPool[cell]->Get<GopherCandyManager>();
    if (hole && hole->IsCollect()) {
        owner().effects().specialFlights.GopherCollect();
        hole->CollectGopher_Animation(std::max(owner().level().gophers.CollectionsIndex, 1));
    }
    // Worked out on every strike, even one that catches nothing. A hidden hole that starts with a
    // gopher counts as shown and so holds back the early draw.
    IsRefreshAllGopher = std::ranges::none_of(GopherCandy, &GopherCandyInfo::IsShown);
}

bool Gophers::RunEndOfTurn() {
    if (GopherCandy.empty()) return false;
    // Played once, on the first pass that finds a hole listed, whether or not a move was made.
    if (!std::exchange(IsPlayGopherAudio, true)) LevelSounds::PlayAudio(M_AudioName::Item_Worm_Show);
    // Clears the mark, so further passes after the same move do not advance the gophers again.
    if (!std::exchange(IsGopherChange, false)) return false;

    if (std::exchange(IsRefreshAllGopher, false)) {
        GopherCandyRefresh(0, 0);
    } else {
        GopherCandyAnimationRefresh();
    }
    return false;
}

void Gophers::GopherCandyAnimationRefresh() {
    // Moves count only from when the first hole is on the board.
    if (std::ranges::all_of(GopherCandy, [](const GopherCandyInfo& info) { return !info.m_Manager; })) return;
    const GopherCfg& settings = owner().level().gophers;
    // With a RefreshCount of 3 and a ChangeStateCount of 2, the second move makes the shown
    // gophers get ready, and the third sends the ready ones off and draws anew.
    const bool drawIsDue = ++ApearCount >= settings.RefreshCount;
    int shown = 0;
    int fixed = 0;
    for (const GopherCandyInfo& info : GopherCandy) {
        if (!info.IsShown()) continue;
        ++shown;
        if (!info.CanChange()) {
            ++fixed;
        } else if (drawIsDue) {
            info.m_Manager->RunIfReady();
        } else if (ApearCount >= settings.ChangeStateCount) {
            info.m_Manager->GetReadyToRun();
        }
    }
    if (drawIsDue) GopherCandyRefresh(shown, fixed);
}

void Gophers::GopherCandyRefresh(int shown, int fixed) {
    ApearCount = 0;
    std::vector<Ref<GopherCandyManager>> holes;
    for (const GopherCandyInfo& info : GopherCandy) {
        if (info.CanChange()) holes.push_back(info.m_Manager);
    }
    if (holes.empty()) return;

    LevelSounds::PlayAudio(M_AudioName::Item_Worm_Show);
    Random::Rules().Shuffle(holes);
    // Locked gophers stay and use up part of the number: with 4 needed and 1 locked, the first 3
    // shuffled holes show one and the rest hide theirs. It cannot fall below zero, because the
    // need is at least `shown`, which includes the locked ones.
    const int wanted = GetNeedGopherQantity(shown) - fixed;
    for (int i = 0; i < SizeOf(holes); ++i) holes[i]->SetApearGopher(i < wanted);
}

int Gophers::GetNeedGopherQantity(int shown) const {
    const GopherCfg& settings = owner().level().gophers;
    const int most = settings.MaximumGopherQuantity;
    // A need of 5 with a maximum of 3 gives 3, and a need of 0 also gives the maximum. If 4 were
    // shown before the draw, the result is 4, so a draw does not lower the number asked for.
    return std::max(settings.NeedGopherQantity > 0 ? std::min(settings.NeedGopherQantity, most) : most, shown);
}

}  // namespace quintaro
