#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/enum_names.h"

namespace quintaro {

/// The stored forms. A value of another form, or a text that is no number, reads as the fallback.
namespace saved {

int Read(std::string_view key, int fallback);
float Read(std::string_view key, float fallback);
/// A flag is stored as 0 or 1.
bool Read(std::string_view key, bool fallback);
/// A time stamp is stored as decimal text.
std::int64_t Read(std::string_view key, std::int64_t fallback);
std::string Read(std::string_view key, std::string_view fallback);

void Write(std::string_view key, int value);
void Write(std::string_view key, float value);
void Write(std::string_view key, bool value);
void Write(std::string_view key, std::int64_t value);
void Write(std::string_view key, std::string_view value);
void Delete(std::string_view key);

}  // namespace saved

/// A saved key with its form and default. Nothing is cached: every call reads or writes the store.
template <class T, class Name = std::string_view>
struct SavedKey {
    Name name;
    T fallback{};

    auto Get() const { return saved::Read(name, fallback); }
    void Set(T value) const { saved::Write(name, value); }
    void Add(T amount) const { Set(Get() + amount); }
    void Delete() const { saved::Delete(name); }

    /// The key of one member of a family: this name followed directly by a number, a text or a member's name.
    SavedKey<T, std::string> operator[](std::string_view suffix) const {
        return {std::string(name).append(suffix), fallback};
    }
    SavedKey<T, std::string> operator[](int number) const { return (*this)[std::to_string(number)]; }
    template <class E>
    requires std::is_enum_v<E> SavedKey<T, std::string>
    operator[](E member) const { return (*this)[EnumName(member)]; }
};

using SavedInt = SavedKey<int>;
using SavedFloat = SavedKey<float>;
using SavedFlag = SavedKey<bool>;
using SavedStamp = SavedKey<std::int64_t>;
using SavedText = SavedKey<std::string_view>;

}  // namespace quintaro
