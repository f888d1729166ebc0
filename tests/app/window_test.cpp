#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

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
        // The window keeps its frames to a clock of the test's own, which each wait for a frame moves on to when that
        // frame is due: the window runs as on a machine that keeps up, whatever the load of the one that runs it.
        const FrameClock clock{.now = [this] { return now_; },
                               .waitUntil = [this](FrameClock::Moment until) { now_ = std::max(now_, until); }};
        window_.emplace(RunOptions{.dataFolder = data_.path(), .windowWidth = 540, .windowHeight = 960}, clock);
        // The title's rays turn in every frame, so that every frame drawn differs from the last.
        RunFor(1);
    }

    /// Runs the window's own frames for as long on its clock; the frames drawn meanwhile.
    int64_t RunFor(double seconds) {
        const int64_t before = window_->display().framesDrawn();
        const auto end =
            now_ + std::chrono::duration_cast<FrameClock::Moment::duration>(std::chrono::duration<double>(seconds));
        while (now_ < end) window_->RunFrame();
        return window_->display().framesDrawn() - before;
    }

    /// Runs frames up to the first one drawn, within `seconds` of the window's clock.
    bool RunUntilDrawn(double seconds) {
        const auto end =
            now_ + std::chrono::duration_cast<FrameClock::Moment::duration>(std::chrono::duration<double>(seconds));
        while (now_ < end) {
            if (DrawnOf(1) == 1) return true;
        }
        return false;
    }

    double SecondsSince(FrameClock::Moment then) const { return std::chrono::duration<double>(now_ - then).count(); }

    /// Of as many frames, those drawn.
    int64_t DrawnOf(int frames) {
        const int64_t before = window_->display().framesDrawn();
        for (int frame = 0; frame < frames; ++frame) window_->RunFrame();
        return window_->display().framesDrawn() - before;
    }

    void Send(SDL_WindowEventID kind) const { TellWindow(window_->display().window(), kind); }

    SDL_Window* sdlWindow() const { return window_->display().window(); }

    /// Well past the clock's zero, which stands for "never drawn".
    FrameClock::Moment now_ = FrameClock::Moment() + std::chrono::hours(1);
    TemporaryFolder data_;
    std::optional<GameWindow> window_;
};

constexpr int kFrames = 30;
/// Game time follows the window's clock to within a frame.
constexpr double kFrameSeconds = 1.0 / Time::kFramesPerSecond;

TEST_F(Window, WithoutTheFocusItDrawsOnceASecondWhileTheGameAndItsMusicGoOn) {
    ASSERT_TRUE(Mix_PlayingMusic()) << "the title's tune";
    EXPECT_EQ(DrawnOf(kFrames), kFrames);

    Send(SDL_WINDOWEVENT_FOCUS_LOST);
    const double gameBefore = Time::Real();
    const auto clockBefore = now_;
    constexpr int kSeconds = 3;
    // Once a second, and no sooner: the window wakes in naps of a few frames, so that a second may pass first.
    const int64_t unfocused = RunFor(kSeconds);
    EXPECT_LE(unfocused, kSeconds);
    EXPECT_GE(unfocused, kSeconds - 1) << "it still shows that it lives";
    EXPECT_NEAR(Time::Real() - gameBefore, SecondsSince(clockBefore), kFrameSeconds);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_FALSE(Mix_PausedMusic());

    // Uncovered between two of those frames, it shows its picture at once.
    ASSERT_TRUE(RunUntilDrawn(1));
    ASSERT_EQ(RunFor(0.3), 0) << "the next frame is not yet due";
    Send(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_EQ(DrawnOf(1), 1);
    EXPECT_EQ(DrawnOf(1), 0);
    EXPECT_EQ(RunFor(0.8), 0) << "once uncovered, it goes on drawing once a second";
    EXPECT_EQ(RunFor(0.3), 1);

    Send(SDL_WINDOWEVENT_FOCUS_GAINED);
    window_->RunFrame();
    EXPECT_EQ(DrawnOf(kFrames), kFrames);
}

TEST_F(Window, HiddenItDrawsNothingAndPausesTheSoundUntilShown) {
    SDL_HideWindow(sdlWindow());
    const double gameBefore = Time::Real();
    const auto clockBefore = now_;
    EXPECT_EQ(RunFor(2), 0);
    EXPECT_NEAR(Time::Real() - gameBefore, SecondsSince(clockBefore), kFrameSeconds);
    EXPECT_TRUE(Mix_PausedMusic());

    SDL_ShowWindow(sdlWindow());
    window_->RunFrame();
    EXPECT_EQ(DrawnOf(kFrames), kFrames);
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
