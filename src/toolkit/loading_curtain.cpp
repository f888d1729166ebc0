#include "toolkit/loading_curtain.h"

#include "core/effects/pool_master.h"
#include "core/save/settings.h"
#include "core/text/language_manager.h"
#include "engine/engine.h"
#include "toolkit/advert_requests.h"
#include "toolkit/fades.h"

namespace quintaro {
namespace {

constexpr int kTipCount = 12;
constexpr float kGoalsSeconds = 2;
constexpr float kGoalsBehindCurtainSeconds = 0.15f;
constexpr float kMostBackdropSeconds = 1;
constexpr int kLeastDots = 4;
constexpr int kDotSteps = 4;
constexpr float kSpinDegreesPerSecond = -270;

/// The goals that the closing copy shows, for the opening copy to take away with the rest.
struct GoalsOnTheCurtain {
    TaskTargetData goals;
};

Ref<LoadingManager> NewCurtain() {
    return Instantiate(Template("LevelRes/LoadingCanvas"))->Get<LoadingManager>();
}

/// Turns by the time since the start, so that the closing and the opening copy agree.
class LoadingImg final : public Component {
public:
    void Update() override {
        object()->SetAngle(static_cast<float>(std::fmod(kSpinDegreesPerSecond * Time::Real(), 360)));
    }
};

}  // namespace

void LoadingManager::Bind(Binder& bind) {
    bind.Field("m_animation", m_animation);
    bind.Field("m_LoadText", m_LoadText);
    bind.Field("content", content_);
    bind.Field("G_taskTarget", G_taskTarget);
    bind.Field("_stayTime", _stayTime);
    bind.Field("_texAniInv", _texAniInv);
}

void LoadingManager::startLoading(M_LoadingSence reason, Callback load, const TaskTargetData& goals, int tipIndex) {
    if (Instance) return;
    Log::Debug("Closing the curtain: {}", EnumName(reason));
    M_GameData::SetLoadingIndex(tipIndex >= 0 && tipIndex < kTipCount ? tipIndex : kNoTip);
    Instance = NewCurtain();
    PerRun<GoalsOnTheCurtain>().goals = goals;
    if (!goals.IsNull()) Instance->goalsShowing_ = Instance->StartRoutine(Instance->ShowGoals(goals));
    Instance->StartRoutine(Instance->CycleDots());
    Instance->StartRoutine(Instance->Close(std::move(load)));
}

void LoadingManager::endLoading() {
    PoolMaster::PoolClear();
    const Ref<LoadingManager> curtain = NewCurtain();
    curtain->StartRoutine(curtain->Open());
    PerRun<AdvertRequests>().hideNative();
}

// Timed by routines throughout: a load kills all tweens, and the hold must outlast that.
Routine LoadingManager::Close(Callback load) {
    const Ref<TrackEntry> closing = m_animation->Play("RC");
    PerRun<CurtainSignals>().closing(std::min(closing->length(), kMostBackdropSeconds));
    MyGlidexAdd::FadeFrom(content_, 0, closing->length(), Ease::InQuart);
    while (!closing->finished()) co_await NextFrame();
    co_await Seconds(_stayTime);
    m_animation->Play("XH", true, 1);
    load();
    while (goalsShowing_ || Scenes::HeldProgress() < Scenes::kReadyProgress) co_await NextFrame();
    Scenes::AllowActivation();
}

Routine LoadingManager::Open() {
    object()->catchesPointer = false;
    m_LoadText->SetText(LanguageManager::GetGameText(LanguageText::PleaseWait) + std::string(kLeastDots, '.'));
    const Ref<TrackEntry> opening = m_animation->Play("TC");
    PerRun<CurtainSignals>().opening(std::min(opening->length(), kMostBackdropSeconds));
    MyGlidexAdd::FadeTo(content_, 0, opening->length(), Ease::OutQuint);
    // The goals stay as the closing copy showed them, and leave with the rest.
    if (const TaskTargetData goals = std::exchange(PerRun<GoalsOnTheCurtain>().goals, {}); !goals.IsNull()) {
        FillGoals(goals);
        for (const Ref<Animation> popIn : G_taskTarget->parent()->GetAllInChildren<Animation>(Inactive::Skip)) {
            const std::string clip(popIn->DefaultClip());
            popIn->Stop();
            popIn->Sample(clip, popIn->ClipLength(clip));
        }
        MyGlidexAdd::FadeTo(G_taskTarget->parent(), 0, opening->length(), Ease::OutQuint);
    }
    while (!opening->finished()) co_await NextFrame();
    Destroy(object());
}

// The goals do not fade with the rest: they pop up whole once the curtain has risen over their place, and the hold
// counts from then.
Routine LoadingManager::ShowGoals(TaskTargetData goals) {
    co_await Seconds(kGoalsBehindCurtainSeconds);
    FillGoals(goals);
    co_await Seconds(kGoalsSeconds);
}

void LoadingManager::FillGoals(const TaskTargetData& goals) {
    for (int i = 0; i < SizeOf(goals.sprites) && goals.sprites[i]; ++i) {
        const Ref<Object> slot = G_taskTarget->child(i);
        slot->Get<Image>("Icon")->picture = goals.sprites[i];
        slot->Get<Text>("Count")->SetNumber(goals.counts[i]);
        slot->SetActive(true);
    }
    G_taskTarget->parent()->SetActive(true);
}

Routine LoadingManager::CycleDots() {
    const std::string words = LanguageManager::GetGameText(LanguageText::PleaseWait);
    m_LoadText->SetText(words);
    for (int step = 0;; step = (step + 1) % kDotSteps) {
        co_await Seconds(_texAniInv);
        m_LoadText->SetText(words + std::string(kLeastDots + step, '.'));
    }
}

REGISTER_COMPONENT(LoadingManager);
REGISTER_COMPONENT(LoadingImg);

}  // namespace quintaro
