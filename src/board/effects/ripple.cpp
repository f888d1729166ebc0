/*
 * Sends a wobble through resting pieces near a blast. Explosion measures from its first term and
 * uses the others only to leave out their cells. FiveMarchExplosion takes every term as a source
 * and gives each piece the distance to its nearest one. Both schedule explosionWave per piece,
 * with a delay that grows with distance for most shapes.
 */
#include "board/effects/ripple.h"

#include <algorithm>

#include "board/effects/board_access.h"
#include "level/hud/board_distance.h"

namespace quintaro {

namespace {

bool IsAtRest(const ItemManager& piece) {
    using enum M_ItemAnimState;
    // `wave` counts as rest, so a piece that is still wobbling can be struck by a further wave.
    return IsAnyOf(piece.AnimState, stay, hint, wave);
}

bool IsCentre(const std::vector<MoveTerm>& terms, Cell cell) {
    return std::ranges::any_of(terms, [&](const MoveTerm& term) { return term.CenterPos == ToVec2(cell); });
}

/// When the wave reaches a piece that lies `offset` from the blast and `distance` rings out.
float WaveDelay(ExplosionCode code, Vec2 offset, int distance) {
    using enum ExplosionCode;
    // The first ring does not wait: in a Cross, distance 1 starts at 0 s and distance 3 at 0.2 s.
    const float rings = static_cast<float>(std::max(distance - 1, 0));
    switch (code) {
        case Cross:
        case CrossCross: return 0.1f * rings;
        // Runs along the column as well as outwards: two cells up at distance 1 gives 0.03 * (2 +
        // 1 + 0) = 0.09 s.
        case Column: return 0.03f * (std::abs(offset.y) + 1 + rings);
        case Row: return 0.03f * (std::abs(offset.x) + 1 + rings);
        case CrossLine: return Random::Looks().Range(0.0f, 0.02f) + 0.05f * rings;
        case LineLine: return Random::Looks().Range(0.0f, 0.05f) + 0.05f * rings;
        default: return 0;
    }
}

/// For each cell within reach, how far the nearest struck piece is; 0 for all others.
Grid<int> DistancesToStruck(const std::vector<MoveTerm>& terms) {
    Grid<int> nearest(kBoardSize, kBoardSize, 0);
    for (const MoveTerm& term : terms) {
        for (int dx = -term.range; dx <= term.range; ++dx) {
            for (int dy = -term.range; dy < term.range; ++dy) {
                const Cell cell = NearestCell(term.CenterPos) + Cell{dx, dy};
                if (!OnBoard(cell) || IsCentre(terms, cell)) continue;
                const int distance = MapManager::checkLongDistanceByIndex(term.CenterPos, ToVec2(cell));
                // 0 stands for "not reached yet", so the first distance is taken as it is and
                // later ones only when smaller: 3, then 2, then 4 leaves 2.
                if (nearest[cell] == 0 || distance < nearest[cell]) nearest[cell] = distance;
            }
        }
    }
    return nearest;
}

}  // namespace

void Ripple::Explosion(const std::vector<MoveTerm>& terms, ExplosionCode code) {
    if (terms.empty()) return;
    const MoveTerm& blast = terms.front();
    for (const Cell cell : kCellsByColumn) {
        const int distance = MapManager::CheckDistance(blast.CenterPos, ToVec2(cell), Num(code));
        const Ref<ItemManager> piece = TheBoard().ItemPool[cell];
        if (distance > blast.range || !piece || !IsAtRest(*piece)) continue;
        // Set at once rather than when the delay is over; FiveMarchExplosion sets it only when the
        // pulse begins.
        piece->AnimState = M_ItemAnimState::wave;
        if (IsCentre(terms, cell)) continue;
        const Vec2 offset = ToVec2(cell) - blast.CenterPos;
        delayCall(piece, WaveDelay(code, offset, distance), [=] { piece->explosionWave(offset, distance, Num(code)); });
    }
}

void Ripple::FiveMarchExplosion(const std::vector<MoveTerm>& terms) {
    if (terms.empty()) return;
    const Grid<int> distances = DistancesToStruck(terms);
    for (const Cell cell : kCellsByColumn) {
        const Ref<ItemManager> piece = TheBoard().ItemPool[cell];
        if (distances[cell] == 0 || !piece || !IsAtRest(*piece)) continue;
        // Strength falls with distance. With a range of 3, distance 1 gives power 2 after 0 to 0.3
        // s, and distance 3 gives power 0 after 0.4 to 0.7 s.
        const int power = terms.back().range - distances[cell];
        const float delay = Random::Looks().Range(0.0f, 0.3f) + 0.2f * static_cast<float>(distances[cell] - 1);
        delayCall(piece, delay, [=] {
            // A piece that has begun to fall or fly since must not be stopped by a decoration.
            if (!IsAtRest(*piece) || piece->isDrop()) return;
            piece->AnimState = M_ItemAnimState::wave;
            piece->explosionWave(power);
        });
    }
}

}  // namespace quintaro
