#include "app/game_window.h"

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <future>
#include <thread>

#include "app/options.h"
#include "engine/engine.h"
#include "engine/io/forked_copies.h"
#include "engine/io/save_file.h"
#include "engine/render/image_files.h"

namespace quintaro {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = Input::Event::Kind;

constexpr const char* kTitle = "Quintaro";
constexpr auto kFrameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
/// After a longer stall the game goes on from where it was, instead of racing to catch up.
constexpr int kMostFramesToCatchUp = 8;
/// A screen that refreshes a little early must not cost a frame.
constexpr auto kEarliness = std::chrono::milliseconds(2);
/// While nobody watches the window, the game goes on in naps of a few frames.
constexpr auto kMinimisedNap = kFrameLength * (kMostFramesToCatchUp - 2);
/// How often a window without the focus is drawn: enough to look alive beside the one the player uses. Such a frame
/// draws all that changed since the last, at the title most of the view, at a cost of some 40 ms of processor time.
constexpr auto kUnfocusedFrameGap = std::chrono::seconds(1);
constexpr float kShareOfDesktop = 0.9f;
constexpr int kUsualHeight = 960;
/// The loading thread's nice value while the window opens beside it.
constexpr int kLoadingNice = 10;

/// Finds the desktop, before the save is touched, and picks the window's size if that is still open.
RunOptions FittedToDesktop(RunOptions options) {
    Display::StartVideo(Display::Kind::Window);
    if (options.windowHeight == 0) {
        SDL_Rect desktop{};
        const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
        options.windowHeight = known ? RoundToInt(desktop.h * kShareOfDesktop) : kUsualHeight;
        options.windowWidth = RoundToInt(options.windowHeight * kLayoutSize.x / kLayoutSize.y);
    }
    return options;
}

/// Left alone, the scheduler often runs the loading thread, or the threads that it starts, on the processor of the one
/// that opens the window, which then waits its turn while others are idle. The title is still ready well before the
/// window, which takes longer to open. On Linux a nice value belongs to the calling thread alone, and to the threads
/// that it starts.
void GiveWayToTheWindow() {
    if (setpriority(PRIO_PROCESS, 0, kLoadingNice) != 0) Log::Warning("the loading thread keeps its priority");
}

/// The icon is drawn at this size whatever its file says, as a file under the assets may claim any.
constexpr int kIconSide = 128;

/// Waits until the player has read it. Its words are the same in every language, as the texts of the player's
/// language come from the save, which may be what could not be read. The desktop's box may be shown by a copy of the
/// game, which ends with it.
void ShowMessage(Uint32 kind, const std::string& message, SDL_Window* window) {
    const ForkedCopies::EndWithTheGame tied;
    if (SDL_ShowSimpleMessageBox(kind, kTitle, message.c_str(), window) != 0)
        Log::Warning("the message could not be shown in a box: {}", SDL_GetError());
}

void SetIcon(SDL_Window* window) {
    const auto file = Resources::Locate("icon.svg");
    const SurfacePtr icon =
        file ? ImageFiles::ReadSvg(*file, kIconSide, kIconSide) : SurfacePtr(nullptr, SDL_FreeSurface);
    if (!icon) return Log::Warning("the window's icon cannot be read");
    SDL_SetWindowIcon(window, icon.get());
}

}  // namespace

FrameClock FrameClock::System() {
    return {.now = [] { return Clock::now(); },
            .waitUntil = [](Moment until) { std::this_thread::sleep_until(until); }};
}

GameWindow::GameWindow(RunOptions options, FrameClock clock) : clock_(std::move(clock)) {
    OpenWindowAndTitle(FittedToDesktop(std::move(options)));
    FollowSize();
    ReportDamagedSave();
    nextFrameDue_ = clock_.now();
}

// Opening a window takes longer than opening the save and loading the title, so the two are done side by side.
// Until the loading thread has finished, nothing on this one may touch the engine.
void GameWindow::OpenWindowAndTitle(RunOptions options) {
    const glm::ivec2 size(options.windowWidth, options.windowHeight);
    auto title = std::async(std::launch::async, [this, options = std::move(options)]() mutable {
        GiveWayToTheWindow();
        run_.emplace(std::move(options));
        run_->StartServices();
        Scenes::Load(kFirstScene);
        Scenes::SwitchIfDue();
        return Display::UnpackShownPages();
    });
    display_.emplace(Display::Kind::Window, kTitle, size.x, size.y);
    display_->Preload(title.get());
}

void GameWindow::ReportDamagedSave() {
    const auto& copy = Prefs().damagedCopy();
    if (copy.empty()) return;
    const std::string message =
        "Your saved game could not be read, so a new one begins.\nThe old file has been kept as\n" + copy.string();
    ShowMessage(SDL_MESSAGEBOX_WARNING, message, display_->window());
}

