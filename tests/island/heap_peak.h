#pragma once

#include <cstddef>

namespace quintaro {

/// The most heap that the tests' process held at once, in bytes, since a watch began: every `new` of the tests'
/// binary is counted, on every thread, so a watch tells what one step of the game costs at its peak wherever the
/// memory goes, in a list, a string or a tree.
class HeapPeak {
public:
    /// Begins a watch from the heap held now.
    HeapPeak();
    /// The peak since the watch began, above the heap held when it began.
    std::size_t Above() const;

private:
    std::size_t start_;
};

}  // namespace quintaro
