#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// A log on the screen for developers. It exists only when its template "LevelRes/DebugConsole" switches it on.
class DebugConsole : public Component {
public:
    /// Absent while the console is off. Throws "no pfb DebugConsole" without the template.
    static Ref<DebugConsole> Con();
    /// Adds a line; a colour that is not opaque shows as white. Nothing while the console is off.
    static void log(const std::string& text, Colour colour = kWhite, bool clearFirst = false);
    static void clear();

    void Bind(Binder& bind) override;

private:
    void AddLine(const std::string& text, Colour colour);

    bool _isOn = false;
    /// The hidden label that every line copies.
    Ref<Text> _log;
    int _maxLine = 20;
    std::deque<Ref<Object>> _logList;
};

namespace Common_Expand {

inline void logConsole(const std::string& text, Colour colour = kWhite, bool clear = false) {
    DebugConsole::log(text, colour, clear);
}

/// A named stopwatch on real time. Stopping it also writes the seconds to the console.
void timeStart(std::string_view name);
float timeEnd(std::string_view name);

}  // namespace Common_Expand
}  // namespace quintaro
