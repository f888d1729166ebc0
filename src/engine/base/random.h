#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace quintaro {

/// A seedable source of chance that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

    uint32_t Next();
    /// From `least` up to but not including `top`; `least` when the range is empty.
    int Range(int least, int top);
    /// Both ends included.
    float Range(float least, float most);
    float Value() { return Range(0.0f, 1.0f); }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t state_;
};

namespace Random {

/// The source of everything that bears on play.
RandomSource& Rules();
/// The source of everything that is only seen or heard, so that looks never change a game.
RandomSource& Looks();

inline void Seed(uint64_t seed) {
    Rules() = RandomSource(seed);
}
inline int Range(int least, int top) {
    return Rules().Range(least, top);
}
inline float Range(float least, float most) {
    return Rules().Range(least, most);
}
inline float Value() {
    return Rules().Value();
}

}  // namespace Random

}  // namespace quintaro
