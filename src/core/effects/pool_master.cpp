#include "core/effects/pool_master.h"

#include <array>
#include <unordered_map>
#include <vector>

#include "core/effects/follow_target.h"
#include "engine/base/errors.h"
#include "engine/base/lists.h"
#include "engine/motion/delay.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"

namespace quintaro {
namespace {

constexpr int kKindCount = static_cast<int>(PoolType::fx_tangguo_xiaoshi) + 1;

/// How many copies of each kind from `first` to `last` one busy turn needs. They are made in advance, and as many
/// spares are kept across scenes.
struct Preload {
    PoolType first;
    PoolType last;
    int count;
};

using enum PoolType;
constexpr Preload kPreloads[] = {
    {FlyCookie, FlyCookie, 20},
    {FlyCocoFlower, FlyCocoFlower, 20},
    {MultyExplosionEffect, MultyExplosionEffect, 25},
    {Score_Show, Score_Show, 15},
    {SkillBall_Y, SkillBall_R, 1},
    {SkillBall_B, SkillBall_B, 1},
    {SkillBall_V, SkillBall_V_2, 1},
    {ItemCollectEffect, ItemCollectEffect, 10},
    {ItemMoveEffect, ItemMoveEffect, 1},
    {Task_Effect, Task_EffectFly, 1},
    {FX_bomb_blue, FX_bomb_yellow, 15},
    {FX_bomb_jiugongge, FX_bomb_jiugongge, 30},
    {FX_duoxiao_huiji_blue, FX_duoxiao_huiji_yellow, 5},
    {FX_shu_yellow, FX_heng_orange, 8},
    {fx_huojian_shang, fx_huojian_bomb, 1},
    {FX_duoxiao_bomb, FX_duoxiao_bomb, 1},
    {FX_duoxiao_guang, FX_duoxiao_guang, 5},
    {FX_duoxiao_lizi, FX_duoxiao_lizi, 1},
};

/// The idle copies of a kind that are kept across scenes. Within a scene the pool keeps what its busiest turn needed;
/// the next scene may need none of it.
int KeptAcrossScenes(PoolType kind) {
    for (const Preload& preload : kPreloads) {
        if (kind >= preload.first && kind <= preload.last) return preload.count;
    }
    return 0;
}

struct SubPool {
    /// Absent until the kind is first asked for.
    Ref<Object> original;
    std::vector<Ref<Object>> idle;
    std::function<void(Object&)> prepare;
};

struct CopyRecord {
    PoolType kind = Null;
    unsigned handOut = 0;
    bool isOut = false;
};

class Pool {
public:
    Pool() {
        Scenes::OnLoaded().Connect(LastingOwner(), [] { PerRun<Pool>().KeepOnlyWhatScenesShare(); });
    }

    SubPool& Of(PoolType kind) { return subPools_.at(static_cast<size_t>(kind)); }

    /// Null for an object that the pool did not make.
    CopyRecord* RecordOf(Ref<Object> copy) {
        const auto found = records_.find(copy.id());
        return copy && found != records_.end() ? &found->second : nullptr;
    }

    /// False when the kind has no template.
    bool Load(PoolType kind) {
        if (Of(kind).original) return true;
        const Template original("LevelRes/Effects/" + std::string(EnumName(kind)));
        if (!original.Exists()) return false;
        Of(kind).original = original.Prototype();
        return true;
    }

    /// The copy waits under an inactive parent, so that it first wakes when it is handed out, and so that a walk of
    /// the scene passes all idle copies in one step.
    Ref<Object> MakeCopy(PoolType kind) {
        const Ref<Object> copy = Instantiate(Of(kind).original, Nursery());
        copy->SetActive(false);
        records_[copy.id()].kind = kind;
        copies_.push_back(copy);
        return copy;
    }

    Ref<Object> TakeCopy(PoolType kind) {
        for (auto& idle = Of(kind).idle; !idle.empty();) {
            const Ref<Object> copy = idle.back();
            idle.pop_back();
            if (copy && !copy->doomed()) return copy;
        }
        return MakeCopy(kind);
    }

    /// Keeps an idle copy for the next user.
    void Park(Ref<Object> copy, PoolType kind) {
        if (copy->parent() != Nursery()) copy->SetParent(Nursery(), Keep::Local);
        Of(kind).idle.push_back(copy);
    }

    /// Lets go of the spares that the last scene's busiest turns left, beyond what scenes share.
    void KeepOnlyWhatScenesShare() {
        for (int kind = 0; kind < kKindCount; ++kind) {
            auto& idle = subPools_[kind].idle;
            while (SizeOf(idle) > KeptAcrossScenes(static_cast<PoolType>(kind))) {
                Forget(idle.back());
                idle.pop_back();
            }
        }
        SweepForgotten();
    }

    /// Forgets the copies that were destroyed from outside.
    std::vector<Ref<Object>> LivingCopies() {
        SweepForgotten();
        return copies_;
    }

    Ref<Object> Container() {
        if (!container_) {
            container_ = CreateObject("PoolMater");
            KeepAcrossScenes(container_);
        }
        return container_;
    }

private:
    Ref<Object> Nursery() {
        if (!nursery_) {
            nursery_ = CreateObject("Unused", Container());
            nursery_->SetActive(false);
        }
        return nursery_;
    }

