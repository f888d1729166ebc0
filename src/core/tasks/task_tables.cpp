/*
 * Turns three XML texts into a list of tasks and finds them by id. All three tables are parsed
 * first and their ids gathered, so that the requests and rewards of a quest can be checked against
 * them. From the request and reward tables only the ids are used; which counter a request reads
 * and what a reward pays come from the id ranges below. Malformed tables throw while the list is
 * built, whereas an id outside the ranges is logged and given a fallback.
 */
#include "core/tasks/task_tables.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>

#include "core/util/formatting.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"

namespace quintaro {
namespace {

using enum LF_TaskDataType;

// The normal pool runs from 10000 to 10999 and the hard pool from 15000 to 15999.
constexpr int kFirstNormalDaily = 10000;
constexpr int kFirstHardDaily = 15000;
constexpr int kIdsPerPool = 1000;
// Ids up to this one are daily, so a task from 11000 to 14999 is marked daily but belongs to
// neither pool.
constexpr int kLastDaily = 19999;

// Both ends belong to the range. The ranges do not overlap, so their order does not affect the
// search.
struct RequestIds {
    int first;
    int last;
    LF_TaskDataType counter;
};

// clang-format off
constexpr RequestIds kRequestIds[] = {
    {10000, 19999, PlayTimes},
    // Collecting: the detail is the goal's kind.
    {20001, 20001, Collect_Item_G}, {20002, 20002, Collect_Item_Y}, {20003, 20003, Collect_Item_B},
    {20004, 20004, Collect_Item_R}, {20005, 20005, Collect_Item_V}, {20006, 20006, Collect_Item_O},
    {20007, 20007, Collect_Item_Bless}, {20008, 20009, Collect_Item_Key}, {20010, 20011, Collect_Item_Specail},
    {20012, 20012, Collect_Item_Multy}, {20013, 20013, Collect_Item_Book}, {20014, 20014, Collect_Item_Dragon},
    {20015, 20015, Collect_Item_Cookie}, {20016, 20016, Collect_Donut}, {20035, 20035, Collect_DeriveBox},
    {20036, 20036, Collect_CookieDog}, {20037, 20037, Collect_PearlShell}, {20038, 20038, Collect_Macaroon},
    {20039, 20039, Collect_CookieClown}, {20044, 20044, Collect_IceCream}, {20068, 20068, Collect_BirdEgg},
    {20069, 20069, Collect_Doughnut}, {20070, 20070, Collect_Jelly}, {20071, 20071, Collect_CookieMaker},
    {20073, 20075, Collect_IceBear}, {20076, 20076, Collect_GemBox}, {20084, 20084, Collect_Lamp},
    {20098, 20098, Collect_YellowFlower}, {20100, 20100, Collect_GopherCandy}, {20101, 20101, Collect_Jam},
    {21600, 21600, Collect_Item_All}, {21700, 21700, Collect_Color_Bomb}, {21800, 21800, Collect_Bomb},
    {21900, 21900, Collect_Oneshot_Item_All},
    // Making special pieces.
    {30012, 30012, Create_Item_Multy}, {31100, 31100, Create_Explosion_Five}, {31200, 31200, Create_Explosion_Cross},
    {31300, 31300, Create_Explosion_Row}, {31400, 31400, Create_Explosion_Column},
    {31500, 31500, Create_Explosion_FourMatch}, {31600, 31600, Collect_Item_All}, {31700, 31700, Collect_Color_Bomb},
    {31800, 31800, Collect_Bomb}, {31900, 31900, Collect_Oneshot_Item_All},
    {40000, 49999, Combo}, {50000, 59999, CollectStar}, {60000, 69999, LevelPass}, {70000, 79999, UseCoins},
};
// clang-format on

struct RewardIds {
    int first;
    int last;
    /// Of the first id. In a range of boosters each later id is the next kind.
    LF_Task_ReqwardType type;
    // When set, the id's distance from `first` is added to `type`, so the enum must list the
    // booster kinds in a row, in the order of their ids.
    bool isBooster;
    // When set, the count is a time, and `UnlimitedTime` words it for the description.
    bool isMinutes;
};

constexpr RewardIds kRewardIds[] = {
    {10000, 19999, LF_Task_ReqwardType::Reward_Gold, false, false},
    {20000, 20004, LF_Task_ReqwardType::Reward_Tool_Hammer, true, false},
    {30000, 39999, LF_Task_ReqwardType::Reward_Heart, false, false},
    {40000, 49999, LF_Task_ReqwardType::Reward_FreeHeart, false, true},
    {50000, 50004, LF_Task_ReqwardType::Reward_FreeTool_Hammer, true, true},
};

/// One table: a `Root` of `Row`s with unique ids.
class Table {
public:
    // Keeps only a view of `name`, whose text must outlive the table. The XML need not, since
    // `load_buffer` copies it.
    Table(std::string_view name, std::string_view xml) : name_(name) {
        const pugi::xml_parse_result parsed = document_.load_buffer(xml.data(), xml.size());
        if (!parsed) Fail("the task table \"{}\" is malformed: {}", name_, parsed.description());
        for (const pugi::xml_node row : Rows()) {
            const int id = Number(row, "ID");
            // Ids must be unique because `Find` stops at the first match.
            if (!ids_.insert(id).second) Fail("the task table \"{}\" has the id {} twice", name_, id);
        }
    }

