/*
 * Plays short effects from pools of reusable copies, and sends the events about decorations.
 * PlayEffectAtPos takes an idle copy or makes one, places it and calls Show, whose timer later
 * switches it off and files it under the kind written in its tag. A copy leaves its pool while it
 * plays, so two plays do not share one.
 */
#include "island/items/tile_effects.h"

#include "core/island/island_texts.h"
#include "core/util/constants.h"
#include "engine/engine.h"
#include "island/items/build_root.h"
#include "platform/native/sdk_agent.h"

namespace quintaro {

REGISTER_COMPONENT(CommonObjEffect);

namespace {

// In the order of TileEffect, whose value indexes this table and the pools: PutTile is 1.
constexpr const char* kTemplates[] = {"VIdide/Effects/GroundBuildEffect", "VIdide/Effects/PutTileEffect",
                                      "VIdide/Effects/DeleteTileEffect"};

struct Pools {
    std::array<std::vector<Ref<Object>>, 3> idle;
};

}  // namespace

void CommonObjEffect::Bind(Binder& bind) {
    bind.Field("lifeTime", lifeTime);
}

void CommonObjEffect::Show() {
    object()->SetActive(true);
    delayCall(object(), lifeTime, [effect = object()] {
        effect->SetActive(false);
        auto& idle = PerRun<Pools>().idle;
        // A copy already pooled is not added again, or two plays could be handed the same object.
        for (auto& pool : idle) {
            if (std::ranges::find(pool, effect) != pool.end()) return;
        }
        const int kind = std::stoi(effect->tag);
        // The limit counts idle copies of one kind, not those still playing.
        if (SizeOf(idle[kind]) >= TileEffects::kMostIdle) return Destroy(effect);
        idle[kind].push_back(effect);
    });
}

void TileEffects::PlayEffectAtPos(TileEffect effect, Vec3 worldPosition) {
    const Ref<MapBuildRoot> root = MapBuildRoot::Instance;
    if (!root) return;
    auto& pool = PerRun<Pools>().idle[static_cast<int>(effect)];
    // Pooled copies hang under the item root and can be destroyed with it, so dead references are
    // dropped before one is taken.
    std::erase_if(pool, [](const Ref<Object>& o) { return !o; });
    Ref<Object> copy;
    if (!pool.empty()) {
        copy = pool.back();
        pool.pop_back();
    } else {
        copy = Instantiate(Template(kTemplates[static_cast<int>(effect)]), root->object());
        copy->tag = std::to_string(static_cast<int>(effect));
    }
    copy->SetActive(false);
    copy->SetPosition(worldPosition);
    copy->Get<CommonObjEffect>()->Show();
}

void ReportDecor(const char* event, const std::string& itemName, int amount, const char* destroyName) {
    const std::string chapter = LanguageConstKey::GetThemeAlias(M_Functions::State().ThemeIndex);
    // Without a destroyName the event omits that parameter altogether.
    if (!destroyName) {
        return LF_SDKAgent::Instance().FirebaseEvent(
            event, {"islanddecor_name", "islanddecor_chapter", "change_amount"}, {itemName, chapter, amount});
    }
    LF_SDKAgent::Instance().FirebaseEvent(event,
                                          {"islanddecor_name", "islanddecor_chapter", "change_amount", "destroy_name"},
                                          {itemName, chapter, amount, std::string(destroyName)});
}

}  // namespace quintaro
