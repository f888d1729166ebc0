#pragma once

#include <array>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/grid.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"

namespace quintaro {

using Json = nlohmann::ordered_json;

/// How strictly a data file is read. A template or a settings file is `Exact`: an unknown member or a value of
/// another shape is an error. A saved record is `Tolerant`: members it does not know are left out, a null keeps the
/// field's value, a whole number may be given as any number, and a list of fixed length may be shorter.
enum class Reading { Exact, Tolerant };

/// One value of a data file on its way into a field. A new type of field needs a `ReadField` overload, and a
/// `WriteField` one where it is ever written out.
class FieldSource {
public:
    FieldSource(const Json& json, std::string place, Object* origin = nullptr, Reading reading = Reading::Exact)
        : json_(&json), place_(std::move(place)), origin_(origin), reading_(reading) {}

    const Json& json() const { return *json_; }
    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;
    std::string AsText() const;
    double AsNumber() const;
    /// A whole number that fits an `int`. Read tolerantly, a fraction is cut towards zero and a number beyond the
    /// range takes the range's nearer end, so that a far value stays far; read exactly, either is an error.
    int AsInt() const;
    std::vector<FieldSource> Elements() const;
    std::vector<std::pair<std::string, FieldSource>> Members() const;

    /// The object whose component is being filled; null in a settings file.
    Object* origin() const { return origin_; }
    bool tolerant() const { return reading_ == Reading::Tolerant; }
    /// What the value's path names: the first entity that `accepts` among that object and its components.
    Handle Resolve(bool (*accepts)(Entity&)) const;

    /// The text as `parse` reads it; an error of `parse` gets the place put in front.
    template <class Parse>
    auto ParseText(Parse parse) const {
        const std::string text = AsText();
        try {
            return parse(text);
        } catch (const GameError& error) {
            Reject(error.what());
        }
    }

    /// Throws an error that names the file and the place in it.
    [[noreturn]] void Reject(const std::string& reason) const;

private:
    const Json* json_;
    std::string place_;
    Object* origin_;
    Reading reading_;
};

/// Where a field's value goes when it is written out as compact JSON. The text is written as the values come, so
/// a value is written whole before the next member or element of what holds it is asked for; a member or element
/// that is given no value is null.
class FieldSink {
public:
    /// The text being written, and the lists and objects still open in it.
    class Text {
    public:
        /// Closes what is still open; null when nothing was written.
        std::string Finish();

    private:
        friend class FieldSink;
        struct Open {
            bool object;
            bool awaitsValue = false;
            int entries = 0;
        };
        /// Closes what was opened inside the place at `depth`, and takes that place's value.
        void BeginValue(size_t depth);
        void CloseDeeperThan(size_t depth);
        /// Starts a list or an object as the value of the place at `depth`.
        void OpenValue(size_t depth, bool object);
        void OpenEntry(size_t depth, bool object, std::string_view name);
        void Escaped(std::string_view text);

        std::string out_;
        std::vector<Open> open_;
        bool wroteRoot_ = false;
    };

    explicit FieldSink(Text& text, size_t depth = 0) : text_(&text), depth_(depth) {}

    void SetNull();
    void SetBool(bool value);
    void SetInt(int64_t value);
    /// Written with the fewest digits that read back as the same float.
    void SetFloat(float value);
    void SetText(std::string_view value);
    /// Makes the value an empty list, or an empty object, even when nothing is added to it.
    void MakeList();
    void MakeObject();
    /// A new last element of the list.
    FieldSink Element();
    FieldSink Member(std::string_view name);

    /// For a type of field that has no written form.
    [[noreturn]] static void Refuse(std::string_view type);

private:
    Text* text_;
    /// How many lists and objects hold this value.
    size_t depth_;
};

/// Collects a type's fields and actions: the one list of them. Data files fill the fields by name, records are
/// written out through the same list, and copying an object copies exactly them, with handles that point into the
/// copied tree moved to the copy.
class Binder {
public:
    using Redirect = void (*)(Handle&);

    struct FieldType {
        void (*read)(const FieldSource&, void* field);
        void (*copy)(void* to, const void* from, Redirect);
        void (*write)(FieldSink, const void* field);
    };
    struct BoundField {
        std::string_view name;
        void* address;
        const FieldType* type;
    };
    struct BoundAction {
        std::string_view name;
        std::function<void(Entity&)> run;
    };

