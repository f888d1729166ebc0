/*
 * Runs the driver program as a child process, with pipes for its commands and answers and a file
 * for its log. The constructor prepares arguments, environment and system call filter, then forks
 * and starts the program. Ask writes one line and takes the next unread line as its answer, so it
 * must not follow a Send whose answer is still to come. Kill, Finish and the destructor each reap
 * the child, forget its process id and have the log searched for faults, which happens once per
 * object.
 */
#include "support/soak_process.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/base/strings.h"
#include "engine/io/resources.h"

namespace quintaro {
namespace {

namespace fs = std::filesystem;

// A pipe may take only part of the bytes, so this goes on with the rest until none is left. As
// SIGPIPE is ignored, a program that has gone shows here as a failed write.
void WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) Fail("the driver no longer takes commands: {}", std::strerror(errno));
        bytes.remove_prefix(written);
    }
}

/// As a shell says it.
std::string HowItEnded(int status) {
    if (WIFEXITED(status)) return fmt::format("with exit status {}", WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return fmt::format("by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return fmt::format("with status {:#x}", status);
}

/// A filter of system calls that answers each refused one with its error and lets the others through.
std::vector<sock_filter> FilterRefusing(const std::vector<RefusedCall>& refused) {
    // Loads the call's number once. Each refused call then adds a comparison, which skips one
    // instruction when the number differs, and the return it guards. Two refused calls make 1 + 2
    // * 2 + 1 = 6 instructions.
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const RefusedCall& call : refused) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(call.number), 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (call.error & SECCOMP_RET_DATA)));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return filter;
}

}  // namespace

// logFolder_ is declared before logFile_ and so is built first; the log's path depends on that
// order.
DriveProcess::DriveProcess(const fs::path& dataFolder, const std::vector<std::string>& options, uid_t user,
                           const std::vector<std::string>& environment, const std::vector<RefusedCall>& refused)
    : logFile_(logFolder_.path() / "log") {
    // A write to a program that was killed must fail, not end the test.
    signal(SIGPIPE, SIG_IGN);
    // Found beside the running test's own binary, whatever the working directory.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "quintaro-drive";
    std::vector<std::string> words{program, "--data-dir", dataFolder};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    // These pointers reach into the strings of `words`, which must not change or move before
    // execve.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // This process's own, where the given ones do not name the same variable.
    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name(*variable, std::strcspn(*variable, "="));
        // The '=' makes the whole name match: a given "TMPDIR=/proc" replaces TMPDIR, but not a
        // variable called TMP.
        if (std::ranges::none_of(environment,
                                 [&](const std::string& given) { return given.starts_with(std::string(name) + '='); }))
            variables.emplace_back(*variable);
    }
    std::vector<char*> variableList;
    for (std::string& variable : variables) variableList.push_back(variable.data());
    variableList.push_back(nullptr);

    // Made before the fork, as the child may only make system calls until it runs the program.
    std::vector<sock_filter> filter = FilterRefusing(refused);
    // Only points at `filter`, which must stay alive and unchanged until the child has installed
    // it.
    const sock_fprog calls{static_cast<unsigned short>(filter.size()), filter.data()};

    const passwd* account = getpwuid(user);
    const gid_t group = account ? account->pw_gid : getegid();
    int toChild[2], fromChild[2];
    // Close-on-exec drops the originals, while the copies made by dup2 stay open. Otherwise the
    // program would hold the writing end of its own input and never see it end.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) Fail("no pipe: {}", std::strerror(errno));
    const int log = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0) Fail("cannot write {}: {}", logFile_.string(), std::strerror(errno));
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        // Groups go first, because after setresuid the process may no longer have the right to
        // change them. The exit statuses 125, 126 and 127 tell which step before the program
        // failed.
        if (user != geteuid() &&
            (setgroups(0, nullptr) != 0 || setresgid(group, group, group) != 0 || setresuid(user, user, user) != 0))
            _exit(126);
        // Without no_new_privs an ordinary user may not install a filter. It comes after the
        // change of user, so that it cannot refuse those calls.
        if (!refused.empty() &&
            (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &calls) != 0))
            _exit(125);
        execve(arguments[0], arguments.data(), variableList.data());
        // Reached only when execve fails; _exit leaves out the exit handlers and buffered output
        // copied from the test.
        _exit(127);
    }
    // While the parent held the child's writing end, ReadLine would never see the end of output.
    close(toChild[0]);
    close(fromChild[1]);
    close(log);
    input_ = toChild[1];
    output_ = fromChild[0];
    if (pid_ < 0) Fail("cannot start {}: {}", program.string(), std::strerror(errno));
}

