// The programs as a user meets them on the command line.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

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

/// Runs a shell command in the folder of the programs.
Outcome RunCommand(const std::string& command, const std::string& input = "") {
    const TemporaryFolder folder;
    folder.Write("in", input);
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path(), files = folder.path();
    const int status =
        std::system(fmt::format("cd '{0}' && {2} <'{1}/in' >'{1}/out' 2>'{1}/log'", programs, files, command).c_str());
    return {WEXITSTATUS(status), ReadFile(folder.path() / "out").value(), ReadFile(folder.path() / "log").value()};
}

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
    const std::pair<std::string, std::string> cases[] = {
        {"./quintaro --fullscreen", "--fullscreen"},
        {"./quintaro --size 540", "\"540\" is not a size"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ./quintaro --data-dir " + inUse,
         "no display"},
        {"SDL_VIDEODRIVER=dummy ./quintaro --data-dir " + inUse, "another copy of the game"},
        {"SDL_VIDEODRIVER=dummy ./quintaro --data-dir /dev/null/save",
         "cannot write to the data folder /dev/null/save"},
        {"./quintaro-drive --assets /nowhere", "/nowhere"},
        {"./quintaro-drive --clock noon", "\"noon\""},
    };
    for (const auto& [command, message] : cases) {
        const Outcome outcome = RunCommand(command);
        EXPECT_NE(outcome.status, 0) << command;
        EXPECT_THAT(outcome.log, HasSubstr(message)) << command;
    }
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
    };
    std::string commands;
    for (const auto& [command, message] : cases) commands += command + "\n";
    const auto answers = Drive("--size 180x320", commands + "state\n");
    ASSERT_EQ(answers.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_THAT(answers[i].value("error", ""), HasSubstr(cases[i].second));
    EXPECT_EQ(answers.back()["errors"], 0);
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

}  // namespace
}  // namespace quintaro