    template <class T>
    void Field(std::string_view name, T& field);

    /// Lets data files call a member function of the component by name (see `Action`).
    template <class C>
    void Action(std::string_view name, void (C::*member)()) {
        actions.push_back({name, [member](Entity& self) { (static_cast<C&>(self).*member)(); }});
    }
    /// The same for a plain function of the component, such as one that passes a fixed argument on.
    template <class C>
    void Action(std::string_view name, void (*run)(C&)) {
        actions.push_back({name, [run](Entity& self) { run(static_cast<C&>(self)); }});
    }

    /// Fills the bound fields from the members of `source`; an unknown member is an error unless reading is tolerant.
    void Read(const FieldSource& source) const;
    /// Every bound field as a member, in the order bound.
    void Write(FieldSink sink) const;
    /// Copies each bound field from the same fields bound on another object of the same type.
    void CopyFrom(const Binder& from) const;

    std::vector<BoundField> fields;
    std::vector<BoundAction> actions;
};

/// A plain struct can be a field when it lists its own fields in `void Bind(Binder&)`.
template <class T>
concept Record = !std::derived_from<T, Entity> && requires(T record, Binder binder) {
    record.Bind(binder);
};

void ReadField(const FieldSource& source, bool& field);
void ReadField(const FieldSource& source, int& field);
void ReadField(const FieldSource& source, float& field);
void ReadField(const FieldSource& source, std::string& field);
void ReadField(const FieldSource& source, Cell& field);
/// Vectors are lists of numbers, or one number for every part; a colour may also be "#rrggbb".
void ReadField(const FieldSource& source, Vec2& field);
void ReadField(const FieldSource& source, Vec3& field);
void ReadField(const FieldSource& source, Vec4& field);

void WriteField(FieldSink sink, bool field);
void WriteField(FieldSink sink, int field);
void WriteField(FieldSink sink, float field);
void WriteField(FieldSink sink, const std::string& field);
/// A cell is written {"x": .., "y": ..}, and read from that or from [x, y].
void WriteField(FieldSink sink, Cell field);
void WriteField(FieldSink sink, Vec2 field);
void WriteField(FieldSink sink, Vec3 field);
void WriteField(FieldSink sink, Vec4 field);

namespace detail {
/// Writes a field of any type; one without a written form is refused when it is written, not when it is bound.
template <class T>
void WriteAny(FieldSink sink, const T& field);
}  // namespace detail

/// Enumerations are written as numbers: saved records keep them so, and a number is read back like a name.
template <class Enum>
requires std::is_enum_v<Enum>
void WriteField(FieldSink sink, Enum field) {
    sink.SetInt(static_cast<int64_t>(field));
}

template <Record T>
void WriteField(FieldSink sink, const T& field) {
    Binder binder;
    const_cast<T&>(field).Bind(binder);
    binder.Write(sink);
}

template <class T>
void WriteField(FieldSink sink, const std::optional<T>& field) {
    if (!field) return sink.SetNull();
    detail::WriteAny(sink, *field);
}

template <class T>
void WriteField(FieldSink sink, const std::vector<T>& field) {
    sink.MakeList();
    for (const T& element : field) detail::WriteAny(sink.Element(), element);
}

template <class T, size_t kSize>
void WriteField(FieldSink sink, const std::array<T, kSize>& field) {
    sink.MakeList();
    for (const T& element : field) detail::WriteAny(sink.Element(), element);
}

template <class T>
void WriteField(FieldSink sink, const OrderedMap<std::string, T>& field) {
    sink.MakeObject();
    for (const auto& [key, value] : field) detail::WriteAny(sink.Member(key), value);
}

template <class Enum>
requires std::is_enum_v<Enum>
void ReadField(const FieldSource& source, Enum& field) {
    if (source.IsNumber()) {
        field = static_cast<Enum>(source.AsInt());
        return;
    }
    const auto value = EnumFromName<Enum>(source.AsText());
    if (!value) source.Reject("unknown name \"" + source.AsText() + "\"");
    field = *value;
}

template <class T>
void ReadField(const FieldSource& source, Ref<T>& field) {
    static_cast<Handle&>(field) = source.Resolve([](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; });
}

template <Record T>
void ReadField(const FieldSource& source, T& field) {
    Binder binder;
    field.Bind(binder);
    binder.Read(source);
}

template <class T>
void ReadField(const FieldSource& source, std::optional<T>& field) {
    field.reset();
    if (!source.IsNull()) ReadField(source, field.emplace());
}

template <class T>
void ReadField(const FieldSource& source, std::vector<T>& field) {
    field.clear();
    for (const FieldSource& element : source.Elements()) {
        T value{};
        ReadField(element, value);
        field.push_back(std::move(value));
    }
}

template <class T, size_t kSize>
void ReadField(const FieldSource& source, std::array<T, kSize>& field) {
    const auto elements = source.Elements();
    if (elements.size() != kSize && !(source.tolerant() && elements.size() < kSize))
        source.Reject("expected " + std::to_string(kSize) + " entries");
    for (size_t i = 0; i < elements.size(); ++i) ReadField(elements[i], field[i]);
}

template <class T>
void ReadField(const FieldSource& source, OrderedMap<std::string, T>& field) {
    field.clear();
    for (const auto& [key, member] : source.Members()) ReadField(member, field[key]);
}

namespace detail {

template <class T>
void RedirectHandles(T& field, Binder::Redirect redirect) {
    if constexpr (std::derived_from<T, Handle>) {
        redirect(field);
    } else if constexpr (Record<T>) {
        Binder binder;
        field.Bind(binder);
        for (const auto& part : binder.fields) part.type->copy(part.address, part.address, redirect);
    } else if constexpr (requires { field.second; }) {
        RedirectHandles(field.second, redirect);
    } else if constexpr (requires { requires std::is_class_v<std::remove_reference_t<decltype(*field.begin())>>; }) {
        for (auto&& element : field) RedirectHandles(element, redirect);
    }
}

template <class T>
void WriteAny(FieldSink sink, const T& field) {
    if constexpr (requires { WriteField(sink, field); }) {
        WriteField(sink, field);
    } else {
        FieldSink::Refuse(typeid(T).name());
    }
}

template <class T>
inline constexpr Binder::FieldType kFieldType{
    [](const FieldSource& source, void* field) { ReadField(source, *static_cast<T*>(field)); },
    [](void* to, const void* from, Binder::Redirect redirect) {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
        RedirectHandles(*static_cast<T*>(to), redirect);
    },
    [](FieldSink sink, const void* field) { WriteAny(sink, *static_cast<const T*>(field)); }};

}  // namespace detail

template <class T>
void Binder::Field(std::string_view name, T& field) {
    fields.push_back({name, &field, &detail::kFieldType<T>});
}

/// A field that calls a component's action. In a file: "buy" for the nearest component, here or on an ancestor, that
/// has that action, or "Path:buy". Calling an unset action does nothing.
class Action : public Handle {
public:
    void operator()() const;
    friend void ReadField(const FieldSource& source, Action& field);

private:
    std::string name_;
};

/// Fills a record from the JSON file at a resource path (given without ".json"); throws when it is missing or wrong.
void ReadSettingsFile(std::string_view path, const Binder& binder);

template <Record T>
void ReadSettings(std::string_view path, T& settings) {
    Binder binder;
    settings.Bind(binder);
    ReadSettingsFile(path, binder);
}

/// A record as compact JSON, through its field list.
std::string WriteRecordText(const Binder& binder);
/// Fills a record from JSON text through its field list, tolerantly; false, with the record partly filled, when the
/// text is no JSON or a value has the wrong shape.
bool ReadRecordText(std::string_view text, const Binder& binder);
/// The same for the text read already; a discarded value is no record. Then `refusal`, if given, says which value of
/// the record was refused and why.
bool ReadRecordTree(const Json& json, const Binder& binder, std::string* refusal = nullptr);

template <Record T>
std::string ToJsonText(const T& record) {
    Binder binder;
    const_cast<T&>(record).Bind(binder);
    return WriteRecordText(binder);
}

/// Copies every listed field of a record, as a copied object does.
template <Record T>
void CopyFields(T& to, const T& from) {
    Binder into, source;
    to.Bind(into);
    const_cast<T&>(from).Bind(source);
    into.CopyFrom(source);
}

}  // namespace quintaro
