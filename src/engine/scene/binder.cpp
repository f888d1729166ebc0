/*
 * Carries values between JSON and the fields that a type has bound, and resolves the objects and
 * actions that data files name. Binder matches members to fields by name and calls the field
 * type's read, write or copy function, which leads to the ReadField and WriteField overloads. On
 * the way in, a FieldSource carries the place for error messages, the object where path searches
 * start and the strictness. On the way out, FieldSinks are light positions, told apart by depth,
 * in one shared Text that appends as values arrive, so the order of the calls is the order of the
 * output.
 */
#include "engine/scene/binder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/strings.h"
#include "engine/io/json_text.h"
#include "engine/io/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/variables.h"

namespace quintaro {
namespace {

template <class Vector>
void ReadVector(const FieldSource& source, Vector& field) {
    if (source.IsNumber()) {
        field = Vector(static_cast<float>(source.AsNumber()));
        return;
    }
    // A list may stop short of the vector's length, and the parts it does not reach keep their
    // values: [1, 0, 0] read into a Vec4 leaves the fourth part as it was.
    const auto parts = source.Elements();
    if (parts.size() < 2 || parts.size() > Vector::length())
        source.Reject(fmt::format("expected {} numbers", Vector::length()));
    for (size_t i = 0; i < parts.size(); ++i) ReadField(parts[i], field[i]);
}

/// Follows the path from `origin`, or else from the nearest object that bears its first name.
Ref<Object> FindNearest(Object& origin, std::string_view path) {
    if (const Ref<Object> direct = origin.Find(path)) return direct;
    const std::string_view first = path.substr(0, path.find('/'));
    // "A/B/C" splits into "A" and "B/C". Without a slash, the min keeps the start within the text,
    // where substr would otherwise throw, and the rest is empty.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    // Widens the search one ancestor at a time, looking below each before trying its own name. A
    // first name that matches but does not lead on to the rest does not end the search.
    for (Ref<Object> around = origin; around; around = around->parent()) {
        Ref<Object> start = around->FindDeep(first);
        if (!start && around->name == first) start = around;
        if (const Ref<Object> found = start ? start->Find(rest) : nullptr) return found;
    }
    return nullptr;
}

std::function<void(Entity&)> ActionOf(Component& component, std::string_view name) {
    // The binder is only needed for the lookup: the function returned holds no component and gets
    // it as an argument when called. It is empty when there is no such action.
    Binder binder;
    component.Bind(binder);
    const auto found = std::ranges::find(binder.actions, name, &Binder::BoundAction::name);
    return found == binder.actions.end() ? nullptr : found->run;
}

}  // namespace

bool FieldSource::IsNull() const {
    return json_->is_null();
}

bool FieldSource::IsText() const {
    return json_->is_string();
}

bool FieldSource::IsNumber() const {
    return json_->is_number();
}

std::string FieldSource::AsText() const {
    if (!IsText()) Reject("expected a text");
    return *json_;
}

double FieldSource::AsNumber() const {
    if (!IsNumber()) Reject("expected a number");
    return *json_;
}

int FieldSource::AsInt() const {
    constexpr double kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    // 2.9 becomes 2, -2.9 becomes -2 and 3e9 becomes 2147483647. The clamp has to come before the
    // cast, which is undefined for a double out of range.
    if (tolerant()) return static_cast<int>(std::clamp(std::trunc(AsNumber()), kLeast, kMost));
    // This refuses 2.0 as well, since the JSON library keeps a number written with a fraction as a
    // float.
    if (!json_->is_number_integer()) Reject("expected a whole number");
    // Compared as a double, which holds every `int` and every integer that the library reads exactly enough.
    const double number = AsNumber();
    if (number < kLeast || number > kMost) Reject("a whole number beyond the range of an int");
    return static_cast<int>(number);
}

std::vector<FieldSource> FieldSource::Elements() const {
    if (!json_->is_array()) Reject("expected a list");
    // The elements point into the JSON instead of copying it, so it must outlive them. Their
    // places carry the index, as in "list[2]".
    std::vector<FieldSource> elements;
    for (const Json& element : *json_)
        elements.emplace_back(element, fmt::format("{}[{}]", place_, elements.size()), origin_, reading_);
    return elements;
}

std::vector<std::pair<std::string, FieldSource>> FieldSource::Members() const {
    if (!json_->is_object()) Reject("expected an object");
    std::vector<std::pair<std::string, FieldSource>> members;
    for (const auto& [key, value] : json_->items())
        members.emplace_back(key, FieldSource(value, place_ + "." + key, origin_, reading_));
    return members;
}

Handle FieldSource::Resolve(bool (*accepts)(Entity&)) const {
    if (IsNull()) return {};
    if (!origin_) Reject("only a template can name an object");
    const std::string text = AsText();
    const size_t hash = text.rfind('#');
    // "Door#2" means the second fitting component of Door, so one is skipped. Without a number, or
    // with one that does not parse, the first is taken.
    int skipped = hash == text.npos ? 0 : ParseInt(text.substr(hash + 1)).value_or(1) - 1;
    const Ref<Object> object = FindNearest(*origin_, std::string_view(text).substr(0, hash));
    if (!object) Reject("there is no object \"" + text + "\"");
    // The object itself comes before its components, and a number after '#' plays no part then.
    if (accepts(*object)) return object;
    for (const auto& component : object->componentList()) {
        if (accepts(*component) && skipped-- == 0) return component->handle();
    }
    Reject("\"" + text + "\" lacks the component that this field needs");
}

void FieldSource::Reject(const std::string& reason) const {
    Fail("{}: {}", place_, reason);
}

void Binder::Read(const FieldSource& source) const {
    for (const auto& [name, value] : source.Members()) {
        const auto field = std::ranges::find(fields, name, &BoundField::name);
        if (field == fields.end()) {
            if (source.tolerant()) continue;
            value.Reject("unknown field");
        }
        // Skipped before the field's reader sees it, so even an optional keeps its value. In exact
        // reading the null is passed on, and an optional is emptied by it.
        if (source.tolerant() && value.IsNull()) continue;
        field->type->read(value, field->address);
    }
}

void Binder::Write(FieldSink sink) const {
    sink.MakeObject();
    for (const BoundField& field : fields) field.type->write(sink.Member(field.name), field.address);
}

void Binder::CopyFrom(const Binder& from) const {
    // Fields are paired by position and only their number is checked, so both binders must come
    // from the same type. The empty redirect leaves copied handles pointing where they did.
    if (from.fields.size() != fields.size()) Fail("copying between records of different fields");
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i].type->copy(fields[i].address, from.fields[i].address, [](Handle&) {});
}

