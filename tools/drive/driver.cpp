/*
 * Turns a line of text into an action on the game and a line of JSON in reply. The constructor
 * fills a table of named commands; `Answer` takes the first word of a line, looks it up and hands
 * the remaining words to the command, which may add fields to the reply. Errors anywhere on that
 * path are thrown and end up in the reply, so a bad line does not stop the session.
 */
#include "driver.h"

#include "platform/native/stand_in.h"

namespace quintaro {
namespace {

constexpr float kLongestWaitSeconds = 1e6f;

PrefStore::Value SavedValueOf(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which passes none of the tests
    // below and so reaches `Fail`.
    const Json value = Json::parse(text, nullptr, false);
    // Must come before `is_number`, which is true of whole numbers as well. So 5 is saved as an
    // integer, 5.0 as a double and "5" as text; true, null and lists are refused.
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    Fail("{} is not a value such as 5, 5.0 or \"text\"", text);
}

}  // namespace

std::string Arguments::Word() {
    if (rest_.empty()) Fail("an argument is missing");
    // `rest_` is kept trimmed, here and in the constructor, so it never starts with a blank and
    // the word is never empty. From "tap 10 20" this takes "tap" and leaves "10 20".
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = Trim(rest_.substr(word.size()));
    return std::string(word);
}

int Arguments::Integer() {
    const std::string word = Word();
    if (const auto value = ParseInt(word)) return *value;
    Fail("\"{}\" is not a whole number", word);
}

float Arguments::Number() {
    const std::string word = Word();
    if (const auto value = ParseFloat(word)) return *value;
    Fail("\"{}\" is not a number", word);
}

Vec2 Arguments::Point() {
    // Braces evaluate from left to right, so x is read before y; the arguments of a call in
    // parentheses have no such order.
    return Vec2{Number(), Number()};
}

std::string Arguments::Optional() {
    // An empty string can only mean that no word was left.
    return rest_.empty() ? std::string() : Word();
}

std::string Arguments::Rest() {
    if (rest_.empty()) Fail("an argument is missing");
    // Empties `rest_` as well, so that `End` passes afterwards.
    return std::string(std::exchange(rest_, {}));
}

void Arguments::End() const {
    if (!rest_.empty()) Fail("\"{}\" is one argument too many", rest_);
}

// The commands hold `this`, so a driver must stay where it was made: in a copy they would still
// act on the first one.
Driver::Driver(Game& game) : game_(game) {
    AddSaveCommands();
    AddInputCommands();
    AddBoardCommands();
    AddPlatformCommands();
    commands_["start"] = [this](Arguments& arguments, Json&) {
        arguments.End();
        game_.Start();
    };
    commands_["wait"] = [this](Arguments& arguments, Json&) {
        const float seconds = arguments.Number();
        arguments.End();
        if (seconds < 0 || seconds > kLongestWaitSeconds) Fail("cannot wait {} seconds", seconds);
        game_.Wait(seconds);
    };
    commands_["clock"] = [this](Arguments& arguments, Json&) {
        const std::string word = arguments.Rest();
        const auto whole = ParseInt64(word);
        // A float has too few digits for a large clock value: 1,700,000,001 would become
        // 1,700,000,000. Whole numbers therefore go through 64 bits to a double, and only others
        // are read as floats.
        game_.MoveClock(whole ? static_cast<double>(*whole) : Arguments(word).Number());
    };
    commands_["state"] = [this](Arguments& arguments, Json& answer) {
        arguments.End();
        Describe(answer);
        DescribeLevel(answer);
    };
    // The whole rest of the line is taken, so blanks are allowed in it.
    commands_["shot"] = [this](Arguments& arguments, Json&) { game_.Shot(arguments.Rest()); };
}

namespace {

using enum StandIn::Answer;
const std::map<std::string, StandIn::Answer, std::less<>> kAnswers{
    {"ask", Ask}, {"accept", Accept}, {"refuse", Refuse}, {"silent", Silence}};

StandIn::Answer AnswerNamed(std::string_view name) {
    const auto found = kAnswers.find(name);
    if (found == kAnswers.end()) Fail("\"{}\" is not ask, accept, refuse or silent", name);
    return found->second;
}

}  // namespace

void Driver::AddPlatformCommands() {
    commands_["video"] = [](Arguments& arguments, Json&) {
        static const std::map<std::string, StandIn::Video, std::less<>> kStates{{"ready", StandIn::Video::Ready},
                                                                                {"unready", StandIn::Video::NotReady},
                                                                                {"failing", StandIn::Video::Failing}};
        const std::string state = arguments.Word();
        const auto found = kStates.find(state);
        if (found == kStates.end()) Fail("\"{}\" is not ready, unready or failing", state);
        const std::string answer = arguments.Optional();
        arguments.End();
        StandIn::Instance().script.videoState = found->second;
        // Without a second word the answer goes back to `Ask`: "video ready" undoes the refusal
        // set by an earlier "video ready refuse".
        StandIn::Instance().script.video = answer.empty() ? Ask : AnswerNamed(answer);
    };
    commands_["friends"] = [](Arguments& arguments, Json& answer) {
        std::vector<StandIn::Friend> friends;
        // The list given replaces the former one, so the command without words leaves no friends.
        for (std::string word = arguments.Optional(); !word.empty(); word = arguments.Optional()) {
            // Split at the first colon: "7:a:b" has the ID 7 and the name "a:b". An empty name
            // passes, an empty ID does not.
            const size_t colon = word.find(':');
            if (colon == std::string::npos || colon == 0) Fail("\"{}\" is not ID:NAME", word);
            friends.push_back({word.substr(0, colon), word.substr(colon + 1)});
        }
        // The size must be read before the list is moved away.
        answer["friends"] = friends.size();
        StandIn::Instance().script.friends = std::move(friends);
    };
    commands_["store"] = [](Arguments& arguments, Json&) {
        const std::string answer = arguments.Word();
        arguments.End();
        StandIn::Instance().script.purchase = AnswerNamed(answer);
    };
}

void Driver::AddSaveCommands() {
    commands_["set"] = [](Arguments& arguments, Json&) {
        const std::string key = arguments.Word();
        // The value is all that follows the key, so that quoted text may contain blanks.
        Prefs().Set(key, SavedValueOf(arguments.Rest()));
        Prefs().Flush();
    };
    commands_["get"] = [](Arguments& arguments, Json& answer) {
        const auto found = Prefs().values().find(arguments.Rest());
        // Null stands for a key that is not saved; otherwise the visit below keeps the saved type,
        // so that a double 5 is answered as 5.0.
        answer["value"] = nullptr;
        if (found != Prefs().values().end())
            std::visit([&](const auto& value) { answer["value"] = value; }, found->second);
    };
}

void Driver::AddInputCommands() {
    commands_["tap"] = [this](Arguments& arguments, Json&) {
        const Vec2 pixel = arguments.Point();
        arguments.End();
        game_.Tap(pixel);
    };
    commands_["drag"] = [this](Arguments& arguments, Json&) {
        // The first point is complete before the second is begun: "drag 1 2 3 4" goes from (1, 2)
        // to (3, 4).
        const Vec2 from = arguments.Point(), to = arguments.Point();
        arguments.End();
        game_.Drag(from, to);
    };
    commands_["back"] = [this](Arguments& arguments, Json&) {
        arguments.End();
        game_.Back();
    };
    commands_["press"] = [this](Arguments& arguments, Json&) {
        const std::string name = arguments.Rest();
        // Quotes keep blanks at the ends of a name, which trimming would take. A lone quote is no
        // pair: without the test of the size, the length below would wrap around.
        const bool quoted = name.size() > 1 && name.starts_with('"') && name.ends_with('"');
        game_.Press(quoted ? name.substr(1, name.size() - 2) : name);
    };
    commands_["monkey"] = [this](Arguments& arguments, Json&) {
        const int actions = arguments.Integer();
        arguments.End();
        game_.Monkey(actions);
    };
}

void Driver::Describe(Json& answer) const {
    answer["scene"] = Scenes::Current();
    answer["frame"] = Time::Frame();
    answer["objects"] = game_.ObjectCount();
    answer["errors"] = Errors::Count();
    answer["texts"] = game_.Texts();
    answer["buttons"] = Json::array();
    for (const auto& [name, label, pixel, object] : game_.Buttons()) {
        answer["buttons"].push_back(
            {{"name", name}, {"label", label}, {"x", RoundToInt(pixel.x)}, {"y", RoundToInt(pixel.y)}});
    }
}

std::string Driver::Answer(std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto command = commands_.find(name);
        if (command == commands_.end()) Fail("unknown command \"{}\"", name);
        command->second(arguments, answer);
    } catch (const std::exception& error) {
        // Fields that the command added before it threw stay in the answer, so `ok` has to be read
        // first.
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // as the default would throw here, outside the `try`.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quintaro
