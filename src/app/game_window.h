#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

#include "engine/render/display.h"
#include "engine/scene/engine_run.h"

union SDL_Event;

namespace quintaro {

/// The clock that the window keeps its frames to, and the wait for the next one: the system's, or one that a test
/// steps, so that what the window does in a second does not hang on how fast the machine runs it.
struct FrameClock {
    using Moment = std::chrono::steady_clock::time_point;

    std::function<Moment()> now;
    /// Returns at `until` or later; a stepped clock moves there.
    std::function<void(Moment until)> waitUntil;

    static FrameClock System();
};

/// The game in a desktop window: the mouse is the finger and Esc the back key.
class GameWindow {
public:
    /// A size of 0 picks one that suits the desktop. Throws when there is no display or the save cannot be opened.
    explicit GameWindow(RunOptions options, FrameClock clock = FrameClock::System());

    /// Plays until the player quits.
    void Run();
    /// Waits until a frame is due, steps the game up to the present and shows it.
    void RunFrame();

    const Display& display() const { return *display_; }

    /// Tells the player in a box why the game cannot start, as started from the desktop nobody reads the standard
    /// error. Without a display there is no box, and the standard error is all there is.
    static void ShowRefusal(const std::exception& error);

private:
    void OpenWindowAndTitle(RunOptions options);
    void ReportDamagedSave();
    void TakeEvents();
    void Take(const SDL_Event& event);
    void TakeWindowEvent(int kind);
    void FollowSize();
    void ReportSaveTrouble();
    /// Whether this frame is to be drawn: not while minimised or hidden, and only now and then while unwatched.
    bool DrawsThisFrame(FrameClock::Moment now) const;

    FrameClock clock_;
    std::optional<Display> display_;
    std::optional<EngineRun> run_;
    FrameClock::Moment nextFrameDue_;
    /// Mouse positions are in points, of which a dense screen has fewer than pixels.
    float pixelsPerPoint_ = 1;
    Vec2 pointer_;
    bool minimised_ = false;
    /// Another window has the focus, and may well cover this one.
    bool unfocused_ = false;
    FrameClock::Moment lastDrawn_;
    bool saveFailing_ = false;
    bool shownFrame_ = false;
    bool soundOpened_ = false;
};

}  // namespace quintaro
