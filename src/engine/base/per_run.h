#pragma once

namespace quintaro {

namespace detail {
void AtRunEnd(void (*release)());
/// Releases all per-run state, the newest first.
void EndRun();

template <class State>
inline State* perRunState = nullptr;
}  // namespace detail

/// The one `State` of this run of the game: made on first use, gone when the game stops. It stands in for mutable
/// statics, so that a process can start the game afresh.
template <class State>
State& PerRun() {
    if (!detail::perRunState<State>) [[unlikely]] {
        detail::perRunState<State> = new State();
        detail::AtRunEnd([] {
            delete detail::perRunState<State>;
            detail::perRunState<State> = nullptr;
        });
    }
    return *detail::perRunState<State>;
}

}  // namespace quintaro
