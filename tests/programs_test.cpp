// The programs as a user meets them on the command line.
#include <gmock/gmock.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "support/game.h"

namespace quintaro {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Outcome {
    int status;
    std::string output;
    std::string log;
};

/// Runs a shell command in the folder of the programs. The display of the desktop that runs the tests is out of its
/// reach, so that a message box of the game cannot wait there for a click.
Outcome RunCommand(const std::string& command, const std::string& input = "") {
    const TemporaryFolder folder;
    folder.Write("in", input);
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path(), files = folder.path();
    const int status = std::system(fmt::format("cd '{0}' && unset DISPLAY WAYLAND_DISPLAY && {2} <'{1}/in' >'{1}/out' "
                                               "2>'{1}/log'",
                                               programs, files, command)
                                       .c_str());
    return {WEXITSTATUS(status), ReadFile(folder.path() / "out").value(), ReadFile(folder.path() / "log").value()};
}

/// The file's text once a whole line is there; nothing while the writer has yet to finish it.
std::optional<std::string> ReadFinishedLine(const fs::path& file) {
    std::optional<std::string> text = ReadFile(file);
    return text && text->ends_with('\n') ? text : std::nullopt;
}

/// How long a test waits for another program, which on a busy machine may take many times as long as on a quiet one,
/// before it gives up on it as hung.
constexpr std::chrono::seconds kPatience(120);
/// The head of a shell loop that runs its body every tenth of a second for as long, unless it breaks out.
const std::string kShellWaitLoop = fmt::format("for tick in $(seq {}); do", kPatience.count() * 10);

/// Waits up to `limit` for `ready` to answer something.
template <class Check>
auto WaitFor(Check&& ready, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
        auto answer = ready();
        if (answer || std::chrono::steady_clock::now() > end) return answer;
    }
}

/// An X server of the test's own, on a display number that no other one uses. Left to itself, the server starts
/// afresh each time its last client leaves, and a client that connects just then may be turned away. Every look for
/// a window is a client that comes and goes, so a message box opening meanwhile could fail and never be shown.
class VirtualDisplay {
public:
    VirtualDisplay() {
        std::system(fmt::format("Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 800x600x24 3>'{0}/display' "
                                ">'{0}/log' 2>&1 & echo $! >'{0}/pid'",
                                folder_.path().string())
                        .c_str());
        pid_ = ParseInt(Trim(ReadFile(folder_.path() / "pid").value_or(""))).value_or(0);
        const auto number = WaitFor(
            [&] {
                const auto text = ReadFinishedLine(folder_.path() / "display");
                return text ? ParseInt(Trim(*text)) : std::nullopt;
            },
            kPatience);
        if (number) name_ = fmt::format(":{}", *number);
    }
    ~VirtualDisplay() {
        if (pid_ > 0) kill(pid_, SIGTERM);
    }

    /// Empty when the server did not start.
    const std::string& name() const { return name_; }
    std::string log() const { return ReadFile(folder_.path() / "log").value_or(""); }

    /// The id of a window with that title, among the root's children; nothing while there is none. A message box,
    /// unlike the game's window, names no class, which `kBox` asks for.
    static constexpr std::string_view kBox = "()";
    std::optional<std::string> FindWindow(const std::string& title, std::string_view kind = "") const {
        const Outcome tree = RunCommand(fmt::format("DISPLAY={} xwininfo -root -children", name_));
        for (const std::string_view line : Split(tree.output, '\n')) {
            const std::string_view trimmed = Trim(line);
            if (trimmed.find(fmt::format(" \"{}\": {}", title, kind)) != std::string_view::npos)
                return std::string(trimmed.substr(0, trimmed.find(' ')));
        }
        return std::nullopt;
    }

private:
    TemporaryFolder folder_;
    int pid_ = 0;
    std::string name_;
};

std::vector<Json> Drive(const std::string& options, const std::string& commands) {
    const Outcome outcome = RunCommand("./quintaro-drive " + options, commands);
    EXPECT_EQ(outcome.status, 0) << outcome.log;
    std::vector<Json> answers;
    for (const std::string_view line : Split(outcome.output, '\n')) answers.push_back(Json::parse(line));
    return answers;
}

