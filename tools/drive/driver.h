#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/board_driver.h"
#include "support/game.h"

namespace quintaro {

/// The words of a command after its name. Reading one that is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(Trim(text)) {}

    std::string Word();
    int Integer();
    float Number();
    Vec2 Point();
    /// The next word, or nothing when none is left.
    std::string Optional();
    /// All that is left, blanks included.
    std::string Rest();
    /// Throws when anything is left.
    void End() const;

private:
    std::string_view rest_;
};

/// Answers the commands of `quintaro-drive`, a line of JSON each.
class Driver {
public:
    /// Reads all its arguments, calls `End` on them, acts, and adds to the answer.
    using Command = std::function<void(Arguments&, Json& answer)>;

    explicit Driver(Game& game);

    std::string Answer(std::string_view line);

private:
    void AddSaveCommands();
    void AddInputCommands();
    void AddBoardCommands();
    /// What the simulated store and adverts answer.
    void AddPlatformCommands();
    /// At the end of a level, also waits until its popup takes taps.
    void Settle();
    void Describe(Json& answer) const;
    void DescribeLevel(Json& answer) const;
    uint64_t LevelSeed() const;

    Game& game_;
    BoardDriver board_{game_};
    uint64_t levelsOpened_ = 0;
    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace quintaro
