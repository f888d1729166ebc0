#include "engine/io/json_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/errors.h"

namespace quintaro {
namespace {

/// The library's number for a text that is not JSON: to a caller, one nested too deeply is no more than that.
constexpr int kTooDeepError = 101;
/// Longer numbers are no number that a shaped reading keeps.
constexpr size_t kLongestNumber = 32;

std::string_view NameOf(JsonShape::Kind kind) {
    switch (kind) {
        case JsonShape::Kind::Null: return "null";
        case JsonShape::Kind::Boolean: return "true or false";
        case JsonShape::Kind::Number: return "a number";
        case JsonShape::Kind::Text: return "a text";
        case JsonShape::Kind::Object: return "an object";
        case JsonShape::Kind::List: return "a list";
        default: return "something else";
    }
}

/// Takes the reader's events and keeps the values of every open object and list on one stack, with the open
/// objects' names on another, until the object or list closes. Given a shape, it keeps only what the shape does, and
/// reads past the rest without building it.
class TreeBuilder {
public:
    explicit TreeBuilder(bool throws, const JsonShape* shape = nullptr)
        : throws_(throws), bounded_(shape != nullptr), next_(shape) {}

    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(Json(value)); }
    bool string(Json::string_t& value) {
        if (Skips()) return true;
        if (bounded_ && !Fits(JsonShape::Kind::Text)) return Misfits(JsonShape::Kind::Text);
        if (bounded_ && next_ && value.size() > next_->mostText())
            return Refuse(
                fmt::format("a text of {} bytes, where the game writes at most {}", value.size(), next_->mostText()));
        return Put(Json(std::move(value)), nullptr, true);
    }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Begin(JsonShape::Kind::Object); }
    bool key(Json::string_t& name) {
        if (skipped_ > 0) return true;
        if (Open& open = open_.back(); open.shape) {
            const size_t index = open.shape->MemberIndex(name);
            next_ = open.shape->Member(name);
            if (!next_ || (open.seen >> index & 1) != 0) {
                skipNext_ = true;
                return true;
            }
            open.seen |= uint64_t{1} << index;
        }
        names_.push_back(std::move(name));
        return true;
    }
    bool end_object() {
        if (Leaves()) return true;
        const Open open = End();
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(values_.size() - open.firstValue);
        for (size_t value = open.firstValue, name = open.firstName; value < values_.size(); ++value, ++name) {
            const auto [member, made] = members.emplace(std::move(names_[name]), std::move(values_[value]));
            if (!made) member->second = std::move(values_[value]);
        }
        values_.resize(open.firstValue);
        names_.resize(open.firstName);
        return Put(std::move(object), &open);
    }

    bool start_array(std::size_t) { return Begin(JsonShape::Kind::List); }
    bool end_array() {
        if (Leaves()) return true;
        const Open open = End();
        Json list = Json::array();
        auto& elements = list.get_ref<Json::array_t&>();
        elements.assign(std::make_move_iterator(values_.begin() + static_cast<std::ptrdiff_t>(open.firstValue)),
                        std::make_move_iterator(values_.end()));
        values_.resize(open.firstValue);
        return Put(std::move(list), &open);
    }

    /// The error comes in its own type, and goes on in it.
    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error& error) {
        if (throws_) throw error;
        if (refusal_.empty()) refusal_ = fmt::format("no JSON ({})", error.what());
        return false;
    }

    Json Take() { return std::move(result_); }
    /// The reading stopped at an object or list deeper than any that the game reads.
    bool tooDeep() const { return tooDeep_; }
    /// Where and why a shaped reading stopped at a value that the shape refuses.
    const std::string& refusal() const { return refusal_; }