TEST(Programs, RefuseBadInputWithAMessageThatNamesIt) {
    const Game running;
    const std::string inUse = running.options().dataFolder;
    struct Case {
        std::string command, message;
        /// As the manual tells it; nothing for a tool, which need only fail.
        std::optional<int> status;
    };
    const Case cases[] = {
        {"./quintaro --fullscreen", "--fullscreen", 2},
        {"./quintaro --size 540", "\"540\" is not a size", 2},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ./quintaro --data-dir " + inUse,
         "no display", 1},
        {"SDL_VIDEODRIVER=dummy ./quintaro --data-dir " + inUse, "another copy of the game", 1},
        {"SDL_VIDEODRIVER=dummy ./quintaro --data-dir /dev/null/save", "cannot write to the data folder /dev/null/save",
         1},
        {"SDL_VIDEODRIVER=dummy ./quintaro --data-dir ''", "the data folder has no name", 2},
        {"./quintaro-drive --data-dir ''", "the data folder has no name", std::nullopt},
        {"SDL_VIDEODRIVER=dummy ./quintaro --assets /nowhere", "the assets folder /nowhere does not exist", 2},
        {"./quintaro-drive --assets /nowhere", "/nowhere", std::nullopt},
        {"./quintaro-drive --clock noon", "\"noon\"", std::nullopt},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunCommand(c.command);
        EXPECT_NE(outcome.status, 0) << c.command;
        if (c.status) {
            EXPECT_EQ(outcome.status, *c.status) << c.command;
        }
        EXPECT_THAT(outcome.log, HasSubstr(c.message)) << c.command;
    }
    // With no display to show the refusal on, the log also tells why no box came up.
    EXPECT_THAT(RunCommand("SDL_VIDEODRIVER=dummy ./quintaro --data-dir " + inUse).log,
                HasSubstr("warning the message could not be shown in a box: "));
    // Nothing of a save lands in the folder the programs ran in.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* file : {"save.lock", "save.db", "stand-in-login.txt"}) EXPECT_FALSE(fs::exists(programs / file));
    EXPECT_EQ(RunCommand("./quintaro --version").status, 0);
}

