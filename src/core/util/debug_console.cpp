/*
 * Shows log lines on the screen through one console object per run, and times named spans. Con
 * examines the template once and then answers from the run's state; log and clear do nothing when
 * it returns null. AddLine copies the hidden label and lays out the whole list anew. timeEnd sends
 * its result down the same path through logConsole.
 */
#include "core/util/debug_console.h"

#include <map>

#include "engine/base/errors.h"
#include "engine/base/lists.h"
#include "engine/base/time.h"
#include "engine/ui/text.h"

namespace quintaro {
namespace {

struct ConsoleState {
    bool examined = false;
    Ref<DebugConsole> console;
    std::map<std::string, double> stopwatches;
};

}  // namespace

REGISTER_COMPONENT(DebugConsole);

Ref<DebugConsole> DebugConsole::Con() {
    ConsoleState& state = PerRun<ConsoleState>();
    if (state.examined) return state.console;

    const Template original("LevelRes/DebugConsole");
    if (!original.Exists()) Fail("no pfb DebugConsole");
    // Set only once the template is found: a missing one fails at each call, while a console that
    // is off is remembered as null.
    state.examined = true;
    if (!original.Get<DebugConsole>()->_isOn) return nullptr;

    const Ref<Object> copy = Instantiate(original);
    copy->name = "DebugConsole";
    KeepAcrossScenes(copy);
    return state.console = copy->Get<DebugConsole>();
}

void DebugConsole::log(const std::string& text, Colour colour, bool clearFirst) {
    if (!Con()) return;
    if (clearFirst) clear();
    Con()->AddLine(text, colour.a < 1 ? kWhite : colour);
}

void DebugConsole::clear() {
    if (!Con()) return;
    for (const Ref<Object> line : std::exchange(Con()->_logList, {})) Destroy(line);
}

void DebugConsole::Bind(Binder& bind) {
    bind.Field("_isOn", _isOn);
    bind.Field("_log", _log);
    bind.Field("_maxLine", _maxLine);
}

void DebugConsole::AddLine(const std::string& text, Colour colour) {
    const Ref<Object> model = _log->object();
    const Ref<Object> line = Instantiate(model, model->parent());
    line->Get<Text>()->SetText(text);
    line->Get<Text>()->colour = colour;
    line->SetActive(true);
    _logList.push_back(line);
    // One removal is enough, since each call adds a single line.
    if (SizeOf(_logList) > _maxLine) {
        Destroy(_logList.front());
        _logList.pop_front();
    }

    // The oldest line takes the label's own place and each later one sits one label height lower,
    // so after a removal the rest move up.
    Vec2 place = model->anchoredPosition();
    for (const Ref<Object> shown : _logList) {
        shown->SetAnchoredPosition(place);
        place.y -= model->size().y;
    }
}

void Common_Expand::timeStart(std::string_view name) {
    PerRun<ConsoleState>().stopwatches[std::string(name)] = Time::Real();
}

float Common_Expand::timeEnd(std::string_view name) {
    // The start stays stored, so stopping twice measures both times from the same start.
    const auto seconds = static_cast<float>(Time::Real() - PerRun<ConsoleState>().stopwatches[std::string(name)]);
    logConsole(fmt::format("{}: {}", name, seconds));
    return seconds;
}

}  // namespace quintaro