    pugi::xml_object_range<pugi::xml_named_node_iterator> Rows() const {
        return document_.child("Root").children("Row");
    }

    int Number(pugi::xml_node row, const char* field) const {
        const std::optional<int> number = ParseInt(row.child_value(field));
        // `child_value` gives an empty text for an absent field, so a missing one shows as "" in
        // the message.
        if (!number) Fail("the task table \"{}\" has \"{}\" for {}", name_, row.child_value(field), field);
        return *number;
    }

    struct Entry {
        int id;
        int count;
    };

    /// Reads "id*count,id*count", whose ids are this table's.
    std::vector<Entry> Entries(std::string_view list, int taskId) const {
        // "20001*30,40000*5" gives {20001, 30} and {40000, 5}.
        std::vector<Entry> entries;
        for (const std::string_view entry : Split(list, ',')) {
            const size_t star = entry.find('*');
            const std::optional<int> id = ParseInt(entry.substr(0, star));
            // Without a star, `star + 1` would wrap to 0 and the id would be read as its own
            // count, so that case is turned into a failure.
            const std::optional<int> count =
                star == std::string_view::npos ? std::nullopt : ParseInt(entry.substr(star + 1));
            if (!id || !count || !ids_.contains(*id)) Fail("task {} has the bad {} \"{}\"", taskId, name_, entry);
            entries.push_back({*id, *count});
        }
        return entries;
    }

private:
    std::string_view name_;
    pugi::xml_document document_;
    std::set<int> ids_;
};

std::string ReadTable(std::string_view name) {
    return Resources::Read(fmt::format("LevelRes/TaskInfos/{}.xml", name));
}

}  // namespace

const TaskTables& TaskTables::Inst() {
    // `PerRun` is given no arguments and `TaskTables` needs three, so this wrapper supplies the
    // texts.
    struct Shipped {
        TaskTables tables{ReadTable("quest"), ReadTable("request"), ReadTable("reward")};
    };
    return PerRun<Shipped>().tables;
}

TaskTables::TaskTables(std::string_view quests, std::string_view requests, std::string_view rewards) {
    const Table questTable("quest", quests);
    const Table requestTable("request", requests);
    const Table rewardTable("reward", rewards);
    for (const pugi::xml_node row : questTable.Rows()) {
        // The reference holds only until the next `emplace_back`, so it must not be kept beyond
        // this row.
        LF_Task& task = tasks_.emplace_back();
        task.ID = questTable.Number(row, "ID");
        task.Valid_Level = questTable.Number(row, "Valid_Level");
        task.Next_Task = questTable.Number(row, "Next_Task");
        task.Name = row.child_value("Name");
        task.isDaily = task.ID <= kLastDaily;
        for (const auto [id, count] : requestTable.Entries(row.child_value("Request"), task.ID)) {
            task.RequestList.push_back({.ID = id, .Describe = {}, .DataType = CounterOfRequest(id), .Count = count});
        }
        for (const auto [id, count] : rewardTable.Entries(row.child_value("Reward"), task.ID)) {
            task.RewardList.push_back(RewardOf(id, count));
        }
    }
}

const LF_Task* TaskTables::Find(int id) const {
    const auto task = std::ranges::find(tasks_, id, &LF_Task::ID);
    // The pointer leads into `tasks_`, which no method changes after construction, so it lasts as
    // long as the tables do.
    return task == tasks_.end() ? nullptr : &*task;
}

std::vector<int> TaskTables::DailyPool(LF_TaskType type) const {
    if (type != LF_TaskType::Daily_Normal && type != LF_TaskType::Daily_Hard) return {};
    const int first = type == LF_TaskType::Daily_Hard ? kFirstHardDaily : kFirstNormalDaily;
    std::vector<int> ids;
    for (const LF_Task& task : tasks_) {
        if (task.ID >= first && task.ID < first + kIdsPerPool) ids.push_back(task.ID);
    }
    return ids;
}

// Ids inside a range count as well as its ends: 20074 lies in 20073 to 20075 and gives
// `Collect_IceBear`.
LF_TaskDataType TaskTables::CounterOfRequest(int id) {
    for (const RequestIds& ids : kRequestIds) {
        if (id >= ids.first && id <= ids.last) return ids.counter;
    }
    Log::Warning("The task request {} names no counter", id);
    // The caller still gets a counter, so one unknown id does not stop the tables from loading.
    return PlayTimes;
}

LF_Task_Reward TaskTables::RewardOf(int id, int count) {
    // A plain amount is described by its number; for a time, the text is replaced below.
    LF_Task_Reward reward{.ID = id, .Describe = std::to_string(count), .Count = count};
    for (const RewardIds& ids : kRewardIds) {
        if (id < ids.first || id > ids.last) continue;
        // 20002 is 2 past the first hammer id, so its type is `Reward_Tool_Hammer` plus 2. 10500
        // is in no booster range and stays `Reward_Gold`.
        reward.Type =
            static_cast<LF_Task_ReqwardType>(static_cast<int>(ids.type) + (ids.isBooster ? id - ids.first : 0));
        if (ids.isMinutes) reward.Describe = M_Functions::UnlimitedTime(count);
        return reward;
    }
    Log::Warning("The task reward {} names nothing to pay", id);
    // `Type` keeps its default here, while the id and count are as given.
    return reward;
}

}  // namespace quintaro
