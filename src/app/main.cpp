/*
 * Turns the command line into run options, opens the window with them and plays until the player
 * quits. Defaults are set first, so the parser overwrites just what is named. The exit code is 0
 * after a normal game, help or the version, 1 for a failure at the start or in play, and 2 for a
 * usage error.
 */
#include <CLI/CLI.hpp>
#include <optional>
#include <random>

#include "app/game_window.h"
#include "app/options.h"
#include "engine/base/errors.h"
#include "engine/scene/app.h"

int main(int argc, char** argv) {
    using namespace quintaro;
    RunOptions options{.dataFolder = DefaultDataFolder(),
                       .locale = SystemLocale(),
                       .windowWidth = 0,
                       .windowHeight = 0,
                       .seed = std::random_device()()};

    CLI::App command("Quintaro, a match-three game. The mouse is your finger and Esc the back key.", "quintaro");
    command.add_option("--data-dir", options.dataFolder, "Where the save lives")
        ->option_text("DIR")
        ->check(RefuseUnnamedFolder);
    command.add_option("--assets", options.assetFolders, "Files there take the place of built-in ones")
        ->option_text("DIR")
        ->check(RefuseMissingFolder);
    // Bound to no variable: the check itself stores both sides in the options, and any text it
    // returns becomes the parser's error.
    command.add_option("--size", "The window's size in pixels")
        ->option_text("WxH")
        ->check([&](const std::string& text) { return ReadWindowSize(text, options); });
    command.set_version_flag("--version", "Quintaro " + App::Version());
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and the version are answers too; any other is a usage error, told as such.
        constexpr int kUsageError = 2;
        return command.exit(error) == 0 ? 0 : kUsageError;
    }

    std::optional<GameWindow> window;
    try {
        // Tested after parsing, so --data-dir can make up for a missing home and --help works
        // without one.
        if (options.dataFolder.empty()) Fail("there is no home folder to keep the save in: name one with --data-dir");
        window.emplace(std::move(options));
    } catch (const std::exception& error) {
        fmt::print(stderr, "quintaro: {}\n", error.what());
        GameWindow::ShowRefusal(error);
        return 1;
    }
    try {
        window->Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "quintaro: {}\n", error.what());
        return 1;
    }
}
