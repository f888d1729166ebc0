#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/binder.h"
#include "support/temporary_folder.h"

namespace quintaro {

/// A system call that the driver's system refuses, answering `error`: as a file system without locks refuses
/// `flock`, or a failing disk refuses every write.
struct RefusedCall {
    long number;
    int error;
};

/// The driver program in a process of its own, on a data folder that outlives it, so that it can be killed as a
/// player's machine may kill the game. Its log, with any sanitizer reports, goes to a file elsewhere. When it has
/// gone, whether it ended or was killed, a sanitizer report or an error line in its log is counted as an error of
/// the test's own.
class DriveProcess {
public:
    /// A `user` other than this process's runs it as that user, which takes root. Each of `environment`,
    /// "NAME=value", takes the place of that variable of this process's environment.
    DriveProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& options,
                 uid_t user = geteuid(), const std::vector<std::string>& environment = {},
                 const std::vector<RefusedCall>& refused = {});
    DriveProcess(const DriveProcess&) = delete;
    /// Kills it if it still runs.
    ~DriveProcess();

    /// Error lines that hold `part` are the ones that the test provokes, and checks itself.
    void AllowErrorsNaming(std::string part) { allowedError_ = std::move(part); }

    /// Sends a command and waits for its answer. Throws when the program has gone or the answer is not "ok".
    Json Ask(std::string_view command);
    /// Sends a command without waiting for its answer.
    void Send(std::string_view command);
    /// SIGKILL, at once, whatever it is doing. Throws, with the end of its log, when it had already ended.
    void Kill();
    /// Ends its input and waits for it to quit; answers its exit status.
    int Finish();
    bool running() const { return pid_ > 0; }

    std::string log() const;

private:
    std::string ReadLine();
    /// Kills and waits for it; answers how it had ended instead, with its log, when the kill was not its end.
    std::string KillAndReap();
    std::string logEnd() const;
    /// Once, when it has gone.
    void CountFaults();

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string unread_;
    TemporaryFolder logFolder_;
    std::filesystem::path logFile_;
    std::string allowedError_;
    bool counted_ = false;
};

/// What a sanitizer reported in a log, or the first error the game logged other than one that holds
/// `expectedError`; empty when it is clean.
std::string FindReportedFault(const std::string& log, std::string_view expectedError = {});

}  // namespace quintaro
