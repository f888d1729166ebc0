#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/tasks/fly_process.h"
#include "core/tasks/task.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The icons of the task screens: one for each counter kind up to `UseCoins` and one for each kind of task reward,
/// looked up by the member's name. The later counter kinds have none.
class LF_TaskIcons : public Component {
public:
    void Bind(Binder& bind) override;
    bool hasField(std::string_view name) const { return icons_.contains(std::string(name)); }
    /// An empty picture for a name without a field.
    Picture getFieldValue(std::string_view name) const;
    void setFieldValue(std::string_view name, Picture value) { icons_[std::string(name)] = value; }

private:
    std::map<std::string, Picture> icons_;
};

/// One progress entry of the task panel.
struct TaskProcessData {
    int _type = 0;
    Picture _spr;
    bool _isAdd = false;
    bool _isGoldPig = false;
    int _countAdd = 0, _startCount = 0, _endCount = 0, _totalCount = 0;
    FlyTarget _target;
};

/// One progress bar of the task panel: it counts from the start to the end, says when the task is complete, and
/// leaves. No screen of the game opens the panel.
class SingleTaskProcess : public Component {
public:
    static constexpr float PosXLength = 410, minPosX = 30, maxPosX = 440;

    void Bind(Binder& bind) override;
    /// Answers whether the end reaches the total.
    bool initTaskProcessNew(const TaskProcessData& data, int index, float sampleTime);
    void MoveOutNew(float seconds);

    int id = -1;

private:
    void ShowCount(int count);
    Routine MoveIn(float delay, int start, int end);

    Ref<Object> _target_icon, _bar;
    Ref<Image> _icon;
    Ref<Text> _text_count;
    TaskProcessData data_;
};

/// The panel of task progress bars; its list of entries is empty in the game.
class TaskProcessCanvas : public Component {
public:
    void Bind(Binder& bind) override;
    void TaskProcessShow(std::vector<TaskProcessData> entries);

    std::vector<TaskProcessData> taskProcessDatas;

private:
    Template _taskProcessPrefab;
    Ref<Object> _taskProcessParentTran;
};

/// One request row of a task card: its icon, its description and a bar of the saved total towards the count.
class SingleRequestManager : public Component {
public:
    static constexpr float Bar_Start = 105, Bar_End = 700;

    void Bind(Binder& bind) override;
    void InitRequest(const LF_Task_Request& request, bool isDaily);
    /// Answers whether the saved total reaches the count.
    bool CheckProcessFull(bool isDaily);

private:
    Ref<Image> bg_Icon, request_Icon;
    Ref<Object> Rect_Bar;
    std::vector<Picture> bg_Icon_Sprites;
    Ref<Text> Text_Describe, Text_Count, txt_complete;
    Ref<LF_TaskIcons> m_taskIcons;
    LF_Task_Request m_request;
};

/// One reward icon of a task card.
class SingleRewardManager : public Component {
public:
    void Bind(Binder& bind) override;
    void InitReward(const LF_Task_Reward& reward);
    Picture GetIconSprite() const;

private:
    Ref<Image> Image_Icon;
    Ref<Text> Text_Count;
    Ref<LF_TaskIcons> m_taskIcons;
};

/// Named sequences of routines, each waited for before the next. Nothing in the game queues any.
class FlowTaskManager : public Component {
public:
    using Step = std::function<Routine()>;

    /// Made on first use, on a lasting object of its own.
    static Ref<FlowTaskManager> Instance();
    void AddTask(const std::string& name, Step step);
    /// Runs the flow's steps one after another; nothing for an unknown flow.
    Routine DoTasks(std::string name);
    void CleanTasks(const std::string& name) { Dic_Flows.erase(name); }

private:
    std::map<std::string, std::vector<Step>> Dic_Flows;
};

}  // namespace quintaro
