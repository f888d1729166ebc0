/*
 * Drives the game from a test: input is posted as pointer, key or text events, frames are stepped
 * one by one, and the scene tree is walked to learn which buttons and texts a player could reach
 * or see. Actions and waits advance the run through Step, so the frame watcher sees their frames
 * too. The options, the folders and the start of the wall clock outlive a run, which is how
 * Restart and Kill continue on the same save. The display is made at its first use and also stays
 * across restarts.
 */
#include "support/game.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

#include "app/options.h"
#include "core/save/settings.h"
#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "support/desktop.h"
#include "support/setting.h"

namespace quintaro {
namespace {

using Kind = Input::Event::Kind;

/// Frames take no real time here, so a server on loopback is given a moment in each.
constexpr auto kNetworkPatience = std::chrono::milliseconds(1);
constexpr float kLeastVisibleAlpha = 0.05f;
constexpr float kLeastReadableShare = 0.6f;
constexpr int kFramesAtRest = 6;

Rect View() {
    return {-Screen::ViewSize() / 2.0f, Screen::ViewSize() / 2.0f};
}

// A Button component that is not interactable rules the object out, whatever its other handlers
// say.
bool IsButton(Object& object) {
    const Ref<Button> button = object.Get<Button>();
    if (button && !button->interactable) return false;
    return std::ranges::any_of(object.GetAll<PointerHandler>(),
                               [](auto handler) { return handler->enabled() && handler->IsButton(); });
}

/// A point of the view at which a press reaches the object: its middle if that will do.
std::optional<Vec2> ReachablePoint(Object& button) {
    // Offsets are shares of the box size from its centre, so 0.5 would be the edge: in a box 100
    // wide, 0.35 lies 35 from the middle.
    static const Vec2 kTries[] = {{0, 0},      {0.35f, 0},   {-0.35f, 0},   {0, 0.35f},
                                  {0, -0.35f}, {0.4f, 0.4f}, {-0.4f, -0.4f}};
    std::vector<Ref<Object>> parts = button.children();
    // The button's own box is tried before those of its direct children, which may stick out of it
    // or stay uncovered where it is not.
    parts.insert(parts.begin(), button);
    for (const Ref<Object> part : parts) {
        const Rect box = part->Get<Collider>() ? part->Get<Collider>()->box() : part->rect();
        // A child with neither a collider nor an image that blocks the pointer offers no area of
        // its own to press.
        if (part.get() != &button && !part->Get<Collider>() &&
            !(part->Get<Image>() && part->Get<Image>()->blocksPointer))
            continue;
        for (const Vec2& offset : kTries) {
            const Vec2 point = ViewPositionOf(*part, box.centre() + box.size() * offset);
            // Asking for the press target at the point is what excludes covered buttons: if
            // something else would take the press, the next point is tried.
            if (View().Contains(point) && PressTargetAt(point).get() == &button) return point;
        }
    }
    return std::nullopt;
}

std::string LabelOf(Object& button) {
    for (const Ref<Text> text : button.GetAllInChildren<Text>(Inactive::Skip)) {
        if (text->enabled() && !text->text().empty()) return text->text();
    }
    return "";
}

}  // namespace

// With a share of 0.6, a text set at size 40 must be drawn at 24 or larger.
bool IsReadable(const Text& text) {
    return text.Fits() && text.FittedSize() >= kLeastReadableShare * text.fontSize;
}

bool BreaksInsideAJapaneseWord(const Text& text) {
    const auto kanji = [](char32_t c) { return c >= 0x4e00 && c <= 0x9fff; };
    const auto katakana = [](char32_t c) { return c >= 0x30a0 && c <= 0x30ff; };
    const std::vector<std::string> lines = text.Lines();
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::u32string before = DecodeUtf8(lines[line - 1]), after = DecodeUtf8(lines[line]);
        if (before.empty() || after.empty()) continue;
        // Both sides must be of the same script, so a break between a kanji and a katakana passes.
        if ((kanji(before.back()) && kanji(after.front())) || (katakana(before.back()) && katakana(after.front())))
            return true;
    }
    return false;
}

