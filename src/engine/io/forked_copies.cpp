#include "engine/io/forked_copies.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <mutex>

#include "engine/base/errors.h"

namespace quintaro {
namespace {

constexpr int kMostClosed = 4;
/// Each descriptor one more than its number, 0 for a free slot. Read in a copy just made, where only what a signal
/// handler may do is safe.
std::array<std::atomic<int>, kMostClosed> closed{};
std::atomic<int> tiedScopes = 0;
std::atomic<pid_t> forkingGame = 0;
constexpr int kSignals[] = {SIGTERM, SIGINT};

void BeforeFork() {
    forkingGame = getpid();
}

void InCopy() {
    for (const auto& slot : closed) {
        if (const int held = slot.load(); held > 0) close(held - 1);
    }
    if (tiedScopes.load() == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended before the copy could be told to end with it.
    if (getppid() != forkingGame.load()) _exit(1);
}

void Watch() {
    static std::once_flag watched;
    std::call_once(watched, [] {
        if (pthread_atfork(BeforeFork, nullptr, InCopy) != 0) Fail("copies of the game cannot be watched");
    });
}

/// What the signals did before, while `EndWithTheGame` lets them end the game.
std::array<struct sigaction, std::size(kSignals)> keptActions;

}  // namespace

void ForkedCopies::CloseInEach(int descriptor) {
    Watch();
    for (auto& slot : closed) {
        int free = 0;
        if (slot.compare_exchange_strong(free, descriptor + 1)) return;
    }
    Fail("too many descriptors to close in copies of the game");
}

void ForkedCopies::StopClosing(int descriptor) {
    for (auto& slot : closed) {
        int held = descriptor + 1;
        slot.compare_exchange_strong(held, 0);
    }
}

ForkedCopies::EndWithTheGame::EndWithTheGame() {
    Watch();
    if (tiedScopes++ > 0) return;
    struct sigaction ending {};
    ending.sa_handler = SIG_DFL;
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &ending, &keptActions[i]);
}

ForkedCopies::EndWithTheGame::~EndWithTheGame() {
    if (--tiedScopes > 0) return;
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &keptActions[i], nullptr);
}

}  // namespace quintaro