// Started from the desktop, nobody sees the standard error: the player reads why in a box, which waits for a key.
TEST(Programs, AStartThatTheGameRefusesIsShownInABox) {
    const VirtualDisplay display;
    ASSERT_NE(display.name(), "") << display.log();
    const Game running;
    // Another program holds the save in the midst of its own change.
    const TemporaryFolder locked;
    sqlite3* opened = nullptr;
    const int opening = sqlite3_open((locked.path() / "save.db").c_str(), &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> holder(opened, sqlite3_close);
    ASSERT_EQ(opening, SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder.get(), "CREATE TABLE a(b); BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const TemporaryFolder folder, pipe;
    fs::create_directory(folder.path() / "save.db");
    ASSERT_EQ(mkfifo((pipe.path() / "save.db").c_str(), 0644), 0);

    const std::pair<fs::path, std::string> cases[] = {
        {running.options().dataFolder, "another copy of the game is using the data folder"},
        {locked.path(), "database is locked"},
        {folder.path(), "it is a folder, not a file"},
        {pipe.path(), "it is a pipe, not a file"},
    };
    for (const auto& [data, message] : cases) {
        SCOPED_TRACE(data.string());
        const TemporaryFolder run;
        RunCommand(
            fmt::format("{{ DISPLAY={0} SDL_VIDEODRIVER=dummy ./quintaro --data-dir '{1}' --size 180x320 "
                        "2>'{2}/log'; echo $? >'{2}/status'; }} & ",
                        display.name(), data.string(), run.path().string()));
        const auto box = WaitFor([&] { return display.FindWindow("Quintaro"); }, kPatience);
        ASSERT_TRUE(box) << ReadFile(run.path() / "log").value_or("");
        // The game waits for the player to read it.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(fs::exists(run.path() / "status"));
        RunCommand(fmt::format("DISPLAY={} xdotool key --window {} Return", display.name(), *box));
        const auto status = WaitFor([&] { return ReadFinishedLine(run.path() / "status"); }, kPatience);
        EXPECT_EQ(status, "1\n");
        EXPECT_THAT(ReadFile(run.path() / "log").value_or(""), HasSubstr(message));
        EXPECT_EQ(display.FindWindow("Quintaro"), std::nullopt);
    }
}

// The box is shown by a copy of the game, which must neither outlive it nor keep its hold on the data folder: a game
// killed while the box is up takes the box with it, and the next start finds the folder free.
TEST(Programs, AMessageBoxEndsWithTheGameAndLeavesTheDataFolderFree) {
    const VirtualDisplay display;
    ASSERT_NE(display.name(), "") << display.log();
    const std::pair<const char*, std::function<void(const TemporaryFolder&)>> layouts[] = {
        {"a damaged save", [](const TemporaryFolder& data) { data.Write("save.db", std::string(5000, 'x')); }},
        {"a refused start", [](const TemporaryFolder& data) { fs::create_directory(data.path() / "save.db"); }},
    };
    for (const auto& [what, lay] : layouts) {
        for (const char* signal : {"KILL", "TERM"}) {
            SCOPED_TRACE(fmt::format("{}, {}", what, signal));
            const TemporaryFolder data, run;
            lay(data);
            // In a window of its own, to which the box of a damaged save belongs.
            RunCommand(
                fmt::format("{{ DISPLAY={0} ./quintaro --data-dir '{1}' --size 180x320 2>'{2}/log' & echo $! "
                            ">'{2}/pid'; }}",
                            display.name(), data.path().string(), run.path().string()));
            const auto box = WaitFor([&] { return display.FindWindow("Quintaro", VirtualDisplay::kBox); }, kPatience);
            ASSERT_TRUE(box) << ReadFile(run.path() / "log").value_or("");
            const int game = ParseInt(Trim(ReadFile(run.path() / "pid").value_or(""))).value_or(0);
            ASSERT_GT(game, 0);
            RunCommand(fmt::format("kill -{} {}", signal, game));
            const bool gone = WaitFor([&] { return !display.FindWindow("Quintaro"); }, kPatience);
            EXPECT_TRUE(gone) << "the box outlived the game";
            if (std::string_view(what) == "a damaged save") {
                const Outcome next = RunCommand(fmt::format("./quintaro-drive --data-dir '{}'", data.path().string()));
                EXPECT_EQ(next.status, 0) << next.log;
                EXPECT_THAT(next.log, Not(HasSubstr("another copy")));
            }
        }
    }
}

// A container or a chroot may have no /proc: the game finds its files from the name that it was started by, and keeps
// its save in a data folder named from the folder that it was started in.
TEST(Programs, WithoutProcTheGameStartsAndKeepsItsSaveInARelativeDataFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may unmount /proc, in a mount namespace of its own";
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' runtime reads its options, and its leak check the program's threads, from /proc";
#endif
    const TemporaryFolder start, scripts;
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    // Runs `body` in the start folder, where a program is named by its path from there.
    const auto withoutProc = [&](const std::string& body, const std::string& input) {
        scripts.Write(
            "run", fmt::format("umount -l /proc && [ ! -e /proc/self ] || {{ echo 'unshare: no /proc to unmount' >&2; "
                               "exit 1; }}\ncd '{}' && {}\n",
                               start.path().string(), body));
        return RunCommand(fmt::format("unshare -m sh '{}'", (scripts.path() / "run").string()), input);
    };
    const std::string driver = fs::relative(programs / "quintaro-drive", start.path());
    const Outcome driven =
        withoutProc(driver + " --data-dir driven --size 180x320", "start\nwait 3\nstate\nset note 5\n");
    if (driven.log.starts_with("unshare:")) GTEST_SKIP() << driven.log;
    EXPECT_EQ(driven.status, 0) << driven.log;
    EXPECT_EQ(driven.log, "");
    EXPECT_THAT(driven.output, HasSubstr("\"scene\":\"Title\""));
    EXPECT_EQ(Drive("--data-dir " + (start.path() / "driven").string(), "get note\n")[0]["value"], 5);

    // The window's program, stopped once it has made its save.
    const Outcome shown = withoutProc(
        fmt::format("{{ SDL_VIDEODRIVER=dummy {} --data-dir shown --size 180x320 & game=$!; {} [ -s shown/save.db ] && "
                    "break; sleep 0.1; done; sleep 1; kill -TERM $game; wait $game; }}",
                    fs::relative(programs / "quintaro", start.path()).string(), kShellWaitLoop),
        "");
    EXPECT_TRUE(fs::is_regular_file(start.path() / "shown/save.db")) << shown.log;
    for (const char* fault : {"cannot start", "proc", "progress cannot be saved"})
        EXPECT_THAT(shown.log, Not(HasSubstr(fault)));
}

// Without a home the save would land in whatever folder the game was started from.
TEST(Programs, WithoutHomeTheSaveGoesToTheUsersHomeOrTheGameRefusesToStart) {
    // Looked up before the environment changes, which nothing may leave changed for the tests after this one.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const char* home = std::getenv("HOME");
    const std::optional<std::string> kept = home ? std::optional<std::string>(home) : std::nullopt;
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> keptData = data ? std::optional<std::string>(data) : std::nullopt;
    unsetenv("XDG_DATA_HOME");
    for (const char* value : {"", "relative/home"}) {
        setenv("HOME", value, 1);
        EXPECT_EQ(DefaultDataFolder(), fs::path(user->pw_dir) / ".local/share/quintaro") << value;
    }
    unsetenv("HOME");
    EXPECT_EQ(DefaultDataFolder(), fs::path(user->pw_dir) / ".local/share/quintaro");
    if (kept) setenv("HOME", kept->c_str(), 1);
    if (keptData) setenv("XDG_DATA_HOME", keptData->c_str(), 1);

    // A user whom the user database does not know has no home at all.
    if (geteuid() != 0) GTEST_SKIP() << "becoming a user whom the system does not know needs root";
    const TemporaryFolder working;
    fs::permissions(working.path(), fs::perms::all);
    const Outcome outcome = RunCommand(
        fmt::format("cd '{}' && env -u HOME -u XDG_DATA_HOME SDL_VIDEODRIVER=dummy setpriv --reuid 54321 --regid 54321 "
                    "--clear-groups \"$OLDPWD/quintaro\" --size 180x320",
                    working.path().string()));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.log, HasSubstr("there is no home folder to keep the save in"));
    EXPECT_TRUE(fs::is_empty(working.path()));
}

// The package manager is asked for nothing that is there, so that a build runs while another program holds its lock.
TEST(Programs, ThePackageStepInstallsOnlyWhatIsMissing) {
    const fs::path source = fs::read_symlink(fs::read_symlink("/proc/self/exe").parent_path() / "assets").parent_path();
    const TemporaryFolder tools;
    const std::string calls = tools.path() / "calls";
    tools.Write("dpkg-query", R"(#!/bin/sh
for package; do :; done
case " $STATES " in
    *" $package="*) state=${STATES#*$package=}; printf %s "${state%% *}" ;;
    *) printf installed ;;
esac
)");
    tools.Write("apt-get", fmt::format("#!/bin/sh\necho \"$*\" >>'{}'\n", calls));
    tools.Write("sudo", "#!/bin/sh\nexec \"$@\"\n");
    for (const char* tool : {"dpkg-query", "apt-get", "sudo"})
        fs::permissions(tools.path() / tool, fs::perms::owner_all);
    const std::pair<std::string, std::string> cases[] = {
        {"g++=triggers-awaited cmake=triggers-pending", ""},
        {"g++=triggers-awaited ninja-build=unpacked mold=half-configured xvfb=not-installed libgtest-dev=config-files",
         "update -qq\ninstall -y -qq --no-install-recommends ninja-build mold libgtest-dev xvfb\n"},
    };
    for (const auto& [states, expected] : cases) {
        fs::remove(calls);
        const Outcome outcome = RunCommand(fmt::format("PATH='{}':\"$PATH\" STATES='{}' '{}'", tools.path().string(),
                                                       states, (source / "scripts/install-packages").string()));
        EXPECT_EQ(outcome.status, 0) << outcome.log;
        EXPECT_EQ(ReadFile(calls).value_or(""), expected) << states;
    }
}