bool BreaksInsideAClauseWhereAMarkWouldServe(Text& text) {
    constexpr std::u32string_view kClauseEnds = U"，、；：。！？";
    const std::vector<std::string> lines = text.Lines();
    // A first line that already ends with a mark is broken well, and texts of one line or of three
    // and more are not judged.
    if (lines.size() != 2 || kClauseEnds.find(DecodeUtf8(lines[0]).back()) != kClauseEnds.npos) return false;
    const std::string whole = text.text();
    const std::u32string characters = DecodeUtf8(whole);
    const float size = text.FittedSize();
    // Lays the part out in the component itself, since only that knows its box and font. This
    // overwrites the text, so the size to compare with is taken beforehand and the whole text is
    // put back before returning.
    const auto onOneLine = [&](std::u32string_view part) {
        text.SetText(EncodeUtf8(part));
        return text.Lines().size() == 1 && text.FittedSize() >= size;
    };
    bool wouldServe = false;
    // The bounds leave at least one character before the break and two after it, so a mark at the
    // very end is no candidate.
    for (size_t at = 1; at + 1 < characters.size() && !wouldServe; ++at) {
        if (kClauseEnds.find(characters[at - 1]) == kClauseEnds.npos) continue;
        wouldServe = onOneLine(std::u32string_view(characters).substr(0, at)) &&
                     onOneLine(std::u32string_view(characters).substr(at));
    }
    text.SetText(whole);
    return wouldServe;
}

void PassTheIslandsFirstGuide() {
    M_GameData::SetRepeatPutHouse(M_GameData::kHouseGuideDone);
    Prefs().SetInt("ShowFirstDialogKey", 1);
}

std::optional<double> ParseClock(std::string_view text) {
    std::tm moment{};
    // strptime needs a terminated string, which a view does not promise.
    const std::string terminated(text);
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &moment);
    // Text left over after the seconds is refused as well, so "2024-03-05T12:00:00Z" gives
    // nothing.
    if (!end || *end) return std::nullopt;
    // The fields are taken as UTC, so the result does not depend on the time zone of the machine.
    return timegm(&moment);
}

Game::Game(GameOptions options) : options_(std::move(options)), monkey_(options_.seed) {
    const auto clock = ParseClock(options_.clock);
    if (!clock) Fail("\"{}\" is not a moment such as 2024-03-05T12:00:00", options_.clock);
    clockAtStart_ = *clock;
    // The temporary path is stored in the options, so later runs find the same save there.
    if (options_.dataFolder.empty()) options_.dataFolder = ownData_.emplace().path();
    BeginRun();
}

// Defined here because the header only declares Display, and its unique_ptr needs the full type.
// Members go in reverse order of declaration, so the run ends before the display and the temporary
// folders are destroyed.
Game::~Game() = default;

// Builds a run from the current options. The wall clock is a function that reads clockAtStart_ at
// each call, so MoveClock takes effect in the middle of a run.
void Game::BeginRun() {
    RunOptions run{.dataFolder = options_.dataFolder,
                   .locale = options_.locale,
                   .windowWidth = options_.width,
                   .windowHeight = options_.height,
                   .seed = options_.seed,
                   .wallClock = [this] { return clockAtStart_ + Time::Real(); }};
    if (!options_.assetFolder.empty()) run.assetFolders.push_back(options_.assetFolder);
    if (ownAssets_) run.assetFolders.push_back(ownAssets_->path());
    run_ = std::make_unique<EngineRun>(std::move(run));
}

void Game::AddAsset(std::string_view path, std::string_view text) const {
    // The folder is made with the first asset and announced to the current run once. BeginRun
    // hands it to later runs.
    if (!ownAssets_) Resources::PreferFolder(ownAssets_.emplace().path());
    ownAssets_->Write(path, text);
}

void Game::Start() {
    Open(kFirstScene);
}

void Game::Open(const std::string& scene) {
    StartServices();
    Scenes::Load(scene);
    Scenes::SwitchIfDue();
    Step();
}

// The time is read while the old run still exists and becomes the start of the new one. The old
// run is destroyed before BeginRun, because assigning over it would construct the new run while
// the old one was still alive.
void Game::Restart() {
    const double now = Time::LocalSeconds();
    run_.reset();
    clockAtStart_ = now;
    BeginRun();
}

