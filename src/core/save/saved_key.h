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

/// A day number or a time stamp that lies further ahead of the wall clock than anything in the game lasts was written
/// while the clock was set far ahead, or the clock has been turned far back since. It is read, and stored from then on,
/// as today or now, so that what it times runs from here and recovers; the moment itself is kept aside and counts
/// again once the clock comes back to it, so that a clock put right is paid nothing twice.
int ReadMoment(std::string_view key, int fallbackDay);
std::int64_t ReadMoment(std::string_view key, std::int64_t fallbackStamp);
/// Deletes a moment together with any kept aside for it.
void DeleteMoment(std::string_view key);

}  // namespace saved

/// How a key's stored value is read: as it stands, or as a moment of the wall clock (`saved::ReadMoment`).
enum class KeyReading { AsStored, Moment };

/// A saved key with its form and default. Nothing is cached: every call reads or writes the store.
template <class T, class Name = std::string_view, KeyReading kReading = KeyReading::AsStored>
struct SavedKey {
    Name name;
    T fallback{};

    auto Get() const {
        if constexpr (kReading == KeyReading::Moment) {
            return saved::ReadMoment(name, fallback);
        } else {
            return saved::Read(name, fallback);
        }
    }
    void Set(T value) const { saved::Write(name, value); }
    void Add(T amount) const { Set(Get() + amount); }
    void Delete() const {
        if constexpr (kReading == KeyReading::Moment) {
            saved::DeleteMoment(name);
        } else {
            saved::Delete(name);
        }
    }

    /// The key of one member of a family: this name followed directly by a number, a text or a member's name.
    SavedKey<T, std::string, kReading> operator[](std::string_view suffix) const {
        return {std::string(name).append(suffix), fallback};
    }
    SavedKey<T, std::string, kReading> operator[](int number) const { return (*this)[std::to_string(number)]; }
    template <class E>
    requires std::is_enum_v<E> SavedKey<T, std::string, kReading>
    operator[](E member) const { return (*this)[EnumName(member)]; }
};

using SavedInt = SavedKey<int>;
using SavedFloat = SavedKey<float>;
using SavedFlag = SavedKey<bool>;
/// Seconds of the wall clock since 1970-01-01 00:00.
using SavedStamp = SavedKey<std::int64_t, std::string_view, KeyReading::Moment>;
/// A day number: whole days since 1970-01-01.
using SavedDay = SavedKey<int, std::string_view, KeyReading::Moment>;
using SavedText = SavedKey<std::string_view>;

}  // namespace quintaro