    void Forget(Ref<Object> copy) {
        records_.erase(copy.id());
        if (copy) Destroy(copy);
    }

    void SweepForgotten() {
        std::erase_if(copies_, [&](Ref<Object> copy) {
            if (copy && records_.contains(copy.id())) return false;
            records_.erase(copy.id());
            return true;
        });
    }

    std::array<SubPool, kKindCount> subPools_;
    std::unordered_map<uint64_t, CopyRecord> records_;
    std::vector<Ref<Object>> copies_;
    Ref<Object> container_;
    Ref<Object> nursery_;
};

/// The kinds made in advance, in the table's order, each with its count.
const std::vector<std::pair<PoolType, int>>& PreloadedKinds() {
    static const std::vector<std::pair<PoolType, int>> kinds = [] {
        std::vector<std::pair<PoolType, int>> list;
        for (const Preload& preload : kPreloads) {
            for (int kind = static_cast<int>(preload.first); kind <= static_cast<int>(preload.last); ++kind)
                list.emplace_back(static_cast<PoolType>(kind), preload.count);
        }
        return list;
    }();
    return kinds;
}

/// One kind a frame, the first after `frames` frames. No frame waits for much.
void PreloadFrom(size_t index, int frames) {
    if (index >= PreloadedKinds().size()) return;
    delayCallFrames(LastingOwner(), frames, [index] {
        const auto [kind, count] = PreloadedKinds()[index];
        Guarded([&] { PoolMaster::PreLoadPool(kind, count); });
        PreloadFrom(index + 1, 1);
    });
}

void RestoreLooks(Object& copy, const Object& original) {
    copy.SetScale(original.scale());
    copy.SetOrder(original.ownOrder());
    copy.layer = original.layer;
    copy.alpha = original.alpha;
}

}  // namespace

PoolLease::operator bool() const {
    const CopyRecord* record = PerRun<Pool>().RecordOf(copy);
    return record && record->isOut && record->handOut == handOut;
}

namespace PoolMaster {

// The title asks while it loads on a thread of its own, before the step of its first frame. The first kind waits a
// frame more, so that the first frame, which the player waits for at the start, makes none of them.
void PreloadCommonEffects() {
    PreloadFrom(0, 2);
}

void PreLoadPool(PoolType kind, int count) {
    Pool& pool = PerRun<Pool>();
    if (kind == Null || pool.Of(kind).original || !pool.Load(kind)) return;
    for (int i = 0; i < count; ++i) pool.Of(kind).idle.push_back(pool.MakeCopy(kind));
}

Ref<Object> SpawnItem(PoolType kind, Vec3 position, float degrees) {
    if (kind == Null) return nullptr;
    Pool& pool = PerRun<Pool>();
    if (!pool.Load(kind)) {
        Errors::Report(fmt::format("the effect pool has no template \"LevelRes/Effects/{}\"", EnumName(kind)));
        return nullptr;
    }

    const Ref<Object> copy = pool.TakeCopy(kind);
    CopyRecord& record = *pool.RecordOf(copy);
    record.isOut = true;
    ++record.handOut;
    copy->SetParent(pool.Container(), Keep::Local);
    RestoreLooks(*copy, *pool.Of(kind).original);
    copy->SetPosition(position);
    copy->SetRotation({0, 0, degrees});
    copy->SetActive(true);
    if (const auto& prepare = pool.Of(kind).prepare) prepare(*copy);
    return copy;
}

void DespawnItem(Ref<Object> copy) {
    if (!copy || copy->doomed()) return;
    Pool& pool = PerRun<Pool>();
    CopyRecord* record = pool.RecordOf(copy);
    if (!record) return Destroy(copy);
    if (!record->isOut) return;

    record->isOut = false;
    if (const Ref<FollowTarget> follower = copy->Get<FollowTarget>()) follower->SetEnabled(false);
    tween::Kill(copy);
    copy->SetActive(false);
    pool.Park(copy, record->kind);
}

void DespawnItem(PoolLease lease) {
    if (lease) DespawnItem(lease.copy);
}

PoolLease LeaseOf(Ref<Object> copy) {
    const CopyRecord* record = PerRun<Pool>().RecordOf(copy);
    return {copy, record ? record->handOut : 0};
}

void DespawnAfter(Ref<Object> copy, float seconds) {
    if (!PerRun<Pool>().RecordOf(copy)) {
        if (copy) DestroyAfter(copy, seconds);
        return;
    }
    delayCall(LastingOwner(), seconds, [lease = LeaseOf(copy)] { DespawnItem(lease); });
}

void PoolClear() {
    for (const Ref<Object> copy : PerRun<Pool>().LivingCopies()) DespawnItem(copy);
}

void SetFollowTarget(Ref<Object> copy, Ref<Object> target, bool followRotation) {
    if (!copy || !target) return;
    const Ref<FollowTarget> follower = copy->GetOrAdd<FollowTarget>();
    follower->SetEnabled(true);
    follower->SetTarget(target, followRotation);
}

void SetSpawnHook(PoolType kind, std::function<void(Object&)> prepare) {
    PerRun<Pool>().Of(kind).prepare = std::move(prepare);
}

}  // namespace PoolMaster
}  // namespace quintaro
