/*
 * Drives the widgets of the task screens and a small runner for queued routines. LF_TaskIcons
 * keeps pictures under enumerator names, and the request and reward rows look theirs up there.
 * TaskProcessCanvas creates one SingleTaskProcess per entry; each bar staggers itself by its
 * index, counts, leaves and destroys itself, while the panel goes by a timer of its own.
 * FlowTaskManager keeps steps by flow name and awaits them in the order they were added.
 */
#include "events/popups/task_panels.h"

#include <fmt/format.h>

#include "core/sound/level_sounds.h"
#include "core/tasks/task_manager.h"
#include "core/text/language_util.h"
#include "core/util/formatting.h"
#include "engine/engine.h"
#include "map/top_bar.h"

namespace quintaro {

REGISTER_COMPONENT(LF_TaskIcons);
REGISTER_COMPONENT(SingleTaskProcess);
REGISTER_COMPONENT(TaskProcessCanvas);
REGISTER_COMPONENT(SingleRequestManager);
REGISTER_COMPONENT(SingleRewardManager);
REGISTER_COMPONENT(FlowTaskManager);

namespace {

constexpr float kBarHeight = 107;
constexpr float kRowStep = 300;
const Vec2 kFirstRow{-50, 100};
constexpr float kPerEntry = 0.25f, kAfterAll = 2;
constexpr float kIconTurn = -15, kIconTurnOut = 25, kIconOutSeconds = 0.2f;

}  // namespace

void LF_TaskIcons::Bind(Binder& bind) {
    for (const LF_TaskDataType kind : EnumValues<LF_TaskDataType>()) {
        // Stopping here relies on the enumerators being listed in order, with the kinds that have
        // an icon first. The enumerator's name is both the bound field and the lookup key, so
        // renaming one changes both.
        if (kind > LF_TaskDataType::UseCoins) break;
        bind.Field(EnumName(kind), icons_[std::string(EnumName(kind))]);
    }
    // These go into the same map as the counter kinds, so two kinds of the same name would share
    // one picture.
    for (const LF_Task_ReqwardType kind : EnumValues<LF_Task_ReqwardType>()) {
        bind.Field(EnumName(kind), icons_[std::string(EnumName(kind))]);
    }
}

Picture LF_TaskIcons::getFieldValue(std::string_view name) const {
    // Uses find and not the subscript, so asking for an unknown name adds no entry.
    const auto found = icons_.find(std::string(name));
    return found == icons_.end() ? Picture() : found->second;
}

void SingleTaskProcess::Bind(Binder& bind) {
    bind.Field("_target_icon", _target_icon);
    bind.Field("_bar", _bar);
    bind.Field("_icon", _icon);
    bind.Field("_text_count", _text_count);
}

void SingleTaskProcess::ShowCount(int count) {
    // The divisor is kept at 1 or more for a total of zero. The width runs from 30 to 440: 5 of 10
    // gives 5 * 410 / 10 + 30 = 235.
    const int total = std::max(data_._totalCount, 1);
    _text_count->SetText(fmt::format("{}/{}", count, data_._totalCount));
    _bar->SetSize(Vec2(count * PosXLength / total + minPosX, kBarHeight));
}

// Sets the bar to its starting count at scale zero and leaves the rest to MoveIn. Rows go
// downwards, so index 2 stands at y = 100 - 600 = -500.
bool SingleTaskProcess::initTaskProcessNew(const TaskProcessData& data, int index, float sampleTime) {
    id = index;
    data_ = data;
    _icon->picture = data._spr;
    _icon->SetNativeSize();
    object()->SetAnchoredPosition(kFirstRow - Vec2(0, kRowStep * index));
    // Only the first row plays the sound, so a panel of several rows sounds once.
    if (index == 0) delayCall(this, 0.5f, [] { LevelSounds::PlayAudio("Task_Progress_Show"); });
    const bool full = data._endCount >= data._totalCount;
    // Both counts are capped, so the bar neither passes its total nor runs backwards. With a start
    // of 8, an end of 12 and a total of 10 it counts from 8 to 10, and the answer is true.
    const int end = std::min(data._endCount, data._totalCount);
    const int start = std::min(data._startCount, end);
    object()->SetScale(0);
    ShowCount(start);
    StartRoutine(MoveIn(sampleTime, start, end));
    return full;
}

Routine SingleTaskProcess::MoveIn(float delay, int start, int end) {
    // Each row waits a quarter of the sample time longer than the one before: with a sample time
    // of 1, row 2 starts after 0.5 seconds.
    co_await Seconds(delay * id * kPerEntry);
    tween::Scale(object(), 1.0f, delay / 2).SetEase(Ease::OutBack);
    tween::Rotate(_target_icon, kIconTurn, 2 * delay);
    tween::Value(this, static_cast<float>(start), static_cast<float>(end), delay, [this](float count) {
        ShowCount(static_cast<int>(count));
    }).OnComplete(this, [this, end, delay] {
        // The end was capped at the total, so equality is enough to tell a complete task.
        if (end == data_._totalCount) _text_count->SetText(LanguageUtil::instance().GetUI("taskCanvas.complete"));
        MoveOutNew(delay / 2);
    });
}

void SingleTaskProcess::MoveOutNew(float seconds) {
    // Only a gold pig entry flies to the gold area, and only while the top bar exists; the others
    // shrink in place.
    if (data_._isGoldPig && HeadInMap::Instance)
        tween::Move(object(), HeadInMap::Instance->GoldArea()->position(), seconds);
    if (id == 0) LevelSounds::PlayAudio("Task_Progress_Out");
    tween::Scale(object(), 0.0f, seconds).OnComplete(this, [this] { Destroy(object()); });
    tween::Rotate(_target_icon, kIconTurnOut, kIconOutSeconds);
}

void TaskProcessCanvas::Bind(Binder& bind) {
    bind.Field("_taskProcessPrefab", _taskProcessPrefab);
    bind.Field("_taskProcessParentTran", _taskProcessParentTran);
}

void TaskProcessCanvas::TaskProcessShow(std::vector<TaskProcessData> entries) {
    taskProcessDatas = std::move(entries);
    for (int i = 0; i < static_cast<int>(taskProcessDatas.size()); ++i) {
        const Ref<Object> bar = Instantiate(_taskProcessPrefab, _taskProcessParentTran);
        bar->Get<SingleTaskProcess>()->initTaskProcessNew(taskProcessDatas[i], i, 1);
    }
    // The panel outlasts its rows. For three entries it stands 3 * 0.25 + 2 = 2.75 seconds, while
    // the last row needs 0.5 to wait, 1 to count and 0.5 to leave.
    delayCall(this, kPerEntry * taskProcessDatas.size() + kAfterAll, [this] { Destroy(object()); });
}

void SingleRequestManager::Bind(Binder& bind) {
    bind.Field("bg_Icon", bg_Icon);
    bind.Field("request_Icon", request_Icon);
    bind.Field("Rect_Bar", Rect_Bar);
    bind.Field("bg_Icon_Sprites", bg_Icon_Sprites);
    bind.Field("Text_Describe", Text_Describe);
    bind.Field("Text_Count", Text_Count);
    bind.Field("txt_complete", txt_complete);
    bind.Field("m_taskIcons", m_taskIcons);
}

void SingleRequestManager::InitRequest(const LF_Task_Request& request, bool isDaily) {
    m_request = request;
    // At least two backgrounds must be bound, the second for daily tasks; at throws when the index
    // is missing.
    bg_Icon->picture = bg_Icon_Sprites.at(isDaily ? 1 : 0);
    Text_Describe->SetText(request.Describe);
    request_Icon->picture = m_taskIcons->getFieldValue(EnumName(request.DataType));
    request_Icon->SetNativeSize();
}

// Needs InitRequest first, which stores the request. Fullness is read from the bar's width: 5 of
// 10 gives 105 + 595 * 5 / 10 = 402.5, and 10 of 10 gives 700, which is full. A larger total is
// drawn at 700 too.
bool SingleRequestManager::CheckProcessFull(bool isDaily) {
    const int have = LF_TaskManager::GetTaskData(m_request.DataType, isDaily);
    const float width = Bar_Start + (Bar_End - Bar_Start) * have / std::max(m_request.Count, 1);
    const bool full = width >= Bar_End;
    Text_Count->object()->SetActive(!full);
    txt_complete->object()->SetActive(full);
    if (!full) {
        Text_Count->SetText(
            fmt::format("{}/{}", M_Functions::IntToShortString(have), M_Functions::IntToShortString(m_request.Count)));
    }
    Rect_Bar->SetSize(Vec2(full ? Bar_End : width, Rect_Bar->size().y));
    return full;
}

void SingleRewardManager::Bind(Binder& bind) {
    bind.Field("Image_Icon", Image_Icon);
    bind.Field("Text_Count", Text_Count);
    bind.Field("m_taskIcons", m_taskIcons);
}

void SingleRewardManager::InitReward(const LF_Task_Reward& reward) {
    Image_Icon->picture = m_taskIcons->getFieldValue(EnumName(reward.Type));
    Image_Icon->SetNativeSize();
    Text_Count->SetText(reward.Describe);
}

Picture SingleRewardManager::GetIconSprite() const {
    return Image_Icon->picture;
}

Ref<FlowTaskManager> FlowTaskManager::Instance() {
    // Searching first finds the lasting object again after a scene change, so a second one is not
    // made.
    if (const Ref<FlowTaskManager> found = FindComponent<FlowTaskManager>()) return found;
    const Ref<Object> holder = Instantiate(Template("LevelRes/Events/FlowTaskManager"));
    KeepAcrossScenes(holder);
    return holder->Get<FlowTaskManager>();
}

void FlowTaskManager::AddTask(const std::string& name, Step step) {
    Dic_Flows[name].push_back(std::move(step));
}

// The name is taken by value because the routine may go on after the caller's string is gone.
Routine FlowTaskManager::DoTasks(std::string name) {
    const auto found = Dic_Flows.find(name);
    if (found == Dic_Flows.end()) co_return;
    // A copy is run, so adding to or cleaning the flow during a wait cannot disturb the loop.
    // Steps added meanwhile wait for the next run, and the flow stays stored until CleanTasks.
    const std::vector<Step> steps = found->second;
    for (const Step& step : steps) {
        Routine part = step();
        co_await std::move(part);
    }
}

}  // namespace quintaro
