#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quintaro {

/// The members of one enumeration, in declared order, read from the text of its declaration.
class EnumMembers {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    /// `declaration` is a literal such as "None = -1, Hammer, FlyBroom"; the names point into it.
    explicit EnumMembers(std::string_view declaration);

    const std::vector<Member>& all() const { return members_; }
    /// The position of the first member of that value, or -1.
    int IndexOf(int value) const;
    /// Empty for a value that no member has.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members_;
    std::unordered_map<std::string_view, int> values_;
};

/// Declares an `enum class` whose member names are known at run time, for saved keys, reports and data files.
/// Explicit values must be decimal literals.
#define NAMED_ENUM(Type, ...)                                       \
    enum class Type { __VA_ARGS__ };                                \
    inline const ::quintaro::EnumMembers& MembersOf(Type) {         \
        static const ::quintaro::EnumMembers members(#__VA_ARGS__); \
        return members;                                             \
    }

template <class E>
concept HasMemberNames = requires(E value) {
    MembersOf(value);
};

template <HasMemberNames E>
std::string_view MemberName(E value) {
    return MembersOf(value).NameOf(static_cast<int>(value));
}

template <HasMemberNames E>
std::optional<E> MemberNamed(std::string_view name) {
    const std::optional<int> value = MembersOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <HasMemberNames E>
std::vector<E> AllMembers() {
    std::vector<E> values;
    for (const EnumMembers::Member& member : MembersOf(E{}).all()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace quintaro
