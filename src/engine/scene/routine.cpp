/*
 * Drives coroutines across frames from one per-run list. StartRoutineFor adds a run and takes it
 * straight to its first wait; from then on ResumeDue resumes each run whose wait is over.
 * Stopping, losing the owner, failing and finishing all lead to Expire, which leaves the run
 * listed until the end of a pass erases it.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"

namespace quintaro {
namespace {

/// A started routine, with the routines that it is awaiting on top of it.
class RoutineRun : public Entity {
public:
    RoutineRun(Owner owner, Routine routine, std::string_view name)
        : owner(owner), name(name), stack_{routine.Release()} {}
    ~RoutineRun() override {
        while (!stack_.empty()) Pop();
    }

    bool stopped() const { return !handle(); }
    bool orphaned() const {
        Entity* entity = owner.get();
        return !entity || (entity->host() && !entity->host()->active());
    }

    // An end-of-frame wait is due at the next end-of-frame pass, even in the same frame. The other
    // kinds need a later frame: a zero-second wait begun in frame 10 is due in frame 11.
    bool IsDue(bool atEndOfFrame) const {
        if (atEndOfFrame != (wait_.kind == Wait::Kind::EndOfFrame)) return false;
        if (atEndOfFrame) return true;
        if (waitingSince_ == Time::Frame()) return false;
        return wait_.kind == Wait::Kind::Routine ? !wait_.routine : Now() >= dueTime_;
    }

    void Resume() {
        while (!stack_.empty()) {
            const Routine::Frame frame = stack_.back();
            frame.resume();
            auto& promise = frame.promise();
            if (promise.error) {
                // An error ends the whole run; it is not thrown into the awaiting routine below.
                Guarded([&] { std::rethrow_exception(promise.error); });
                break;
            }
            if (frame.done()) {
                Pop();
            } else if (promise.inner) {
                // Left set, `inner` would be pushed again when the outer routine next waits.
                stack_.push_back(std::exchange(promise.inner, nullptr));
            } else if (promise.wait.kind != Wait::Kind::Routine || promise.wait.routine) {
                // Awaiting a handle that has already ended skips this branch, and the loop resumes
                // the frame at once. `wait_` is set before Now() is called, which picks its clock
                // by it.
                wait_ = promise.wait;
                waitingSince_ = Time::Frame();
                dueTime_ = Now() + wait_.seconds - Time::kTolerance;
                return;
            }
        }
        Expire();
    }

    const Owner owner;
    const std::string name;

private:
    double Now() const { return wait_.kind == Wait::Kind::RealTime ? Time::Real() : Time::Game(); }
    void Pop() {
        stack_.back().destroy();
        stack_.pop_back();
    }

    std::vector<Routine::Frame> stack_;
    Wait wait_;
    int64_t waitingSince_ = 0;
    double dueTime_ = 0;
};

/// Stopping only expires a run: its frames may be on the call stack, so they are freed between passes.
struct Scheduler {
    std::vector<std::unique_ptr<RoutineRun>> runs;
};

// Runs are reached by index because a resumed routine may start others and so grow the vector.
void ResumeDue(bool atEndOfFrame) {
    auto& runs = PerRun<Scheduler>().runs;
    // A routine that starts at the end of the frame and waits for that end has its turn in the next frame.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        if (run.stopped() || !run.IsDue(atEndOfFrame)) continue;
        run.orphaned() ? run.Expire() : run.Resume();
    }
    std::erase_if(runs, [](const auto& run) { return run->stopped(); });
}

}  // namespace

void RoutineHandle::Stop() const {
    if (Entity* run = entity()) run->Expire();
}

RoutineHandle StartRoutineFor(Owner owner, Routine routine, std::string_view name) {
    auto made = std::make_unique<RoutineRun>(owner, std::move(routine), name);
    // The body has not begun, so a refused routine is freed without running any of it.
    if (made->orphaned()) return {};
    // Listed before its first resume, so that StopRoutinesOf finds it even when called from inside
    // it.
    RoutineRun& run = *PerRun<Scheduler>().runs.emplace_back(std::move(made));
    run.Resume();
    return {run.handle()};
}

void StopRoutinesOf(Owner owner, std::string_view name) {
    for (const auto& run : PerRun<Scheduler>().runs) {
        if (run->owner == owner && (name.empty() || run->name == name)) run->Expire();
    }
}

void detail::StopOrphanedRoutines() {
    for (const auto& run : PerRun<Scheduler>().runs) {
        if (run->orphaned()) run->Expire();
    }
}

void detail::ResumeRoutines() {
    ResumeDue(false);
}

void detail::ResumeEndOfFrameRoutines() {
    ResumeDue(true);
}

}  // namespace quintaro