void FieldSink::Text::CloseDeeperThan(size_t depth) {
    while (open_.size() > depth) {
        // An entry that was begun but never given a value must become null before the bracket, or
        // the text would not be valid JSON.
        if (open_.back().awaitsValue) out_ += "null";
        out_ += open_.back().object ? '}' : ']';
        open_.pop_back();
    }
}

void FieldSink::Text::BeginValue(size_t depth) {
    CloseDeeperThan(depth);
    if (depth == 0) {
        if (std::exchange(wroteRoot_, true)) Fail("a record's text was given two values");
        return;
    }
    // A value at depth d has d holders around it, the nearest being open_[d - 1]. Clearing the
    // flag here makes a second value for the same entry fail.
    if (open_.size() < depth || !std::exchange(open_[depth - 1].awaitsValue, false))
        Fail("a value was written out of its place in a record's text");
}

void FieldSink::Text::OpenValue(size_t depth, bool object) {
    BeginValue(depth);
    out_ += object ? '{' : '[';
    open_.push_back({.object = object});
}

void FieldSink::Text::OpenEntry(size_t depth, bool object, std::string_view name) {
    // A value that is not yet a list or an object becomes one, as in the JSON library.
    if (open_.size() <= depth) OpenValue(depth, object);
    // Closes what the previous entry left open but keeps the holder itself, which is at index
    // `depth`.
    CloseDeeperThan(depth + 1);
    Open& holder = open_[depth];
    if (holder.object != object) Fail("a record's text mixes members and elements in one value");
    // Two calls of Element with no values show the order: the first only marks the entry, the
    // second writes "null" and a comma, and closing adds the last null, giving [null,null].
    if (std::exchange(holder.awaitsValue, true)) out_ += "null";
    if (holder.entries++ > 0) out_ += ',';
    if (object) {
        Escaped(name);
        out_ += ':';
    }
}

