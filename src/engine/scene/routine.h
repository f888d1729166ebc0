#pragma once

#include <coroutine>
#include <exception>
#include <string_view>
#include <utility>

#include "engine/base/handle.h"

namespace quintaro {

/// A started routine: true while it runs.
class RoutineHandle : public Handle {
public:
    /// Safe on a routine that has ended, and from inside the routine, which then runs on only to its next wait.
    void Stop() const;
};

/// What a routine waits for. Every wait but `EndOfFrame` lasts at least until the next frame.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, Routine };

    Kind kind = Kind::GameTime;
    double seconds = 0;
    Handle routine = {};
};

inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
inline Wait NextFrame() {
    return Seconds(0);
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Work that goes on across frames. It can `co_await` a `Wait`, another `Routine` (which runs as a part of it) or a
/// `RoutineHandle` (until that one ends); for a condition write `while (!done) co_await NextFrame();`.
///
/// A routine takes its parameters by value and is never a capturing lambda. Build no lambda or braced aggregate inside
/// a `co_await` expression: g++ 12 frees it twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Pause {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Frame) const noexcept {}
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        Pause initial_suspend() noexcept { return {}; }
        Pause final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Pause await_transform(Wait awaited) {
            wait = awaited;
            return {};
        }
        Pause await_transform(RoutineHandle other) { return await_transform(Wait{Wait::Kind::Routine, 0, other}); }
        Pause await_transform(Routine&& part) {
            inner = part.Release();
            return {};
        }

        Wait wait;
        Frame inner;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame_(other.Release()) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    Frame Release() { return std::exchange(frame_, nullptr); }

private:
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Runs `routine` up to its first wait. It stops when its owner is destroyed or deactivated, and does not start on an
/// inactive one.
RoutineHandle StartRoutineFor(Owner owner, Routine routine, std::string_view name = {});
/// Stops the owner's routines of that name, or all of them when the name is empty.
void StopRoutinesOf(Owner owner, std::string_view name = {});

namespace detail {
void ResumeRoutines();
void ResumeEndOfFrameRoutines();
/// Stops the routines whose owners have gone or been deactivated.
void StopOrphanedRoutines();
}  // namespace detail

}  // namespace quintaro
