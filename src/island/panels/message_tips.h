#pragma once

#include <deque>
#include <string>

#include "engine/ui/text.h"

namespace quintaro {

/// A banner that shows short messages one after another, each for a second of real time.
class MsgTipCanvas final : public Component {
public:
    static inline Ref<MsgTipCanvas> instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void OnEnable() override;

    void Show(std::string msg);
    /// Queued and showing.
    int pending() const { return static_cast<int>(_msgList.size()) + (_showing ? 1 : 0); }

    Ref<Text> msgTxt;
    Ref<Object> banner;

    static constexpr float kShowSeconds = 1;
    static constexpr float kHideSeconds = 0.3f;

private:
    Routine ShowRoutine();

    std::deque<std::string> _msgList;
    bool _showing = false;
};

/// A dim screen with a spinner, up while a friend's island is fetched over the network.
class NetWorkWaitCanvas final : public Component {
public:
    static inline Ref<NetWorkWaitCanvas> instance;

    void Bind(Binder&) override {}
    /// Loaded on first use.
    static Ref<NetWorkWaitCanvas> Instance();
    void Show() { object()->SetActive(true); }
    void Hide() { object()->SetActive(false); }
};

namespace CommonMsgTipExtend {
/// Queues a message on the banner, which is loaded on first use.
void ShowTip(std::string str);
}  // namespace CommonMsgTipExtend

}  // namespace quintaro
