#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The three short effects of the island's edits, each a pooled copy of its template that lives `lifeTime` seconds.
enum class TileEffect { GroundBuild, PutTile, DeleteTile };

namespace TileEffects {
/// Plays the effect at a point of the world, under the island's item root.
void PlayEffectAtPos(TileEffect effect, Vec3 worldPosition);
/// The effects idle in their pools at most.
inline constexpr int kMostIdle = 30;
}  // namespace TileEffects

/// One of those effects: it switches itself off after `lifeTime` seconds and goes back to its pool.
class CommonObjEffect final : public Component {
public:
    void Bind(Binder& bind) override;
    void Show();

    float lifeTime = 4;
};

/// The analytics of placing or removing an island item: "islanddecor_place" or "islanddecor_destory".
void ReportDecor(const char* event, const std::string& itemName, int amount, const char* destroyName = nullptr);

}  // namespace quintaro
