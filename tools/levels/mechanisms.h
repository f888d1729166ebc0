#pragma once

#include <span>
#include <string_view>

#include "core/levels/board_codes.h"

namespace quintaro::levels {

class Site;

/// What decides whether two mechanisms go together.
enum Trait : unsigned {
    /// It has to reach the bottom.
    kFalls = 1 << 0,
    /// It stands in the way of things that have to.
    kBars = 1 << 1,
    kPaves = 1 << 2,
    /// It fills much of the board.
    kHeaps = 1 << 3,
    kHides = 1 << 4,
    /// It moves or covers what other mechanisms laid out.
    kStirs = 1 << 5,
    /// It needs a board in two halves.
    kSplits = 1 << 6,
    /// It brings more and more things onto the board.
    kBreeds = 1 << 7,
};

struct Mechanism {
    std::string_view name;
    /// The goal that it brings; none for one that only changes how the board plays.
    Collections goal;
    unsigned traits;
    void (*add)(Site&);

    bool GoesWith(const Mechanism& other) const;
};

/// In the order in which they are laid out: those that are hardest to fit come first.
std::span<const Mechanism> AllMechanisms();
/// Throws for an unknown name.
const Mechanism& MechanismNamed(std::string_view name);

}  // namespace quintaro::levels