void FieldSink::Text::Escaped(std::string_view text) {
    // Most of the cost is saved for text that needs no escaping. Bytes from 0x80 up take the
    // longer way, because only there is their UTF-8 checked.
    const bool plain = std::ranges::all_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    });
    // Anything else is escaped as the JSON library escapes it, and text that is not UTF-8 is mended the same way.
    if (!plain) {
        out_ += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out_ += '"';
    out_ += text;
    out_ += '"';
}

std::string FieldSink::Text::Finish() {
    CloseDeeperThan(0);
    if (!wroteRoot_) out_ = "null";
    // The text is moved out, so a Text serves for one record.
    return std::move(out_);
}

void FieldSink::SetNull() {
    // The setters call BeginValue before they append, because it may still have to write the
    // closing brackets of deeper values.
    text_->BeginValue(depth_);
    text_->out_ += "null";
}

void FieldSink::SetBool(bool value) {
    text_->BeginValue(depth_);
    text_->out_ += value ? "true" : "false";
}

void FieldSink::SetInt(int64_t value) {
    text_->BeginValue(depth_);
    // The longest int64_t takes 20 characters with its sign.
    std::array<char, 24> digits{};
    text_->out_.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

void FieldSink::SetFloat(float value) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    // The double nearest the float's shortest digits, written as the JSON library writes a double.
    const Json number = std::strtod(std::string(digits.data(), end).c_str(), nullptr);
    text_->BeginValue(depth_);
    text_->out_ += number.dump();
}

void FieldSink::SetText(std::string_view value) {
    text_->BeginValue(depth_);
    text_->Escaped(value);
}

void FieldSink::MakeList() {
    text_->OpenValue(depth_, false);
}

void FieldSink::MakeObject() {
    text_->OpenValue(depth_, true);
}

FieldSink FieldSink::Element() {
    text_->OpenEntry(depth_, false, {});
    return FieldSink(*text_, depth_ + 1);
}

FieldSink FieldSink::Member(std::string_view name) {
    text_->OpenEntry(depth_, true, name);
    return FieldSink(*text_, depth_ + 1);
}

void FieldSink::Refuse(std::string_view type) {
    Fail("a field of type {} cannot be written out", type);
}

void WriteField(FieldSink sink, bool field) {
    sink.SetBool(field);
}

void WriteField(FieldSink sink, int field) {
    sink.SetInt(field);
}

void WriteField(FieldSink sink, float field) {
    sink.SetFloat(field);
}

void WriteField(FieldSink sink, const std::string& field) {
    sink.SetText(field);
}

void WriteField(FieldSink sink, Cell field) {
    sink.MakeObject();
    sink.Member("x").SetInt(field.x);
    sink.Member("y").SetInt(field.y);
}

template <class Vector>
void WriteVector(FieldSink sink, const Vector& field) {
    sink.MakeList();
    for (int i = 0; i < Vector::length(); ++i) sink.Element().SetFloat(field[i]);
}

void WriteField(FieldSink sink, Vec2 field) {
    WriteVector(sink, field);
}

void WriteField(FieldSink sink, Vec3 field) {
    WriteVector(sink, field);
}

void WriteField(FieldSink sink, Vec4 field) {
    WriteVector(sink, field);
}

