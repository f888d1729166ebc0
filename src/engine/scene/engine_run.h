#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quintaro {

struct RunOptions {
    /// Their files take the place of the built-in assets, the last folder winning.
    std::vector<std::filesystem::path> assetFolders;
    std::filesystem::path dataFolder;
    /// When false, the saved keys live only in memory.
    bool savesToDisk = true;
    std::string locale = "en";
    int windowWidth = 1080;
    int windowHeight = 1920;
    uint64_t seed = 1;
    /// The local wall clock; the system's when not set.
    std::function<double()> wallClock;
};

/// One run of the game, from its start-up hooks to its destroy hooks, with or without a window. One exists at a time.
class EngineRun {
public:
    /// Opens the save; throws when that cannot be done.
    explicit EngineRun(RunOptions options);
    EngineRun(const EngineRun&) = delete;
    ~EngineRun();

    /// Calls the start-up hooks of all rooms, unless that has been done.
    void StartServices();
    /// Runs one frame of 1/60 s, up to but not including its drawing.
    void Step();
    bool quitAsked() const;

    /// Makes the end of this run that of a killed process: no hook runs and nothing more is saved.
    void Abandon() { abandoned_ = true; }

private:
    bool servicesStarted_ = false;
    bool abandoned_ = false;
};

}  // namespace quintaro