// Only the seed of the run changes. The monkey's generator carries on from where it was.
void Game::Restart(uint64_t seed) {
    options_.seed = seed;
    Restart();
}

std::string NameOf(RunEnd end) {
    return end == RunEnd::Kill ? "Killed" : "Quit";
}

void Game::Kill() {
    run_->Abandon();
    Restart();
}

void Game::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (HttpCall::AnyPending()) std::this_thread::sleep_for(kNetworkPatience);
        run_->Step();
        if (watchFrame_) watchFrame_();
    }
}

void Game::Wait(double seconds) {
    Step(RoundToInt(seconds * Time::kFramesPerSecond));
}

// The condition is tested before the first frame and once more after the last, so a condition that
// already holds costs no frame, and zero seconds means a single test.
bool Game::WaitUntil(const std::function<bool()>& done, double seconds) {
    for (int left = RoundToInt(seconds * Time::kFramesPerSecond); !done(); Step()) {
        if (left-- <= 0) return false;
    }
    return true;
}

void Game::Tap(Vec2 pixel) {
    Drag(pixel, pixel, 0);
}

// Down, the moves and Up each get a frame of their own, so a drag lasts `frames` + 2 frames. With
// 4, the moves land at 1/4, 1/2, 3/4 and the full way, and Up follows at the end point. Tap passes
// 0, which skips the loop and its division and leaves two frames.
void Game::Drag(Vec2 fromPixel, Vec2 toPixel, int frames) {
    Input::Post({Kind::Down, fromPixel});
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Post({Kind::Move, Lerp(fromPixel, toPixel, static_cast<float>(frame) / frames)});
        Step();
    }
    Input::Post({Kind::Up, toPixel});
    Step();
}

void Game::Wheel(Vec2 pixel, float notches) {
    Input::Post({Kind::Wheel, pixel, notches});
    Step();
}

void Game::Back() {
    Input::Post({Kind::Back});
    Step();
}

void Game::Type(std::string text) {
    Input::Post({.kind = Kind::Type, .text = std::move(text)});
    Step();
}

void Game::Press(std::string_view name) {
    if (const auto button = FindButton(name)) return Tap(button->pixel);
    std::vector<std::string> names;
    for (const ReachableButton& button : Buttons()) names.push_back(button.name);
    // The message lists the object names that can be reached, which usually shows a misspelling or
    // a wrong scene at once.
    Fail("no button \"{}\" can be reached in {}; there are: {}", name, Scenes::Current(), fmt::join(names, ", "));
}

void Game::PressWhenReady(std::string_view name, double seconds) {
    std::optional<ReachableButton> before;
    for (int left = RoundToInt(seconds * Time::kFramesPerSecond); left > 0; left -= kFramesAtRest) {
        const auto now = FindButton(name);
        // At rest means seen in two looks in a row, six frames apart, less than 2 pixels from each
        // other. A look that finds nothing resets the comparison. When time runs out, Press still
        // taps the button if it can be reached, and otherwise fails with the list.
        if (now && before && glm::distance(now->pixel, before->pixel) < 2) break;
        before = now;
        Step(kFramesAtRest);
    }
    Press(name);
}

int Game::SeedMonkeyFromSetting() {
    const int seed = Setting("QUINTARO_MONKEY_SEED", 0);
    if (seed != 0) monkey_ = RandomSource(seed);
    return seed;
}

// Each action draws a percentage: below 52 a button, below 62 a tap anywhere, below 80 a drag,
// below 83 the back key, otherwise a wait. Buttons are searched for only when one is wanted,
// because that walks the scene. If none is reachable, the draw falls through to a tap anywhere.
void Game::Monkey(int actions) {
    const auto anywhere = [&] { return Vec2{monkey_.Value(), monkey_.Value()} * Screen::WindowPixels(); };
    const float cellPixels = Screen::Viewport().size().x / 9;
    for (int i = 0; i < actions; ++i) {
        const int percent = monkey_.Range(0, 100);
        const auto buttons = percent < 52 ? Buttons() : std::vector<ReachableButton>();
        if (!buttons.empty()) {
            Tap(buttons[monkey_.Range(0, SizeOf(buttons))].pixel);
        } else if (percent < 62) {
            Tap(anywhere());
        } else if (percent < 80) {
            // Drags go in one of four directions at right angles, for one to three ninths of the
            // viewport's width.
            const Vec2 from = anywhere(), heading = DirectionOf(90.0f * monkey_.Range(0, 4));
            Drag(from, from + heading * cellPixels * monkey_.Range(1.0f, 3.0f));
        } else if (percent < 83) {
            Back();
        } else {
            Wait(monkey_.Range(0.05f, 1.5f));
        }
    }
}