DriveProcess::~DriveProcess() {
    if (pid_ > 0) {
        // Reported rather than thrown as in Kill, since a destructor must not throw.
        if (const std::string ended = KillAndReap(); !ended.empty()) Errors::Report(ended);
    }
    if (input_ >= 0) close(input_);
    if (output_ >= 0) close(output_);
    CountFaults();
}

void DriveProcess::CountFaults() {
    if (std::exchange(counted_, true)) return;
    const std::string fault = FindReportedFault(log(), allowedError_);
    if (!fault.empty()) Errors::Report(fmt::format("the driver reported a fault: {}", fault));
}

void DriveProcess::Send(std::string_view command) {
    WriteAll(input_, std::string(command) + "\n");
}

Json DriveProcess::Ask(std::string_view command) {
    Send(command);
    const std::string line = ReadLine();
    // Bad JSON gives a discarded value here instead of an exception, so the failure below can
    // quote the line. An answer without "ok" counts as refused.
    Json answer = Json::parse(line, nullptr, false);
    if (answer.is_discarded() || !answer.value("ok", false)) Fail("\"{}\" was answered {}", command, line);
    return answer;
}

std::string DriveProcess::ReadLine() {
    // One read may bring part of a line or several. With "a\nb" unread, "a" is returned and "b"
    // waits for the next call.
    for (size_t end; (end = unread_.find('\n')) == std::string::npos;) {
        char bytes[4096];
        const ssize_t count = read(output_, bytes, sizeof bytes);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) Fail("the driver stopped answering; its log ends:\n{}", logEnd());
        unread_.append(bytes, count);
    }
    const size_t end = unread_.find('\n');
    std::string line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    return line;
}

void DriveProcess::Kill() {
    if (pid_ <= 0) return;
    if (const std::string ended = KillAndReap(); !ended.empty()) Fail("{}", ended);
}

std::string DriveProcess::KillAndReap() {
    // A child that has ended but is not yet reaped keeps its process id and its status, so the
    // signal changes nothing and waitpid still tells of the earlier end.
    kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Cleared at once, as the system may give the number to another process after the reaping.
    pid_ = -1;
    CountFaults();
    // A program that had already gone, as one that crashed at the commands sent just before, was not killed.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return "";
    return fmt::format("the driver had ended {} before it was killed; its log ends:\n{}", HowItEnded(status), logEnd());
}

int DriveProcess::Finish() {
    if (pid_ <= 0) Fail("the driver has already gone");
    // The end of its input is what tells the program to quit. The -1 keeps the destructor from
    // closing the descriptor again.
    close(std::exchange(input_, -1));
    int status = 0;
    waitpid(std::exchange(pid_, -1), &status, 0);
    CountFaults();
    // Death by a signal is told as shells do: signal 11 gives 139.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string DriveProcess::log() const {
    return ReadFile(logFile_).value_or("");
}

std::string DriveProcess::logEnd() const {
    constexpr size_t kEnd = 4000;
    const std::string whole = log();
    // A log of 5000 bytes is told from byte 1000 on, a shorter one whole.
    return whole.substr(whole.size() > kEnd ? whole.size() - kEnd : 0);
}

std::string FindReportedFault(const std::string& log, std::string_view expectedError) {
    // Sanitizer reports come before error lines, and `expectedError` does not excuse them.
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"}) {
        if (const size_t at = log.find(mark); at != std::string::npos) return log.substr(at, 2000);
    }
    // Lines begin with the time of day, as "12:00:00.000 error …".
    constexpr std::string_view kErrorLevel = " error ";
    // "12:00:00.000" fills positions 0 to 11, so the level must start at 12; the word further
    // along a line does not count.
    constexpr size_t kTimeLength = 12;
    for (const std::string_view line : Split(log, '\n')) {
        if (line.size() > kTimeLength && line.substr(kTimeLength).starts_with(kErrorLevel) &&
            (expectedError.empty() || line.find(expectedError) == std::string_view::npos))
            return std::string(line);
    }
    return "";
}

}  // namespace quintaro
