#pragma once

#include <span>
#include <vector>

/// Draws from the rules' random generator.
namespace quintaro::M_Functions {

/// 0 to n - 1; 0 when n is 0.
int RandomInt(int n);
/// An index drawn by weight; 0 for no weights. Reseeds the rules' generator with the clock's second first.
int GetIndexByWeight(std::span<const int> weights);
/// 0 to n - 1, from the rules' generator reseeded with the clock's second, as a throw of the dice is.
int RandomIntBySecond(int n);
/// Rescales `State().GrassAddRate` to a sum of 100.
void RefreshGrassRate();
int GetRandomPowerOfGrass();

}  // namespace quintaro::M_Functions

namespace quintaro::Common_Expand {

/// 0 to count - 1, each as likely as the others.
int RandomIndex(int count);

/// A random element; the element type's default when there is none.
template <class List>
typename List::value_type randGet(const List& list) {
    if (list.empty()) return {};
    return list[RandomIndex(static_cast<int>(list.size()))];
}

/// The same values shuffled. Seeded from the clock: the rules' generator is left alone.
std::vector<int> randomList_Int(std::vector<int> values);

}  // namespace quintaro::Common_Expand