Vec2 Game::PixelOfWorld(Vec2 point) {
    return Screen::ViewToPixel(point - Screen::CameraOffset());
}

Vec2 Game::PixelOf(Ref<Object> object) {
    return Screen::ViewToPixel(ViewPositionOf(*object, object->rect().centre()));
}

std::vector<ReachableButton> Game::Buttons() const {
    return ButtonsNamed({});
}

std::vector<ReachableButton> Game::ButtonsNamed(std::string_view name) const {
    std::vector<ReachableButton> buttons;
    WalkScene(WalkFor::Pointer, [&](Object& object, const Placement&) {
        if (!IsButton(object)) return;
        const std::string label = LabelOf(object);
        if (!name.empty() && object.name != name && label != name) return;
        // Reachability is tested last, as it may probe many points for one object.
        if (const auto point = ReachablePoint(object))
            buttons.push_back({object.name, label, Screen::ViewToPixel(*point), object});
    });
    return buttons;
}

std::optional<ReachableButton> Game::FindButton(std::string_view name) const {
    const auto buttons = ButtonsNamed(name);
    // If several buttons share the name or label, the last one in walk order is taken.
    return buttons.empty() ? std::nullopt : std::optional(buttons.back());
}

std::vector<Ref<Text>> Game::ShownTexts() const {
    std::vector<Ref<Text>> texts;
    WalkScene(WalkFor::Drawing, [&](Object& object, const Placement& placement) {
        const Ref<Text> text = object.Get<Text>();
        // The inherited alpha and the text's own are multiplied: 0.2 of 0.2 is 0.04, which counts
        // as invisible.
        if (!text || !text->enabled() || text->text().empty() || placement.alpha * text->colour.a < kLeastVisibleAlpha)
            return;
        const Vec2 middle = placement.flat()(object.rect().centre());
        // Only the middle of the text has to lie in both the clip and the view, so a text scrolled
        // out of its clip is left out and one partly cut off may stay.
        if (placement.flat().Undo(middle) && placement.clip.value_or(View()).Intersection(View()).Contains(middle))
            texts.push_back(text);
    });
    return texts;
}

std::vector<std::string> Game::Texts() const {
    std::vector<std::string> texts;
    for (const Ref<Text> text : ShownTexts()) texts.push_back(text->text());
    return texts;
}

Ref<Text> Game::ShownText(std::string_view words) const {
    for (const Ref<Text> text : ShownTexts()) {
        if (text->text() == words) return text;
    }
    return {};
}

bool Game::Shows(std::string_view partOfText) const {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(partOfText) != text.npos; });
}

int Game::ObjectCount() const {
    return World::Get().objectCount();
}

Display& Game::display() {
    if (display_) return *display_;
    // The renderer is chosen as the display is made.
    std::vector<std::pair<const char*, std::optional<std::string>>> before;
    if (kSoftwareRendererAlways || options_.softwareRenderer) {
        for (const auto& [name, value] : kSoftwareRenderer) {
            // The old value is copied into a string, since the pointer from getenv may not survive
            // the setenv below.
            const char* was = std::getenv(name);
            before.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
            setenv(name, value, 1);
        }
    }
    display_ = std::make_unique<Display>(Display::Kind::Offscreen, "", options_.width, options_.height);
    // Outside the sanitized build the variables are put back, or unset if they were not set
    // before, so the choice holds for this display alone. In the sanitized build they stay, and
    // displays made later in the process follow them.
    if (!kSoftwareRendererAlways) {
        for (const auto& [name, value] : before) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    return *display_;
}

void Game::Shot(const std::filesystem::path& file) {
    display().Shoot(file);
}

}  // namespace quintaro