TEST(Programs, ANewPlayersFirstLevelLogsNothingWhereNothingIsWrong) {
    const Outcome outcome =
        RunCommand("./quintaro-drive", "start\nwait 3\npress Accept\nwait 3\npress Guest\nwait 15\nautoplay\nwait 5\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, Not(HasSubstr("\"ok\":false")));
    EXPECT_THAT(outcome.output, HasSubstr("\"result\":\"won\""));
    EXPECT_EQ(outcome.log, "");
}

// The sound system is told of a device that no machine has, so that it fails to open here as on a machine without
// sound.
TEST(Programs, WithoutASoundDeviceTheGameSaysSoOnceInItsOwnWords) {
    const TemporaryFolder data, run;
    // However long the machine takes to get there, the game plays on for a second after it has said so. The log may
    // not have been made yet when it is first looked at. A program started in the background of a script ignores
    // SIGINT.
    const Outcome outcome = RunCommand(fmt::format(
        "{{ SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa AUDIODEV=nowhere ./quintaro --data-dir '{0}' --size 180x320 "
        "2>'{1}/log' & game=$!; {2} grep -qs 'sound device' '{1}/log' && break; sleep 0.1; done; sleep 1; "
        "kill -TERM $game; wait $game; cat '{1}/log' >&2; }}",
        data.path().string(), run.path().string(), kShellWaitLoop));
    EXPECT_EQ(Split(outcome.log, '\n').size(), 1u) << outcome.log;
    EXPECT_THAT(outcome.log, HasSubstr("there is no sound device"));
}