void GameWindow::ShowRefusal(const std::exception& error) {
    const bool inUse = dynamic_cast<const FolderInUse*>(&error);
    ShowMessage(SDL_MESSAGEBOX_ERROR,
                inUse ? fmt::format("{} is already open.\nSwitch to its window to play on.", kTitle)
                      : fmt::format("{} cannot start:\n{}", kTitle, error.what()),
                nullptr);
}

void GameWindow::Run() {
    while (!run_->quitAsked()) RunFrame();
}

void GameWindow::RunFrame() {
    // Opening the sound library and device, and the image library for the icon, takes a while, which the title's first
    // frame does not wait for.
    if (shownFrame_ && !std::exchange(soundOpened_, true)) {
        if (!Audio::OpenDevice()) Log::Warning("there is no sound device, so the game plays silently");
        SetIcon(display_->window());
    }
    clock_.waitUntil(nextFrameDue_ + (minimised_ || unfocused_ ? kMinimisedNap : -kEarliness));
    TakeEvents();
    const auto now = clock_.now();
    nextFrameDue_ = std::max(nextFrameDue_, now - kMostFramesToCatchUp * kFrameLength);
    for (; nextFrameDue_ <= now + kEarliness && !run_->quitAsked(); nextFrameDue_ += kFrameLength) run_->Step();
    ReportSaveTrouble();
    if (!DrawsThisFrame(now)) return;
    display_->Draw();
    display_->Present();
    lastDrawn_ = now;
    shownFrame_ = true;
}

bool GameWindow::DrawsThisFrame(FrameClock::Moment now) const {
    return !minimised_ && (!unfocused_ || now - lastDrawn_ >= kUnfocusedFrameGap);
}

void GameWindow::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

void GameWindow::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return App::Quit();
        case SDL_WINDOWEVENT: return TakeWindowEvent(event.window.event);
        // The renderer has lost what it drew.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: return display_->DrawAllNext();
        case SDL_MOUSEMOTION:
            pointer_ = Vec2(event.motion.x, event.motion.y) * pixelsPerPoint_;
            return Input::Post({Kind::Move, pointer_});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            pointer_ = Vec2(event.button.x, event.button.y) * pixelsPerPoint_;
            return Input::Post({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, pointer_});
        case SDL_MOUSEWHEEL: return Input::Post({Kind::Wheel, pointer_, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The first finger also comes as the mouse; these give the camera its pinch.
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::FingerDown
                              : event.type == SDL_FINGERUP ? Kind::FingerUp
                                                           : Kind::FingerMove;
            const Vec2 pixel = Vec2(event.tfinger.x, event.tfinger.y) * Screen::WindowPixels();
            return Input::Post({.kind = kind, .pixel = pixel, .finger = event.tfinger.fingerId});
        }
        case SDL_TEXTINPUT: return Input::Post({.kind = Kind::Type, .text = event.text.text});
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::Post({Kind::Back});
            if (event.key.keysym.sym == SDLK_BACKSPACE) Input::Post({.kind = Kind::Type, .text = "\b"});
            if (event.key.keysym.sym == SDLK_RETURN) Input::Post({.kind = Kind::Type, .text = "\n"});
    }
}

void GameWindow::TakeWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize();
    // The window shows the kept picture again where it was covered, at once even while it has no focus.
    if (kind == SDL_WINDOWEVENT_EXPOSED) {
        display_->ShowAgain();
        lastDrawn_ = {};
    }
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The music plays on as the player set it: only the drawing waits.
        unfocused_ = kind == SDL_WINDOWEVENT_FOCUS_LOST;
        App::OnFocus()(!unfocused_);
    }
    const bool minimised = SDL_GetWindowFlags(display_->window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    if (std::exchange(minimised_, minimised) == minimised) return;
    App::OnPause()(minimised);
    if (!minimised) display_->ShowAgain();
}

void GameWindow::FollowSize() {
    int width = 0, height = 0, points = 0;
    SDL_GetRendererOutputSize(display_->renderer(), &width, &height);
    SDL_GetWindowSize(display_->window(), &points, nullptr);
    pixelsPerPoint_ = static_cast<float>(width) / std::max(points, 1);
    Screen::SetWindowPixels(Vec2(width, height));
}

void GameWindow::ReportSaveTrouble() {
    if (std::exchange(saveFailing_, Prefs().failing()) == Prefs().failing()) return;
    const std::string title = fmt::format("{}: progress cannot be saved, as {}", kTitle, Prefs().trouble());
    SDL_SetWindowTitle(display_->window(), saveFailing_ ? title.c_str() : kTitle);
}

}  // namespace quintaro
