#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/game_window.h"
#include "engine/engine.h"
#include "support/desktop.h"
#include "support/temporary_folder.h"

namespace quintaro {
namespace {

/// The game's own window, on SDL's unseen video driver and its silent sound device, left at the title.
class Window : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        if (kSoftwareRendererAlways) {
            for (const auto& [name, value] : kSoftwareRenderer) setenv(name, value, true);
        }
    }
    static void TearDownTestSuite() {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        if (kSoftwareRendererAlways) {
            for (const auto& [name, value] : kSoftwareRenderer) unsetenv(name);
        }
    }

    void SetUp() override {
        window_.emplace(RunOptions{.dataFolder = data_.path(), .windowWidth = 540, .windowHeight = 960});
        // The title's rays turn in every frame, so that every frame drawn differs from the last.
        RunFor(1);
    }

    /// Runs the window's own frames for as long on the wall clock; the frames drawn meanwhile.
    int64_t RunFor(double seconds) {
        const int64_t before = window_->display().framesDrawn();
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) window_->RunFrame();
        return window_->display().framesDrawn() - before;
    }

    /// Of as many frames, those drawn.
    int64_t DrawnOf(int frames) {
        const int64_t before = window_->display().framesDrawn();
        for (int frame = 0; frame < frames; ++frame) window_->RunFrame();
        return window_->display().framesDrawn() - before;
    }

    void Send(SDL_WindowEventID kind) const { TellWindow(window_->display().window(), kind); }

    SDL_Window* sdlWindow() const { return window_->display().window(); }

    TemporaryFolder data_;
    std::optional<GameWindow> window_;
};

constexpr int kFrames = 30;
/// Drawn whenever a frame is due; a frame may be lost to a busy machine.
constexpr int kMostFramesLost = 5;

TEST_F(Window, WithoutTheFocusItDrawsOnceASecondWhileTheGameAndItsMusicGoOn) {
    ASSERT_TRUE(Mix_PlayingMusic()) << "the title's tune";
    EXPECT_GE(DrawnOf(kFrames), kFrames - kMostFramesLost);

    Send(SDL_WINDOWEVENT_FOCUS_LOST);
    const double gameBefore = Time::Real();
    constexpr double kSeconds = 3;
    const int64_t unfocused = RunFor(kSeconds);
    EXPECT_LE(unfocused, kSeconds + 1);
    EXPECT_GE(unfocused, 2) << "it still shows that it lives";
    EXPECT_NEAR(Time::Real() - gameBefore, kSeconds, 0.25);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_FALSE(Mix_PausedMusic());

    // Uncovered, it shows its picture at once.
    Send(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_EQ(DrawnOf(1), 1);
    EXPECT_EQ(DrawnOf(1), 0);

    Send(SDL_WINDOWEVENT_FOCUS_GAINED);
    window_->RunFrame();
    EXPECT_GE(DrawnOf(kFrames), kFrames - kMostFramesLost);
}

TEST_F(Window, HiddenItDrawsNothingAndPausesTheSoundUntilShown) {
    SDL_HideWindow(sdlWindow());
    const double gameBefore = Time::Real();
    EXPECT_EQ(RunFor(2), 0);
    EXPECT_NEAR(Time::Real() - gameBefore, 2, 0.25);
    // The sound thread takes the pause in its own time.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(Mix_PausedMusic());

    SDL_ShowWindow(sdlWindow());
    window_->RunFrame();
    EXPECT_GE(DrawnOf(kFrames), kFrames - kMostFramesLost);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(Mix_PausedMusic());
}

TEST_F(Window, ShownAgainWithoutTheFocusItStillDrawsSeldom) {
    Send(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_HideWindow(sdlWindow());
    EXPECT_EQ(RunFor(1), 0);
    SDL_ShowWindow(sdlWindow());
    EXPECT_LE(RunFor(2), 2 + 1);
}

}  // namespace
}  // namespace quintaro
