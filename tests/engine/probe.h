#pragma once

#include <gmock/gmock.h>

#include "support/game.h"

namespace quintaro {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the probes of a test have seen, in order.
struct Diary {
    std::vector<std::string> lines;
};

inline void Note(std::string line) {
    PerRun<Diary>().lines.push_back(std::move(line));
}

/// Empties the diary.
inline std::vector<std::string> TakeNotes() {
    return std::exchange(PerRun<Diary>().lines, {});
}

inline Callback Noting(std::string line) {
    return [line] { Note(line); };
}

/// The message of the error that `work` throws.
inline std::string ErrorOf(const Callback& work) {
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace quintaro
