#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/binder.h"

namespace quintaro {

/// Objects and lists nested deeper than this are no JSON that the game reads: its own files reach 15, and what reads
/// a tree may go down it one call a level.
inline constexpr size_t kMostJsonDepth = 128;

/// Reads JSON text as `Json::parse` does, to the same tree and with the same errors, in under half its time: each
/// object and list is made whole when it closes, with room for all its members at once, where the library's own
/// reader grows every one of them member by member. A member named twice keeps its first place and its last value.
/// A text nested deeper than `kMostJsonDepth` is refused with a parse error, as one that is not JSON is.
Json ParseJson(std::string_view text);
/// The same, but a text that is not JSON gives a discarded value instead of an error.
Json ParseJsonOrDiscarded(std::string_view text);

/// The form of what a bounded reading keeps, taken from a sample of it: an object keeps the members that the
/// sample's object names, a list elements of the form of the sample's first one and at most as many as the sample
/// has, a text at most `mostText` bytes, and a value the kind of the sample's (any number for a number; a null
/// anywhere).
class JsonShape {
public:
    enum class Verdict { Keep, Drop, Refuse };
    /// The kinds of value that a shape tells apart: every number is one kind.
    enum class Kind { Null, Boolean, Number, Text, Object, List, Other };
    /// Judges the elements of one list as each is read whole.
    using Judge = std::function<Verdict(const Json& element)>;

    JsonShape(const Json& sample, size_t mostText);

    /// The place of a member, or of a list's elements; null when the shape has none.
    const JsonShape* Member(std::string_view name) const;
    JsonShape& Member(std::string_view name);
    const JsonShape* Elements() const { return elements_.get(); }
    /// The members' places, in the sample's order, so that a reading can tell which came already.
    size_t MemberIndex(std::string_view name) const;

    /// Lets the list here hold any number of elements, each kept, dropped or refusing the whole text as a judge
    /// made for that list says.
    void JudgeElements(std::function<Judge()> makeJudge) { makeJudge_ = std::move(makeJudge); }
    /// Lets a text here be longer.
    void AllowText(size_t most) { mostText_ = most; }

    /// Whether a value of that kind may stand here: one of the sample's kind, or a null.
    bool Takes(Kind kind) const { return kind == kind_ || kind == Kind::Null; }
    static Kind KindOf(const Json& value);
    Kind kind() const { return kind_; }
    size_t mostText() const { return mostText_; }
    size_t mostElements() const { return mostElements_; }
    const std::function<Judge()>& makeJudge() const { return makeJudge_; }

private:
    Kind kind_;
    size_t mostText_;
    std::vector<std::pair<std::string, JsonShape>> members_;
    std::shared_ptr<JsonShape> elements_;
    size_t mostElements_ = 0;
    std::function<Judge()> makeJudge_;
};

/// Reads the text to a tree of what `shape` keeps, building nothing of what it leaves out, so that a text from
/// outside costs no more than what it may hold. A member that the shape does not name, or that came already in the
/// same object, is read past; a value of another kind, a text too long, a list too long, an element that the
/// list's judge refuses or a number of more than 32 characters (which the library would convert whole first)
/// discards the whole text, as a text that is not JSON does. Then `refusal`, if given, says where and why, as
/// "map.ground[3].name: a text of 90 bytes, where the game writes at most 64".
Json ParseJsonWithin(std::string_view text, const JsonShape& shape, std::string* refusal = nullptr);

}  // namespace quintaro
