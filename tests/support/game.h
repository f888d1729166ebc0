#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/engine_run.h"
#include "support/temporary_folder.h"

namespace quintaro {

class Display;

/// Seconds on the wall clock for "2024-03-05T12:00:00"; nothing when the text is not such a moment.
std::optional<double> ParseClock(std::string_view text);

/// Whether a text fits its box without shrinking so far that it looks too small beside its neighbours.
bool IsReadable(const Text& text);

/// Whether a line of the text ends inside a Japanese word: between two kanji (上|限) or two katakana (ケー|キ).
bool BreaksInsideAJapaneseWord(const Text& text);
/// Whether a text of two lines breaks inside a clause where a break after a mark that closes one (，、；：。！？) would
/// have left both lines whole at the size it is drawn at. The text is tried with each of its parts, and restored.
bool BreaksInsideAClauseWhereAMarkWouldServe(Text& text);

/// Makes the save a returning player's: the island's first guide, and the first dialog of the map, are behind them.
void PassTheIslandsFirstGuide();

struct GameOptions {
    /// A fresh temporary one when empty.
    std::filesystem::path dataFolder = {};
    std::filesystem::path assetFolder = {};
    uint64_t seed = 1;
    std::string clock = "2024-03-05T12:00:00";
    int width = 1080;
    int height = 1920;
    std::string locale = "en";
    /// Draws with SDL's software renderer, as the sanitized build always does.
    bool softwareRenderer = false;
};

/// How a run of the game ends: killed after its last frame, or quit in good order.
enum class RunEnd { Kill, Quit };
/// The name of a test for each way of ending.
std::string NameOf(RunEnd end);

/// A button that a tap would reach.
struct ReachableButton {
    std::string name;
    std::string label;
    Vec2 pixel;
    Ref<Object> object;
};

/// The whole game without a window, on a simulated clock. It begins with the save open and nothing else: no scene and
/// no services. All input goes through the pointer. What cannot be done throws. One exists at a time.
class Game {
public:
    explicit Game(GameOptions options = {});
    ~Game();

    const GameOptions& options() const { return options_; }
    /// Adds or replaces an asset, for this run and its restarts. Do so before the game first reads it.
    void AddAsset(std::string_view path, std::string_view text) const;

    void StartServices() { run_->StartServices(); }
    /// Starts the game at the title.
    void Start();
    /// Starts the services if need be and switches to a scene at once, without the curtain.
    void Open(const std::string& scene);
    /// Quits in good order, and begins a new run on the same save and clock.
    void Restart();
    /// The same, with the generators of the new run seeded by `seed`, as a new launch of the game would seed them.
    void Restart(uint64_t seed);
    /// Like `Restart`, but as if the process had been killed after the last frame.
    void Kill();
    /// Kills or quits, as `end` says.
    void End(RunEnd end) { end == RunEnd::Kill ? Kill() : Restart(); }
    bool quitAsked() const { return run_->quitAsked(); }

    void Step(int frames = 1);
    /// Calls `watch` after the step of each frame from now on; nothing when it is empty.
    void WatchFrames(std::function<void()> watch) { watchFrame_ = std::move(watch); }
    void Wait(double seconds);
    /// Runs frames until `done` holds; false when it still does not after `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double seconds = 30);
    /// Moves only the wall clock.
    void MoveClock(double seconds) { clockAtStart_ += seconds; }

    /// In pixels from the top left.
    void Tap(Vec2 pixel);
    void Drag(Vec2 fromPixel, Vec2 toPixel, int frames = 4);
    void Wheel(Vec2 pixel, float notches);
    void Back();
    void Type(std::string text);
    /// Taps the reachable button with that object name or label.
    void Press(std::string_view name);
    /// Waits until that button is reachable and has come to rest, then taps it.
    void PressWhenReady(std::string_view name, double seconds = 30);
    /// Random taps, drags, back keys and short waits, mostly on reachable buttons. A quit is ignored.
    void Monkey(int actions);
    /// Sends the monkey down other paths: a soak's QUINTARO_MONKEY_SEED, when it is set, picks another seed. Answers
    /// the setting, 0 when it is not set and the monkey walks its usual path.
    int SeedMonkeyFromSetting();

    static Vec2 PixelOfWorld(Vec2 point);
    static Vec2 PixelOf(Ref<Object> object);
    std::vector<ReachableButton> Buttons() const;
    std::optional<ReachableButton> FindButton(std::string_view name) const;
    /// The texts on the screen, in tree order, covered or not.
    std::vector<std::string> Texts() const;
    /// The text components behind `Texts`, in the same order.
    std::vector<Ref<Text>> ShownTexts() const;
    /// The first of them whose words are these, covered or not; null when none is.
    Ref<Text> ShownText(std::string_view words) const;
    bool Shows(std::string_view partOfText) const;
    int ObjectCount() const;
    /// Why the player does not see the object in the frame as it would be drawn now; nothing when they do. Seen means
    /// that quads of it or of what lies below it in the tree are drawn, at a size that can be read, mostly inside the
    /// view, and not mostly under quads that other objects draw later (a popup, a marker, a dimmed backdrop).
    std::optional<std::string> Unseen(Ref<Object> object) const;
    /// The same, but stricter: seen whole, with no part of it under what other objects draw later (a bar that must
    /// read at a glance, a mark beside a label).
    std::optional<std::string> NotSeenWhole(Ref<Object> object) const;
    bool Seen(Ref<Object> object) const { return !Unseen(object); }
    /// The box that the frame draws of the object and of all below it in the tree, in view units and cut to the view
    /// and the clips; nothing when it draws nothing. `cut` is set when some of it lies outside them.
    static std::optional<Rect> DrawnBox(Ref<Object> object, bool* cut = nullptr);

    Display& display();
    void Shot(const std::filesystem::path& file);

private:
    void BeginRun();
    std::optional<std::string> UnseenWith(Ref<Object> object, float leastUncoveredShare) const;
    /// All of them when the name is empty.
    std::vector<ReachableButton> ButtonsNamed(std::string_view name) const;

    GameOptions options_;
    // Made only when needed: a driver killed on a folder of its own leaves nothing behind.
    std::optional<TemporaryFolder> ownData_;
    mutable std::optional<TemporaryFolder> ownAssets_;
    double clockAtStart_;
    RandomSource monkey_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<EngineRun> run_;
    std::function<void()> watchFrame_;
};

}  // namespace quintaro
