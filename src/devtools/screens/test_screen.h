#pragma once

#include <deque>
#include <string>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// What every developer test screen has: a scene of its own, reached only from the test panel in test mode, a list of
/// the latest messages, and the way back to the home scene. A screen that is somehow loaded outside test mode leaves
/// at once. The screens derive from it and list its fields first.
class TestScreen : public Component {
public:
    /// Loads a test screen's scene through the curtain; nothing outside test mode.
    static void Open(const std::string& scene);
    /// How many test screens have woken in this run.
    static int OpenedInRun();

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    /// Shows a line under the latest ones, and logs it.
    void Say(std::string line);
    /// Shows a line that has been logged already.
    void Show(std::string line);
    const std::deque<std::string>& lines() const { return lines_; }

private:
    static constexpr std::size_t kShownLines = 14;
    static constexpr std::size_t kShownCharacters = 150;

    Ref<Text> messages_;
    std::deque<std::string> lines_;
};

/// The button of a test screen that leads back to the home scene.
class TestScreenBack : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Back();

    bool leaving_ = false;
};

/// A button of the test panel that opens one test screen.
class TestScreenButton : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OpenScreen();

    std::string scene_;
};

}  // namespace quintaro
