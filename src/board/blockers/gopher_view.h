#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// One hole and its gopher. The piece's kind is `GopherBaseCandy` while the gopher shows, else `GopherBaseHole`.
class GopherCandyManager : public Component {
public:
    enum class State { NoGopher, ReadyToRun, Apear };

    void Bind(Binder& bind) override;

    State state() const { return GopherState; }
    bool IsShown() const { return GopherState != State::NoGopher; }
    /// False under a lock, where the gopher neither comes, goes nor can be caught.
    bool IsCanChangeState() const;
    bool IsCollect() const { return IsShown() && IsCanChangeState(); }

    void SetApearGopher(bool IsApear);
    void GetReadyToRun();
    void RunIfReady();
    /// Empties the hole and flies its gopher to the slot, which the caller has credited.
    void CollectGopher_Animation(int slot);

private:
    void Enter(State state, const char* clip, const char* idle);
    void GopherFly(Vec3 end);

    Ref<Skeleton> GopherAnim;
    Template flier_;
    Curve GopherCollectScale_Curve;
    Curve GopherCollectSpeed_Curve;
    State GopherState = State::NoGopher;
};

}  // namespace quintaro
