/*
 * Keeps delayed callbacks in the list of one component that lasts for the run, and its Update runs
 * those that are due. A null owner marks an entry as done or dropped; KillDelay only sets that
 * mark, and the sweep at the end of Update removes the entry.
 */
#include "core/util/delay_executor.h"

#include <utility>
#include <vector>

#include "core/util/singletons.h"
#include "engine/base/errors.h"
#include "engine/base/lists.h"
#include "engine/base/time.h"

namespace quintaro {
namespace {

class DelayExecutor : public Component {
public:
    struct DelayCallData {
        Owner owner;
        Callback onFinish;
        double executeTime;
    };

    void Update() override {
        // By index, and swept only afterwards: a callback may add calls or drop some.
        for (int i = SizeOf(calls) - 1; i >= 0; --i) {
            if (!calls[i].owner || calls[i].executeTime > Time::Game()) continue;
            // Marked and moved out before it runs, so the callback stays valid even if it adds
            // calls and the vector reallocates.
            calls[i].owner = nullptr;
            Guarded(std::exchange(calls[i].onFinish, nullptr));
        }
        std::erase_if(calls, [](const DelayCallData& call) { return !call.owner; });
    }

    std::vector<DelayCallData> calls;
};

}  // namespace

void DelayCallExtention::Delay(Owner owner, Callback callback, float delay) {
    if (!callback) return;
    // Runs inside the caller, before Delay returns, and without a look at the owner.
    if (delay <= 0) return callback();
    Glb<DelayExecutor>::Inst()->calls.push_back({owner, std::move(callback), Time::Game() + delay});
}

void DelayCallExtention::AddCommonDelay(Callback callback, float delay) {
    Delay(LastingOwner(), std::move(callback), delay);
}

void DelayCallExtention::KillDelay(Owner owner) {
    for (auto& call : Glb<DelayExecutor>::Inst()->calls) {
        if (call.owner == owner) call.owner = nullptr;
    }
}

}  // namespace quintaro
