// Plays the whole game without a window, one command a line. docs/driver.md lists the commands.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/options.h"
#include "driver.h"

int main(int argc, char** argv) {
    using namespace quintaro;
    GameOptions options;
    RunOptions size;

    CLI::App command("Plays Quintaro without a window: a command a line in, a line of JSON out.", "quintaro-drive");
    command.add_option("--data-dir", options.dataFolder, "Where the save lives; a fresh temporary folder by default")
        ->option_text("DIR")
        ->check(RefuseUnnamedFolder);
    command.add_option("--assets", options.assetFolder, "Files there take the place of built-in ones")
        ->option_text("DIR")
        ->check(RefuseMissingFolder);
    command.add_option("--seed", options.seed, "Seeds the rules")->option_text("N");
    // The help text shows the default here, since it is read before parsing can change it.
    command.add_option("--clock", options.clock, "The local time at the start")->option_text(options.clock);
    // No variable is bound to this option: the check both judges the text and stores the size that
    // it reads.
    command.add_option("--size", "The screen's size in pixels")
        ->option_text("1080x1920")
        ->check([&](const std::string& text) { return ReadWindowSize(text, size); });
    command.add_option("--locale", options.locale, "The system's language")->option_text(options.locale);
    // Returns from `main` on a bad argument or on --help, so no game is started then.
    CLI11_PARSE(command, argc, argv);
    options.width = size.windowWidth;
    options.height = size.windowHeight;

    try {
        // The size has to be in the options by now, as they are moved away here.
        Game game(std::move(options));
        Driver driver(game);
        for (std::string line; std::getline(std::cin, line);) {
            // Blank lines get no answer. `std::endl` flushes, so that a program at the other end
            // of a pipe can read each answer before it sends the next command.
            if (!Trim(line).empty()) std::cout << driver.Answer(line) << std::endl;
        }
        // A script that gives it commands learns of a fault from the status too.
        if (Errors::Count() > 0) {
            fmt::print(stderr, "quintaro-drive: {} lines were logged at error level\n", Errors::Count());
            return 1;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "quintaro-drive: {}\n", error.what());
        return 1;
    }
}