TEST(Programs, TheDriverAnswersEveryLineAndGoesOnAfterABadOne) {
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "unknown command \"dance\""},
        {"tap 1", "missing"},
        {"wait soon", "\"soon\""},
        {"back twice", "\"twice\""},
        {"set a b", "not a value"},
        {"press Play", "\"Play\""},
        {"swap 0 0 0 1", "level"},
        {"shot /nowhere/a.png", "/nowhere/a.png"},
        {"video broken", "\"broken\""},
        {"video failing maybe", "\"maybe\""},
        {"store", "missing"},
    };
    std::string commands;
    for (const auto& [command, message] : cases) commands += command + "\n";
    const auto answers = Drive("--size 180x320", commands + "state\n");
    ASSERT_EQ(answers.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_THAT(answers[i].value("error", ""), HasSubstr(cases[i].second));
    EXPECT_EQ(answers.back()["errors"], 0);
}

TEST(Programs, TheDriverCountsEveryErrorLineAndKilledLeavesNoTemporaryFolder) {
    const TemporaryFolder temporary, data, assets, run;
    assets.Write("LevelRes/Maps/5.txt", "LMT 0/20 oops");
    // Killed while it waits for more, once it has answered both lines, however long that took.
    const Outcome outcome = RunCommand(
        fmt::format("{{ {{ cat; {3} [ \"$(wc -l <'{4}/answers' 2>/dev/null)\" -ge 2 ] && break; sleep 0.1; done; "
                    "kill -KILL \"$(cat '{4}/pid')\"; }} | TMPDIR='{0}' sh -c 'echo $$ >\"$0\"; exec \"$@\"' '{4}/pid' "
                    "./quintaro-drive --size 180x320 --data-dir '{1}' --assets '{2}' >'{4}/answers'; "
                    "cat '{4}/answers'; }}",
                    temporary.path().string(), data.path().string(), assets.path().string(), kShellWaitLoop,
                    run.path().string()),
        "level 5\nstate\n");
    const std::vector<std::string_view> answers = Split(outcome.output, '\n');
    ASSERT_EQ(answers.size(), 2u) << outcome.log;
    EXPECT_EQ(Json::parse(answers.back())["errors"], 2) << outcome.log;
    EXPECT_TRUE(fs::is_empty(temporary.path()));
}

