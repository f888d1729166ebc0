#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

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
        for (ClockedFrames frames(*this, seconds); frames.Due();) window_->RunFrame();
        return window_->display().framesDrawn() - before;
    }

    /// Runs frames up to the first one drawn, within `seconds` of the window's clock.
    bool RunUntilDrawn(double seconds) {
        for (ClockedFrames frames(*this, seconds); frames.Due();) {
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

    /// The frames of a span of the window's clock, each of which moves the clock on by waiting for the next: a window
    /// that no longer keeps to its clock would run frames for ever, and fails the test once it has run more than it
    /// could in that span.
    class ClockedFrames {
    public:
        ClockedFrames(const Window& window, double seconds)
            : window_(window),
              seconds_(seconds),
              end_(window.now_ +
                   std::chrono::duration_cast<FrameClock::Moment::duration>(std::chrono::duration<double>(seconds))),
              most_(static_cast<int>(std::ceil(seconds * Time::kFramesPerSecond)) + kFramesOfSlack) {}

        /// Whether the span has a frame left to run.
        bool Due() {
            if (window_.now_ >= end_) return false;
            if (run_++ == most_)
                Fail("the window ran {} frames while its clock moved {:.3f} of {} s: it no longer keeps to its clock",
                     most_, window_.SecondsSince(end_) + seconds_, seconds_);
            return true;
        }

    private:
        /// A frame waits until the next is due, less a little, so that the span's first and last may fall short.
        static constexpr int kFramesOfSlack = 2;

        const Window& window_;
        double seconds_;
        FrameClock::Moment end_;
        int most_;
        int run_ = 0;
    };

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
    // At once, to show its picture again, and then once a second, as a window without the focus does.
    constexpr int kSeconds = 3;
    EXPECT_EQ(RunFor(kSeconds), kSeconds);
}

}  // namespace
}  // namespace quintaro