private:
    struct Open {
        size_t firstValue;
        size_t firstName;
        /// What is kept here; null in a reading without a shape.
        const JsonShape* shape = nullptr;
        bool list = false;
        /// The members of the shape that came already.
        uint64_t seen = 0;
        /// The elements of a list that came already, kept or dropped.
        size_t elements = 0;
        /// The judge of this list's elements, if its shape has one.
        JsonShape::Judge judge;
    };

    /// Whether the value that begins is one that the shape leaves out, or lies within one.
    bool Skips() {
        if (skipped_ > 0) return true;
        return std::exchange(skipNext_, false);
    }
    /// Whether a value of that kind may stand where the reading is.
    bool Fits(JsonShape::Kind kind) const { return !bounded_ || (next_ && next_->Takes(kind)); }

    /// Where the members of the object or list that opens begin on the stacks.
    bool Begin(JsonShape::Kind kind) {
        if (Skips()) {
            ++skipped_;
            return true;
        }
        // What is read past is never built, however deep it goes.
        if (open_.size() >= kMostJsonDepth) {
            tooDeep_ = true;
            return Refuse(fmt::format("nested more than {} deep", kMostJsonDepth));
        }
        if (!Fits(kind)) return Misfits(kind);
        Open open{values_.size(), names_.size(), next_, kind == JsonShape::Kind::List};
        if (next_ && next_->makeJudge()) open.judge = next_->makeJudge()();
        if (next_ && open.list) next_ = next_->Elements();
        open_.push_back(std::move(open));
        return true;
    }
    /// Whether the object or list that closes was left out.
    bool Leaves() {
        if (skipped_ == 0) return false;
        --skipped_;
        return true;
    }
    Open End() {
        Open open = std::move(open_.back());
        open_.pop_back();
        return open;
    }

    /// `closed` is the object or list that the value was made from; a text has been looked at already.
    bool Put(Json value, const Open* closed = nullptr, bool looked = false) {
        if (!closed && !looked && Skips()) return true;
        if (!closed && bounded_ && !Fits(JsonShape::KindOf(value))) return Misfits(JsonShape::KindOf(value));
        if (open_.empty()) {
            result_ = std::move(value);
            return true;
        }
        Open& holder = open_.back();
        if (holder.shape && holder.list) {
            next_ = holder.shape->Elements();
            if (holder.judge) {
                const JsonShape::Verdict verdict = holder.judge(value);
                if (verdict == JsonShape::Verdict::Refuse)
                    return Refuse("an element that the game cannot have written");
                if (verdict == JsonShape::Verdict::Drop) return ++holder.elements, true;
            } else if (values_.size() - holder.firstValue >= holder.shape->mostElements()) {
                return Refuse(fmt::format("more than {} elements", holder.shape->mostElements()));
            }
            ++holder.elements;
        }
        values_.push_back(std::move(value));
        return true;
    }

    /// Keeps the first refusal, with the place of the value refused: its members' names and its elements' indices
    /// from the top, as "map.ground[3].name".
    bool Refuse(std::string_view reason) {
        if (!refusal_.empty()) return false;
        std::string place;
        for (size_t level = 0; level < open_.size(); ++level) {
            const Open& open = open_[level];
            if (open.list) {
                place += fmt::format("[{}]", open.elements);
                continue;
            }
            const size_t end = level + 1 < open_.size() ? open_[level + 1].firstName : names_.size();
            if (end > open.firstName) place += (place.empty() ? "" : ".") + names_[end - 1];
        }
        refusal_ = place.empty() ? std::string(reason) : fmt::format("{}: {}", place, reason);
        return false;
    }
    bool Misfits(JsonShape::Kind kind) {
        return Refuse(
            fmt::format("{} where the game writes {}", NameOf(kind), next_ ? NameOf(next_->kind()) : "nothing"));
    }

    const bool throws_;
    const bool bounded_;
    std::vector<Json> values_;
    std::vector<Json::string_t> names_;
    std::vector<Open> open_;
    Json result_;
    /// The shape of the value that comes next.
    const JsonShape* next_;
    /// How deep the reading lies within a value that is left out, and whether the next value is one.
    size_t skipped_ = 0;
    bool skipNext_ = false;
    bool tooDeep_ = false;
    std::string refusal_;
};

/// Whether a number in the text is longer than any that a shaped reading keeps: the library would first convert all
/// its digits, which for a long one costs far more than the text.
bool HasLongNumber(std::string_view text) {
    bool inText = false;
    size_t run = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            if (c == '\\') ++at;
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
            run = 0;
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E') {
            if (++run > kLongestNumber) return true;
        } else {
            run = 0;
        }
    }
    return false;
}

Json Parse(std::string_view text, bool throws) {
    TreeBuilder builder(throws);
    if (Json::sax_parse(text, &builder)) return builder.Take();
    if (throws && builder.tooDeep()) {
        throw Json::parse_error::create(
            kTooDeepError, 0, fmt::format("objects and lists are nested more than {} deep", kMostJsonDepth), nullptr);
    }
    return Json(Json::value_t::discarded);
}

}  // namespace

Json ParseJson(std::string_view text) {
    return Parse(text, true);
}

Json ParseJsonOrDiscarded(std::string_view text) {
    return Parse(text, false);
}

JsonShape::JsonShape(const Json& sample, size_t mostText) : kind_(KindOf(sample)), mostText_(mostText) {
    if (sample.is_object()) {
        if (sample.size() > 64) Fail("a shape of JSON names more than 64 members in one object");
        for (const auto& [name, value] : sample.items()) members_.emplace_back(name, JsonShape(value, mostText));
    } else if (sample.is_array()) {
        mostElements_ = sample.size();
        if (!sample.empty()) elements_ = std::make_shared<JsonShape>(sample.front(), mostText);
    }
}

size_t JsonShape::MemberIndex(std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &std::pair<std::string, JsonShape>::first);
    return static_cast<size_t>(found - members_.begin());
}

const JsonShape* JsonShape::Member(std::string_view name) const {
    const size_t index = MemberIndex(name);
    return index < members_.size() ? &members_[index].second : nullptr;
}

JsonShape& JsonShape::Member(std::string_view name) {
    const size_t index = MemberIndex(name);
    if (index == members_.size()) Fail("a shape of JSON has no member \"{}\"", name);
    return members_[index].second;
}

JsonShape::Kind JsonShape::KindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return Kind::Null;
        case Json::value_t::boolean: return Kind::Boolean;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return Kind::Number;
        case Json::value_t::string: return Kind::Text;
        case Json::value_t::object: return Kind::Object;
        case Json::value_t::array: return Kind::List;
        default: return Kind::Other;
    }
}

Json ParseJsonWithin(std::string_view text, const JsonShape& shape, std::string* refusal) {
    if (HasLongNumber(text)) {
        if (refusal) *refusal = fmt::format("a number of more than {} characters", kLongestNumber);
        return Json(Json::value_t::discarded);
    }
    TreeBuilder builder(false, &shape);
    if (!Json::sax_parse(text, &builder)) {
        if (refusal) *refusal = builder.refusal().empty() ? "no JSON" : builder.refusal();
        return Json(Json::value_t::discarded);
    }
    return builder.Take();
}

}  // namespace quintaro