TEST(Programs, TheDriverPlaysALevelDrawsItAndKeepsTheSave) {
    const TemporaryFolder data;
    const std::string options = "--size 270x480 --data-dir " + data.path().string(), shot = data.path() / "shot.png";
    const auto played = Drive(options, "set note \"two words\"\nlevel 1\nstate\nshot " + shot + "\nautoplay\n");
    ASSERT_EQ(played.size(), 5);
    EXPECT_EQ(played[2]["board"].size(), 81);
    EXPECT_EQ(Picture::FromImageBytes(ReadFile(shot).value()).size(), Vec2(270, 480));
    EXPECT_EQ(played[4]["result"], "won");

    const auto read = Drive(options, "get note\nget Dader3_LastLevel\nget nothing\n");
    EXPECT_EQ(Json(read),
              Json::parse(R"([{"ok":true,"value":"two words"}, {"ok":true,"value":2}, {"ok":true,"value":null}])"));
}

// The installed tree must stand on its own: the game finds its files from its own place, and the desktop entry names
// it.
TEST(Programs, AnInstalledGameRunsFromAnotherFolderWithItsIconAndEntry) {
    const TemporaryFolder prefix;
    const fs::path root = prefix.path();
    const Outcome installed = RunCommand(fmt::format("cmake --install . --prefix '{}'", root.string()));
    ASSERT_EQ(installed.status, 0) << installed.log;

    const Outcome version = RunCommand(fmt::format("cd / && '{}' --version", (root / "bin/quintaro").string()));
    EXPECT_EQ(version.status, 0) << version.log;
    EXPECT_THAT(version.output, HasSubstr("Quintaro "));

    for (const char* file : {"share/quintaro/assets/Scenes/Title.json", "share/quintaro/assets/icon.svg",
                             "share/quintaro/baked/fonts/latin.otf", "share/icons/hicolor/scalable/apps/quintaro.svg"})
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    const std::string entry = ReadFile(root / "share/applications/quintaro.desktop").value_or("");
    EXPECT_THAT(entry, HasSubstr(fmt::format("\nExec=\"{}\"\n", (root / "bin/quintaro").string())));
    EXPECT_THAT(entry, HasSubstr("\nIcon=quintaro\n"));
}

// The checks that a Debian desktop's tools make of what it shows of the game, and a manual page that lists every
// option the game takes.
TEST(Programs, TheInstalledManualEntryAndDescriptionPassTheDesktopsChecks) {
    const TemporaryFolder prefix;
    const fs::path root = prefix.path();
    const Outcome installed = RunCommand(fmt::format("cmake --install . --prefix '{}'", root.string()));
    ASSERT_EQ(installed.status, 0) << installed.log;

    const fs::path manual = root / "share/man/man6/quintaro.6";
    // Those that say nothing when all is well.
    const std::pair<std::string, bool> checks[] = {
        {fmt::format("desktop-file-validate '{}'", (root / "share/applications/quintaro.desktop").string()), true},
        // Also whether the description names an entry that is installed.
        {fmt::format("appstreamcli validate-tree --no-net '{}'", root.string()), false},
        {fmt::format("LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 '{}'", manual.string()), true},
        {fmt::format("lexgrog '{}'", manual.string()), false},
    };
    for (const auto& [check, quiet] : checks) {
        const Outcome outcome = RunCommand(check);
        EXPECT_EQ(outcome.status, 0) << check << "\n" << outcome.output << outcome.log;
        if (quiet) {
            EXPECT_EQ(outcome.output + outcome.log, "") << check;
        }
    }

    std::string page = ReadFile(manual).value_or("");
    for (size_t at; (at = page.find("\\-")) != std::string::npos;) page.replace(at, 2, "-");
    const Outcome help = RunCommand("./quintaro --help");
    int options = 0;
    for (const std::string_view line : Split(help.output, '\n')) {
        const size_t at = line.find("--");
        if (at == std::string_view::npos) continue;
        const std::string_view option = line.substr(at, line.find_first_of(" ,", at) - at);
        ++options;
        EXPECT_THAT(page, HasSubstr(std::string(option))) << "the manual page does not tell of " << option;
    }
    EXPECT_GE(options, 5);
}

}  // namespace
}  // namespace quintaro
