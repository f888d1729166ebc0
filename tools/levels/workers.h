#pragma once

#include <functional>
#include <vector>

namespace quintaro::levels {

using Row = std::vector<int>;

/// Runs `work` for each level in a process of its own, `jobs` at a time, since a process holds one game. Each result
/// is handed to `take` in this process as it arrives. Work that throws or crashes is reported on standard error and
/// the rest goes on; the answer is how many levels failed so.
int ForEachLevel(const std::vector<int>& levels, int jobs, const std::function<Row(int level)>& work,
                 const std::function<void(int level, const Row&)>& take);

}  // namespace quintaro::levels
