#pragma once

#include <vector>

#include "core/events/level_events.h"
#include "engine/scene/component.h"

namespace quintaro {

class StageBowl;
class PopupCanvas_Start_Bottom;

/// The end of a lost level. It records the loss as it opens, shows the hero and the life that went, and offers another
/// try, three more moves on that try for a video, or the way back to the map.
class PopupManager_Fail : public Component {
public:
    static inline Ref<PopupManager_Fail> Instance;

    /// Nothing while one is open.
    static void Open();

    void Bind(Binder& bind) override;
    void Start() override;
    void OnDestroy() override;

private:
    void RecordLoss();
    void ShowEvents();
    Routine ShowHero();
    Routine ShowHearts();
    void ShowButtons();

    void OnClose();
    void OnTryAgain();
    void OnVideo();
    void GrantMoves();
    void TryAgain();
    void MoveOut(std::string_view heroClip);

    Ref<Text> Text_Level, Text_TryAgain;
    Ref<Skeleton> FailLight, LoseMan;
    Ref<Object> LevelInfo, Curtain, Button_Close, buttons_, adsButton;
    Ref<Object> hearts_, Go_Heart, Go_HeartBreakAnim;
    std::vector<Ref<Object>> Go_Hearts;
    Ref<PopupCanvas_Start_Bottom> strip_;
    Ref<StageBowl> bowl_;

    int m_level = 0;
    /// What the timed events made of the loss.
    LevelLoss loss_;
    bool isEnd = false;
    bool hasAddStepAdsAwarded = false;
    bool isBannerShow = true;
};

}  // namespace quintaro
