/*
 * Captures the call stack of a GameError and keeps a tally of recorded errors. Report only writes
 * to the error log; the count and the kept messages change in Record and Reset. A GameError stores
 * bare addresses when it is made and leaves the symbol lookup to Trace.
 */
#include "engine/base/errors.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <mutex>

#include "engine/base/log.h"

namespace quintaro {
namespace {

constexpr int kTracedCallers = 10;
constexpr size_t kLongestFunctionName = 110;
constexpr size_t kKeptMessages = 20;

// These outlast a run, so that an error while stopping is still seen. The window's loading thread logs too.
std::atomic<int> errorCount = 0;
std::vector<std::string> errorMessages;
std::mutex messagesInUse;

std::string FunctionName(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info)) return "?";
    // Relative to where the module is loaded. A return address points past its call, so one less
    // lies within it: 0x1240 gives 0x123f.
    const auto offset = static_cast<char*>(address) - static_cast<char*>(info.dli_fbase) - 1;
    // Null for a name that is not mangled, such as a C function's; otherwise a buffer that the
    // caller has to free.
    char* readable = info.dli_sname ? abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr) : nullptr;
    const std::string name = readable ? readable : "";
    std::free(readable);
    return fmt::format("{:#x} {}", offset, name.substr(0, kLongestFunctionName));
}

}  // namespace

GameError::GameError(const std::string& message) : std::runtime_error(message), callers_(kTracedCallers) {
    callers_.resize(backtrace(callers_.data(), kTracedCallers));
}

std::string GameError::Trace() const {
    std::string trace;
    // Entry 0 is the constructor itself, so at most nine callers are listed.
    for (size_t i = 1; i < callers_.size(); ++i) trace += "\n    at " + FunctionName(callers_[i]);
    return trace;
}

void Errors::Report(const std::string& message) {
    Log::Error("{}", message);
}

void Errors::Record(const std::string& message) {
    // Goes on past the limit: 25 errors count as 25, but only the first 20 messages are kept.
    ++errorCount;
    const std::lock_guard lock(messagesInUse);
    if (errorMessages.size() < kKeptMessages) errorMessages.push_back(message);
}

void Errors::Report(const std::exception& error) {
    const auto* ours = dynamic_cast<const GameError*>(&error);
    // Once 20 messages are kept, further errors are logged without a trace.
    const bool traced = ours && errorMessages.size() < kKeptMessages;
    Report(error.what() + (traced ? ours->Trace() : ""));
}

int Errors::Count() {
    return errorCount;
}

const std::vector<std::string>& Errors::Messages() {
    return errorMessages;
}

void Errors::Reset() {
    const std::lock_guard lock(messagesInUse);
    errorCount = 0;
    errorMessages.clear();
}

}  // namespace quintaro
