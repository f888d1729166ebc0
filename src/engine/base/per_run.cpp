/*
 * Keeps a stack of release functions; each is popped before it is called, so one that registers
 * another leaves the stack intact and the loop runs that too.
 */
#include "engine/base/per_run.h"

#include <vector>

namespace quintaro::detail {
namespace {

std::vector<void (*)()>& Releases() {
    static auto& releases = *new std::vector<void (*)()>;
    return releases;
}

}  // namespace

void AtRunEnd(void (*release)()) {
    Releases().push_back(release);
}

void EndRun() {
    while (!Releases().empty()) {
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

}  // namespace quintaro::detail