std::string WriteRecordText(const Binder& binder) {
    FieldSink::Text text;
    binder.Write(FieldSink(text));
    return text.Finish();
}

bool ReadRecordText(std::string_view text, const Binder& binder) {
    return ReadRecordTree(ParseJsonOrDiscarded(text), binder);
}

bool ReadRecordTree(const Json& json, const Binder& binder, std::string* refusal) {
    // Tested before reading, so in these cases the record is untouched. A refusal further on
    // leaves the fields read before it changed.
    if (json.is_discarded() || !json.is_object()) {
        if (refusal) *refusal = json.is_discarded() ? "no JSON" : "no object";
        return false;
    }
    try {
        // "record" stands in for a file name, so a refusal reads like "record.x: expected a
        // number". With no origin, a field that names an object is refused unless it is null.
        binder.Read(FieldSource(json, "record", nullptr, Reading::Tolerant));
        return true;
    } catch (const GameError& error) {
        if (refusal) *refusal = error.what();
        return false;
    }
}

void ReadField(const FieldSource& source, bool& field) {
    // Numbers are refused even in tolerant reading, so 0 and 1 do not pass for false and true.
    if (!source.json().is_boolean()) source.Reject("expected true or false");
    field = source.json();
}

void ReadField(const FieldSource& source, int& field) {
    field = source.AsInt();
}

void ReadField(const FieldSource& source, float& field) {
    field = static_cast<float>(source.AsNumber());
}

void ReadField(const FieldSource& source, std::string& field) {
    field = source.AsText();
}

void ReadField(const FieldSource& source, Cell& field) {
    if (source.json().is_object()) {
        // Through a binder, a member that is left out keeps its value, and unknown members are
        // treated as the reading demands.
        Binder binder;
        binder.Field("x", field.x);
        binder.Field("y", field.y);
        binder.Read(source);
        return;
    }
    // The parts start at zero, so a shorter list, allowed in tolerant reading, clears what it
    // leaves out: [5] gives (5, 0).
    std::array<int, 2> parts{};
    ReadField(source, parts);
    field = {parts[0], parts[1]};
}

void ReadField(const FieldSource& source, Vec2& field) {
    ReadVector(source, field);
}

void ReadField(const FieldSource& source, Vec3& field) {
    ReadVector(source, field);
}

void ReadField(const FieldSource& source, Vec4& field) {
    if (!source.IsText()) return ReadVector(source, field);
    field = source.ParseText(ParseColour);
}

void Action::operator()() const {
    // The action is looked up by name at each call. ReadField attaches the handle only to a
    // component that has the action, which the cast and the unchecked call rely on.
    if (auto* component = static_cast<Component*>(entity())) ActionOf(*component, name_)(*component);
}

void ReadField(const FieldSource& source, Action& field) {
    field = {};
    if (source.IsNull()) return;
    const std::string text = source.AsText();
    const size_t colon = text.rfind(':');
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name.
    // "Shop/Door:buy" gives the path "Shop/Door" and the name "buy".
    field.name_ = text.substr(colon + 1);
    Ref<Object> object = source.origin();
    if (object && colon != text.npos) object = FindNearest(*object, std::string_view(text).substr(0, colon));
    // With a path too, the search goes on to the parents of the object found. Without an object to
    // start from, the loop does not run and the text is rejected.
    for (; object; object = object->parent()) {
        for (const auto& component : object->componentList()) {
            if (!ActionOf(*component, field.name_)) continue;
            static_cast<Handle&>(field) = component->handle();
            return;
        }
    }
    source.Reject("no component has the action \"" + text + "\"");
}

void ReadSettingsFile(std::string_view path, const Binder& binder) {
    const std::string file = std::string(path) + ".json";
    // Read has to finish within this statement, since a FieldSource holds only a pointer to the
    // JSON it is given. No origin is passed, so settings cannot name objects or actions.
    binder.Read(FieldSource(ExpandFamilies(Resources::ReadJson(file)), file));
}

}  // namespace quintaro
